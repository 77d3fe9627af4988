// Every message box of the program goes through here, so tests can see and answer them.
#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

namespace vellumo {

enum class MessageIcon { Information, Warning, Error };

// Shows a message box with an OK button and waits for it.
void ShowMessage(QWidget* parent, const QString& title, const QString& text, MessageIcon icon);

// Tests install a handler that records the message instead of showing a window.
using MessageHandler =
    std::function<void(const QString& title, const QString& text, MessageIcon icon)>;
void SetMessageHandlerForTests(MessageHandler handler);

// Asks a question with the buttons "&Yes" (default) and "&Cancel"; true for yes.
bool AskQuestion(QWidget* parent, const QString& title, const QString& text);

// Tests answer questions through a handler instead of a window.
using QuestionHandler = std::function<bool(const QString& title, const QString& text)>;
void SetQuestionHandlerForTests(QuestionHandler handler);

}  // namespace vellumo
