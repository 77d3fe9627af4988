#include "project/project_text.h"

#include "io/codepage.h"
#include "io/text_scan.h"

namespace vellumo {
namespace {

constexpr char32_t kMaxCodePoint = 0x10FFFF;

// Whether a reference to this code point is one the reader turns back into a character.
bool IsStoredAsReference(char32_t codePoint)
{
    return codePoint == u'"' || codePoint == u'&' || !Cp1252Holds(codePoint);
}

// When text starts with "&#<decimal>;" naming a code point stored as a reference, returns the
// length of that reference and sets codePoint; otherwise returns 0.
qsizetype ParseStoredReference(QStringView text, char32_t& codePoint)
{
    constexpr qsizetype kMaxDigits = 7;
    if (text.size() < 4 || text[0] != u'&' || text[1] != u'#') {
        return 0;
    }
    char32_t value = 0;
    qsizetype i = 2;
    while (i < text.size() && i - 2 < kMaxDigits && text[i] >= u'0' && text[i] <= u'9') {
        value = value * 10 + static_cast<char32_t>(text[i].unicode() - u'0');
        ++i;
    }
    if (i == 2 || i >= text.size() || text[i] != u';' || value > kMaxCodePoint ||
        !IsStoredAsReference(value)) {
        return 0;
    }
    codePoint = value;
    return i + 1;
}

void AppendReference(QString& out, char32_t codePoint)
{
    out += u"&#";
    out += QString::number(codePoint);
    out += u';';
}

void AppendCodePoint(QString& out, char32_t codePoint)
{
    if (QChar::requiresSurrogates(codePoint)) {
        out += QChar(QChar::highSurrogate(codePoint));
        out += QChar(QChar::lowSurrogate(codePoint));
    } else {
        out += QChar(static_cast<char16_t>(codePoint));
    }
}

}  // namespace

// Characters that stand for themselves in a project text item.
static bool IsPlainProjectCharacter(char16_t c)
{
    return (c < 0x80 && c != u'"' && c != u'&') || (c >= 0xA0 && c <= 0xFF);
}

QString EscapeProjectText(QStringView text)
{
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype special =
            FindSpecial(text, i, [](char16_t c) { return !IsPlainProjectCharacter(c); });
        AppendRun(out, text, i, special);
        if (special == n) {
            break;
        }
        i = special;
        const QChar c = text[i];
        char32_t codePoint = c.unicode();
        if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(c, text[i + 1]);
            ++i;
        }
        char32_t ignored = 0;
        if (codePoint == u'&' && ParseStoredReference(text.sliced(i), ignored) > 0) {
            AppendReference(out, codePoint);
        } else if (codePoint == u'"' || !Cp1252Holds(codePoint)) {
            AppendReference(out, codePoint);
        } else {
            out += c;
        }
        ++i;
    }
    return out;
}

QString UnescapeProjectText(QStringView text)
{
    if (!text.contains(u'&')) {
        return text.toString();
    }
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype special = FindChar(text, i, u'&');
        AppendRun(out, text, i, special);
        if (special == n) {
            break;
        }
        char32_t codePoint = 0;
        const qsizetype length = ParseStoredReference(text.sliced(special), codePoint);
        if (length > 0) {
            AppendCodePoint(out, codePoint);
            i = special + length;
        } else {
            out += u'&';
            i = special + 1;
        }
    }
    return out;
}

}  // namespace vellumo
