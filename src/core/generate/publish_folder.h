// Writing a publish plan into its folder: every file replaced whole and atomically, a picture
// copied by reading it (bounded) and writing the copy. A file that fails is reported with the
// reason and the others are still written. Only plain files inside the folder are written: a
// link or special file on an output's way is listed and left as it is.
#pragma once

#include "generate/publish_plan.h"

#include <QString>

#include <functional>
#include <vector>

namespace vellumo {

struct PublishOutcome {
    // The plan's problems, then those of writing, in the order they happened.
    std::vector<PublishProblem> Problems;
    int PicturesCopied = 0;

    bool WriteFailed() const;
    // Everything is in the folder where the page looks for it.
    bool Complete() const { return Problems.empty(); }
};

// Told after each picture: how many have been handled of how many.
using PublishProgress = std::function<void(int handled, int total)>;

// Makes the folder (and its parents) when it is missing.
PublishOutcome WritePublishedFolder(const PublishPlan& plan, const QString& folder,
                                    const PublishProgress& progress = {});

// Whether publishing into `folder` replaces nothing: it is missing or holds no entry at all.
bool FolderIsEmptyOrNew(const QString& folder);

}  // namespace vellumo
