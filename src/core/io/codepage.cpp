#include "io/codepage.h"

#include <array>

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

void AppendEscape(QString& out, char32_t codePoint, EscapeStyle style)
{
    if (style == EscapeStyle::HtmlReference) {
        out += u"&#"_s + QString::number(codePoint) + u';';
    } else {
        // Six hex digits end the escape by themselves, so no separating space is needed.
        out += u'\\' + QStringLiteral("%1").arg(codePoint, 6, 16, QLatin1Char('0')).toUpper();
    }
}

// Calls emit(codePoint) for each code point; a lone surrogate counts as its own code point.
template <typename Emit> void ForEachCodePoint(QStringView text, Emit emit)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            emit(QChar::surrogateToUcs4(c, text[i + 1]));
            ++i;
        } else {
            emit(static_cast<char32_t>(c.unicode()));
        }
    }
}

}  // namespace

bool Cp1252Holds(char32_t codePoint)
{
    return ByteFor(codePoint) >= 0;
}

QString DecodeCp1252(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* dst = out.data();
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        *dst++ = (u >= 0x80 && u < 0xA0) ? QChar(kHighControls[u - 0x80]) : QChar(char16_t(u));
    }
    return out;
}

QByteArray EncodeCp1252(QStringView text, EscapeStyle style)
{
    QByteArray out;
    out.reserve(text.size());
    QString escape;
    ForEachCodePoint(text, [&](char32_t cp) {
        const int byte = ByteFor(cp);
        if (byte >= 0) {
            out.append(static_cast<char>(byte));
        } else {
            escape.clear();
            AppendEscape(escape, cp, style);
            out.append(escape.toLatin1());
        }
    });
    return out;
}

QString EscapeUnencodable(QStringView text, EscapeStyle style)
{
    QString out;
    out.reserve(text.size());
    ForEachCodePoint(text, [&](char32_t cp) {
        if (ByteFor(cp) >= 0) {
            out.append(QChar(static_cast<char16_t>(cp)));
        } else {
            AppendEscape(out, cp, style);
        }
    });
    return out;
}

}  // namespace vellumo
