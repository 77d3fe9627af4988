// Whole-file reads and atomic whole-file writes. A failed write leaves the previous file as it
// was and says why; nothing is ever reported as written that was not.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <optional>

namespace vellumo {

// The outcome of a write: empty on success, otherwise the reason, fit to show the user.
struct WriteResult {
    QString Error;
    bool Ok() const { return Error.isEmpty(); }
};

// Replaces the file with exactly these bytes through a temporary file and a rename. A link is
// kept and the file it points at replaced; a device or named pipe is written into directly.
WriteResult WriteFileAtomically(const QString& path, const QByteArray& bytes);

// Writes all of `bytes` to an open device, going on after a short write until the system says
// why it stops (a full disk, a file size limit, a closed pipe); the reason is the system's.
WriteResult WriteWhole(QIODevice& device, const QByteArray& bytes);

// Files larger than this are not read: no page the program makes comes near it, and it keeps
// the memory of a read bounded whatever file is named.
constexpr qint64 kMaxReadBytes = qint64(256) * 1024 * 1024;

struct ReadResult {
    QByteArray Bytes;
    QString Error;  // empty on success
    bool Ok() const { return Error.isEmpty(); }
};

ReadResult ReadWholeFile(const QString& path, qint64 maxBytes = kMaxReadBytes);

}  // namespace vellumo
