/*
 * Runs the Arrange menu's commands and deletes several selected boxes, each as one undo step.
 * RunArrangeCommand stops while the main menus are disabled, closes the undo step in progress and
 * takes the selection. It then either duplicates the boxes, with a message when a limit refuses
 * it, or arranges them. ShowArranged rebuilds the canvas from the page as it is now and the
 * snapshot taken before the command, estimates Auto Height boxes again and brings the text and
 * image dialogs in line with the key box. Last, the step is named, with the key box captured
 * before the command changed anything.
 */
#include "app/arrange_commands.h"

#include "app/frm_mdi.h"
#include "app/main_menus.h"
#include "app/page_undo.h"
#include "canvas/auto_height.h"
#include "canvas/page_rebuild.h"
#include "canvas/page_view.h"
#include "canvas/selection.h"
#include "common/app_context.h"
#include "common/message_box.h"
#include "common/tool_windows.h"
#include "dialogs/dialog_links.h"
#include "dialogs/frm_image.h"
#include "dialogs/frm_text.h"
#include "generate/box_preview_links.h"
#include "model/box_deletion.h"

#include <QAction>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

void ShowRefusal(const AppContext& app, DuplicateResult::Refusal refusal)
{
    // Every refusal other than TextLimit gets the image message, so this is only meant for a
    // refusal other than None.
    if (refusal == DuplicateResult::Refusal::TextLimit) {
        ShowMessage(MainWindowWidget(app), u"Text Box/Class Limit Reached"_s,
                    u"You have already added the maximum number of text boxes/classes (50)."_s,
                    MessageIcon::Warning);
    } else {
        ShowMessage(MainWindowWidget(app), u"Image Limit Reached"_s,
                    u"You have already added the maximum number of images (50)."_s,
                    MessageIcon::Warning);
    }
}

// The copies become the selection, the key box's copy the key box.
void SelectCopies(AppContext& app, const std::vector<BoxRef>& copies)
{
    // The first copy is the key box, so `copies` must not be empty.
    const BoxRef key = copies.front();
    if (key.Image) {
        app.Run.TextActive = kFalse;
        app.Run.ImgIndex = static_cast<std::int16_t>(key.Slot);
    } else {
        app.Run.TextActive = kTrue;
        app.Run.TxtIndex = static_cast<std::int16_t>(key.Slot);
    }
    // A single copy leaves the canvas selection empty, so the key box alone is selected; two or
    // more copies are all selected.
    SelectBoxes(app.Canvas, copies.size() > 1 ? copies : std::vector<BoxRef>{});
}

// An Auto Height box whose width changed gets its height estimated again.
void EstimateChangedHeights(AppContext& app, const std::vector<BoxRef>& changed)
{
    // EstimateAutoHeight works on the run's current text box, so each changed box is made current
    // in turn and the original index is restored afterwards.
    const std::int16_t selected = app.Run.TxtIndex;
    for (const BoxRef box : changed) {
        // Image boxes and text boxes whose AutoHeight is not 1 are skipped; at() throws for a slot
        // outside TextItems.
        if (!box.Image && app.Doc.TextItems.at(box.Slot).AutoHeight == 1) {
            app.Run.TxtIndex = static_cast<std::int16_t>(box.Slot);
            EstimateAutoHeight(app.Doc, app.Run, app.Canvas);
        }
    }
    app.Run.TxtIndex = selected;
}

// The canvas shows the page as it is now; the dialogs show the key box.
void ShowArranged(AppContext& app, const PageDocument& before, const std::vector<BoxRef>& changed)
{
    auto* view = qobject_cast<PageView*>(app.View);
    if (view != nullptr) {
        ShowDocumentOnCanvas(app.Doc, app.Run, app.Canvas, app.ProgramFolder, view->PictureLoader(),
                             &before);
        view->update();
    }
    // Heights are estimated after the page is on the canvas and before RefreshCanvas, so the
    // refresh shows the new heights.
    EstimateChangedHeights(app, changed);
    RefreshCanvas(app);
    const std::optional<BoxRef> key = KeyBox(app.Doc, app.Run);
    if (FindToolWindow<FrmText>(app) != nullptr) {
        // An open text dialog is reloaded when the key box is a text box, and closed when there is
        // no key box or it is an image; a closed dialog stays closed.
        key && !key->Image ? LoadTextDialog(app) : CloseToolWindow<FrmText>(app);
    }
    if (FindToolWindow<FrmImage>(app) != nullptr) {
        key && key->Image ? LoadImageDialog(app) : CloseToolWindow<FrmImage>(app);
    }
    RefreshBoxPreview(app);
}

