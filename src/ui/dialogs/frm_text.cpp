/*
 * Runs the text properties tool window for the text item or class in slot app.Run.TxtIndex. The
 * constructor builds the controls and shows a few values, and OpenTextDialog calls Load once a new
 * window is open. Load fills every control from Item(). Its helpers read Item() again each time,
 * so setting a new TxtIndex and calling Load shows the new slot. Closing also closes the colour
 * mixer for targets 1 to 3, the border style chooser and the font chooser.
 */
#include "dialogs/frm_text.h"

#include "canvas/web_fonts.h"
#include "common/app_context.h"
#include "common/tool_windows.h"
#include "dialogs/dialog_links.h"
#include "dialogs/frm_text_pictures.h"
#include "dialogs/text_properties_canvas.h"
#include "dialogs/text_properties_clipboard.h"
#include "dialogs/text_properties_texts.h"
#include "model/page_rules.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

QColor ColourOf(RgbColor colour)
{
    // Each channel is clamped to 0..255 before it becomes a QColor; for example, a red of 300
    // becomes 255 and a red of -5 becomes 0.
    return {qBound(0, int{colour.Red}, 255), qBound(0, int{colour.Green}, 255),
            qBound(0, int{colour.Blue}, 255)};
}

void SetTextColour(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    widget.setPalette(palette);
}

}  // namespace

FrmText::FrmText(AppContext& app) : ToolWindow(app, u"FrmText"_s, MenuLock::None)
{
    // The window itself can hold focus, which BringToFrontWithFocus and OpenTextDialog rely on
    // when they focus it instead of a control.
    setFocusPolicy(Qt::ClickFocus);
    BuildControls();
    ConnectCommands();
    AddKeys();
    AddTypedValueFields();
    FinishControls(nullptr);
    // What the dialog shows as it opens; Load refines all of it.
    const TextItem& item = Item();
    lblFontSize_->setText(QString::number(item.FontSize) + u" pt"_s);
    rtfFont_->setPlainText(item.FontFace);
    cmdDelete_->setEnabled(item.Locked == kFalse);
    // Paste starts enabled when the clipboard slot has a font face; Load refines this through
    // PasteOffered.
    cmdPaste_->setEnabled(!app.Doc.TextItems[kClipboardSlot].FontFace.isEmpty());
}

TextItem& FrmText::Item()
{
    const int slot = App().Run.TxtIndex;
    // An index outside the slots edits nothing of the page.
    static TextItem nowhere;
    // The fallback is one static object shared by every call, so anything written to it stays
    // there and never reaches the document.
    return IsSlotIndex(slot) ? App().Doc.TextItems[slot] : nowhere;
}

bool FrmText::EditsTextBox()
{
    // A class slot is not a text box; copy, paste, the lock area and scrolling depend on this
    // answer.
    return !IsTextClass(Item());
}

void FrmText::ShowCanvasChanges()
{
    RefreshCanvas(App());
}

void FrmText::ShowCaption()
{
    setWindowTitle(TextDialogCaption(Item()));
}

void FrmText::Load()
{
    // A number half typed belongs to the slot the dialog showed before.
    CloseTypedValueFields();
    const TextItem& item = Item();
    ShowCaption();
    LoadKindControls();
    LoadPositionLabels();
    lblFontSize_->setText(FontSizeCaption(item.FontSize));
    lblBorderStyle_->setText(item.BorderStyle);
    styleRow_->Mark(static_cast<int>(FontStyleOf(item)));
    lblLetterSpace_->setText(
        LetterSpaceCaption(item.LetterSpacing, App().Run.NumberLocale, CaptionCase::Loaded));
    lblLinespace_->setText(LineSpaceCaption(item.LineSpacing, CaptionCase::Loaded));
    alignRow_->Mark(item.TextAlign);
    LoadSidesAndChecks();
    // An order outside 1..5 (a damaged file) shows no option.
    const int option = OptionForOrder(item.Order);
    // Same method as the page setup options: with exclusivity off, an unknown order can leave
    // every option unchecked.
    orderGroup_->setExclusive(false);
    for (QAbstractButton* button : orderGroup_->buttons()) {
        button->setChecked(orderGroup_->id(button) == option);
    }
    orderGroup_->setExclusive(true);
    shpBorderColor_->ShowColour(item.BorderColor);
    shpBackColor_->ShowColour(item.BackColor);
    ShowFontSample();
}

void FrmText::LoadKindControls()
{
    const TextItem& item = Item();
    const bool box = EditsTextBox();
    SetBoxPreviewCommandEnabled(App(), box);
    cmdCopy_->setEnabled(box);
    cmdPaste_->setEnabled(box && PasteOffered(App().Doc, App().Run, item));
    cmdDelete_->setEnabled(item.Locked == kFalse);
    lockArea_->setVisible(box);
    ShowLockState();
}

void FrmText::LoadPositionLabels()
{
    const PositionTexts texts = PositionTextsFor(Item());
    // This cast assumes imgDim_'s layout is a QGridLayout.
    auto* grid = static_cast<QGridLayout*>(imgDim_->layout());
    // A class's explanation takes the whole area.
    grid->removeWidget(lblTop_);
    // The top label spans two columns for a class and one for a text box, where the left label
    // takes the second column.
    grid->addWidget(lblTop_, 0, 0, 1, EditsTextBox() ? 1 : 2);
    lblLeft_->setVisible(EditsTextBox());
    lblTop_->setText(texts.Top);
    lblLeft_->setText(texts.Left);
    lblHeight_->setText(texts.Height);
    lblWidth_->setText(texts.Width);
}

