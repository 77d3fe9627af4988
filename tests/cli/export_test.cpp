/*
 * Runs the command-line exporter at VELLUMO_EXPORT_PATH as a separate process against a project
 * saved by the fixture. Each test compares what the exporter wrote with what WriteHtmlFile writes
 * from the same document for the same choices. The tests also pin the exit statuses the exporter
 * gives: 0 when all is written, 1 for a project it cannot read, 2 for usage errors, 3 for a failed
 * write, and 4 when publishing leaves something out. A test that changes the document saves it
 * again and completes it as after reading, so the expected page is built from the same state the
 * exporter reads.
 */
#include "generate/output_files.h"
#include "model/content_form.h"
#include "model/page_rules.h"
#include "project/project_writer.h"

#include "../core/io/special_files.h"
#include "../core/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

struct ExportRun {
    // Stays -1 when the process did not end normally, so a crash can never pass for a real exit
    // status.
    int ExitCode = -1;
    QByteArray Out;
    QString Err;
};

// Where the exporter's standard output goes: read by the test, a file, or closed.
struct StandardOutput {
    // Captured is the default, so Export reads the page back from the pipe unless a test asks for
    // a file or a closed descriptor.
    enum class Kind { Captured, File, Closed } Mode = Kind::Captured;
    QString Path;
};

