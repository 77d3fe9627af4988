// Quick colour entry in the colour mixer: the "He&x" field, where a colour is typed as
// hexadecimal and applied with Enter, and the row of recently applied colours under it, where a
// click applies one again.
#include "dialogs/frm_color.h"

#include "common/app_context.h"
#include "dialogs/colour_entry.h"
#include "dialogs/colour_mixer.h"
#include "dialogs/frm_color_sample.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

constexpr QSize kRecentSize(20, 18);
// Room for "#RRGGBB" and spaces a paste may bring around it.
constexpr int kHexFieldLength = 16;

}  // namespace

QWidget* FrmColor::BuildQuickEntry()
{
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(3);

    txtHex_ = new QLineEdit(box);
    txtHex_->setObjectName(u"TxtHex"_s);
    txtHex_->setMaxLength(kHexFieldLength);
    txtHex_->setToolTip(u"Type a color as #RRGGBB, RRGGBB or #RGB and press Enter"_s);
    txtHex_->setFixedWidth(txtHex_->fontMetrics().horizontalAdvance(u"#DDDDDDD"_s) + 12);
    auto* caption = new QLabel(u"He&x"_s, box);
    caption->setObjectName(u"LblHexEntry"_s);
    caption->setBuddy(txtHex_);
    auto* field = new QHBoxLayout;
    field->addWidget(caption);
    field->addWidget(txtHex_);
    field->addStretch();
    grid->addLayout(field, 0, 0, 1, kRecentColourCount);

    for (int i = 0; i < kRecentColourCount; ++i) {
        auto* swatch = new QFrame(box);
        swatch->setObjectName(u"PicRecent"_s + QString::number(i + 1));
        swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
        swatch->setFixedSize(kRecentSize);
        swatch->setCursor(Qt::PointingHandCursor);
        grid->addWidget(swatch, 1, i);
        recentSwatches_[static_cast<std::size_t>(i)] = swatch;
    }
    ShowRecentColours();
    return box;
}

bool FrmColor::WritesIntoDocument()
{
    return MixSuspend &&
           ColourOfTarget(App().Doc, App().Run.TxtIndex, App().Run.ColourTarget) != nullptr;
}

void FrmColor::ApplyWholeColour(const std::function<void()>& setSliders)
{
    EndTuning();
    applyingWhole_ = true;
    setSliders();
    applyingWhole_ = false;
    if (WritesIntoDocument()) {
        NoteRecentColour(App().Run.RecentColours, SliderColour());
        ShowRecentColours();
    }
}

void FrmColor::EndTuning()
{
    tuningBase_.reset();
}

// Enter in the field: a colour is applied as the mixer's other controls apply one; anything
// else is refused with a beep and stays in the field to be put right.
void FrmColor::ApplyTypedHex()
{
    const std::optional<RgbColor> colour = ParseHexColour(txtHex_->text());
    if (!colour) {
        QApplication::beep();
        txtHex_->selectAll();
        return;
    }
    ApplyWholeColour([this, &colour] {
        SetSliders(*colour);
        MixColor();
    });
    txtHex_->selectAll();
}

// Enter applies the field before the window's default button could take it; Escape and
// leaving the field put the current colour back, so the field never shows a colour that is not
// the mixed one.
bool FrmColor::HexFieldEvent(QEvent& event)
{
    if (event.type() == QEvent::FocusOut) {
        txtHex_->setText(HexColourText(SliderColour()));
        return false;
    }
    if (event.type() != QEvent::KeyPress) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(event);
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ApplyTypedHex();
        return true;
    case Qt::Key_Escape:
        txtHex_->setText(HexColourText(SliderColour()));
        txtHex_->selectAll();
        return true;
    default:
        return false;
    }
}

void FrmColor::ApplyRecent(int index)
{
    const QList<RgbColor>& recent = App().Run.RecentColours;
    if (index < 0 || index >= recent.size()) {
        return;
    }
    const RgbColor colour = recent[index];
    ApplyWholeColour([this, colour] {
        SetSliders(colour);
        MixColor();
    });
}

// A place without a colour yet stays empty and takes no click.
void FrmColor::ShowRecentColours()
{
    const QList<RgbColor>& recent = App().Run.RecentColours;
    for (int i = 0; i < kRecentColourCount; ++i) {
        QWidget* swatch = recentSwatches_[static_cast<std::size_t>(i)];
        if (i < recent.size()) {
            FillSample(*swatch, recent[i]);
            swatch->setToolTip(HexColourText(recent[i]));
        } else {
            swatch->setPalette(QPalette());
            swatch->setAutoFillBackground(false);
            swatch->setToolTip(QString());
        }
    }
}

}  // namespace vellumo
