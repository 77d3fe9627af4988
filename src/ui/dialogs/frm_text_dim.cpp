/*
 * Lets the user type a text box's top, left, width and height and switch its Auto Height, for the
 * slot taken from app.Run.TxtIndex when the window opened. The constructor adds the four fields,
 * puts the check box to the right of the height field, fills everything from the item, and only
 * then connects toggled, so filling calls ToggleAutoHeight directly instead of through the signal.
 * Auto Height acts on the document at once, while Apply stores the entries and closes; both reload
 * the text dialog and refresh the canvas.
 */
#include "dialogs/frm_text_dim.h"

#include "common/app_context.h"
#include "dialogs/dialog_links.h"
#include "model/page_rules.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {

FrmTextDim::FrmTextDim(AppContext& app)
    : DimWindow(app, u"FrmTextDim"_s, u"FrmText"_s, app.Run.TxtIndex)
{
    setWindowTitle(TextDimCaption(Item().Name));
    txtTop_ = AddField(u"TxtTop"_s, u"Top"_s, 0);
    txtLeft_ = AddField(u"TxtLeft"_s, u"Left"_s, 1);
    txtWidth_ = AddField(u"TxtWidth"_s, u"Width"_s, 2);
    txtHeight_ = AddField(u"TxtHeight"_s, u"Height"_s, 3);
    checkAuto_ = new QCheckBox(u"Auto Height"_s, this);
    checkAuto_->setObjectName(u"CheckAuto"_s);
    checkAuto_->setToolTip(u"Check to make box height fit text "_s);
    checkAuto_->setGeometry(txtHeight_->geometry().right() + 16, txtHeight_->y(), 120, 24);
    FinishDimControls(u"CmdApply"_s, u"Lblsnap"_s, TextDimLayout(app.Doc));
    FillTextDims();
    connect(checkAuto_, &QCheckBox::toggled, this, &FrmTextDim::ToggleAutoHeight);
}

const TextItem& FrmTextDim::Item()
{
    return App().Doc.TextItems[Slot()];
}

bool FrmTextDim::SlotHeld()
{
    // The index is checked before Item() reads TextItems, and && stops there when it fails; a
    // class in the slot also counts as not held.
    return IsSlotIndex(Slot()) && IsTextBox(Item());
}

void FrmTextDim::FillTextDims()
{
    const TextItem& item = Item();
    txtTop_->setText(QString::number(item.Top));
    txtLeft_->setText(QString::number(item.Left));
    txtWidth_->setText(QString::number(item.Width));
    if (item.AutoHeight != 0) {
        // Checked on opening, the box runs Auto Height again, so the height is estimated anew.
        checkAuto_->setChecked(true);
        ToggleAutoHeight(true);
    } else {
        txtHeight_->setText(QString::number(item.Height));
    }
}

// Acts at once, whether the entries are applied or not.
void FrmTextDim::ToggleAutoHeight(bool on)
{
    AppContext& app = App();
    // When SetDimAutoHeight refuses, the height field, the text dialog and the canvas are left as
    // they were.
    if (!SetDimAutoHeight(app.Doc, app.Run, app.Canvas, Slot(), on)) {
        return;
    }
    txtHeight_->setEnabled(!on);
    txtHeight_->setText(on ? u"auto"_s : QString::number(Item().Height));
    // The text dialog shows the scroll option disabled while the height follows the text.
    LoadTextDialog(app);
    RefreshCanvas(app);
}

void FrmTextDim::Apply()
{
    AppContext& app = App();
    if (!SlotHeld()) {
        CloseWindow();
        return;
    }
    const BoxDims entered{EntryOf(*txtTop_), EntryOf(*txtLeft_), EntryOf(*txtWidth_),
                          EntryOf(*txtHeight_)};
    const bool replaced = ApplyTextDims(app.Doc, app.Run, app.Canvas, Slot(), entered);
    LoadTextDialog(app);
    RefreshCanvas(app);
    // The message comes after the reload, so the dialog and canvas already show the stored values
    // when it appears.
    if (replaced) {
        ShowUnacceptableEntry();
    }
    FinishTextDims(app.Doc, app.Run, app.Canvas, Slot());
    if (app.Doc.SnapSize > 0) {
        LoadTextDialog(app);  // the snapped geometry was stored
    }
    RefreshCanvas(app);
    CloseWindow();
}

}  // namespace vellumo
