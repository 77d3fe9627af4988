#include "app/page_undo.h"

#include "app/frm_mdi.h"
#include "canvas/page_rebuild.h"
#include "canvas/page_view.h"
#include "canvas/selection.h"
#include "common/app_context.h"
#include "common/tool_windows.h"
#include "dialogs/dialog_links.h"
#include "dialogs/frm_background.h"
#include "dialogs/frm_image.h"
#include "dialogs/frm_page_size.h"
#include "dialogs/frm_text.h"
#include "generate/box_preview_links.h"
#include "model/page_rules.h"

#include <QAbstractEventDispatcher>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

bool IsTextField(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(widget) != nullptr ||
           qobject_cast<const QTextEdit*>(widget) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(widget) != nullptr;
}

// The undo stack of the editor's markup box or the style sheet's text, when it has the focus.
QTextDocument* FocusedEditorDocument()
{
    QWidget* focus = QApplication::focusWidget();
    if (auto* rich = qobject_cast<QTextEdit*>(focus); rich != nullptr && !rich->isReadOnly()) {
        return rich->document();
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(focus);
        plain != nullptr && !plain->isReadOnly()) {
        return plain->document();
    }
    return nullptr;
}

bool IsUndoKey(const QKeyEvent& key)
{
    const QKeyCombination combination = key.keyCombination();
    return combination == QKeyCombination(Qt::AltModifier, Qt::Key_Backspace) ||
           combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
}

}  // namespace

PageUndo::PageUndo(AppContext& app, QAction& undo, QAction& redo, QObject* parent)
    : QObject(parent), app_(app), undo_(undo), redo_(redo)
{
    qApp->installEventFilter(this);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &PageUndo::WhenIdle);
    connect(&undo_, &QAction::triggered, this, &PageUndo::UndoStep);
    connect(&redo_, &QAction::triggered, this, &PageUndo::RedoStep);
    UpdateEntries();
}

