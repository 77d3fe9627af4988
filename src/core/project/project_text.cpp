#include "project/project_text.h"

#include "io/char_reference.h"
#include "io/codepage.h"
#include "io/text_scan.h"

#include <cstring>

namespace vellumo {
namespace {

// Characters that stand for themselves in a text item.
bool IsPlainProjectCharacter(char16_t c)
{
    return (c < 0x80 && c != u'"' && c != u'&') || (c >= 0xA0 && c <= 0xFF);
}

}  // namespace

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
        qsizetype units = 1;
        const char32_t codePoint = CodePointAt(text, special, units);
        if (codePoint == u'&') {
            // A typed reference that would read as a character keeps its text.
            const bool stored = IsStoredReference(ParseDecimalReference(text.sliced(special)));
            out += stored ? u"&#0" : u"&";
            units = stored ? 2 : 1;
        } else if (codePoint == u'"' || !Cp1252Holds(codePoint)) {
            AppendDecimalReference(out, codePoint);
        } else {
            out += text.sliced(special, units);
        }
        i = special + units;
    }
    return out;
}

QString UnescapeProjectText(QString stored)
{
    qsizetype i = stored.indexOf(u'&');
    if (i < 0) {
        return stored;
    }
    // The text only shrinks, so it is written over itself: the write position never passes
    // the read position.
    const qsizetype n = stored.size();
    char16_t* const data = reinterpret_cast<char16_t*>(stored.data());
    const QStringView in(data, n);
    char16_t* out = data + i;
    while (i < n) {  // at an ampersand
        const DecimalReference reference = ParseDecimalReference(in.sliced(i));
        if (!IsStoredReference(reference)) {
            *out++ = u'&';
            ++i;
        } else if (reference.ZeroPadded) {
            *out++ = u'&';
            *out++ = u'#';
            i += 3;  // past the zero the writer added; the digits follow as a run
        } else {
            out = PutCodePoint(out, reference.CodePoint);
            i += reference.Length;
        }
        const qsizetype next = FindChar(in, i, u'&');
        std::memmove(out, data + i, std::size_t(next - i) * sizeof(char16_t));
        out += next - i;
        i = next;
    }
    stored.truncate(out - data);
    return stored;
}

}  // namespace vellumo
