// What the two box popup menus share: a borderless panel with a grey frame, entries that turn
// blue under the mouse, placement where the box was clicked (pulled back onto the screen), the
// lock of the main menus while it is open, and closing before an entry's command runs.
#pragma once

#include "canvas/canvas_model.h"
#include "common/tool_window.h"

#include <QLabel>

#include <vector>

class QFrame;

namespace vellumo {

// One entry: a label the panel draws and hit-tests; the panel takes the mouse for it.
class PopupEntry : public QLabel {
    Q_OBJECT

  public:
    PopupEntry(const QString& name, const QString& text, QWidget* parent);

    // A disabled entry runs nothing and shows grey text, also under the mouse.
    void SetOffered(bool offered);
    void ShowLook(bool hovered);
};

class PopupPanel : public ToolWindow {
    Q_OBJECT

  public:
    PopupPanel(AppContext& app, const QString& windowName);

    // Shows the panel where `box` was clicked (the box's top-left plus PopupOffset on the
    // canvas), kept on the screen.
    void OpenOver(const CanvasItem& box);

  protected:
    PopupEntry* AddEntry(const QString& name, const QString& text);
    // Runs after the popup closed for the chosen entry.
    virtual void Choose(PopupEntry* entry) = 0;
    // The popup closed without a choice (a click elsewhere, Escape): as its "  Close" entry.
    virtual void ClosedWithoutChoice() = 0;

    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void OnClosed() override;

  private:
    PopupEntry* EntryAt(QPointF position) const;
    void Hover(const PopupEntry* hovered);

    QFrame* frame_ = nullptr;  // ShpPopup
    std::vector<PopupEntry*> entries_;
    bool chosen_ = false;
};

}  // namespace vellumo
