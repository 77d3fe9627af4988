/*
 * Builds the modern page as HTML5 text. AppendHead writes the document type, meta tags, the
 * escaped title and one style element: the embedded sheet, or a link to style1.css, followed by
 * the layout rules. AppendBoxes then writes each box as a div whose class is the box's name, all
 * inside the element with id kModernPageId. BuildModernPageHtml calls the two in that order and
 * closes the page element, body and html. HtmlText escapes the title, the link, the picture
 * address and the alt text, but box content passes through untouched.
 */
#include "generate/modern_page.h"

#include "generate/modern_layout.h"
#include "generate/text_builder.h"
#include "model/page_rules.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

bool HasLink(const ImageItem& image)
{
    const QStringView link = image.Link;
    // An image link of one to three spaces counts as no link, but four spaces already make one.
    return !(link.isEmpty() || link == u" " || link == u"  " || link == u"   ");
}

bool IsSlot(int index)
{
    return index >= 0 && index < kSlotCount;
}

// Spaces are not allowed in an address; a browser reads "%20" as the same file name.
QString AddressText(const QString& address)
{
    if (!address.contains(u' ')) {
        return HtmlText(address);
    }
    // The copy keeps the caller's string as it was. Spaces are replaced before HtmlText, so "my
    // pic.gif" becomes "my%20pic.gif".
    return HtmlText(QString(address).replace(u' ', u"%20"_s));
}

QString SourceOf(const PageDocument& doc, const RunState& run, const ImageItem& image,
                 HtmlPurpose purpose)
{
    // Save gives the address Save HTML would write, which may be the web folder and file name;
    // every other purpose uses the local picture.
    return purpose == HtmlPurpose::Save ? SavedImageSource(doc, run, image) : image.ImageUrl;
}

void AppendHead(TextBuilder& out, const PageDocument& doc, const RunState& run, HtmlPurpose purpose)
{
    out.Add(u"<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
            u"<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n"
            u"<meta name=\"generator\" content=\"Orvex Vellumo DTP V4\">\r\n<title>");
    out.Add(HtmlText(doc.PageTitle));
    out.Add(u"</title>\r\n");
    const bool boxPreview = run.BoxPreviewMode == kTrue;
    // The layout is built before anything of the style element is written. Its ImageSource
    // captures doc, run and purpose by reference and is called only while BuildModernLayoutRules
    // runs.
    const QString layout = BuildModernLayoutRules(
        doc, {run.CentrePage == kTrue, boxPreview, [&](const ImageItem& image) {
                  // Inside the style element references are not read: only spaces change.
                  return SourceOf(doc, run, image, purpose).replace(u' ', u"%20"_s);
              }});
    if (run.EmbedStyleSheet == kTrue) {
        out.Add(u"<style>\r\n");
        // The layout rules follow the embedded sheet in the same style element.
        out.Add(run.StyleSheetText);
    } else {
        // A linked sheet still needs a style element of its own here, to carry the layout rules.
        out.Add(u"<link rel=\"stylesheet\" href=\"style1.css\">\r\n<style>\r\n");
    }
    out.Add(layout);
    out.Add(u"</style>\r\n</head>\r\n<body>\r\n<div id=\"");
    out.Add(kModernPageId);
    out.Add(u"\">\r\n");
}

void AppendTextBox(TextBuilder& out, const TextItem& item)
{
    out.Add(u"<div class=\"");
    // Name and content are written as stored, so markup in the content reaches the page as markup.
    out.Add(item.Name);
    out.Add(u"\">\r\n");
    out.Add(item.Content);
    out.Add(u"</div>\r\n");
}

