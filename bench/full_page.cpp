/*
 * Builds the full page the benchmarks share. MakeFullPage resets the document, turns on page-wide
 * options, then fills every one of the kSlotCount text and image slots from its index, so the
 * boxes differ in kind, place, size, font and alignment. MakeStory supplies each text box's
 * 4096-character markup.
 */
#include "full_page.h"

#include "model/content_form.h"
#include "model/page_rules.h"

using namespace Qt::Literals::StringLiterals;

namespace vellumo::bench {

QString MakeStory(int bytes, int seed)
{
    static const QString kParts[] = {
        u"<p>The quick brown fox jumps over the lazy dog, \"twice\" a day.</p>\r\n"_s,
        u"<h2>Heading number </h2>\r\n"_s,
        u"<ul>\r\n<li>First item</li>\r\n<li>Second&nbsp;item</li>\r\n</ul>\r\n"_s,
        u"<span class=\"text2\">A styled span with <b>bold</b> and <i>italic</i></span><br>\r\n"_s,
        u"<a href=\"page.html\">A link to another page</a>\r\n"_s,
    };
    // Parts are appended in turn, starting at part `seed % 5`, and the result is then cut to
    // exactly `bytes`. The reserve leaves room for the last whole part added before the cut.
    QString story;
    story.reserve(bytes + 128);
    int i = seed;
    while (story.size() < bytes) {
        story += kParts[i++ % 5];
    }
    // The cut may split a tag or line break in half. A `bytes` of 0 gives an empty story.
    story.truncate(bytes);
    return story;
}

namespace {

void FillTextBox(TextItem& item, int i)
{
    item.Placed = true;
    // Every tenth slot (9, 19, 29, …) is kind 1 and sits at kClassLeft. Other slots step 7 px to
    // the right per index, e.g. slot 3 at 31.
    item.Kind = i % 10 == 9 ? 1 : 0;
    item.Top = 20 + 30 * i;
    item.Left = static_cast<std::int16_t>(item.Kind == 1 ? kClassLeft : 10 + 7 * i);
    item.Height = 120 + i;
    item.Width = static_cast<std::int16_t>(200 + i);
    item.AutoHeight = static_cast<std::int16_t>(i % 3 == 0);
    item.Content = MakeStory(4096, i);
    // The file form is derived from Content, so it must be set after the story.
    item.ContentForFile = StoryToFileForm(item.Content);
    item.FontSize = static_cast<std::int16_t>(8 + i % 12);
    item.FontFace = i % 2 ? u"Verdana"_s : u"Times New Roman"_s;
    item.Bold = kTrue;
    item.Italic = kTrue;
    item.LetterSpacing = 15;
    item.LetterSpacingText = u"0.15"_s;
    item.LetterSpacingCss = u"0.15"_s;
    item.FontColor = {10, 20, 30};
    item.TextAlign = static_cast<std::int16_t>(i % 4);
    // Border and padding alternate by slot parity in opposite ways, so each slot has exactly one
    // of them split by side.
    item.BorderSidesApart = i % 2 ? kTrue : kFalse;
    item.BorderWidth = 2;
    item.BorderTop = 1;
    item.BorderLeft = 2;
    item.BorderRight = 3;
    item.BorderBottom = 4;
    item.PaddingSidesApart = i % 2 ? kFalse : kTrue;
    item.Padding = 5;
    item.PaddingTop = 1;
    item.PaddingLeft = 2;
    item.PaddingRight = 3;
    item.PaddingBottom = 4;
    item.BackColor = {250, 240, 230};
    item.ScrollOverflow = kTrue;
    item.Order = static_cast<std::int16_t>(1 + i % 5);
}

void FillImageBox(ImageItem& item, int i)
{
    item.Placed = true;
    item.ImageFile = u"/home/user/pictures/photo"_s + QString::number(i) + u".jpg"_s;
    item.WebFileNameStart = 20;
    // WebFileName and ImageUrl are derived from ImageFile and must follow it.
    item.WebFileName = WebFileNameFor(item.ImageFile, item.WebFileNameStart);
    item.ImageUrl = ImageUrlFor(item.ImageFile, u"/usr/share/vellumo-dtp"_s);
    item.Top = 40 + 20 * i;
    item.Left = static_cast<std::int16_t>(300 + i);
    item.Height = 60;
    item.Width = 120;
    item.Link = i % 2 ? u"contact.html"_s : QString();
    item.AltTag = u"Photo "_s + QString::number(i);
    item.Order = static_cast<std::int16_t>(1 + i % 5);
}

}  // namespace

void MakeFullPage(PageDocument& doc, RunState& run)
{
    ResetPage(doc, run);
    doc.PageTitle = u"A full page"_s;
    doc.WebImagePath = u"images/"_s;
    doc.LinkStyleActive = kTrue;
    doc.ScrollbarActive = kTrue;
    doc.BackgroundImageMode = 3;
    doc.BackgroundImageFile = u"/home/user/pictures/tile.gif"_s;
    doc.BackgroundImageUrl = BackgroundImageUrlFor(doc.BackgroundImageFile);
    for (int i = 0; i < kSlotCount; ++i) {
        doc.TextItems[i].Name = u"box"_s + QString::number(i);
        FillTextBox(doc.TextItems[i], i);
        doc.ImageItems[i].Name = u"pic"_s + QString::number(i);
        FillImageBox(doc.ImageItems[i], i);
    }
    // Tells the run state that text boxes, text classes and image boxes now exist.
    run.TextBoxesExist = run.TextClassesExist = run.ImageBoxesExist = kTrue;
}

}  // namespace vellumo::bench
