// Laying boxes out on the canvas from the page document and writing canvas geometry back.
#pragma once

#include "canvas/canvas_model.h"
#include "canvas/canvas_pictures.h"
#include "model/page_document.h"
#include "model/run_state.h"

namespace vellumo {

// (Left, Top, Width, Height) × TwipsPerPixel.
TwipRect CanvasRectOf(const TextItem& item, int twipsPerPixel);
TwipRect CanvasRectOf(const ImageItem& item, int twipsPerPixel);

// The focus marker's top-left corner on the box's, in the colour of what it marks: red on a
// text box's hit frame, blue on an image box. The marker shows, or waits parked with a parked
// hit frame (a text class's).
void PlaceFocusMarker(CanvasModel& model, const CanvasHitFrame& frame);
void PlaceFocusMarker(CanvasModel& model, const CanvasPicture& box);
// A selection: the marker placed as above and brought to the front.
void SelectWithFocusMarker(CanvasModel& model, const CanvasHitFrame& frame);
void SelectWithFocusMarker(CanvasModel& model, const CanvasPicture& box);
// The same on a point, in the colour of the kind of box selected there.
void SelectWithFocusMarker(CanvasModel& model, CanvasPoint point, RgbColor colour);

// The marker on the selection: text slot TxtIndex when TextActive, else image slot ImgIndex.
void PlaceFocusMarkerOnSelection(const RunState& run, CanvasModel& model);

// Asks the view to scroll the box into sight, unless it is parked.
void RevealBox(CanvasModel& model, const CanvasItem& box);

// Hit frame and label of text slot `slot` on its stored geometry.
void PlaceTextSlotItems(const PageDocument& doc, const RunState& run, CanvasModel& model, int slot);
// The label on its hit frame's rectangle (or only on its position).
void LabelToHitFrame(CanvasModel& model, int slot);
void LabelToHitFramePosition(CanvasModel& model, int slot);

// Re-places every slot that is not never placed from the page document, reloads the pictures,
// puts the focus marker on the selection and redraws the focused display, forced. The caller
// closes the image box dialog and the text editor.
// `pictures` KeepShown leaves every picture the canvas shows as it is (the caller has read the
// ones that changed).
enum class PictureReading { ReadAgain, KeepShown };
void RelayoutCanvas(PageDocument& doc, RunState& run, CanvasModel& model,
                    const PictureProbe& probe,
                    PictureReading pictures = PictureReading::ReadAgain);

// Text slot TxtIndex: the focus marker and the label follow the hit frame, whose rectangle is
// stored into Top, Left, Height and Width. The caller reloads the text dialog.
void StoreTextBoxGeometry(PageDocument& doc, const RunState& run, CanvasModel& model);

// Image slot ImgIndex: the focus marker follows the image box, whose Top and Left are stored.
// The caller reloads the image dialog.
void StoreImageBoxGeometry(PageDocument& doc, const RunState& run, CanvasModel& model);

// All four values of a text or image slot from its canvas item.
void StoreTextItemFrom(TextItem& item, const CanvasItem& frame, int twipsPerPixel);
void StoreImageItemFrom(ImageItem& item, const CanvasItem& box, int twipsPerPixel);

}  // namespace vellumo
