#include "generate/publish_folder.h"

#include "io/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace vellumo {
namespace {

using Kind = PublishProblem::Kind;

// Makes a folder with its parents; the system's reason when it cannot, empty otherwise.
QString MakeFolder(const QString& path)
{
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(path).toStdString(), error);
    if (error) {
        return QString::fromLocal8Bit(error.message());
    }
    return {};
}

PublishProblem WriteFailure(const QString& subject, const QString& path, const QString& reason)
{
    return {Kind::WriteFailed, subject, {}, path, reason};
}

// The first entry on the way from `folder` to the file `relative` inside it that publishing
// must not write through: a symbolic link (even one that points nowhere) or a device, named pipe
// or socket. Empty when there is none. Each entry is looked at itself, never what it points at;
// a plain file where a folder belongs is left to the folder's making, which reports it.
QString LinkOrSpecialOnTheWay(const QString& folder, const QString& relative)
{
    namespace fs = std::filesystem;
    QString path = folder;
    for (const QString& name : relative.split(u'/')) {
        path += u'/' + name;
        std::error_code error;
        const fs::file_type type =
            fs::symlink_status(QFile::encodeName(path).toStdString(), error).type();
        switch (type) {
        case fs::file_type::directory:
            continue;
        case fs::file_type::not_found:
        case fs::file_type::regular:
        case fs::file_type::none:
            return {};
        default:
            return path;
        }
    }
    return {};
}

class FolderWriter {
  public:
    FolderWriter(const QString& folder, PublishOutcome& outcome)
        : folder_(folder), outcome_(outcome)
    {
    }

    void Write(const PublishedFile& file)
    {
        const QString target = folder_ + u'/' + file.RelativePath;
        if (IsBlocked({}, file.RelativePath)) {
            return;
        }
        if (const WriteResult written = WriteFileAtomically(target, file.Bytes); !written.Ok()) {
            outcome_.Problems.push_back(WriteFailure({}, target, written.Error));
        }
    }

    void Copy(const PictureCopy& picture)
    {
        const QString target = folder_ + u'/' + picture.RelativePath;
        const QString parent = QFileInfo(target).path();
        if (IsBlocked(picture.Subject, picture.RelativePath)) {
            return;
        }
        if (const QString reason = MakeFolder(parent); !reason.isEmpty()) {
            outcome_.Problems.push_back(WriteFailure(picture.Subject, parent, reason));
            return;
        }
        // Publishing into the folder the picture already lives in: it is in place.
        const QString here = QFileInfo(target).canonicalFilePath();
        if (!here.isEmpty() && here == QFileInfo(picture.Source).canonicalFilePath()) {
            ++outcome_.PicturesCopied;
            return;
        }
        const ReadResult read = ReadWholeFile(picture.Source);
        if (!read.Ok()) {
            outcome_.Problems.push_back(
                {Kind::Unreadable, picture.Subject, {}, picture.Source, read.Error});
            return;
        }
        if (const WriteResult written = WriteFileAtomically(target, read.Bytes); !written.Ok()) {
            outcome_.Problems.push_back(WriteFailure(picture.Subject, target, written.Error));
            return;
        }
        ++outcome_.PicturesCopied;
    }

  private:
    // A link or special file in the way is listed and nothing is written there: writing would
    // reach a file outside the folder, or open a pipe or device and wait on it.
    bool IsBlocked(const QString& subject, const QString& relative)
    {
        const QString blocked = LinkOrSpecialOnTheWay(folder_, relative);
        if (blocked.isEmpty()) {
            return false;
        }
        outcome_.Problems.push_back({Kind::NotAPlainFile, subject, relative, blocked, {}});
        return true;
    }

    QString folder_;
    PublishOutcome& outcome_;
};

}  // namespace

bool PublishOutcome::WriteFailed() const
{
    return std::any_of(Problems.begin(), Problems.end(), [](const PublishProblem& problem) {
        return problem.What == Kind::WriteFailed;
    });
}

PublishOutcome WritePublishedFolder(const PublishPlan& plan, const QString& folder,
                                    const PublishProgress& progress)
{
    PublishOutcome outcome;
    outcome.Problems = plan.Problems;
    if (const QString reason = MakeFolder(folder); !reason.isEmpty()) {
        // Nothing can be written into a folder that cannot be made.
        outcome.Problems.push_back(WriteFailure({}, folder, reason));
        return outcome;
    }
    FolderWriter writer(folder, outcome);
    for (const PublishedFile& page : plan.Pages) {
        writer.Write(page);
    }
    const int total = static_cast<int>(plan.Pictures.size());
    for (int i = 0; i < total; ++i) {
        writer.Copy(plan.Pictures[static_cast<std::size_t>(i)]);
        if (progress) {
            progress(i + 1, total);
        }
    }
    return outcome;
}

bool FolderIsEmptyOrNew(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.exists()) {
        return true;
    }
    return info.isDir() && QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                QDir::Hidden | QDir::System);
}

}  // namespace vellumo
