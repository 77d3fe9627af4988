/*
 * Builds the page background dialog from the page document: one radio option per background mode,
 * the picture-file button and its label, and the colour button with its swatch. Clicking an option
 * stores the mode and enables the buttons that mode allows. Choosing a file stores its path and
 * URL. The colour button opens the mixer on target 18 with a repaint callback, and closing the
 * window closes a mixer still on that target. OpenBackgroundDialog reuses an open window.
 */
#include "dialogs/frm_background.h"

#include "canvas/focused_box.h"
#include "canvas/zoom_grid.h"
#include "common/app_context.h"
#include "common/file_dialogs.h"
#include "common/tool_windows.h"
#include "dialogs/background.h"
#include "dialogs/dialog_links.h"
#include "dialogs/frm_link_swatch.h"
#include "model/page_rules.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// Twips, passed to OpenAt as top and left.
constexpr int kBackgroundTop = 400;
constexpr int kBackgroundLeft = 500;
// Kept in one constant so MixBackColour and OnClosed name the same mixer target, and closing
// releases only this window's mixer.
constexpr int kPageBackTarget = 18;

struct ModeTexts {
    QString Name;
    QString Caption;
};

// Ordered by option id, not by mode value; BackgroundOptionFor and BackgroundModeOfOption
// translate between the two.
const ModeTexts kModeTexts[kBackgroundModeCount] = {
    {u"OptNoImage"_s, u"&No image"_s},
    {u"OptNotRepeated"_s, u"&Image not repeated"_s},
    {u"OptRepeated"_s, u"I&mage repeated horizontally and vertically"_s},
    {u"OptRepeatX"_s, u"Im&age repeated horizontally only"_s},
    {u"OptRepeatY"_s, u"Ima&ge repeated vertically only"_s},
};

QPushButton* NewButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

}  // namespace

FrmBackground::FrmBackground(AppContext& app) : ToolWindow(app, u"FrmBackground"_s, MenuLock::None)
{
    setWindowTitle(u" Background"_s);
    options_ = new QButtonGroup(this);
    auto* optionBox = new QVBoxLayout;
    for (int i = 0; i < kBackgroundModeCount; ++i) {
        auto* option = new QRadioButton(kModeTexts[i].Caption, this);
        option->setObjectName(kModeTexts[i].Name);
        // The option's id is its index in kModeTexts, which is what idClicked reports.
        options_->addButton(option, i);
        optionBox->addWidget(option);
    }
    cmdOpenFile_ = NewButton(u"CmdOpenFile"_s, u"&Open File"_s, this);
    cmdBackColor_ = NewButton(u"CmdBackColor"_s, u"&Background Color"_s, this);
    swatch_ = new ColourSwatch(u"PicBackColor"_s, this);
    lblFile_ = new QLabel(this);
    lblFile_->setObjectName(u"LblFile"_s);
    lblFile_->setWordWrap(true);
    lblFile_->setMinimumWidth(300);
    auto* help = NewButton(u"CmdHelp"_s, u"&Help"_s, this);
    auto* close = NewButton(u"CmdClose"_s, u"&Close"_s, this);

    auto* colour = new QHBoxLayout;
    colour->addWidget(cmdBackColor_);
    colour->addWidget(swatch_);
    colour->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(help);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(optionBox);
    layout->addWidget(cmdOpenFile_, 0, Qt::AlignLeft);
    layout->addWidget(lblFile_);
    layout->addLayout(colour);
    layout->addLayout(buttons);

    const PageDocument& doc = app.Doc;
    // The window shows the document as it stands when constructed; an open window is not read
    // again later.
    options_->button(BackgroundOptionFor(doc.BackgroundImageMode))->setChecked(true);
    const BackgroundButtons enabled = BackgroundButtonsFor(doc.BackgroundImageMode);
    cmdOpenFile_->setEnabled(enabled.OpenFile);
    cmdBackColor_->setEnabled(enabled.BackgroundColor);
    swatch_->SetColour(doc.PageBackColor);
    lblFile_->setText(doc.BackgroundImageFile);

    connect(options_, &QButtonGroup::idClicked, this,
            [this](int option) { ChooseMode(BackgroundModeOfOption(option)); });
    connect(cmdOpenFile_, &QPushButton::clicked, this, &FrmBackground::OpenPictureFile);
    connect(cmdBackColor_, &QPushButton::clicked, this, &FrmBackground::MixBackColour);
    connect(help, &QPushButton::clicked, this, [&app] { ShowHelp(app, u"background"_s); });
    connect(close, &QPushButton::clicked, this, &FrmBackground::CloseWindow);
    FinishControls(nullptr, close);
}

// "No image" keeps the file, so a repeat mode chosen later brings the picture back.
void FrmBackground::ChooseMode(std::int16_t mode)
{
    // Written at once; there is no Apply step in this dialog.
    App().Doc.BackgroundImageMode = mode;
    const BackgroundButtons enabled = BackgroundButtonsFor(mode);
    cmdOpenFile_->setEnabled(enabled.OpenFile);
    cmdBackColor_->setEnabled(enabled.BackgroundColor);
}

void FrmBackground::OpenPictureFile()
{
    // The wait cursor is restored before the early return below, so a cancelled dialog does not
    // leave it set.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FileDialogRequest request;
    request.Mode = FileDialogRequest::Kind::Open;
    request.Filter = kBackgroundPictureFilter;
    request.DefaultSuffix = kBackgroundPictureSuffix;
    const QString path = AskForFileName(MainWindowWidget(App()), request);
    QApplication::restoreOverrideCursor();
    if (path.isEmpty()) {
        return;
    }
    PageDocument& doc = App().Doc;
    // The path is kept for the label and the dialog, and the URL derived from it goes into the
    // page.
    doc.BackgroundImageFile = path;
    doc.BackgroundImageUrl = BackgroundImageUrlFor(path);
    lblFile_->setText(path);
}

void FrmBackground::ShowBackColour()
{
    AppContext& app = App();
    swatch_->SetColour(app.Doc.PageBackColor);
    // The page is laid out again with the new colour before the canvas is refreshed.
    ApplyPageSize(app.Doc, app.Run, app.Canvas);
    // A transparent focused box shows the page colour through its padding rectangle.
    DrawFocusedTextBoxForced(app.Doc, app.Run, app.Canvas);
    RefreshCanvas(app);
}

void FrmBackground::MixBackColour()
{
    AppContext& app = App();
    // Run.ColourTarget is set to the page background target before the mixer opens on it.
    app.Run.ColourTarget = kPageBackTarget;
    // The callback captures the context, not this window, and looks the window up on each change;
    // once the dialog has closed, a change only updates the document.
    OpenColourMixer(app, kPageBackTarget, [&app] {
        if (FrmBackground* background = FindToolWindow<FrmBackground>(app)) {
            background->ShowBackColour();
        }
    });
}

void FrmBackground::OnClosed()
{
    // The range 18 to 18 closes the mixer only when it is editing the page background.
    CloseColourMixerFor(App(), kPageBackTarget, kPageBackTarget);
}

void OpenBackgroundDialog(AppContext& app)
{
    FrmBackground* window = FindToolWindow<FrmBackground>(app);
    if (window == nullptr) {
        window = new FrmBackground(app);
    }
    // A reused window keeps its controls and is opened again at the same place.
    window->OpenAt(kBackgroundTop, kBackgroundLeft);
}

}  // namespace vellumo
