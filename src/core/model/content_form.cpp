#include "model/content_form.h"

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

const QString kQuoteForm = u"}}}"_s;
const QString kBraceRef = u"&#125;"_s;
const QString kAmpersandRef = u"&#38;"_s;

bool IsBraceOrQuote(QChar c)
{
    return c == u'}' || c == u'"';
}

}  // namespace

QString StoryToFileForm(QStringView content)
{
    QString out;
    out.reserve(content.size() + content.size() / 8);
    const qsizetype n = content.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = content[i];
        if (c == u'"') {
            out += kQuoteForm;
        } else if (c == u'}') {
            const bool touching = (i > 0 && IsBraceOrQuote(content[i - 1])) ||
                                  (i + 1 < n && IsBraceOrQuote(content[i + 1]));
            if (touching) {
                out += kBraceRef;
            } else {
                out += c;
            }
        } else if (c == u'&' && (content.sliced(i).startsWith(kBraceRef) ||
                                 content.sliced(i).startsWith(kAmpersandRef))) {
            out += kAmpersandRef;
        } else {
            out += c;
        }
    }
    return out;
}

QString StoryFromFileForm(QStringView contentForFile)
{
    QString out;
    out.reserve(contentForFile.size());
    const qsizetype n = contentForFile.size();
    qsizetype i = 0;
    while (i < n) {
        const QStringView rest = contentForFile.sliced(i);
        if (rest.startsWith(kQuoteForm)) {
            out += u'"';
            i += kQuoteForm.size();
        } else if (rest.startsWith(kBraceRef)) {
            out += u'}';
            i += kBraceRef.size();
        } else if (rest.startsWith(kAmpersandRef)) {
            out += u'&';
            i += kAmpersandRef.size();
        } else {
            out += contentForFile[i];
            ++i;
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
