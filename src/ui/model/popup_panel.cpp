/*
 * Implements the popup panel and its entries. The entries are labels that ignore the mouse. The
 * panel tracks the mouse itself: EntryAt maps each position to an entry, and every entry's look is
 * repainted on each move and on leave. A release over an enabled entry marks the choice, closes
 * the panel, and then calls Choose. OpenOver works in twips so that PlacePopup can position the
 * panel against the box and the screen. OnClosed calls ClosedWithoutChoice only when no entry was
 * chosen.
 */
#include "model/popup_panel.h"

#include "app/popup_menus.h"
#include "canvas/canvas_items.h"
#include "canvas/page_view.h"
#include "common/app_context.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// Pixels are converted at a fixed 15 twips each, whatever the screen's resolution.
constexpr double kTwipsPerPixel = 15;

QColor ToColor(RgbColor colour)
{
    return QColor(colour.Red, colour.Green, colour.Blue);
}

int ToPixels(double twips)
{
    // Rounds to the nearest pixel: 1000 twips give 66.7, so 67 pixels.
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

}  // namespace

PopupEntry::PopupEntry(const QString& name, const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setObjectName(name);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);  // the panel hit-tests the entries
    setContentsMargins(2, 2, 24, 2);
    // Sets the first palette. Each ShowLook reads the enabled state again.
    ShowLook(false);
}

void PopupEntry::SetOffered(bool offered)
{
    setEnabled(offered);
    // Repaints at once, because the look depends on isEnabled.
    ShowLook(false);
}

void PopupEntry::ShowLook(bool hovered)
{
    // PopupEntryLook decides from hover and enabled state together. The background is blue only
    // when it says so, and otherwise takes the application's button colour.
    const EntryLook look = PopupEntryLook(hovered, isEnabled());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, look.BlueBackground
                                           ? QColor(0, 0, 255)
                                           : QApplication::palette().color(QPalette::Button));
    colours.setColor(QPalette::WindowText, ToColor(look.Text));
    setPalette(colours);
}

PopupPanel::PopupPanel(AppContext& app, const QString& windowName)
    : ToolWindow(app, windowName, MenuLock::WhileOpen, MainWindowWidget(app))
{
    // As a Qt::Popup, the panel closes when a click lands outside it.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setMouseTracking(true);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(1);
    frame_ = new QFrame(this);
    frame_->setObjectName(u"ShpPopup"_s);
    frame_->setFrameShape(QFrame::Box);
    // The frame lies on top of the entries (see resizeEvent), so mouse events must pass through
    // it.
    frame_->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette grey = frame_->palette();
    grey.setColor(QPalette::WindowText, QColor(128, 128, 128));
    frame_->setPalette(grey);
}

PopupEntry* PopupPanel::AddEntry(const QString& name, const QString& text)
{
    auto* entry = new PopupEntry(name, text, this);
    layout()->addWidget(entry);
    // Kept in the order they were added, for hit-testing and hovering.
    entries_.push_back(entry);
    return entry;
}

void PopupPanel::OpenOver(const CanvasItem& box)
{
    AppContext& app = App();
    FinishControls(nullptr);
    // Sized to its entries before its width and height are read for placement.
    adjustSize();
    // Falls back to the primary screen, and then to a 1024 by 768 area, when there is no view or
    // no screen.
    QScreen* screen = app.View != nullptr ? app.View->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
    // The canvas origin relative to the screen's top-left, in pixels, is turned into twips along
    // with the popup and screen sizes. Example: a canvas 100 pixels from the left becomes 1500
    // twips.
    const QPoint canvas =
        (app.View != nullptr ? app.View->mapToGlobal(QPoint(0, 0)) : QPoint()) - area.topLeft();
    const PopupGeometry place =
        PlacePopup({canvas.x() * kTwipsPerPixel, canvas.y() * kTwipsPerPixel}, TopLeftOf(box),
                   app.Run.PopupOffset, width() * kTwipsPerPixel, height() * kTwipsPerPixel,
                   area.width() * kTwipsPerPixel, area.height() * kTwipsPerPixel);
    // A screen smaller than the popup shows at least its top-left corner.
    move(area.topLeft() +
         QPoint(std::max(0, ToPixels(place.Left)), std::max(0, ToPixels(place.Top))));
    // The main menus are locked before the panel is shown.
    LockMainMenus();
    show();
    raise();
}

PopupEntry* PopupPanel::EntryAt(QPointF position) const
{
    const auto found = std::find_if(entries_.begin(), entries_.end(), [position](auto* entry) {
        return entry->geometry().contains(position.toPoint());
    });
    return found != entries_.end() ? *found : nullptr;
}

void PopupPanel::Hover(const PopupEntry* hovered)
{
    for (PopupEntry* entry : entries_) {
        entry->ShowLook(entry == hovered);
    }
}

void PopupPanel::mouseMoveEvent(QMouseEvent* event)
{
    Hover(EntryAt(event->position()));
}

void PopupPanel::mouseReleaseEvent(QMouseEvent* event)
{
    PopupEntry* entry = EntryAt(event->position());
    // Nothing runs for a release outside the entries, over a grey entry, or after the panel has
    // closed.
    if (entry == nullptr || !entry->isEnabled() || IsClosed()) {
        return;
    }
    // chosen_ is set before CloseWindow so that OnClosed skips ClosedWithoutChoice. Choose then
    // runs with the panel already closed.
    chosen_ = true;
    CloseWindow();
    Choose(entry);
}

void PopupPanel::leaveEvent(QEvent* /*event*/)
{
    Hover(nullptr);
}

void PopupPanel::resizeEvent(QResizeEvent* /*event*/)
{
    // The frame covers the whole panel and is raised over the entries after each resize, so the
    // grey border stays visible.
    frame_->setGeometry(rect());
    frame_->raise();
}

void PopupPanel::OnClosed()
{
    if (!chosen_) {
        ClosedWithoutChoice();
    }
}

}  // namespace vellumo
