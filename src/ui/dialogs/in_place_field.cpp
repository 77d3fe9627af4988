/*
 * Opens a QLineEdit over a label on a left double click and watches both label and field through
 * one event filter. Enter passes the text to apply_ and closes the field only when it is accepted;
 * Escape and any loss of focus close it without applying. A new field is made at each opening and
 * deleted later at closing, and field_ alone tells whether one is open.
 */
#include "dialogs/in_place_field.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {

// Parented to the label, so it is destroyed together with it.
InPlaceField::InPlaceField(QLabel& label, QWidget& home, StartText startText, Apply apply)
    : QObject(&label), label_(label), home_(home), startText_(std::move(startText)),
      apply_(std::move(apply))
{
    label_.installEventFilter(this);
}

void InPlaceField::Open()
{
    // A second double click while open, or one on a disabled label, does nothing.
    if (field_ != nullptr || !label_.isEnabled()) {
        return;
    }
    QWidget* parent = label_.parentWidget();
    field_ = new QLineEdit(startText_(), parent);
    field_->setObjectName(u"TxtTyped"_s + label_.objectName());
    // Over the label, wide enough for a few digits, centred where the label is narrower.
    QRect place = label_.geometry();
    // The width of five zeros plus 12 pixels; a narrower label's place is widened about its
    // centre.
    const int width = field_->fontMetrics().horizontalAdvance(u"00000"_s) + 12;
    if (place.width() < width) {
        place.setLeft(place.center().x() - width / 2);
        place.setWidth(width);
    }
    field_->setGeometry(place);
    field_->installEventFilter(this);
    field_->show();
    field_->raise();
    field_->selectAll();
    field_->setFocus(Qt::MouseFocusReason);
}

void InPlaceField::Close()
{
    CloseField(false);
}

void InPlaceField::CloseField(bool focusHome)
{
    if (field_ == nullptr) {
        return;
    }
    QLineEdit* field = field_;
    // Clearing field_ and removing the filter before hiding keeps a FocusOut sent by the hide from
    // closing the field a second time.
    field_ = nullptr;
    field->removeEventFilter(this);
    // The field may be closed from inside its own key handling: it goes once that is over.
    field->hide();
    field->deleteLater();
    if (focusHome) {
        home_.setFocus(Qt::OtherFocusReason);
    }
}

void InPlaceField::Enter()
{
    const QString text = field_->text();
    if (!apply_(text)) {
        QApplication::beep();
        // Checked again since apply_ may have closed the field while it ran.
        if (field_ != nullptr) {
            field_->selectAll();
        }
        return;
    }
    CloseField(true);
}

bool InPlaceField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &label_) {
        if (event->type() == QEvent::MouseButtonDblClick &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            Open();
            return true;
        }
        return false;
    }
    if (watched != field_) {
        return false;
    }
    if (event->type() == QEvent::FocusOut) {
        CloseField(false);
        return false;
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto& key = static_cast<QKeyEvent&>(*event);
    // Keys with any modifier but the keypad's pass on, so only plain Return, Enter and Escape are
    // taken here.
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Enter();
        return true;
    case Qt::Key_Escape:
        CloseField(true);
        return true;
    default:
        return false;
    }
}

}  // namespace vellumo
