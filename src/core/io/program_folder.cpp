#include "io/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {

QString ProgramFolder()
{
    // A build tree keeps the data beside the executable; an installed program finds it in
    // share/vellumo-dtp beside its bin folder (wherever the tree was installed), or under the
    // prefix it was built for.
    const QString beside = QCoreApplication::applicationDirPath();
    if (!beside.isEmpty() && QFileInfo::exists(beside + u"/Example_Page.k62m"_s)) {
        return beside;
    }
    const QString relocated = QDir::cleanPath(beside + u"/../share/vellumo-dtp"_s);
    if (!beside.isEmpty() && QFileInfo::exists(relocated + u"/Example_Page.k62m"_s)) {
        return relocated;
    }
    const QString installed = QStringLiteral(VELLUMO_INSTALLED_DATA_DIR);
    if (QFileInfo::exists(installed)) {
        return installed;
    }
    return beside;
}

QString PreviewFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (folder.isEmpty()) {
        folder = QDir::tempPath() + u"/vellumo-dtp"_s;
    }
    QDir().mkpath(folder);
    return folder;
}

}  // namespace vellumo
