#include "model/content_form.h"

#include "io/text_scan.h"

#include <algorithm>
#include <cstring>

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
    const char16_t* const src = contentForFile.utf16();
    // The next brace and ampersand, each found by a vectorised search and looked for again
    // only once the scan has passed it.
    qsizetype nextBrace = FindChar(contentForFile, 0, u'}');
    qsizetype nextAmpersand = FindChar(contentForFile, 0, u'&');
    if (nextBrace == n && nextAmpersand == n) {
        return contentForFile.toString();
    }
    // The result is never longer than the file form: write it in place and cut it to size.
    QString out(n, Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(out.data());
    char16_t* dst = begin;
    qsizetype i = 0;
    while (i < n) {
        if (nextBrace < i) {
            nextBrace = FindChar(contentForFile, i, u'}');
        }
        if (nextAmpersand < i) {
            nextAmpersand = FindChar(contentForFile, i, u'&');
        }
        const qsizetype special = std::min(nextBrace, nextAmpersand);
        std::memcpy(dst, src + i, std::size_t(special - i) * sizeof(char16_t));
        dst += special - i;
        if (special == n) {
            break;
        }
        // The three forms are short: compare them in place rather than through a search.
        const QStringView rest(src + special, n - special);
        const auto startsWith = [&rest](QStringView form) {
            return rest.size() >= form.size() && rest.first(form.size()) == form;
        };
        if (startsWith(kQuoteForm)) {
            *dst++ = u'"';
            i = special + kQuoteForm.size();
        } else if (startsWith(kBraceRef)) {
            *dst++ = u'}';
            i = special + kBraceRef.size();
        } else if (startsWith(kAmpersandRef)) {
            *dst++ = u'&';
            i = special + kAmpersandRef.size();
        } else {
            *dst++ = src[special];
            i = special + 1;
        }
    }
    out.truncate(dst - begin);
    return out;
}

void QouteRid(PageDocument& doc, int slot)
{
    TextItem& item = doc.TextItems[slot];
    item.ContentForFile = StoryToFileForm(item.Content);
}

}  // namespace vellumo
