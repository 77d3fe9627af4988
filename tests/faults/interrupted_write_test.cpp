// Saving a large project or page in a separate process that is killed part way, or that may
// not write a file as large as the page: the file saved before stays whole, and a failed write
// says why.
#include "large_page.h"

#include "io/text_file.h"

#include "../core/qt_printers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using namespace vellumo::faults;

namespace {

constexpr int kPageMegabytes = 16;

// The size of the file the process `pid` has open in `folder`: the temporary file of a save in
// progress (unnamed, "#inode (deleted)", or named), or the target itself if a write went
// there directly. -1 when it has none open there.
qint64 OpenFileSize(qint64 pid, const QByteArray& folder)
{
    const QByteArray fds = "/proc/" + QByteArray::number(pid) + "/fd";
    DIR* open = opendir(fds.constData());
    if (open == nullptr) {
        return -1;
    }
    qint64 size = -1;
    while (const dirent* entry = readdir(open)) {
        char link[4096];
        const ssize_t length = readlinkat(dirfd(open), entry->d_name, link, sizeof link - 1);
        struct stat info {};
        if (length > 0 && QByteArray(link, length).startsWith(folder + '/') &&
            fstatat(dirfd(open), entry->d_name, &info, 0) == 0) {
            size = info.st_size;
        }
    }
    closedir(open);
    return size;
}

struct Fault {
    Writer Kind;
    const char* Name;
    const char* FileName;
};

void PrintTo(const Fault& fault, std::ostream* os)
{
    *os << fault.Name;
}

class InterruptedWrite : public ::testing::TestWithParam<Fault> {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        folder_ = QFileInfo(dir_.path()).canonicalFilePath();
        target_ = folder_ + u'/' + QString::fromLatin1(GetParam().FileName);
        ASSERT_TRUE(WriteFileAtomically(target_, previous_).Ok());
    }

    void StartWriter(QProcess& writer, const QStringList& extra = {})
    {
        writer.start(QStringLiteral(VELLUMO_FAULT_WRITER_PATH),
                     QStringList{QString::fromLatin1(GetParam().Name), target_,
                                 QString::number(kPageMegabytes)} +
                         extra);
        ASSERT_TRUE(writer.waitForStarted());
    }

    QByteArray TargetBytes() const { return ReadWholeFile(target_).Bytes; }

    QTemporaryDir dir_;
    QString folder_;
    QString target_;
    const QByteArray previous_ = "the file saved before\r\n";
};

// Killed while its temporary file is part written (just begun, and more than half way): the
// file in place is the previous one or the new one, whole; never a part of the new one.
TEST_P(InterruptedWrite, KilledWriterLeavesAWholeFile)
{
    const QByteArray complete = LargePageBytes(GetParam().Kind, kPageMegabytes);
    for (const qint64 killAt : {qint64{1}, complete.size() / 2}) {
        ASSERT_TRUE(WriteFileAtomically(target_, previous_).Ok());
        QProcess writer;
        StartWriter(writer);
        qint64 caughtAt = -1;
        QElapsedTimer clock;
        clock.start();
        while (caughtAt < 0 && clock.elapsed() < 20000 && !writer.waitForFinished(0)) {
            const qint64 size = OpenFileSize(writer.processId(), QFile::encodeName(folder_));
            if (size >= killAt && size < complete.size()) {
                ::kill(pid_t(writer.processId()), SIGKILL);
                caughtAt = size;
            }
        }
        writer.waitForFinished();
        ASSERT_GE(caughtAt, killAt) << "the writer was never seen part way: "
                                    << writer.readAllStandardError().toStdString();
        EXPECT_EQ(writer.exitStatus(), QProcess::CrashExit);

        const QByteArray now = TargetBytes();
        EXPECT_TRUE(now == previous_ || now == complete)
            << "killed at " << caughtAt << " of " << complete.size() << " bytes, the file holds "
            << now.size() << " bytes";
    }
}

// A file size limit below the page's size (set in the writer: EFBIG, not SIGXFSZ): the write
// fails with the system's reason, the previous file stays and no other file is left.
TEST_P(InterruptedWrite, FileSizeLimitFailsWithTheReasonAndKeepsTheFile)
{
    QProcess writer;
    StartWriter(writer, {u"100000"_s});
    ASSERT_TRUE(writer.waitForFinished(60000));
    EXPECT_EQ(writer.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(writer.exitCode(), 1);
    EXPECT_EQ(writer.readAllStandardError().trimmed(), QByteArray(std::strerror(EFBIG)));
    EXPECT_TRUE(TargetBytes() == previous_) << TargetBytes().size() << " bytes";
    EXPECT_EQ(QDir(folder_).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{QFileInfo(target_).fileName()});
}

INSTANTIATE_TEST_SUITE_P(Writers, InterruptedWrite,
                         ::testing::Values(Fault{Writer::Project, "project", "page.vel4"},
                                           Fault{Writer::Html, "html", "page.html"}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
