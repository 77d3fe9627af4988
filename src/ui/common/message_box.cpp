/*
 * Shows message boxes and Yes/Cancel questions through QMessageBox unless a test has installed a
 * handler, in which case the handler gets the title and text and no window appears. Each handler
 * lives in a function-local static that stays empty until a Set…ForTests call assigns it.
 */
#include "common/message_box.h"

#include <QApplication>
#include <QPushButton>

namespace vellumo {
namespace {

MessageHandler& TestHandler()
{
    static MessageHandler handler;
    return handler;
}

QuestionHandler& TestAnswers()
{
    static QuestionHandler handler;
    return handler;
}

}  // namespace

void ShowMessage(QWidget* parent, const QString& title, const QString& text, MessageIcon icon)
{
    if (TestHandler()) {
        TestHandler()(title, text, icon);
        return;
    }
    // Information and any other icon value map to QMessageBox::Information.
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

bool AskQuestion(QWidget* parent, const QString& title, const QString& text)
{
    if (TestAnswers()) {
        return TestAnswers()(title, text);
    }
    // NoButton, so only the two buttons added below appear, with these captions.
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("&Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.exec();
    // Only a click on Yes returns true; Cancel or any other way of closing returns false.
    return box.clickedButton() == yes;
}

void SetQuestionHandlerForTests(QuestionHandler handler)
{
    TestAnswers() = std::move(handler);
}

}  // namespace vellumo
