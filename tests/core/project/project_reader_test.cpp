#include "project/project_reader.h"

#include "io/text_file.h"
#include "project/project_writer.h"
#include "project_test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <random>

namespace vellumo {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::ItemGrid;

const QString kProgramFolder = u"/opt/vellumo"_s;

PageDocument NewPage()
{
    PageDocument doc;
    test::ResetToNewPage(doc);
    return doc;
}

QByteArray NewPageBytes()
{
    return ProjectFileBytes(NewPage());
}

// Reads bytes into a document that was in use before, as in the running program.
struct Reading {
    PageDocument Doc = test::EveryFieldPage();
    RunState Run;
    ProjectReadResult Result;

    explicit Reading(QByteArrayView bytes)
    {
        Doc.TextItems[kClipboardSlot].Content = u"copied properties"_s;
        Doc.TextItems[kClipboardSlot].FontSize = 77;
        Result = ReadProjectBytes(Doc, Run, bytes, kProgramFolder);
    }
};

// What a new page looks like when made from the page the reading above started with.
PageDocument NewPageFrom(PageDocument doc)
{
    RunState run;
    ResetPage(doc, run);
    return doc;
}

void ExpectRejected(const Reading& r)
{
    EXPECT_FALSE(r.Result.Accepted);
    EXPECT_EQ(r.Result.ErrorTitle, u"File Cannot Be Opened"_s);
    EXPECT_EQ(r.Result.ErrorText,
              u"This is not a Vellumo DTP Version 4 file, or it has become corrupted."_s);
    EXPECT_EQ(r.Doc, NewPageFrom(Reading(QByteArrayView()).Doc));
    EXPECT_EQ(r.Run.TextBoxesExist, kFalse);
    EXPECT_EQ(r.Run.CaptionBase, u"Vellumo DTP V4"_s);
}

TEST(ProjectReaderRoundTrip, EveryFieldSurvives)
{
    const PageDocument saved = test::EveryFieldPage();
    Reading r(ProjectFileBytes(saved));
    ASSERT_TRUE(r.Result.Accepted);
    EXPECT_TRUE(r.Result.ErrorTitle.isEmpty());

    PageDocument expected = test::AsReadBack(saved, kProgramFolder);
    expected.TextItems[kClipboardSlot] = r.Doc.TextItems[kClipboardSlot];
    EXPECT_EQ(r.Doc, expected);
    EXPECT_EQ(r.Doc.TextItems[kClipboardSlot].Content, u"copied properties"_s);
    EXPECT_EQ(r.Doc.TextItems[kClipboardSlot].FontSize, 77);
    EXPECT_EQ(r.Doc.ImageItems[4].ImageUrl, u"file://C:/Pictures/photo 4.jpg"_s);
    EXPECT_EQ(r.Doc.ImageItems[4].WebFileName, u"photo 4.jpg"_s);
    EXPECT_EQ(r.Doc.BackgroundImageUrl, u"file://C:/Pictures/back ground.gif"_s);
    EXPECT_EQ(r.Run.TextBoxesExist, kTrue);
    EXPECT_EQ(r.Run.ImageBoxesExist, kTrue);
}

TEST(ProjectReaderRoundTrip, NewPageReadsBackAsANewPage)
{
    Reading r(NewPageBytes());
    ASSERT_TRUE(r.Result.Accepted);
    PageDocument expected = test::AsReadBack(NewPage(), kProgramFolder);
    expected.TextItems[kClipboardSlot] = r.Doc.TextItems[kClipboardSlot];
    EXPECT_EQ(r.Doc, expected);
    EXPECT_FALSE(PageHasItems(r.Doc));
    EXPECT_EQ(r.Run.ImageBoxesExist, kFalse);
    EXPECT_EQ(r.Run.TextClassesExist, kFalse);
}

TEST(ProjectReaderRoundTrip, StoriesSurviveExactly)
{
    const QString stories[] = {
        u"<a href=\"x.html\">link</a>"_s,
        u"\"quoted\""_s,
        u"}}}"_s,
        u"}}}}"_s,
        u"}}} at the start"_s,
        u"ends with }"_s,
        u"\"}\"}}\"}"_s,
        u"one, two, three,"_s,
        u"line one\r\nline two\r\n\r\n"_s,
        u"\r\n,\r\n"_s,
        u"&#38; &#125; &#34; &amp; &#1046; &#"_s,
        u"&#38;#38;"_s,
        u"&#38;amp;"_s,
        u"&#8364; typed, \u20ac itself"_s,
        u"&#937; typed, \u03a9 and \u2192 themselves, &#0937;"_s,
        u"&"_s,
        u"tab\there"_s,
    };
    PageDocument saved = NewPage();
    for (int i = 0; i < int(std::size(stories)); ++i) {
        saved.TextItems[i].Content = stories[i];
        saved.TextItems[i].Top = 20 + i;
    }
    Reading r(ProjectFileBytes(saved));
    ASSERT_TRUE(r.Result.Accepted);
    for (int i = 0; i < int(std::size(stories)); ++i) {
        EXPECT_EQ(r.Doc.TextItems[i].Content, stories[i]) << qPrintable(stories[i]);
        EXPECT_TRUE(r.Doc.TextItems[i].ContentForFile.isEmpty()) << "held once, as Content";
    }
    EXPECT_EQ(r.Doc.TextItems[49].Content, QString());
}

TEST(ProjectReaderRoundTrip, QuotesAreStoredAsThreeBraces)
{
    const QByteArray bytes = []() {
        PageDocument doc = NewPage();
        doc.TextItems[0].Content = u"say \"hi\""_s;
        return ProjectFileBytes(doc);
    }();
    EXPECT_TRUE(bytes.contains(",\"say }}}hi}}}\","));
    // A file from an earlier version, without the brace references, reads the same way.
    EXPECT_EQ(Reading(bytes).Doc.TextItems[0].Content, u"say \"hi\""_s);
}

TEST(ProjectReaderRoundTrip, CharactersOutsideTheCodePageSurviveInEveryText)
{
    const QString odd = u"Ж 😀 "_s + QChar(0xD800) + u" é € x"_s;
    PageDocument saved = NewPage();
    saved.PageTitle = odd;
    saved.BackgroundImageFile = odd;
    saved.WebImagePath = odd;
    for (LinkState* s : {&saved.LinkStyle.Link, &saved.LinkStyle.Visited, &saved.LinkStyle.Hover}) {
        s->Decoration = s->Weight = s->FontStyle = odd;
    }
    for (int i = 0; i < kSlotCount; ++i) {
        TextItem& t = saved.TextItems[i];
        ImageItem& image = saved.ImageItems[i];
        for (QString* s :
             {&t.Name, &t.Content, &t.FontFace, &t.LetterSpacingText, &t.LetterSpacingCss,
              &t.BorderStyle, &image.Name, &image.ImageFile, &image.Link, &image.AltTag}) {
            *s = odd + QString::number(i);
        }
    }
    const QByteArray bytes = ProjectFileBytes(saved);
    EXPECT_TRUE(bytes.contains("&#1046; &#128512; &#55296; \xe9 \x80 x"));

    Reading r(bytes);
    ASSERT_TRUE(r.Result.Accepted);
    PageDocument expected = test::AsReadBack(saved, kProgramFolder);
    expected.TextItems[kClipboardSlot] = r.Doc.TextItems[kClipboardSlot];
    EXPECT_EQ(r.Doc, expected);
}

// The texts each hold what was typed, references included; a character the code page lacks
// is stored as a reference and read back as itself.
TEST(ProjectReaderRoundTrip, TypedReferencesSurviveInEveryText)
{
    const QString typed = u"&#34; &#38;amp; &#8364; &#937; &#0937; \u03a9 \u2192 &"_s;
    PageDocument saved = NewPage();
    saved.PageTitle = typed;
    saved.WebImagePath = typed;
    for (int i = 0; i < kSlotCount; ++i) {
        ImageItem& image = saved.ImageItems[i];
        image.Link = image.AltTag = saved.TextItems[i].Content = typed + QString::number(i);
    }
    Reading r(ProjectFileBytes(saved));
    ASSERT_TRUE(r.Result.Accepted);
    PageDocument expected = test::AsReadBack(saved, kProgramFolder);
    expected.TextItems[kClipboardSlot] = r.Doc.TextItems[kClipboardSlot];
    EXPECT_EQ(r.Doc, expected);
}

// A text other than a story cannot hold a double quote: it is stored as "&#34;", which reads
// back as those characters (a page shows them as a quote), and from then on stays as it is.
TEST(ProjectReaderRoundTrip, QuoteInOtherTextsBecomesAReference)
{
    PageDocument saved = NewPage();
    saved.PageTitle = u"say \"hi\""_s;
    saved.ImageItems[0].AltTag = u"a \"b\" c"_s;
    const QByteArray bytes = ProjectFileBytes(saved);
    Reading r(bytes);
    ASSERT_TRUE(r.Result.Accepted);
    EXPECT_EQ(r.Doc.PageTitle, u"say &#34;hi&#34;"_s);
    EXPECT_EQ(r.Doc.ImageItems[0].AltTag, u"a &#34;b&#34; c"_s);
    EXPECT_EQ(ProjectFileBytes(r.Doc), bytes);
}

// A file in the original format holds each text as typed (a story with "}}}" for its quotes):
// a reference in it stays text, so it means in a page what it meant before.
TEST(ProjectReaderRoundTrip, OlderFileTextsReadAsTyped)
{
    ItemGrid grid = test::SplitFile(NewPageBytes());
    grid[10][0] = R"("Tom &#38;amp; Jerry &#8364;")";  // page title
    grid[0][20] = R"("page.html?a=1&#38;b=2")";        // link
    grid[0][21] = R"("a &#34;b&#34; c &#150;")";       // alt text
    grid[0][23] = R"("<p title=}}}&#34;}}}>&#38;amp; &#937;</p>")";
    Reading r(test::JoinFile(grid));
    ASSERT_TRUE(r.Result.Accepted);
    EXPECT_EQ(r.Doc.PageTitle, u"Tom &#38;amp; Jerry &#8364;"_s);
    EXPECT_EQ(r.Doc.ImageItems[0].Link, u"page.html?a=1&#38;b=2"_s);
    EXPECT_EQ(r.Doc.ImageItems[0].AltTag, u"a &#34;b&#34; c &#150;"_s);
    EXPECT_EQ(r.Doc.TextItems[0].Content, u"<p title=\"&#34;\">&#38;amp; \u03a9</p>"_s);
}

