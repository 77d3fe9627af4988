// Opening and closing the editor from the rest of the program: the main menu, a double click
// on a text box, the text popup's "  Edit Text", and the windows that close it.
#include "common/app_context.h"
#include "common/tool_windows.h"
#include "story/frm_class_select.h"
#include "story/frm_story.h"
#include "story/story_links.h"
#include "story/story_services.h"

#include <QPointer>
#include <QTextEdit>
#include <QTimer>

namespace vellumo {
namespace {

// The open editor, or a new one at its opening place and size; in front either way. The menu
// also puts an open editor back at its place.
FrmStory& ShowEditor(AppContext& app, bool atMenuPlace)
{
    FrmStory* editor = FindToolWindow<FrmStory>(app);
    if (editor == nullptr) {
        editor = new FrmStory(app);
        editor->OpenAtLoadPlace();
    } else if (atMenuPlace) {
        editor->ShowAtMenuPlace();
    } else {
        editor->ComeToFront();
    }
    editor->Markup().setFocus();
    return *editor;
}

}  // namespace

void OpenTextEditor(AppContext& app)
{
    ShowEditor(app, true);
}

void EditBoxText(AppContext& app)
{
    FrmStory& editor = ShowEditor(app, false);
    const int slot = app.Run.TxtIndex;
    if (slot >= 0 && slot < kSlotCount) {
        SetMarkupText(editor.Markup(), app.Doc.TextItems[slot].Content);
    }
    TagHighlight(editor.Markup());
    // A double click's last release still brings the box's property dialog up; the editor the
    // person asked for goes in front of it once that is done.
    QPointer<FrmStory> shown = &editor;
    QTimer::singleShot(0, &editor, [shown] {
        if (shown != nullptr && !shown->IsClosed()) {
            shown->ComeToFront();
            shown->Markup().setFocus();
        }
    });
}

void CloseTextEditor(AppContext& app)
{
    CloseToolWindow<FrmStory>(app);
}

void CloseClassChoice(AppContext& app)
{
    CloseToolWindow<FrmClassSelect>(app);
}

}  // namespace vellumo