void AppendImageBox(TextBuilder& out, const ImageItem& image, const QString& source)
{
    const bool linked = HasLink(image);
    out.Add(u"<div class=\"");
    out.Add(image.Name);
    out.Add(u"\">\r\n");
    if (linked) {
        out.Add(u"<a href=\"");
        out.Add(HtmlText(image.Link));
        out.Add(u"\">");
    }
    out.Add(u"<img src=\"");
    // Width and height come from the item, not from the picture file.
    out.Add(AddressText(source));
    out.Add(u"\" width=\"");
    out.AddNumber(image.Width);
    out.Add(u"\" height=\"");
    out.AddNumber(image.Height);
    out.Add(u"\" alt=\"");
    out.Add(HtmlText(image.AltTag));
    out.Add(u"\">");
    if (linked) {
        out.Add(u"</a>");
    }
    out.Add(u"\r\n</div>\r\n");
}

void AppendBoxes(TextBuilder& out, const PageDocument& doc, const RunState& run,
                 HtmlPurpose purpose)
{
    if (run.BoxPreviewMode == kTrue) {
        // Only the item under preview; its picture is always the local one.
        if (run.TextActive == kTrue) {
            // The index is checked before the slot is read; an out-of-range or empty index leaves
            // the body empty.
            if (IsSlot(run.TxtIndex) && IsTextBox(doc.TextItems[run.TxtIndex])) {
                AppendTextBox(out, doc.TextItems[run.TxtIndex]);
            }
        } else if (IsSlot(run.ImgIndex) && doc.ImageItems[run.ImgIndex].Placed) {
            const ImageItem& image = doc.ImageItems[run.ImgIndex];
            AppendImageBox(out, image, image.ImageUrl);
        }
        return;
    }
    // Text boxes come first in slot order, then the placed pictures, as in the classic page.
    for (int i = 0; i < kSlotCount; ++i) {
        if (IsTextBox(doc.TextItems[i])) {
            AppendTextBox(out, doc.TextItems[i]);
        }
    }
    for (const ImageItem& image : doc.ImageItems) {
        if (image.Placed) {
            AppendImageBox(out, image, SourceOf(doc, run, image, purpose));
        }
    }
}


// Room for the wide, scaled and one-column rules of the layout.
constexpr qsizetype kLayoutRulesRoom = 8192;

}  // namespace

QString HtmlText(const QString& text)
{
    // Most titles, addresses and alt texts hold none of these; they are shared, not copied.
    const bool plain = std::none_of(text.begin(), text.end(), [](QChar c) {
        return c == u'&' || c == u'<' || c == u'>' || c == u'"';
    });
    if (plain) {
        return text;
    }
    // The pattern is anchored at "^" and matched against the text from the ampersand on, so
    // "&copy;" and "&#38;" stay as typed. "A & B" and "&copy" (no semicolon) get "&amp;".
    static const QRegularExpression reference(
        u"^&(#[0-9]+|#[xX][0-9a-fA-F]+|[A-Za-z][A-Za-z0-9]*);"_s);
    QString written;
    // The result is at least as long as the text, since each character is kept or grows.
    written.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        switch (text[i].unicode()) {
        case u'&':
            written +=
                reference.match(QStringView(text).sliced(i)).hasMatch() ? u"&"_s : u"&amp;"_s;
            break;
        case u'<':
            written += u"&lt;"_s;
            break;
        case u'>':
            written += u"&gt;"_s;
            break;
        case u'"':
            written += u"&quot;"_s;
            break;
        default:
            written += text[i];
        }
    }
    return written;
}

QString BuildModernPageHtml(const PageDocument& doc, const RunState& run, HtmlPurpose purpose)
{
    // The layout rules of the modern page come on top of what both forms hold.
    TextBuilder out(EstimatedPageSize(doc, run) + kLayoutRulesRoom);
    // The head has to come first, since AppendBoxes only writes into the element AppendHead opens.
    AppendHead(out, doc, run, purpose);
    AppendBoxes(out, doc, run, purpose);
    out.Add(u"</div>\r\n</body>\r\n</html>\r\n");
    return out.Take();
}

}  // namespace vellumo
