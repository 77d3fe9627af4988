// The page view as data: the fixed pool of canvas items with their rectangles in twips, their
// fills, outlines and visibility, one stacking order, and the values the page view keeps while
// the program runs. The widget that shows the page only paints this model (15 twips to the
// screen pixel) and forwards mouse and key events to the canvas functions.
#pragma once

#include "model/page_document.h"
#include "model/run_state.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace vellumo {

constexpr int kVertLineCount = 24;
constexpr int kHorizLineCount = 120;

// Items that are not on the page are moved this far right (or down, for horizontal lines):
// beyond the widest page, 1200 pixels at the largest scale of 22 twips per pixel.
constexpr double kParkX = 240000;
// Text classes have no position; their items wait here, off the page at every zoom.
constexpr double kClassParkX = 200000;
constexpr double kFocusMarkerSize = 180;  // 12 × 12 screen pixels at every zoom

// The gap between the page view's right edge and the right edge of the main window's client
// area: 350 twips where start-up puts it, 60 twips after any change of the view's size.
constexpr double kStartupRightGap = 350;
constexpr double kViewRightGap = 60;

inline constexpr RgbColor kGridColor{192, 192, 192};
inline constexpr RgbColor kMarginColor{0, 0, 255};
inline constexpr RgbColor kTextFocusColor{255, 0, 0};
inline constexpr RgbColor kImageFocusColor{0, 0, 255};
inline constexpr RgbColor kWhite{255, 255, 255};
inline constexpr RgbColor kBlack{0, 0, 0};

// A rectangle on the canvas in twips. Lines are rectangles of zero width or height.
struct TwipRect {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    friend bool operator==(const TwipRect&, const TwipRect&) = default;
};

enum class ItemKind : std::uint8_t {
    VertLine,
    Horizline,
    ShpBorder,
    ShpPadding,
    LineLeftMargin,
    LineTopMargin,
    ImgImage,
    LblText,
    ShpFocus,
    ImgText,
};

// One item of the pool; Index is the slot or line number for the item families.
struct ItemId {
    ItemKind Kind = ItemKind::ShpFocus;
    int Index = 0;
    friend bool operator==(const ItemId&, const ItemId&) = default;
};

struct CanvasItem {
    TwipRect Rect;
    // Moved off the page to wait there (ParkItem); placing the item again clears it. A page
    // may reach the parking places, so parked items are known by this, not by position: they
    // are neither painted, nor repainted, nor hit by the mouse.
    bool Parked = false;
    bool Visible = true;
    bool Filled = false;
    RgbColor Fill;
    bool Outlined = false;  // lines are drawn in their outline colour
    RgbColor Outline;
    std::int64_t Z = 0;  // stacking key: higher lies above
};

enum class LabelAlign : std::uint8_t { Left, Centre, Right };

// LblText(i): the page-view text of text slot i. Its back colour is the item's fill; an
// unfilled label is transparent.
struct CanvasLabel : CanvasItem {
    QString Text;
    QString FontFace = QStringLiteral("Arial");
    bool Bold = false;
    bool Italic = false;
    double PointSize = 12;
    RgbColor ForeColor;
    LabelAlign Align = LabelAlign::Left;
};

// ImgImage(i): the picture of image slot i, stretched to the rectangle. The core cannot read
// pictures; it keeps the file the picture comes from and whether it was readable.
struct CanvasPicture : CanvasItem {
    QString PictureFile;
    bool PictureLoaded = false;
    QString ToolTip;
};

// ImgText(i): the transparent, outlined hit frame of text slot i that takes the mouse.
struct CanvasHitFrame : CanvasItem {
    QString ToolTip;
};

enum class PointerShape : std::uint8_t {
    Arrow,
    Move,            // four-way arrow
    SizeHorizontal,  // width drag
    SizeVertical,    // height drag
    SizeDiagonal,    // width and height drag
};

// Drag modes chosen at mouse-down (`MouseState`).
constexpr std::int16_t kDragMove = 5;
constexpr std::int16_t kDragWidth = 9;
constexpr std::int16_t kDragHeight = 7;
constexpr std::int16_t kDragBoth = 8;

// What a mouse event lands on.
enum class TargetKind : std::uint8_t { None, TextBox, ImageBox, Page };

struct CanvasTarget {
    TargetKind Kind = TargetKind::None;
    int Slot = -1;
    friend bool operator==(const CanvasTarget&, const CanvasTarget&) = default;
};

