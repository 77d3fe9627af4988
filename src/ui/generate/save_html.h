// Save HTML: the choice between an embedded and a linked style sheet (FrmDecision), the file
// dialog, and writing the page to the chosen file.
#pragma once

namespace vellumo {

struct AppContext;

// "Save HT&ML": FrmDecision 3000 twips from the top and 3500 from the left.
void OpenSaveHtml(AppContext& app);

// After the choice: asks for the file (proposing HtmlFileName for an embedded style sheet,
// nothing for a linked one) and writes the page there. A failed write is shown to the user,
// naming the file and the reason, and leaves HtmlFileName as it was.
void SaveHtml(AppContext& app, bool embedStyleSheet);

}  // namespace vellumo
