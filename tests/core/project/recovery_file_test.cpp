/*
 * Tests for recovery copies: a page is written as a recovery copy into a folder, found there
 * again, read back through the ordinary project reader and removed. Each copy is a page file plus
 * an origin companion file that holds the page's own path and, on a second line "save", whether a
 * plain Save goes back to it. Several tests write bytes into that companion directly to check how
 * it is read. Copies from several runs get numbered names and are listed in number order, while
 * copies set aside, half-written files and stray files are skipped.
 */
#include "project/project_reader.h"
#include "project/recovery_file.h"

#include "model/page_rules.h"

#include "../qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

// Builds a reset page whose first text item is placed at top 40, with quotes, an accented letter
// and a Greek letter in its content, so a round trip checks both the position and non-ASCII text;
// ResetPage must run first, since it is what fills TextItems.
PageDocument PageWithABox()
{
    PageDocument doc;
    RunState run;
    ResetPage(doc, run);
    doc.TextItems[0].Placed = true;
    doc.TextItems[0].Top = 40;
    doc.TextItems[0].Content = u"<p>\"Quoted\" caf\u00e9 \u03a9</p>"_s;
    return doc;
}

// Starts from the names RecoveryCopyIn gives for this folder and number, then sets the original
// path and save flag; number 1 gives the unnumbered recovery.vel4, as the first test expects.
RecoveryCopy CopyOf(const QString& folder, const QString& original, bool saveEnabled,
                    int number = 1)
{
    RecoveryCopy copy = RecoveryCopyIn(folder, number);
    copy.OriginalPath = original;
    copy.SaveEnabled = saveEnabled;
    return copy;
}

// Truncates so the file holds exactly these bytes; an ASSERT failure here only leaves the helper,
// so the calling test goes on.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

TEST(RecoveryFile, WrittenFoundReadBackAndRemoved)
{
    QTemporaryDir dir;
    // The nested folder does not exist yet, so the first search must find nothing and the write
    // must create it.
    const QString folder = dir.filePath(u"data/vellumo"_s);  // made when missing
    EXPECT_FALSE(FindRecoveryCopy(folder).has_value());

    // Spaces and non-ASCII letters in the path check that the origin file keeps it unchanged.
    const QString original = u"/home/ann/My pages/shop \u00e9t\u00e9.vel4"_s;
    ASSERT_TRUE(WriteRecoveryCopy(PageWithABox(), CopyOf(folder, original, true)).Ok());
    const std::optional<RecoveryCopy> found = FindRecoveryCopy(folder);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->PagePath, folder + u"/recovery.vel4"_s);
    EXPECT_EQ(found->OriginalPath, original);
    EXPECT_TRUE(found->SaveEnabled);

    PageDocument read;
    RunState run;
    ResetPage(read, run);
    // The copy must be accepted as an ordinary project file, read into a freshly reset page.
    ASSERT_TRUE(ReadProjectFile(read, run, found->PagePath, QString()).Accepted);
    EXPECT_EQ(read.TextItems[0].Top, 40);
    EXPECT_EQ(read.TextItems[0].Content, PageWithABox().TextItems[0].Content);

    RemoveRecoveryCopy(*found);
    EXPECT_FALSE(FindRecoveryCopy(folder).has_value());
    // Removal takes the companion file too, so nothing is left in the folder.
    EXPECT_TRUE(QDir(folder).isEmpty());
}

// The origin file as found: the page's own file and whether a plain Save goes there. A copy
// written before the second line existed, or one without its companion, asks for a name.
TEST(RecoveryFile, TheOriginSaysWhetherAPlainSaveGoesToThePagesFile)
{
    // OriginBytes become the companion's whole contents; with Companion false the companion is
    // deleted instead.
    struct Case {
        QByteArray OriginBytes;
        bool Companion;
        QString Path;
        bool SaveEnabled;
    };
    // Only a non-empty first line gives a path, and "save" on the second line counts only then:
    // "/p/shop.vel4\nsave" gives Save, "/p/shop.vel4" or a trailing newline gives the path without
    // Save, and "\nsave" gives neither; a missing companion still leaves the copy findable.
    const Case cases[] = {
        {"/p/shop.vel4\nsave", true, u"/p/shop.vel4"_s, true},
        {"/p/shop.vel4", true, u"/p/shop.vel4"_s, false},
        {"/p/shop.vel4\n", true, u"/p/shop.vel4"_s, false},
        {"", true, QString(), false},
        {"\nsave", true, QString(), false},
        {"", false, QString(), false},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        // The copy is written with no original path, then its companion is overwritten or removed
        // to set up the case.
        ASSERT_TRUE(WriteRecoveryCopy(PageWithABox(), CopyOf(dir.path(), {}, false)).Ok());
        const QString companion = RecoveryCopyIn(dir.path()).OriginFile;
        if (c.Companion) {
            WriteBytes(companion, c.OriginBytes);
        } else {
            QFile::remove(companion);
        }
        const std::optional<RecoveryCopy> found = FindRecoveryCopy(dir.path());
        // Streaming the bytes names the failing case in the message.
        ASSERT_TRUE(found.has_value()) << c.OriginBytes.constData();
        EXPECT_EQ(found->OriginalPath, c.Path) << c.OriginBytes.constData();
        EXPECT_EQ(found->SaveEnabled, c.SaveEnabled) << c.OriginBytes.constData();
    }
    // Written, the flag goes only with a file to save to.
    QTemporaryDir dir;
    // Although SaveEnabled is true, an empty original path leaves the companion empty.
    ASSERT_TRUE(WriteRecoveryCopy(PageWithABox(), CopyOf(dir.path(), {}, true)).Ok());
    EXPECT_EQ(ReadWholeFile(RecoveryCopyIn(dir.path()).OriginFile).Bytes, QByteArray());
}

