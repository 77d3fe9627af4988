#include "io/free_memory.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

using namespace vellumo;

namespace {

// The anonymous memory resident in this process, in bytes, or -1 where the system doesn't say.
qint64 ResidentAnonymous()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("RssAnon:")) {
            return line.mid(8).trimmed().split(' ')[0].toLongLong() * 1024;
        }
    }
    return -1;
}

// Memory freed in the middle of the heap stays with the process until it is given back: 64 MB
// in blocks small enough for the heap, each followed by a small block that stays in use.
TEST(FreeMemory, FreedHeapMemoryGoesBackToTheSystem)
{
#if !defined(__GLIBC__)
    GTEST_SKIP() << "only the GNU C library keeps freed memory this way";
#endif
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator keeps freed memory in quarantine";
#endif
    if (ResidentAnonymous() < 0) {
        GTEST_SKIP() << "the system does not report resident memory";
    }
    constexpr std::size_t kBlock = 32 * 1024;
    constexpr int kBlocks = 2048;
    std::vector<char*> large;
    std::vector<std::unique_ptr<char[]>> kept;
    for (int i = 0; i < kBlocks; ++i) {
        large.push_back(static_cast<char*>(std::malloc(kBlock)));
        std::memset(large.back(), 1, kBlock);
        kept.push_back(std::make_unique<char[]>(16));
    }
    for (char* block : large) {
        std::free(block);
    }
    const qint64 freed = ResidentAnonymous();
    ReturnFreeMemoryToSystem();
    const qint64 returned = ResidentAnonymous();
    EXPECT_LT(returned, freed - 32 * 1024 * 1024) << freed << " then " << returned;
}

}  // namespace
