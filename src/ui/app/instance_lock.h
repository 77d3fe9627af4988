// Tells whether another instance of the program is running: every instance tries to hold one
// lock file in the user's writable data folder, and the first holds it until it ends. The lock
// lives beside what instances would otherwise share (the preview files and the recovery copy),
// so two programs that could overwrite each other's files are never both first, whatever their
// login sessions. A lock left by a program that crashed is taken over.
#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace vellumo {

class InstanceLock {
  public:
    explicit InstanceLock(const QString& dataFolder);

    // True when this instance holds the lock; false while another instance holds it.
    bool IsFirstInstance() const { return first_; }

    static QString LockFilePath(const QString& dataFolder);

  private:
    std::unique_ptr<QLockFile> lock_;
    bool first_ = false;
};

}  // namespace vellumo
