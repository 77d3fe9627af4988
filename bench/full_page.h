// The full page the benchmarks measure: 50 text boxes with 4 KB stories, 50 images and every
// page option on.
#pragma once

#include "model/page_document.h"
#include "model/run_state.h"

namespace vellumo::bench {

// A story of about `bytes` characters of realistic markup with CR LF line breaks.
QString MakeStory(int bytes, int seed);

void MakeFullPage(PageDocument& doc, RunState& run);

}  // namespace vellumo::bench
