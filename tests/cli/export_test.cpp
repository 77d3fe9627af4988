#include "generate/output_files.h"
#include "model/content_form.h"
#include "model/page_rules.h"
#include "project/project_writer.h"

#include "../core/qt_printers.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

struct ExportRun {
    int ExitCode = -1;
    QByteArray Out;
    QString Err;
};

ExportRun Export(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(VELLUMO_EXPORT_PATH), arguments);
    process.waitForFinished(30000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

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
        image.WebFileNameStart = 11;
        image.Top = 5;
        project = dir.filePath(u"page.vel4"_s);
        ASSERT_TRUE(SaveProjectFile(doc, project).Ok());
        // The document as the desktop program holds it after opening the file.
        CompleteDocumentAfterRead(doc, run, {});
    }

    // What Save HTML writes for the same choices.
    QByteArray SavedPage(bool embed, bool webPath)
    {
        run.EmbedStyleSheet = embed ? kTrue : kFalse;
        run.UseWebImagePath = webPath ? kTrue : kFalse;
        run.HtmlFileName = dir.filePath(u"expected.html"_s);
        EXPECT_TRUE(WriteHtmlFile(doc, run).Ok());
        return Contents(run.HtmlFileName);
    }
};

TEST_F(ExportTest, WritesWhatSaveHtmlWrites)
{
    const ExportRun toStdout = Export({project});
    EXPECT_EQ(toStdout.ExitCode, 0) << toStdout.Err.toStdString();
    EXPECT_EQ(toStdout.Out, SavedPage(true, true));
    EXPECT_TRUE(toStdout.Out.contains("src=\"images/logo.gif\""));
    EXPECT_TRUE(toStdout.Out.contains("Caf\xe9 &#1046;"));

    const QString page = dir.filePath(u"out.html"_s);
    const QString css = dir.filePath(u"style1.css"_s);
    const ExportRun linked = Export({u"--link-stylesheet"_s, u"--local-images"_s, u"-o"_s, page,
                                     u"--stylesheet-output"_s, css, project});
    EXPECT_EQ(linked.ExitCode, 0) << linked.Err.toStdString();
    EXPECT_TRUE(linked.Out.isEmpty());
    EXPECT_EQ(Contents(page), SavedPage(false, false));
    EXPECT_TRUE(Contents(page).contains("href=\"style1.css\""));
    EXPECT_TRUE(Contents(css).startsWith("/* Vellumo DTP V4 - Style Sheet */\r\n"));
    EXPECT_TRUE(Contents(css).contains(".intro {position: absolute;"));
}

TEST_F(ExportTest, HelpAndVersion)
{
    const ExportRun help = Export({u"--help"_s});
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_TRUE(help.Out.contains("--link-stylesheet"));
    const ExportRun version = Export({u"--version"_s});
    EXPECT_EQ(version.ExitCode, 0);
    EXPECT_TRUE(version.Out.contains("Vellumo DTP"));
}

TEST_F(ExportTest, UsageErrorsExitWithTwo)
{
    const QStringList cases[] = {{}, {u"--bogus"_s, project}, {project, project}, {u"-o"_s}};
    for (const QStringList& arguments : cases) {
        const ExportRun result = Export(arguments);
        EXPECT_EQ(result.ExitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(result.Err.contains(u"Usage:"_s)) << result.Err.toStdString();
    }
}

TEST_F(ExportTest, UnreadableProjectsExitWithOneAndWriteNothing)
{
    const QString rejected = dir.filePath(u"notes.vel4"_s);
    QFile file(rejected);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\"Some other program\",0,1\r\n");
    file.close();
    const QString page = dir.filePath(u"never.html"_s);
    for (const QString& path : {rejected, dir.filePath(u"missing.vel4"_s)}) {
        const ExportRun result = Export({u"-o"_s, page, path});
        EXPECT_EQ(result.ExitCode, 1) << path.toStdString();
        EXPECT_FALSE(QFile::exists(page));
    }
    const ExportRun result = Export({rejected});
    EXPECT_TRUE(result.Err.contains(
        u"This is not a Vellumo DTP Version 4 file, or it has become corrupted."_s));
    EXPECT_TRUE(result.Out.isEmpty());
}

TEST_F(ExportTest, UnwritableOutputExitsWithThree)
{
    const QString badPage = dir.filePath(u"no/such/folder/page.html"_s);
    const ExportRun page = Export({u"-o"_s, badPage, project});
    EXPECT_EQ(page.ExitCode, 3);
    EXPECT_TRUE(page.Err.contains(badPage)) << page.Err.toStdString();

    const ExportRun css = Export({u"--stylesheet-output"_s, badPage, project});
    EXPECT_EQ(css.ExitCode, 3);
}

}  // namespace
