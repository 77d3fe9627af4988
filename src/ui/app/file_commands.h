// The File commands (New, Open, Save, Save As), the example page, reading a project into the
// page and the question whether to save first.
#pragma once

#include <QString>

namespace vellumo {

struct AppContext;

enum class SaveOutcome { Saved, Cancelled, Failed };

// SaveProject with its outcome: a cancelled dialog and a failed write are told apart, because
// a failed write must not be followed by anything that throws the page away.
SaveOutcome SaveProjectWithOutcome(AppContext& app);

// "S&ave" and Ctrl+S: SaveAsRequested cleared, then SaveProject.
void SaveCommand(AppContext& app);
// "&Save As": SaveAsRequested set, then SaveProject.
void SaveAsCommand(AppContext& app);

void NewCommand(AppContext& app);
void OpenCommand(AppContext& app);
void ExamplePageCommand(AppContext& app);
void ClearExamplePageCommand(AppContext& app);

// Reads a project: the example page, the command line's file or one chosen in the open dialog,
// then puts it on the canvas. A cancelled dialog or a rejected file leaves a new page without
// a file.
void ReadProject(AppContext& app);

// Reads the recovery copy at `copyPath` as the page of `pageFile` (its caption; nothing is
// written there until the person saves), with "S&ave" as it was when the copy was made. False
// when the reader rejected it.
bool ReadRecoveredPage(AppContext& app, const QString& copyPath, const QString& pageFile,
                       bool saveEnabled);
// ResetPage with the canvas, grid and margin lines that go with a new page.
void ResetPageAndCanvas(AppContext& app);

}  // namespace vellumo
