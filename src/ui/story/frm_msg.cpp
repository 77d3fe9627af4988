/*
 * Builds the editors' message windows and the functions that show and close them. ShowIn finds the
 * open window of the given class or makes a new one, and sets the message before placing it at
 * kMessageTop, kMessageLeft. A new window is placed through OpenAt and an existing one through
 * ShowToolWindow. The OK button closes the window, then enables the widget given with the message
 * and gives it the focus.
 */
#include "story/frm_msg.h"

#include "common/app_context.h"
#include "common/tool_windows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

constexpr int kMessageTop = 4500;
constexpr int kMessageLeft = 3000;

template <class W> void ShowIn(AppContext& app, const EditorMessage& message, QWidget* focus)
{
    W* window = FindToolWindow<W>(app);
    if (window == nullptr) {
        window = new W(app);
        window->ShowMessage(message, focus);
        window->OpenAt(kMessageTop, kMessageLeft);
        return;
    }
    window->ShowMessage(message, focus);
    ShowToolWindow(app, window, kMessageTop, kMessageLeft);
}

}  // namespace

MessageWindow::MessageWindow(AppContext& app, const QString& windowName)
    : ToolWindow(app, windowName, MenuLock::WhileOpen), label_(new QLabel(this))
{
    label_->setObjectName(u"LblMessage"_s);
    label_->setAlignment(Qt::AlignCenter);
    auto* ok = new QPushButton(u"OK"_s, this);
    ok->setObjectName(u"CmdOK"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] {
        // The target is copied before CloseWindow, so it is still at hand after the window closes.
        // The QPointer reads null if the widget has been deleted in the meantime.
        QPointer<QWidget> focus = focusAfterOk_;
        CloseWindow();
        if (focus != nullptr) {
            focus->setEnabled(true);
            focus->setFocus();
        }
    });
    // Escape answers a message as "OK" does; like a question it cannot be minimised.
    FinishControls(ok, ok);
}

void MessageWindow::ShowMessage(const EditorMessage& message, QWidget* focusAfterOk)
{
    setWindowTitle(message.Caption);
    label_->setText(message.Text);
    // A later message replaces the focus target of the earlier one.
    focusAfterOk_ = focusAfterOk;
}

QString MessageWindow::MessageText() const
{
    return label_->text();
}

FrmMsg::FrmMsg(AppContext& app) : MessageWindow(app, u"FrmMsg"_s) {}

FrmMsg2::FrmMsg2(AppContext& app) : MessageWindow(app, u"FrmMsg2"_s) {}

void ShowStoryMessage(AppContext& app, EditorMessageKind kind, QWidget* focusAfterOk)
{
    ShowIn<FrmMsg>(app, EditorMessageFor(kind), focusAfterOk);
}

void CloseStoryMessage(AppContext& app)
{
    CloseToolWindow<FrmMsg>(app);
}

void ShowStyleMessage(AppContext& app, QWidget* focusAfterOk)
{
    // The style sheet editor has a single message, the no-text-selected one.
    ShowIn<FrmMsg2>(app, EditorMessageFor(EditorMessageKind::NoTextSelected), focusAfterOk);
}

void CloseStyleMessage(AppContext& app)
{
    CloseToolWindow<FrmMsg2>(app);
}

}  // namespace vellumo
