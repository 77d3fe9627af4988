/*
 * Builds the page setup tool window and moves values between its controls and App().Doc.
 * LoadPageSetup fills every control; during it loading_ stops the path field's quote filter from
 * acting. The grid, snap, mode and margin-visibility controls write the document as soon as they
 * are clicked. The size, margin, title and path fields are written only by ApplyPageSetup, which
 * checks ranges, may refuse a smaller page, applies the geometry, relays the grid and closes.
 * PreviewKey refuses keys per field, and pasted double quotes are stripped by the edit handlers
 * afterwards.
 */
#include "dialogs/frm_page_size.h"

#include "canvas/zoom_grid.h"
#include "common/app_context.h"
#include "common/message_box.h"
#include "common/tool_windows.h"
#include "common/typed_characters.h"
#include "dialogs/dialog_links.h"
#include "dialogs/page_setup.h"
#include "model/box_dialog_hook.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

constexpr int kPageSetupTop = 400;
constexpr int kPageSetupLeft = 400;
constexpr int kNumberFieldLength = 4;

QRadioButton* NewOption(const QString& name, const QString& caption, QWidget* parent)
{
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    return option;
}

// Selects option `id` of the group, or none when no option stands for the stored value.
void SelectOption(QButtonGroup& group, int id)
{
    // An exclusive group will not uncheck its checked button, so exclusivity is turned off first.
    // With it off, an id that matches no button clears every option instead of leaving the old
    // choice shown.
    group.setExclusive(false);
    for (QAbstractButton* button : group.buttons()) {
        button->setChecked(group.id(button) == id);
    }
    group.setExclusive(true);
}

// The image path as stored: the program's texts break lines with CR LF.
QString StoredText(const QPlainTextEdit& field)
{
    // Each LF becomes CR LF, so "a\nb" is stored as "a\r\nb".
    return field.toPlainText().replace(u'\n', u"\r\n"_s);
}

}  // namespace

FrmPageSize::FrmPageSize(AppContext& app) : ToolWindow(app, u"FrmPageSize"_s, MenuLock::None)
{
    setWindowTitle(u" Page Setup"_s);
    auto* pixels = new QLabel(u"All measurements are pixels"_s, this);
    pixels->setObjectName(u"LblPixels"_s);
    chkVisible_ = new QCheckBox(u"&Visible"_s, this);
    chkVisible_->setObjectName(u"ChkVisible"_s);

    txtTitle_ = new QLineEdit(this);
    txtTitle_->setObjectName(u"TxtTitle"_s);
    txtTitle_->setToolTip(u"Enter page name to appear on browser title bar "_s);
    txtDefaultPath_ = new QPlainTextEdit(this);
    txtDefaultPath_->setObjectName(u"TxtDefaultPath"_s);
    txtDefaultPath_->setToolTip(u"Enter location for image files on web server"_s);
    txtDefaultPath_->setTabChangesFocus(true);
    // Three text lines high, plus 12 pixels for the frame and margins.
    txtDefaultPath_->setFixedHeight(3 * txtDefaultPath_->fontMetrics().lineSpacing() + 12);
    auto* apply = new QPushButton(u"&Apply and Close"_s, this);
    apply->setObjectName(u"CmdClose"_s);

    auto* texts = new QFormLayout;
    texts->addRow(new QLabel(u"Title"_s, this), txtTitle_);
    texts->addRow(new QLabel(u"Web server image path"_s, this), txtDefaultPath_);
    auto* sizes = new QHBoxLayout;
    sizes->addWidget(BuildSizeFrame());
    sizes->addWidget(BuildMarginFrame());
    auto* options = new QHBoxLayout;
    options->addWidget(BuildGridFrame());
    options->addWidget(BuildSnapFrame());
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(apply);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pixels);
    layout->addLayout(sizes);
    layout->addLayout(texts);
    layout->addLayout(options);
    layout->addWidget(BuildModeFrame());
    layout->addLayout(buttons);

    // Margin visibility is stored as kTrue/kFalse at once, without waiting for Apply.
    connect(chkVisible_, &QCheckBox::clicked, this,
            [&app](bool ticked) { app.Doc.MarginsVisible = ticked ? kTrue : kFalse; });
    // textEdited is not emitted by setText, so removing the quotes below does not run this handler
    // again.
    connect(txtTitle_, &QLineEdit::textEdited, this, [this] {
        // A paste brings what the keys refuse; double quotes would break the page's markup.
        if (txtTitle_->text().contains(u'"')) {
            txtTitle_->setText(txtTitle_->text().remove(u'"'));
            QApplication::beep();
        }
    });
    // textChanged also fires on programmatic changes, including the setPlainText in LoadPageSetup
    // and in the handler itself, which is why the handler checks loading_ and returns early when
    // no quote is present.
    connect(txtDefaultPath_, &QPlainTextEdit::textChanged, this,
            &FrmPageSize::DropDoubleQuotesFromPath);
    connect(apply, &QPushButton::clicked, this, &FrmPageSize::ApplyPageSetup);
    FinishControls(apply);
    // Must come last, because LoadPageSetup writes to every control built above.
    LoadPageSetup();
}

