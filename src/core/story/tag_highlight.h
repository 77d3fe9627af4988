// Tag highlighting of the markup box: tags in blue, the text between them in black, as colour
// runs that the editor paints onto its text.
#pragma once

#include <QStringView>

#include <cstdint>
#include <vector>

namespace vellumo {

enum class TagColour : std::uint8_t {
    Tag,   // pure blue (0, 0, 255)
    Text,  // black (0, 0, 0)
};

struct ColourRun {
    qsizetype Start = 0;
    qsizetype Length = 0;
    TagColour Colour = TagColour::Text;
    friend bool operator==(const ColourRun&, const ColourRun&) = default;
};

// The colours the highlighter gives `text`, one character per position (a line break of the
// editor counts as one). The runs are in order, never overlap or touch with the same colour;
// a character outside every run keeps the colour it had.
//
// The highlighter first paints each "<" blue up to and including the next ">" (to the end of
// the text when none follows), or, when the text has no "<", the text from its start up to and
// including its first ">". It then paints black everything after each ">" up to the next "<",
// or, when the text has no ">", from its second character up to the first "<". Last, the first
// character turns black unless it is "<". So text before the first tag keeps its colour except
// its first character, and a text without any "<" ends up black except its first ">", which
// stays blue unless it is the first character. Linear in the length of the text.
std::vector<ColourRun> TagHighlightRuns(QStringView text);

}  // namespace vellumo
