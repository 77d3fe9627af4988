/*
 * Carries out the Arrange commands and Duplicate on a selection of boxes. ArrangeBoxes keeps only
 * placed boxes, reads each one's geometry through GeometryOf, changes it by alignment, sizing,
 * distribution or stacking order, and writes it back. StoreGeometry holds the geometry inside the
 * page and tells whether the stored item changed, so the result lists only changed boxes.
 * Alignment and sizing follow the first placed box, and locked boxes are never moved.
 * DuplicateBoxes checks for free slots of both kinds before it copies anything.
 */
#include "canvas/arrange.h"

#include "canvas/selection.h"
#include "model/page_rules.h"
#include "model/slots.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

using enum ArrangeCommand;

// A box's geometry in page pixels, whatever its kind.
struct Geometry {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    double Right() const { return Left + Width; }
    double Bottom() const { return Top + Height; }
};

// Image and text items keep their fields in different integer types. Widening them to double lets
// the arithmetic below ignore the kind of box.
Geometry GeometryOf(const PageDocument& doc, BoxRef box)
{
    if (box.Image) {
        const ImageItem& item = doc.ImageItems.at(box.Slot);
        return {double(item.Left), double(item.Top), double(item.Width), double(item.Height)};
    }
    const TextItem& item = doc.TextItems.at(box.Slot);
    return {double(item.Left), double(item.Top), double(item.Width), double(item.Height)};
}

// Within the page as a release holds a box: sizes within the page inside its margins, then the
// position not before the margins and not past the far edges (a box larger than the page stops
// at the left or top edge).
Geometry HeldInsidePage(const PageDocument& doc, Geometry g)
{
    const double width = doc.PageWidth;
    const double height = doc.PageHeight;
    // For example, with page width 600 and left margin 20, a box 700 wide at left 5 becomes 580
    // wide at left 20. Sizes never fall below 1.
    g.Width = std::max(1.0, std::min(g.Width, width - doc.MarginLeft));
    g.Height = std::max(1.0, std::min(g.Height, height - doc.MarginTop));
    g.Left = std::max(g.Left, double(doc.MarginLeft));
    g.Top = std::max(g.Top, double(doc.MarginTop));
    g.Left = std::min(g.Left, std::max(width - g.Width, 0.0));
    g.Top = std::min(g.Top, std::max(height - g.Height, 0.0));
    return g;
}

template <class Item> bool Store(Item& item, const Geometry& g)
{
    const Item before = item;
    // lround rounds halves away from zero, so 114.5 is stored as 115. The copy taken before
    // writing lets the caller learn whether anything changed.
    item.Left = static_cast<std::int16_t>(std::lround(g.Left));
    item.Top = static_cast<std::int32_t>(std::lround(g.Top));
    item.Width = static_cast<std::int16_t>(std::lround(g.Width));
    item.Height = static_cast<std::int32_t>(std::lround(g.Height));
    return !(before == item);
}

bool StoreGeometry(PageDocument& doc, BoxRef box, const Geometry& g)
{
    // Every write goes through the page limits, so an aligned, distributed or duplicated box may
    // land short of its target.
    const Geometry held = HeldInsidePage(doc, g);
    return box.Image ? Store(doc.ImageItems.at(box.Slot), held)
                     : Store(doc.TextItems.at(box.Slot), held);
}

bool Movable(const PageDocument& doc, BoxRef box)
{
    // A locked box may still be the key box or an end box of a distribution, but it is never
    // moved.
    return IsPlacedBox(doc, box) && !IsLockedBox(doc, box);
}

double HalfWay(double start, double size, double otherSize)
{
    // Floors the result, so an odd leftover goes toward the top or left. A key at left 100 with
    // width 50 and a box 21 wide gives floor(114.5) = 114.
    return std::floor(start + (size - otherSize) / 2);
}

Geometry Aligned(const Geometry& key, Geometry g, ArrangeCommand command)
{
    switch (command) {
    case AlignLeft:
        g.Left = key.Left;
        break;
    case AlignRight:
        g.Left = key.Right() - g.Width;
        break;
    case AlignTop:
        g.Top = key.Top;
        break;
    case AlignBottom:
        g.Top = key.Bottom() - g.Height;
        break;
    case AlignCentres:
        g.Left = HalfWay(key.Left, key.Width, g.Width);
        break;
    case AlignMiddles:
        g.Top = HalfWay(key.Top, key.Height, g.Height);
        break;
    default:
        break;
    }
    return g;
}

