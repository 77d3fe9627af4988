// The canvas shows a text box as a label holding a plain-text approximation of its markup; the
// real rendering is left to the browser. This is the conversion from markup to that label text.
#pragma once

#include <QString>
#include <QStringView>

namespace vellumo {

// List marker kinds, the values of a slot's `ListState` that give list items a marker. Any
// other value shows list items without one.
constexpr int kListMarkerBullet = 0;  // "       *  "
constexpr int kListMarkerNumber = 1;  // "       N.  "

// The label text of `markup`. A single line break of the editor (CR LF) vanishes and a blank
// line leaves one LF; runs of spaces collapse to one; "&nbsp;" becomes a space; line break,
// paragraph, list and div tags become line breaks, list items get the marker of
// `listMarkerKind`; every other tag and every ">" vanish, and an unmatched "<" removes the rest
// of the text. Tag names are matched without regard to letter case, except that only a
// lower-case div tag gives a line break. Never fails; linear in the length of `markup`, and
// needs no memory beyond its result.
//
// `extraCarriageReturnWalks` first removes carriage returns that many more times, in the same
// way as the conversion's own first step (a page rebuilt after reading removes them twice).
QString MarkupToLabelText(QStringView markup, int listMarkerKind, int extraCarriageReturnWalks = 0);

}  // namespace vellumo
