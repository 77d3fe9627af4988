// The decisions of the File commands and of closing the program: when to ask whether to save,
// what the questions say, and how paths from the command line are taken.
#pragma once

#include "model/page_document.h"
#include "model/run_state.h"
#include "model/slots.h"

#include <QString>

#include <optional>

namespace vellumo {

QString ExamplePagePath(const QString& programFolder);

// The question window FrmNew, as New and Open word it.
struct SaveQuestion {
    QString Caption;
    QString Question;
};
SaveQuestion NewFileQuestion();   // " New file"
SaveQuestion OpenFileQuestion();  // " 0pen file"

enum class NewAction {
    Nothing,      // the page holds no box and no class: it stays as it is
    ResetAtOnce,  // the example page is open: a new page without a question
    AskToSave,    // FrmNew asks first
};
// Whether the example page is open is ExampleOpen alone: LastOpenPath still names the example
// page after New or Save As, and in the next run.
NewAction DecideNew(const PageDocument& doc, const RunState& run);

// Open asks whenever the page holds anything, the example page included.
bool OpenAsksToSave(const PageDocument& doc);

// Closing the main window asks first unless the answer was given, the page is empty or the
// example page is open.
bool CloseAsksToSave(const PageDocument& doc, const RunState& run);

// A path that begins with a double quote loses its first and last character.
QString WithoutSurroundingQuotes(const QString& path);

// The open dialog never proposes the example page.
void ForgetExamplePageAsLastOpen(RunState& run);

// The warning of a screen narrower than 1024 pixels; nothing for a wide enough one.
std::optional<Message> DisplayResolutionWarning(int screenWidth, int screenHeight);

// "Version 4.0", an empty line and "Build 029", with CR LF line breaks.
QString VersionText(const RunState& run);

}  // namespace vellumo