void FrmText::LoadSidesAndChecks()
{
    const TextItem& item = Item();
    ShowSideLabels(SideFamily::Border);
    ShowSideLabels(SideFamily::Padding);
    chkEqual_->setChecked(SidesEqual(item, SideFamily::Border));
    chkEqualPad_->setChecked(SidesEqual(item, SideFamily::Padding));
    // Any value other than kFalse counts as transparent, and transparency hides the background
    // colour controls.
    const bool transparent = item.Transparent != kFalse;
    chkTransparent_->setChecked(transparent);
    ShowBackgroundControls(!transparent);
    const bool autoHeight = item.AutoHeight == 1;
    // With automatic height, scrolling is shown unticked and cannot be changed, whatever is
    // stored.
    chkScroll_->setChecked(item.ScrollOverflow == kTrue && !autoHeight);
    chkScroll_->setEnabled(EditsTextBox() && !autoHeight);
}

void FrmText::ShowBackgroundControls(bool shown)
{
    cmdBackColor_->setVisible(shown);
    cmdBackColor_->setEnabled(shown);
    shpBackColor_->setVisible(shown);
}

void FrmText::ShowSideLabels(SideFamily family)
{
    auto& labels = family == SideFamily::Border ? borderLabels_ : paddingLabels_;
    // The label arrays are indexed by the BoxSide enum value.
    for (BoxSide side : {BoxSide::Top, BoxSide::Left, BoxSide::Right, BoxSide::Bottom}) {
        labels[static_cast<std::size_t>(side)]->setText(
            QString::number(ShownSideWidth(Item(), family, side)));
    }
}

void FrmText::ShowFontSample()
{
    const TextItem& item = Item();
    AppContext& app = App();
    ShowLabelFace(app.Doc, app.Run, app.Canvas);
    const FontSampleLook look = FontSampleLookFor(item);
    QPalette palette = rtfFont_->palette();
    palette.setColor(QPalette::Base, look.DarkBackground ? Qt::black : Qt::white);
    rtfFont_->setPalette(palette);
    rtfFont_->setPlainText(look.Text);
    QTextCharFormat format;
    format.setFont(
        WebFont(item.FontFace, look.PointSize, item.Bold != kFalse, item.Italic != kFalse));
    format.setForeground(ColourOf(item.FontColor));
    QTextCursor cursor(rtfFont_->document());
    // The whole document is selected so the format covers all of the sample. The cursor then goes
    // back to the start so the view shows the beginning.
    cursor.select(QTextCursor::Document);
    cursor.setCharFormat(format);
    cursor.movePosition(QTextCursor::Start);
    rtfFont_->setTextCursor(cursor);
    SetTextColour(*lblFontSize_, look.SizeLabelRed ? QColor(255, 0, 0) : QColor(Qt::black));
    ShowCanvasChanges();
}

void FrmText::ShowLockState()
{
    // Option 1 stands for locked and option 0 for unlocked.
    lockRow_->Mark(Item().Locked != kFalse ? 1 : 0);
}

void FrmText::OfferPaste()
{
    cmdPaste_->setEnabled(EditsTextBox() && PasteOffered(App().Doc, App().Run, Item()));
}

void FrmText::EnablePositionArea()
{
    imgDim_->setEnabled(true);
}

void FrmText::OnClosed()
{
    AppContext& app = App();
    // Colour mixer targets 1 to 3 belong to this dialog.
    CloseColourMixerFor(app, 1, 3);
    CloseBorderStyleChooser(app);
    // The font chooser works on this dialog's slot and closes with it.
    CloseToolWindows(app, {u"FrmFont"_s});
}

void FrmText::BringToFrontWithFocus()
{
    if (QMdiSubWindow* frame = ToolWindowFrame(*this)) {
        frame->raise();
        App().MainWindow->MdiArea().setActiveSubWindow(frame);
    }
    // An MDI area that had this window active already leaves the focus where the mouse put it.
    QWidget* focus = QApplication::focusWidget();
    // Focus is moved only when it lies outside this window. In that case the last focused child is
    // restored, or the window itself if there is none.
    if (focus != this && !isAncestorOf(focus)) {
        // The window itself until a control is chosen: Enter then presses nothing.
        QWidget* last = focusWidget();
        (last != nullptr ? last : this)->setFocus(Qt::ActiveWindowFocusReason);
    }
}

FrmText& OpenTextDialog(AppContext& app, Activation activation)
{
    auto* window = FindToolWindow<FrmText>(app);
    if (window == nullptr) {
        // A QPointer, because the focused widget may be destroyed while the window is built;
        // data() then gives null and no focus is set.
        const QPointer<QWidget> focus = QApplication::focusWidget();
        window = new FrmText(app);
        window->OpenAt(kTextDialogTwips, kTextDialogTwips);
        // The MDI area focuses the first button; the dialog's keys need no control, and Enter
        // should not rename or delete.
        QWidget* focused = activation == Activation::Activate ? window : focus.data();
        if (focused != nullptr) {
            focused->setFocus(Qt::ActiveWindowFocusReason);
        }
        // Load runs only for a newly built window; an existing window is not reloaded here.
        window->Load();
    }
    if (activation == Activation::Activate) {
        window->BringToFrontWithFocus();
    }
    return *window;
}

}  // namespace vellumo
