#include "io/text_file.h"

#include <QFile>
#include <QSaveFile>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {

WriteResult WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return {file.errorString()};
    }
    // Flushed here because commit() does not report a short write of its buffer (a full disk,
    // a file size limit) and would put the cut-off file in place of the previous one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {reason.isEmpty() ? u"The file could not be written completely."_s : reason};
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
    // Read at most one byte past the limit so that a file growing under us is still bounded.
    QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes) {
        return {{}, u"The file is too large."_s};
    }
    if (file.error() != QFileDevice::NoError) {
        return {{}, file.errorString()};
    }
    return {bytes, {}};
}

}  // namespace vellumo
