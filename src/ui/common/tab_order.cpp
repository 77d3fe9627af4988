/*
 * Works out a window's Tab stops from its controls' current geometry at each call, and moves the
 * focus among them. CollectStops walks down from the window and puts each level's direct children
 * in reading order. A child that is not a stop but holds stops is walked in its place, so a
 * frame's controls stay together. The option buttons of one exclusive group share one entry.
 * MoveFocusForTab finds the stop that holds the focus and steps forward or back, wrapping around.
 */
#include "common/tab_order.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

#include <algorithm>

namespace vellumo {
namespace {

// Visibility and enabled state are judged relative to the window, so a hidden or disabled
// container inside it removes its controls. A widget that passes its focus to a proxy is not a
// stop itself.
bool IsStop(const QWidget& widget, const QWidget& window)
{
    return widget.isVisibleTo(&window) && !widget.size().isEmpty() && widget.isEnabledTo(&window) &&
           widget.focusProxy() == nullptr && (widget.focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// Any descendant counts, not only direct children, so a frame nested inside another frame is still
// entered.
bool HoldsStops(const QWidget& widget, const QWidget& window)
{
    if (!widget.isVisibleTo(&window)) {
        return false;
    }
    const QList<QWidget*> inside = widget.findChildren<QWidget*>();
    return std::any_of(inside.cbegin(), inside.cend(),
                       [&window](const QWidget* w) { return IsStop(*w, window); });
}

// The option buttons of one exclusive group are one stop.
const QObject* OptionGroupOf(const QWidget* widget)
{
    const auto* option = qobject_cast<const QRadioButton*>(widget);
    if (option == nullptr) {
        return nullptr;
    }
    // A QButtonGroup groups its buttons only if it is exclusive. Otherwise auto-exclusive buttons
    // are grouped by their parent, and a non-exclusive option is a stop of its own.
    if (option->group() != nullptr) {
        return option->group()->exclusive() ? option->group() : nullptr;
    }
    return option->autoExclusive() ? option->parent() : nullptr;
}

// Rows from top to bottom, each from left to right: a control whose middle lies above the
// bottom of the row's first control stands in that row (a label beside a taller field).
QList<QWidget*> InReadingOrder(QList<QWidget*> widgets)
{
    std::stable_sort(widgets.begin(), widgets.end(), [](const QWidget* a, const QWidget* b) {
        return a->geometry().center().y() < b->geometry().center().y();
    });
    QList<QWidget*> ordered;
    for (qsizetype first = 0; first < widgets.size();) {
        // The row bottom comes from the row's first control only. Example: a label at y 10 with
        // height 20 has centre 19 and bottom 29. A field at y 5 with height 40 has centre 24, and
        // 24 ≤ 29, so it joins the label's row; then the row is sorted by x.
        const int rowBottom = widgets[first]->geometry().bottom();
        qsizetype end = first + 1;
        while (end < widgets.size() && widgets[end]->geometry().center().y() <= rowBottom) {
            ++end;
        }
        QList<QWidget*> row = widgets.mid(first, end - first);
        std::stable_sort(row.begin(), row.end(),
                         [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
        ordered += row;
        first = end;
    }
    return ordered;
}

void CollectStops(const QWidget& container, const QWidget& window, QList<QWidget*>& stops)
{
    // Only direct children are taken, so each nesting level is ordered on its own. Separate
    // windows are dropped, and so are children with nothing to reach.
    QList<QWidget*> children = container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    children.removeIf([&window](const QWidget* w) {
        return w->isWindow() || (!IsStop(*w, window) && !HoldsStops(*w, window));
    });
    for (QWidget* child : InReadingOrder(children)) {
        // A container that is not a stop itself adds its own stops at this point of the order.
        if (!IsStop(*child, window)) {
            CollectStops(*child, window, stops);
            continue;
        }
        const QObject* group = OptionGroupOf(child);
        // With a null group the predicate never matches, so an ungrouped control is always
        // appended.
        const auto member = std::find_if(stops.begin(), stops.end(), [group](QWidget* stop) {
            return group != nullptr && OptionGroupOf(stop) == group;
        });
        if (member == stops.end()) {
            stops.append(child);
        } else if (static_cast<QAbstractButton*>(child)->isChecked()) {
            *member = child;  // the group is entered at its chosen option
        }
    }
}

// The stop that holds `focus`: a spin box holds its own field, an option group each option.
qsizetype StopHolding(const QList<QWidget*>& stops, const QWidget* focus)
{
    // Focus on an unchecked option still maps to its group's entry, and focus inside a stop maps
    // to that stop. Returns -1 when nothing matches.
    for (qsizetype i = 0; i < stops.size(); ++i) {
        const QObject* group = OptionGroupOf(stops[i]);
        if (focus == stops[i] || stops[i]->isAncestorOf(focus) ||
            (group != nullptr && OptionGroupOf(focus) == group)) {
            return i;
        }
    }
    return -1;
}

bool TypesTabs(const QWidget* widget)
{
    // Only an editable editor that keeps Tab as a character is left alone; a read-only one lets
    // Tab move on.
    if (const auto* rich = qobject_cast<const QTextEdit*>(widget)) {
        return !rich->tabChangesFocus() && !rich->isReadOnly();
    }
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) {
        return !plain->tabChangesFocus() && !plain->isReadOnly();
    }
    return false;
}

}  // namespace

QList<QWidget*> TabStops(const QWidget& window)
{
    QList<QWidget*> stops;
    CollectStops(window, window, stops);
    return stops;
}

bool MoveFocusForTab(QWidget& window, const QKeyEvent& event)
{
    // Only the keypad flag is masked out, so Ctrl+Tab and other combinations are neither forward
    // nor backward.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const bool forward = event.key() == Qt::Key_Tab && modifiers == Qt::NoModifier;
    // Shift+Tab arrives as Key_Backtab or as Key_Tab with Shift, so both count.
    const bool backward = (event.key() == Qt::Key_Backtab || event.key() == Qt::Key_Tab) &&
                          modifiers == Qt::ShiftModifier;
    QWidget* focus = QApplication::focusWidget();
    if ((!forward && !backward) || TypesTabs(focus)) {
        return false;
    }
    const QList<QWidget*> stops = TabStops(window);
    if (stops.isEmpty()) {
        return false;
    }
    const qsizetype at = StopHolding(stops, focus);
    const qsizetype count = stops.size();
    // Going back adds count-1 instead of subtracting 1, which keeps the modulo non-negative. With
    // 4 stops and the focus on stop 0, this gives (0+3)%4 = 3, the last stop. With the focus
    // outside every stop, forward starts at the first stop and backward at the last.
    const qsizetype next =
        at < 0 ? (forward ? 0 : count - 1) : (at + (forward ? 1 : count - 1)) % count;
    stops[next]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void FocusFirstStop(QWidget& window)
{
    // Controls whose size is still empty are not yet stops.
    const QList<QWidget*> stops = TabStops(window);
    if (!stops.isEmpty()) {
        stops.front()->setFocus(Qt::TabFocusReason);
    }
}

}  // namespace vellumo
