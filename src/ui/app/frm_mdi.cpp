/*
 * Builds the main window: an MDI area whose viewport holds the page host, which in turn holds the
 * page view. It registers the window and the view in the shared context, then builds the menus and
 * connects each entry to a command function that works on that context. The undo keeper and the
 * recovery keeper are then created and linked, so that every recorded page change reaches
 * recovery. Follow-ups raised by the page view are turned into closed tool windows and further
 * commands. The File menu's action state stands for the lock on the main menus, and closing the
 * window asks QueryClose before Shutdown.
 */
#include "app/frm_mdi.h"

#include "app/arrange_commands.h"
#include "app/file_commands.h"
#include "app/frm_splash.h"
#include "app/outward_links.h"
#include "app/page_host.h"
#include "app/page_undo.h"
#include "app/recovery_keeper.h"
#include "app/program_icon.h"
#include "app/publish_command.h"
#include "app/rendered_text_option.h"
#include "app/startup.h"
#include "canvas/page_view.h"
#include "canvas/zoom_grid.h"
#include "common/app_context.h"
#include "common/tool_windows.h"
#include "cssedit/cssedit_links.h"
#include "dialogs/dialog_links.h"
#include "generate/box_preview_links.h"
#include "generate/page_view_links.h"
#include "generate/save_html.h"
#include "model/box_commands.h"
#include "story/story_links.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {

// The view gets the document, the run state and the canvas model directly, and is given no parent
// here; PageHost takes it further down.
FrmMDI::FrmMDI(AppContext& app)
    : app_(app), mdi_(new PageMdiArea(this)), view_(new PageView(app.Doc, app.Run, app.Canvas))
{
    setObjectName(u"FrmMDI"_s);
    // The application's icon, which this window and every tool window and dialog in it shows.
    UseProgramIcon();
    // Set before any command is connected, because the commands reach this window and the view
    // through the context.
    app_.MainWindow = this;
    app_.View = view_;
    setCentralWidget(mdi_);
    // The page host scrolls the page; the tool windows stay where they were put.
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    host_ = new PageHost(mdi_->viewport(), view_, app.Canvas);
    view_->setObjectName(u"FrmPage"_s);

    // The menus must exist before the Connect calls and PageUndo, which all read the actions in
    // menus_.
    menus_ = BuildMainMenus(*menuBar());
    ConnectFileCommands();
    ConnectBoxCommands();
    ConnectPageCommands();
    ConnectHelpCommands();
    ConnectArrangeCommands();
    connect(view_, &PageView::FollowUpNeeded, this, &FrmMDI::CarryOut);
    undo_ = new PageUndo(app_, *menus_.Undo, *menus_.Redo, this);
    recovery_ = new RecoveryKeeper(app_, this);
    // Every change that undo records also tells the recovery keeper that the page changed.
    connect(undo_, &PageUndo::PageChanged, recovery_, &RecoveryKeeper::PageChanged);
    // Each finished undo or redo action refreshes the page view.
    connect(undo_, &PageUndo::ActionEnded, this, [this] { RefreshPageView(app_); });
    ConnectRenderedTextOption(*menus_.RenderedText, *view_, *undo_);
    setWindowTitle(app_.Run.MainCaption());
}

void FrmMDI::ConnectFileCommands()
{
    connect(menus_.New2, &QAction::triggered, this, [this] { NewCommand(app_); });
    connect(menus_.Open2, &QAction::triggered, this, [this] { OpenCommand(app_); });
    connect(menus_.SaveAs2, &QAction::triggered, this, [this] { SaveAsCommand(app_); });
    connect(menus_.Publish, &QAction::triggered, this, [this] { PublishCommand(app_); });
    // Exit goes through close(), so it gets closeEvent's question like any other close.
    connect(menus_.Exit2, &QAction::triggered, this, [this] { close(); });
    connect(menus_.SaveVEL, &QAction::triggered, this, [this] { SaveCommand(app_); });
}

void FrmMDI::ConnectBoxCommands()
{
    for (QMenu* menu : {menus_.TextBox, menus_.DummyName, menus_.ImageBox}) {
        // The existence flags change while the menus are closed, so the list entries are updated
        // each time one of the three menus opens.
        connect(menu, &QMenu::aboutToShow, this, [this] { UpdateListEntries(); });
    }
    connect(menus_.TextBox2, &QAction::triggered, this, [this] { NewTextBox(app_); });
    connect(menus_.List2, &QAction::triggered, this, [this] { ShowTextList(app_, true); });
    connect(menus_.NewTextClass, &QAction::triggered, this, [this] { NewTextClass(app_); });
    connect(menus_.ListClass, &QAction::triggered, this, [this] { ShowTextList(app_, false); });
    connect(menus_.NewImageBox, &QAction::triggered, this, [this] { NewImageBox(app_); });
    connect(menus_.ListImage, &QAction::triggered, this, [this] { ShowImageList(app_); });
}

