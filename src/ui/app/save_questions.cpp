/*
 * Builds the Yes/No/Cancel question window and its named variants. The constructor lays out a
 * wrapped label over a row of three named buttons, each of which reports through Answer. Answer
 * emits Answered once and then closes the window, while a close by any other route arrives at
 * OnClosed and is counted as Cancel. FrmNew and FrmQueryQuit only pass their own names and texts
 * to the base.
 */
#include "app/save_questions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

QPushButton* AddButton(QWidget* window, QBoxLayout* row, const QString& name,
                       const QString& caption)
{
    // Parented to the window, the button is deleted with it; its object name lets a subclass find
    // it later, as FrmRecover does to hide CmdCancel.
    auto* button = new QPushButton(caption, window);
    button->setObjectName(name);
    row->addWidget(button);
    return button;
}

}  // namespace

QuestionWindow::QuestionWindow(AppContext& app, const QString& windowName, const QString& labelName,
                               const QString& caption, const QString& question)
    : ToolWindow(app, windowName, MenuLock::WhileOpen), label_(new QLabel(question, this))
{
    setWindowTitle(caption);
    label_->setObjectName(labelName);
    label_->setWordWrap(true);
    label_->setMinimumWidth(340);

    auto* buttons = new QHBoxLayout;
    QPushButton* yes = AddButton(this, buttons, u"CmdYes"_s, u"&Yes"_s);
    QPushButton* no = AddButton(this, buttons, u"CmdNo"_s, u"&No"_s);
    QPushButton* cancel = AddButton(this, buttons, u"CmdCancel"_s, u"&Cancel"_s);
    connect(yes, &QPushButton::clicked, this, [this] { Answer(QuestionAnswer::Yes); });
    connect(no, &QPushButton::clicked, this, [this] { Answer(QuestionAnswer::No); });
    connect(cancel, &QPushButton::clicked, this, [this] { Answer(QuestionAnswer::Cancel); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addLayout(buttons);
    FinishControls(yes, cancel);
    yes->setFocus();
    // The commands show the question as a plain tool window; the menus go off with it.
    LockMainMenus();
}

void QuestionWindow::Answer(QuestionAnswer answer)
{
    // The flag turns every later call into a no-op, so a second click, or the Cancel that OnClosed
    // sends after a Yes or No, emits nothing.
    if (answered_) {
        return;
    }
    answered_ = true;
    // Emitted while the window is still open; the handler may close it itself, which is why the
    // close below is checked first.
    Q_EMIT Answered(answer);
    if (!IsClosed()) {
        CloseWindow();
    }
}

void QuestionWindow::OnClosed()
{
    Answer(QuestionAnswer::Cancel);  // does nothing once the window has been answered
}

FrmNew::FrmNew(AppContext& app, const QString& caption, const QString& question)
    : QuestionWindow(app, u"FrmNew"_s, u"LblNew"_s, caption, question)
{
}

FrmQueryQuit::FrmQueryQuit(AppContext& app)
    : QuestionWindow(app, u"FrmQueryQuit"_s, u"LblQuit"_s, u" Save Your Work? "_s,
                     u"Do you wish to save any changes to the current page before closing "
                     u"Vellumo DTP? "_s)
{
}

}  // namespace vellumo
