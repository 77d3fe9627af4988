/*
 * Lists the placed image boxes through ListWindow, each entry carrying its slot number. Choosing
 * an entry makes that box the current image box and loads the image dialog. Deleting first chooses
 * the entry, then opens the confirmation when the box may go, and closing the list clears
 * ImageListOpen.
 */
#include "model/frm_image_list.h"

#include "canvas/canvas_items.h"
#include "canvas/canvas_layout.h"
#include "common/app_context.h"
#include "model/box_deletion.h"
#include "model/box_dialog_hook.h"

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

std::vector<SlotEntry> ImageEntries(const PageDocument& doc)
{
    std::vector<SlotEntry> entries;
    for (int i = 0; i < kSlotCount; ++i) {
        const ImageItem& item = doc.ImageItems[i];
        if (item.Placed) {
            const QString text =
                item.ImageFile.isEmpty() ? item.Name : item.Name + u"  -  "_s + item.ImageFile;
            entries.push_back({text, i});
        }
    }
    return entries;
}

}  // namespace

FrmImageList::FrmImageList(AppContext& app) : ListWindow(app, {u"FrmImageList"_s, u"LstImages"_s})
{
    setWindowTitle(u" Image List"_s);
    Refill();
}

void FrmImageList::Refill()
{
    ShowEntries(ImageEntries(App().Doc));
}

void FrmImageList::EditSelected()
{
    const std::optional<int> slot = Selected();
    // The index is checked before it is used on the canvas and document arrays.
    if (!slot || !IsSlotIndex(*slot)) {
        return;
    }
    AppContext& app = App();
    app.Run.ImgIndex = static_cast<std::int16_t>(*slot);
    SelectWithFocusMarker(app.Canvas, TopLeftOf(app.Canvas.ImgImage[*slot]), kImageFocusColor);
    // The chosen image becomes the current box, so text is no longer the active kind.
    app.Run.TextActive = kFalse;
    // Delete is enabled only for an unlocked image box.
    EnableDelete(app.Doc.ImageItems[*slot].Locked == kFalse);
    BoxDialogHook(app, BoxDialogEvent::ImageSlotChosen);
    RefreshCanvas(app);
}

void FrmImageList::DeleteSelected()
{
    // Choosing the entry first makes the canvas and dialog show the box the question is about.
    EditSelected();
    const std::optional<int> slot = Selected();
    if (!slot || !ImageSlotDeletable(App(), *slot)) {
        return;  // nothing chosen, or a locked box
    }
    OpenImageDelete(App(), *slot);
    // The image dialog closes once the confirmation is open.
    BoxDialogHook(App(), BoxDialogEvent::CloseImageDialog);
}

void FrmImageList::OnClosed()
{
    App().Run.ImageListOpen = kFalse;
}

}  // namespace vellumo
