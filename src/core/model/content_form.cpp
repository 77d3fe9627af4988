#include "model/content_form.h"

#include "io/text_scan.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

constexpr QStringView kQuoteForm = u"}}}";
constexpr QStringView kBraceRef = u"&#125;";
constexpr QStringView kAmpersandRef = u"&#38;";

bool IsBraceOrQuote(char16_t c)
{
    return c == u'}' || c == u'"';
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
            FindSpecial(content, i, [](char16_t c) { return c == u'"' || c == u'}' || c == u'&'; });
        AppendRun(out, content, i, special);
        if (special == n) {
            break;
        }
        const char16_t c = content[special].unicode();
        if (c == u'"') {
            out += kQuoteForm;
        } else if (c == u'}') {
            const bool touching =
                (special > 0 && IsBraceOrQuote(content[special - 1].unicode())) ||
                (special + 1 < n && IsBraceOrQuote(content[special + 1].unicode()));
            if (touching) {
                out += kBraceRef;
            } else {
                out += u'}';
            }
        } else {
            const QStringView rest = content.sliced(special);
            out += rest.startsWith(kBraceRef) || rest.startsWith(kAmpersandRef) ? kAmpersandRef
                                                                                : u"&"_s;
        }
        i = special + 1;
    }
    return out;
}

QString StoryFromFileForm(QStringView contentForFile)
{
    const qsizetype n = contentForFile.size();
    // The next brace and ampersand, each found by a vectorised search and looked for again
    // only once the scan has passed it.
    qsizetype nextBrace = FindChar(contentForFile, 0, u'}');
    qsizetype nextAmpersand = FindChar(contentForFile, 0, u'&');
    if (nextBrace == n && nextAmpersand == n) {
        return contentForFile.toString();
    }
    QString out;
    out.reserve(n);
    qsizetype i = 0;
    while (i < n) {
        if (nextBrace < i) {
            nextBrace = FindChar(contentForFile, i, u'}');
        }
        if (nextAmpersand < i) {
            nextAmpersand = FindChar(contentForFile, i, u'&');
        }
        const qsizetype special = std::min(nextBrace, nextAmpersand);
        AppendRun(out, contentForFile, i, special);
        if (special == n) {
            break;
        }
        const QStringView rest = contentForFile.sliced(special);
        if (rest.startsWith(kQuoteForm)) {
            out += u'"';
            i = special + kQuoteForm.size();
        } else if (rest.startsWith(kBraceRef)) {
            out += u'}';
            i = special + kBraceRef.size();
        } else if (rest.startsWith(kAmpersandRef)) {
            out += u'&';
            i = special + kAmpersandRef.size();
        } else {
            out += rest[0];
            i = special + 1;
        }
    }
    return out;
}

void QouteRid(PageDocument& doc, int slot)
{
    TextItem& item = doc.TextItems[slot];
    item.ContentForFile = StoryToFileForm(item.Content);
}

}  // namespace vellumo
