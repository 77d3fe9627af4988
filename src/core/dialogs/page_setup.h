// The rules of page setup: the option values, the checks of the typed page size and margins with
// their messages, the refusal to make a page smaller once it holds boxes, the title and image
// path as stored, and the page geometry applied to the document and the canvas.
#pragma once

#include "canvas/canvas_model.h"
#include "model/page_document.h"
#include "model/run_state.h"
#include "model/slots.h"

#include <QString>

#include <array>
#include <optional>

namespace vellumo {

// The values of the grid options (None, 50, 100, 200) and the snapping options (Off, 5, 10, 25,
// 50), in the order the dialog shows them.
inline constexpr std::array<std::int16_t, 4> kGridOptionSizes{0, 50, 100, 200};
inline constexpr std::array<std::int16_t, 5> kSnapOptionSizes{0, 5, 10, 25, 50};

// The option showing this size, or -1 when no option has it (a damaged project file).
int GridOptionFor(std::int16_t gridSize);
int SnapOptionFor(std::int16_t snapSize);

// The number in a page setup field: digits only. An empty field, or anything pasted that is not
// a number, has none and counts as out of range.
std::optional<int> PageSetupNumber(const QString& field);

// The four number fields as typed.
struct PageSetupFields {
    QString Width;
    QString Height;
    QString MarginTop;
    QString MarginLeft;
};

// The typed values once they have passed the checks.
struct PageGeometry {
    int Width = 0;
    int Height = 0;
    int MarginTop = 0;
    int MarginLeft = 0;
};

// "Page size out of range" with the failing texts in the order width, height, margins, or none
// when every value is acceptable.
std::optional<Message> PageSizeRangeMessage(const PageSetupFields& fields);

// The checked values; call after PageSizeRangeMessage gave none.
PageGeometry CheckedPageGeometry(const PageSetupFields& fields);

// PageWidth and PageHeight as they are before the apply, the height rounded to a whole number
// with halves to even.
struct PageSize {
    int Width = 0;
    int Height = 0;
};
PageSize CurrentPageSize(const PageDocument& doc);

// A page that holds a text box or an image box can't get smaller, in either direction.
bool PageReductionRefused(const PageDocument& doc, PageSize before, const PageGeometry& typed);
Message PageReductionMessage();

// The image path and the title as stored: one, two or three spaces stand for nothing, and a
// page without a title gets the program's name.
QString WebImagePathFrom(const QString& typed);
QString PageTitleFrom(const QString& typed);

// Gives the page its new size and margins, shows or parks the margin lines, and moves every box
// (and text class) that starts left of or above the margins onto them, in the document and on
// the canvas, a text box's label with it. Boxes are not moved at the right or bottom edge. The
// focus marker ends on the selection and the focused display is drawn again.
void ApplyPageGeometry(PageDocument& doc, const RunState& run, CanvasModel& model,
                       const PageGeometry& geometry);

}  // namespace vellumo
