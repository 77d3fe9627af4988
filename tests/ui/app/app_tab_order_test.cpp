// The Tab order of every tool window: from the focus it opens with, Tab visits every enabled,
// visible control once, in the order of the layout (top to bottom, left to right, a framed group
// as one block), and nothing else.
#include "window_catalogue.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using namespace vellumo::test;

namespace {

bool IsStop(const QWidget& widget, const QWidget& window)
{
    return widget.isVisibleTo(&window) && !widget.size().isEmpty() && widget.isEnabledTo(&window) &&
           (widget.focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget.focusProxy() == nullptr;
}

bool HoldsStops(const QWidget& widget, const QWidget& window)
{
    if (!widget.isVisibleTo(&window)) {
        return false;
    }
    const QList<QWidget*> inside = widget.findChildren<QWidget*>();
    return std::any_of(inside.begin(), inside.end(),
                       [&](const QWidget* w) { return IsStop(*w, window); });
}

// Rows first: a widget whose top lies above the middle of the row's first widget belongs to it.
void SortInReadingOrder(QList<QWidget*>& widgets)
{
    std::sort(widgets.begin(), widgets.end(), [](const QWidget* a, const QWidget* b) {
        return a->geometry().center().y() < b->geometry().center().y();
    });
    QList<QWidget*> ordered;
    for (qsizetype first = 0; first < widgets.size();) {
        qsizetype end = first + 1;
        const int rowBottom = widgets[first]->geometry().bottom();
        while (end < widgets.size() && widgets[end]->geometry().center().y() <= rowBottom) {
            ++end;
        }
        QList<QWidget*> row = widgets.mid(first, end - first);
        std::sort(row.begin(), row.end(),
                  [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
        ordered += row;
        first = end;
    }
    widgets = ordered;
}

// One option button stands for its exclusive group: Tab enters a group once.
const QObject* GroupOf(const QWidget& widget)
{
    const auto* radio = qobject_cast<const QRadioButton*>(&widget);
    if (radio == nullptr) {
        return nullptr;
    }
    if (radio->group() != nullptr && radio->group()->exclusive()) {
        return radio->group();
    }
    return radio->autoExclusive() ? radio->parent() : nullptr;
}

void CollectStops(const QWidget& container, const QWidget& window, QList<QWidget*>& stops)
{
    QList<QWidget*> children = container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    children.removeIf([&](const QWidget* w) {
        return w->isWindow() || (!IsStop(*w, window) && !HoldsStops(*w, window));
    });
    SortInReadingOrder(children);
    for (QWidget* child : children) {
        if (IsStop(*child, window)) {
            const QObject* group = GroupOf(*child);
            const bool seen =
                group != nullptr && std::any_of(stops.begin(), stops.end(),
                                                [&](auto* s) { return GroupOf(*s) == group; });
            if (!seen) {
                stops.append(child);
            }
        } else {
            CollectStops(*child, window, stops);
        }
    }
}

// The stop that holds the focus widget (a spin box's own field is the spin box).
int StopIndex(const QList<QWidget*>& stops, const QWidget* focus)
{
    for (qsizetype i = 0; i < stops.size(); ++i) {
        if (focus == stops[i] || stops[i]->isAncestorOf(focus) ||
            (GroupOf(*stops[i]) != nullptr && focus != nullptr &&
             GroupOf(*focus) == GroupOf(*stops[i]))) {
            return int(i);
        }
    }
    return -1;
}

QString Describe(const QWidget* widget)
{
    if (widget == nullptr) {
        return u"(none)"_s;
    }
    QString name = widget->objectName();
    if (name.isEmpty()) {
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            name = u'"' + button->text() + u'"';
        } else {
            name = QString::fromLatin1(widget->metaObject()->className());
        }
    }
    return name;
}

QString Describe(const QList<QWidget*>& widgets)
{
    QStringList names;
    for (const QWidget* widget : widgets) {
        names.append(Describe(widget));
    }
    return names.join(u", ");
}

// Windows whose description opens them with the focus elsewhere than on the first control.
QString FirstFocusOf(const QString& window)
{
    static const QHash<QString, QString> named{
        {u"FrmStory"_s, u"RichTextBox1"_s},
        {u"FrmStyle"_s, u"RTBCSS"_s},
        // A slider with the focus would be the wheel's before the person chose one.
        {u"FrmColor"_s, u"CmdClose"_s},
        // The values are what the window is for; the number base above them is a choice.
        {u"FrmColorValues"_s, u"TxtRed"_s},
        // The preview shows the page and takes no keys of the program's.
        {u"frmBrowser"_s, u"CmdRefresh"_s},
    };
    return named.value(window);
}

}  // namespace

class TabOrderTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() { Recorded().Clear(); }

    void tabFollowsTheLayout_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString& name : CatalogueWindows()) {
            QTest::newRow(qPrintable(name)) << name;
        }
    }

    void tabFollowsTheLayout()
    {
        QFETCH(QString, window);
        TestProgram program;
        FillCataloguePage(program);
        QWidget* open = OpenCatalogueWindow(program, window);
        QVERIFY2(open != nullptr, "the window opened");
        QList<QWidget*> stops;
        CollectStops(*open, *open, stops);
        if (stops.isEmpty()) {
            // Nothing to Tab to (pictures and menus only): the window itself has the keys, a
            // popup menu by its grab.
            const QWidget* focus = QApplication::focusWidget();
            const QWidget* popup = QApplication::activePopupWidget();
            QVERIFY2(focus == open || open->isAncestorOf(focus) ||
                         (popup != nullptr && (popup == open || open->isAncestorOf(popup))),
                     qPrintable(u"the keys are with "_s + Describe(focus)));
            return;
        }
        // The box preview's page takes Tab for its own links; only its first focus is checked.
        const bool walk = window != u"frmBrowser";
        // A multi-line editor keeps Tab for its text; the walk passes it on there.
        for (auto* edit : open->findChildren<QTextEdit*>()) {
            edit->setTabChangesFocus(true);
        }
        for (auto* edit : open->findChildren<QPlainTextEdit*>()) {
            edit->setTabChangesFocus(true);
        }

        const QWidget* focus = QApplication::focusWidget();
        const int first = StopIndex(stops, focus);
        const QString firstName = FirstFocusOf(window);
        const QString expectedFirst = firstName.isEmpty() ? Describe(stops.front()) : firstName;
        QVERIFY2(first >= 0 && Describe(stops[first]) == expectedFirst,
                 qPrintable(u"opens with the focus on "_s + Describe(focus) + u", not on "_s +
                            expectedFirst + u"; stops: "_s + Describe(stops)));

        if (!walk) {
            return;
        }
        QList<QWidget*> walked;
        for (qsizetype step = 0; step <= stops.size(); ++step) {
            QWidget* at = QApplication::focusWidget();
            const int index = StopIndex(stops, at);
            walked.append(index >= 0 ? stops[index] : at);
            QTest::keyClick(at, Qt::Key_Tab);
        }
        QList<QWidget*> expected = stops.mid(first) + stops.mid(0, first);
        expected.append(stops[first]);
        QVERIFY2(walked == expected, qPrintable(u"Tab walked "_s + Describe(walked) +
                                                u"\nlayout:    "_s + Describe(expected)));
    }
};

int main(int argc, char** argv)
{
    return RunAppTest<TabOrderTest>(argc, argv);
}

#include "app_tab_order_test.moc"
