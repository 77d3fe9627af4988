// Feeds arbitrary bytes to the project reader. Whatever the bytes, reading must end without a
// crash, a sanitizer report or a leak, and leave a document that can be written again.
#include "model/page_document.h"
#include "model/run_state.h"
#include "project/project_reader.h"
#include "project/project_writer.h"

#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static vellumo::PageDocument doc;
    static vellumo::RunState run;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const vellumo::ProjectReadResult result =
        vellumo::ReadProjectBytes(doc, run, bytes, u"/fuzz"_s);
    // An accepted read reports no error; a rejected one always does.
    if (result.Accepted != result.ErrorTitle.isEmpty()) {
        std::abort();
    }
    if (!result.Accepted) {
        return 0;
    }
    // What was read must write and read back as the same page.
    vellumo::PageDocument again = doc;
    vellumo::RunState againRun = run;
    const QByteArray written = vellumo::ProjectFileBytes(doc);
    if (!vellumo::ReadProjectBytes(again, againRun, written, u"/fuzz"_s).Accepted || again != doc) {
        std::abort();
    }
    return 0;
}
