#include "app/file_association.h"

#include "io/text_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

const QString kMimeType = u"application/x-vellumo-dtp-project"_s;

// A desktop entry's Exec argument: quoted, with the characters that are special inside quotes
// escaped, so that a path with spaces or quotes reaches the program as one argument.
QString QuotedExecArgument(const QString& path)
{
    QString quoted;
    for (const QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') {
            quoted += u'\\';
        }
        quoted += c;
    }
    // A literal percent sign is written twice.
    quoted.replace(u"%"_s, u"%%"_s);
    // The value as a whole is a desktop entry string, whose own escaping doubles backslashes.
    QString value = u'"' + quoted + u'"';
    return value.replace(u"\\"_s, u"\\\\"_s);
}

bool WriteIfChanged(const QString& path, const QByteArray& bytes)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes) {
        return false;
    }
    existing.close();
    QDir().mkpath(QFileInfo(path).absolutePath());
    return WriteFileAtomically(path, bytes).Ok();
}

// The cache tools are run by name, with fixed arguments, never through a shell.
void RunIfInstalled(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (!program.isEmpty()) {
        QProcess::startDetached(program, arguments);
    }
}

}  // namespace

QString MimePackagePath(const QString& dataFolder)
{
    return dataFolder + u"/mime/packages/vellumo-dtp.xml"_s;
}

QString DesktopEntryPath(const QString& dataFolder)
{
    return dataFolder + u"/applications/vellumo-dtp.desktop"_s;
}

QString MimePackageText()
{
    return u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           u"<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           u"  <mime-type type=\""_s +
           kMimeType +
           u"\">\n"
           u"    <comment>Vellumo DTP V4</comment>\n"
           u"    <glob pattern=\"*.vel4\"/>\n"
           u"  </mime-type>\n"
           u"</mime-info>\n"_s;
}

QString DesktopEntryText(const QString& executablePath)
{
    // A full entry: under the installed entry's name it takes that entry's place in the menus
    // too, now pointing to the program that was started last.
    return u"[Desktop Entry]\n"
           u"Type=Application\n"
           u"Name=Vellumo DTP\n"
           u"GenericName=Web Page Layout\n"
           u"Comment=Lay out a web page on a canvas and save it as HTML\n"
           u"Exec="_s +
           QuotedExecArgument(executablePath) +
           u" %f\n"
           u"Icon=vellumo-dtp\n"
           u"Terminal=false\n"
           u"Categories=Graphics;Publishing;WebDevelopment;\n"
           u"MimeType="_s +
           kMimeType + u";\n"_s;
}

bool WriteFileAssociation(const QString& dataFolder, const QString& executablePath)
{
    if (dataFolder.isEmpty() || executablePath.isEmpty()) {
        return false;
    }
    const bool mimeWritten =
        WriteIfChanged(MimePackagePath(dataFolder), MimePackageText().toUtf8());
    const bool entryWritten =
        WriteIfChanged(DesktopEntryPath(dataFolder), DesktopEntryText(executablePath).toUtf8());
    if (mimeWritten) {
        RunIfInstalled(u"update-mime-database"_s, {dataFolder + u"/mime"_s});
    }
    if (entryWritten) {
        RunIfInstalled(u"update-desktop-database"_s, {dataFolder + u"/applications"_s});
    }
    return mimeWritten || entryWritten;
}

void RegisterFileAssociation()
{
    WriteFileAssociation(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                         QCoreApplication::applicationFilePath());
}

}  // namespace vellumo
