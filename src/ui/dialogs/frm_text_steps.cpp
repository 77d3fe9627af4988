// The 22 step buttons of FrmText and the two equal check boxes: each release writes the stepped
// value into the slot, and the labels, the font sample and the canvas follow at once.
#include "canvas/auto_height.h"
#include "canvas/focused_box.h"
#include "common/app_context.h"
#include "dialogs/frm_text.h"
#include "dialogs/text_properties_canvas.h"
#include "dialogs/text_properties_texts.h"

#include <QCheckBox>
#include <QLabel>

namespace vellumo {

void FrmText::Step(const StepButtonInfo& step, MouseButton button)
{
    AppContext& app = App();
    TextItem& item = Item();
    if (step.Field == StepField::Border || step.Field == StepField::Padding) {
        buttonVar_ = ButtonVarOf(button);
    }
    ApplyStep(item, step, button, app.Run.NumberLocale);
    ShowChangedValue(step.Field);
}

void FrmText::ShowChangedValue(StepField field)
{
    AppContext& app = App();
    const TextItem& item = Item();
    switch (field) {
    case StepField::FontSize:
        ShowFontSize(true);
        return;
    case StepField::LetterSpacing:
        lblLetterSpace_->setText(
            LetterSpaceCaption(item.LetterSpacing, app.Run.NumberLocale, CaptionCase::Stepped));
        return;
    case StepField::LineSpacing:
        lblLinespace_->setText(LineSpaceCaption(item.LineSpacing, CaptionCase::Stepped));
        return;
    case StepField::Border:
        ShowSideLabels(SideFamily::Border);
        break;
    case StepField::Padding:
        ShowSideLabels(SideFamily::Padding);
        break;
    }
    DrawFocusedTextBoxForced(app.Doc, app.Run, app.Canvas);
    ShowCanvasChanges();
}

// After a change of FontSize: the canvas label's size, the size label and the sample; the
// step buttons also let an auto-height box follow its text, the keys F5 and F6 do not.
void FrmText::ShowFontSize(bool estimate)
{
    AppContext& app = App();
    ShowLabelFontSize(app.Doc, app.Run, app.Canvas);
    lblFontSize_->setText(FontSizeCaption(Item().FontSize));
    ShowFontSample();
    if (estimate && Item().AutoHeight == 1) {
        EstimateAutoHeight(app.Doc, app.Run, app.Canvas);
        ShowCanvasChanges();
    }
}

void FrmText::SetSidesEqual(SideFamily family, bool equal)
{
    AppContext& app = App();
    vellumo::SetSidesEqual(Item(), family, equal);
    if (equal) {
        ShowSideLabels(family);
    }
    DrawFocusedTextBoxForced(app.Doc, app.Run, app.Canvas);
    ShowCanvasChanges();
}

}  // namespace vellumo
