/*
 * Tests how the generated page reaches disk: Save HTML, the page preview into output.html, the box
 * preview into preview.html, and the Page View's bytes. It also covers failed and cut-short
 * writes, read-only files, characters outside Windows-1252, and which run switches each call
 * leaves set. A fixture gives each test a fresh temporary folder and the worked example page. Most
 * expectations compare written bytes with the worked_example.html golden file, or with that file
 * after its image source is swapped from the saved to the local form.
 */
#include "generate/output_files.h"

#include "generate/style_sheet.h"
#include "io/codepage.h"
#include "test_page.h"

#include "../../faults/file_size_limit.h"
#include "../unprivileged.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

using faults::FileSizeLimit;
using testing::Golden;
using testing::GoldenPath;
using testing::TestPage;

// EXPECT rather than ASSERT reports a failed read with its path and reason while the test goes on.
QByteArray FileBytes(const QString& path)
{
    const ReadResult read = ReadWholeFile(path);
    EXPECT_TRUE(read.Ok()) << path.toStdString() << ": " << read.Error.toStdString();
    return read.Bytes;
}

// The ASSERT only leaves this helper on failure; the calling test keeps running.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(WriteFileAtomically(path, bytes).Ok());
}

QByteArray GoldenBytes(const QString& name)
{
    return FileBytes(GoldenPath(name));
}

// The EXPECT makes a missing pattern fail, since replace would otherwise return the bytes
// unchanged and the later comparison could mislead.
QByteArray Replaced(QByteArray bytes, const QByteArray& before, const QByteArray& after)
{
    EXPECT_TRUE(bytes.contains(before)) << before.toStdString();
    return bytes.replace(before, after);
}

// The saved page's image source, and the same picture as a local file URL.
const QByteArray kSavedSource = "src=\"images/logo.gif\"";
const QByteArray kLocalSource = "src=\"file://C:/Web/images/logo.gif\"";

class OutputFilesTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        page_.MakeHtmlWorkedExample();
    }
    QString PathOf(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
    TestPage page_;
};

TEST_F(OutputFilesTest, WriteHtmlFileWritesExactlyTheGeneratedPage)
{
    page_.run.HtmlFileName = PathOf(u"page.html"_s);
    // Save HTML while a box preview is open still saves the whole page.
    page_.run.BoxPreviewMode = kTrue;
    page_.run.TextActive = kTrue;

    const WriteResult result = WriteHtmlFile(page_.doc, page_.run);

    ASSERT_TRUE(result.Ok()) << result.Error.toStdString();
    EXPECT_EQ(FileBytes(page_.run.HtmlFileName), GoldenBytes(u"worked_example.html"_s));
    // Besides the file, WriteHtmlFile leaves the page text and the style sheet text on the run.
    EXPECT_EQ(page_.run.PageHtmlText, Golden(u"worked_example.html"_s));
    EXPECT_TRUE(page_.run.StyleSheetText.startsWith(u"/* Vellumo DTP V4 - Style Sheet */"_s));
    EXPECT_EQ(page_.run.BoxPreviewMode, kTrue) << "the switch of the open preview is kept";
}

