// File → "&Publish...": the page, its style sheet and a copy of every picture into one folder,
// laid out as the page refers to them, so that the folder can be uploaded as it is.
#pragma once

#include <QString>

namespace vellumo {

struct AppContext;
struct PublishOutcome;

// Asks the Save HTML questions (FrmPublish), then for the folder; a folder that holds anything
// is asked about before a file in it is replaced. Pictures are copied behind a progress window
// when that takes longer than half a second, and one message says how it went.
void PublishCommand(AppContext& app);

// The closing message: the folder on success; otherwise every file that could not be written,
// with the reason, and every picture that is not where the page looks for it.
QString PublishMessageText(const PublishOutcome& outcome, const QString& folder);

}  // namespace vellumo