TEST(ProjectReaderSlots, FreeGeometryMakesAFreeSlotAndClassesArePlaced)
{
    PageDocument saved = NewPage();
    saved.TextItems[0].Content = u"text in a box at the free place"_s;
    saved.TextItems[0].Placed = true;
    saved.TextItems[1].Kind = 1;
    saved.TextItems[1].Left = kClassLeft;
    saved.TextItems[1].Placed = true;
    saved.ImageItems[2].Width = 151;

    Reading r(ProjectFileBytes(saved));
    ASSERT_TRUE(r.Result.Accepted);
    EXPECT_FALSE(r.Doc.TextItems[0].Placed);
    EXPECT_TRUE(IsFreeTextSlot(r.Doc.TextItems[0]));
    EXPECT_TRUE(r.Doc.TextItems[1].Placed);
    EXPECT_TRUE(IsTextClass(r.Doc.TextItems[1]));
    EXPECT_TRUE(r.Doc.ImageItems[2].Placed);
    EXPECT_FALSE(r.Doc.ImageItems[3].Placed);
    EXPECT_EQ(r.Run.TextClassesExist, kTrue);
    EXPECT_EQ(r.Run.ImageBoxesExist, kTrue);
}

TEST(ProjectReaderSlots, EmptyOrZeroNamesBecomeDefaultNames)
{
    ItemGrid grid = test::SplitFile(NewPageBytes());
    grid[3][5] = "\"\"";   // text name
    grid[3][6] = "\"0\"";  // image name
    grid[4][5] = "\"0\"";
    grid[4][6] = "";
    grid[5][5] = "\"00\"";
    Reading r(test::JoinFile(grid));
    ASSERT_TRUE(r.Result.Accepted);
    EXPECT_EQ(r.Doc.TextItems[3].Name, u"text4"_s);
    EXPECT_EQ(r.Doc.ImageItems[3].Name, u"image4"_s);
    EXPECT_EQ(r.Doc.TextItems[4].Name, u"text5"_s);
    EXPECT_EQ(r.Doc.ImageItems[4].Name, u"image5"_s);
    EXPECT_EQ(r.Doc.TextItems[5].Name, u"00"_s);
}

