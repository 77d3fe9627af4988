// The rules of the text box and text class properties dialog that need no screen: the step
// buttons and their limits, the equal-sides mode of borders and paddings, the font style and the
// stacking order options.
#pragma once

#include "dialogs/order_options.h"
#include "canvas/canvas_events.h"
#include "model/page_document.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>

namespace vellumo {

constexpr std::int16_t kFontSizeUnset = 1;  // FontSize 1: the box sets no size
constexpr std::int16_t kMaxFontSize = 999;
constexpr std::int16_t kMaxLetterSpacing = 300;  // hundredths of an em
constexpr std::int16_t kMaxLineSpacing = 500;    // percent
constexpr std::int16_t kMaxSideWidth = 600;      // border and padding, pixels

// One release of a step button moves its value by 1 with the left button and by 10 with the
// right one; any other button does not step.
int StepAmount(MouseButton button);

// `ButtonVar` of the equal steps: 1 for the left button, 2 for the right one, 0 otherwise.
int ButtonVarOf(MouseButton button);

// A value moved by `delta` and held within the field's limits. A font size of 0 or less
// becomes 1 (no size set).
std::int16_t SteppedFontSize(std::int16_t size, int delta);
std::int16_t SteppedLetterSpacing(std::int16_t spacing, int delta);
std::int16_t SteppedLineSpacing(std::int16_t spacing, int delta);
std::int16_t SteppedSideWidth(std::int16_t width, int delta);

enum class BoxSide : std::uint8_t { Top, Left, Right, Bottom };
enum class SideFamily : std::uint8_t { Border, Padding };

// Whether the four sides of borders (or paddings) share one value (`BorderSidesApart` 0).
bool SidesEqual(const TextItem& item, SideFamily family);

// The value a side's label shows: the side's own in sides-apart mode, else the common width.
std::int16_t ShownSideWidth(const TextItem& item, SideFamily family, BoxSide side);

// "&Equal" and "Eq&ual": checked copies the left side into the other three and the common
// width; unchecked lets the sides keep their values apart.
void SetSidesEqual(TextItem& item, SideFamily family, bool equal);

// The equal steps: the left side copied into the others and the common width, stepped by 1
// (`buttonVar` 1) or 10 (`buttonVar` 2) and held within 0..600, and copied again.
void BorderEqualIncrease(TextItem& item, int buttonVar);
void BorderEqualReduce(TextItem& item, int buttonVar);
void PaddingEqualIncrease(TextItem& item, int buttonVar);
void PaddingEqualReduce(TextItem& item, int buttonVar);

// A side's increase (`direction` 1) or reduce (-1) button: the side alone in sides-apart mode,
// the matching equal step in equal mode.
void StepSide(TextItem& item, SideFamily family, BoxSide side, int direction, MouseButton button);

// A side's width set to `width`, held within 0..600 as the steps are: the side alone in
// sides-apart mode, all four sides and the common width in equal mode.
void SetSideWidth(TextItem& item, SideFamily family, BoxSide side, int width);

enum class StepField : std::uint8_t { FontSize, LetterSpacing, LineSpacing, Border, Padding };

// One of the 22 step buttons: its control name, what it steps, which way, and its tooltip.
struct StepButtonInfo {
    QString Name;
    StepField Field = StepField::FontSize;
    BoxSide Side = BoxSide::Left;  // for borders and paddings
    int Direction = 1;
    QString ToolTip;
};

const std::array<StepButtonInfo, 22>& TextStepButtons();

// What one release on a step button writes into the slot: the value stepped and held within its
// limits, the letter-spacing texts derived again, the sides kept equal in equal mode.
void ApplyStep(TextItem& item, const StepButtonInfo& step, MouseButton button,
               QStringView numberLocale);

enum class FontStyleChoice : std::uint8_t { Regular, Bold, Italic, BoldItalic };

FontStyleChoice FontStyleOf(const TextItem& item);
void SetFontStyle(TextItem& item, FontStyleChoice style);


}  // namespace vellumo
