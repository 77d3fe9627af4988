/*
 * Builds the link style dialog as one frame per link state. Each frame holds text and background
 * swatches, a transparent box and three style boxes, and every box is written into
 * app.Doc.LinkStyle as it is clicked. Clicking a swatch marks it and opens the colour mixer on
 * that state's colour target, and the mixer's callback runs PaintForm3 to repaint swatches and
 * boxes. OpenLinkStyleDialog creates the window only when none is open. Closing the dialog closes
 * a mixer left on any of its targets.
 */
#include "dialogs/frm_link.h"

#include "common/app_context.h"
#include "common/tool_windows.h"
#include "dialogs/dialog_links.h"
#include "dialogs/frm_link_swatch.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

constexpr int kLinkTop = 400;
constexpr int kLinkLeft = 400;
// The range of colour targets handed to CloseColourMixerFor when the dialog closes.
constexpr int kFirstLinkTarget = 12;
constexpr int kLastLinkTarget = 17;

struct StateTexts {
    QString Title;
    QString ToolTip;
    QString NamePart;  // "Link", "Visited", "Hover" in the control names
    // Each state marks a different letter in its three captions (U/B/I, n/o/t, d/l/a). So none of
    // the nine boxes shares an accelerator with another box or with Activate, Help and Close.
    std::array<QString, 3> StyleCaptions;
};

StateTexts TextsOf(LinkStateKind kind)
{
    // Hover is handled after the switch, so any value outside the three kinds also gets the hover
    // texts.
    switch (kind) {
    case LinkStateKind::Link:
        return {u"Link"_s,
                u" How text links initially appear "_s,
                u"Link"_s,
                {u"&Underline"_s, u"&Bold"_s, u"&Italic"_s}};
    case LinkStateKind::Visited:
        return {u"Visited"_s,
                u" How text links appear after they have been clicked "_s,
                u"Visited"_s,
                {u"U&nderline"_s, u"B&old"_s, u"I&talic"_s}};
    case LinkStateKind::Hover:
        break;
    }
    return {u"Hover + Active"_s,
            u" How text links appear when the mouse pointer passes over them "_s,
            u"Hover"_s,
            {u"Un&derline"_s, u"Bo&ld"_s, u"It&alic"_s}};
}

QString StyleBoxName(const QString& namePart, LinkStyleBox box)
{
    // Italic and any unlisted value share the name built after the switch. For example, "Visited"
    // with Bold gives "CheckVisitedBold".
    switch (box) {
    case LinkStyleBox::Underline:
        return u"Check"_s + namePart + u"Underline"_s;
    case LinkStyleBox::Bold:
        return u"Check"_s + namePart + u"Bold"_s;
    case LinkStyleBox::Italic:
        break;
    }
    return u"Check"_s + namePart + u"Italic"_s;
}

}  // namespace

FrmLink::FrmLink(AppContext& app) : ToolWindow(app, u"FrmLink"_s, MenuLock::WhileOpen)
{
    setWindowTitle(u"Link Style"_s);
    chkActivate_ = new QCheckBox(u"Acti&vate (settings will be applied)"_s, this);
    chkActivate_->setObjectName(u"ChkActivate"_s);
    auto* help = new QPushButton(u"&Help"_s, this);
    help->setObjectName(u"CmdHelp"_s);
    auto* close = new QPushButton(u"&Close"_s, this);
    close->setObjectName(u"CmdClose"_s);

    auto* frames = new QHBoxLayout;
    // ControlsOf indexes states_ by the kind's value, so each frame's controls land in their own
    // slot whatever order kLinkStateKinds lists.
    for (LinkStateKind kind : kLinkStateKinds) {
        frames->addWidget(BuildStateFrame(kind));
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkActivate_);
    buttons->addStretch();
    buttons->addWidget(help);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addLayout(buttons);

    chkActivate_->setChecked(app.Doc.LinkStyleActive == kTrue);
    for (LinkStateKind kind : kLinkStateKinds) {
        // SetTransparent stores the flag it was just given and hides the background swatch of a
        // transparent state.
        const bool transparent = LinkStateOf(app.Doc.LinkStyle, kind).Transparent == kTrue;
        ControlsOf(kind).Transparent->setChecked(transparent);
        SetTransparent(kind, transparent);
    }
    connect(chkActivate_, &QCheckBox::clicked, this,
            [&app](bool ticked) { app.Doc.LinkStyleActive = ticked ? kTrue : kFalse; });
    connect(help, &QPushButton::clicked, this, [&app] { ShowHelp(app, u"linkstyle"_s); });
    connect(close, &QPushButton::clicked, this, &FrmLink::CloseWindow);
    FinishControls(nullptr, close);
    // Swatch colours and style ticks are read from the document only here and in the mixer's
    // callback.
    PaintForm3();
}