// Number items, as found in record 0 at the text width (position 29, 16 bits) and the text top
// (position 26, 32 bits). An item that can't be read leaves the new-page value (150 and 17).
TEST(ProjectReaderItems, NumbersMustBeWholeAndFitTheirField)
{
    const struct {
        const char* Item;
        int Width;
        int Top;
    } cases[] = {
        {"42", 42, 42},
        {" 42 ", 42, 42},
        {"+42", 42, 42},
        {"-1", -1, -1},
        {"0007", 7, 7},
        {"32767", 32767, 32767},
        {"-32768", -32768, -32768},
        {"32768", 150, 32768},
        {"70000", 150, 70000},
        {"-32769", 150, -32769},
        {"2147483647", 150, 2147483647},
        {"-2147483648", 150, -2147483648LL},
        {"2147483648", 150, 17},
        {"99999999999999999999999", 150, 17},
        {"", 150, 17},
        {"-", 150, 17},
        {"4 2", 150, 17},
        {"0x10", 150, 17},
        {"1.5", 150, 17},
        {"\"42\"", 150, 17},
        {"#TRUE#", 150, 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Item);
        ItemGrid grid = test::SplitFile(NewPageBytes());
        grid[0][28] = c.Item;
        grid[0][25] = c.Item;
        Reading r(test::JoinFile(grid));
        ASSERT_TRUE(r.Result.Accepted);
        EXPECT_EQ(r.Doc.TextItems[0].Width, c.Width);
        EXPECT_EQ(r.Doc.TextItems[0].Top, c.Top);
        EXPECT_EQ(r.Doc.TextItems[0].Height, 150);  // the next item is read as usual
    }
}

