// Writes that failed are always shown to the user, with the file and the reason, so that a
// failure is never taken for a success.
#pragma once

#include <QString>

namespace vellumo {

struct AppContext;

inline const QString kWriteFailedTitle = QStringLiteral("File Not Saved");

// "Vellumo DTP could not write the file", the path and the reason, as an error message box.
QString WriteFailureText(const QString& path, const QString& reason);
void ShowWriteFailure(AppContext& app, const QString& path, const QString& reason);

}  // namespace vellumo
