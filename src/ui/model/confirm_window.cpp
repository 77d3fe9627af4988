/*
 * Builds a question window with the label above a row of Yes and Cancel, centred between
 * stretches. Yes calls the subclass's OnYes and then closes the window; Cancel only closes it.
 * Each subclass supplies control names and wording through Texts.
 */
#include "model/confirm_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {

ConfirmWindow::ConfirmWindow(AppContext& app, const Texts& texts)
    : ToolWindow(app, texts.WindowName, MenuLock::None)
{
    setWindowTitle(texts.Caption);
    auto* label = new QLabel(texts.Label, this);
    label->setObjectName(texts.LabelName);
    auto* yes = new QPushButton(u"&Yes"_s, this);
    yes->setObjectName(texts.YesName);
    auto* cancel = new QPushButton(u"&Cancel"_s, this);
    cancel->setObjectName(u"CmdCancel"_s);
    // An empty CancelTip leaves the button without a tooltip.
    if (!texts.CancelTip.isEmpty()) {
        cancel->setToolTip(texts.CancelTip);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(yes);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(buttons);

    // OnYes runs first and the window closes after it, so the subclass acts while the window is
    // still open.
    connect(yes, &QPushButton::clicked, this, [this] {
        OnYes();
        CloseWindow();
    });
    connect(cancel, &QPushButton::clicked, this, &ConfirmWindow::CloseWindow);
    FinishControls(yes, cancel);
    // Focus starts on Yes.
    yes->setFocus();
}

}  // namespace vellumo
