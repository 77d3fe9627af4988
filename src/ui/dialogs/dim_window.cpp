/*
 * Builds and places the position-and-size windows that derive from DimWindow. A derived window
 * adds its labelled fields row by row with AddField, then calls FinishDimControls once to put the
 * note and the button below them. OpenBesideParent then places the window relative to the property
 * dialog named parentName_ and sets the height the layout asks for. While a field has the focus,
 * typed characters pass the digit check; closing enables the parent's "CmdName" button again.
 */
#include "dialogs/dim_window.h"

#include "common/app_context.h"
#include "common/message_box.h"
#include "common/tool_windows.h"
#include "common/typed_characters.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// Offsets in twips from the property dialog's top-left corner; OpenAt takes top first, then left.
constexpr int kBelowParentTwips = 1360;
constexpr int kRightOfParentTwips = 780;
// With no parent open, the window opens at 400 + 1360 = 1760 down and 400 + 780 = 1180 across.
constexpr int kParentFallbackTwips = 400;  // where a property dialog opens

constexpr int kMargin = 12;
constexpr int kRowHeight = 28;
constexpr int kFieldLeft = 70;
constexpr int kFieldWidth = 60;
constexpr int kWindowWidth = 280;
constexpr int kButtonWidth = 130;

// Rounds to the nearest pixel, while Twips truncates, so a round trip can lose a twip.
int Pixels(int twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

int Twips(int pixels)
{
    return static_cast<int>(pixels * kTwipsPerPixel);
}

}  // namespace

DimWindow::DimWindow(AppContext& app, const QString& windowName, const QString& parentName,
                     int slot)
    : ToolWindow(app, windowName, MenuLock::WhileOpen), slot_(slot), parentName_(parentName)
{
    // Closing by any means discards the entries; there is nothing to minimise it for, and a
    // minimised window would leave the menus locked behind a small bar.
    setWindowFlags(Qt::Window | kDialogFrameHints);
}

QLineEdit* DimWindow::AddField(const QString& name, const QString& label, int row)
{
    // Rows are 28 pixels apart from a 12-pixel margin: row 0 starts at 12 and row 1 at 40.
    const int top = kMargin + row * kRowHeight;
    auto* caption = new QLabel(label, this);
    caption->setGeometry(kMargin, top, kFieldLeft - kMargin, 24);
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    field->setMaxLength(kDimFieldLength);
    field->setGeometry(kFieldLeft, top, kFieldWidth, 24);
    // The label's mnemonic moves the focus to its field.
    caption->setBuddy(field);
    // fields_ gives the row count for FinishDimControls and the field list for PreviewKey, so
    // every field must be added before that call.
    fields_.append(field);
    return field;
}

void DimWindow::FinishDimControls(const QString& buttonName, const QString& noteName,
                                  const DimLayout& layout)
{
    const int buttonTop = Pixels(layout.ButtonTopTwips);
    // With two fields this is 12 + 2 × 28 = 68, just below the last row.
    const int fieldsBottom = kMargin + static_cast<int>(fields_.size()) * kRowHeight;
    note_ = new QLabel(layout.SnapNote, this);
    note_->setObjectName(noteName);
    note_->setWordWrap(true);
    note_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The note fills the space between the fields and the button less a 4-pixel gap, and it is
    // never negative when the button sits high.
    note_->setGeometry(kMargin, fieldsBottom, kWindowWidth - 2 * kMargin,
                       std::max(0, buttonTop - fieldsBottom - 4));
    apply_ = new QPushButton(u"&Apply and Close"_s, this);
    apply_->setObjectName(buttonName);
    apply_->setGeometry(kMargin, buttonTop, kButtonWidth, 26);
    dialogHeightTwips_ = layout.DialogHeightTwips;
    // Fixes the width at 280; OpenBesideParent later replaces the height.
    setFixedSize(kWindowWidth, buttonTop + 26 + kMargin);
    connect(apply_, &QPushButton::clicked, this, [this] { Apply(); });
    FinishControls(apply_);
}

void DimWindow::OpenBesideParent()
{
    int top = kParentFallbackTwips;
    int left = kParentFallbackTwips;
    // The parent's position is read in pixels and turned into twips so the offsets can be added in
    // twips.
    if (QMdiSubWindow* parent = FindToolWindow(App(), parentName_)) {
        top = Twips(parent->y());
        left = Twips(parent->x());
    }
    OpenAt(top + kBelowParentTwips, left + kRightOfParentTwips);
    // The window is as high as the note needs; the title bar is part of that height.
    if (QMdiSubWindow* frame = ToolWindowFrame(*this)) {
        // The frame's extra height, its title bar and borders, is taken from the stored dialog
        // height so the whole frame matches it.
        const int chrome = frame->height() - height();
        // The client area never shrinks below the button's bottom plus 4 pixels, so the button
        // stays visible whatever the layout says.
        const int client =
            std::max(Pixels(dialogHeightTwips_) - chrome, apply_->geometry().bottom() + 4);
        setFixedHeight(client);
        frame->resize(frame->width(), client + chrome);
    }
    if (!fields_.isEmpty()) {
        fields_.front()->setFocus();
    }
}

int DimWindow::EntryOf(const QLineEdit& field)
{
    return DimEntryValue(field.text());
}

void DimWindow::ShowUnacceptableEntry()
{
    const Message message = UnacceptableEntryMessage();
    ShowMessage(this, message.Title, message.Text, MessageIcon::Warning);
}

bool DimWindow::PreviewKey(QKeyEvent& event)
{
    auto* field = qobject_cast<QLineEdit*>(focusWidget());
    // Only keys aimed at this window's own entry fields go through the digit check; the button and
    // other controls get every key.
    return field != nullptr && fields_.contains(field) &&
           RefuseTypedCharacter(event, IsDigitCharacter);
}

void DimWindow::OnClosed()
{
    // If the property dialog has closed meanwhile, there is no button to enable.
    if (QMdiSubWindow* parent = FindToolWindow(App(), parentName_)) {
        if (auto* name = parent->widget()->findChild<QPushButton*>(u"CmdName"_s)) {
            name->setEnabled(true);
        }
    }
}

}  // namespace vellumo
