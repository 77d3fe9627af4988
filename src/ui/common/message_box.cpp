#include "common/message_box.h"

#include <QApplication>

namespace vellumo {
namespace {

MessageHandler& TestHandler()
{
    static MessageHandler handler;
    return handler;
}

}  // namespace

void ShowMessage(QWidget* parent, const QString& title, const QString& text, MessageIcon icon)
{
    if (TestHandler()) {
        TestHandler()(title, text, icon);
        return;
    }
    const QMessageBox::Icon boxIcon = icon == MessageIcon::Error     ? QMessageBox::Critical
                                      : icon == MessageIcon::Warning ? QMessageBox::Warning
                                                                     : QMessageBox::Information;
    QMessageBox box(boxIcon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

void SetMessageHandlerForTests(MessageHandler handler)
{
    TestHandler() = std::move(handler);
}

}  // namespace vellumo
