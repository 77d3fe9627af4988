// The "Rendered &Text" option of the Zoom menu: whether the canvas draws the text boxes as the
// page shows them. Kept in the settings store apart from the start-up values, stored as soon
// as it changes, and off on a new installation.
#pragma once

class QAction;
class QSettings;

namespace vellumo {

class PageUndo;
class PageView;

bool ReadRenderedTextOption(QSettings& store);
void WriteRenderedTextOption(QSettings& store, bool on);

// Checks the entry as stored, shows the view that way and keeps the two and the store in line
// with every toggle. While the option is on, every recorded change to the page repaints the
// view: link colours and text classes change boxes without touching the canvas.
void ConnectRenderedTextOption(QAction& entry, PageView& view, PageUndo& undo);

}  // namespace vellumo