// Starts the exporter, waits for it and gathers its exit status, its standard output as raw bytes
// and its standard error as text.
ExportRun Export(const QStringList& arguments, const StandardOutput& out = {},
                 const QString& workingFolder = {})
{
    QProcess process;
    // An empty folder leaves the process in the test's own working folder. Relative paths in the
    // arguments resolve against whichever folder this is.
    process.setWorkingDirectory(workingFolder);
    if (out.Mode == StandardOutput::Kind::File) {
        process.setStandardOutputFile(out.Path);
    }
    // The exporter path is passed as $0 and the arguments as $@, so every argument reaches the
    // exporter unchanged, without shell quoting.
    if (out.Mode == StandardOutput::Kind::Closed) {
        // The shell closes descriptor 1 before it becomes the exporter.
        process.start(u"/bin/sh"_s, QStringList{u"-c"_s, u"exec \"$0\" \"$@\" >&-"_s,
                                                QStringLiteral(VELLUMO_EXPORT_PATH)} +
                                        arguments);
    } else {
        process.start(QStringLiteral(VELLUMO_EXPORT_PATH), arguments);
    }
    // The wait lasts at most 30 seconds. This matters for a named pipe or a blocked write, which
    // would otherwise stall the whole test.
    process.waitForFinished(30000);
    // Standard error is decoded with the local 8-bit encoding, which is how the messages are
    // compared as QStrings below.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

// Returns an empty array when the file cannot be opened, so a missing file and an empty file
// compare as equal here.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A page with a box, a picture with a web path and a character Windows-1252 lacks.
struct ExportTest : ::testing::Test {
    QTemporaryDir dir;
    PageDocument doc;
    RunState run;
    QString project;

    // Starts from a reset page and fills text box 0 and image box 0. It saves the result as
    // page.vel4 in the temporary folder.
    void SetUp() override
    {
        ResetPage(doc, run);
        doc.PageTitle = u"Caf\u00e9 \u0416"_s;
        doc.WebImagePath = u"images/"_s;
        TextItem& box = doc.TextItems[0];
        box.Name = u"intro"_s;
        box.Top = 40;
        box.Content = u"<p>\"Hello\" \u20ac</p>"_s;
        QouteRid(doc, 0);
        ImageItem& image = doc.ImageItems[0];
        image.Name = u"logo"_s;
        image.ImageFile = u"/srv/pics/logo.gif"_s;
        // WebFileNameStart counts from 1, as the expected addresses show. Position 11 of
        // /srv/pics/logo.gif is the l of logo.gif, so the page refers to images/logo.gif.
        image.WebFileNameStart = 11;
        image.Top = 5;
        project = dir.filePath(u"page.vel4"_s);
        // ASSERT in SetUp stops the test here when the project cannot be saved. Every test needs
        // this file.
        ASSERT_TRUE(SaveProjectFile(doc, project).Ok());
        // The document as the desktop program holds it after opening the file.
        CompleteDocumentAfterRead(doc, run, {});
    }

    // What Save HTML writes for the same choices.
    QByteArray SavedPage(bool embed, bool webPath, bool modern = false, bool centre = false)
    {
        // Sets the four choices on the fixture's RunState, which stay set for later calls, then
        // writes and reads back the expected page.
        run.ModernPage = modern ? kTrue : kFalse;
        run.CentrePage = centre ? kTrue : kFalse;
        run.EmbedStyleSheet = embed ? kTrue : kFalse;
        run.UseWebImagePath = webPath ? kTrue : kFalse;
        // Every call writes over the same expected.html, so each result must be compared before
        // the next call.
        run.HtmlFileName = dir.filePath(u"expected.html"_s);
        EXPECT_TRUE(WriteHtmlFile(doc, run).Ok());
        return Contents(run.HtmlFileName);
    }
};

TEST_F(ExportTest, WritesWhatSaveHtmlWrites)
{
    // With only the project named, the page goes to standard output with its style sheet embedded
    // and web image paths. This matches SavedPage(true, true).
    const ExportRun toStdout = Export({project});
    EXPECT_EQ(toStdout.ExitCode, 0) << toStdout.Err.toStdString();
    EXPECT_EQ(toStdout.Out, SavedPage(true, true));
    // A dash after -o means standard output too. The check after the next one confirms that no
    // file named "-" is created.
    const ExportRun dash = Export({u"-o"_s, u"-"_s, project});
    EXPECT_EQ(dash.ExitCode, 0) << dash.Err.toStdString();
    EXPECT_EQ(dash.Out, toStdout.Out);
    EXPECT_FALSE(QFile::exists(dir.filePath(u"-"_s)));
    EXPECT_TRUE(toStdout.Out.contains("src=\"images/logo.gif\""));
    // The classic page is checked for the title's bytes as written in the test string. The modern
    // page at its own check writes the same title as different bytes.
    EXPECT_TRUE(toStdout.Out.contains("Caf\xe9 &#1046;"));

    const QString page = dir.filePath(u"out.html"_s);
    const QString css = dir.filePath(u"style1.css"_s);
    // Each of these options flips one choice: a linked style sheet, local image paths, and a file
    // for each output. Nothing then goes to standard output.
    const ExportRun linked = Export({u"--link-stylesheet"_s, u"--local-images"_s, u"-o"_s, page,
                                     u"--stylesheet-output"_s, css, project});
    EXPECT_EQ(linked.ExitCode, 0) << linked.Err.toStdString();
    EXPECT_TRUE(linked.Out.isEmpty());
    EXPECT_EQ(Contents(page), SavedPage(false, false));
    EXPECT_TRUE(Contents(page).contains("href=\"style1.css\""));
    EXPECT_TRUE(Contents(css).startsWith("/* Vellumo DTP V4 - Style Sheet */\r\n"));
    EXPECT_TRUE(Contents(css).contains(".intro {position: absolute;"));
}

// --modern writes the modern page Save HTML writes, and publishes it in the same folder layout,
// its style sheet in UTF-8.
TEST_F(ExportTest, ModernPageAsSaveHtmlWritesIt)
{
    // --modern alone writes the modern page, embedded and with web paths, to standard output.
    const ExportRun modern = Export({u"--modern"_s, project});
    EXPECT_EQ(modern.ExitCode, 0) << modern.Err.toStdString();
    EXPECT_EQ(modern.Out, SavedPage(true, true, true));
    // The modern page's title is compared as the UTF-8 bytes written in the test string.
    EXPECT_TRUE(modern.Out.contains("<title>Caf\xc3\xa9 \xd0\x96</title>"));
    const ExportRun centred = Export({u"--modern"_s, u"--centre"_s, project});
    EXPECT_EQ(centred.Out, SavedPage(true, true, true, true));
    EXPECT_NE(centred.Out, modern.Out);

    // A real picture file is created, because publishing copies pictures into the folder.
    const QString picture = dir.filePath(u"pics/logo.gif"_s);
    ASSERT_TRUE(QDir().mkpath(dir.filePath(u"pics"_s)));
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("GIF89a logo");
    file.close();
    doc.ImageItems[0].ImageFile = picture;
    // Counting from 1, picture.size() - 7 is the position of the l in logo.gif, whose eight
    // characters end the path.
    doc.ImageItems[0].WebFileNameStart = static_cast<std::int16_t>(picture.size() - 7);
    ASSERT_TRUE(SaveProjectFile(doc, project).Ok());
    CompleteDocumentAfterRead(doc, run, {});
    const QString site = dir.filePath(u"site"_s);
    // The modern, linked page is published into site with the picture now in place.
    const ExportRun published =
        Export({u"--modern"_s, u"--link-stylesheet"_s, u"--publish"_s, site, project});
    EXPECT_EQ(published.ExitCode, 0) << published.Err.toStdString();
    EXPECT_EQ(Contents(site + u"/index.html"_s), SavedPage(false, true, true));
    EXPECT_EQ(Contents(site + u"/images/logo.gif"_s), "GIF89a logo");
    EXPECT_TRUE(Contents(site + u"/style1.css"_s).startsWith("@charset \"utf-8\";\r\n/* Vellumo"));
    // The folder holds exactly these three entries. entryList sorts them by name.
    EXPECT_EQ(QDir(site).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({u"images"_s, u"index.html"_s, u"style1.css"_s}));
}

// --publish puts the page, its style sheet and its pictures into one folder: exit status 0 when
// all are there, 4 when a picture is not (the rest written), 3 when a file cannot be written.
TEST_F(ExportTest, PublishWritesTheFolderAndSaysWhatIsMissing)
{
    const QString site = dir.filePath(u"site"_s);
    // The picture at /srv/pics/logo.gif is not there, so the exit status is 4 and only that one
    // line reaches standard error.
    const ExportRun missing = Export({u"--publish"_s, site, project});
    EXPECT_EQ(missing.ExitCode, 4);
    EXPECT_EQ(missing.Err, u"vellumo-export: Image box logo: the picture /srv/pics/logo.gif is "
                           u"missing.\n"_s);
    EXPECT_TRUE(missing.Out.isEmpty());
    // The page is still written, and without --link-stylesheet it embeds its style sheet, so it
    // equals SavedPage(true, true).
    EXPECT_EQ(Contents(site + u"/index.html"_s), SavedPage(true, true));

    const QString picture = dir.filePath(u"pics/logo.gif"_s);
    ASSERT_TRUE(QDir().mkpath(dir.filePath(u"pics"_s)));
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("GIF89a logo");
    file.close();
    ImageItem& image = doc.ImageItems[0];
    image.ImageFile = picture;
    image.WebFileNameStart = static_cast<std::int16_t>(picture.size() - 7);
    ASSERT_TRUE(SaveProjectFile(doc, project).Ok());
    CompleteDocumentAfterRead(doc, run, {});
    // Publishing again into the same folder once the picture exists ends with 0 and an empty
    // standard error.
    const ExportRun linked = Export({u"--link-stylesheet"_s, u"--publish"_s, site, project});
    EXPECT_EQ(linked.ExitCode, 0) << linked.Err.toStdString();
    EXPECT_TRUE(linked.Err.isEmpty());
    EXPECT_EQ(Contents(site + u"/index.html"_s), SavedPage(false, true));
    EXPECT_EQ(Contents(site + u"/images/logo.gif"_s), "GIF89a logo");
    const QString css = dir.filePath(u"expected.css"_s);
    // A plain export with --stylesheet-output gives the reference sheet that the published
    // style1.css must match.
    ASSERT_EQ(Export({u"-o"_s, dir.filePath(u"x.html"_s), u"--stylesheet-output"_s, css, project})
                  .ExitCode,
              0);
    EXPECT_EQ(Contents(site + u"/style1.css"_s), Contents(css));

    // This folder would sit under the picture, which is a regular file, so it cannot be made and
    // the exporter exits with 3.
    const QString blocked = dir.filePath(u"pics/logo.gif/site"_s);
    const ExportRun failed = Export({u"--publish"_s, blocked, project});
    EXPECT_EQ(failed.ExitCode, 3);
    EXPECT_TRUE(failed.Err.startsWith(u"vellumo-export: Could not write "_s + blocked + u": "_s))
        << failed.Err.toStdString();
}

// --publish writes nothing through a link already in the folder and opens no named pipe there:
// each is named and the exit status is 4, as for a picture that is not in place. So is an
// address that puts a picture inside a folder named like the page.
TEST_F(ExportTest, PublishLeavesLinksAndPipesInTheFolderAlone)
{
    const QString picture = dir.filePath(u"pics/logo.gif"_s);
    ASSERT_TRUE(QDir().mkpath(dir.filePath(u"pics"_s)));
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("GIF89a logo");
    file.close();
    doc.ImageItems[0].ImageFile = picture;
    doc.ImageItems[0].WebFileNameStart = static_cast<std::int16_t>(picture.size() - 7);
    ASSERT_TRUE(SaveProjectFile(doc, project).Ok());

    const QString elsewhere = dir.filePath(u"elsewhere"_s);
    const QString site = dir.filePath(u"site"_s);
    ASSERT_TRUE(QDir().mkpath(elsewhere) && QDir().mkpath(site));
    // Three links stand where publishing would write the images folder, the page and the style
    // sheet. The two file links point at names that do not exist in elsewhere.
    ASSERT_TRUE(QFile::link(elsewhere, site + u"/images"_s));
    ASSERT_TRUE(QFile::link(elsewhere + u"/page.html"_s, site + u"/index.html"_s));
    ASSERT_TRUE(QFile::link(elsewhere + u"/new.css"_s, site + u"/style1.css"_s));
    const ExportRun linked = Export({u"--link-stylesheet"_s, u"--publish"_s, site, project});
    EXPECT_EQ(linked.ExitCode, 4);
    // The three messages come in this order: the page, the style sheet, then the images folder.
    EXPECT_EQ(linked.Err, u"vellumo-export: Nothing was written to "_s + site +
                              u"/index.html: it is a link or a special file, which publishing "
                              u"leaves as it is.\n"
                              u"vellumo-export: Nothing was written to "_s +
                              site +
                              u"/style1.css: it is a link or a special file, which publishing "
                              u"leaves as it is.\n"
                              u"vellumo-export: Nothing was written to "_s +
                              site +
                              u"/images: it is a link or a special file, which publishing leaves "
                              u"as it is.\n"_s);
    // elsewhere stays empty, hidden entries included, so nothing was written through any of the
    // links.
    EXPECT_TRUE(QDir(elsewhere).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));

    // A named pipe where the page goes would make the exporter wait for a reader for ever.
    const QString piped = dir.filePath(u"piped"_s);
    ASSERT_TRUE(QDir().mkpath(piped));
    // A named pipe with mode 0644 takes the page's place. Exporting into this folder must still
    // end rather than block.
    ASSERT_EQ(mkfifo(QFile::encodeName(piped + u"/index.html"_s).constData(), 0644), 0);
    const ExportRun pipe = Export({u"--publish"_s, piped, project});
    EXPECT_EQ(pipe.ExitCode, 4) << pipe.Err.toStdString();
    // The picture is still copied next to the pipe, so the other files are written.
    EXPECT_EQ(Contents(piped + u"/images/logo.gif"_s), "GIF89a logo");

    // Counting from 1, size - 12 starts at the p of pics/logo.gif. With the web path index.html/,
    // the address becomes index.html/pics/logo.gif.
    doc.ImageItems[0].WebFileNameStart = static_cast<std::int16_t>(picture.size() - 12);
    doc.WebImagePath = u"index.html/"_s;
    ASSERT_TRUE(SaveProjectFile(doc, project).Ok());
    // A fresh folder makes sure the refusal comes from the address itself, not from anything
    // already there.
    const ExportRun named = Export({u"--publish"_s, dir.filePath(u"named"_s), project});
    EXPECT_EQ(named.ExitCode, 4);
    EXPECT_EQ(named.Err, u"vellumo-export: Image box logo: the page refers to its picture as "
                         u"index.html/pics/logo.gif, inside a folder named index.html, which is a "
                         u"file of the page.\n"_s);
}

