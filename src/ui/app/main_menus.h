// The main window's menu bar, entry by entry in its order, with the captions, accelerators and
// shortcuts of the program. Commands are connected by the main window.
#pragma once

#include <QList>

#include <array>

class QAction;
class QMenu;
class QMenuBar;

namespace vellumo {

struct MainMenus {
    QMenu* File = nullptr;
    QAction* New2 = nullptr;
    QAction* Open2 = nullptr;
    QAction* SaveAs2 = nullptr;
    QAction* Publish = nullptr;  // the page and its pictures into a folder, ready to upload
    QAction* Exit2 = nullptr;
    QAction* SaveVEL = nullptr;  // "S&ave", a command on the menu bar itself
    QMenu* Edit = nullptr;       // undo and redo of changes to the page
    QAction* Undo = nullptr;
    QAction* Redo = nullptr;
    QAction* PageSetup = nullptr;
    QAction* TextEditor = nullptr;
    QMenu* TextBox = nullptr;
    QAction* TextBox2 = nullptr;
    QAction* List2 = nullptr;
    QMenu* DummyName = nullptr;  // "Text &Class"
    QAction* NewTextClass = nullptr;
    QAction* ListClass = nullptr;
    QMenu* ImageBox = nullptr;
    QAction* NewImageBox = nullptr;
    QAction* ListImage = nullptr;
    QAction* Background = nullptr;
    QAction* LinkStyle = nullptr;
    QAction* Scroll = nullptr;
    QAction* TextPreview = nullptr;
    QAction* Preview = nullptr;
    QAction* PageView = nullptr;  // the generated page beside the canvas, shown as it changes
    QAction* SaveHTML = nullptr;
    QAction* StyleSheet = nullptr;
    QMenu* Zoom = nullptr;
    std::array<QAction*, 6> ZoomEntries{};      // z25 .. z150
    QAction* RenderedText = nullptr;            // text boxes drawn as the page shows them
    QMenu* Arrange = nullptr;                   // commands on the selected boxes
    std::array<QAction*, 14> ArrangeEntries{};  // in the order of the core's ArrangeEntries()
    QMenu* Help = nullptr;
    QAction* Help2 = nullptr;
    QAction* Example = nullptr;
    QAction* ClearExample = nullptr;
    QAction* OrvexWeb = nullptr;
    QAction* About2 = nullptr;

    // The fifteen menus that a decision window disables, as they stand on the menu bar, and
    // "E&dit", "Page Vie&w" and "Arran&ge" with them. "S&ave" is not among them.
    QList<QAction*> SwitchedMenus() const;
};

// The zoom of each Zoom entry, in the order of ZoomEntries.
inline constexpr std::array<float, 6> kZoomChoices{0.25F, 0.5F, 0.75F, 1.0F, 1.25F, 1.5F};

MainMenus BuildMainMenus(QMenuBar& bar);

}  // namespace vellumo
