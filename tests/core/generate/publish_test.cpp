/*
 * Tests publishing a page into a folder. PlanPublish turns the page, its run state and the publish
 * choices into a plan: page files (index.html and, for a linked sheet, style1.css), picture copies
 * and naming problems. WritePublishedFolder carries out a plan in a destination folder and reports
 * what it copied and what went wrong. The fixture fills one temporary folder with pictures and
 * publishes into another. The tests compare planned bytes with what Save HTML writes and cover
 * each kind of problem, including failed writes, links, pipes and blocked folders. The last test
 * checks the text DescribeProblem gives.
 */
#include "generate/publish_folder.h"
#include "generate/publish_plan.h"

#include "generate/output_files.h"
#include "project/project_reader.h"
#include "test_page.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ostream>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {

// Defined in the library's namespace so googletest finds it by argument-dependent lookup and
// prints a problem as its description in failure messages.
void PrintTo(const PublishProblem& problem, std::ostream* os)
{
    *os << DescribeProblem(problem).toStdString();
}

namespace {

using Kind = PublishProblem::Kind;
using testing::TestPage;

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives "(missing)", which no expected content equals, so an
    // absent file fails a comparison instead of matching empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void MakeFile(const QString& path, const QByteArray& bytes)
{
    // Parent folders are made first, so nested names such as "sub/b.jpg" can be written.
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(WriteFileAtomically(path, bytes).Ok()) << path.toStdString();
}

void MakeLink(const QString& target, const QString& link)
{
    // The target need not exist; the style sheet test makes a link that leads nowhere.
    ASSERT_TRUE(QFile::link(target, link)) << link.toStdString();
}

// A named pipe at `path`, opened for reading without waiting: a write into it neither blocks nor
// goes unseen. The descriptor, or -1.
int MakeOpenPipe(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // mkfifo fails if anything already has the name, and then -1 is returned without opening.
    if (mkfifo(name.constData(), 0644) != 0) {
        return -1;
    }
    return open(name.constData(), O_RDONLY | O_NONBLOCK);
}

// Plan order is kept, so a comparison also checks the order of the copies.
std::vector<std::pair<QString, QString>> Copies(const PublishPlan& plan)
{
    std::vector<std::pair<QString, QString>> copies;
    for (const PictureCopy& copy : plan.Pictures) {
        copies.emplace_back(copy.RelativePath, copy.Source);
    }
    return copies;
}

// Pictures in a folder of their own, a page to put them on and a folder to publish into.
class PublishTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // A temporary folder that could not be made would make every path below meaningless, so
        // the test stops.
        ASSERT_TRUE(pictures_.isValid() && published_.isValid());
        MakeFile(Picture(u"a.gif"_s), "GIF89a first");
        MakeFile(Picture(u"sub/b.jpg"_s), "JFIF second");
        // copy/a.gif has the same bytes as a.gif while other/a.gif differs, so one name can be
        // shared by the same picture and clash with a different one.
        MakeFile(Picture(u"copy/a.gif"_s), "GIF89a first");
        MakeFile(Picture(u"other/a.gif"_s), "GIF89a other");
        page_.AddWorkedExampleText();
        // The "é" in the title checks that page bytes match Save HTML's encoding.
        page_.doc.PageTitle = u"Caf\u00e9"_s;
    }

    QString Picture(const QString& name) const { return pictures_.filePath(name); }
    QString Published(const QString& name) const { return published_.filePath(name); }

    // An image box showing `file`, whose web file name is the part after the pictures folder.
    ImageItem& AddImage(int slot, const QString& name, const QString& file)
    {
        ImageItem& image = page_.PlaceImage(slot, name, 10 + 100 * slot, 20, 50, 60);
        // The path length plus 2 is the one-based position just past the pictures folder and its
        // slash, so the web file name becomes "a.gif" or "sub/b.jpg".
        TestPage::ChoosePicture(image, file, static_cast<int>(pictures_.path().size()) + 2);
        return image;
    }

    // What Save HTML writes for these choices.
    QByteArray SavedPage(bool embed, bool webPath)
    {
        // A copy, so the fixture's run state keeps its own embed and web path settings for the
        // tests that check them.
        RunState run = page_.run;
        run.EmbedStyleSheet = embed ? kTrue : kFalse;
        run.UseWebImagePath = webPath ? kTrue : kFalse;
        run.HtmlFileName = pictures_.filePath(u"saved.html"_s);
        EXPECT_TRUE(WriteHtmlFile(page_.doc, run).Ok());
        return FileBytes(run.HtmlFileName);
    }

    PublishPlan Plan(const PublishChoices& choices = {})
    {
        return PlanPublish(page_.doc, page_.run, choices, u"/opt/vellumo"_s);
    }

    QTemporaryDir pictures_;
    QTemporaryDir published_;
    TestPage page_;
};

