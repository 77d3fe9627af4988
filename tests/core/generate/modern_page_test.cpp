#include "generate/modern_layout.h"
#include "generate/modern_page.h"
#include "generate/output_files.h"
#include "generate/publish_plan.h"
#include "generate/reading_order.h"
#include "test_page.h"

#include "../../tidy_check.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

using testing::GoldenPath;
using testing::TestPage;

QByteArray GoldenBytes(const QString& name)
{
    const ReadResult read = ReadWholeFile(GoldenPath(name));
    EXPECT_TRUE(read.Ok()) << read.Error.toStdString();
    return read.Bytes;
}

void ExpectValidHtml5(const QByteArray& page)
{
    const testing::TidyVerdict verdict = testing::TidyErrors(page);
    if (!verdict.Available) {
        GTEST_SKIP() << "tidy is not installed (scripts/setup.sh installs it)";
    }
    EXPECT_EQ(verdict.Errors, QString());
}

// The worked example page with what the modern form treats specially: a character outside
// Windows-1252, a title with HTML characters, a box that only lays colour behind the others, a
// box of automatic height beside another, and a picture reached first in reading order.
struct ModernExample : TestPage {
    ModernExample()
    {
        MakeHtmlWorkedExample();
        doc.PageTitle = u"Fish & Chips <today>"_s;
        doc.TextItems[0].Content = u"<p>Hello \u2013 \u0416</p>"_s;
        TextItem& backdrop = PlaceTextBox(2, u"backdrop"_s, 0, 0, 300, 320);
        backdrop.Content = u"&nbsp;"_s;
        backdrop.Order = 1;
        TextItem& aside = PlaceTextBox(3, u"aside"_s, 40, 250, 100, 200);
        aside.AutoHeight = 1;
        aside.Content = u"<b>Open</b> daily"_s;
        doc.ImageItems[0].AltTag = u"Logo & name"_s;
        run.ModernPage = kTrue;
        run.CentrePage = kTrue;
    }
};

// The page as Save HTML writes it, read by hand once and kept.
TEST(ModernPage, SavedPageMatchesGoldenFileAndIsValidHtml5)
{
    ModernExample page;
    QTemporaryDir dir;
    page.run.HtmlFileName = dir.filePath(u"page.html"_s);
    ASSERT_TRUE(WriteHtmlFile(page.doc, page.run).Ok());
    const ReadResult written = ReadWholeFile(page.run.HtmlFileName);
    ASSERT_TRUE(written.Ok());
    EXPECT_EQ(written.Bytes, GoldenBytes(u"modern_example.html"_s));
    ExpectValidHtml5(written.Bytes);
}

// Linked: the page names style1.css, and the sheet written beside it declares UTF-8; the layout
// rules stay in the page, so an edited style1.css cannot lose them.
TEST(ModernPage, LinkedStyleSheetIsUtf8AndLayoutStaysInThePage)
{
    ModernExample page;
    page.run.EmbedStyleSheet = kFalse;
    const PageOutput output = GeneratePageOutput(page.doc, page.run, HtmlPurpose::Save, false);
    EXPECT_TRUE(output.PageHtmlText.contains(
        u"<link rel=\"stylesheet\" href=\"style1.css\">\r\n<style>\r\n/* The page on every"_s));
    EXPECT_FALSE(output.PageHtmlText.contains(u".intro {position: absolute;"_s));
    EXPECT_TRUE(output.StyleSheetBytes.startsWith("@charset \"utf-8\";\r\n/* Vellumo DTP V4"));
    EXPECT_TRUE(output.StyleSheetBytes.contains(".intro {position: absolute;"));
    ExpectValidHtml5(output.PageBytes);
}

// Every character as itself, where the classic page writes references and CSS escapes.
TEST(ModernPage, WritesEveryCharacterAsItselfInUtf8)
{
    ModernExample page;
    const PageOutput modern = GeneratePageOutput(page.doc, page.run, HtmlPurpose::Save, false);
    EXPECT_TRUE(modern.PageBytes.contains("Hello \xe2\x80\x93 \xd0\x96</p>"));
    EXPECT_EQ(modern.PageBytes, modern.PageHtmlText.toUtf8());
    page.run.ModernPage = kFalse;
    const PageOutput classic = GeneratePageOutput(page.doc, page.run, HtmlPurpose::Save, false);
    EXPECT_TRUE(classic.PageBytes.contains("Hello \x96 &#1046;</p>"));
    // Characters of one, two, three and four bytes, and a surrogate without its partner.
    page.run.ModernPage = kTrue;
    page.doc.TextItems[0].Content = u"a\u00e9\u20ac\U0001F600"_s + QChar(char16_t(0xD800)) + u"b"_s;
    const QByteArray bytes =
        GeneratePageOutput(page.doc, page.run, HtmlPurpose::Save, false).PageBytes;
    EXPECT_TRUE(bytes.contains("a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\xef\xbf\xbd"
                               "b</div>"));
}

