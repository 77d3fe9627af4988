// TEMPORARY: the box and Save HTML windows come in parallel; until their headers land, their
// entry points are declared here and do nothing.
#pragma once

namespace vellumo {

struct AppContext;

void NewTextBox(AppContext& app);
void NewTextClass(AppContext& app);
void NewImageBox(AppContext& app);
void ShowTextList(AppContext& app, bool showBoxes);
void ShowImageList(AppContext& app);
void ShowTextPopup(AppContext& app);
void ShowImagePopup(AppContext& app);
void CloseBoxWindows(AppContext& app);
void OpenSaveHtml(AppContext& app);

}  // namespace vellumo
