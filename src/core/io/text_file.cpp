#include "io/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// Why a write failed: what Qt recorded for a file, or else what the system said (`systemError`
// is errno taken right after the failed call).
QString WriteFailureReason(const QIODevice& device, int systemError)
{
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    if (file != nullptr && file->error() != QFileDevice::NoError) {
        return file->errorString();
    }
    if (systemError != 0) {
        return QString::fromLocal8Bit(std::strerror(systemError));
    }
    return u"The file could not be written completely."_s;
}

// A device, named pipe or socket (also behind a link). A rename would put a plain file in its
// place (turning /dev/null, or a pipe a reader waits on, into a file), so it is written into.
bool IsSpecialFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile() && !info.isDir();
}

WriteResult WriteDirectly(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return {file.errorString()};
    }
    return WriteWhole(file, bytes);
}

}  // namespace

WriteResult WriteWhole(QIODevice& device, const QByteArray& bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        errno = 0;
        const qint64 step = device.write(bytes.constData() + written, bytes.size() - written);
        const int systemError = errno;
        if (step <= 0) {
            return {WriteFailureReason(device, systemError)};
        }
        written += step;
    }
    return {};
}

WriteResult WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    if (IsSpecialFile(path)) {
        return WriteDirectly(path, bytes);
    }
    // A link to a plain file stays a link: QSaveFile replaces the file it points at.
    QSaveFile file(path);
    // Unbuffered: a buffered write that the system cuts short (a full disk, a file size limit)
    // fails later in a flush that records no reason ("Unknown error"). Written directly, the
    // short write is followed by one more that fails with the system's reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return {file.errorString()};
    }
    if (const WriteResult written = WriteWhole(file, bytes); !written.Ok()) {
        file.cancelWriting();
        return written;
    }
    if (!file.commit()) {
        return {file.errorString()};
    }
    return {};
}

ReadResult ReadWholeFile(const QString& path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {{}, file.errorString()};
    }
    if (file.size() > maxBytes) {
        return {{}, u"The file is too large."_s};
    }
    // Read in pieces no larger than what is there (asking QIODevice::read for the whole limit
    // would allocate the limit each time), and at most one byte past the limit, so that a file
    // growing under us, or one whose size the system doesn't tell, is still bounded.
    constexpr qint64 kPiece = qint64(1) << 20;
    QByteArray bytes;
    bytes.reserve(file.size() + 1);
    while (bytes.size() <= maxBytes) {
        const qint64 wanted =
            std::min(maxBytes + 1 - bytes.size(), std::max(file.size() + 1 - bytes.size(), kPiece));
        const qint64 start = bytes.size();
        bytes.resize(start + wanted);
        const qint64 got = file.read(bytes.data() + start, wanted);
        if (got <= 0) {
            bytes.resize(start);
            break;
        }
        bytes.resize(start + got);
    }
    if (bytes.size() > maxBytes) {
        return {{}, u"The file is too large."_s};
    }
    if (file.error() != QFileDevice::NoError) {
        return {{}, file.errorString()};
    }
    return {bytes, {}};
}

}  // namespace vellumo
