// Where the text editor (FrmStory) and its small windows meet the rest of the program: the main
// menu, the canvas's double click, the text popup and the windows that close them.
#pragma once

namespace vellumo {

struct AppContext;

// "&Text Editor": the editor at 200, 200 twips, in front; its text stays as it was.
void OpenTextEditor(AppContext& app);
// A double click on a text box or the popup's "  Edit Text": the editor in front with the whole
// text replaced by the Content of text slot TxtIndex, then tag highlighting.
void EditBoxText(AppContext& app);
// Closes the editor (and with it its message window and a mixer on the editor's colour).
void CloseTextEditor(AppContext& app);
// Closes the text class choice of Span and Div (FrmClassSelect) when it is open.
void CloseClassChoice(AppContext& app);

}  // namespace vellumo