TEST(ProjectReaderItems, PageHeightTakesTheWholeNumberOfItsItem)
{
    for (const auto& [item, height] : {std::pair{"1234", 1234.0F}, std::pair{"70000", 1000.0F},
                                       std::pair{"\"tall\"", 1000.0F}}) {
        ItemGrid grid = test::SplitFile(NewPageBytes());
        grid[0][2] = item;
        EXPECT_EQ(Reading(test::JoinFile(grid)).Doc.PageHeight, height) << item;
    }
}

TEST(ProjectReaderItems, UnquotedTextIsTakenAsItStands)
{
    ItemGrid grid = test::SplitFile(NewPageBytes());
    grid[0][0] = " Vellumo DTP V4 ";
    grid[2][30] = "Verdana";
    grid[3][41] = R"(dou"ble")";  // a quote can only stand in an unquoted item
    Reading r(test::JoinFile(grid));
    ASSERT_TRUE(r.Result.Accepted);
    EXPECT_EQ(r.Doc.TextItems[2].FontFace, u"Verdana"_s);
    EXPECT_EQ(r.Doc.TextItems[3].BorderStyle, u"dou&#34;ble&#34;"_s);
    EXPECT_EQ(Reading(ProjectFileBytes(r.Doc)).Doc, r.Doc);
}

TEST(ProjectReaderItems, MissingClosingQuoteTakesTheRestOfTheFile)
{
    const QByteArray bytes = NewPageBytes();
    const qsizetype recordEnd = bytes.indexOf("\r\n") + 2;
    const QByteArray file = bytes.left(recordEnd) + "\"Unfinished, with commas\r\nand lines,3";
    Reading r(file);
    ASSERT_TRUE(r.Result.Accepted);
    EXPECT_EQ(r.Doc.LinkStyle.Link.Decoration, u"Unfinished, with commas\r\nand lines,3"_s);
    EXPECT_EQ(r.Doc.PageWidth, 700);
    EXPECT_EQ(r.Doc.TextItems[1].Name, u"text2"_s);
}