void FrmMDI::ConnectPageCommands()
{
    connect(menus_.PageSetup, &QAction::triggered, this, [this] { OpenPageSetup(app_); });
    connect(menus_.Background, &QAction::triggered, this,
            [this] { OpenBackgroundDialog(app_); });
    connect(menus_.LinkStyle, &QAction::triggered, this, [this] { OpenLinkStyleDialog(app_); });
    connect(menus_.Scroll, &QAction::triggered, this, [this] { OpenScrollbarDialog(app_); });
    connect(menus_.TextEditor, &QAction::triggered, this, [this] { OpenTextEditor(app_); });
    connect(menus_.TextPreview, &QAction::triggered, this, [this] { OpenBoxPreview(app_); });
    connect(menus_.StyleSheet, &QAction::triggered, this,
            [this] { OpenStyleSheetEditor(app_); });
    connect(menus_.Preview, &QAction::triggered, this, [this] {
        // A box preview ends with its window, so this always previews the whole page.
        CloseBoxPreview(app_);
        PreviewPageInBrowser(app_);
    });
    connect(menus_.SaveHTML, &QAction::triggered, this, [this] { OpenSaveHtml(app_); });
    connect(menus_.PageView, &QAction::triggered, this, [this] { TogglePageView(app_); });
    // ZoomEntries is indexed in step with kZoomChoices, and each lambda keeps its own zoom value
    // by copy.
    for (std::size_t i = 0; i < kZoomChoices.size(); ++i) {
        connect(menus_.ZoomEntries[i], &QAction::triggered, this,
                [this, zoom = kZoomChoices[i]] { Zoom(zoom); });
    }
}

void FrmMDI::ConnectHelpCommands()
{
    connect(menus_.Help2, &QAction::triggered, this, [this] { ShowHelp(app_, u"mainhelp"_s); });
    connect(menus_.Example, &QAction::triggered, this, [this] { ExamplePageCommand(app_); });
    connect(menus_.ClearExample, &QAction::triggered, this,
            [this] { ClearExamplePageCommand(app_); });
    connect(menus_.OrvexWeb, &QAction::triggered, this, [] { OpenMakerSite(); });
    connect(menus_.About2, &QAction::triggered, this, [this] { ShowAbout(app_); });
}

void FrmMDI::ConnectArrangeCommands()
{
    // The entries are enabled from the selection count just before the menu appears.
    connect(menus_.Arrange, &QMenu::aboutToShow, this,
            [this] { UpdateArrangeEntries(app_, menus_); });
    std::size_t i = 0;
    for (const ArrangeEntry& entry : ArrangeEntries()) {
        connect(menus_.ArrangeEntries.at(i++), &QAction::triggered, this,
                [this, command = entry.Command] { RunArrangeCommand(app_, command); });
    }
}

void FrmMDI::Zoom(float zoomFactor)
{
    // ApplyZoom reads the factor from the run state, so it is stored first.
    app_.Run.ZoomFactor = zoomFactor;
    ApplyZoom(app_.Doc, app_.Run, app_.Canvas, view_->PictureLoader());
    // The image dialog and the text editor are closed after the zoom; Refresh then places the view
    // again and renews the caption.
    CloseToolWindows(app_, {u"FrmImage"_s});
    CloseTextEditor(app_);
    Refresh();
}

