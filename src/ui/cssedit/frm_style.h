// The style sheet editor (FrmStyle): a plain text editor that opens holding the whole page's
// style sheet, inserts ready-made property lines, opens and saves .css files and previews the
// page with the edited style sheet in place of the generated one. It does not lock the main
// window, and nothing typed in it changes the page document.
#pragma once

#include "common/tool_window.h"

class QPlainTextEdit;
class QPushButton;

namespace vellumo {

struct CssSnippet;
class KeyReleaseWatch;
enum class StyleKeyCommand;

class FrmStyle : public ToolWindow {
    Q_OBJECT

  public:
    explicit FrmStyle(AppContext& app);

    // "Op&en": the chosen .css file replaces the editor's text.
    void CSSOpen();

    // The editor's text with CR LF line breaks, as it is written to a file.
    QString EditedText() const;
    void FocusEditor();
    // The frame around the window is never made smaller than the controls need; a lower
    // window is enlarged to that height. Called once the frame exists and whenever the
    // advanced rows come or go.
    void KeepMinimumSize();

  protected:
    bool PreviewKey(QKeyEvent& event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnClosed() override;

  private:
    // Building (frm_style_controls.cpp).
    void BuildControls();
    QWidget* BuildTopRow();
    QWidget* BuildBottomRow();
    QWidget* BuildAdvancedRows();
    QPushButton* AddButton(const QString& name, const QString& caption, const QString& toolTip);
    QPushButton* AddSnippetButton(const QString& name);
    void ShowAdvancedRows(bool shown);

    // Commands (frm_style_commands.cpp).
    void InsertSnippet(const CssSnippet& snippet);
    void Refresh();
    void Preview();
    void Cut();
    void Copy();
    void Paste();
    // Snippets, Open, Paste and Cut keep "&Refresh" from throwing edits away until the editor
    // closes.
    void ProtectFromRefresh();
    QString SelectedText() const;

    // Files (frm_style_files.cpp).
    void Save();

    // Keys (frm_style_keys.cpp).
    void SetUpKeys();
    bool ClaimShortcut(QKeyEvent& event);
    void HoldEditorWhileKeyIsDown();
    void ReleaseEditor();
    void RunKeyCommand(StyleKeyCommand command);

    QPlainTextEdit* rtbCss_ = nullptr;
    QPushButton* cmdRefresh_ = nullptr;
    QPushButton* cmdAdvanced_ = nullptr;
    QWidget* advancedRows_ = nullptr;
    KeyReleaseWatch* keyRelease_ = nullptr;
    bool refocusOnRelease_ = false;
};

}  // namespace vellumo
