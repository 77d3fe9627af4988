// Decimal character references ("&#937;") in the texts of a project file.
//
// A file in the original format is plain Windows-1252 text: every item means exactly what was
// typed. The only references this program reads as characters are those that name a character
// the code page has no byte for: the writer stores such a character that way, and a browser shows
// a reference typed in an older file as that very character, so reading it as one changes
// nothing a page shows. References from 128 to 159 are not among them: a browser reads those as
// the Windows-1252 characters of the same byte ("&#150;" is a dash), so they stay text.
//
// A reference that was typed as text and would otherwise read as a character is stored with one
// more leading zero ("&#0937;" reads back as the text "&#937;", "&#00937;" as "&#0937;"); a
// browser ignores leading zeros, so even that form shows in a page as it did.
#pragma once

#include <QString>
#include <QStringView>

namespace vellumo {

// Whether a reference to this code point is read as the character.
bool IsReadAsCharacter(char32_t codePoint);

// A "&#<decimal digits>;" found at the start of a text.
struct DecimalReference {
    qsizetype Length = 0;  // 0 when the text does not start with one within Unicode's range
    char32_t CodePoint = 0;
    bool ZeroPadded = false;  // the digits start with "0"
};

DecimalReference ParseDecimalReference(QStringView text);

// `text` starts with "&#": whether the reader would take the reference there for a character,
// or for a typed reference stored with an extra leading zero. `alsoReads` names a code point
// outside the usual set that this kind of text reads as a character too (0 for none).
bool IsStoredReference(const DecimalReference& reference, char32_t alsoReads = 0);

void AppendDecimalReference(QString& out, char32_t codePoint);

// The code point at text[i], joining a surrogate pair; `units` is set to 1 or 2.
char32_t CodePointAt(QStringView text, qsizetype i, qsizetype& units);

// Writes the code point as one or two UTF-16 units at `out` and returns the end.
char16_t* PutCodePoint(char16_t* out, char32_t codePoint);

}  // namespace vellumo