// The key box before a command, selected again when the command is undone.
StepTarget KeyTarget(const AppContext& app)
{
    const std::optional<BoxRef> key = KeyBox(app.Doc, app.Run);
    if (!key) {
        // Without a key box the target is default-constructed.
        return {};
    }
    return {key->Image ? StepTarget::Kind::ImageSlot : StepTarget::Kind::TextSlot, key->Slot};
}

}  // namespace

void RunArrangeCommand(AppContext& app, ArrangeCommand command)
{
    // A window that waits for a decision holds the menus; their entries' keys rest too.
    if (!MainWindowOf(app).MainMenusEnabled()) {
        // This returns before RecordNow, so nothing is recorded.
        return;
    }
    PageUndo& undo = MainWindowOf(app).Undo();
    undo.RecordNow();  // what came before is a step of its own
    const std::vector<BoxRef> boxes = SelectedBoxes(app.Doc, app.Run, app.Canvas);
    // Too few boxes: the earlier work is recorded as its own step, but no named step follows.
    if (static_cast<int>(boxes.size()) < ArrangeEntryFor(command).MinimumBoxes) {
        return;
    }
    const PageDocument before = app.Doc;  // shares every story with the page
    // Taken before the command, because SelectCopies makes a copy the key box.
    const StepTarget key = KeyTarget(app);
    if (command == ArrangeCommand::Duplicate) {
        const DuplicateResult result = DuplicateBoxes(app.Doc, app.Run, boxes);
        if (result.Refused != DuplicateResult::Refusal::None) {
            ShowRefusal(app, result.Refused);
            // A refused duplicate ends without a named step.
            return;
        }
        SelectCopies(app, result.Copies);
        // No changed boxes are passed, so the copies' heights are not estimated again.
        ShowArranged(app, before, {});
    } else {
        const std::vector<BoxRef> changed = ArrangeBoxes(app.Doc, boxes, command);
        // When no box changed, no step is named.
        if (changed.empty()) {
            return;
        }
        ShowArranged(app, before, changed);
    }
    undo.RecordNamed(ArrangeStepName(command), key);
}

void UpdateArrangeEntries(const AppContext& app, const MainMenus& menus)
{
    // Only the number of selected boxes matters here.
    const auto count = static_cast<int>(SelectedBoxes(app.Doc, app.Run, app.Canvas).size());
    std::size_t i = 0;
    for (const ArrangeEntry& entry : ArrangeEntries()) {
        // The menu's entries are assumed to be in the order of ArrangeEntries(); at() throws if
        // the menu has fewer entries.
        menus.ArrangeEntries.at(i++)->setEnabled(count >= entry.MinimumBoxes);
    }
}

void DeleteSelectedBoxes(AppContext& app)
{
    std::vector<BoxRef> doomed;
    for (const BoxRef box : SelectedBoxes(app.Doc, app.Run, app.Canvas)) {
        // Locked boxes are left out silently, and the question counts only the unlocked ones.
        if (!IsLockedBox(app.Doc, box)) {
            doomed.push_back(box);
        }
    }
    // When every box is locked or the answer is no, nothing is recorded.
    if (doomed.empty() || !AskQuestion(MainWindowWidget(app), u"Delete Boxes"_s,
                                       DeleteSelectionQuestion(static_cast<int>(doomed.size())))) {
        return;
    }
    MainWindowOf(app).Undo().RecordNow();
    // The selection is cleared before any slot is deleted.
    ClearSelection(app.Canvas);
    for (const BoxRef box : doomed) {
        box.Image ? DeleteImageSlotNow(app, box.Slot) : DeleteTextSlotNow(app, box.Slot);
    }
    // One named step covers every deletion made since the RecordNow above.
    MainWindowOf(app).Undo().RecordNamed(u"Delete Boxes"_s);
}

}  // namespace vellumo
