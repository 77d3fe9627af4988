/*
 * Asks for a link path and a title, and turns them, together with the editor's captured selection
 * FVar, into hyperlink markup in that editor. OpenHyperlinkWindow reuses an open window or builds
 * one, Serve points it at the editor, and Apply, the only button, inserts the markup. Apply then
 * clears FVar, sends the focus back to the editor and closes the window.
 */
#include "story/frm_hyperlink.h"

#include "common/app_context.h"
#include "common/tool_windows.h"
#include "story/frm_story.h"
#include "story/markup_commands.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// Over the editor's text, below its top row.
constexpr int kHyperlinkTop = 2400;
constexpr int kHyperlinkLeft = 900;
constexpr int kFieldWidth = 380;

// Puts a caption above a named field and makes the caption the field's buddy. The object name is
// how OpenHyperlinkWindow finds the link field later.
QLineEdit* AddField(QVBoxLayout& layout, const QString& name, const QString& caption,
                    QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMinimumWidth(kFieldWidth);
    label->setBuddy(field);
    layout.addWidget(label);
    layout.addWidget(field);
    return field;
}

}  // namespace

FrmHyperlink::FrmHyperlink(AppContext& app)
    : ToolWindow(app, u"FrmHyperlink"_s, MenuLock::WhileOpen)
{
    auto* layout = new QVBoxLayout(this);
    txtLink_ = AddField(*layout, u"TxtLink"_s, u"Path and file name"_s, this);
    txtTitle_ =
        AddField(*layout, u"TxtTitle"_s,
                 u"Link title (text that appears when mouse pointer is moved over link)"_s, this);
    auto* apply = new QPushButton(u"&Apply and Close"_s, this);
    apply->setObjectName(u"CmdClose"_s);
    layout->addWidget(apply, 0, Qt::AlignRight);
    txtLink_->setText(u".html"_s);
    // The caret starts before ".html", so a typed file name lands in front of the extension.
    txtLink_->setCursorPosition(0);
    connect(apply, &QPushButton::clicked, this, &FrmHyperlink::Apply);
    // A decision that locks the main window: it closes, but is neither minimised nor maximised.
    setWindowFlags(Qt::Window | kDialogFrameHints);
    FinishControls(apply);
}

void FrmHyperlink::Serve(FrmStory& editor)
{
    editor_ = &editor;
    setWindowTitle(u" Hyperlink - "_s + editor.FVar);
}

void FrmHyperlink::Apply()
{
    // editor_ is a QPointer, so an editor closed while this window was open reads as null here,
    // and Apply only closes the window.
    if (editor_ != nullptr) {
        editor_->InsertFromDialog(
            HyperlinkMarkup(txtLink_->text(), txtTitle_->text(), editor_->FVar));
        editor_->FVar.clear();
        editor_->ComeBackAfterDialog();
    }
    CloseWindow();
}

void OpenHyperlinkWindow(AppContext& app, FrmStory& editor)
{
    FrmHyperlink* window = FindToolWindow<FrmHyperlink>(app);
    if (window == nullptr) {
        window = new FrmHyperlink(app);
    }
    window->Serve(editor);
    window->OpenAt(kHyperlinkTop, kHyperlinkLeft);
    window->findChild<QLineEdit*>(u"TxtLink"_s)->setFocus();
}

}  // namespace vellumo
