// Which tool window is in front and which one has the keys. Every tool window remembers the
// window that opened it (the tool window that had the keys at that moment, or the page). When it
// closes, its opener comes back to the front with the keys, or the page takes them when the
// opener has gone; the area's own choice of "the next window" never decides. A window that waits
// for another (disabled until that one answers) always keeps it in front: activating the waiting
// window, by a click on its title bar for example, brings the awaited one forward.
#pragma once

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace vellumo {

struct AppContext;

// Called once for every new frame of a tool window: notes its opener and takes from the frame
// the keys Qt gives it (its system menu's Close is Ctrl+W, which is the program's own key).
void TrackToolWindowFrame(AppContext& app, QMdiArea& area, QMdiSubWindow& frame);

// The window that opened `window` is whichever tool window has the keys now, unless that is
// `window` itself (a window shown again from inside keeps its opener). ShowToolWindow calls this;
// a window brought forward for a new owner (the colour mixer) calls it too.
void NoteOpener(const AppContext& app, QWidget& window);

// The program showed `window` or brought it forward (ShowToolWindow and BringToolWindowToFront
// note it): a window closed in the same command leaves the keys there.
void NoteToolWindowShown(QWidget& window);

// `opener` (a tool window, or null for the page) is where the keys go when `window` closes.
void SetOpener(QWidget& window, QWidget* opener);

// `waiting` waits for `awaited`: it opened it, and stays behind it while both are open.
void WaitFor(QWidget& waiting, QWidget& awaited);

// The tool window that holds the keyboard focus now; null when the focus is elsewhere.
QWidget* ToolWindowWithKeys(const AppContext& app);

}  // namespace vellumo