bool HasAutoHeight(const PageDocument& doc, BoxRef box)
{
    return !box.Image && doc.TextItems.at(box.Slot).AutoHeight != 0;
}

Geometry Sized(const PageDocument& doc, BoxRef box, const Geometry& key, Geometry g,
               ArrangeCommand command)
{
    if (command == SameWidth || command == SameSize) {
        g.Width = key.Width;
    }
    // The height of an Auto Height box follows its text.
    if ((command == SameHeight || command == SameSize) && !HasAutoHeight(doc, box)) {
        g.Height = key.Height;
    }
    return g;
}

// Equal gaps between neighbours from the first box (smallest start) to the last (largest
// start); those two stay, and so does a locked box between them.
std::vector<BoxRef> Distribute(PageDocument& doc, std::vector<BoxRef> boxes, bool horizontal)
{
    std::vector<BoxRef> changed;
    // With fewer than three boxes there is no box between the ends to move.
    if (boxes.size() < 3) {
        return changed;
    }
    const auto start = [&](BoxRef b) {
        const Geometry g = GeometryOf(doc, b);
        return horizontal ? g.Left : g.Top;
    };
    const auto size = [&](BoxRef b) {
        const Geometry g = GeometryOf(doc, b);
        return horizontal ? g.Width : g.Height;
    };
    // The sort is stable, so boxes with equal starts keep the selection's order.
    std::stable_sort(boxes.begin(), boxes.end(),
                     [&](BoxRef a, BoxRef b) { return start(a) < start(b); });
    const double first = start(boxes.front());
    const double span = start(boxes.back()) + size(boxes.back()) - first;
    double sizes = 0;
    for (const BoxRef b : boxes) {
        sizes += size(b);
    }
    // For example, starts 0, 30 and 100 with sizes 10, 10 and 20 give a span of 120, sizes of 40
    // and a gap of 40. The middle box then moves to 0 + 10 + 40 = 50.
    const double gap = (span - sizes) / double(boxes.size() - 1);
    double before = 0;  // the sizes of the boxes before this one
    // Each position is computed from the index, not from the previous box, so a locked box that
    // stays put does not shift the others. Its size still counts in before.
    for (std::size_t i = 0; i + 1 < boxes.size(); ++i) {
        const BoxRef b = boxes[i];
        if (i > 0 && Movable(doc, b)) {
            Geometry g = GeometryOf(doc, b);
            (horizontal ? g.Left : g.Top) = first + before + std::round(gap * double(i));
            if (StoreGeometry(doc, b, g)) {
                changed.push_back(b);
            }
        }
        before += size(b);
    }
    return changed;
}

bool SetOrder(PageDocument& doc, BoxRef box, std::int16_t order)
{
    std::int16_t& value =
        box.Image ? doc.ImageItems.at(box.Slot).Order : doc.TextItems.at(box.Slot).Order;
    // A change is reported only when the order really differs, so a box already at 5 or 1 is not
    // listed.
    const bool change = value != order;
    value = order;
    return change;
}

}  // namespace

std::span<const ArrangeEntry> ArrangeEntries()
{
    static const std::array<ArrangeEntry, 14> entries{{
        {AlignLeft, u"AlignLeft"_s, u"Align &Left"_s, 2, false},
        {AlignRight, u"AlignRight"_s, u"Align &Right"_s, 2, false},
        {AlignTop, u"AlignTop"_s, u"Align &Top"_s, 2, false},
        {AlignBottom, u"AlignBottom"_s, u"Align &Bottom"_s, 2, false},
        {AlignCentres, u"AlignCentres"_s, u"Align &Centres"_s, 2, false},
        {AlignMiddles, u"AlignMiddles"_s, u"Align &Middles"_s, 2, false},
        {DistributeHorizontally, u"DistributeHorizontally"_s, u"Distribute &Horizontally"_s, 3,
         true},
        {DistributeVertically, u"DistributeVertically"_s, u"Distribute &Vertically"_s, 3, false},
        {SameWidth, u"SameWidth"_s, u"Same &Width"_s, 2, true},
        {SameHeight, u"SameHeight"_s, u"Same H&eight"_s, 2, false},
        {SameSize, u"SameSize"_s, u"Same &Size"_s, 2, false},
        {Duplicate, u"Duplicate"_s, u"&Duplicate"_s, 1, true},
        {BringToFront, u"BringToFront"_s, u"Bring to &Front"_s, 1, true},
        {SendToBack, u"SendToBack"_s, u"Send to Bac&k"_s, 1, false},
    }};
    return entries;
}

