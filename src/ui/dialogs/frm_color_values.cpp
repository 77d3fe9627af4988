/*
 * Builds the dialog that shows the mixer's red, green and blue slider values as text in decimal or
 * hexadecimal. The chosen base is kept in the document's ColourValuesHex, and switching bases
 * rewrites each box in the new base. A key preview refuses characters the base does not take, and
 * an event filter changes a box's length as it gains or loses focus. Apply sets each readable box
 * value on its slider inside one ApplyWholeColour call and then closes. OnClosed, run on every
 * close, enables the mixer and the main menus again.
 */
#include "dialogs/frm_color_values.h"

#include "common/app_context.h"
#include "common/tool_windows.h"
#include "common/typed_characters.h"
#include "dialogs/frm_color.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// Where the dialog opens, from the top-left of the mixer's frame.
constexpr QPoint kOffsetFromMixer(40, 70);

int Twips(int pixels)
{
    // OpenAt takes twips, so the pixel offset is converted and rounded to the nearest whole twip.
    return static_cast<int>(std::lround(pixels * kTwipsPerPixel));
}

}  // namespace

FrmColorValues::FrmColorValues(AppContext& app, FrmColor& mixer)
    : ToolWindow(app, u"FrmColorValues"_s, MenuLock::None), mixer_(&mixer)
{
    setWindowTitle(u" Color Values"_s);
    optDecimal_ = new QRadioButton(u"&Decimal"_s, this);
    optDecimal_->setObjectName(u"OptDecimal"_s);
    optHex_ = new QRadioButton(u"&Hexadecimal"_s, this);
    optHex_->setObjectName(u"OptHex"_s);
    auto* options = new QHBoxLayout;
    options->addWidget(optDecimal_);
    options->addWidget(optHex_);

    // The base comes from the document, so the dialog opens in the base SwitchTo last stored.
    const ValueBase base = ValueBaseOf(app.Doc.ColourValuesHex);
    (base == ValueBase::Hexadecimal ? optHex_ : optDecimal_)->setChecked(true);
    const std::array<QScrollBar*, 3> sliders{mixer.HSRed, mixer.HSGreen, mixer.HSBlue};
    const char16_t* names[] = {u"TxtRed", u"TxtGreen", u"TxtBlue"};
    const char16_t* captions[] = {u"Red", u"Green", u"Blue"};
    auto* fields = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        // Each box starts from its slider's current value, written in the chosen base.
        boxes_[i] = new QLineEdit(ValueBoxText(sliders[i]->value(), base), this);
        boxes_[i]->setObjectName(QString::fromUtf16(names[i]));
        boxes_[i]->setMaxLength(kValueBoxLength);
        // Wide enough for four zero digits plus 12 pixels of margin.
        boxes_[i]->setFixedWidth(boxes_[i]->fontMetrics().horizontalAdvance(u"0000"_s) + 12);
        auto* label = new QLabel(QString::fromUtf16(captions[i]), this);
        label->setBuddy(boxes_[i]);
        fields->addWidget(label, i, 0);
        fields->addWidget(boxes_[i], i, 1);
    }
    fields->setColumnStretch(2, 1);

    auto* apply = new QPushButton(u"&Apply and Close"_s, this);
    apply->setObjectName(u"Cmdclose"_s);
    auto* cancel = new QPushButton(u"&Cancel"_s, this);
    cancel->setObjectName(u"CmdCancel"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(apply);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Both radio buttons emit toggled on a change, one with false. Only the one turning on acts,
    // so SwitchTo runs once for each change.
    connect(optDecimal_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            SwitchTo(ValueBase::Decimal);
        }
    });
    connect(optHex_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            SwitchTo(ValueBase::Hexadecimal);
        }
    });
    connect(apply, &QPushButton::clicked, this, &FrmColorValues::Apply);
    connect(cancel, &QPushButton::clicked, this, &FrmColorValues::CloseWindow);
    FinishControls(apply, cancel);
    boxes_[0]->setFocus();
}

