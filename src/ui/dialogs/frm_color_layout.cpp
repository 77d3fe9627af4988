// The colour mixer's controls: the palette picture at the left; at the right the sample with
// its hover preview, the hexadecimal value, the three framed sliders with their values, the
// user palette, and the help and close buttons.
#include "dialogs/colour_mixer.h"
#include "dialogs/frm_color.h"
#include "dialogs/frm_color_palette.h"

#include "common/app_context.h"
#include "common/tool_windows.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// The sample's left half is covered by the hover preview (see picPreview_ below); the swatch size
// also sets the width of the store and retrieve buttons.
constexpr QSize kSampleSize(200, 44);
constexpr QSize kSwatchSize(40, 26);
// Close button widths in twips, turned into pixels by Pixels; "Apply and &Close" needs the wider
// one for its longer text.
constexpr int kCloseWidthTwips = 875;
constexpr int kApplyAndCloseWidthTwips = 1600;

int Pixels(int twips)
{
    // Rounds to the nearest pixel instead of truncating: were kTwipsPerPixel 15, 1600 twips would
    // give 106.67 and so 107 pixels.
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

// The pictures of the store and retrieve buttons: an arrow into a colour bar, or out of it.
QIcon ArrowIcon(bool intoBar)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 12-by-3 bar sits at the bottom (y 12) for the store picture and at the top (y 1) for the
    // retrieve picture.
    painter.fillRect(QRect(2, intoBar ? 12 : 1, 12, 3), QColor(90, 90, 90));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // The triangle's point faces the bar when storing (apex at y 10, above the bottom bar) and
    // faces away from it when retrieving (apex at y 5, under the top bar).
    const QPolygonF arrow =
        intoBar ? QPolygonF({{4, 5}, {12, 5}, {8, 10}}) : QPolygonF({{4, 10}, {12, 10}, {8, 5}});
    painter.drawPolygon(arrow);
    // The shaft stands on the triangle's flat side: above it when storing, below it when
    // retrieving.
    painter.fillRect(QRectF(6.5, intoBar ? 1 : 10, 3, 4), Qt::black);
    return QIcon(picture);
}

QPushButton* SmallButton(QWidget* parent, const QString& name, const QString& tip, bool intoBar)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setIcon(ArrowIcon(intoBar));
    // As wide as a swatch, so each store and retrieve button lines up with its swatch in the same
    // grid column.
    button->setFixedSize(kSwatchSize.width(), 20);
    return button;
}

}  // namespace

void FrmColor::BuildControls()
{
    // Made first; TrackBareParts later checks children against palette_, picColor_, picPreview_
    // and the swatch hotspots, so all of them must exist before it runs.
    palette_ = new PalettePicture(this);

    auto* picColor = new QFrame(this);
    picColor->setObjectName(u"PicColor"_s);
    picColor->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picColor->setFixedSize(kSampleSize);
    picColor->setToolTip(u"Click to enter values directly"_s);
    picColor->setCursor(Qt::PointingHandCursor);
    picColor_ = picColor;
    // A child of the sample over its left half, hidden until ShowPreview fills it; a release on it
    // counts as a click on the sample only when the point lies inside picColor_.
    picPreview_ = new QWidget(picColor);
    picPreview_->setObjectName(u"PicPreview"_s);
    picPreview_->setGeometry(0, 0, kSampleSize.width() / 2, kSampleSize.height());
    picPreview_->hide();

    lblHex_ = new QLabel(this);
    lblHex_->setObjectName(u"LblHex"_s);

    auto* right = new QVBoxLayout;
    right->addWidget(picColor_);
    right->addWidget(lblHex_);
    // BuildQuickEntry fills recentSwatches_ from App().Run.RecentColours, so the run state must be
    // ready before the mixer is built.
    right->addWidget(BuildQuickEntry());
    right->addWidget(BuildSliders());
    right->addWidget(BuildUserPalette());
    right->addStretch();
    right->addWidget(BuildButtons());

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(palette_, 0, Qt::AlignTop);
    layout->addLayout(right);
    // The window takes its layout's size and cannot be resized, which fits the window flags, which
    // offer no maximise button.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    FinishControls(cmdClose_);
    // The focus starts on the close button: a slider taking it would make that slider active
    // for the wheel before the user chose one.
    cmdClose_->setFocus();
}

