// The Page View: the whole generated page in the embedded browser engine, beside the canvas,
// shown again at the end of every change. Opened and closed with "Page Vie&w" (F10); whether
// it is open, its place and its size are kept across runs.
#pragma once

namespace vellumo {

struct AppContext;

// "Page Vie&w": opens the window, or closes it when it is open.
void TogglePageView(AppContext& app);
// The end of a user action: when the window is open it shows the page as it is now.
void RefreshPageView(AppContext& app);
// Start-up, once the first page is settled: opens the window when it was open at the last exit.
void RestorePageView(AppContext& app);
// Exit, before the tool windows close: whether the window is open, and its place and size.
void RememberPageView(const AppContext& app);

}  // namespace vellumo
