// The link style dialog's rules: which state each frame edits, the colour codes of its six
// swatches, and the texts its style check boxes write.
#pragma once

#include "model/page_document.h"

#include <QString>

#include <array>

namespace vellumo {

enum class LinkStateKind { Link, Visited, Hover };
inline constexpr std::array<LinkStateKind, 3> kLinkStateKinds{
    LinkStateKind::Link, LinkStateKind::Visited, LinkStateKind::Hover};

LinkState& LinkStateOf(LinkStyle& style, LinkStateKind kind);
const LinkState& LinkStateOf(const LinkStyle& style, LinkStateKind kind);

// The colour mixer's codes of a state's text colour (12, 14, 15) and background (13, 16, 17).
int LinkTextColourTarget(LinkStateKind kind);
int LinkBackColourTarget(LinkStateKind kind);

// The three style check boxes of a state: ticked writes "underline", "bold" or "italic",
// cleared "none", "normal" or "normal". A box shows ticked exactly for the ticked text.
enum class LinkStyleBox { Underline, Bold, Italic };
inline constexpr std::array<LinkStyleBox, 3> kLinkStyleBoxes{
    LinkStyleBox::Underline, LinkStyleBox::Bold, LinkStyleBox::Italic};

void SetLinkStyleBox(LinkState& state, LinkStyleBox box, bool ticked);
bool LinkStyleBoxTicked(const LinkState& state, LinkStyleBox box);

}  // namespace vellumo
