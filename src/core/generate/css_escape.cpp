#include "generate/css_escape.h"

#include "generate/file_encoding.h"
#include "io/codepage.h"

namespace vellumo {
namespace {

bool IsCssWhitespace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
}

// The length of the code point at `i`: 2 for a surrogate pair, else 1 (a lone surrogate counts
// as a code point of its own).
qsizetype CodePointLength(QStringView text, qsizetype i)
{
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

char32_t CodePointAt(QStringView text, qsizetype i, qsizetype length)
{
    return length == 2 ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
}

}  // namespace

QString EscapeUnencodableCss(QStringView text)
{
    QString out;
    out.reserve(text.size());
    qsizetype runStart = 0;  // start of the characters copied unchanged
    qsizetype i = 0;
    while (i < text.size()) {
        if (IsOwnCp1252Byte(text[i].unicode())) {
            ++i;
            continue;
        }
        const qsizetype length = CodePointLength(text, i);
        if (Cp1252Holds(CodePointAt(text, i, length))) {
            i += length;
            continue;
        }
        out.append(text.mid(runStart, i - runStart));
        out.append(EscapeUnencodable(text.mid(i, length), EscapeStyle::CssEscape));
        i += length;
        runStart = i;
        if (i < text.size() && IsCssWhitespace(text[i])) {
            out.append(u' ');
        }
    }
    out.append(text.mid(runStart));
    return out;
}

}  // namespace vellumo