QGroupBox* FrmLink::BuildStateFrame(LinkStateKind kind)
{
    const StateTexts texts = TextsOf(kind);
    auto* frame = new QGroupBox(texts.Title, this);
    frame->setToolTip(texts.ToolTip);
    StateControls& controls = ControlsOf(kind);
    controls.Text = new ColourSwatch(u"Picture"_s + texts.NamePart + u"Text"_s, frame);
    controls.Back = new ColourSwatch(u"Picture"_s + texts.NamePart + u"Background"_s, frame);
    for (ColourSwatch* swatch : {controls.Text, controls.Back}) {
        swatch->setToolTip(u"Click to make active"_s);
    }
    controls.Transparent = new QCheckBox(u"Transparent"_s, frame);
    controls.Transparent->setObjectName(u"Chk"_s + texts.NamePart + u"Back"_s);

    auto* layout = new QGridLayout(frame);
    layout->addWidget(new QLabel(u"Text"_s, frame), 0, 0);
    layout->addWidget(controls.Text, 0, 1);
    layout->addWidget(new QLabel(u"Background"_s, frame), 1, 0);
    layout->addWidget(controls.Back, 1, 1);
    layout->addWidget(controls.Transparent, 2, 0, 1, 2);
    // Box i goes in row 3 + i, below rows 0 to 2. Style[i], kLinkStyleBoxes[i] and
    // StyleCaptions[i] are paired by index, so the three must keep the same order.
    for (std::size_t i = 0; i < kLinkStyleBoxes.size(); ++i) {
        const LinkStyleBox box = kLinkStyleBoxes[i];
        auto* check = new QCheckBox(texts.StyleCaptions[i], frame);
        check->setObjectName(StyleBoxName(texts.NamePart, box));
        controls.Style[i] = check;
        layout->addWidget(check, 3 + static_cast<int>(i), 0, 1, 2);
        // Kind and box are captured by value, so each box writes its own field of its own state.
        connect(check, &QCheckBox::clicked, this, [this, kind, box](bool ticked) {
            SetLinkStyleBox(LinkStateOf(App().Doc.LinkStyle, kind), box, ticked);
        });
    }
    connect(controls.Text, &ColourSwatch::Clicked, this,
            [this, kind] { SelectColour(kind, true); });
    connect(controls.Back, &ColourSwatch::Clicked, this,
            [this, kind] { SelectColour(kind, false); });
    connect(controls.Transparent, &QCheckBox::clicked, this,
            [this, kind](bool ticked) { SetTransparent(kind, ticked); });
    return frame;
}

FrmLink::StateControls& FrmLink::ControlsOf(LinkStateKind kind)
{
    // The kind's underlying value must be 0 to 2 to index the three entries of states_.
    return states_[static_cast<std::size_t>(kind)];
}

// The colour stays stored while the state is transparent, so clearing the box brings it back.
// Ticking hides the swatch and its marker; clearing shows the swatch alone, unmarked.
void FrmLink::SetTransparent(LinkStateKind kind, bool transparent)
{
    LinkStateOf(App().Doc.LinkStyle, kind).Transparent = transparent ? kTrue : kFalse;
    ColourSwatch& back = *ControlsOf(kind).Back;
    if (transparent) {
        back.SetMarked(false);
    }
    back.setVisible(!transparent);
}

void FrmLink::PaintForm3()
{
    for (LinkStateKind kind : kLinkStateKinds) {
        const LinkState& state = LinkStateOf(App().Doc.LinkStyle, kind);
        StateControls& controls = ControlsOf(kind);
        controls.Text->SetColour(state.TextColor);
        controls.Back->SetColour(state.BackColor);
        for (std::size_t i = 0; i < kLinkStyleBoxes.size(); ++i) {
            controls.Style[i]->setChecked(LinkStyleBoxTicked(state, kLinkStyleBoxes[i]));
        }
    }
}

void FrmLink::SelectColour(LinkStateKind kind, bool textColour)
{
    // All six markers are cleared first, so only the chosen swatch ends up marked.
    for (StateControls& controls : states_) {
        controls.Text->SetMarked(false);
        controls.Back->SetMarked(false);
    }
    StateControls& controls = ControlsOf(kind);
    (textColour ? controls.Text : controls.Back)->SetMarked(true);
    // The callback looks the dialog up again instead of capturing this, so it repaints nothing
    // once the dialog has closed.
    const int target = textColour ? LinkTextColourTarget(kind) : LinkBackColourTarget(kind);
    AppContext& app = App();
    app.Run.ColourTarget = static_cast<std::int16_t>(target);
    OpenColourMixer(app, target, [&app] {
        if (FrmLink* link = FindToolWindow<FrmLink>(app)) {
            link->PaintForm3();
        }
    });
    // Only a swatch of the link state calls PlaceColourMixerBeside.
    if (kind == LinkStateKind::Link) {
        PlaceColourMixerBeside(app, *this);
    }
}

void FrmLink::OnClosed()
{
    CloseColourMixerFor(App(), kFirstLinkTarget, kLastLinkTarget);
}

void OpenLinkStyleDialog(AppContext& app)
{
    FrmLink* window = FindToolWindow<FrmLink>(app);
    // OpenAt runs on every call, so an open dialog is put back at its place. The first colour is
    // selected only for a new window, so reopening keeps the marked swatch.
    const bool opening = window == nullptr;
    if (opening) {
        window = new FrmLink(app);
    }
    window->OpenAt(kLinkTop, kLinkLeft);
    if (opening) {
        window->SelectColour(LinkStateKind::Link, true);
        // The mixer opens beside the dialog; the keys stay with the dialog that was asked for.
        BringToolWindowToFront(*window);
    }
}

}  // namespace vellumo