// A run keeps its copy under the first free name; every copy is found in name order, and
// neither a copy set aside nor a stray file is taken for one.
TEST(RecoveryFile, CopiesOfSeveralRunsKeepNamesOfTheirOwn)
{
    QTemporaryDir dir;
    // In an empty folder the first free name has no number.
    EXPECT_EQ(UnusedRecoveryCopyIn(dir.path()).PagePath, dir.filePath(u"recovery.vel4"_s));
    ASSERT_TRUE(WriteRecoveryCopy(PageWithABox(), CopyOf(dir.path(), u"/a.vel4"_s, false)).Ok());
    // With number 1 taken, the next free name is numbered 2, and its companion follows the same
    // pattern.
    const RecoveryCopy second = UnusedRecoveryCopyIn(dir.path());
    EXPECT_EQ(second.PagePath, dir.filePath(u"recovery-2.vel4"_s));
    EXPECT_EQ(second.OriginFile, dir.filePath(u"recovery-2-origin.txt"_s));
    // Number 10 is written before 2, so the listing order cannot come from write order; the
    // expected order a (1), c (2), b (10) is numeric, whereas plain text order would put 10 before
    // 2.
    ASSERT_TRUE(
        WriteRecoveryCopy(PageWithABox(), CopyOf(dir.path(), u"/b.vel4"_s, false, 10)).Ok());
    ASSERT_TRUE(WriteRecoveryCopy(PageWithABox(), CopyOf(dir.path(), u"/c.vel4"_s, false, 2)).Ok());
    // A set-aside copy and a name with a non-numeric part must not be taken for copies.
    WriteBytes(dir.filePath(u"recovery-rejected-20260101-000000.vel4"_s), "x");
    WriteBytes(dir.filePath(u"recovery-x.vel4"_s), "x");

    const std::vector<RecoveryCopy> found = FindRecoveryCopies(dir.path());
    ASSERT_EQ(found.size(), 3U);
    EXPECT_EQ(found[0].OriginalPath, u"/a.vel4"_s);
    EXPECT_EQ(found[1].OriginalPath, u"/c.vel4"_s);
    EXPECT_EQ(found[2].OriginalPath, u"/b.vel4"_s);
    // With 1, 2 and 10 in use, the first free number is 3: gaps are filled before the highest
    // number is passed.
    EXPECT_EQ(UnusedRecoveryCopyIn(dir.path()).PagePath, dir.filePath(u"recovery-3.vel4"_s));
}

TEST(RecoveryFile, ARejectedCopyIsSetAsideNotDeleted)
{
    QTemporaryDir dir;
    const RecoveryCopy copy = CopyOf(dir.path(), u"/a.vel4"_s, false);
    ASSERT_TRUE(WriteRecoveryCopy(PageWithABox(), copy).Ok());
    // The stamp string passed in becomes part of the set-aside name, and the file is renamed
    // rather than deleted.
    const QString aside = SetRecoveryCopyAside(copy, dir.path(), u"20261213-031500"_s);
    EXPECT_TRUE(aside.endsWith(u"/recovery-rejected-20261213-031500.vel4"_s));
    EXPECT_TRUE(QFile::exists(aside));
    // A set-aside copy no longer counts as a copy to recover.
    EXPECT_FALSE(FindRecoveryCopy(dir.path()).has_value());
}

// What a crash in the middle of a copy's write leaves is removed; everything else stays.
TEST(RecoveryFile, UnfinishedWritesAreRemoved)
{
    QTemporaryDir dir;
    ASSERT_TRUE(WriteRecoveryCopy(PageWithABox(), CopyOf(dir.path(), u"/a.vel4"_s, false)).Ok());
    // Unfinished writes are a copy's page or origin name followed by a dot and six characters.
    const QStringList unfinished{u"recovery.vel4.aB3dE9"_s, u"recovery-origin.txt.Zz0000"_s,
                                 u"recovery-2.vel4.q1w2e3"_s};
    // Kept: the finished copy, a .bak file, a set-aside copy, a non-recovery page with the same
    // kind of suffix and an unrelated file.
    const QStringList kept{u"recovery.vel4"_s,   u"recovery-origin.txt"_s,
                           u"recovery.vel4.bak"_s, u"recovery-rejected-1.vel4"_s,
                           u"page.vel4.aB3dE9"_s,  u"preview.html"_s};
    // recovery.vel4 and its origin file already exist from the write above, so only the missing
    // names are created.
    for (const QString& name : unfinished + kept) {
        if (!QFile::exists(dir.filePath(name))) {
            WriteBytes(dir.filePath(name), "x");
        }
    }
    // The return value counts the files removed.
    EXPECT_EQ(RemoveUnfinishedRecoveryWrites(dir.path()), 3);
    QStringList left = QDir(dir.path()).entryList(QDir::Files);
    left.sort();
    QStringList expected = kept;
    expected.sort();
    EXPECT_EQ(left, expected);
}

TEST(RecoveryFile, AFolderThatCannotBeMadeIsReported)
{
    QTemporaryDir dir;
    // A plain file sits where the folder would be made, so creating the folder below it fails.
    QFile blocker(dir.filePath(u"file"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const WriteResult result =
        WriteRecoveryCopy(PageWithABox(), CopyOf(blocker.fileName() + u"/x"_s, {}, false));
    // The failure comes back as a WriteResult that is not Ok, rather than stopping the program.
    EXPECT_FALSE(result.Ok());
}

}  // namespace