TEST(ProjectReaderItems, HugeTextItemIsReadWhole)
{
    const qsizetype size = 50 * 1024 * 1024;
    ItemGrid grid = test::SplitFile(NewPageBytes());
    grid[0][23] = '"' + QByteArray(size, 'a') + '"';
    Reading r(test::JoinFile(grid));
    ASSERT_TRUE(r.Result.Accepted);
    EXPECT_EQ(r.Doc.TextItems[0].Content.size(), size);
    EXPECT_EQ(r.Doc.TextItems[0].Locked, kFalse);
    EXPECT_EQ(r.Doc.TextItems[49].Order, 3);
}

TEST(ProjectReaderShortFiles, FirstRecordAloneIsAccepted)
{
    ItemGrid grid = test::SplitFile(NewPageBytes());
    grid[0][9] = "1";  // a text class
    grid[0][26] = "13333";
    grid[0][8] = "25";  // snap size
    Reading r(test::JoinFile({grid[0]}));
    ASSERT_TRUE(r.Result.Accepted);
    EXPECT_TRUE(IsTextClass(r.Doc.TextItems[0]));
    EXPECT_TRUE(r.Doc.TextItems[0].Placed);
    EXPECT_EQ(r.Doc.SnapSize, 25);

    // Everything else is as on a new page made from the page that was open before, which keeps
    // the settings a new page keeps.
    PageDocument expected = test::AsReadBack(NewPageFrom(test::EveryFieldPage()), kProgramFolder);
    expected.TextItems[0] = r.Doc.TextItems[0];
    expected.TextItems[kClipboardSlot] = r.Doc.TextItems[kClipboardSlot];
    expected.SnapSize = 25;
    expected.UserPalette.Swatch3.Blue = 0;  // also in record 0
    EXPECT_EQ(r.Doc, expected);
}

// Every cut of a file is read without harm; the signature alone decides acceptance.
TEST(ProjectReaderShortFiles, TruncationAnywhereIsSafe)
{
    const QByteArray bytes = ProjectFileBytes(test::EveryFieldPage());
    const qsizetype signatureEnd = qsizetype(std::strlen("\"Vellumo DTP V4"));
    for (qsizetype n = 0; n <= bytes.size(); n += (n < 200 ? 1 : 97)) {
        Reading r(QByteArrayView(bytes).first(n));
        EXPECT_EQ(r.Result.Accepted, n >= signatureEnd) << n;
    }
}

TEST(ProjectReaderRejection, WrongSignatureLeavesANewPage)
{
    for (const char* signature : {"\"Vellumo DTP V3\"", "\"vellumo dtp v4\"", "\"Vellumo DTP V4 \"",
                                  "\"\"", "0", "\"Vellumo DTP V4x\""}) {
        SCOPED_TRACE(signature);
        ItemGrid grid = test::SplitFile(ProjectFileBytes(test::EveryFieldPage()));
        grid[0][0] = signature;
        ExpectRejected(Reading(test::JoinFile(grid)));
    }
}

// The settings a new page keeps (palette, snapping, ...) stay the user's own: a rejected file
// leaves none of its values in them.
TEST(ProjectReaderRejection, RejectedFileLeavesNothingBehind)
{
    ItemGrid grid = test::SplitFile(NewPageBytes());
    grid[0][0] = "\"Not a project\"";
    grid[0][8] = "50";  // snap size
    grid[0][3] = "99";  // Swatch3 blue
    grid[7][4] = "1";   // list state of slot 7
    Reading r(test::JoinFile(grid));
    const PageDocument before = test::EveryFieldPage();
    ExpectRejected(r);
    EXPECT_EQ(r.Doc.SnapSize, before.SnapSize);
    EXPECT_EQ(r.Doc.UserPalette, before.UserPalette);
    EXPECT_EQ(r.Doc.TextItems[7].ListState, before.TextItems[7].ListState);
    EXPECT_EQ(r.Doc.TextItems[kClipboardSlot].Content, u"copied properties"_s);
}

