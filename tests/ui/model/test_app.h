// A freshly started page with its canvas, main window and application context for the box
// window tests; message boxes are recorded instead of shown.
#pragma once

#include "app/frm_mdi.h"
#include "canvas/box_creation.h"
#include "common/app_context.h"
#include "common/message_box.h"
#include "model/box_commands.h"
#include "model/page_rules.h"

#include <QApplication>
#include <QWidget>

#include <memory>
#include <vector>

namespace vellumo::testing {

struct ShownMessage {
    QString Title;
    QString Text;
    MessageIcon Icon = MessageIcon::Information;
};

struct TestApp {
    PageDocument doc;
    RunState run;
    CanvasModel model = NewCanvasModel(15);
    AppContext app{doc, run, model, QString(), QString()};
    std::vector<ShownMessage> messages;
    std::unique_ptr<FrmMDI> window;

    TestApp()
    {
        ResetPageForStartup(doc, run);
        ResetCanvas(doc, run, model);
        window = std::make_unique<FrmMDI>(app);
        window->resize(1000, 750);
        window->show();
        SetMessageHandlerForTests(
            [this](const QString& title, const QString& text, MessageIcon icon) {
                messages.push_back({title, text, icon});
            });
    }

    ~TestApp()
    {
        CloseBoxWindows(app);
        SetMessageHandlerForTests({});
        FlushDeletes();
    }

    TestApp(const TestApp&) = delete;
    TestApp& operator=(const TestApp&) = delete;

    static void FlushDeletes()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The visible window or control of that name.
    template <typename Widget = QWidget> static Widget* Shown(const QString& name)
    {
        for (QWidget* widget : QApplication::allWidgets()) {
            if (widget->objectName() == name && widget->isVisible()) {
                if (auto* typed = qobject_cast<Widget*>(widget)) {
                    return typed;
                }
            }
        }
        return nullptr;
    }

    // The caption of the visible window `name`; empty when none is shown.
    static QString Caption(const QString& name)
    {
        const QWidget* window = Shown(name);
        return window != nullptr ? window->windowTitle() : QString();
    }

    // A control of the visible window `window`.
    template <typename Widget> static Widget* Control(const QString& window, const QString& name)
    {
        QWidget* parent = Shown(window);
        return parent != nullptr ? parent->findChild<Widget*>(name) : nullptr;
    }
};

}  // namespace vellumo::testing