QWidget* FrmColor::BuildSliders()
{
    struct SliderRow {
        const char16_t* Slider;
        const char16_t* Label;
        Qt::GlobalColor Frame;
    };
    const SliderRow rows[] = {{u"HSRed", u"LblRed", Qt::red},
                          {u"HSGreen", u"Lblgreen", Qt::green},
                          {u"HSBlue", u"LblBlue", Qt::blue}};
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        auto* frame = new QFrame(box);
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        // A Plain box frame is drawn in the palette's WindowText colour, so setting that colour
        // gives each slider a two-pixel frame in its channel's colour.
        frame->setLineWidth(2);
        QPalette framing = frame->palette();
        framing.setColor(QPalette::WindowText, rows[i].Frame);
        frame->setPalette(framing);
        auto* slider = new QScrollBar(Qt::Horizontal, frame);
        slider->setObjectName(QString::fromUtf16(rows[i].Slider));
        slider->setRange(0, kSliderMaximum);
        // The page step is what PreviewKey's Page Up and Page Down apply.
        slider->setPageStep(kSliderLargeStep);
        slider->setSingleStep(1);
        // Lets Tab or a click give the slider focus; PreviewKey acts only while a slider has
        // focus.
        slider->setFocusPolicy(Qt::StrongFocus);
        slider->setMinimumWidth(150);
        auto* inFrame = new QHBoxLayout(frame);
        inFrame->setContentsMargins(3, 3, 3, 3);
        inFrame->addWidget(slider);
        auto* label = new QLabel(SliderValueText(0), box);
        label->setObjectName(QString::fromUtf16(rows[i].Label));
        // Wide enough for the widest value text, so the grid keeps its width as MixColor rewrites
        // the label.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(u"255  (FF)"_s) + 4);
        grid->addWidget(frame, i, 0);
        grid->addWidget(label, i, 1);
        sliders_[i] = slider;
        valueLabels_[i] = label;
    }
    // The public slider names alias the same three scroll bars, in sliders_ order.
    HSRed = sliders_[0];
    HSGreen = sliders_[1];
    HSBlue = sliders_[2];
    return box;
}

QWidget* FrmColor::BuildUserPalette()
{
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 6, 0, 0);
    auto* heading = new QLabel(u"User Palette"_s, box);
    heading->setObjectName(u"LblPalette"_s);
    grid->addWidget(heading, 0, 0, 1, 4);
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        auto* store =
            SmallButton(box, u"CmdCopySwatch"_s + n, u"Store color on user palette"_s, true);
        auto* shape = new QFrame(box);
        shape->setObjectName(u"ShpSwatch"_s + n);
        shape->setFrameStyle(QFrame::Box | QFrame::Plain);
        shape->setFixedSize(kSwatchSize);
        // The hotspot covers the whole framed shape; eventFilter finds it in imgSwatches_ to show
        // its tooltip and to retrieve the colour on a double-click.
        auto* hotspot = new QWidget(shape);
        hotspot->setObjectName(u"ImgSwatch"_s + n);
        hotspot->setGeometry(shape->rect());
        auto* retrieve =
            SmallButton(box, u"CmdPasteSwatch"_s + n, u"Retrieve color from user palette"_s, false);
        grid->addWidget(store, 1, i, Qt::AlignHCenter);
        grid->addWidget(shape, 2, i, Qt::AlignHCenter);
        grid->addWidget(retrieve, 3, i, Qt::AlignHCenter);
        shpSwatches_[i] = shape;
        imgSwatches_[i] = hotspot;
        connect(store, &QPushButton::clicked, this, [this, i] { StoreSwatch(i); });
        connect(retrieve, &QPushButton::clicked, this, [this, i] { RetrieveSwatch(i); });
    }
    return box;
}

QWidget* FrmColor::BuildButtons()
{
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 6, 0, 0);
    auto* help = new QPushButton(u"&Help"_s, box);
    help->setObjectName(u"CmdHelp"_s);
    help->setToolTip(u"View a help page for this dialog"_s);
    // The close button keeps the text and width of the target the window was created for.
    const bool applies = App().Run.ColourTarget == kStoryFontColourTarget;
    auto* close = new QPushButton(applies ? u"Apply and &Close"_s : u"&Close"_s, box);
    close->setObjectName(u"CmdClose"_s);
    close->setFixedWidth(Pixels(applies ? kApplyAndCloseWidthTwips : kCloseWidthTwips));
    row->addWidget(help);
    row->addStretch();
    row->addWidget(close);
    connect(help, &QPushButton::clicked, this, [this] { ShowHelp(App(), u"color"_s); });
    connect(close, &QPushButton::clicked, this, &FrmColor::CloseMixer);
    cmdClose_ = close;
    return box;
}

}  // namespace vellumo