void FrmColorValues::OpenBeside(const QWidget& mixer)
{
    const QWidget* frame = ToolWindowFrame(mixer);
    // With no frame found, the offset is measured from the origin of the parent area.
    const QPoint at = (frame != nullptr ? frame->pos() : QPoint()) + kOffsetFromMixer;
    OpenAt(Twips(at.y()), Twips(at.x()));
}

ValueBase FrmColorValues::Base() const
{
    return optHex_->isChecked() ? ValueBase::Hexadecimal : ValueBase::Decimal;
}

bool FrmColorValues::IsBox(const QObject* object) const
{
    // A plain pointer match against the three boxes; used for both the focus widget and a watched
    // object.
    return std::find(boxes_.cbegin(), boxes_.cend(), object) != boxes_.cend();
}

void FrmColorValues::SwitchTo(ValueBase base)
{
    // Stored as 1 for hexadecimal and 0 for decimal, the form ValueBaseOf reads back when the
    // dialog is next built.
    App().Doc.ColourValuesHex = base == ValueBase::Hexadecimal ? 1 : 0;
    for (QLineEdit* box : boxes_) {
        // The box's current text is converted rather than the slider value, so edits not yet
        // applied carry over into the new base.
        box->setText(base == ValueBase::Hexadecimal ? BoxTextForHexadecimal(box->text())
                                                    : BoxTextForDecimal(box->text()));
    }
}

// A typed character the current base does not take is refused with a beep; Backspace, Delete
// and the other editing keys work as in every field of the program.
bool FrmColorValues::PreviewKey(QKeyEvent& event)
{
    // Only a key that types a character into one of the boxes is checked; every other key is left
    // to normal handling.
    if (!IsBox(focusWidget()) || !TypesCharacter(event)) {
        return false;
    }
    const QString text = event.text();
    const ValueBase base = Base();
    if (std::all_of(text.cbegin(), text.cend(),
                    [base](QChar c) { return AcceptsValueCharacter(c, base); })) {
        return false;
    }
    QApplication::beep();
    // Returning true swallows the key, so the refused character never reaches the box.
    return true;
}

// A hexadecimal box takes two characters while it has the focus, three again once it loses it.
bool FrmColorValues::eventFilter(QObject* watched, QEvent* event)
{
    if (IsBox(watched) && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const bool focused = event->type() == QEvent::FocusIn;
        // Only a focused box in hexadecimal gets kFocusedHexBoxLength; losing focus, or decimal,
        // restores kValueBoxLength.
        static_cast<QLineEdit*>(watched)->setMaxLength(
            focused && Base() == ValueBase::Hexadecimal ? kFocusedHexBoxLength : kValueBoxLength);
    }
    // The base class still sees every event, focus changes included.
    return ToolWindow::eventFilter(watched, event);
}

void FrmColorValues::Apply()
{
    // mixer_ is a QPointer and reads as null once the mixer is destroyed; the dialog then only
    // closes.
    if (mixer_ != nullptr) {
        const ValueBase base = Base();
        const std::array<QScrollBar*, 3> sliders{mixer_->HSRed, mixer_->HSGreen, mixer_->HSBlue};
        // All three slider changes happen inside one ApplyWholeColour call rather than as separate
        // changes.
        mixer_->ApplyWholeColour([this, base, &sliders] {
            for (int i = 0; i < 3; ++i) {
                // A slider that changes mixes at once; a box that matches no value leaves its own.
                if (const std::optional<int> value = AppliedBoxValue(boxes_[i]->text(), base)) {
                    sliders[i]->setValue(*value);
                }
            }
        });
    }
    CloseWindow();
}

// Whenever the dialog closes, the mixer takes input again and the main window's lock is
// released, as every closing of a window that asks for values does.
void FrmColorValues::OnClosed()
{
    // The QPointer check again covers a mixer that was destroyed while the dialog was open.
    if (mixer_ != nullptr) {
        mixer_->setEnabled(true);
    }
    EnableMainMenus(App());
}

}  // namespace vellumo
