// Windows-1252, the single-byte code page of every file the program reads or writes.
// Characters the code page cannot hold are never lost: the encoders write them in a form
// that reads back as the same character (see project_text.h) or that a browser shows as typed.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace vellumo {

// Whether Windows-1252 holds the code point as one byte. The five bytes the code page leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 controls of the same number, as
// on Windows, so every byte decodes to a character and back.
bool Cp1252Holds(char32_t codePoint);

// Every byte becomes one character.
QString DecodeCp1252(QByteArrayView bytes);

// How a character that Windows-1252 cannot hold is written.
enum class EscapeStyle {
    HtmlReference,  // "&#8364;"-style numeric character reference, for HTML text
    CssEscape,      // "\0020AC"-style escape, for style sheet text
};

// Characters the code page holds become their single bytes; the others are escaped.
QByteArray EncodeCp1252(QStringView text, EscapeStyle style = EscapeStyle::HtmlReference);

// The same escaping without the conversion to bytes: the result holds only characters that
// Windows-1252 holds.
QString EscapeUnencodable(QStringView text, EscapeStyle style);

}  // namespace vellumo
