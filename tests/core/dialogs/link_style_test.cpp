// The link style dialog's rules: the colour codes of the swatches and the texts of the style
// check boxes.
#include "dialogs/link_style.h"

#include "../qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

TEST(LinkStyleTargets, NumberTheSixSwatches)
{
    EXPECT_EQ(LinkTextColourTarget(LinkStateKind::Link), 12);
    EXPECT_EQ(LinkBackColourTarget(LinkStateKind::Link), 13);
    EXPECT_EQ(LinkTextColourTarget(LinkStateKind::Visited), 14);
    EXPECT_EQ(LinkTextColourTarget(LinkStateKind::Hover), 15);
    EXPECT_EQ(LinkBackColourTarget(LinkStateKind::Visited), 16);
    EXPECT_EQ(LinkBackColourTarget(LinkStateKind::Hover), 17);
}

TEST(LinkStyleBoxes, WriteAndReadTheirTexts)
{
    struct Case {
        LinkStyleBox Box;
        QString LinkState::*Field;
        QString Ticked;
        QString Cleared;
    };
    const Case cases[] = {
        {LinkStyleBox::Underline, &LinkState::Decoration, u"underline"_s, u"none"_s},
        {LinkStyleBox::Bold, &LinkState::Weight, u"bold"_s, u"normal"_s},
        {LinkStyleBox::Italic, &LinkState::FontStyle, u"italic"_s, u"normal"_s},
    };
    for (const Case& c : cases) {
        LinkStyle style;
        LinkState& hover = LinkStateOf(style, LinkStateKind::Hover);
        SetLinkStyleBox(hover, c.Box, true);
        EXPECT_EQ(style.Hover.*c.Field, c.Ticked);
        EXPECT_TRUE(LinkStyleBoxTicked(style.Hover, c.Box));
        EXPECT_FALSE(LinkStyleBoxTicked(style.Link, c.Box));
        SetLinkStyleBox(hover, c.Box, false);
        EXPECT_EQ(style.Hover.*c.Field, c.Cleared);
        EXPECT_FALSE(LinkStyleBoxTicked(style.Hover, c.Box));
        // Only the exact text ticks the box; anything a file brings otherwise shows cleared.
        style.Hover.*c.Field = c.Ticked.toUpper();
        EXPECT_FALSE(LinkStyleBoxTicked(style.Hover, c.Box));
    }
}

}  // namespace
}  // namespace vellumo
