/*
 * Edits the top and left of the image slot chosen when the window opened. The fields start from
 * the stored values. Apply passes the entries to ApplyImageDims, reloads the image dialog and
 * canvas, and then lets FinishImageDims store a snapped position. Every Apply ends by closing the
 * window.
 */
#include "dialogs/frm_image_dim.h"

#include "common/app_context.h"
#include "dialogs/dialog_links.h"

#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {

FrmImageDim::FrmImageDim(AppContext& app)
    : DimWindow(app, u"FrmImageDim"_s, u"FrmImage"_s, app.Run.ImgIndex)
{
    const ImageItem& item = app.Doc.ImageItems[Slot()];
    setWindowTitle(ImageDimCaption(item.Name));
    txtImageTop_ = AddField(u"TxtImageTop"_s, u"Top"_s, 0);
    txtImageLeft_ = AddField(u"TxtImageLeft"_s, u"Left"_s, 1);
    FinishDimControls(u"CmndApply"_s, u"LblImageSnap"_s, ImageDimLayout(app.Doc));
    txtImageTop_->setText(QString::number(item.Top));
    txtImageLeft_->setText(QString::number(item.Left));
}

bool FrmImageDim::SlotHeld()
{
    return IsSlotIndex(Slot()) && App().Doc.ImageItems[Slot()].Placed;
}

void FrmImageDim::Apply()
{
    AppContext& app = App();
    if (!SlotHeld()) {
        CloseWindow();
        return;
    }
    // Only top and left are typed here, so width and height go in as zero.
    const BoxDims entered{EntryOf(*txtImageTop_), EntryOf(*txtImageLeft_), 0, 0};
    const bool replaced = ApplyImageDims(app.Doc, app.Run, app.Canvas, Slot(), entered);
    LoadImageDialog(app);
    RefreshCanvas(app);
    if (replaced) {
        ShowUnacceptableEntry();
    }
    if (FinishImageDims(app.Doc, app.Run, app.Canvas, Slot())) {
        LoadImageDialog(app);  // the snapped position was stored
        RefreshCanvas(app);
    }
    CloseWindow();
}

}  // namespace vellumo
