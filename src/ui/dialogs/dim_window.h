// What the two position-and-size windows (FrmTextDim, FrmImageDim) share: digit-only entry
// fields of four characters, the snapping note above the "&Apply and Close" button at the
// height the note needs, the place beside the property dialog that opened them, the main menus
// locked while they are open, and that dialog's "&Name" button enabled again when they close.
#pragma once

#include "common/tool_window.h"
#include "dialogs/position_entry.h"

#include <QList>

class QLabel;
class QLineEdit;

namespace vellumo {

class DimWindow : public ToolWindow {
    Q_OBJECT

  public:
    // Shows the window 1360 twips below and 780 twips right of the property dialog's top-left
    // corner, in front.
    void OpenBesideParent();

    // The slot the window edits: the one selected when it opened, whatever is selected later.
    int Slot() const { return slot_; }
    // Whether that slot still holds the window's kind of box; a deleted box has nothing left to
    // edit, and the window closes (ClosePositionDialogsOfFreedSlots).
    virtual bool SlotHeld() = 0;

  protected:
    // `parentName` is the property dialog that opened the window ("FrmText", "FrmImage").
    DimWindow(AppContext& app, const QString& windowName, const QString& parentName, int slot);

    // A labelled entry field in row `row` of the window.
    QLineEdit* AddField(const QString& name, const QString& label, int row);
    // The note and the button where `layout` puts them; call once all controls exist.
    void FinishDimControls(const QString& buttonName, const QString& noteName,
                           const DimLayout& layout);
    QPushButton* ApplyButton() const { return apply_; }

    // The entry field's value for the checks (empty or unreadable counts as out of range).
    static int EntryOf(const QLineEdit& field);
    // Shows the one message for any number of replaced entries.
    void ShowUnacceptableEntry();

    virtual void Apply() = 0;

    bool PreviewKey(QKeyEvent& event) override;
    void OnClosed() override;

  private:
    int slot_;
    QString parentName_;
    QList<QLineEdit*> fields_;
    QLabel* note_ = nullptr;
    QPushButton* apply_ = nullptr;
    int dialogHeightTwips_ = 0;
};

}  // namespace vellumo
