#include "generate/page_html.h"

#include "generate/text_append.h"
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

struct ImageSource {
    QStringView Folder;  // web server folder, written right before the name
    QStringView Name;
};

ImageSource SourceFor(const PageDocument& doc, const RunState& run, const ImageItem& image,
                      HtmlPurpose purpose)
{
    if (purpose == HtmlPurpose::Save && run.UseWebImagePath == kTrue) {
        return {doc.WebImagePath, image.WebFileName};
    }
    return {{}, image.ImageUrl};
}

void AppendHead(QString& out, const PageDocument& doc, const RunState& run)
{
    out +=
        doc.StandardsMode == kTrue
            ? u"<!doctype html\r\n    PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\r\n\r\n"
            : u"<!doctype html\r\n    PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n\r\n";
    out += u"<html>\r\n\r\n<head>\r\n\r\n"
           u"<meta name=\"generator\" content=\"Orvex Vellumo DTP V4\">\r\n\r\n"
           u"<title>";
    out += doc.PageTitle;
    out += u"</title>\r\n\r\n";
    if (run.EmbedStyleSheet == kTrue) {
        out += u"<style type=\"text/css\">\r\n\r\n<!--\r\n\r\n";
        out += run.StyleSheetText;
        out += u"\r\n\r\n-->\r\n\r\n</style> \r\n\r\n";
    } else {
        out += u"<link type=\"text/css\" rel=\"stylesheet\" href=\"style1.css\">\r\n\r\n";
    }
    out += u"</head>\r\n\r\n<body>\r\n\r\n";
}

void AppendTextBoxDiv(QString& out, const TextItem& item)
{
    out += u"<div class=\"";
    out += item.Name;
    out += u"\">\r\n";
    out += item.Content;
    out += u"</div>\r\n\r\n";
}

// `closeImg` ends the img element: " />" normally, ">" inside a link and in a box preview.
void AppendImageDiv(QString& out, const ImageItem& image, const ImageSource& source,
                    QStringView closeImg)
{
    const bool linked = HasLink(image);
    out += u"<div class=\"";
    out += image.Name;
    out += u"\">\r\n";
    if (linked) {
        out += u"<a href=\"";
        out += image.Link;
        out += u"\">";
        closeImg = u">";
    }
    out += u"<img height=\"";
    AppendNumber(out, image.Height);
    out += u"\" width=\"";
    AppendNumber(out, image.Width);
    out += u"\" src=\"";
    out += source.Folder;
    out += source.Name;
    out += u"\" border=\"0\" alt=\"";
    out += image.AltTag;
    out += u'"';
    out += closeImg;
    if (linked) {
        out += u"</a>";
    }
    out += u"\r\n</div>\r\n\r\n";
}

void AppendWholePageBody(QString& out, const PageDocument& doc, const RunState& run,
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
void AppendBoxPreviewBody(QString& out, const PageDocument& doc, const RunState& run)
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
        AppendImageDiv(out, image, {{}, image.ImageUrl}, u">");
    }
}

// Room for the whole page, so the text is built without reallocating.
qsizetype EstimatedSize(const PageDocument& doc, const RunState& run)
{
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

}  // namespace

QString BuildPageHtml(const PageDocument& doc, const RunState& run, HtmlPurpose purpose)
{
    QString out;
    out.reserve(EstimatedSize(doc, run));
    AppendHead(out, doc, run);
    if (run.BoxPreviewMode == kTrue) {
        AppendBoxPreviewBody(out, doc, run);
    } else {
        AppendWholePageBody(out, doc, run, purpose);
    }
    out += u"\r\n</body>\r\n\r\n</html>";
    return out;
}

}  // namespace vellumo