// The preview, the box preview and publishing all come through the one switch.
TEST(ModernPage, PreviewBoxPreviewAndPublishFollowThePageForm)
{
    ModernExample page;
    QTemporaryDir dir;
    ASSERT_TRUE(PreviewPage(page.doc, page.run, dir.path()).Ok());
    const ReadResult preview = ReadWholeFile(dir.filePath(u"output.html"_s));
    EXPECT_TRUE(preview.Bytes.startsWith("<!DOCTYPE html>\r\n"));
    EXPECT_TRUE(preview.Bytes.contains("src=\"file://C:/Web/images/logo.gif\""));

    page.run.BoxPreviewMode = kTrue;
    page.run.TextActive = kTrue;
    page.run.TxtIndex = 3;
    ASSERT_TRUE(PreviewPage(page.doc, page.run, dir.path()).Ok());
    const QString box = QString::fromUtf8(ReadWholeFile(dir.filePath(u"preview.html"_s)).Bytes);
    EXPECT_TRUE(box.contains(u"<div id=\"vellumo-page\">\r\n<div class=\"aside\">\r\n"
                             u"<b>Open</b> daily</div>\r\n</div>\r\n"_s));
    EXPECT_TRUE(box.contains(u"top: 1px;"_s));
    // The window is as small as the box: no scaled or one-column rules.
    EXPECT_FALSE(box.contains(u"@media"_s));
    ExpectValidHtml5(box.toUtf8());

    page.run.BoxPreviewMode = kFalse;
    const PublishPlan plan = PlanPublish(page.doc, page.run, {false, true, std::nullopt}, {});
    ASSERT_EQ(plan.Pages.size(), 2U);
    EXPECT_TRUE(plan.Pages[0].Bytes.startsWith("<!DOCTYPE html>"));
    EXPECT_TRUE(plan.Pages[1].Bytes.startsWith("@charset \"utf-8\";"));
    const PublishPlan edited =
        PlanPublish(page.doc, page.run, {false, true, u".x {color: red}"_s}, {});
    EXPECT_EQ(edited.Pages[1].Bytes, QByteArray("@charset \"utf-8\";\r\n.x {color: red}"));
}

// Pages the text editor and the dialogs can make stay valid: empty title and page, every
// markup command's output, a linked picture, a class used inside a box, IE5 sizes.
TEST(ModernPage, EveryKindOfPageIsValidHtml5)
{
    TestPage empty;
    empty.run.ModernPage = kTrue;
    empty.doc.PageTitle.clear();
    ExpectValidHtml5(GeneratePageOutput(empty.doc, empty.run, HtmlPurpose::Save, false).PageBytes);

    ModernExample page;
    page.doc.StandardsMode = kFalse;
    page.doc.TextItems[0].Content =
        u"\n<p> </p>\n<b>Sub</b><br />\n<p><i>a</i> <u>b</u> <sup>1</sup><sub>2</sub></p>"
        u"<ol><li>one</li></ol><ul><li>two</li></ul>"
        u"<span class=\"note\">c</span><div class=\"note\">d</div>&nbsp;&nbsp;&copy;"
        u"<font face=\"georgia, serif\">e</font><font color=\"#FF0000\">f</font>"
        u"<a href=\"http://example.com/\" target=\"_blank\">g</a>"
        u"<img src=\"clear.gif\" width=150 height=150 align=left>"_s;
    page.doc.ImageItems[0].Link.clear();
    ExpectValidHtml5(GeneratePageOutput(page.doc, page.run, HtmlPurpose::Save, false).PageBytes);
}

TEST(ModernLayout, ReadingOrderIsTopThenLeftThenElementOrder)
{
    TestPage page;
    // Slot order differs from reading order; "b" and "c" start at one height, side by side;
    // "d" and the picture share a place, where the text box's element comes first.
    page.PlaceTextBox(0, u"d"_s, 300, 40, 50, 50);
    page.PlaceTextBox(1, u"c"_s, 100, 400, 50, 50);
    page.PlaceTextBox(2, u"b"_s, 100, 20, 300, 50);
    page.PlaceTextClass(3, u"cls"_s);
    page.PlaceImage(0, u"pic"_s, 300, 40, 50, 50);
    page.PlaceImage(1, u"a"_s, 10, 600, 50, 50);
    const std::vector<PageBox> expected{{true, 1}, {false, 2}, {false, 1}, {false, 0}, {true, 0}};
    EXPECT_EQ(ReadingOrder(page.doc), expected);
}

TEST(ModernLayout, BlankTextBoxesHoldNothingToReadOrSee)
{
    const struct {
        const char16_t* content;
        bool blank;
    } cases[] = {
        {u"", true},
        {u"  \n ", true},
        {u"&nbsp;&NBSP;&#160;\u00a0", true},
        {u"<p> </p><br />", true},
        {u"<p>x</p>", false},
        {u"&amp;", false},
        {u"<IMG src=\"a.gif\">", false},
        {u"<p", true},
    };
    for (const auto& c : cases) {
        TextItem item;
        item.Content = QString::fromUtf16(c.content);
        EXPECT_EQ(IsBlankTextBox(item), c.blank) << item.Content.toStdString();
    }
}

