/*
 * Puts a PageDocument onto the canvas in two ways. RebuildPageView runs after a read: it places
 * each used slot, converts its story and reads its picture, skipping unused slots.
 * ShowDocumentOnCanvas runs after undo or redo: it parks unused slots, restyles used ones and
 * reuses label text and loaded pictures that still match. It then relayouts the canvas, the grid
 * and the margin lines. A slot counts as used when IsFreeGeometry of its top, left, height and
 * width is false. Text and image slots share the indices 0 to kSlotCount-1.
 */
#include "canvas/page_rebuild.h"

#include "canvas/box_creation.h"
#include "canvas/canvas_pictures.h"
#include "canvas/focused_box.h"
#include "canvas/canvas_items.h"
#include "canvas/canvas_layout.h"
#include "canvas/canvas_scale.h"
#include "canvas/canvas_stacking.h"
#include "canvas/label_style.h"
#include "canvas/zoom_grid.h"
#include "model/content_form.h"
#include "model/page_rules.h"
#include "story/label_text.h"

namespace vellumo {
namespace {

void RebuildTextSlot(PageDocument& doc, const RunState& run, CanvasModel& model, int slot)
{
    TextItem& item = doc.TextItems[slot];
    PlaceTextSlotItems(doc, run, model, slot);
    // Must come before the label text is built, because it can rewrite item.Content from its file
    // form.
    TakeStoryFromFileForm(item);
    CanvasLabel& label = model.LblText[slot];
    StyleLabel(model, label, item, run.ZoomFactor);
    label.Text = RebuildLabelText(item.Content, item.ListState);
    BringToFront(model, model.ImgText[slot]);
}

void RebuildImageSlot(const PageDocument& doc, const RunState& run, CanvasModel& model, int slot,
                      const QString& programFolder, const PictureProbe& probe)
{
    const ImageItem& item = doc.ImageItems[slot];
    CanvasPicture& box = model.ImgImage[slot];
    // The rectangle is set from the document geometry at the current scale before the picture is
    // loaded into it.
    SetItemRect(model, box, CanvasRectOf(item, CanvasScale(run)));
    LoadPictureOrNone(model, box, RebuildPicturePath(item.ImageFile, programFolder), probe);
}

// Whether the label of text slot `slot` already shows what `doc` holds there: the canvas showed
// `shown`, where the slot was placed with the same story (shared with `doc` after an undo, so
// comparing costs nothing for the boxes the step did not touch).
bool LabelShowsStory(const PageDocument* shown, const TextItem& now, const CanvasLabel& label,
                     int slot)
{
    // With no earlier page, or a null label text, the story is always converted. A parked slot's
    // label is cleared to null, so it is converted again once the slot is used.
    if (shown == nullptr || label.Text.isNull()) {
        return false;
    }
    const TextItem& before = shown->TextItems[slot];
    // The slot must also have been used in the shown page, with the same list state and content; a
    // change of either one converts again.
    return !IsFreeGeometry(before.Top, before.Left, before.Height, before.Width) &&
           before.ListState == now.ListState && before.Content == now.Content;
}

}  // namespace

QString RebuildLabelText(QStringView content, int listMarkerKind)
{
    // Passes 1 as the third argument, where ShowDocumentOnCanvas uses the two-argument call.
    return MarkupToLabelText(content, listMarkerKind, 1);
}

void RebuildPageView(PageDocument& doc, const RunState& run, CanvasModel& model,
                     const QString& programFolder, const PictureProbe& probe)
{
    ApplyPageSize(doc, run, model);
    // All text slots are placed before any image slot. Unused slots are skipped here, not parked.
    for (int i = 0; i < kSlotCount; ++i) {
        const TextItem& item = doc.TextItems[i];
        if (!IsFreeGeometry(item.Top, item.Left, item.Height, item.Width)) {
            RebuildTextSlot(doc, run, model, i);
        }
    }
    for (int i = 0; i < kSlotCount; ++i) {
        const ImageItem& item = doc.ImageItems[i];
        if (!IsFreeGeometry(item.Top, item.Left, item.Height, item.Width)) {
            RebuildImageSlot(doc, run, model, i, programFolder, probe);
        }
    }
}

void ShowDocumentOnCanvas(PageDocument& doc, RunState& run, CanvasModel& model,
                          const QString& programFolder, const PictureProbe& probe,
                          const PageDocument* shown)
{
    // The focus marker, the focused display and LastFocusedText are reset first, since the slot
    // they pointed at may be unused on the restored page.
    ParkItem(model, model.ShpFocus);
    ParkFocusedDisplay(model);
    model.LastFocusedText = -1;
    for (int i = 0; i < kSlotCount; ++i) {
        const TextItem& text = doc.TextItems[i];
        CanvasLabel& label = model.LblText[i];
        if (IsFreeGeometry(text.Top, text.Left, text.Height, text.Width)) {
            ParkItem(model, model.ImgText[i]);
            ParkItem(model, label);
            label.Text.clear();
        } else {
            // Styling runs for every used slot, even when the text is kept, because style fields
            // can change while the story stays the same.
            StyleLabel(model, label, text, run.ZoomFactor);
            if (!LabelShowsStory(shown, text, label, i)) {
                label.Text = MarkupToLabelText(text.Content, text.ListState);
            }
        }
        const ImageItem& image = doc.ImageItems[i];
        CanvasPicture& box = model.ImgImage[i];
        if (IsFreeGeometry(image.Top, image.Left, image.Height, image.Width)) {
            ParkItem(model, box);
            ClearPicture(model, box);
            continue;
        }
        // The rule of a page just read (a PNG shows nothing). Reading a picture costs far more
        // than the rest: only a changed file is read again.
        const QString path = RebuildPicturePath(image.ImageFile, programFolder);
        // The same path with a loaded picture skips the read. A changed path, or a box with no
        // loaded picture, reads again.
        if (box.PictureFile != path || !box.PictureLoaded) {
            LoadPictureOrNone(model, box, path, probe);
        }
    }
    // Runs only after every slot is styled and every picture settled, then the grid and margins
    // follow.
    RelayoutCanvas(doc, run, model, probe, PictureReading::KeepShown);
    LayoutGrid(doc, run, model);
    PlaceMarginLines(doc, run, model);
}

}  // namespace vellumo
