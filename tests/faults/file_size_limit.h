// Lowers the largest file this process may write for a scope, so that a write fails part way
// with EFBIG, whatever the rights of the user the tests run as. SIGXFSZ is ignored meanwhile,
// so the failure is reported instead of ending the process.
#pragma once

#include <csignal>
#include <sys/resource.h>

namespace vellumo::faults {

class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace vellumo::faults
