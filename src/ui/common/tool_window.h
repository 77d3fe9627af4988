// What the box windows, the save questions and the Save HTML choice share: the window name that
// decides which common keys it answers, keys seen before its controls, a default button that
// Enter presses, a cancel button that Escape presses, the lock of the main menus while a decision
// is asked, and closing together with the child window frame that holds it.
#pragma once

#include <QString>
#include <QWidget>

class QPushButton;

namespace vellumo {

struct AppContext;

enum class MenuLock { None, WhileOpen };

class ToolWindow : public QWidget {
    Q_OBJECT

  public:
    ToolWindow(AppContext& app, const QString& windowName, MenuLock lock,
               QWidget* parent = nullptr);

    // Shows the window as a tool window of the main window, placed in twips, in front. A window
    // that locks the main menus locks them now.
    void OpenAt(int topTwips, int leftTwips);

    // Closes the window and the frame around it; the window is deleted afterwards.
    void CloseWindow();
    bool IsClosed() const { return closed_; }
    // Whether this window keeps the main menus and the canvas locked.
    bool HoldsMenuLock() const { return locked_; }

  protected:
    AppContext& App() { return app_; }

    // A window that locks the main menus locks them now (OpenAt does this itself).
    void LockMainMenus();

    // Call once the controls exist: every control gets the window's key preview, and Enter
    // presses `defaultButton` unless another button has the focus. A window with a
    // `cancelButton` (a question, a list) is a dialog: Escape presses that button, and its frame
    // has a title and a close button but can be neither minimised nor maximised.
    void FinishControls(QPushButton* defaultButton, QPushButton* cancelButton = nullptr);

    // The window's own keys, before the common keys. Returns whether the key was taken.
    virtual bool PreviewKey(QKeyEvent& event);
    // Runs once, when the window closes by any means.
    virtual void OnClosed() {}

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool PressButtonForEnter();
    bool PressButtonForEscape();

    AppContext& app_;
    MenuLock lock_;
    bool locked_ = false;
    bool closed_ = false;
    QPushButton* defaultButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

}  // namespace vellumo