TEST_F(PublishTest, PicturesGoWhereTheWebImagePathPutsThem)
{
    page_.doc.WebImagePath = u"images/"_s;
    AddImage(0, u"logo"_s, Picture(u"a.gif"_s));
    AddImage(1, u"photo"_s, Picture(u"sub/b.jpg"_s));
    // The embed choice and the web path a preview or Save HTML left behind do not count.
    page_.run.EmbedStyleSheet = kFalse;
    page_.run.UseWebImagePath = kFalse;

    const PublishPlan plan = Plan();
    EXPECT_TRUE(plan.Problems.empty());
    ASSERT_EQ(plan.Pages.size(), 1U);
    EXPECT_EQ(plan.Pages[0].RelativePath, u"index.html"_s);
    // Default choices give the same bytes as Save HTML with the sheet embedded and the web image
    // path used.
    EXPECT_EQ(plan.Pages[0].Bytes, SavedPage(true, true));
    // Planning reads the run state without changing it.
    EXPECT_EQ(page_.run.EmbedStyleSheet, kFalse);
    EXPECT_EQ(page_.run.UseWebImagePath, kFalse);

    int calls = 0;
    const PublishOutcome outcome =
        WritePublishedFolder(plan, Published(u"new/site"_s), [&](int handled, int total) {
            EXPECT_EQ(handled, ++calls);
            EXPECT_EQ(total, 2);
        });
    EXPECT_TRUE(outcome.Complete());
    EXPECT_EQ(outcome.PicturesCopied, 2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(FileBytes(Published(u"new/site/index.html"_s)), SavedPage(true, true));
    EXPECT_EQ(FileBytes(Published(u"new/site/images/a.gif"_s)), "GIF89a first");
    EXPECT_EQ(FileBytes(Published(u"new/site/images/sub/b.jpg"_s)), "JFIF second");
    // An embedded sheet means no style1.css is written.
    EXPECT_FALSE(QFile::exists(Published(u"new/site/style1.css"_s)));
    EXPECT_TRUE(FileBytes(Published(u"new/site/index.html"_s)).contains("src=\"images/a.gif\""));
}

// style1.css is the page's own style sheet, or the style sheet editor's text when it is in
// force; it is never written for an embedded style sheet.
TEST_F(PublishTest, LinkedStyleSheetIsGeneratedOrEdited)
{
    AddImage(0, u"logo"_s, Picture(u"a.gif"_s));
    RunState run = page_.run;
    run.EmbedStyleSheet = kFalse;
    const QByteArray generated =
        GeneratePageOutput(page_.doc, run, HtmlPurpose::Save, false).StyleSheetBytes;

    // Choices are, in order: embed the sheet, use the web path, and optional edited sheet text.
    const PublishPlan linked = Plan({false, true, std::nullopt});
    ASSERT_EQ(linked.Pages.size(), 2U);
    EXPECT_EQ(linked.Pages[0].Bytes, SavedPage(false, true));
    EXPECT_EQ(linked.Pages[1].RelativePath, u"style1.css"_s);
    EXPECT_EQ(linked.Pages[1].Bytes, generated);

    const PublishPlan edited = Plan({false, true, u".logo {top: 1px}\r\n\u0416\u00e9"_s});
    ASSERT_EQ(edited.Pages.size(), 2U);
    // The expected bytes show how edited text is written: "é" becomes the single byte 0xE9, and
    // "Ж", which needs more than one byte, becomes the CSS escape "\000416".
    EXPECT_EQ(edited.Pages[1].Bytes, QByteArray(".logo {top: 1px}\r\n\\000416\xe9"));

    // Embedding ignores edited text and plans only the page.
    const PublishPlan embedded = Plan({true, true, u"ignored"_s});
    EXPECT_EQ(embedded.Pages.size(), 1U);

    ASSERT_TRUE(WritePublishedFolder(edited, published_.path()).Complete());
    EXPECT_EQ(FileBytes(Published(u"style1.css"_s)), edited.Pages[1].Bytes);
    // With no web path set, the picture goes beside the page under its bare web file name.
    EXPECT_EQ(FileBytes(Published(u"a.gif"_s)), "GIF89a first");
}

// Every picture that cannot be where the page looks for it is listed; the others are copied.
TEST_F(PublishTest, PicturesThatCannotBePlacedAreListed)
{
    page_.doc.WebImagePath = u"images/"_s;
    AddImage(0, u"first"_s, Picture(u"a.gif"_s));
    // The same file under the same name, and the same bytes under the same name from "copied",
    // raise no problem and give no second copy.
    AddImage(1, u"again"_s, Picture(u"a.gif"_s));
    AddImage(2, u"copied"_s, Picture(u"copy/a.gif"_s)).WebFileName = u"a.gif"_s;
    // Different bytes under a name already taken give SharedName, and Other names the box whose
    // picture the folder keeps.
    AddImage(3, u"clash"_s, Picture(u"other/a.gif"_s)).WebFileName = u"a.gif"_s;
    page_.PlaceImage(4, u"empty"_s, 5, 5, 5, 5);
    AddImage(5, u"gone"_s, Picture(u"missing.gif"_s));
    AddImage(6, u"up"_s, Picture(u"sub/b.jpg"_s)).WebFileName = u"../../b.jpg"_s;
    AddImage(7, u"page"_s, Picture(u"sub/b.jpg"_s)).WebFileName = u"../index.html"_s;
    // An empty web file name leaves only the web path "images/", which names a folder, not a file.
    AddImage(8, u"folder"_s, Picture(u"sub/b.jpg"_s)).WebFileName.clear();
    AddImage(9, u"photo"_s, Picture(u"sub/b.jpg"_s));
    page_.doc.BackgroundImageMode = 3;
    page_.doc.BackgroundImageFile = Picture(u"a.gif"_s);
    // BackgroundImageUrlFor gives the local address Save HTML writes. Publishing copies the
    // background beside the page and rewrites the address to "a.gif".
    page_.doc.BackgroundImageUrl = BackgroundImageUrlFor(page_.doc.BackgroundImageFile);

    const PublishPlan plan = Plan();
    // The background is copied beside the page, which refers to it there.
    const std::vector<std::pair<QString, QString>> copies{
        {u"images/a.gif"_s, Picture(u"a.gif"_s)},
        {u"images/sub/b.jpg"_s, Picture(u"sub/b.jpg"_s)},
        {u"a.gif"_s, Picture(u"a.gif"_s)}};
    EXPECT_EQ(Copies(plan), copies);
    const std::vector<PublishProblem> problems{
        {Kind::SharedName, u"clash"_s, u"images/a.gif"_s, Picture(u"other/a.gif"_s), u"first"_s},
        {Kind::NoPicture, u"empty"_s, u"images/"_s, {}, {}},
        {Kind::Missing, u"gone"_s, u"images/missing.gif"_s, Picture(u"missing.gif"_s), {}},
        {Kind::OutsideFolder, u"up"_s, u"images/../../b.jpg"_s, Picture(u"sub/b.jpg"_s), {}},
        {Kind::PageFileName, u"page"_s, u"images/../index.html"_s, Picture(u"sub/b.jpg"_s), {}},
        {Kind::NoFileName, u"folder"_s, u"images/"_s, Picture(u"sub/b.jpg"_s), {}},
    };
    // Problems come in slot order. "up" climbs out of the folder, and "page" resolves to
    // index.html, the page's own file name.
    EXPECT_EQ(plan.Problems, problems);

    const PublishOutcome outcome = WritePublishedFolder(plan, published_.path());
    EXPECT_EQ(outcome.Problems, problems);
    EXPECT_FALSE(outcome.WriteFailed());
    // Naming problems leave WriteFailed false, yet the publish is not Complete.
    EXPECT_FALSE(outcome.Complete());
    EXPECT_EQ(FileBytes(Published(u"images/a.gif"_s)), "GIF89a first");
    EXPECT_EQ(FileBytes(Published(u"images/sub/b.jpg"_s)), "JFIF second");
    EXPECT_EQ(FileBytes(Published(u"a.gif"_s)), "GIF89a first");
    // Save HTML's page, but for the background's address.
    const QByteArray saved = SavedPage(true, true);
    const QByteArray localBackground = page_.doc.BackgroundImageUrl.toUtf8();
    ASSERT_TRUE(saved.contains(localBackground));
    EXPECT_EQ(FileBytes(Published(u"index.html"_s)),
              QByteArray(saved).replace(localBackground, "a.gif"));
}

// Without the web server image path, and with a web path that is an address of its own, the
// page refers to every picture outside the folder.
TEST_F(PublishTest, AbsoluteImageAddressesLeaveTheFolder)
{
    AddImage(0, u"logo"_s, Picture(u"a.gif"_s));
    const PublishPlan local = Plan({true, false, std::nullopt});
    ASSERT_EQ(local.Problems.size(), 1U);
    EXPECT_EQ(local.Problems[0].What, Kind::OutsideFolder);
    EXPECT_EQ(local.Problems[0].Reference, u"file://"_s + Picture(u"a.gif"_s));
    EXPECT_EQ(local.Pages[0].Bytes, SavedPage(true, false));

    // An absolute path, a full URL and a path that climbs up all leave the folder, so no picture
    // is planned for copying.
    for (const QString& webPath : {u"/images/"_s, u"http://example.com/img/"_s, u"../"_s}) {
        page_.doc.WebImagePath = webPath;
        const PublishPlan plan = Plan();
        ASSERT_EQ(plan.Problems.size(), 1U) << webPath.toStdString();
        EXPECT_EQ(plan.Problems[0].What, Kind::OutsideFolder);
        EXPECT_TRUE(plan.Pictures.empty());
    }
}

TEST_F(PublishTest, ExamplePagePicturesComeFromTheProgramFolder)
{
    // The program's data folder, reached from the test data folder, holds the example project and
    // its pictures.
    const QString programFolder = QStringLiteral(VELLUMO_TEST_DATA) + u"/../../../data"_s;
    PageDocument doc;
    RunState run;
    ASSERT_TRUE(
        ReadProjectFile(doc, run, programFolder + u"/Example_Page.k62m"_s, programFolder).Accepted);
    const PublishPlan plan = PlanPublish(doc, run, {}, programFolder);
    EXPECT_TRUE(plan.Problems.empty());
    ASSERT_EQ(plan.Pictures.size(), 4U);
    const PublishOutcome outcome = WritePublishedFolder(plan, published_.path());
    EXPECT_TRUE(outcome.Complete());
    for (const PictureCopy& copy : plan.Pictures) {
        // Each picture is copied from the same relative path under the program folder.
        EXPECT_TRUE(copy.RelativePath.startsWith(u"Q7b3Tp8Gs_"_s));
        EXPECT_EQ(FileBytes(Published(copy.RelativePath)),
                  FileBytes(programFolder + u'/' + copy.RelativePath));
    }
}

// A file that cannot be written is reported with the reason and the rest is still written.
TEST_F(PublishTest, FailedWritesAreReportedAndTheRestIsWritten)
{
    page_.doc.WebImagePath = u"images/"_s;
    AddImage(0, u"logo"_s, Picture(u"a.gif"_s));
    AddImage(1, u"photo"_s, Picture(u"sub/b.jpg"_s));
    AddImage(2, u"third"_s, Picture(u"other/a.gif"_s)).WebFileName = u"c.gif"_s;
    const PublishPlan plan = Plan({false, true, std::nullopt});
    ASSERT_TRUE(plan.Problems.empty());
    // Folders in the way of index.html and of one picture; another picture gone since.
    ASSERT_TRUE(QDir().mkpath(Published(u"index.html"_s)));
    ASSERT_TRUE(QDir().mkpath(Published(u"images/a.gif"_s)));
    // The picture is removed after planning, so it is found unreadable only when writing.
    ASSERT_TRUE(QFile::remove(Picture(u"other/a.gif"_s)));

    const PublishOutcome outcome = WritePublishedFolder(plan, published_.path());
    EXPECT_TRUE(outcome.WriteFailed());
    EXPECT_EQ(outcome.PicturesCopied, 1);
    // Problems follow the order of the writes: page files first, then pictures in plan order.
    ASSERT_EQ(outcome.Problems.size(), 3U);
    EXPECT_EQ(outcome.Problems[0].What, Kind::WriteFailed);
    EXPECT_EQ(outcome.Problems[0].Path, Published(u"index.html"_s));
    // Other carries the reason the write failed.
    EXPECT_FALSE(outcome.Problems[0].Other.isEmpty());
    EXPECT_EQ(outcome.Problems[1].What, Kind::WriteFailed);
    EXPECT_EQ(outcome.Problems[1].Path, Published(u"images/a.gif"_s));
    EXPECT_EQ(outcome.Problems[2].What, Kind::Unreadable);
    EXPECT_EQ(outcome.Problems[2].Subject, u"third"_s);
    EXPECT_EQ(FileBytes(Published(u"style1.css"_s)), plan.Pages[1].Bytes);
    EXPECT_EQ(FileBytes(Published(u"images/sub/b.jpg"_s)), "JFIF second");

    // A folder that cannot be made is one failure, and nothing else is tried.
    MakeFile(Published(u"file"_s), "x");
    // A file where a parent folder must be stops the whole publish, with the destination itself as
    // the failed path.
    const PublishOutcome blocked = WritePublishedFolder(plan, Published(u"file/site"_s));
    ASSERT_EQ(blocked.Problems.size(), 1U);
    EXPECT_EQ(blocked.Problems[0].What, Kind::WriteFailed);
    EXPECT_EQ(blocked.Problems[0].Path, Published(u"file/site"_s));
    EXPECT_FALSE(blocked.Problems[0].Other.isEmpty());
}

// Links already in the folder are never written through, whether they lead to a folder, a file
// or nowhere, and a named pipe is never opened: each is listed and left as it is, and the rest
// of the folder is still written.
TEST_F(PublishTest, LinksAndSpecialFilesInTheFolderAreLeftAsTheyAre)
{
    page_.doc.WebImagePath = u"images/"_s;
    AddImage(0, u"logo"_s, Picture(u"a.gif"_s));
    AddImage(1, u"photo"_s, Picture(u"sub/b.jpg"_s)).WebFileName = u"photos/b.jpg"_s;
    const PublishPlan plan = Plan({false, true, std::nullopt});
    ASSERT_TRUE(plan.Problems.empty());
    const QString elsewhere = Picture(u"elsewhere"_s);
    MakeFile(elsewhere + u"/page.html"_s, "mine");
    // "images" is a link to a folder, "index.html" a link to an existing file, and "style1.css" a
    // link to a file that does not exist.
    MakeLink(elsewhere, Published(u"images"_s));
    MakeLink(elsewhere + u"/page.html"_s, Published(u"index.html"_s));
    MakeLink(elsewhere + u"/new.css"_s, Published(u"style1.css"_s));
    ASSERT_TRUE(QDir().mkpath(Published(u"images2"_s)));
    MakeLink(elsewhere, Published(u"images2/photos"_s));
    page_.doc.WebImagePath = u"images2/"_s;

    const PublishPlan deeper = Plan({false, true, std::nullopt});
    PublishPlan both = plan;
    // Adds the deeper plan's photo copy to the first plan, so a single write meets a link at the
    // top level and one level down.
    both.Pictures.push_back(deeper.Pictures[1]);
    const PublishOutcome outcome = WritePublishedFolder(both, published_.path());
    // For a picture, Path is the link met on the way, not the full target path. Page files have an
    // empty subject.
    const std::vector<PublishProblem> problems{
        {Kind::NotAPlainFile, {}, u"index.html"_s, Published(u"index.html"_s), {}},
        {Kind::NotAPlainFile, {}, u"style1.css"_s, Published(u"style1.css"_s), {}},
        {Kind::NotAPlainFile, u"logo"_s, u"images/a.gif"_s, Published(u"images"_s), {}},
        {Kind::NotAPlainFile, u"photo"_s, u"images/photos/b.jpg"_s, Published(u"images"_s), {}},
        {Kind::NotAPlainFile,
         u"photo"_s,
         u"images2/photos/b.jpg"_s,
         Published(u"images2/photos"_s),
         {}},
    };
    EXPECT_EQ(outcome.Problems, problems);
    EXPECT_FALSE(outcome.WriteFailed());
    EXPECT_EQ(outcome.PicturesCopied, 0);
    // Nothing reached the folder the links lead to: it still holds only its own page.html.
    EXPECT_EQ(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{u"page.html"_s});
    EXPECT_EQ(FileBytes(elsewhere + u"/page.html"_s), "mine");
    for (const QString& link : {u"images"_s, u"index.html"_s, u"style1.css"_s}) {
        EXPECT_TRUE(QFileInfo(Published(link)).isSymLink()) << link.toStdString();
    }

    // A pipe where the page goes is listed, never opened; the style sheet is still written.
    QTemporaryDir other;
    const int pipe = MakeOpenPipe(other.filePath(u"index.html"_s));
    ASSERT_GE(pipe, 0);
    const PublishOutcome piped = WritePublishedFolder(plan, other.path());
    char got = 0;
    // read gives 0 or -1 when nothing was written into the pipe; a positive count means the page
    // went in.
    EXPECT_LE(read(pipe, &got, 1), 0) << "the page went into the pipe";
    close(pipe);
    ASSERT_FALSE(piped.Problems.empty());
    EXPECT_EQ(piped.Problems[0],
              (PublishProblem{
                  Kind::NotAPlainFile, {}, u"index.html"_s, other.filePath(u"index.html"_s), {}}));
    EXPECT_EQ(FileBytes(other.filePath(u"style1.css"_s)), plan.Pages[1].Bytes);
    EXPECT_EQ(FileBytes(other.filePath(u"images/a.gif"_s)), "GIF89a first");
}

// A picture's address that runs through a folder named like another file of the page, or that
// names a folder holding another picture, cannot be in the folder: a naming problem, listed
// like the others, and no write fails over it.
TEST_F(PublishTest, NamesThatCannotShareTheFolderAreListed)
{
    // With no web path, the web file names are the picture addresses, relative to the folder's
    // top.
    page_.doc.WebImagePath.clear();
    AddImage(0, u"first"_s, Picture(u"a.gif"_s));
    AddImage(1, u"inpage"_s, Picture(u"sub/b.jpg"_s)).WebFileName = u"index.html/b.jpg"_s;
    AddImage(2, u"incss"_s, Picture(u"sub/b.jpg"_s)).WebFileName = u"style1.css/b.jpg"_s;
    AddImage(3, u"inpic"_s, Picture(u"sub/b.jpg"_s)).WebFileName = u"a.gif/b.jpg"_s;
    AddImage(4, u"deep"_s, Picture(u"sub/b.jpg"_s)).WebFileName = u"pics/b.jpg"_s;
    // "pics" is also the folder that holds "deep"'s picture, so this box gets NameOfAFolder, and
    // Other names the picture inside.
    AddImage(5, u"folder"_s, Picture(u"other/a.gif"_s)).WebFileName = u"pics"_s;

    const PublishPlan plan = Plan({false, true, std::nullopt});
    const std::vector<PublishProblem> problems{
        {Kind::InsideAFile, u"inpage"_s, u"index.html/b.jpg"_s, Picture(u"sub/b.jpg"_s),
         u"index.html"_s},
        {Kind::InsideAFile, u"incss"_s, u"style1.css/b.jpg"_s, Picture(u"sub/b.jpg"_s),
         u"style1.css"_s},
        {Kind::InsideAFile, u"inpic"_s, u"a.gif/b.jpg"_s, Picture(u"sub/b.jpg"_s), u"a.gif"_s},
        {Kind::NameOfAFolder, u"folder"_s, u"pics"_s, Picture(u"other/a.gif"_s), u"pics/b.jpg"_s},
    };
    EXPECT_EQ(plan.Problems, problems);
    const PublishOutcome outcome = WritePublishedFolder(plan, published_.path());
    EXPECT_EQ(outcome.Problems, problems);
    // Only "first" and "deep" are copied, and the page is still written as a plain file.
    EXPECT_EQ(outcome.PicturesCopied, 2);
    EXPECT_TRUE(QFileInfo(Published(u"index.html"_s)).isFile());

    // With the style sheet embedded, style1.css is a name like any other.
    EXPECT_EQ(Plan().Problems.size(), 3U);
}

// Publishing into the folder the pictures are in leaves them as they are.
TEST_F(PublishTest, PicturesAlreadyInPlaceAreKept)
{
    AddImage(0, u"logo"_s, Picture(u"a.gif"_s));
    // Publishing into the pictures' own folder counts the picture as copied and leaves its bytes
    // unchanged.
    const PublishOutcome outcome = WritePublishedFolder(Plan(), pictures_.path());
    EXPECT_TRUE(outcome.Complete());
    EXPECT_EQ(outcome.PicturesCopied, 1);
    EXPECT_EQ(FileBytes(Picture(u"a.gif"_s)), "GIF89a first");
}

TEST_F(PublishTest, OnlyAMissingOrEmptyFolderReplacesNothing)
{
    EXPECT_TRUE(FolderIsEmptyOrNew(Published(u"new"_s)));
    EXPECT_TRUE(FolderIsEmptyOrNew(published_.path()));
    // A hidden file is enough to make the folder count as not empty.
    MakeFile(Published(u".hidden"_s), "x");
    EXPECT_FALSE(FolderIsEmptyOrNew(published_.path()));
}

TEST(PublishProblemTest, DescriptionsNameThePictureAndTheTrouble)
{
    // An empty subject means the background, which the description names as "Background".
    EXPECT_EQ(DescribeProblem({Kind::OutsideFolder, {}, u"file:///p/tile.gif"_s, {}, {}}),
              u"Background: the page refers to its picture as file:///p/tile.gif, outside the "
              u"folder."_s);
    EXPECT_EQ(DescribeProblem({Kind::SharedName, u"b"_s, u"a.gif"_s, u"/p/a.gif"_s, u"a"_s}),
              u"Image box b: the page refers to its picture as a.gif, the name of a different "
              u"picture of image box a; the folder holds that one."_s);
    EXPECT_EQ(DescribeProblem({Kind::Missing, u"logo"_s, u"a.gif"_s, u"/p/a.gif"_s, {}}),
              u"Image box logo: the picture /p/a.gif is missing."_s);
    EXPECT_EQ(DescribeProblem({Kind::WriteFailed, {}, {}, u"/w/index.html"_s, u"Disk full"_s}),
              u"Could not write /w/index.html: Disk full"_s);
    EXPECT_EQ(
        DescribeProblem({Kind::InsideAFile, u"b"_s, u"index.html/b.gif"_s, {}, u"index.html"_s}),
        u"Image box b: the page refers to its picture as index.html/b.gif, inside a folder "
        u"named index.html, which is a file of the page."_s);
    EXPECT_EQ(DescribeProblem({Kind::NameOfAFolder, u"b"_s, u"pics"_s, {}, u"pics/a.gif"_s}),
              u"Image box b: the page refers to its picture as pics, the name of the folder that "
              u"holds pics/a.gif."_s);
    EXPECT_EQ(DescribeProblem({Kind::NotAPlainFile, {}, u"index.html"_s, u"/w/index.html"_s, {}}),
              u"Nothing was written to /w/index.html: it is a link or a special file, which "
              u"publishing leaves as it is."_s);
}

}  // namespace
}  // namespace vellumo
