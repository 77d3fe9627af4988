/*
 * Tests the style sheet files behind the CSS editor. WholePageStyleSheet builds the sheet as for
 * the whole page, even during a box preview, and keeps it in run.StyleSheetText.
 * WriteEditedStyleSheet writes it as style1.css in Windows-1252 into a preview folder.
 * ReadStyleSheetFile returns an empty optional when it cannot read, and WriteStyleSheetFile
 * reports an error while leaving the old file in place.
 */
#include "cssedit/style_sheet_files.h"

#include "generate/style_sheet.h"

#include "../../faults/file_size_limit.h"
#include "../generate/test_page.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // An empty array stands for a file that cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // An ASSERT in a void helper ends only the helper, but the failure still marks the test
    // failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST(StyleSheetFiles, TheEditorShowsTheWholePageEvenDuringABoxPreview)
{
    testing::TestPage page;
    page.AddWorkedExampleText();
    page.AddLogo();
    // A copy of the run taken before the preview flags are set gives the whole-page result to
    // compare with.
    RunState wholePage = page.run;
    page.run.BoxPreviewMode = kTrue;
    page.run.TextActive = kTrue;
    page.run.TxtIndex = 0;

    const QString shown = WholePageStyleSheet(page.doc, page.run);

    EXPECT_EQ(shown, BuildStyleSheet(page.doc, wholePage));
    EXPECT_NE(shown, BuildStyleSheet(page.doc, page.run));
    EXPECT_EQ(page.run.StyleSheetText, shown);
    EXPECT_EQ(page.run.BoxPreviewMode, kTrue);
}

TEST(StyleSheetFiles, WrittenInWindows1252AndReadBack)
{
    QTemporaryDir dir;
    const QString text = u"p { font-family: \"Caf\u00e9\"; }\r\n/* \u20ac \u0416 */\r\n"_s;
    QString path;
    // The preview folder is made when it is missing.
    const QString previewFolder = dir.filePath(u"data/preview"_s);
    ASSERT_TRUE(WriteEditedStyleSheet(previewFolder, text, &path).Ok());
    EXPECT_EQ(path, previewFolder + u"/style1.css"_s);
    const QByteArray expected = "p { font-family: \"Caf\xe9\"; }\r\n/* \x80 \\000416  */\r\n";
    EXPECT_EQ(FileBytes(path), expected);
    // Reading back keeps the escape as text, so the Cyrillic letter does not return.
    EXPECT_EQ(ReadStyleSheetFile(path),
              u"p { font-family: \"Caf\u00e9\"; }\r\n/* \u20ac \\000416  */\r\n"_s);
}

TEST(StyleSheetFiles, UnreadableOrOversizedFilesGiveNothing)
{
    QTemporaryDir dir;
    EXPECT_FALSE(ReadStyleSheetFile(dir.filePath(u"missing.css"_s)).has_value());
    // A folder path cannot be read as a file.
    EXPECT_FALSE(ReadStyleSheetFile(dir.path()).has_value());
    const QString large = dir.filePath(u"large.css"_s);
    QFile file(large);
    // A file one byte over kMaxStyleSheetReadBytes is refused.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(kMaxStyleSheetReadBytes + 1));
    file.close();
    EXPECT_FALSE(ReadStyleSheetFile(large).has_value());
}

TEST(StyleSheetFiles, AFailedWriteKeepsThePreviousFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"site.css"_s);
    WriteBytes(path, "p { color: red; }");
    WriteResult result;
    {
        const faults::FileSizeLimit limit(8);
        result = WriteStyleSheetFile(path, u"p { color: blue; margin: 0px; }\r\n"_s);
    }
    EXPECT_EQ(result.Error.toStdString(), std::strerror(EFBIG));
    EXPECT_EQ(FileBytes(path), QByteArray("p { color: red; }"));
    // Only site.css is left, counting hidden files, so a failed write leaves nothing beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"site.css"_s});
}

}  // namespace
}  // namespace vellumo
