// The page form chosen in Save HTML and Publish, kept between runs in its own group of the
// per-user settings store, beside the six values of the "Startup" group.
#pragma once

#include "model/run_state.h"

#include <QSettings>
#include <QString>

namespace vellumo {

inline const QString kPageFormGroup = QStringLiteral("PageForm");
inline const QString kModernPageKey = QStringLiteral("ModernPage");
inline const QString kCentrePageKey = QStringLiteral("CentrePage");

// Missing or unreadable values leave the classic page, pinned to the left.
void ReadPageFormSettings(QSettings& store, RunState& run);
void WritePageFormSettings(QSettings& store, const RunState& run);

}  // namespace vellumo
