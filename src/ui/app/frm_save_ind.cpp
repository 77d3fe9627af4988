/*
 * Shows a small progress window that fills up over the fixed wait of a plain save.
 * RunSaveIndicator builds an FrmSaveInd and sets its bar for the full wait. It shows the window as
 * a tool window with no close box, then waits while processing events. Each tick passes the
 * remaining milliseconds through ShowRemaining and ProgressFor to the bar, and the frame is closed
 * at the end if it still exists.
 */
#include "app/frm_save_ind.h"

#include "common/app_context.h"
#include "common/waits.h"

#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

constexpr int kIndicatorTopTwips = 3000;
constexpr int kIndicatorLeftTwips = 3500;

}  // namespace

FrmSaveInd::FrmSaveInd(AppContext& app) : app_(app), progBar_(new QProgressBar(this))
{
    setObjectName(u"FrmSaveInd"_s);
    setWindowTitle(u" Saving  File"_s);
    progBar_->setObjectName(u"ProgBar"_s);
    // The range 0 to 20 matches the clamp in ProgressFor, so any computed value fits the bar.
    progBar_->setRange(0, 20);
    progBar_->setTextVisible(false);
    progBar_->setMinimumWidth(300);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(progBar_);
    setFocusPolicy(Qt::StrongFocus);
}

// Example: 750 ms left gives 20 - 19.7 = 0.3, which rounds to 0; 380 ms gives 10; 0 ms gives 20. A
// remaining time above 760 ms, or below zero, is clamped into 0 to 20.
int FrmSaveInd::ProgressFor(int remainingMs)
{
    // Halves go to the even neighbour, as the progress value is rounded.
    const double value = std::nearbyint(20.0 - remainingMs / 38.0);
    return static_cast<int>(std::clamp(value, 0.0, 20.0));
}

void FrmSaveInd::ShowRemaining(int remainingMs)
{
    progBar_->setValue(ProgressFor(remainingMs));
}

void FrmSaveInd::keyPressEvent(QKeyEvent* event)
{
    // Keys that HandleCommonKeys does not take go on to the default QWidget handling.
    if (!HandleCommonKeys(app_, *event, objectName())) {
        QWidget::keyPressEvent(event);
    }
}

void RunSaveIndicator(AppContext& app)
{
    QPointer<FrmSaveInd> indicator = new FrmSaveInd(app);
    // The bar starts at the value for the full wait, which is 0.
    indicator->ShowRemaining(kSaveIndicatorMs);
    QPointer<QMdiSubWindow> frame =
        ShowToolWindow(app, indicator, kIndicatorTopTwips, kIndicatorLeftTwips);
    // No close box: the window goes when the wait is over.
    frame->setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // setWindowFlags hides a window that is already shown, so it has to be shown again here.
    frame->show();
    indicator->setFocus();
    // The QPointer becomes null if the window is destroyed while events run, and then the update
    // is skipped.
    WaitProcessingEvents(kSaveIndicatorMs, {}, [&indicator](int remainingMs) {
        if (indicator) {
            indicator->ShowRemaining(remainingMs);
        }
    });
    // The frame may already be gone after the wait, and the QPointer check keeps it from being
    // closed twice.
    if (frame) {
        frame->close();
    }
}

}  // namespace vellumo
