#include "project/recovery_file.h"

#include "project/project_writer.h"

#include <QDir>
#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {

RecoveryCopy RecoveryCopyIn(const QString& folder)
{
    return {folder + u"/recovery.vel4"_s, folder + u"/recovery-origin.txt"_s};
}

WriteResult WriteRecoveryCopy(const PageDocument& doc, const QString& originalPath,
                              const QString& folder)
{
    if (!QDir().mkpath(folder)) {
        return {u"The folder %1 could not be created."_s.arg(folder)};
    }
    const RecoveryCopy files = RecoveryCopyIn(folder);
    if (WriteResult page = SaveProjectFile(doc, files.PagePath); !page.Ok()) {
        return page;
    }
    return WriteFileAtomically(files.OriginalPath, originalPath.toUtf8());
}

std::optional<RecoveryCopy> FindRecoveryCopy(const QString& folder)
{
    const RecoveryCopy files = RecoveryCopyIn(folder);
    if (!QFile::exists(files.PagePath)) {
        return std::nullopt;
    }
    // Without its companion (a run stopped between the two writes of the first copy) the copy
    // is still the person's work, only without the name of its file.
    const ReadResult origin = ReadWholeFile(files.OriginalPath, 64 * 1024);
    return RecoveryCopy{files.PagePath,
                        origin.Ok() ? QString::fromUtf8(origin.Bytes) : QString()};
}

void RemoveRecoveryCopy(const QString& folder)
{
    const RecoveryCopy files = RecoveryCopyIn(folder);
    QFile::remove(files.PagePath);
    QFile::remove(files.OriginalPath);
}

QString SetRecoveryCopyAside(const QString& folder, const QString& stamp)
{
    const RecoveryCopy files = RecoveryCopyIn(folder);
    const QString aside = folder + u"/recovery-rejected-"_s + stamp + u".vel4"_s;
    QFile::remove(aside);
    QFile::rename(files.PagePath, aside);
    QFile::remove(files.OriginalPath);
    return aside;
}

}  // namespace vellumo
