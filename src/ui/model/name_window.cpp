/*
 * Implements the naming window for one text slot or image slot. SlotName returns a reference into
 * the document's item, so the field starts from the current name and Apply writes an accepted name
 * straight back. PreviewKey refuses typed characters, and DropRefusedCharacters strips pasted or
 * dropped ones after each edit. Apply runs the name check and then either warns and stays open, or
 * closes. OnClosed reports NamingClosed to the dialog hook.
 */
#include "model/name_window.h"

#include "common/app_context.h"
#include "common/message_box.h"
#include "common/typed_characters.h"
#include "model/box_dialog_hook.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

bool AllNameCharacters(const QString& text)
{
    // True for an empty string, so an emptied field passes untouched.
    return std::all_of(text.cbegin(), text.cend(), IsNameCharacter);
}

}  // namespace

NameWindow::NameWindow(AppContext& app, SlotFamily family, int slot, const Texts& texts)
    : ToolWindow(app, texts.WindowName, MenuLock::WhileOpen), family_(family), slot_(slot)
{
    setWindowTitle(texts.Caption);
    auto* label = new QLabel(texts.Label, this);
    label->setObjectName(u"LblName"_s);
    label->setWordWrap(true);
    txtName_ = new QLineEdit(SlotName(), this);
    txtName_->setObjectName(u"TxtName"_s);
    // The length limit holds for typing and pasting alike, before Apply checks the name.
    txtName_->setMaxLength(kMaxNameLength);
    auto* apply = new QPushButton(u"&Apply and Close"_s, this);
    apply->setObjectName(u"CmdClose"_s);
    auto* cancel = new QPushButton(u"&Cancel"_s, this);
    cancel->setObjectName(u"CmdCancel"_s);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(apply);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(txtName_);
    layout->addLayout(buttons);
    setFixedWidth(380);

    connect(apply, &QPushButton::clicked, this, &NameWindow::Apply);
    connect(cancel, &QPushButton::clicked, this, &NameWindow::CloseWindow);
    connect(txtName_, &QLineEdit::textEdited, this, &NameWindow::DropRefusedCharacters);
    FinishControls(apply, cancel);
    txtName_->setFocus();
}

QString& NameWindow::SlotName()
{
    // family_ picks the array, and slot_ indexes it without a check. RenameTextSlot and
    // RenameImageSlot test IsSlotIndex before they build the window.
    return family_ == SlotFamily::Text ? App().Doc.TextItems[slot_].Name
                                       : App().Doc.ImageItems[slot_].Name;
}

bool NameWindow::PreviewKey(QKeyEvent& event)
{
    return RefuseTypedCharacter(event, IsNameCharacter);
}

// Pasting and dropping bypass the keys; what they bring is held to the same characters.
void NameWindow::DropRefusedCharacters()
{
    const QString text = txtName_->text();
    if (AllNameCharacters(text)) {
        return;
    }
    // The cursor moves back one place for each removed character before it, so it stays beside the
    // same kept text. Example: in a four-character text whose index 2 is refused, a cursor at 3
    // moves to 2 and stays after the same two kept characters.
    int cursor = txtName_->cursorPosition();
    QString kept;
    for (int i = 0; i < text.size(); ++i) {
        if (IsNameCharacter(text[i])) {
            kept += text[i];
        } else if (i < cursor) {
            --cursor;
        }
    }
    // setText does not emit textEdited, so this call does not re-enter DropRefusedCharacters.
    txtName_->setText(kept);
    txtName_->setCursorPosition(cursor);
    QApplication::beep();
}

void NameWindow::Apply()
{
    const QString typed = txtName_->text();
    const NameCheck check = CheckSlotName(App().Doc, family_, slot_, typed);
    switch (check.Verdict) {
    // An empty name closes the window and leaves the stored name unchanged.
    case NameVerdict::Empty:
        break;
    case NameVerdict::StartsWithDigit: {
        const Message message = StartsWithDigitMessage(family_);
        ShowMessage(this, message.Title, message.Text, MessageIcon::Warning);
        // The warnings return before CloseWindow so that the user can correct the name in the open
        // window.
        return;
    }
    case NameVerdict::Duplicate: {
        const Message message = DuplicateNameMessage(family_, typed, check.ClashingName);
        ShowMessage(this, message.Title, message.Text, MessageIcon::Warning);
        return;
    }
    case NameVerdict::Accept:
        // Writes through the reference into the document before the hook runs, so the hook sees
        // the new name.
        SlotName() = typed;
        BoxDialogHook(App(), family_ == SlotFamily::Text ? BoxDialogEvent::TextSlotRenamed
                                                         : BoxDialogEvent::ImageSlotRenamed);
        break;
    }
    CloseWindow();
}

void NameWindow::OnClosed()
{
    BoxDialogHook(App(), BoxDialogEvent::NamingClosed);
}

}  // namespace vellumo