TEST(ModernLayout, PageWidthAndScale)
{
    TestPage page;
    EXPECT_EQ(ModernPageWidth(page.doc), 700);
    page.PlaceTextBox(0, u"wide"_s, 0, 650, 10, 200);
    page.PlaceImage(0, u"pic"_s, 0, 100, 10, 50);
    EXPECT_EQ(ModernPageWidth(page.doc), 850);

    const struct {
        int screen, page, scale;
    } cases[] = {{600, 700, 8285}, {690, 700, 9571}, {760, 1000, 7400}, {600, 4000, 1450}};
    for (const auto& c : cases) {
        EXPECT_EQ(ScaleFor(c.screen, c.page), c.scale) << c.screen << " " << c.page;
    }
}

TEST(ModernLayout, ScaledStepsCoverEveryWidthBetweenBreakpointAndPage)
{
    TestPage page;
    page.doc.PageWidth = 625;
    const QString rules = BuildModernLayoutRules(page.doc, {});
    EXPECT_TRUE(rules.contains(
        u"@media (min-width: 600px) and (max-width: 644.98px) {\r\n"
        u"#vellumo-page {transform-origin: 0 0}\r\n}\r\n\r\n"
        u"@media (min-width: 600px) and (max-width: 609.98px) {#vellumo-page {transform: "
        u"scale(0.9280)}}\r\n"
        u"@media (min-width: 610px) and (max-width: 619.98px) {#vellumo-page {transform: "
        u"scale(0.9440)}}\r\n"
        u"@media (min-width: 620px) and (max-width: 629.98px) {#vellumo-page {transform: "
        u"scale(0.9600)}}\r\n"
        u"@media (min-width: 630px) and (max-width: 639.98px) {#vellumo-page {transform: "
        u"scale(0.9760)}}\r\n"
        u"@media (min-width: 640px) and (max-width: 644.98px) {#vellumo-page {transform: "
        u"scale(0.9920)}}\r\n\r\n"_s));
    // A page with room for a scroll bar on the narrowest screen that is not a phone.
    page.doc.PageWidth = 580;
    EXPECT_FALSE(BuildModernLayoutRules(page.doc, {}).contains(u"scale("_s));
}

}  // namespace
}  // namespace vellumo

namespace vellumo {
namespace {

// Titles, links and alt texts are text; a character reference typed into them stays one.
TEST(ModernPage, HtmlTextEscapesAllButReferences)
{
    const struct {
        const char16_t* typed;
        const char16_t* written;
    } cases[] = {
        {u"Plain", u"Plain"},   {u"Fish & Chips", u"Fish &amp; Chips"},
        {u"R&D", u"R&amp;D"},   {u"Caf&eacute; &#233; &#xE9;", u"Caf&eacute; &#233; &#xE9;"},
        {u"&amp", u"&amp;amp"}, {u"<b>\"x\"</b>", u"&lt;b&gt;&quot;x&quot;&lt;/b&gt;"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HtmlText(QString::fromUtf16(c.typed)), QString::fromUtf16(c.written));
    }
}

// Light text laid over a dark picture keeps the picture behind it in the one column: only a
// transparent box, only over a picture below it, the picture it covers most.
TEST(ModernLayout, TextOverAPictureKeepsThePictureBehindIt)
{
    TestPage page;
    TextItem& title = page.PlaceTextBox(0, u"title"_s, 30, 40, 50, 300);
    title.Transparent = kTrue;
    title.Order = 5;
    TextItem& opaque = page.PlaceTextBox(1, u"opaque"_s, 30, 40, 50, 300);
    opaque.Order = 5;
    TextItem& under = page.PlaceTextBox(2, u"under"_s, 30, 40, 50, 300);
    under.Transparent = kTrue;
    under.Order = 1;
    for (int slot = 0; slot < 3; ++slot) {
        page.doc.TextItems[slot].Content = u"Text"_s;
    }
    page.PlaceImage(0, u"edge"_s, 0, 300, 100, 100).Order = 2;
    ImageItem& banner = page.PlaceImage(1, u"banner"_s, 0, 0, 100, 320);
    banner.Order = 2;
    banner.ImageUrl = u"file:///My Pictures/ban\"ner.jpg"_s;
    page.PlaceImage(2, u"far"_s, 400, 0, 100, 320).Order = 1;

    const struct {
        int slot;
        int picture;
    } cases[] = {{0, 1}, {1, -1}, {2, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(PictureBehind(page.doc, page.doc.TextItems[c.slot]), c.picture) << c.slot;
    }
    ModernLayoutOptions options;
    options.ImageSource = [](const ImageItem& image) { return image.ImageUrl; };
    const QString rules = BuildModernLayoutRules(page.doc, options);
    EXPECT_TRUE(rules.contains(u"#vellumo-page > .title {order: 3; min-height: 50px; background: "
                               u"url(\"file:///My Pictures/ban\\\"ner.jpg\") center / cover}"_s))
        << rules.toStdString();
    EXPECT_TRUE(rules.contains(u"#vellumo-page > .opaque {order: 4; min-height: 50px}"_s));
}

}  // namespace
}  // namespace vellumo
