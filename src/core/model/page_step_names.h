// The name of a step of the page history, found by comparing the page before and after it:
// "Move intro", "Font Size text3", "Page Setup", with the box it changed.
#pragma once

#include "model/page_document.h"
#include "model/page_history.h"

#include <QString>

namespace vellumo {

struct StepDescription {
    QString Name;
    StepTarget Target;
};

StepDescription DescribeStep(const PageDocument& before, const PageDocument& after);

}  // namespace vellumo
