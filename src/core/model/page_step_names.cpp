/*
 * Names one step of the page history by comparing the page before and after it. Page-wide changes
 * are checked first, in a fixed order: page setup, background, link style, scrollbars. Only when
 * none of these differ are the text and image slots compared. Exactly one changed slot gets a name
 * built from its family's table of field groups plus its geometry. Any other count of changed
 * slots gives "Changes" with no target. The group tables are built once, on first use, and shared
 * by every later call.
 */
#include "model/page_step_names.h"

#include <functional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// Same returns true when two items agree on every field of the group, so a false result means the
// group counts as changed.
template <class Item> struct FieldGroup {
    QString Label;
    std::function<bool(const Item&, const Item&)> Same;
};

// What a person changes in one go, named as the dialogs name it. A change of several groups at
// once (pasted properties) is named "Properties".
const std::vector<FieldGroup<TextItem>>& TextGroups()
{
    using T = const TextItem&;
    // Function-local static, built on the first call and returned by reference. TextItem fields
    // outside every group, such as LetterSpacingText, never count as a group change; when only
    // such a field differs and the geometry is equal, SlotStepName falls back to "Change".
    static const std::vector<FieldGroup<TextItem>> groups{
        {u"Place Text"_s, [](T a, T b) { return a.Content == b.Content; }},
        {u"Font Size"_s, [](T a, T b) { return a.FontSize == b.FontSize; }},
        {u"Font"_s, [](T a, T b) { return a.FontFace == b.FontFace; }},
        {u"Font Style"_s, [](T a, T b) { return a.Bold == b.Bold && a.Italic == b.Italic; }},
        {u"Letter Spacing"_s, [](T a, T b) { return a.LetterSpacing == b.LetterSpacing; }},
        {u"Line Spacing"_s, [](T a, T b) { return a.LineSpacing == b.LineSpacing; }},
        {u"Font Color"_s, [](T a, T b) { return a.FontColor == b.FontColor; }},
        {u"Alignment"_s, [](T a, T b) { return a.TextAlign == b.TextAlign; }},
        {u"Border Style"_s, [](T a, T b) { return a.BorderStyle == b.BorderStyle; }},
        {u"Border"_s,
         [](T a, T b) {
             // All border widths and side flags form one group, so changing several sides in one
             // go still counts as a single group, for example "Border text3".
             return a.BorderWidth == b.BorderWidth && a.BorderSidesApart == b.BorderSidesApart &&
                    a.BorderTop == b.BorderTop && a.BorderLeft == b.BorderLeft &&
                    a.BorderRight == b.BorderRight && a.BorderBottom == b.BorderBottom;
         }},
        {u"Border Color"_s, [](T a, T b) { return a.BorderColor == b.BorderColor; }},
        {u"Padding"_s,
         [](T a, T b) {
             return a.Padding == b.Padding && a.PaddingSidesApart == b.PaddingSidesApart &&
                    a.PaddingTop == b.PaddingTop && a.PaddingLeft == b.PaddingLeft &&
                    a.PaddingRight == b.PaddingRight && a.PaddingBottom == b.PaddingBottom;
         }},
        {u"Transparency"_s, [](T a, T b) { return a.Transparent == b.Transparent; }},
        {u"Background Color"_s, [](T a, T b) { return a.BackColor == b.BackColor; }},
        {u"Scrolling"_s, [](T a, T b) { return a.ScrollOverflow == b.ScrollOverflow; }},
        {u"Order"_s, [](T a, T b) { return a.Order == b.Order; }},
        {u"Lock"_s, [](T a, T b) { return a.Locked == b.Locked; }},
        {u"Auto Height"_s, [](T a, T b) { return a.AutoHeight == b.AutoHeight; }},
        {u"List Style"_s, [](T a, T b) { return a.ListState == b.ListState; }},
    };
    return groups;
}

const std::vector<FieldGroup<ImageItem>>& ImageGroups()
{
    using I = const ImageItem&;
    // Image geometry is not part of any group; SlotStepName checks size and position only after no
    // group has changed.
    static const std::vector<FieldGroup<ImageItem>> groups{
        {u"Picture"_s, [](I a, I b) { return a.ImageFile == b.ImageFile; }},
        {u"Hyperlink"_s, [](I a, I b) { return a.Link == b.Link; }},
        {u"Alt Tag"_s, [](I a, I b) { return a.AltTag == b.AltTag; }},
        {u"Order"_s, [](I a, I b) { return a.Order == b.Order; }},
        {u"Lock"_s, [](I a, I b) { return a.Locked == b.Locked; }},
    };
    return groups;
}

template <class Item> bool SamePosition(const Item& a, const Item& b)
{
    return a.Top == b.Top && a.Left == b.Left;
}

template <class Item> bool SameSize(const Item& a, const Item& b)
{
    return a.Height == b.Height && a.Width == b.Width;
}

