#include "generate/file_encoding.h"

#include <cstdint>
#include <cstring>

namespace vellumo {
namespace {

qsizetype CodePointLength(QStringView text, qsizetype i)
{
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

bool IsAsciiBlock(const char16_t* block)
{
    std::uint64_t halves[2];
    std::memcpy(halves, block, sizeof(halves));
    return ((halves[0] | halves[1]) & 0xFF80FF80FF80FF80ULL) == 0;
}

}  // namespace

QByteArray EncodeGeneratedText(QStringView text, EscapeStyle style)
{
    // One byte per character unless something has to be escaped; the buffer grows only then.
    QByteArray out(text.size(), Qt::Uninitialized);
    char* byte = out.data();
    const char16_t* source = text.utf16();
    qsizetype i = 0;
    while (i < text.size()) {
        // Eight ASCII characters at a time while they last: the common case of a page.
        while (i + 8 <= text.size() && IsAsciiBlock(source + i)) {
            for (int k = 0; k < 8; ++k) {
                byte[k] = static_cast<char>(source[i + k]);
            }
            byte += 8;
            i += 8;
        }
        if (i == text.size()) {
            break;
        }
        if (IsOwnCp1252Byte(source[i])) {
            *byte++ = static_cast<char>(source[i++]);
            continue;
        }
        // Any other character: its code page byte or its escape, as the shared encoder
        // writes it.
        const qsizetype length = CodePointLength(text, i);
        const QByteArray encoded = EncodeCp1252(text.mid(i, length), style);
        i += length;
        const qsizetype used = byte - out.data();
        const qsizetype needed = used + encoded.size() + (text.size() - i);
        if (needed > out.size()) {
            out.resize(needed);
        }
        byte = out.data() + used;
        std::memcpy(byte, encoded.constData(), std::size_t(encoded.size()));
        byte += encoded.size();
    }
    out.resize(byte - out.data());
    return out;
}

}  // namespace vellumo
