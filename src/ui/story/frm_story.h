// FrmStory, the text editor: the story of a text box written as HTML markup in the markup box,
// with buttons and keys that wrap the selection in tags or insert tags, entities and snippets at
// the caret, and the commands that place, find, highlight, cut, copy and paste (the markup box
// services). There is one editor; the functions of story/story_links.h open and close it.
#pragma once

#include "common/tool_window.h"
#include "model/page_document.h"
#include "story/markup_commands.h"

#include <QPushButton>

#include <array>
#include <functional>
#include <vector>

class QLineEdit;
class QTextEdit;

namespace vellumo {

class MarkupBox;

class FrmStory : public ToolWindow {
    Q_OBJECT

  public:
    explicit FrmStory(AppContext& app);

    QTextEdit& Markup();

    // Shows a new editor at 200, 200 twips, 7400 by 9400 twips large, in front.
    void OpenAtLoadPlace();
    // Shows the editor at 200, 200 twips in front, keeping its size.
    void ShowAtMenuPlace();
    // Brings the editor in front where it is.
    void ComeToFront();
    // Once the window that finished a command has closed, the editor comes back in front with
    // the keyboard focus in the markup box.
    void ComeBackAfterDialog();

    // The selected text the last command that needed a selection captured; the hyperlink and
    // text class windows write it into their markup.
    QString FVar;
    // Span (true) or Div (false): which tag the text class choice writes.
    bool Span = false;

    // What the hyperlink and text class windows insert: `markup` replaces the selection of the
    // markup box, then the tags are highlighted.
    void InsertFromDialog(const QString& markup);

  protected:
    bool PreviewKey(QKeyEvent& event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnClosed() override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    QSize sizeHint() const override;

  private:
    // Controls and layout (frm_story_layout.cpp).
    void BuildControls();
    QPushButton* AddButton(const QString& name, const QString& caption,
                           const QString& toolTip = {});
    void BuildTopRow();
    void BuildSymbolButtons();
    void ConnectCommands();
    void LayoutControls(int width, int height);
    void KeepMinimumSize();

    // Wrapping commands (frm_story_wrap.cpp).
    void Wrap(WrapCommand command);
    QString DropCapOpeningOfSlot();

    // Insertion commands (frm_story_insert.cpp).
    void InsertBreak(bool closeMessage);
    void InsertDoubleSpace();
    void InsertImageWrap(WrapSide side);
    void InsertSymbol(int index);

    // Commands through a dialog (frm_story_dialogs.cpp).
    void OpenHyperlink();
    void OpenClassChoice(bool span);
    void OpenFontFace();
    void OpenFontColor();
    void ApplyFontFace(const QString& face);
    void ApplyFontColor();

    // Keys (frm_story_keys.cpp).
    void AddKeys();
    void HoldMarkupBox();
    void ReleaseMarkupBox();
    void SaveByKey();
    void CutCopyPasteByKey(void (*command)(AppContext&, QTextEdit&));
    void Paste();
    void Find();

    // What every command shares.
    bool CaptureSelection();
    void ShowNoSelection();
    void FocusMarkupBox();
    TextItem* Slot();

    struct EditorKey {
        QKeyCombination Key;
        std::function<void()> Run;
    };
    std::vector<EditorKey> keys_;

    MarkupBox* richTextBox1_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QPushButton* cmdFind_ = nullptr;
    std::array<QPushButton*, kSymbolCount> cmdSymbol_{};
    bool markupHeld_ = false;  // disabled while Ctrl is down
    bool resizing_ = false;
};

}  // namespace vellumo
