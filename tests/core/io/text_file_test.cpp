#include "io/text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../qt_printers.h"
#include "../unprivileged.h"
#include "special_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using vellumo::testing::DeviceLike;
using vellumo::testing::FileType;
using vellumo::testing::GiveToUnprivilegedUser;
using vellumo::testing::RunUnprivileged;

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

    // A folder that can't be written to: the existing file stays as it was. (As root, written
    // by a child that has given up root; a file beside it shows that child can write.)
    const QString sub = dir.filePath(u"locked"_s);
    QDir().mkpath(sub);
    const QString path = sub + u"/page.html"_s;
    const QString beside = dir.filePath(u"beside.html"_s);
    ASSERT_TRUE(WriteFileAtomically(path, "kept").Ok());
    ASSERT_TRUE(GiveToUnprivilegedUser({dir.path(), sub, path}));
    QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const std::optional<QString> besideError =
        RunUnprivileged([&] { return WriteFileAtomically(beside, "written").Error; });
    const std::optional<QString> lockedError =
        RunUnprivileged([&] { return WriteFileAtomically(path, "lost").Error; });
    QFile::setPermissions(sub,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(besideError.has_value() && lockedError.has_value());
    EXPECT_EQ(*besideError, QString());
    EXPECT_EQ(Contents(beside), "written");
    EXPECT_EQ(*lockedError, u"Permission denied"_s);
    EXPECT_EQ(Contents(path), "kept");
}

// A named pipe or a device is written into; a rename would put a plain file in its place.
TEST(TextFile, DevicesAndPipesAreWrittenIntoNotReplaced)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(u"pipe"_s);
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString link = dir.filePath(u"link-to-pipe"_s);
    ASSERT_TRUE(QFile::link(pipe, link));
    // Opened for reading first (without waiting for a writer), so the write need not wait.
    const int reader = open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    for (const QString& path : {pipe, link}) {
        const QByteArray bytes = "through " + QFile::encodeName(path);
        const WriteResult result = WriteFileAtomically(path, bytes);
        EXPECT_TRUE(result.Ok()) << result.Error.toStdString();
        QByteArray received(4096, '\0');
        const ssize_t got = read(reader, received.data(), received.size());
        EXPECT_EQ(received.left(std::max<ssize_t>(got, 0)), bytes);
        EXPECT_EQ(FileType(pipe), S_IFIFO);
    }
    close(reader);
    EXPECT_TRUE(QFileInfo(link).isSymLink());

    const QString null = DeviceLike(dir, "null", 3);
    EXPECT_TRUE(WriteFileAtomically(null, "gone").Ok());
    EXPECT_EQ(FileType(null), S_IFCHR);
    // A device that refuses the bytes is a failed write, with the system's reason.
    const QString full = DeviceLike(dir, "full", 7);
    const WriteResult refused = WriteFileAtomically(full, "no room");
    EXPECT_EQ(refused.Error.toStdString(), std::strerror(ENOSPC));
    EXPECT_EQ(FileType(full), S_IFCHR);
}

// A link to a plain file stays a link; the file it points at is replaced whole.
TEST(TextFile, LinksKeepPointingAtTheReplacedFile)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(u"real.html"_s);
    ASSERT_TRUE(WriteFileAtomically(target, "old").Ok());
    QDir().mkpath(dir.filePath(u"sub"_s));
    const QString absolute = dir.filePath(u"absolute.html"_s);
    const QString relative = dir.filePath(u"sub/relative.html"_s);
    const QString chained = dir.filePath(u"chained.html"_s);
    ASSERT_TRUE(QFile::link(target, absolute));
    ASSERT_EQ(symlink("../real.html", QFile::encodeName(relative).constData()), 0);
    ASSERT_TRUE(QFile::link(absolute, chained));
    for (const QString& link : {absolute, relative, chained}) {
        const QByteArray bytes = "written through " + QFile::encodeName(link);
        ASSERT_TRUE(WriteFileAtomically(link, bytes).Ok());
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(QFileInfo(link).canonicalFilePath(), QFileInfo(target).canonicalFilePath());
        EXPECT_EQ(FileType(target), S_IFREG);
        EXPECT_EQ(Contents(target), bytes);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden).size(), 3)
        << "nothing else is left in the folder";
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
