#include "io/codepage.h"

#include <array>
#include <cstdint>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// Windows-1252 bytes 0x80..0x9F; the unassigned ones map to the C1 control of the same number.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The byte for a code point, or -1 when the code page does not hold it.
int ByteFor(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<int>(codePoint);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == codePoint) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

bool IsCssWhitespace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
}

// `next` is the character after the escaped one (0 at the end): a browser drops one
// whitespace character after a CSS escape, so a space is written for it to drop and the real
// one stays.
void AppendEscape(QString& out, char32_t codePoint, EscapeStyle style, char16_t next)
{
    if (style == EscapeStyle::HtmlReference) {
        out += u"&#"_s + QString::number(codePoint) + u';';
    } else {
        // Six hex digits end the escape by themselves, so no separating space is needed.
        out += u'\\' + QStringLiteral("%1").arg(codePoint, 6, 16, QLatin1Char('0')).toUpper();
        if (IsCssWhitespace(next)) {
            out += u' ';
        }
    }
}

// Whether every byte is below 0x80, eight bytes at a time.
bool IsAscii(QByteArrayView bytes)
{
    const char* data = bytes.data();
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    std::uint64_t high = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, data + i, sizeof(word));
        high |= word;
    }
    for (; i < n; ++i) {
        high |= static_cast<unsigned char>(data[i]);
    }
    return (high & 0x8080808080808080ULL) == 0;
}

}  // namespace

bool Cp1252Holds(char32_t codePoint)
{
    return ByteFor(codePoint) >= 0;
}

QString DecodeCp1252(QByteArrayView bytes)
{
    // Latin-1 agrees with Windows-1252 on every byte but 0x80..0x9F; Qt converts Latin-1 in
    // bulk, and the few bytes of that range are patched afterwards.
    QString out = QString::fromLatin1(bytes);
    if (IsAscii(bytes)) {
        return out;
    }
    char16_t* data = reinterpret_cast<char16_t*>(out.data());
    const qsizetype n = out.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (data[i] >= 0x80 && data[i] < 0xA0) {
            data[i] = kHighControls[data[i] - 0x80];
        }
    }
    return out;
}

QByteArray EncodeCp1252(QStringView text, EscapeStyle style)
{
    // One byte per character; escapes are rare, so the buffer grows only when one is written.
    QByteArray out(text.size(), Qt::Uninitialized);
    qsizetype used = 0;
    const char16_t* source = text.utf16();
    const qsizetype n = text.size();
    QString escape;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = source[i];
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out[used++] = static_cast<char>(c);
            continue;
        }
        char32_t codePoint = c;
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(source[i + 1])) {
            codePoint = QChar::surrogateToUcs4(c, source[i + 1]);
            ++i;
        }
        const int byte = ByteFor(codePoint);
        if (byte >= 0) {
            out[used++] = static_cast<char>(byte);
            continue;
        }
        escape.clear();
        AppendEscape(escape, codePoint, style, i + 1 < n ? source[i + 1] : char16_t(0));
        out.resize(out.size() + escape.size());  // the escape replaces at least one character
        for (const QChar e : escape) {
            out[used++] = static_cast<char>(e.unicode());
        }
    }
    out.resize(used);
    return out;
}

QString EscapeUnencodable(QStringView text, EscapeStyle style)
{
    QString out;
    out.reserve(text.size());
    const char16_t* source = text.utf16();
    const qsizetype n = text.size();
    qsizetype runStart = 0;  // start of the characters copied unchanged
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = source[i];
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            continue;
        }
        const qsizetype at = i;
        char32_t codePoint = c;
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(source[i + 1])) {
            codePoint = QChar::surrogateToUcs4(c, source[i + 1]);
            ++i;
        }
        if (ByteFor(codePoint) >= 0) {
            continue;
        }
        out.append(text.sliced(runStart, at - runStart));
        AppendEscape(out, codePoint, style, i + 1 < n ? source[i + 1] : char16_t(0));
        runStart = i + 1;
    }
    out.append(text.sliced(runStart));
    return out;
}

}  // namespace vellumo
