// A small field that opens in place of a value label when the label is double-clicked, so that
// the value can be typed instead of stepped. Enter hands the typed text over; Escape, or the
// focus going elsewhere, closes the field and leaves the value as it was.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QWidget;

namespace vellumo {

class InPlaceField : public QObject {
    Q_OBJECT

  public:
    // The text the field opens with.
    using StartText = std::function<QString()>;
    // Takes the typed text; false refuses it (a beep, and the field stays open to be put right).
    using Apply = std::function<bool(const QString& text)>;

    // `home` takes the keyboard focus back after Enter or Escape.
    InPlaceField(QLabel& label, QWidget& home, StartText startText, Apply apply);

    void Open();
    // Closes without applying; nothing happens when the field is not open.
    void Close();
    // The open field, or nullptr.
    QLineEdit* Field() const { return field_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CloseField(bool focusHome);
    void Enter();

    QLabel& label_;
    QWidget& home_;
    StartText startText_;
    Apply apply_;
    QPointer<QLineEdit> field_;
};

}  // namespace vellumo
