// Tells whether another instance of the program is running: every instance tries to hold one
// lock file in the user's runtime folder, and the first holds it until it ends. A lock left by
// a program that crashed is taken over.
#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace vellumo {

class InstanceLock {
  public:
    InstanceLock();

    // True when this instance holds the lock; false while another instance holds it.
    bool IsFirstInstance() const { return first_; }

    static QString LockFilePath();

  private:
    std::unique_ptr<QLockFile> lock_;
    bool first_ = false;
};

}  // namespace vellumo
