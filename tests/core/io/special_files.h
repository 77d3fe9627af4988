// Devices and named pipes for tests of writing: what type a file is, and a device node that a
// faulty write may replace without harm.
#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace vellumo::testing {

// The type of file at `path` (following links): S_IFREG, S_IFIFO, S_IFCHR, ...; 0 if none.
inline mode_t FileType(const QString& path)
{
    struct stat info {};
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

// A character device like /dev/<name> (major 1, e.g. null 3, full 7): a private node in `dir`
// where this process may make one, so that a fault cannot replace the system's; else the
// system's own, which a process that may not make nodes cannot replace either.
inline QString DeviceLike(const QTemporaryDir& dir, const char* name, unsigned minor)
{
    const QString node = dir.filePath(QString::fromLatin1(name));
    if (mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, minor)) == 0) {
        return node;
    }
    return QStringLiteral("/dev/") + QString::fromLatin1(name);
}

}  // namespace vellumo::testing