TEST(ProjectReaderRejection, EmptyAndRandomBytesAreRejected)
{
    ExpectRejected(Reading(QByteArrayView()));
    ExpectRejected(Reading(QByteArray("\r\n")));
    std::mt19937 random(20240611);
    for (int round = 0; round < 20; ++round) {
        QByteArray bytes(qsizetype(random() % 20000), Qt::Uninitialized);
        for (char& b : bytes) {
            b = static_cast<char>(random());
        }
        ExpectRejected(Reading(bytes));
        // The same bytes behind a good signature are read without harm.
        Reading accepted("\"Vellumo DTP V4\"," + bytes);
        EXPECT_TRUE(accepted.Result.Accepted);
    }
}

TEST(ProjectReaderFiles, ReadsASavedFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"page.vel4"_s);
    const PageDocument saved = test::EveryFieldPage();
    ASSERT_TRUE(SaveProjectFile(saved, path).Ok());

    PageDocument doc = NewPage();
    RunState run;
    EXPECT_TRUE(ReadProjectFile(doc, run, path, kProgramFolder).Accepted);
    PageDocument expected = test::AsReadBack(saved, kProgramFolder);
    expected.TextItems[kClipboardSlot] = doc.TextItems[kClipboardSlot];
    EXPECT_EQ(doc, expected);
}

// Reads a file into a page that was in use, as the program does.
struct FileReading {
    PageDocument Doc = test::EveryFieldPage();
    RunState Run;
    ProjectReadResult Result;

    explicit FileReading(const QString& path)
    {
        Run.TextBoxesExist = kTrue;
        Result = ReadProjectFile(Doc, Run, path, kProgramFolder);
    }
    void ExpectNewPage() const
    {
        EXPECT_FALSE(Result.Accepted);
        EXPECT_EQ(Result.ErrorTitle, u"File Cannot Be Opened"_s);
        EXPECT_EQ(Doc, NewPageFrom(test::EveryFieldPage()));
        EXPECT_EQ(Run.TextBoxesExist, kFalse);
    }
};

// A file that can't be read says so with the system's reason; none of these is called a file
// of the wrong kind. The paths through a file and a folder fail for any user, root included.
TEST(ProjectReaderFiles, UnreadableFileSaysWhy)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plainFile = dir.filePath(u"plain.txt"_s);
    ASSERT_TRUE(WriteFileAtomically(plainFile, "plain").Ok());
    const QString missing = dir.filePath(u"missing.vel4"_s);

    for (const QString& path : {missing, dir.path(), plainFile + u"/page.vel4"_s}) {
        SCOPED_TRACE(qPrintable(path));
        QFile probe(path);
        ASSERT_FALSE(probe.open(QIODevice::ReadOnly));
        FileReading r(path);
        r.ExpectNewPage();
        EXPECT_EQ(r.Result.ErrorText, ProjectUnreadableText(path, probe.errorString()));
        EXPECT_TRUE(r.Result.ErrorText.contains(probe.errorString()));
    }
    EXPECT_EQ(FileReading(missing).Result.ErrorText,
              u"The file \""_s + missing + u"\" could not be opened: No such file or directory."_s);
}

TEST(ProjectReaderFiles, FileOverTheSizeLimitSaysSo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"huge.vel4"_s);
    QFile huge(path);
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(kMaxReadBytes + 1));  // sparse: takes no room on the disk
    huge.close();

    FileReading r(path);
    r.ExpectNewPage();
    EXPECT_EQ(r.Result.ErrorText, u"The file \""_s + path +
                                      u"\" could not be opened: it is larger than 256 MB, the "
                                      u"most a project file may hold."_s);
}

// A file that opens but is no project keeps the message it always had.
TEST(ProjectReaderFiles, FileOfAnotherKindIsRejectedAsBefore)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"notes.vel4"_s);
    ASSERT_TRUE(WriteFileAtomically(path, "Some notes, not a page\r\n").Ok());
    FileReading r(path);
    r.ExpectNewPage();
    EXPECT_EQ(r.Result.ErrorText,
              u"This is not a Vellumo DTP Version 4 file, or it has become corrupted."_s);
}

}  // namespace
}  // namespace vellumo