void FrmMDI::CarryOut(const CanvasFollowUp& followUp)
{
    // All closings are collected for one CloseToolWindows call, made before any follow-up that
    // shows or refills a window, so a popup that is closed and shown by the same follow-up comes
    // up fresh.
    QStringList closing;
    if (followUp.CloseImageDialog) {
        closing << u"FrmImage"_s;
    }
    if (followUp.CloseTextDialog) {
        closing << u"FrmText"_s;
    }
    if (followUp.CloseColourMixer) {
        closing << u"FrmColor"_s;
    }
    if (followUp.CloseBorderStyleChooser) {
        closing << u"FrmBorderStyle"_s;
    }
    if (followUp.CloseTextPopup) {
        closing << u"FrmPopupText"_s;
    }
    CloseToolWindows(app_, closing);
    CarryOutTextDialogFollowUps(app_, followUp);
    CarryOutImageDialogFollowUps(app_, followUp);
    if (followUp.ShowTextPopup) {
        ShowTextPopup(app_);
    }
    if (followUp.ShowImagePopup) {
        ShowImagePopup(app_);
    }
    if (followUp.SyncFontChooser) {
        SyncFontChooser(app_);
    }
    if (followUp.OpenTextEditor) {
        EditBoxText(app_);
    }
    if (followUp.RefreshBoxPreview) {
        RefreshBoxPreview(app_);
    }
    if (followUp.PreviewPage) {
        PreviewPageInBrowser(app_);
    }
    if (followUp.ShowMainHelp) {
        ShowHelp(app_, u"mainhelp"_s);
    }
    // Saving runs only while plain Save is enabled, so a page without a file is never sent to a
    // name dialog from here.
    if (followUp.SaveProject && SaveEnabled()) {
        SaveCommand(app_);
    }
    // Deletion comes last and asks its own question.
    if (followUp.DeleteSelection) {
        DeleteSelectedBoxes(app_);
    }
}

void FrmMDI::SetMainMenusEnabled(bool enabled)
{
    for (QAction* menu : menus_.SwitchedMenus()) {
        menu->setEnabled(enabled);
    }
    // A disabled menu leaves its entries' keys working; the undo keys must rest as well.
    undo_->SetLocked(!enabled);
    // The page view is switched off as well, so the page takes no input while the menus are
    // locked.
    view_->setEnabled(enabled);
}

void FrmMDI::PageReplaced()
{
    // A new page resets both the undo steps and the recovery state.
    undo_->PageReplaced();
    recovery_->PageReplaced();
}

void FrmMDI::PageSaved()
{
    recovery_->NothingUnsaved();
}

void FrmMDI::SetBoxPreviewCommandEnabled(bool enabled)
{
    // While a window that waits for a decision holds the menus, a dialog refilled meanwhile
    // (a position dialog's Auto Height) must not give the command back; unlocking does.
    menus_.TextPreview->setEnabled(enabled && MainMenusEnabled());
}

bool FrmMDI::MainMenusEnabled() const
{
    // Whether the main menus are on is read from the File menu's action alone.
    return menus_.File->menuAction()->isEnabled();
}

void FrmMDI::SetSaveEnabled(bool enabled)
{
    // The "S&ave" entry's enabled state is the only record of whether plain Save may run;
    // SaveEnabled and CarryOut read it back.
    menus_.SaveVEL->setEnabled(enabled);
}

bool FrmMDI::SaveEnabled() const
{
    return menus_.SaveVEL->isEnabled();
}

void FrmMDI::SetClearExampleEnabled(bool enabled)
{
    menus_.ClearExample->setEnabled(enabled);
}

void FrmMDI::Refresh()
{
    host_->PlaceView();
    setWindowTitle(app_.Run.MainCaption());
    UpdateListEntries();
}

void FrmMDI::ShowPageViewAtStartup()
{
    // The flag is set first, so every later resize uses the smaller gap instead of the start-up
    // one.
    startupLayoutDone_ = true;
    host_->SetRightGap(350);
    host_->SetViewShown(true);
    Refresh();
    // The page's keys (Tab, the arrows, F9, F12) work from the start.
    view_->setFocus();
}

void FrmMDI::UpdateListEntries()
{
    menus_.List2->setEnabled(app_.Run.TextBoxesExist == kTrue);
    menus_.ListClass->setEnabled(app_.Run.TextClassesExist == kTrue);
    menus_.ListImage->setEnabled(app_.Run.ImageBoxesExist == kTrue);
}

void FrmMDI::closeEvent(QCloseEvent* event)
{
    // When QueryClose says no, the close is ignored, the window stays open and Shutdown does not
    // run.
    if (!QueryClose(app_)) {
        event->ignore();
        return;
    }
    Shutdown(app_);
    event->accept();
}

void FrmMDI::resizeEvent(QResizeEvent* event)
{
    // The base class handles the resize first; before the start-up layout, the gap is left as it
    // is.
    QMainWindow::resizeEvent(event);
    if (startupLayoutDone_) {
        host_->SetRightGap(60);
    }
}

}  // namespace vellumo
