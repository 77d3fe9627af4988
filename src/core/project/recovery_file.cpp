#include "project/recovery_file.h"

#include "project/project_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

constexpr qint64 kMaxOriginBytes = 64 * 1024;
const QString kSaveEnabledLine = u"save"_s;

QString StemOf(int number)
{
    return number <= 1 ? u"recovery"_s : u"recovery-"_s + QString::number(number);
}

// "recovery.vel4" and "recovery-2.vel4" are copies; "recovery-rejected-....vel4" is not.
int CopyNumberOf(const QString& fileName)
{
    static const QRegularExpression pattern(u"^recovery(?:-(\\d{1,6}))?\\.vel4$"_s);
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch()) {
        return 0;
    }
    return match.hasCaptured(1) ? match.captured(1).toInt() : 1;
}

// The origin is the page's own file on the first line, and "save" on the second when a plain
// Save wrote there. A copy from before the second line existed asks for a name on Save.
QByteArray OriginBytes(const RecoveryCopy& copy)
{
    QString text = copy.OriginalPath;
    if (copy.SaveEnabled && !copy.OriginalPath.isEmpty()) {
        text += u'\n' + kSaveEnabledLine;
    }
    return text.toUtf8();
}

void ReadOrigin(RecoveryCopy& copy)
{
    const ReadResult origin = ReadWholeFile(copy.OriginFile, kMaxOriginBytes);
    if (!origin.Ok()) {
        return;
    }
    const QStringList lines = QString::fromUtf8(origin.Bytes).split(u'\n');
    copy.OriginalPath = lines.value(0);
    copy.SaveEnabled = !copy.OriginalPath.isEmpty() && lines.value(1) == kSaveEnabledLine;
}

}  // namespace

RecoveryCopy RecoveryCopyIn(const QString& folder, int number)
{
    const QString stem = folder + u'/' + StemOf(number);
    return {stem + u".vel4"_s, stem + u"-origin.txt"_s, {}, false};
}

RecoveryCopy UnusedRecoveryCopyIn(const QString& folder)
{
    for (int number = 1;; ++number) {
        RecoveryCopy copy = RecoveryCopyIn(folder, number);
        if (!QFile::exists(copy.PagePath) && !QFile::exists(copy.OriginFile)) {
            return copy;
        }
    }
}

WriteResult WriteRecoveryCopy(const PageDocument& doc, const RecoveryCopy& copy)
{
    const QString folder = QFileInfo(copy.PagePath).absolutePath();
    if (!QDir().mkpath(folder)) {
        return {QFileInfo::exists(folder) ? u"%1 is not a folder."_s.arg(folder)
                                          : u"The folder %1 could not be created."_s.arg(folder)};
    }
    if (WriteResult page = SaveProjectFile(doc, copy.PagePath); !page.Ok()) {
        return page;
    }
    return WriteFileAtomically(copy.OriginFile, OriginBytes(copy));
}

std::vector<RecoveryCopy> FindRecoveryCopies(const QString& folder)
{
    std::vector<std::pair<int, RecoveryCopy>> found;
    const QStringList names = QDir(folder).entryList({u"recovery*.vel4"_s}, QDir::Files);
    for (const QString& name : names) {
        if (const int number = CopyNumberOf(name); number > 0) {
            // Without its companion (a run stopped between the two writes of the first copy)
            // the copy is still the person's work, only without the name of its file.
            RecoveryCopy copy = RecoveryCopyIn(folder, number);
            ReadOrigin(copy);
            found.emplace_back(number, copy);
        }
    }
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<RecoveryCopy> copies;
    for (auto& [number, copy] : found) {
        copies.push_back(std::move(copy));
    }
    return copies;
}

std::optional<RecoveryCopy> FindRecoveryCopy(const QString& folder)
{
    std::vector<RecoveryCopy> copies = FindRecoveryCopies(folder);
    if (copies.empty()) {
        return std::nullopt;
    }
    return copies.front();
}

void RemoveRecoveryCopy(const RecoveryCopy& copy)
{
    QFile::remove(copy.PagePath);
    QFile::remove(copy.OriginFile);
}

QString SetRecoveryCopyAside(const RecoveryCopy& copy, const QString& folder,
                             const QString& stamp)
{
    const QString aside = folder + u"/recovery-rejected-"_s + stamp + u".vel4"_s;
    QFile::remove(aside);
    QFile::rename(copy.PagePath, aside);
    QFile::remove(copy.OriginFile);
    return aside;
}

int RemoveUnfinishedRecoveryWrites(const QString& folder)
{
    // The atomic write's temporary file is the final name with six characters added.
    static const QRegularExpression pattern(
        u"^recovery(?:-\\d{1,6})?(?:\\.vel4|-origin\\.txt)\\.[A-Za-z0-9]{6}$"_s);
    QDir dir(folder);
    int removed = 0;
    for (const QString& name : dir.entryList({u"recovery*"_s}, QDir::Files | QDir::Hidden)) {
        if (pattern.match(name).hasMatch() && dir.remove(name)) {
            ++removed;
        }
    }
    return removed;
}

}  // namespace vellumo
