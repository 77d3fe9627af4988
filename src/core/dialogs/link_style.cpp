/*
 * Maps each link state kind to its part of a LinkStyle and to its colour mixer codes, and maps
 * each style check box to the LinkState text it writes and compares. The non-const accessors call
 * their const twins and cast the const away from the result, since the object they were given is
 * itself non-const.
 */
#include "dialogs/link_style.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

const QString& StyleText(const LinkState& state, LinkStyleBox box)
{
    switch (box) {
    case LinkStyleBox::Underline:
        return state.Decoration;
    case LinkStyleBox::Bold:
        return state.Weight;
    case LinkStyleBox::Italic:
        // Italic leaves the switch and falls to the final return, so every enumerator gets a
        // result.
        break;
    }
    return state.FontStyle;
}

QString& StyleText(LinkState& state, LinkStyleBox box)
{
    return const_cast<QString&>(StyleText(std::as_const(state), box));
}

QString TickedText(LinkStyleBox box)
{
    switch (box) {
    case LinkStyleBox::Underline:
        return u"underline"_s;
    case LinkStyleBox::Bold:
        return u"bold"_s;
    case LinkStyleBox::Italic:
        break;
    }
    return u"italic"_s;
}

QString ClearedText(LinkStyleBox box)
{
    return box == LinkStyleBox::Underline ? u"none"_s : u"normal"_s;
}

}  // namespace

const LinkState& LinkStateOf(const LinkStyle& style, LinkStateKind kind)
{
    switch (kind) {
    case LinkStateKind::Link:
        return style.Link;
    case LinkStateKind::Visited:
        return style.Visited;
    case LinkStateKind::Hover:
        break;
    }
    return style.Hover;
}

LinkState& LinkStateOf(LinkStyle& style, LinkStateKind kind)
{
    return const_cast<LinkState&>(LinkStateOf(std::as_const(style), kind));
}

int LinkTextColourTarget(LinkStateKind kind)
{
    switch (kind) {
    case LinkStateKind::Link:
        return 12;
    case LinkStateKind::Visited:
        return 14;
    case LinkStateKind::Hover:
        break;
    }
    return 15;
}

int LinkBackColourTarget(LinkStateKind kind)
{
    switch (kind) {
    case LinkStateKind::Link:
        return 13;
    case LinkStateKind::Visited:
        return 16;
    case LinkStateKind::Hover:
        break;
    }
    return 17;
}

void SetLinkStyleBox(LinkState& state, LinkStyleBox box, bool ticked)
{
    // Writes into the field StyleText picks: ticked Bold sets Weight to "bold", cleared Bold sets
    // it to "normal".
    StyleText(state, box) = ticked ? TickedText(box) : ClearedText(box);
}

bool LinkStyleBoxTicked(const LinkState& state, LinkStyleBox box)
{
    // Only an exact match shows the box ticked, so a Weight of "Bold" or "700" shows it cleared.
    return StyleText(state, box) == TickedText(box);
}

}  // namespace vellumo
