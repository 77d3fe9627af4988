/*
 * Checks BuildPageHtml against a golden worked-example page and against small pages built by hand.
 * The first test builds the worked example and gives it the style sheet cut out of the golden
 * file. Each variant then changes the page, the run state or the purpose, and the output is
 * compared with the golden text edited the same way. The body tests start from an empty page with
 * a linked sheet and insert the expected body before the closing body tag. The remaining tests
 * check that the title and the embedded sheet are copied unchanged, and that box preview mode
 * shows only the item it is set to.
 */
#include "generate/page_html.h"

#include "test_page.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

using testing::CrLfLines;
using testing::Golden;
using testing::TestPage;

// The style sheet text embedded in the golden page (its lines 16 to 55), so that the page
// generator is tested on its own: it copies the text it is given.
QString EmbeddedSheet(const QString& goldenPage)
{
    // The opening marker is "<!--" plus two CRLFs, eight characters in all, so adding 8 lands on
    // the sheet's first character. If the marker is absent, indexOf gives -1 and start becomes 7.
    const qsizetype start = goldenPage.indexOf(u"<!--\r\n\r\n"_s) + 8;
    // The end is the blank line before "-->", so the blank lines on either side of the sheet stay
    // out of the result, matching the layout the title test expects.
    const qsizetype end = goldenPage.indexOf(u"\r\n\r\n-->"_s);
    return goldenPage.mid(start, end - start);
}

// Replaces every occurrence. When `before` is absent, it records a non-fatal failure naming it, so
// a variant whose edit misses cannot pass by comparing the unedited golden page.
QString Replaced(QString text, const QString& before, const QString& after)
{
    EXPECT_TRUE(text.contains(before)) << before.toStdString();
    return text.replace(before, after);
}

// One way of generating the worked example: Change edits the fresh page and the purpose before
// generation, and Expected derives the wanted HTML from the golden text.
struct PageVariant {
    const char* Name;
    std::function<void(TestPage&, HtmlPurpose&)> Change;
    std::function<QString(const QString& golden)> Expected;
};

// The logo as Save HTML writes it: wrapped in its link, with the web image path address, and with
// the img tag closed by ">" inside the anchor.
const QString kSavedImage =
    u"<a href=\"contact.html\"><img height=\"60\" width=\"120\" src=\"images/logo.gif\" "
    u"border=\"0\" alt=\"Logo\"></a>"_s;

// Each variant starts from a fresh worked example in Save purpose, so only its own change differs
// from the golden page.
const PageVariant kPageVariants[] = {
    {"AsSaved", [](TestPage&, HtmlPurpose&) {}, [](const QString& g) { return g; }},
    {"Linked", [](TestPage& p, HtmlPurpose&) { p.run.EmbedStyleSheet = kFalse; },
     [](const QString& g) {
         // The whole style element, from "<style" up to "</head>", gives way to one link line and
         // a blank line.
         const qsizetype start = g.indexOf(u"<style"_s);
         const qsizetype end = g.indexOf(u"</head>"_s);
         return g.left(start) +
                u"<link type=\"text/css\" rel=\"stylesheet\" href=\"style1.css\">\r\n\r\n"_s +
                g.mid(end);
     }},
    {"Transitional", [](TestPage& p, HtmlPurpose&) { p.doc.StandardsMode = kFalse; },
     [](const QString& g) {
         // Leaving standards mode changes only the doctype's public identifier.
         return Replaced(g, u"HTML 4.01//EN"_s, u"HTML 4.01 Transitional//EN"_s);
     }},
    {"Preview", [](TestPage&, HtmlPurpose& purpose) { purpose = HtmlPurpose::Preview; },
     [](const QString& g) {
         return Replaced(g, u"src=\"images/logo.gif\""_s,
                         u"src=\"file://C:/Web/images/logo.gif\""_s);
     }},
    {"WebPathUnticked", [](TestPage& p, HtmlPurpose&) { p.run.UseWebImagePath = kFalse; },
     [](const QString& g) {
         return Replaced(g, u"src=\"images/logo.gif\""_s,
                         u"src=\"file://C:/Web/images/logo.gif\""_s);
     }},
    {"NoLink", [](TestPage& p, HtmlPurpose&) { p.doc.ImageItems[0].Link.clear(); },
     [](const QString& g) {
         // Without a link, the anchor goes and the img tag closes with " />".
         return Replaced(g, kSavedImage,
                         u"<img height=\"60\" width=\"120\" src=\"images/logo.gif\" border=\"0\" "
                         u"alt=\"Logo\" />"_s);
     }},
};

TEST(PageHtmlTest, WorkedExampleAndVariants)
{
    const QString golden = Golden(u"worked_example.html"_s);
    // 75 CRLF pairs mean 76 lines with no break after the last. A golden file whose line ends were
    // converted stops here, before EmbeddedSheet searches it for CRLF markers.
    ASSERT_EQ(golden.count(u"\r\n"_s), 75) << "76 lines, no line break after the last";
    for (const PageVariant& variant : kPageVariants) {
        SCOPED_TRACE(variant.Name);
        TestPage page;
        page.MakeHtmlWorkedExample();
        // The sheet comes from the golden file, so a difference can only come from how the page is
        // assembled, not from how a sheet is generated.
        page.run.StyleSheetText = EmbeddedSheet(golden);
        HtmlPurpose purpose = HtmlPurpose::Save;
        variant.Change(page, purpose);
        EXPECT_EQ(BuildPageHtml(page.doc, page.run, purpose), variant.Expected(golden));
    }
}

