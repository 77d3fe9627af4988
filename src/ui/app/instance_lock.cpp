#include "app/instance_lock.h"

#include <QDir>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {

InstanceLock::InstanceLock() : lock_(std::make_unique<QLockFile>(LockFilePath()))
{
    // The lock is held for the whole run; it never goes stale while this instance lives.
    lock_->setStaleLockTime(0);
    first_ = lock_->tryLock(0);
    // A lock that cannot be made at all (no writable runtime folder) must not keep the one
    // instance from opening its file.
    if (!first_ && lock_->error() != QLockFile::LockFailedError) {
        first_ = true;
    }
}

QString InstanceLock::LockFilePath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    return folder + u"/vellumo-dtp.lock"_s;
}

}  // namespace vellumo