QLineEdit* FrmPageSize::NewNumberField(const QString& name)
{
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    // Four characters allow at most 9999; PreviewKey limits the keys to digits, and
    // PageSizeRangeMessage checks the range on Apply.
    field->setMaxLength(kNumberFieldLength);
    // Wide enough for five zeros, one more than the four allowed, plus 16 pixels for the frame.
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(u"00000"_s) + 16);
    return field;
}

QGroupBox* FrmPageSize::BuildSizeFrame()
{
    auto* frame = new QGroupBox(u"Page Size"_s, this);
    txtWidth_ = NewNumberField(u"TxtWidth"_s);
    txtHeight_ = NewNumberField(u"TxtHeight"_s);
    auto* layout = new QFormLayout(frame);
    layout->addRow(u"Width"_s, txtWidth_);
    layout->addRow(u"Height"_s, txtHeight_);
    return frame;
}

QGroupBox* FrmPageSize::BuildMarginFrame()
{
    auto* frame = new QGroupBox(u"Margins"_s, this);
    txtMarginTop_ = NewNumberField(u"TxtMarginTop"_s);
    txtMarginLeft_ = NewNumberField(u"TxtMarginLeft"_s);
    auto* layout = new QFormLayout(frame);
    layout->addRow(u"Top"_s, txtMarginTop_);
    layout->addRow(u"Left"_s, txtMarginLeft_);
    // chkVisible_ is created in the constructor before this frame is built; that order is
    // required, or a null widget would be added here.
    layout->addRow(chkVisible_);
    return frame;
}

QGroupBox* FrmPageSize::BuildGridFrame()
{
    auto* frame = new QGroupBox(u"Layout Grid"_s, this);
    auto* layout = new QVBoxLayout(frame);
    optGrid_ = new QButtonGroup(this);
    // captions has four entries and is indexed up to kGridOptionSizes.size(), so that array must
    // not hold more than four sizes.
    const QString captions[] = {u"&None"_s, u"&50"_s, u"&100"_s, u"&200"_s};
    for (int i = 0; i < static_cast<int>(kGridOptionSizes.size()); ++i) {
        QRadioButton* option = NewOption(u"OptGrid%1"_s.arg(i), captions[i], frame);
        // The button id is the index into kGridOptionSizes, which idClicked hands back to the
        // handler below.
        optGrid_->addButton(option, i);
        layout->addWidget(option);
    }
    connect(optGrid_, &QButtonGroup::idClicked, this, [this](int id) {
        App().Doc.GridSize = kGridOptionSizes[static_cast<std::size_t>(id)];
    });
    return frame;
}

QGroupBox* FrmPageSize::BuildSnapFrame()
{
    auto* frame = new QGroupBox(u"Snapping"_s, this);
    auto* layout = new QGridLayout(frame);
    optSnap_ = new QButtonGroup(this);
    const QString names[] = {u"OptSnapOff"_s, u"OptSnap5"_s, u"OptSnap10"_s, u"OptSnap25"_s,
                             u"OptSnap50"_s};
    const QString captions[] = {u"&Off"_s, u"5"_s, u"1&0"_s, u"25"_s, u"50"_s};
    for (int i = 0; i < static_cast<int>(kSnapOptionSizes.size()); ++i) {
        QRadioButton* option = NewOption(names[i], captions[i], frame);
        optSnap_->addButton(option, i);
        // Options are placed column by column, three rows per column: options 0–2 go in column 0
        // and options 3–4 in column 1. This leaves row 3 free for the check box, which spans both
        // columns.
        layout->addWidget(option, i % 3, i / 3);
    }
    chkWH_ = new QCheckBox(u"S&nap text box width and height"_s, frame);
    chkWH_->setObjectName(u"ChkWH"_s);
    layout->addWidget(chkWH_, 3, 0, 1, 2);
    connect(optSnap_, &QButtonGroup::idClicked, this, [this](int id) {
        App().Doc.SnapSize = kSnapOptionSizes[static_cast<std::size_t>(id)];
        // Snapping off (id 0) disables the width and height box, the same rule LoadPageSetup
        // applies.
        chkWH_->setEnabled(id != 0);
    });
    connect(chkWH_, &QCheckBox::clicked, this,
            [this](bool ticked) { App().Doc.SnapTopLeftOnly = ticked ? 0 : 1; });
    return frame;
}

QGroupBox* FrmPageSize::BuildModeFrame()
{
    auto* frame = new QGroupBox(u"CSS text box dimensions"_s, this);
    optionCompliant_ = NewOption(u"OptionCompliant"_s, u"&Standards compliant"_s, frame);
    optionIE5_ = NewOption(u"OptionIE5"_s, u"&IE5 compatibility"_s, frame);
    auto* layout = new QHBoxLayout(frame);
    layout->addWidget(optionCompliant_);
    layout->addWidget(optionIE5_);
    connect(optionCompliant_, &QRadioButton::clicked, this,
            [this] { App().Doc.StandardsMode = kTrue; });
    connect(optionIE5_, &QRadioButton::clicked, this, [this] { App().Doc.StandardsMode = kFalse; });
    return frame;
}