const ArrangeEntry& ArrangeEntryFor(ArrangeCommand command)
{
    // The table is indexed by the enum's value, so its entries must stay in the enum's declaration
    // order.
    return ArrangeEntries()[static_cast<std::size_t>(command)];
}

QString ArrangeStepName(ArrangeCommand command)
{
    // For example, "Same H&eight" gives "Same Height".
    return QString(ArrangeEntryFor(command).Caption).remove(u'&');
}

std::vector<BoxRef> ArrangeBoxes(PageDocument& doc, const std::vector<BoxRef>& boxes,
                                 ArrangeCommand command)
{
    std::vector<BoxRef> placed;
    std::copy_if(boxes.begin(), boxes.end(), std::back_inserter(placed),
                 [&](BoxRef b) { return IsPlacedBox(doc, b); });
    std::vector<BoxRef> changed;
    if (placed.empty()) {
        return changed;
    }
    switch (command) {
    case DistributeHorizontally:
    case DistributeVertically:
        return Distribute(doc, placed, command == DistributeHorizontally);
    case BringToFront:
    case SendToBack:
        for (const BoxRef b : placed) {
            // Bring to Front writes order 5 and Send to Back writes order 1, whatever the box had.
            if (SetOrder(doc, b, command == BringToFront ? 5 : 1)) {
                changed.push_back(b);
            }
        }
        return changed;
    case Duplicate:
        // Copies are made by DuplicateBoxes, so this command changes nothing here.
        return changed;
    default:
        break;
    }
    // The first placed box is the key even when it is locked, and the key itself is never changed.
    const Geometry key = GeometryOf(doc, placed.front());
    for (std::size_t i = 1; i < placed.size(); ++i) {
        const BoxRef b = placed[i];
        if (!Movable(doc, b)) {
            continue;
        }
        Geometry g = Aligned(key, GeometryOf(doc, b), command);
        g = Sized(doc, b, key, g, command);
        if (StoreGeometry(doc, b, g)) {
            changed.push_back(b);
        }
    }
    return changed;
}

DuplicateResult DuplicateBoxes(PageDocument& doc, RunState& run, const std::vector<BoxRef>& boxes)
{
    DuplicateResult result;
    std::vector<BoxRef> placed;
    std::copy_if(boxes.begin(), boxes.end(), std::back_inserter(placed),
                 [&](BoxRef b) { return IsPlacedBox(doc, b); });
    const auto needed = [&](bool image) {
        return std::count_if(placed.begin(), placed.end(),
                             [&](BoxRef b) { return b.Image == image; });
    };
    const auto free = [&](bool image) {
        int count = 0;
        for (int i = 0; i < kSlotCount; ++i) {
            count += image ? !doc.ImageItems[i].Placed : IsFreeTextSlot(doc.TextItems[i]);
        }
        return count;
    };
    // Nothing is copied unless every copy fits. Text slots are checked before image slots, so when
    // both kinds run short the refusal names the text limit.
    if (needed(false) > free(false)) {
        result.Refused = DuplicateResult::Refusal::TextLimit;
        return result;
    }
    if (needed(true) > free(true)) {
        result.Refused = DuplicateResult::Refusal::ImageLimit;
        return result;
    }
    for (const BoxRef b : placed) {
        Geometry g = GeometryOf(doc, b);
        // Each copy sits 10 pixels right of and below its source, then is held inside the page, so
        // near the far edge it may not move at all.
        g.Left += 10;
        g.Top += 10;
        BoxRef copy{b.Image, b.Image ? FindFreeImageSlot(doc) : FindFreeTextSlot(doc)};
        if (b.Image) {
            ImageItem& item = doc.ImageItems[copy.Slot];
            item = doc.ImageItems[b.Slot];
            // The copy takes every field of its source, then the default name of its own slot
            // instead of the source's name.
            item.Name = DefaultImageName(copy.Slot);
            run.ImageBoxesExist = kTrue;
        } else {
            TextItem& item = doc.TextItems[copy.Slot];
            item = doc.TextItems[b.Slot];
            item.Name = DefaultTextName(copy.Slot);
            run.TextBoxesExist = kTrue;
        }
        // The return value is not needed, because every new copy is reported in Copies.
        StoreGeometry(doc, copy, g);
        result.Copies.push_back(copy);
    }
    return result;
}

QString DeleteSelectionQuestion(int count)
{
    // Only a count of exactly one uses the singular; 0 gives "Delete the 0 selected boxes?".
    if (count == 1) {
        return u"Delete the selected box?"_s;
    }
    return u"Delete the %1 selected boxes?"_s.arg(count);
}

}  // namespace vellumo
