/*
 * Builds the text editor and ties its buttons to its commands, and holds the helpers the commands
 * share. The constructor builds the controls, connects the buttons, registers the keys and sizes
 * the client area, then finishes with Close as its control. Commands that need a selection call
 * CaptureSelection first. The dialogs they open later call InsertFromDialog and
 * ComeBackAfterDialog to write into the markup box and hand the focus back. Closing the editor
 * also closes its message window and any colour mixer working on its font colour.
 */
#include "story/frm_story.h"

#include "common/app_context.h"
#include "dialogs/colour_mixer.h"
#include "dialogs/dialog_links.h"
#include "story/frm_msg.h"
#include "story/markup_box.h"
#include "story/story_services.h"

#include <QLineEdit>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// The client area the editor is built with; OpenAtLoadPlace gives the frame its real size.
constexpr QSize kBuiltSize(485, 600);

// Pairs a button's object name with the wrap command it runs, so ConnectCommands can connect every
// wrap button in one loop.
struct WrapButton {
    std::u16string_view Name;
    WrapCommand Command;
};

constexpr WrapButton kWrapButtons[] = {
    {u"CmdBold", WrapCommand::Bold},
    {u"CmdItalic", WrapCommand::Italic},
    {u"CmdboldItalic", WrapCommand::BoldItalic},
    {u"CmdUnderline", WrapCommand::Underline},
    {u"CmdPara", WrapCommand::Para},
    {u"CmdSubHead", WrapCommand::SubHeading},
    {u"CmdSuperscript", WrapCommand::Superscript},
    {u"CmdSubscript", WrapCommand::Subscript},
    {u"CmdOList", WrapCommand::OrderedList},
    {u"CmdUList", WrapCommand::UnorderedList},
    {u"CmdLitem", WrapCommand::ListItem},
    {u"CmdDropCap", WrapCommand::DropCap},
};

}  // namespace

FrmStory::FrmStory(AppContext& app) : ToolWindow(app, u"FrmStory"_s, MenuLock::None)
{
    BuildControls();
    ConnectCommands();
    AddKeys();
    resize(kBuiltSize);
    FinishControls(findChild<QPushButton*>(u"CmdClose"_s));
}

QTextEdit& FrmStory::Markup()
{
    return *richTextBox1_;
}

void FrmStory::ConnectCommands()
{
    // Each name must match a button made by BuildControls, because findChild looks the button up
    // by its object name.
    const auto onClick = [this](const QString& name, auto command) {
        connect(findChild<QPushButton*>(name), &QPushButton::clicked, this, command);
    };
    for (const WrapButton& wrap : kWrapButtons) {
        const QString name =
            QString::fromUtf16(wrap.Name.data(), static_cast<qsizetype>(wrap.Name.size()));
        // The command is captured by value, so each button keeps its own command after the loop
        // moves on.
        onClick(name, [this, command = wrap.Command] { Wrap(command); });
    }
    onClick(u"CmdBreak"_s, [this] { InsertBreak(true); });
    onClick(u"CmdDblSpace"_s, [this] { InsertDoubleSpace(); });
    onClick(u"CmdLeftWrap"_s, [this] { InsertImageWrap(WrapSide::Left); });
    onClick(u"CmdrightWrap"_s, [this] { InsertImageWrap(WrapSide::Right); });
    // All symbol buttons share one object name, so they are connected through cmdSymbol_ by index
    // instead of by name.
    for (int k = 0; k < kSymbolCount; ++k) {
        connect(cmdSymbol_[k], &QPushButton::clicked, this, [this, k] { InsertSymbol(k); });
    }
    onClick(u"CmdLink"_s, [this] { OpenHyperlink(); });
    onClick(u"Cmdspan"_s, [this] { OpenClassChoice(true); });
    onClick(u"CmdDiv"_s, [this] { OpenClassChoice(false); });
    onClick(u"CmdFace"_s, [this] { OpenFontFace(); });
    onClick(u"CmdColor"_s, [this] { OpenFontColor(); });
    onClick(u"CmdPlace"_s, [this] { PlaceText(App(), *richTextBox1_); });
    onClick(u"CmdCut"_s, [this] { StoryCut(App(), *richTextBox1_); });
    onClick(u"CmdCopy"_s, [this] { StoryCopy(App(), *richTextBox1_); });
    onClick(u"CmdPaste"_s, [this] { Paste(); });
    onClick(u"CmdFind"_s, [this] { Find(); });
    onClick(u"cmdHelp"_s, [this] { ShowHelp(App(), u"texteditor"_s); });
    onClick(u"CmdClose"_s, [this] { CloseWindow(); });
}

void FrmStory::InsertFromDialog(const QString& markup)
{
    // The markup goes in as black text, and TagHighlight then marks its tags.
    InsertRun(*richTextBox1_, markup, kTextBlack, {});
    TagHighlight(*richTextBox1_);
}

void FrmStory::ComeBackAfterDialog()
{
    // The dialog closes after its command has run; the main window's area would otherwise
    // activate whichever window lies highest under it.
    QTimer::singleShot(0, this, [this] {
        ComeToFront();
        FocusMarkupBox();
    });
}

void FrmStory::Paste()
{
    StoryPaste(App(), *richTextBox1_);
    setWindowTitle(u"Story Editor"_s);
}

void FrmStory::Find()
{
    DoFind(App(), *richTextBox1_, text1_->text());
}

// FVar takes the selection; a selection the commands refuse shows the message instead.
bool FrmStory::CaptureSelection()
{
    FVar = SelectedMarkup(*richTextBox1_);
    if (IsUsableSelection(FVar)) {
        return true;
    }
    ShowNoSelection();
    return false;
}

void FrmStory::ShowNoSelection()
{
    ShowStoryMessage(App(), EditorMessageKind::NoTextSelected, richTextBox1_);
}

void FrmStory::FocusMarkupBox()
{
    // Clearing markupHeld_ ends any Ctrl hold, so a later key release finds nothing to release and
    // the focus stays in the box.
    markupHeld_ = false;
    richTextBox1_->setEnabled(true);
    richTextBox1_->setFocus();
}

TextItem* FrmStory::Slot()
{
    const int index = App().Run.TxtIndex;
    // A TxtIndex outside 0 to kSlotCount-1 gives null, so callers must handle an editor with no
    // text slot. For example, an index of -1 returns nullptr.
    return index >= 0 && index < kSlotCount ? &App().Doc.TextItems[index] : nullptr;
}

// The message window and a mixer on the editor's font colour go with the editor.
void FrmStory::OnClosed()
{
    CloseStoryMessage(App());
    CloseColourMixerFor(App(), kStoryFontColourTarget, kStoryFontColourTarget);
}

}  // namespace vellumo