// The page view's drag values: the mode and the press point inside the box, and the box size
// at the press for the resize modes. They keep their values between drags.
struct DragState {
    std::int16_t MouseState = 0;
    double Xstart = 0;
    double Ystart = 0;
    double ImageWidthX = 0;
    double ImageHeightX = 0;
    CanvasTarget Capture;  // the item that got the press receives moves and the release
    CanvasTarget Pressed;  // the press target, to tell a click from a release elsewhere
};

// A text box or an image box, by slot.
struct BoxRef {
    bool Image = false;
    int Slot = -1;
    friend bool operator==(const BoxRef&, const BoxRef&) = default;
};

// The boxes selected together. Empty while only the focused box (the key box) is selected;
// once a second box joins, the key box is a member too.
struct SelectionSet {
    std::array<bool, kSlotCount> Text{};
    std::array<bool, kSlotCount> Image{};
};

// A guide line where edges or centres of boxes meet during a drag, in twips: at `Position`
// across (x of a vertical line), from `Start` to `End` along it, over the boxes that meet.
struct GuideLine {
    bool Vertical = true;
    double Position = 0;
    double Start = 0;
    double End = 0;
    friend bool operator==(const GuideLine&, const GuideLine&) = default;
};

enum class GestureKind : std::uint8_t {
    None,
    Single,      // a press on one box: select, move and resize it
    Toggle,      // Shift+press on a box: it joins or leaves the selection
    RubberBand,  // Shift+press on the empty page: a band selects the boxes it touches
    Group,       // a press on a member of the selection: a drag moves every member
};

struct GestureState {
    GestureKind Kind = GestureKind::None;
    bool Dragging = false;  // the left button started a drag of an unlocked box
    bool Moved = false;     // the pointer moved while the button was held
    CanvasPoint Start;      // the press point
    // A group drag: the members that move and where they were at the press, key box first.
    std::vector<std::pair<BoxRef, TwipRect>> StartRects;
};

// Rectangles whose look changed since the view last painted. The painter repaints them and
// clears the log; when too many pile up the log asks for one full repaint instead.
struct DamageLog {
    std::vector<TwipRect> Rects;
    bool All = true;
};

struct CanvasModel {
    TwipRect View;  // the page view: left and top in the main window, size in twips
    RgbColor ViewBackColor = kWhite;
    double RightGap = kViewRightGap;  // where the view is anchored from the right, in twips

    std::array<CanvasItem, kVertLineCount> VertLine;
    std::array<CanvasItem, kHorizLineCount> Horizline;
    CanvasItem ShpBorder;
    CanvasItem ShpPadding;
    CanvasItem LineLeftMargin;
    CanvasItem LineTopMargin;
    std::array<CanvasPicture, kSlotCount> ImgImage;
    std::array<CanvasLabel, kSlotCount> LblText;
    CanvasItem ShpFocus;
    std::array<CanvasHitFrame, kSlotCount> ImgText;

    int LastFocusedText = -1;   // the text slot whose focused display was drawn last
    bool ForcedRedraw = false;  // the next DrawFocusedTextBox redraws even the same slot
    int TabPosition = 0;        // the slot the Tab key looked at last
    DragState Drag;
    PointerShape Pointer = PointerShape::Arrow;

    std::int64_t TopZ = 0;     // highest stacking key handed out
    std::int64_t BottomZ = 0;  // lowest stacking key handed out
    DamageLog Damage;
    // A box just selected by Tab or just made, which the view scrolls into sight once. A box
    // pressed with the mouse is under the pointer already; scrolling then would pull it away
    // from the pointer at the start of a drag.
    std::optional<TwipRect> RevealRect;

    SelectionSet Selection;
    GestureState Gesture;
    std::vector<GuideLine> Guides;       // shown while a box or a selection is dragged
    std::optional<TwipRect> RubberBand;  // shown while a band is drawn
};

// The pool as the view creates it: everything parked, boxes 150 × 150 page pixels at the
// given scale, hit frames outlined, labels opaque white, the focus marker hidden, the items
// stacked in their layers.
CanvasModel NewCanvasModel(int twipsPerPixel);

bool IsSlotIndex(int slot);

CanvasItem& ItemAt(CanvasModel& model, ItemId id);
const CanvasItem& ItemAt(const CanvasModel& model, ItemId id);

// Every item of the pool, bottom layer first, in the order of creation.
std::vector<ItemId> AllItemIds();

}  // namespace vellumo