// One slot that changed: new, deleted, renamed, moved, resized, or the property group changed.
template <class Item>
QString SlotStepName(const Item& before, const Item& after,
                     const std::vector<FieldGroup<Item>>& groups)
{
    // Placement is tested before anything else. Filling an empty slot changes its name and many
    // groups too, yet it still reads "New intro" rather than "Properties intro".
    if (!before.Placed && after.Placed) {
        return u"New "_s + after.Name;
    }
    if (before.Placed && !after.Placed) {
        return u"Delete "_s + before.Name;
    }
    // A rename outranks property changes: a step that changes both the name and the font size
    // reads "Rename intro".
    if (before.Name != after.Name) {
        return u"Rename "_s + after.Name;
    }
    QString changed;
    int groupsChanged = 0;
    // The loop does not stop at the first difference; it counts every changed group, and changed
    // keeps the label of the last one. That label is used only when exactly one group changed.
    for (const FieldGroup<Item>& group : groups) {
        if (!group.Same(before, after)) {
            changed = group.Label;
            ++groupsChanged;
        }
    }
    // Example: pasted properties that change both Font and Font Color give groupsChanged = 2, so
    // the step reads "Properties text3".
    if (groupsChanged > 1) {
        return u"Properties "_s + after.Name;
    }
    if (groupsChanged == 1) {
        return changed + u' ' + after.Name;
    }
    // Geometry is consulted only when no group changed. Size is tested before position, so
    // dragging the top edge, which changes both Top and Height, reads "Resize".
    if (!SameSize(before, after)) {
        return u"Resize "_s + after.Name;
    }
    if (!SamePosition(before, after)) {
        return u"Move "_s + after.Name;
    }
    // Reached when the items differ only in fields that no group or geometry test covers.
    return u"Change "_s + after.Name;
}

bool SamePageSetup(const PageDocument& a, const PageDocument& b)
{
    return a.PageWidth == b.PageWidth && a.PageHeight == b.PageHeight &&
           a.MarginLeft == b.MarginLeft && a.MarginTop == b.MarginTop &&
           a.MarginsVisible == b.MarginsVisible && a.GridSize == b.GridSize &&
           a.SnapSize == b.SnapSize && a.SnapTopLeftOnly == b.SnapTopLeftOnly &&
           a.StandardsMode == b.StandardsMode && a.PageTitle == b.PageTitle &&
           a.WebImagePath == b.WebImagePath;
}

bool SameBackground(const PageDocument& a, const PageDocument& b)
{
    return a.PageBackColor == b.PageBackColor &&
           a.BackgroundImageFile == b.BackgroundImageFile &&
           a.BackgroundImageMode == b.BackgroundImageMode;
}

// A change of the page itself names the step after the window that makes it; Page Setup also
// moves boxes to the new margins, which belongs to the same step.
QString PageStepName(const PageDocument& before, const PageDocument& after)
{
    // Any page-level difference names the whole step. DescribeStep then never scans the slots, so
    // boxes moved by the same Page Setup change do not alter the name.
    if (!SamePageSetup(before, after)) {
        return u"Page Setup"_s;
    }
    if (!SameBackground(before, after)) {
        return u"Background"_s;
    }
    if (before.LinkStyleActive != after.LinkStyleActive || before.LinkStyle != after.LinkStyle) {
        return u"Link Style"_s;
    }
    if (before.ScrollbarActive != after.ScrollbarActive ||
        before.ScrollbarScheme != after.ScrollbarScheme) {
        return u"Scrollbars"_s;
    }
    // An empty name means no page-wide change. DescribeStep treats that as the signal to compare
    // the slots.
    return {};
}

}  // namespace

StepDescription DescribeStep(const PageDocument& before, const PageDocument& after)
{
    // A page-level step carries an empty target, because it is not tied to one box.
    if (QString page = PageStepName(before, after); !page.isEmpty()) {
        return {page, {}};
    }
    std::vector<StepTarget> changed;
    // Both families are compared at each index, and every differing slot is collected, so the
    // count below sees all changes.
    for (int i = 0; i < kSlotCount; ++i) {
        if (before.TextItems[i] != after.TextItems[i]) {
            changed.push_back({StepTarget::Kind::TextSlot, i});
        }
        if (before.ImageItems[i] != after.ImageItems[i]) {
            changed.push_back({StepTarget::Kind::ImageSlot, i});
        }
    }
    // No changed slot at all still lands here, for example when only a page field that
    // PageStepName does not compare, such as the palette, differs. Two or more changes land here
    // too; moving two boxes yields "Changes".
    if (changed.size() != 1) {
        return {u"Changes"_s, {}};
    }
    const StepTarget target = changed.front();
    const int i = target.Slot;
    // The single target picks which group table and which pair of items name the step.
    if (target.What == StepTarget::Kind::TextSlot) {
        return {SlotStepName(before.TextItems[i], after.TextItems[i], TextGroups()), target};
    }
    return {SlotStepName(before.ImageItems[i], after.ImageItems[i], ImageGroups()), target};
}

}  // namespace vellumo
