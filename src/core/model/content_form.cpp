#include "model/content_form.h"

#include "io/char_reference.h"
#include "io/codepage.h"
#include "io/text_scan.h"

#include <algorithm>
#include <cstring>

namespace vellumo {
namespace {

constexpr QStringView kQuoteForm = u"}}}";
constexpr char32_t kBrace = u'}';

bool IsBraceOrQuote(char16_t c)
{
    return c == u'}' || c == u'"';
}

// Characters that stand for themselves in the file form (a brace only when apart from others).
bool IsPlainStoryCharacter(char16_t c)
{
    return (c < 0x80 && c != u'"' && c != u'}' && c != u'&') || (c >= 0xA0 && c <= 0xFF);
}

// Whether the brace at `at` touches another brace or a quote.
bool BraceTouches(QStringView content, qsizetype at)
{
    return (at > 0 && IsBraceOrQuote(content[at - 1].unicode())) ||
           (at + 1 < content.size() && IsBraceOrQuote(content[at + 1].unicode()));
}

}  // namespace

QString StoryToFileForm(QStringView content)
{
    QString out;
    out.reserve(content.size() + content.size() / 8);
    const qsizetype n = content.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype special =
            FindSpecial(content, i, [](char16_t c) { return !IsPlainStoryCharacter(c); });
        AppendRun(out, content, i, special);
        if (special == n) {
            break;
        }
        qsizetype units = 1;
        const char32_t codePoint = CodePointAt(content, special, units);
        if (codePoint == u'"') {
            out += kQuoteForm;
        } else if (codePoint == kBrace) {
            if (BraceTouches(content, special)) {
                AppendDecimalReference(out, kBrace);
            } else {
                out += u'}';
            }
        } else if (codePoint == u'&') {
            // A typed reference that would read as a character keeps its text.
            const DecimalReference reference = ParseDecimalReference(content.sliced(special));
            const bool stored = IsStoredReference(reference, kBrace);
            out += stored ? u"&#0" : u"&";
            units = stored ? 2 : 1;
        } else if (!Cp1252Holds(codePoint)) {
            AppendDecimalReference(out, codePoint);
        } else {
            out += content.sliced(special, units);
        }
        i = special + units;
    }
    return out;
}

QString StoryFromFileForm(QStringView contentForFile)
{
    return StoryFromFileForm(contentForFile.toString());
}

QString StoryFromFileForm(QString&& contentForFile)
{
    QString text = std::move(contentForFile);
    const qsizetype n = text.size();
    // The next brace and ampersand, each found by a vectorised search and looked for again
    // only once the scan has passed it.
    qsizetype nextBrace = FindChar(text, 0, u'}');
    qsizetype nextAmpersand = FindChar(text, 0, u'&');
    if (nextBrace == n && nextAmpersand == n) {
        return text;
    }
    // Every form is longer than what it stands for: the story is written over its file form.
    char16_t* const data = reinterpret_cast<char16_t*>(text.data());
    const QStringView in(data, n);
    qsizetype i = std::min(nextBrace, nextAmpersand);
    char16_t* out = data + i;
    while (i < n) {
        if (nextBrace < i) {
            nextBrace = FindChar(in, i, u'}');
        }
        if (nextAmpersand < i) {
            nextAmpersand = FindChar(in, i, u'&');
        }
        const qsizetype special = std::min(nextBrace, nextAmpersand);
        std::memmove(out, data + i, std::size_t(special - i) * sizeof(char16_t));
        out += special - i;
        if (special == n) {
            break;
        }
        const QStringView rest = in.sliced(special);
        i = special + 1;
        if (data[special] == u'}') {
            if (rest.size() >= kQuoteForm.size() && rest.first(kQuoteForm.size()) == kQuoteForm) {
                *out++ = u'"';
                i = special + kQuoteForm.size();
            } else {
                *out++ = u'}';
            }
            continue;
        }
        const DecimalReference reference = ParseDecimalReference(rest);
        if (!IsStoredReference(reference, kBrace)) {
            *out++ = u'&';
        } else if (reference.ZeroPadded) {
            *out++ = u'&';
            *out++ = u'#';
            i = special + 3;  // past the zero the writer added; the digits follow as a run
        } else {
            out = PutCodePoint(out, reference.CodePoint);
            i = special + reference.Length;
        }
    }
    text.truncate(out - data);
    text.squeeze();  // shrinks the buffer where it lies
    return text;
}

void QouteRid(PageDocument& doc, int slot)
{
    TextItem& item = doc.TextItems[slot];
    item.ContentForFile = StoryToFileForm(item.Content);
}

void TakeStoryFromFileForm(TextItem& item)
{
    if (!item.ContentForFile.isEmpty()) {
        item.Content = StoryFromFileForm(std::move(item.ContentForFile));
        item.ContentForFile = QString();
    }
}

}  // namespace vellumo
