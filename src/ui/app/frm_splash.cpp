/*
 * Builds the splash window used at start-up and as the About box: a title, a version label and a
 * globe picture drawn in code. ShowSplash fills in the version text and places the window as a
 * frameless tool window with focus. A press is always accepted so that the release decides what
 * happens. A release on the globe opens the maker's site, and a release on the version label does
 * nothing. A release anywhere else emits Clicked and closes the window. ShowStartupSplash waits
 * for a limited time or until that click, and ShowAbout reuses a splash that is already open.
 */
#include "app/frm_splash.h"

#include "app/command_flow.h"
#include "app/outward_links.h"
#include "common/app_context.h"
#include "common/tool_windows.h"
#include "common/waits.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// The longest time the start-up splash stays up when it is not clicked.
constexpr int kSplashMs = 1700;

// The web picture: a small globe.
QPixmap GlobePicture()
{
    // The picture is 48 by 48 pixels, and the globe circle fills it with a 4 px margin on every
    // side.
    QPixmap picture(48, 48);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 128), 2));
    painter.setBrush(QColor(70, 130, 220));
    const QRectF globe(4, 4, 40, 40);
    painter.drawEllipse(globe);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(220, 235, 255), 1.5));
    // Narrowing the circle by 12 px on each side gives a 16 px wide ellipse, which is drawn as the
    // meridian.
    painter.drawEllipse(globe.adjusted(12, 0, -12, 0));
    painter.drawLine(QPointF(24, 4), QPointF(24, 44));
    painter.drawLine(QPointF(4, 24), QPointF(44, 24));
    painter.drawLine(QPointF(8, 14), QPointF(40, 14));
    painter.drawLine(QPointF(8, 34), QPointF(40, 34));
    return picture;
}

QMdiSubWindow* ShowSplash(AppContext& app, FrmSplash* splash, int topTwips, int leftTwips)
{
    // The version text joins its lines with CRLF, and these become plain line breaks for the
    // label.
    splash->VersionLabel()->setText(VersionText(app.Run).replace(u"\r\n"_s, u"\n"_s));
    QMdiSubWindow* frame = ShowToolWindow(app, splash, topTwips, leftTwips);
    // setWindowFlags hides the window, so the show and raise that follow are needed to bring it
    // back in front.
    frame->setWindowFlags(Qt::FramelessWindowHint);
    frame->show();
    frame->raise();
    splash->setFocus();
    return frame;
}

}  // namespace

FrmSplash::FrmSplash(AppContext& app)
    : app_(app), lblVersion_(new QLabel(this)), imgWeb_(new QLabel(this))
{
    setObjectName(u"FrmSplash"_s);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(255, 255, 240));
    setPalette(colours);

    auto* title = new QLabel(kProgramTitle, this);
    title->setObjectName(u"LblTitle"_s);
    QFont titleFont = title->font();
    // The title font is twice the label's default point size, in bold.
    titleFont.setPointSize(titleFont.pointSize() * 2);
    titleFont.setBold(true);
    title->setFont(titleFont);

    lblVersion_->setObjectName(u"LblVersion"_s);
    imgWeb_->setObjectName(u"ImgWeb"_s);
    imgWeb_->setPixmap(GlobePicture());
    imgWeb_->setCursor(Qt::PointingHandCursor);
    imgWeb_->setToolTip(kMakerSiteAddress);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 24, 30, 24);
    layout->addWidget(title);
    layout->addSpacing(12);
    layout->addWidget(lblVersion_);
    layout->addSpacing(12);
    layout->addWidget(imgWeb_, 0, Qt::AlignRight);
    setMinimumSize(360, 220);
}

void FrmSplash::mousePressEvent(QMouseEvent* event)
{
    // The labels pass their presses on; the release decides.
    event->accept();
}

void FrmSplash::mouseReleaseEvent(QMouseEvent* event)
{
    // childAt returns null for a point on the window's own background, so that case falls through
    // to closing.
    const QWidget* target = childAt(event->position().toPoint());
    if (target == imgWeb_) {
        OpenMakerSite();
        return;
    }
    if (target == lblVersion_) {
        return;
    }
    // Clicked is emitted before close, so a listener such as ShowStartupSplash sees the click
    // while the window still exists.
    Q_EMIT Clicked();
    close();
}

void FrmSplash::keyPressEvent(QKeyEvent* event)
{
    if (!HandleCommonKeys(app_, *event, objectName())) {
        QWidget::keyPressEvent(event);
    }
}

void FrmSplash::paintEvent(QPaintEvent* event)
{
    // The rectangle is shrunk by one pixel so that the right and bottom edges of the grey border
    // fall inside the widget.
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ShowStartupSplash(AppContext& app)
{
    QPointer<FrmSplash> splash = new FrmSplash(app);
    bool clicked = false;
    // Using the splash as the context object ties the connection to the splash. The local flag
    // outlives it, since the wait below ends before this function returns.
    QObject::connect(splash, &FrmSplash::Clicked, splash, [&clicked] { clicked = true; });
    QPointer<QMdiSubWindow> frame = ShowSplash(app, splash, 2000, 2200);
    // The wait ends early once the splash is clicked or destroyed, because the QPointer turns null
    // when the splash is destroyed.
    WaitProcessingEvents(kSplashMs, [&clicked, &splash] { return clicked || !splash; });
    if (frame) {
        frame->close();
    }
}

void ShowAbout(AppContext& app)
{
    // There is one splash window: About again brings the open one forward, so that the one
    // click the user expects closes it.
    auto* splash = FindToolWindow<FrmSplash>(app);
    // An open splash is moved to the About position and raised; only when none exists is a new one
    // made.
    ShowSplash(app, splash != nullptr ? splash : new FrmSplash(app), 500, 600);
}

}  // namespace vellumo
