/*
 * Runs the window that inserts text class markup into a story editor. OpenClassSelectWindow closes
 * the text class list, reuses an open FrmClassSelect or makes a new one, points it at the editor
 * with Serve, and opens it beside the editor. Serve fills the list with the class names. Select
 * builds markup from the editor's Span, the selected name and FVar, hands it to the editor, and
 * brings this window to the front again.
 */
#include "story/frm_class_select.h"

#include "common/app_context.h"
#include "common/tool_windows.h"
#include "model/frm_text_class_list.h"
#include "model/slot_list.h"
#include "story/frm_story.h"
#include "story/markup_commands.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// Beside the editor, so that the text stays in view while classes are applied.
constexpr int kClassSelectTop = 200;
constexpr int kClassSelectLeft = 7700;

}  // namespace

FrmClassSelect::FrmClassSelect(AppContext& app)
    : ToolWindow(app, u"FrmClassSelect"_s, MenuLock::None)
{
    setWindowTitle(u" Select Text Class"_s);
    lstClass2_ = new QListWidget(this);
    lstClass2_->setObjectName(u"LstClass2"_s);
    auto* select = new QPushButton(u"&Select"_s, this);
    select->setObjectName(u"CmdSelect"_s);
    auto* close = new QPushButton(u"&Close"_s, this);
    close->setObjectName(u"CmdClose"_s);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(select);
    buttons->addWidget(close);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(lstClass2_);
    layout->addLayout(buttons);
    resize(280, 200);
    connect(select, &QPushButton::clicked, this, &FrmClassSelect::Select);
    // A double click does the same as the Select button.
    connect(lstClass2_, &QListWidget::itemDoubleClicked, this, &FrmClassSelect::Select);
    connect(close, &QPushButton::clicked, this, &FrmClassSelect::CloseWindow);
    FinishControls(select, close);
}

void FrmClassSelect::Serve(FrmStory& editor)
{
    // Kept for every later Select until Serve points the window at another editor.
    editor_ = &editor;
    std::vector<SlotEntry> entries;
    for (const QString& name : TextClassNames(App().Doc)) {
        // The entries carry slot -1, since Select uses only the entry text.
        entries.push_back({name, -1});
    }
    FillSlotList(*lstClass2_, std::move(entries));
}

// FVar stays as it was: the next Select inserts the same construction again.
void FrmClassSelect::Select()
{
    if (editor_ != nullptr) {
        const QListWidgetItem* item = lstClass2_->currentItem();
        // With no selected entry, an empty name goes to ClassMarkup.
        const QString name = item != nullptr && item->isSelected() ? item->text() : QString();
        editor_->InsertFromDialog(ClassMarkup(editor_->Span, name, editor_->FVar));
    }
    // After the insertion, the window's MDI frame, when it has one, is raised and made the active
    // subwindow again.
    if (QMdiSubWindow* frame = ToolWindowFrame(*this)) {
        frame->raise();
        frame->mdiArea()->setActiveSubWindow(frame);
    }
}

void OpenClassSelectWindow(AppContext& app, FrmStory& editor)
{
    // The text class list is closed before this window opens.
    CloseToolWindow<FrmTextClassList>(app);
    FrmClassSelect* window = FindToolWindow<FrmClassSelect>(app);
    // An open window is reused, so a second call only points it at the new editor and refills its
    // list.
    if (window == nullptr) {
        window = new FrmClassSelect(app);
    }
    window->Serve(editor);
    window->OpenAt(kClassSelectTop, kClassSelectLeft);
}

}  // namespace vellumo
