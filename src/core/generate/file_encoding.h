// Generated text as the bytes of a file.
#pragma once

#include "io/codepage.h"

#include <QByteArray>
#include <QStringView>

namespace vellumo {

// Windows-1252 holds these code points as the byte of the same value (ASCII and the Latin-1
// letters); the bytes 0x80 to 0x9F stand for other characters.
inline bool IsOwnCp1252Byte(char16_t c)
{
    return c < 0x80 || (c >= 0xA0 && c <= 0xFF);
}

// The same bytes as EncodeCp1252: Windows-1252, with the characters it cannot hold escaped in
// `style`. Pages are mostly characters that stand for themselves; those are copied straight, so
// a page of hundreds of kilobytes encodes in about the time of a copy.
QByteArray EncodeGeneratedText(QStringView text, EscapeStyle style);

}  // namespace vellumo