// What a default page gives with its sheet linked: an empty title and, between "<body>" and
// "</body>", one empty line and one more line break.
const QString kEmptyPage =
    u"<!doctype html\r\n    PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\r\n\r\n<html>\r\n\r\n"
    u"<head>\r\n\r\n<meta name=\"generator\" content=\"Orvex Vellumo DTP V4\">\r\n\r\n"
    u"<title></title>\r\n\r\n"
    u"<link type=\"text/css\" rel=\"stylesheet\" href=\"style1.css\">\r\n\r\n"
    u"</head>\r\n\r\n<body>\r\n\r\n\r\n</body>\r\n\r\n</html>"_s;

// The page with `body` between "<body>" and its empty line and "</body>".
QString PageWithBody(const QString& body)
{
    QString page = kEmptyPage;
    // Inserting before the last CRLF puts `body` after the empty line. An empty `body` gives
    // kEmptyPage unchanged.
    return page.insert(page.indexOf(u"\r\n</body>"_s), body);
}

struct BodyCase {
    const char* Name;
    std::function<void(TestPage&)> Change;
    QString ExpectedBody;
};

// The cases show that content is copied between the div lines without escaping or added breaks.
// Only placed boxes produce elements, and text boxes come first by slot, then images by slot,
// whatever their Order. A link of three spaces counts as no link, while four spaces are written
// into href as they are.
const BodyCase kBodyCases[] = {
    {"EmptyPage", [](TestPage&) {}, {}},
    {"EmptyContent", [](TestPage& p) { p.PlaceTextBox(0, u"box"_s, 1, 1, 9, 9); },
     CrLfLines({u"<div class=\"box\">", u"</div>", u""})},
    {"ContentCopiedExactly",
     [](TestPage& p) {
         p.PlaceTextBox(0, u"box"_s, 1, 1, 9, 9).Content = u"a \"q\" <b>&amp;\r\n</b>\r\n"_s;
     },
     u"<div class=\"box\">\r\na \"q\" <b>&amp;\r\n</b>\r\n</div>\r\n\r\n"_s},
    {"ClassesAndFreeSlotsGiveNoElement",
     [](TestPage& p) {
         // A text class, a text slot with only content and an image slot with only a name all
         // produce nothing.
         p.PlaceTextClass(0, u"cls"_s).Content = u"never shown"_s;
         p.doc.TextItems[1].Content = u"free slot"_s;
         p.doc.ImageItems[0].Name = u"freeImage"_s;
     },
     {}},
    {"TextBoxesBySlotThenImagesBySlot",
     [](TestPage& p) {
         p.PlaceImage(0, u"pic"_s, 1, 1, 5, 6).Order = 1;
         p.PlaceTextBox(2, u"late"_s, 1, 1, 9, 9).Order = 1;
         p.PlaceTextBox(1, u"early"_s, 1, 1, 9, 9).Order = 5;
     },
     CrLfLines({u"<div class=\"early\">", u"</div>", u"", u"<div class=\"late\">", u"</div>", u"",
                u"<div class=\"pic\">",
                u"<img height=\"5\" width=\"6\" src=\"\" border=\"0\" alt=\"\" />", u"</div>",
                u""})},
    {"ThreeSpacesAreNoLink",
     [](TestPage& p) { p.PlaceImage(0, u"pic"_s, 1, 1, 5, 6).Link = u"   "_s; },
     CrLfLines({u"<div class=\"pic\">",
                u"<img height=\"5\" width=\"6\" src=\"\" border=\"0\" alt=\"\" />", u"</div>",
                u""})},
    {"FourSpacesAreALink",
     [](TestPage& p) { p.PlaceImage(0, u"pic"_s, 1, 1, 5, 6).Link = u"    "_s; },
     CrLfLines({u"<div class=\"pic\">",
                u"<a href=\"    \"><img height=\"5\" width=\"6\" src=\"\" border=\"0\" "
                u"alt=\"\"></a>",
                u"</div>", u""})},
    {"WebPathJoinedWithoutSeparator",
     [](TestPage& p) {
         // The web path is put straight before the web file name with no slash added, giving
         // "picslogo.gif".
         p.doc.WebImagePath = u"pics"_s;
         // The 9 is the one-based position where the web file name starts: in "/home/u/logo.gif"
         // it is the "l", so the name is "logo.gif".
         TestPage::ChoosePicture(p.PlaceImage(0, u"pic"_s, 1, 1, 5, 6), u"/home/u/logo.gif"_s, 9);
     },
     CrLfLines({u"<div class=\"pic\">",
                u"<img height=\"5\" width=\"6\" src=\"picslogo.gif\" border=\"0\" alt=\"\" />",
                u"</div>", u""})},
    {"EmptyWebPathGivesBareName",
     [](TestPage& p) {
         // With no web path the src is the web file name alone; here position 9 leaves "a/b.gif".
         TestPage::ChoosePicture(p.PlaceImage(0, u"pic"_s, 1, 1, 5, 6), u"/home/u/a/b.gif"_s, 9);
     },
     CrLfLines({u"<div class=\"pic\">",
                u"<img height=\"5\" width=\"6\" src=\"a/b.gif\" border=\"0\" alt=\"\" />",
                u"</div>", u""})},
};