bool PageUndo::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // A text field keeps the keys only while it has typing of its own to undo: the page's
        // steps come next, and in any other field the keys always undo the page.
        auto& key = static_cast<QKeyEvent&>(*event);
        if (IsUndoKey(key) && watched == QApplication::focusWidget()) {
            const QTextDocument* editor = FocusedEditorDocument();
            const bool undo = key.key() == Qt::Key_Backspace;
            if (editor == nullptr ||
                !(undo ? editor->isUndoAvailable() : editor->isRedoAvailable())) {
                event->ignore();
                return true;
            }
        }
        break;
    }
    case QEvent::KeyRelease: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (!key.isAutoRepeat()) {
            pending_ = true;
            // Enter in a field applies what was typed (a colour, a number): each is a step of
            // its own, not more typing to merge with the one before.
            const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
            kind_ = IsTextField(QApplication::focusWidget()) && !key.text().isEmpty() && !enter
                        ? ActionKind::Typing
                        : ActionKind::Other;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
    case QEvent::Drop:
        pending_ = true;
        kind_ = ActionKind::Other;
        break;
    case QEvent::Hide:
        // A dialog window that closes (a file dialog, a message) may hand its answer over after
        // the last release inside it was seen.
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            pending_ = true;
            kind_ = ActionKind::Other;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void PageUndo::Start()
{
    started_ = true;
    StartAgain();
}

void PageUndo::StartAgain()
{
    resetPending_ = false;
    pending_ = false;
    history_.Reset(app_.Doc);
    UpdateEntries();
    Q_EMIT ActionEnded();
}

void PageUndo::PageReplaced()
{
    history_.Reset(app_.Doc);
    resetPending_ = true;
    UpdateEntries();
}

void PageUndo::WhenIdle()
{
    if (!started_) {
        return;
    }
    if (resetPending_) {
        // Inside the command's own dialog the new page is not there yet.
        if (QApplication::activeModalWidget() == nullptr) {
            StartAgain();
        }
        return;
    }
    if (pending_ && QGuiApplication::mouseButtons() == Qt::NoButton) {
        RecordNow();
    }
    // The focus or the editor's own typing may have changed what the entries undo.
    UpdateEntries();
}

void PageUndo::RecordNow()
{
    if (!started_ || resetPending_) {
        return;
    }
    pending_ = false;
    if (history_.Record(app_.Doc, kind_)) {
        UpdateEntries();
        Q_EMIT PageChanged();
    }
    Q_EMIT ActionEnded();
}

void PageUndo::RecordNamed(const QString& name, StepTarget target)
{
    if (!started_ || resetPending_) {
        return;
    }
    pending_ = false;
    if (history_.Record(app_.Doc, ActionKind::Other, name, target)) {
        UpdateEntries();
        Q_EMIT PageChanged();
    }
}

void PageUndo::UndoStep()
{
    if (QTextDocument* editor = FocusedEditorDocument();
        editor != nullptr && editor->isUndoAvailable()) {
        editor->undo();
        return;
    }
    RecordNow();
    if (history_.CanUndo() && !locked_) {
        const PageDocument shown = app_.Doc;  // shares every story with the page
        BringInLine(history_.Undo(app_.Doc), shown);
    }
}

void PageUndo::RedoStep()
{
    if (QTextDocument* editor = FocusedEditorDocument();
        editor != nullptr && editor->isRedoAvailable()) {
        editor->redo();
        return;
    }
    RecordNow();
    if (history_.CanRedo() && !locked_) {
        const PageDocument shown = app_.Doc;
        BringInLine(history_.Redo(app_.Doc), shown);
    }
}

void PageUndo::SetLocked(bool locked)
{
    locked_ = locked;
    UpdateEntries();
}

// The entries say what they will do: while the focused editor has typing of its own to undo
// or redo, that comes first (UndoStep, RedoStep), so the entry names the typing.
void PageUndo::UpdateEntries()
{
    const QTextDocument* editor = FocusedEditorDocument();
    const bool editorUndo = editor != nullptr && editor->isUndoAvailable();
    const bool editorRedo = editor != nullptr && editor->isRedoAvailable();
    const QString undoName = editorUndo ? u"Typing"_s : history_.UndoName();
    const QString redoName = editorRedo ? u"Typing"_s : history_.RedoName();
    undo_.setText(undoName.isEmpty() ? u"&Undo"_s : u"&Undo "_s + undoName);
    redo_.setText(redoName.isEmpty() ? u"&Redo"_s : u"&Redo "_s + redoName);
    undo_.setEnabled(!locked_ && (editorUndo || history_.CanUndo()));
    redo_.setEnabled(!locked_ && (editorRedo || history_.CanRedo()));
}

// The page was put back: the box the step changed is selected again, the canvas shows the page
// as it is now (only the boxes whose story differs from `shown`, the page it showed, are
// labelled anew), and the windows that show the page's values show them.
void PageUndo::BringInLine(StepTarget target, const PageDocument& shown)
{
    PageDocument& doc = app_.Doc;
    RunState& run = app_.Run;
    if (target.What == StepTarget::Kind::TextSlot && doc.TextItems[target.Slot].Placed) {
        run.TextActive = kTrue;
        run.TxtIndex = target.Slot;
    } else if (target.What == StepTarget::Kind::ImageSlot && doc.ImageItems[target.Slot].Placed) {
        run.TextActive = kFalse;
        run.ImgIndex = target.Slot;
    }
    SyncSlotFlags(doc, run);
    ClearSelection(app_.Canvas);  // the boxes of a selection may be gone or elsewhere
    auto* view = qobject_cast<PageView*>(app_.View);
    if (view != nullptr) {
        ShowDocumentOnCanvas(doc, run, app_.Canvas, app_.ProgramFolder, view->PictureLoader(),
                             &shown);
    }
    RefreshCanvas(app_);
    if (view != nullptr) {
        view->update();
    }

    const bool textSelected =
        run.TextActive == kTrue && IsSlotIndex(run.TxtIndex) && doc.TextItems[run.TxtIndex].Placed;
    const bool imageSelected =
        run.TextActive != kTrue && IsSlotIndex(run.ImgIndex) && doc.ImageItems[run.ImgIndex].Placed;
    if (FindToolWindow<FrmText>(app_) != nullptr) {
        textSelected ? LoadTextDialog(app_) : CloseToolWindow<FrmText>(app_);
    }
    if (FindToolWindow<FrmImage>(app_) != nullptr) {
        imageSelected ? LoadImageDialog(app_) : CloseToolWindow<FrmImage>(app_);
    }
    // The page-wide windows read the page when they open.
    if (FindToolWindow<FrmPageSize>(app_) != nullptr) {
        CloseToolWindow<FrmPageSize>(app_);
        OpenPageSetup(app_);
    }
    if (FindToolWindow<FrmBackground>(app_) != nullptr) {
        CloseToolWindow<FrmBackground>(app_);
        OpenBackgroundDialog(app_);
    }
    SyncFontChooser(app_);
    ReloadColourMixer(app_);
    RefreshBoxPreview(app_);
    UpdateEntries();
    Q_EMIT PageChanged();
    Q_EMIT ActionEnded();
}

}  // namespace vellumo
