/*
 * Rewrites the background's local address inside every url(...) of an edited style sheet and
 * collects its other file: addresses, copying all other text unchanged.
 */
#include "generate/published_style_sheet.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {

PublishedStyleSheet PublishEditedStyleSheet(const QString& edited, const QString& localBackground,
                                            const QString& publishedBackground)
{
    // url(address), url("address") or url('address'), spaces allowed inside the brackets.
    static const QRegularExpression url(uR"(url\(\s*(["']?)(.*?)\1\s*\))"_s,
                                        QRegularExpression::CaseInsensitiveOption);
    PublishedStyleSheet sheet;
    // Where unchanged text resumes; the text before a match is copied only when that match is
    // rewritten.
    qsizetype copiedUpTo = 0;
    for (const QRegularExpressionMatch& match : url.globalMatch(edited)) {
        const QString address = match.captured(2);
        if (!localBackground.isEmpty() && address == localBackground) {
            // Only capture 2 is replaced, so the quotes and brackets stay as written.
            sheet.Text +=
                QStringView(edited).sliced(copiedUpTo, match.capturedStart(2) - copiedUpTo);
            sheet.Text += publishedBackground;
            copiedUpTo = match.capturedEnd(2);
        } else if (address.startsWith(u"file:"_s, Qt::CaseInsensitive)) {
            sheet.LocalAddresses << address;
        }
    }
    // The tail after the last rewrite, or the whole sheet when nothing was rewritten.
    sheet.Text += QStringView(edited).sliced(copiedUpTo);
    return sheet;
}

}  // namespace vellumo
