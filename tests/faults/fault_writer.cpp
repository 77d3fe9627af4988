// The writer the fault tests stop: writes a large page to TARGET through the program's own
// save functions, as a project file or as Save HTML does.
//
//   fault_writer project|html TARGET MEGABYTES            writes over and over until killed
//   fault_writer project|html TARGET MEGABYTES LIMIT      writes once, allowed no file larger
//                                                         than LIMIT bytes
//
// With a limit, SIGXFSZ is ignored so the write fails with EFBIG; the reason is printed on
// standard error and the exit status is 1.
#include "large_page.h"

#include <QString>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

using namespace vellumo;
using namespace vellumo::faults;

namespace {

bool LimitFileSize(rlim_t bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 4 && argc != 5) {
        std::fputs("usage: fault_writer project|html TARGET MEGABYTES [LIMIT]\n", stderr);
        return 2;
    }
    const bool project = QString::fromLocal8Bit(argv[1]) == kProjectWriter;
    const QString target = QString::fromLocal8Bit(argv[2]);
    PageDocument doc;
    RunState run;
    MakeLargePage(doc, run, QString::fromLocal8Bit(argv[3]).toInt());
    run.HtmlFileName = target;
    const auto write = [&] {
        return project ? SaveProjectFile(doc, target) : WriteHtmlFile(doc, run);
    };

    if (argc == 5) {
        if (!LimitFileSize(QString::fromLocal8Bit(argv[4]).toULongLong())) {
            return 2;
        }
        const WriteResult result = write();
        if (!result.Ok()) {
            std::fprintf(stderr, "%s\n", result.Error.toLocal8Bit().constData());
            return 1;
        }
        return 0;
    }
    for (;;) {
        const WriteResult result = write();
        if (!result.Ok()) {
            std::fprintf(stderr, "%s\n", result.Error.toLocal8Bit().constData());
            return 1;
        }
    }
}
