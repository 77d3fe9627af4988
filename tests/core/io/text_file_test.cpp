#include "io/text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(TextFile, WritesAndReplacesWholeFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"page.html"_s);
    ASSERT_TRUE(WriteFileAtomically(path, "first version, longer").Ok());
    ASSERT_TRUE(WriteFileAtomically(path, "second").Ok());
    EXPECT_EQ(Contents(path), "second");
    const ReadResult read = ReadWholeFile(path);
    EXPECT_TRUE(read.Ok());
    EXPECT_EQ(read.Bytes, "second");
}

TEST(TextFile, FailedWritesReportWhyAndKeepTheOldFile)
{
    QTemporaryDir dir;
    const WriteResult missing = WriteFileAtomically(dir.filePath(u"no/such/dir/a.html"_s), "x");
    EXPECT_FALSE(missing.Ok());
    EXPECT_FALSE(missing.Error.isEmpty());

    // The name of an existing folder can't be replaced by a file.
    const QString folder = dir.filePath(u"folder"_s);
    QDir().mkpath(folder);
    ASSERT_TRUE(WriteFileAtomically(folder + u"/inside.txt"_s, "inside").Ok());
    EXPECT_FALSE(WriteFileAtomically(folder, "x").Ok());
    EXPECT_EQ(Contents(folder + u"/inside.txt"_s), "inside");

    // A folder that can't be written to: the existing file stays as it was.
    const QString sub = dir.filePath(u"locked"_s);
    QDir().mkpath(sub);
    const QString path = sub + u"/page.html"_s;
    ASSERT_TRUE(WriteFileAtomically(path, "kept").Ok());
    QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (QFileInfo(sub).isWritable()) {
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    }
    EXPECT_FALSE(WriteFileAtomically(path, "lost").Ok());
    EXPECT_EQ(Contents(path), "kept");
    QFile::setPermissions(sub,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(TextFile, ReadsAreBounded)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"big"_s);
    ASSERT_TRUE(WriteFileAtomically(path, QByteArray(100, 'x')).Ok());
    EXPECT_FALSE(ReadWholeFile(path, 99).Ok());
    EXPECT_TRUE(ReadWholeFile(path, 100).Ok());
    EXPECT_FALSE(ReadWholeFile(dir.filePath(u"missing"_s)).Ok());

    // Files larger than one piece of reading come back whole; so do files whose size the
    // system doesn't report.
    QByteArray big(5 * 1024 * 1024 + 17, 'b');
    big[big.size() - 1] = 'z';
    ASSERT_TRUE(WriteFileAtomically(path, big).Ok());
    EXPECT_EQ(ReadWholeFile(path).Bytes, big);
    EXPECT_FALSE(ReadWholeFile(path, big.size() - 1).Ok());
    if (QFileInfo::exists(u"/proc/self/status"_s)) {
        const ReadResult status = ReadWholeFile(u"/proc/self/status"_s);
        EXPECT_TRUE(status.Ok());
        EXPECT_TRUE(status.Bytes.contains("Name:"));
        EXPECT_FALSE(ReadWholeFile(u"/proc/self/status"_s, 10).Ok());
    }
}

}  // namespace
