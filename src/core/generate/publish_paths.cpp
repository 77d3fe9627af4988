#include "generate/publish_paths.h"

#include <QStringList>
#include <QUrl>

namespace vellumo {
namespace {

// What a browser drops before it reads an address: tabs and line breaks anywhere, control
// characters and spaces at either end.
QString CleanedAddress(QStringView reference)
{
    QString text;
    text.reserve(reference.size());
    for (const QChar c : reference) {
        if (c != u'\t' && c != u'\n' && c != u'\r') {
            text += c;
        }
    }
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start].unicode() <= u' ') {
        ++start;
    }
    while (end > start && text[end - 1].unicode() <= u' ') {
        --end;
    }
    return text.mid(start, end - start).replace(u'\\', u'/');
}

bool IsAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// "http:", "file:", and also "C:", which a browser reads as a scheme of its own.
bool HasScheme(QStringView address)
{
    if (address.isEmpty() || !IsAsciiLetter(address[0])) {
        return false;
    }
    for (const QChar c : address.sliced(1)) {
        if (c == u':') {
            return true;
        }
        if (!IsAsciiLetter(c) && !c.isDigit() && c != u'+' && c != u'-' && c != u'.') {
            return false;
        }
    }
    return false;
}

QStringView WithoutQueryOrFragment(QStringView address)
{
    for (qsizetype i = 0; i < address.size(); ++i) {
        if (address[i] == u'?' || address[i] == u'#') {
            return address.first(i);
        }
    }
    return address;
}

FolderPlace Outside()
{
    return {FolderPlace::Kind::OutsideFolder, {}};
}

}  // namespace

FolderPlace PlaceInFolder(QStringView reference)
{
    const QString address = CleanedAddress(reference);
    if (address.isEmpty()) {
        return {};
    }
    if (HasScheme(address) || address.startsWith(u'/')) {
        return Outside();
    }
    const QStringList segments = WithoutQueryOrFragment(address).toString().split(u'/');
    QStringList kept;
    QString segment;
    for (const QString& written : segments) {
        // "%2e%2e" is ".." to a browser, so segments are compared once decoded.
        segment = QUrl::fromPercentEncoding(written.toUtf8());
        if (segment == u"..") {
            if (kept.isEmpty()) {
                return Outside();
            }
            kept.removeLast();
        } else if (segment.contains(u'/') || segment.contains(QChar(0))) {
            // "%2F" would put a folder separator into one file name.
            return Outside();
        } else if (!segment.isEmpty() && segment != u".") {
            kept.append(segment);
        }
    }
    // An address ending in "/", "." or ".." names a folder, not a picture.
    if (kept.isEmpty() || segment.isEmpty() || segment == u"." || segment == u"..") {
        return {};
    }
    return {FolderPlace::Kind::Inside, kept.join(u'/')};
}

}  // namespace vellumo
