// How the markup box shows a long line: as several display lines, each short enough to lay out
// and paint in a moment. The breaks between them are the box's own, never part of the story.
// And how the box holds the two characters its text layout reserves for itself.
#pragma once

#include <QStringView>

#include <span>
#include <vector>

namespace vellumo {

// The longest display line the box holds; a longer line of the story is cut into pieces.
inline constexpr qsizetype kDisplayLineLength = 1000;

// Where a line of `length` or more characters is cut: the offsets in `line` at which a new
// display line starts, rising, so that no piece is longer than `maxLength`. Each cut goes after
// the last ">" in the second half of the piece, else after its last space, else at the longest
// length, moved back so that it never parts a surrogate pair or a mark from its letter.
// A line no longer than `maxLength` is not cut.
std::vector<qsizetype> DisplayBreaks(QStringView line, qsizetype maxLength = kDisplayLineLength);

// `text` without the characters at the rising offsets `breaks` (the display breaks of the box).
QString WithoutDisplayBreaks(QStringView text, std::span<const qsizetype> breaks);

// The characters the box's text layout takes for frame boundaries and would turn into line
// breaks; the box holds each as a stand-in that remembers which it is.
bool IsLayoutReserved(QChar c);
inline constexpr char16_t kReservedStandIn = u'\uFFFD';

}  // namespace vellumo
