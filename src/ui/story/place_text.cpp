// "P&lace Text": the markup becomes the story of the selected text box and its canvas label.
#include "story/story_services.h"

#include "canvas/auto_height.h"
#include "canvas/canvas_items.h"
#include "canvas/focused_box.h"
#include "canvas/label_style.h"
#include "common/app_context.h"
#include "model/content_form.h"
#include "model/page_rules.h"
#include "story/frm_msg.h"
#include "story/label_text.h"
#include "story/markup_box.h"
#include "story/story_selection.h"
#include "story/story_text.h"

#include <QTextEdit>

namespace vellumo {
namespace {

// A text box is selected: a class has no box to hold a story, and a slot freed since it was
// selected has no label to show it.
bool TextBoxSelected(const AppContext& app)
{
    const int slot = app.Run.TxtIndex;
    return app.Run.TextActive == kTrue && IsSlotIndex(slot) && IsTextBox(app.Doc.TextItems[slot]);
}

// The selection, unless it is nothing or one or two spaces: then the whole text.
QString StoryToPlace(const QTextEdit& markup)
{
    const QString selected = SelectedEditorText(markup);
    return PlacesWholeText(selected) ? MarkupText(markup) : StoryFromEditorText(selected);
}

}  // namespace

void PlaceText(AppContext& app, QTextEdit& markup)
{
    CloseStoryMessage(app);
    if (!TextBoxSelected(app)) {
        ShowStoryMessage(app, EditorMessageKind::NoTextBoxSelected, &markup);
        return;
    }
    const int slot = app.Run.TxtIndex;
    TextItem& item = app.Doc.TextItems[slot];
    item.Content = StoryToPlace(markup);
    QouteRid(app.Doc, slot);
    CanvasLabel& label = app.Canvas.LblText[slot];
    StyleLabel(app.Canvas, label, item, app.Run.ZoomFactor);
    label.Text = MarkupToLabelText(item.Content, item.ListState);
    MarkItemDamaged(app.Canvas, label);
    if (item.AutoHeight == 1) {
        EstimateAutoHeight(app.Doc, app.Run, app.Canvas);
        // The border and padding shown around the selected box follow its new height.
        DrawFocusedTextBoxForced(app.Doc, app.Run, app.Canvas);
    }
    RefreshCanvas(app);
}

}  // namespace vellumo
