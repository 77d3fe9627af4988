/*
 * Builds the classic page as HTML 4.01 text. The document type is strict or transitional by
 * doc.StandardsMode. The head holds the title and either the embedded sheet inside comment markers
 * or a link to style1.css. The body is either every box (AppendWholePageBody) or, in box-preview
 * mode, the one item under edit. Unlike the modern page, the title, link and alt text are written
 * as stored, without escaping. EstimatedPageSize, shared with the modern page, sizes the buffer up
 * front, and SavedImageSource gives the address a picture has in a saved page.
 */
#include "generate/page_html.h"

#include "generate/text_builder.h"
#include "model/page_rules.h"

namespace vellumo {
namespace {

// An image links somewhere unless its link is empty or only one to three spaces.
bool HasLink(const ImageItem& image)
{
    const QStringView link = image.Link;
    return !(link.isEmpty() || link == u" " || link == u"  " || link == u"   ");
}

bool IsSlot(int index)
{
    return index >= 0 && index < kSlotCount;
}

// The views point into the document and the image, so an ImageSource is valid only while both are.
// Folder is empty for a local picture.
struct ImageSource {
    QStringView Folder;  // web server folder, written right before the name
    QStringView Name;
};

ImageSource SourceFor(const PageDocument& doc, const RunState& run, const ImageItem& image,
                      HtmlPurpose purpose)
{
    // Only Save with UseWebImagePath set uses the web folder; previews always show the local
    // picture.
    if (purpose == HtmlPurpose::Save && run.UseWebImagePath == kTrue) {
        return {doc.WebImagePath, image.WebFileName};
    }
    return {{}, image.ImageUrl};
}

void AppendHead(TextBuilder& out, const PageDocument& doc, const RunState& run)
{
    if (doc.StandardsMode == kTrue) {
        out.Add(u"<!doctype html\r\n    PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\r\n\r\n");
    } else {
        out.Add(
            u"<!doctype html\r\n    PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n\r\n");
    }
    out.Add(u"<html>\r\n\r\n<head>\r\n\r\n"
            u"<meta name=\"generator\" content=\"Orvex Vellumo DTP V4\">\r\n\r\n"
            u"<title>");
    out.Add(doc.PageTitle);
    out.Add(u"</title>\r\n\r\n");
    if (run.EmbedStyleSheet == kTrue) {
        // The sheet sits inside comment markers within the style element.
        out.Add(u"<style type=\"text/css\">\r\n\r\n<!--\r\n\r\n");
        out.Add(run.StyleSheetText);
        out.Add(u"\r\n\r\n-->\r\n\r\n</style> \r\n\r\n");
    } else {
        out.Add(u"<link type=\"text/css\" rel=\"stylesheet\" href=\"style1.css\">\r\n\r\n");
    }
    out.Add(u"</head>\r\n\r\n<body>\r\n\r\n");
}

void AppendTextBoxDiv(TextBuilder& out, const TextItem& item)
{
    out.Add(u"<div class=\"");
    out.Add(item.Name);
    out.Add(u"\">\r\n");
    out.Add(item.Content);
    out.Add(u"</div>\r\n\r\n");
}

// `closeImg` ends the img element: " />" normally, ">" inside a link and in a box preview.
void AppendImageDiv(TextBuilder& out, const ImageItem& image, const ImageSource& source,
                    QStringView closeImg)
{
    const bool linked = HasLink(image);
    out.Add(u"<div class=\"");
    out.Add(image.Name);
    out.Add(u"\">\r\n");
    if (linked) {
        out.Add(u"<a href=\"");
        out.Add(image.Link);
        out.Add(u"\">");
        // Inside a link the img element ends with ">" whatever the caller passed.
        closeImg = u">";
    }
    out.Add(u"<img height=\"");
    out.AddNumber(image.Height);
    out.Add(u"\" width=\"");
    out.AddNumber(image.Width);
    out.Add(u"\" src=\"");
    out.Add(source.Folder);
    out.Add(source.Name);
    out.Add(u"\" border=\"0\" alt=\"");
    // The alt text is written unescaped, so a quote in it ends the attribute.
    out.Add(image.AltTag);
    out.Add(u'"');
    out.Add(closeImg);
    if (linked) {
        out.Add(u"</a>");
    }
    out.Add(u"\r\n</div>\r\n\r\n");
}

void AppendWholePageBody(TextBuilder& out, const PageDocument& doc, const RunState& run,
                         HtmlPurpose purpose)
{
    // Record 50 is the property clipboard, not part of the page.
    for (int i = 0; i < kSlotCount; ++i) {
        if (IsTextBox(doc.TextItems[i])) {
            AppendTextBoxDiv(out, doc.TextItems[i]);
        }
    }
    for (const ImageItem& image : doc.ImageItems) {
        if (image.Placed) {
            AppendImageDiv(out, image, SourceFor(doc, run, image, purpose), u" />");
        }
    }
}

// Only the item under preview; its picture is always the local one.
void AppendBoxPreviewBody(TextBuilder& out, const PageDocument& doc, const RunState& run)
{
    if (run.TextActive == kTrue) {
        if (IsSlot(run.TxtIndex)) {
            // A text class has no element of its own: its preview page has an empty body.
            if (IsTextBox(doc.TextItems[run.TxtIndex])) {
                AppendTextBoxDiv(out, doc.TextItems[run.TxtIndex]);
            }
        }
        return;
    }
    if (IsSlot(run.ImgIndex) && doc.ImageItems[run.ImgIndex].Placed) {
        const ImageItem& image = doc.ImageItems[run.ImgIndex];
        // A box preview always uses the local picture, whatever Save would use.
        AppendImageDiv(out, image, {{}, image.ImageUrl}, u">");
    }
}

}  // namespace

qsizetype EstimatedPageSize(const PageDocument& doc, const RunState& run)
{
    // 512 covers the fixed markup, plus a fixed allowance per item; with a title of 10, a sheet of
    // 2000 and one text item named 5 characters with 300 of content this gives 512 + 10 + 2000 +
    // 337 = 2859. Text items are counted when Placed, even those IsTextBox rejects.
    qsizetype size = 512 + doc.PageTitle.size() + run.StyleSheetText.size();
    for (int i = 0; i < kSlotCount; ++i) {
        const TextItem& text = doc.TextItems[i];
        const ImageItem& image = doc.ImageItems[i];
        if (text.Placed) {
            size += 32 + text.Name.size() + text.Content.size();
        }
        if (image.Placed) {
            size += 160 + image.Name.size() + image.Link.size() + image.AltTag.size() +
                    image.ImageUrl.size() + doc.WebImagePath.size() + image.WebFileName.size();
        }
    }
    return size;
}

QString SavedImageSource(const PageDocument& doc, const RunState& run, const ImageItem& image)
{
    const ImageSource source = SourceFor(doc, run, image, HtmlPurpose::Save);
    // Nothing is put between the two parts, so folder "img/" and name "a.gif" give "img/a.gif";
    // the folder must end with its own separator.
    return source.Folder.toString().append(source.Name);
}

QString BuildPageHtml(const PageDocument& doc, const RunState& run, HtmlPurpose purpose)
{
    TextBuilder out(EstimatedPageSize(doc, run));
    AppendHead(out, doc, run);
    // The head is the same for both bodies; only the body depends on box-preview mode.
    if (run.BoxPreviewMode == kTrue) {
        AppendBoxPreviewBody(out, doc, run);
    } else {
        AppendWholePageBody(out, doc, run, purpose);
    }
    // Nothing follows "</html>", so a saved file ends exactly there.
    out.Add(u"\r\n</body>\r\n\r\n</html>");
    return out.Take();
}

}  // namespace vellumo