TEST_F(OutputFilesTest, WriteHtmlFileLinkedWritesOnlyThePage)
{
    const QByteArray userSheet = "/* the user's own */";
    // A sheet of the user's own sits where the linked page points, and it must come through
    // unchanged.
    WriteBytes(PathOf(u"style1.css"_s), userSheet);
    page_.run.HtmlFileName = PathOf(u"page.html"_s);
    page_.run.EmbedStyleSheet = kFalse;
    page_.run.UseWebImagePath = kFalse;

    ASSERT_TRUE(WriteHtmlFile(page_.doc, page_.run).Ok());

    const QByteArray page = FileBytes(page_.run.HtmlFileName);
    EXPECT_TRUE(page.contains("<link type=\"text/css\" rel=\"stylesheet\" href=\"style1.css\">"));
    EXPECT_FALSE(page.contains("<style"));
    EXPECT_TRUE(page.contains(kLocalSource));
    EXPECT_EQ(FileBytes(PathOf(u"style1.css"_s)), userSheet);
    // Only the page and the user's sheet are in the folder, so no style sheet was written.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(OutputFilesTest, PagePreviewWritesOutputHtmlWithLocalPictures)
{
    page_.run.EmbedStyleSheet = kFalse;  // left so by an earlier linked Save HTML
    QString written;

    const WriteResult result = PreviewPage(page_.doc, page_.run, dir_.path(), &written);

    ASSERT_TRUE(result.Ok()) << result.Error.toStdString();
    EXPECT_EQ(written, PathOf(u"output.html"_s));
    // Preview sets EmbedStyleSheet back to kTrue.
    EXPECT_EQ(page_.run.EmbedStyleSheet, kTrue);
    EXPECT_EQ(FileBytes(written),
              Replaced(GoldenBytes(u"worked_example.html"_s), kSavedSource, kLocalSource));
    EXPECT_FALSE(QFile::exists(PathOf(u"preview.html"_s)));
}

TEST_F(OutputFilesTest, PreviewLinksTheEditedStyleSheetWhileItIsInForce)
{
    page_.run.UseEditedStyleSheet = kTrue;
    ASSERT_TRUE(PreviewPage(page_.doc, page_.run, dir_.path(), nullptr).Ok());
    const QByteArray page = FileBytes(PathOf(u"output.html"_s));
    // With the edited sheet in force, the preview links style1.css and leaves the switch at
    // kFalse.
    EXPECT_EQ(page_.run.EmbedStyleSheet, kFalse);
    EXPECT_TRUE(page.contains("href=\"style1.css\""));
    EXPECT_FALSE(page.contains("<style"));
}

TEST_F(OutputFilesTest, BoxPreviewWritesPreviewHtml)
{
    page_.run.BoxPreviewMode = kTrue;
    page_.run.TextActive = kTrue;
    page_.run.TxtIndex = 0;
    QString written;

    ASSERT_TRUE(PreviewPage(page_.doc, page_.run, dir_.path(), &written).Ok());

    EXPECT_EQ(written, PathOf(u"preview.html"_s));
    EXPECT_FALSE(QFile::exists(PathOf(u"output.html"_s)));
    const QByteArray page = FileBytes(written);
    // The previewed box is placed 1px from the corner and is the only box in the body.
    EXPECT_TRUE(page.contains(".intro {position: absolute;\r\n    top: 1px;\r\n    left: 1px;"));
    EXPECT_TRUE(page.contains("<body>\r\n\r\n<div class=\"intro\">\r\n<p>Hello</p></div>\r\n\r\n"
                              "\r\n</body>"));
    EXPECT_FALSE(page.contains(".logo")) << "no image rule but the previewed one";
    EXPECT_EQ(page_.run.BoxPreviewMode, kTrue);
}

// The Page View shows Preview's page after every change, so it must not leave the choices of
// Save HTML or a box preview changed behind it.
TEST_F(OutputFilesTest, PageViewShowsPreviewsWholePageAndLeavesTheRunAsItWas)
{
    // The bytes the first two cases must match: the golden page with local picture sources.
    const QByteArray preview =
        Replaced(GoldenBytes(u"worked_example.html"_s), kSavedSource, kLocalSource);
    struct Case {
        int EmbedStyleSheet;
        int BoxPreviewMode;
        int UseEditedStyleSheet;
    };
    for (const Case c : {Case{kFalse, kFalse, kFalse}, Case{kTrue, kTrue, kFalse},
                         Case{kFalse, kTrue, kTrue}}) {
        page_.run.EmbedStyleSheet = c.EmbedStyleSheet;
        page_.run.BoxPreviewMode = c.BoxPreviewMode;
        page_.run.UseEditedStyleSheet = c.UseEditedStyleSheet;
        page_.run.TextActive = kTrue;
        page_.run.TxtIndex = 0;
        page_.run.PageHtmlText = u"before"_s;

        const QByteArray bytes = PageViewBytes(page_.doc, page_.run);

        // With the edited sheet the page links style1.css, so it is not compared with the golden
        // bytes. The logo div shows the whole page was built, not one box.
        if (c.UseEditedStyleSheet == kTrue) {
            EXPECT_TRUE(bytes.contains("href=\"style1.css\""));
            EXPECT_TRUE(bytes.contains("<div class=\"logo\">"));
        } else {
            EXPECT_EQ(bytes, preview);
        }
        // Each run switch and the stored page text are as they were before the call.
        EXPECT_EQ(page_.run.EmbedStyleSheet, c.EmbedStyleSheet);
        EXPECT_EQ(page_.run.BoxPreviewMode, c.BoxPreviewMode);
        EXPECT_EQ(page_.run.PageHtmlText, u"before"_s);
    }
}

TEST_F(OutputFilesTest, FailedWritesReportWhyAndCreateNothing)
{
    const QString missing = PathOf(u"missing"_s);
    page_.run.HtmlFileName = missing + u"/page.html"_s;
    // A parent folder that does not exist, a folder given as the file name, and an empty name all
    // fail.
    EXPECT_FALSE(WriteHtmlFile(page_.doc, page_.run).Ok());

    page_.run.HtmlFileName = dir_.path();  // a folder, not a file
    EXPECT_FALSE(WriteHtmlFile(page_.doc, page_.run).Ok());
    page_.run.HtmlFileName.clear();
    EXPECT_FALSE(WriteHtmlFile(page_.doc, page_.run).Ok());

    // None of the failures made the missing folder or left any file.
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_TRUE(QDir(dir_.path()).isEmpty());

    // A preview folder that cannot be made: its parent is a plain file.
    WriteBytes(PathOf(u"plain"_s), "kept");
    const QString underFile = PathOf(u"plain/preview"_s);
    QString written;
    const WriteResult preview = PreviewPage(page_.doc, page_.run, underFile, &written);
    EXPECT_FALSE(preview.Ok());
    EXPECT_FALSE(preview.Error.isEmpty());
    // Even on failure the written path is filled in.
    EXPECT_EQ(written, underFile + u"/output.html"_s) << "the message can name the file";
    EXPECT_EQ(FileBytes(PathOf(u"plain"_s)), "kept");
}

// The preview folder is made when a preview needs it, also after it was removed while the
// program ran.
TEST_F(OutputFilesTest, PreviewMakesItsFolder)
{
    const QString folder = PathOf(u"data/vellumo"_s);
    for (int round = 0; round < 2; ++round) {
        QString written;
        const WriteResult result = PreviewPage(page_.doc, page_.run, folder, &written);
        ASSERT_TRUE(result.Ok()) << result.Error.toStdString();
        EXPECT_EQ(written, folder + u"/output.html"_s);
        EXPECT_TRUE(QFileInfo(written).isFile());
        // Removing the folder after each round makes the second round create it again.
        ASSERT_TRUE(QDir(PathOf(u"data"_s)).removeRecursively());
    }
}

// Cut short within the first piece written and after many: the system's reason, not "Unknown
// error", and the previous file as it was.
TEST_F(OutputFilesTest, WriteCutShortLeavesThePreviousFileIntact)
{
    const QByteArray previous = "the page saved before";
    page_.run.HtmlFileName = PathOf(u"page.html"_s);
    for (const rlim_t limitBytes : {rlim_t{64}, rlim_t{100000}}) {
        // The second round adds a 300000-character box, so the page runs far past the 100000-byte
        // limit and is cut short after many pieces.
        if (limitBytes > 64) {
            page_.PlaceTextBox(2, u"long"_s, 5, 5, 50, 50).Content = QString(300000, u'x');
        }
        WriteBytes(page_.run.HtmlFileName, previous);

        WriteResult result;
        {
            const FileSizeLimit limit(limitBytes);
            result = WriteHtmlFile(page_.doc, page_.run);
        }

        // The message is the system's text for EFBIG, the error number for a file too large.
        EXPECT_EQ(result.Error.toStdString(), std::strerror(EFBIG)) << limitBytes;
        EXPECT_EQ(FileBytes(page_.run.HtmlFileName), previous);
        // Counting hidden files too, the page file is the only file in the folder.
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
            << "no temporary file is left behind";
    }
}

// Written by a user without root's rights (as root: a child that has given root up).
TEST_F(OutputFilesTest, ReadOnlyFileIsNotReplaced)
{
    const QByteArray previous = "the page saved before";
    page_.run.HtmlFileName = PathOf(u"page.html"_s);
    WriteBytes(page_.run.HtmlFileName, previous);
    QFile::setPermissions(page_.run.HtmlFileName, QFile::ReadOwner);
    ASSERT_TRUE(testing::GiveToUnprivilegedUser({dir_.path(), page_.run.HtmlFileName}));

    // The error text comes from WriteHtmlFile run as the other user; the ASSERT below stops the
    // test if no result came back.
    const std::optional<QString> error =
        testing::RunUnprivileged([&] { return WriteHtmlFile(page_.doc, page_.run).Error; });

    ASSERT_TRUE(error.has_value());
    EXPECT_FALSE(error->isEmpty());
    EXPECT_EQ(FileBytes(page_.run.HtmlFileName), previous);
    // The folder is the user's: a new file beside the read-only one can be written.
    page_.run.HtmlFileName = PathOf(u"beside.html"_s);
    // An empty error text means the write beside the read-only file succeeded.
    EXPECT_EQ(testing::RunUnprivileged([&] { return WriteHtmlFile(page_.doc, page_.run).Error; }),
              QString());
}

// Characters outside Windows-1252 show as typed: HTML references in the page, CSS escapes in
// the style sheet, where a browser does not decode references.
TEST_F(OutputFilesTest, CharactersOutsideTheCodePageShowAsTyped)
{
    // Ж is U+0416, 1046 in decimal, and the face is U+1F600, 128512, as the expected references
    // show; é and € stay single bytes 0xE9 and 0x80.
    page_.doc.PageTitle = u"Title \u0416 \U0001F600"_s;
    TextItem& box = page_.PlaceTextBox(2, u"box\u0416"_s, 5, 5, 50, 50);
    box.Content = u"\u00e9 \u20ac \u0416 \U0001F600"_s;
    page_.doc.BackgroundImageFile = u"C:\\Web\\\u0416 dir\\tile.gif"_s;
    page_.doc.BackgroundImageUrl = BackgroundImageUrlFor(page_.doc.BackgroundImageFile);
    page_.doc.BackgroundImageMode = 2;

    const PageOutput output = GeneratePageOutput(page_.doc, page_.run, HtmlPurpose::Save, false);
    const QByteArray& page = output.PageBytes;

    EXPECT_TRUE(page.contains("<title>Title &#1046; &#128512;</title>"));
    EXPECT_TRUE(page.contains("<div class=\"box&#1046;\">\r\n\xE9 \x80 &#1046; &#128512;</div>"));
    // The space after an escape is doubled: a browser drops the first.
    EXPECT_TRUE(page.contains(".box\\000416  {position: absolute;"));
    // Inside the url the folder name's Ж becomes a CSS escape, and the space after it is doubled.
    EXPECT_TRUE(page.contains("url(\"file://C:/Web/\\000416  dir/tile.gif\")"));
    EXPECT_FALSE(page.contains('?'));
    // Between <!-- and --> lies the embedded sheet, which must hold no HTML reference.
    const qsizetype sheetStart = page.indexOf("<!--");
    const qsizetype sheetEnd = page.indexOf("-->");
    EXPECT_EQ(page.mid(sheetStart, sheetEnd - sheetStart).indexOf("&#"), -1);

    // The separate sheet file is the built style sheet as EncodeStyleSheetFile encodes it, with
    // the same escape as the embedded one.
    EXPECT_EQ(output.StyleSheetBytes, EncodeStyleSheetFile(BuildStyleSheet(page_.doc, page_.run)));
    EXPECT_TRUE(output.StyleSheetBytes.contains(".box\\000416  {"));
    EXPECT_EQ(page_.run.StyleSheetText, output.StyleSheetText);
    EXPECT_EQ(page_.run.PageHtmlText, output.PageHtmlText);
    // Decoding the page bytes gives the page text with only the outside characters turned into
    // references, so nothing else changed on the way to bytes.
    EXPECT_EQ(DecodeCp1252(page),
              EscapeUnencodable(output.PageHtmlText, EscapeStyle::HtmlReference));
}

TEST_F(OutputFilesTest, GenerationKeepsTheCallersBoxPreviewSwitch)
{
    // Under both run settings, the boxPreview argument alone decides whether the logo's class is
    // written, and the run's switch is left as it was.
    for (const Flag mode : {kFalse, kTrue}) {
        for (const bool boxPreview : {false, true}) {
            page_.run.BoxPreviewMode = mode;
            page_.run.TextActive = kTrue;
            const PageOutput output =
                GeneratePageOutput(page_.doc, page_.run, HtmlPurpose::Preview, boxPreview);
            EXPECT_EQ(page_.run.BoxPreviewMode, mode);
            EXPECT_EQ(output.PageHtmlText.contains(u"class=\"logo\""_s), !boxPreview);
        }
    }
}

}  // namespace
}  // namespace vellumo