void FrmPageSize::LoadPageSetup()
{
    const PageDocument& doc = App().Doc;
    // While set, DropDoubleQuotesFromPath ignores the textChanged from setPlainText, so a stored
    // path is shown exactly as stored.
    loading_ = true;
    txtHeight_->setText(QString::number(CurrentPageSize(doc).Height));
    txtWidth_->setText(QString::number(doc.PageWidth));
    txtMarginLeft_->setText(QString::number(doc.MarginLeft));
    txtMarginTop_->setText(QString::number(doc.MarginTop));
    txtTitle_->setText(doc.PageTitle);
    chkVisible_->setChecked(doc.MarginsVisible == kTrue);
    txtDefaultPath_->setPlainText(doc.WebImagePath);
    SelectOption(*optGrid_, GridOptionFor(doc.GridSize));
    SelectOption(*optSnap_, SnapOptionFor(doc.SnapSize));
    chkWH_->setEnabled(doc.SnapSize != 0);
    chkWH_->setChecked(doc.SnapTopLeftOnly == 0);
    optionCompliant_->setChecked(doc.StandardsMode == kTrue);
    // Exactly one mode option ends up checked; any value other than kTrue shows as IE5
    // compatibility.
    optionIE5_->setChecked(doc.StandardsMode != kTrue);
    loading_ = false;
}

void FrmPageSize::ApplyPageSetup()
{
    AppContext& app = App();
    PageDocument& doc = app.Doc;
    // Kept so the size fields and geometry can be put back if a reduction is refused.
    const PageSize before = CurrentPageSize(doc);
    // The path is taken even when the sizes are refused.
    doc.WebImagePath = WebImagePathFrom(StoredText(*txtDefaultPath_));
    const PageSetupFields fields{txtWidth_->text(), txtHeight_->text(), txtMarginTop_->text(),
                                 txtMarginLeft_->text()};
    // On a range failure the window stays open with the typed values, and the title is not stored,
    // although the path already was.
    if (const std::optional<Message> refused = PageSizeRangeMessage(fields)) {
        ShowMessage(this, refused->Title, refused->Text, MessageIcon::Warning);
        return;
    }
    PageGeometry geometry = CheckedPageGeometry(fields);
    // When the reduction is refused, only width and height revert, both in the fields and in the
    // geometry; the typed margins still apply.
    if (PageReductionRefused(doc, before, geometry)) {
        const Message message = PageReductionMessage();
        ShowMessage(this, message.Title, message.Text, MessageIcon::Warning);
        txtWidth_->setText(QString::number(before.Width));
        txtHeight_->setText(QString::number(before.Height));
        geometry.Width = before.Width;
        geometry.Height = before.Height;
    }
    // The geometry is written before the text dialog reload and the grid layout that follow, so
    // those steps see the new page values.
    ApplyPageGeometry(doc, app.Run, app.Canvas, geometry);
    LoadTextDialog(app);
    doc.PageTitle = PageTitleFrom(txtTitle_->text());
    LayoutGrid(doc, app.Run, app.Canvas);
    RefreshCanvas(app);
    CloseWindow();
}

bool FrmPageSize::PreviewKey(QKeyEvent& event)
{
    const QWidget* field = focusWidget();
    // The four number fields take only digit characters, and the title and path refuse double
    // quotes. Any other focused widget gets false, which leaves the key to normal handling.
    if (field == txtWidth_ || field == txtHeight_ || field == txtMarginTop_ ||
        field == txtMarginLeft_) {
        return RefuseTypedCharacter(event, IsDigitCharacter);
    }
    if (field == txtTitle_ || field == txtDefaultPath_) {
        return RefuseTypedCharacter(event, IsNotDoubleQuote);
    }
    return false;
}

void FrmPageSize::DropDoubleQuotesFromPath()
{
    // The quote check also ends the recursion: setPlainText below fires textChanged again, and
    // that second pass finds no quote.
    if (loading_ || !txtDefaultPath_->toPlainText().contains(u'"')) {
        return;
    }
    txtDefaultPath_->setPlainText(txtDefaultPath_->toPlainText().remove(u'"'));
    // The cursor goes to the end so that typing continues after the replaced text.
    txtDefaultPath_->moveCursor(QTextCursor::End);
    QApplication::beep();
}

void FrmPageSize::OnClosed()
{
    // The text box dialog shows values page setup may have changed; it goes with it.
    BoxDialogHook(App(), BoxDialogEvent::CloseTextDialog);
}

void OpenPageSetup(AppContext& app)
{
    BoxDialogHook(app, BoxDialogEvent::CloseImageDialog);
    // A single page setup window is used: an existing one is reopened at 400, 400 instead of being
    // rebuilt.
    FrmPageSize* window = FindToolWindow<FrmPageSize>(app);
    if (window == nullptr) {
        window = new FrmPageSize(app);
    }
    window->OpenAt(kPageSetupTop, kPageSetupLeft);
}

}  // namespace vellumo
