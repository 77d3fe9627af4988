#include "project/project_reader.h"
#include "project/recovery_file.h"

#include "model/page_rules.h"

#include "../qt_printers.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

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

TEST(RecoveryFile, WrittenFoundReadBackAndRemoved)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"data/vellumo"_s);  // made when missing
    EXPECT_FALSE(FindRecoveryCopy(folder).has_value());

    const QString original = u"/home/ann/My pages/shop \u00e9t\u00e9.vel4"_s;
    ASSERT_TRUE(WriteRecoveryCopy(PageWithABox(), original, folder).Ok());
    const std::optional<RecoveryCopy> found = FindRecoveryCopy(folder);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->OriginalPath, original);

    PageDocument read;
    RunState run;
    ResetPage(read, run);
    ASSERT_TRUE(ReadProjectFile(read, run, found->PagePath, QString()).Accepted);
    EXPECT_EQ(read.TextItems[0].Top, 40);
    EXPECT_EQ(read.TextItems[0].Content, PageWithABox().TextItems[0].Content);

    RemoveRecoveryCopy(folder);
    EXPECT_FALSE(FindRecoveryCopy(folder).has_value());
    EXPECT_TRUE(QDir(folder).isEmpty());
}

TEST(RecoveryFile, ACopyWithoutItsOriginNameIsStillOffered)
{
    QTemporaryDir dir;
    ASSERT_TRUE(WriteRecoveryCopy(PageWithABox(), {}, dir.path()).Ok());
    QFile::remove(RecoveryCopyIn(dir.path()).OriginalPath);
    const std::optional<RecoveryCopy> found = FindRecoveryCopy(dir.path());
    ASSERT_TRUE(found.has_value());
    EXPECT_TRUE(found->OriginalPath.isEmpty());
}

TEST(RecoveryFile, ARejectedCopyIsSetAsideNotDeleted)
{
    QTemporaryDir dir;
    ASSERT_TRUE(WriteRecoveryCopy(PageWithABox(), u"/a.vel4"_s, dir.path()).Ok());
    const QString aside = SetRecoveryCopyAside(dir.path(), u"20261213-031500"_s);
    EXPECT_TRUE(aside.endsWith(u"/recovery-rejected-20261213-031500.vel4"_s));
    EXPECT_TRUE(QFile::exists(aside));
    EXPECT_FALSE(FindRecoveryCopy(dir.path()).has_value());
}

TEST(RecoveryFile, AFolderThatCannotBeMadeIsReported)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(u"file"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const WriteResult result = WriteRecoveryCopy(PageWithABox(), {}, blocker.fileName() + u"/x"_s);
    EXPECT_FALSE(result.Ok());
}

}  // namespace