TEST_F(ExportTest, HelpAndVersion)
{
    // Help and version both go to standard output and exit with 0. The help lists the three
    // options checked here.
    const ExportRun help = Export({u"--help"_s});
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_TRUE(help.Out.contains("--link-stylesheet"));
    EXPECT_TRUE(help.Out.contains("--publish <DIR>"));
    EXPECT_TRUE(help.Out.contains("--modern"));
    const ExportRun version = Export({u"--version"_s});
    EXPECT_EQ(version.ExitCode, 0);
    EXPECT_TRUE(version.Out.contains("Vellumo DTP"));
}

TEST_F(ExportTest, UsageErrorsExitWithTwo)
{
    const QString css = dir.filePath(u"style1.css"_s);
    // Each case below has to be refused before anything is written. The check after the loop
    // confirms that style1.css never appears, even in the cases that name it.
    const QStringList cases[] = {
        {},
        {u"--bogus"_s, project},
        {project, project},
        {u"-o"_s},
        {u"-o"_s, u""_s, project},
        {u"--stylesheet-output"_s, u""_s, project},
        // Standard output can take only one of the two.
        {u"--stylesheet-output"_s, u"-"_s, project},
        {u"-o"_s, css, u"--stylesheet-output"_s, css, project},
        // A published folder holds the page and its style sheet itself.
        {u"--publish"_s, u""_s, project},
        {u"--publish"_s, u"site"_s, u"-o"_s, u"page.html"_s, project},
        {u"--publish"_s, u"site"_s, u"--stylesheet-output"_s, css, project},
        // Only the modern page can be centred.
        {u"--centre"_s, project},
    };
    for (const QStringList& arguments : cases) {
        const ExportRun result = Export(arguments);
        EXPECT_EQ(result.ExitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(result.Err.contains(u"Usage:"_s)) << result.Err.toStdString();
        EXPECT_TRUE(result.Out.isEmpty());
    }
    // Covers the case that names css both as the page and as the style sheet, among the others.
    EXPECT_FALSE(QFile::exists(css));
}

// The project is never replaced by its own page or style sheet, however its name is written.
TEST_F(ExportTest, OutputThatIsTheProjectIsRefused)
{
    // The project's bytes are kept to prove that no refused case touched it.
    const QByteArray before = Contents(project);
    const QString link = dir.filePath(u"link.vel4"_s);
    ASSERT_TRUE(QFile::link(project, link));
    // The project is named in different ways: the same path, ./ against a bare name, a detour
    // through .. and the temporary folder's own name, a symbolic link, and the style sheet output
    // instead of the page.
    const QStringList cases[] = {
        {u"-o"_s, project, project},
        {u"-o"_s, u"./page.vel4"_s, u"page.vel4"_s},
        {u"-o"_s, u"page.vel4"_s, u"../"_s + QFileInfo(dir.path()).fileName() + u"/page.vel4"_s},
        {u"-o"_s, link, project},
        {u"--stylesheet-output"_s, u"page.vel4"_s, u"-o"_s, u"out.html"_s, project},
    };
    for (const QStringList& arguments : cases) {
        // The working folder is the temporary folder, so the relative names in the cases resolve
        // to the project there.
        const ExportRun result = Export(arguments, {}, dir.path());
        EXPECT_EQ(result.ExitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(result.Err.contains(u"project"_s)) << result.Err.toStdString();
        EXPECT_EQ(Contents(project), before);
    }
    // The last case names out.html as the page, yet the exporter stops before writing it.
    EXPECT_FALSE(QFile::exists(dir.filePath(u"out.html"_s)));
}

// Standard output that cannot take the page (a full device, a closed descriptor) is a failed
// write like any other, also for the help text.
TEST_F(ExportTest, UnwritableStandardOutputExitsWithThree)
{
    // /dev/full takes the output as a file and refuses the bytes. Closed starts the exporter with
    // descriptor 1 closed.
    const StandardOutput full{StandardOutput::Kind::File, u"/dev/full"_s};
    const StandardOutput closed{StandardOutput::Kind::Closed, {}};
    // The loop tries four runs for each of the two outputs: the page to standard output, the page
    // after -o -, the help and the version. Each must exit with 3.
    for (const StandardOutput& out : {full, closed}) {
        for (const QStringList& arguments :
             {QStringList{project}, QStringList{u"-o"_s, u"-"_s, project}, QStringList{u"--help"_s},
              QStringList{u"--version"_s}}) {
            const ExportRun result = Export(arguments, out);
            const std::string what =
                (out.Path.isEmpty() ? u"closed: "_s : out.Path + u": "_s).toStdString() +
                arguments.join(u' ').toStdString();
            EXPECT_EQ(result.ExitCode, 3) << what;
            EXPECT_TRUE(result.Err.contains(u"standard output"_s))
                << what << result.Err.toStdString();
        }
    }
    // With /dev/full, standard error also carries the system's text for a full device.
    const ExportRun noSpace = Export({project}, full);
    EXPECT_TRUE(noSpace.Err.contains(u"No space left on device"_s)) << noSpace.Err.toStdString();

    // With the page going to a file, standard output is not needed.
    const QString page = dir.filePath(u"out.html"_s);
    // The same closed descriptor is fine when the page goes to a file and nothing is written to
    // standard output.
    EXPECT_EQ(Export({u"-o"_s, page, project}, closed).ExitCode, 0);
    EXPECT_EQ(Contents(page), SavedPage(true, true));
}

TEST_F(ExportTest, UnreadableProjectsExitWithOneAndWriteNothing)
{
    // A file whose first line belongs to another program is a project the exporter refuses.
    const QString rejected = dir.filePath(u"notes.vel4"_s);
    QFile file(rejected);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\"Some other program\",0,1\r\n");
    file.close();
    const QString page = dir.filePath(u"never.html"_s);
    // Both the refused file and a file that does not exist exit with 1 and leave no page behind.
    for (const QString& path : {rejected, dir.filePath(u"missing.vel4"_s)}) {
        const ExportRun result = Export({u"-o"_s, page, path});
        EXPECT_EQ(result.ExitCode, 1) << path.toStdString();
        EXPECT_FALSE(QFile::exists(page));
    }
    // Without -o, the refusal prints the message on standard error and sends nothing to standard
    // output.
    const ExportRun result = Export({rejected});
    EXPECT_TRUE(result.Err.contains(
        u"This is not a Vellumo DTP Version 4 file, or it has become corrupted."_s));
    EXPECT_TRUE(result.Out.isEmpty());
}

TEST_F(ExportTest, UnwritableOutputExitsWithThree)
{
    // The page's folder does not exist, so the write fails with 3 and the message names the path.
    const QString badPage = dir.filePath(u"no/such/folder/page.html"_s);
    const ExportRun page = Export({u"-o"_s, badPage, project});
    EXPECT_EQ(page.ExitCode, 3);
    EXPECT_TRUE(page.Err.contains(badPage)) << page.Err.toStdString();

    // The same path given as the style sheet output also exits with 3.
    const ExportRun css = Export({u"--stylesheet-output"_s, badPage, project});
    EXPECT_EQ(css.ExitCode, 3);

    // A device is written into, not replaced: one that takes the bytes, one that refuses them.
    const QString null = vellumo::testing::DeviceLike(dir, "null", 3);
    // Writing into a character device that takes the bytes succeeds, and the node is still a
    // character device afterwards.
    EXPECT_EQ(Export({u"-o"_s, null, project}).ExitCode, 0);
    EXPECT_EQ(vellumo::testing::FileType(null), S_IFCHR);
    // A device that refuses the bytes gives 3 and the path followed by the system's text for a
    // full device. The node still stays a character device.
    const QString full = vellumo::testing::DeviceLike(dir, "full", 7);
    const ExportRun noRoom = Export({u"-o"_s, full, project});
    EXPECT_EQ(noRoom.ExitCode, 3);
    EXPECT_TRUE(noRoom.Err.contains(full + u": No space left on device"_s))
        << noRoom.Err.toStdString();
    EXPECT_EQ(vellumo::testing::FileType(full), S_IFCHR);
}

}  // namespace