TEST(PageHtmlTest, BodyCases)
{
    for (const BodyCase& c : kBodyCases) {
        SCOPED_TRACE(c.Name);
        TestPage page;
        // Linking the sheet keeps the head identical to kEmptyPage's, so only the body varies.
        page.run.EmbedStyleSheet = kFalse;
        c.Change(page);
        EXPECT_EQ(BuildPageHtml(page.doc, page.run, HtmlPurpose::Save),
                  PageWithBody(c.ExpectedBody));
    }
}

TEST(PageHtmlTest, TitleAndEmbeddedSheetAreCopiedUnchanged)
{
    TestPage page;
    // "&" and "<b>" go into the title unescaped. The LF-only sheet text keeps its LF, while the
    // lines around it use CRLF and "</style>" is followed by a space.
    page.doc.PageTitle = u"A & <b>"_s;
    page.run.EmbedStyleSheet = kTrue;
    page.run.StyleSheetText = u"x\ny"_s;
    const QString html = BuildPageHtml(page.doc, page.run, HtmlPurpose::Preview);
    EXPECT_TRUE(html.contains(u"<title>A & <b></title>\r\n\r\n<style type=\"text/css\">\r\n\r\n"
                              u"<!--\r\n\r\nx\ny\r\n\r\n-->\r\n\r\n</style> \r\n\r\n</head>"_s))
        << html.toStdString();
}

struct PreviewCase {
    const char* Name;
    Flag TextActive;
    int TxtIndex;
    int ImgIndex;
    QString ExpectedBody;
};

// Text index 0 is the worked example's "intro" box and 1 is a text class; image 0 is the linked
// logo and 1 the picture placed by the test. The remaining indexes name free slots or fall outside
// the slots, and each gives an empty body.
const PreviewCase kPreviewCases[] = {
    {"TextBox", kTrue, 0, 0, CrLfLines({u"<div class=\"intro\">", u"<p>Hello</p></div>", u""})},
    {"TextClassGivesEmptyBody", kTrue, 1, 0, {}},
    {"FreeTextSlot", kTrue, 2, 0, {}},
    {"TextIndexOutOfRange", kTrue, -1, 0, {}},
    {"LinkedImage", kFalse, 0, 0,
     CrLfLines({u"<div class=\"logo\">",
                u"<a href=\"contact.html\"><img height=\"60\" width=\"120\" "
                u"src=\"file://C:/Web/images/logo.gif\" border=\"0\" alt=\"Logo\"></a>",
                u"</div>", u""})},
    {"UnlinkedImageEndsWithBracket", kFalse, 0, 1,
     CrLfLines({u"<div class=\"plain\">",
                u"<img height=\"5\" width=\"6\" src=\"file:///home/u/p.gif\" border=\"0\" "
                u"alt=\"P\">",
                u"</div>", u""})},
    {"FreeImageSlot", kFalse, 0, 2, {}},
    {"ImageIndexOutOfRange", kFalse, 0, 50, {}},
};

TEST(PageHtmlTest, BoxPreviewHoldsOnlyTheItemUnderPreview)
{
    for (const PreviewCase& c : kPreviewCases) {
        SCOPED_TRACE(c.Name);
        TestPage page;
        page.MakeHtmlWorkedExample();
        // A second image in slot 1, unlinked, with a picture and alt text, so the unlinked preview
        // case has something to show.
        ImageItem& plain = page.PlaceImage(1, u"plain"_s, 3, 3, 5, 6);
        TestPage::ChoosePicture(plain, u"/home/u/p.gif"_s, 9);
        plain.AltTag = u"P"_s;
        page.run.EmbedStyleSheet = kFalse;
        page.run.BoxPreviewMode = kTrue;
        page.run.TextActive = c.TextActive;
        // The run state holds the indexes as std::int16_t; -1 and 50 both fit.
        page.run.TxtIndex = static_cast<std::int16_t>(c.TxtIndex);
        page.run.ImgIndex = static_cast<std::int16_t>(c.ImgIndex);
        // The box preview shows local pictures even when generated for a save.
        const QString expected =
            PageWithBody(c.ExpectedBody).replace(u"<title></title>"_s, u"<title>My page</title>"_s);
        // The worked example's title is "My page", and the head still links the sheet because
        // embedding is off.
        EXPECT_EQ(BuildPageHtml(page.doc, page.run, HtmlPurpose::Save), expected);
    }
}

}  // namespace
}  // namespace vellumo
