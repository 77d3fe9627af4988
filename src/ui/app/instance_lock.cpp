#include "app/instance_lock.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {

InstanceLock::InstanceLock(const QString& dataFolder)
{
    QDir().mkpath(dataFolder);
    lock_ = std::make_unique<QLockFile>(LockFilePath(dataFolder));
    // The lock is held for the whole run; it never goes stale while this instance lives.
    lock_->setStaleLockTime(0);
    first_ = lock_->tryLock(0);
    // A lock that cannot be made at all (a data folder that cannot be written) must not keep
    // the one instance from opening its file.
    if (!first_ && lock_->error() != QLockFile::LockFailedError) {
        first_ = true;
    }
}

QString InstanceLock::LockFilePath(const QString& dataFolder)
{
    return dataFolder + u"/vellumo-dtp.lock"_s;
}

}  // namespace vellumo
