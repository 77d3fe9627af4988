#include "app/recovery_keeper.h"

#include "app/file_commands.h"
#include "app/frm_mdi.h"
#include "app/save_questions.h"
#include "common/app_context.h"
#include "common/tool_windows.h"
#include "model/page_rules.h"
#include "project/recovery_file.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

constexpr int kHeldButtonRetryMs = 300;
constexpr int kRecoverQuestionTwips = 2000;

class FrmRecover : public QuestionWindow {
    Q_OBJECT

  public:
    explicit FrmRecover(AppContext& app)
        : QuestionWindow(app, u"FrmRecover"_s, u"LblRecover"_s, u" Recover Page"_s,
                         u"Vellumo DTP closed before your last changes were saved. Do you wish "
                         u"to recover the page you were working on?"_s)
    {
        // Yes or No; closing the window leaves the copy where it is.
        findChild<QPushButton*>(u"CmdCancel"_s)->hide();
    }
};

void AnswerRecovery(AppContext& app, const RecoveryCopy& copy, QuestionAnswer answer)
{
    if (answer == QuestionAnswer::No) {
        RemoveRecoveryCopy(app.PreviewFolder);
        return;
    }
    if (answer != QuestionAnswer::Yes) {
        return;
    }
    RecoveryKeeper& keeper = MainWindowOf(app).Recovery();
    // Reading replaces the page, which would remove the copy being read.
    keeper.SetActive(false);
    const bool read = ReadRecoveredPage(app, copy.PagePath, copy.OriginalPath);
    keeper.SetActive(true);
    if (read) {
        // The recovered page is unsaved work: its copy stays until it is saved.
        return;
    }
    SetRecoveryCopyAside(app.PreviewFolder,
                         QDateTime::currentDateTime().toString(u"yyyyMMdd-hhmmss"_s));
}

}  // namespace

RecoveryKeeper::RecoveryKeeper(AppContext& app, QObject* parent) : QObject(parent), app_(app)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::WriteNow);
}

void RecoveryKeeper::PageChanged()
{
    if (!active_) {
        return;
    }
    if (!due_) {
        due_ = true;
        unsavedSince_.start();
    }
    const qint64 untilLongest = longestMs_ - unsavedSince_.elapsed();
    timer_.start(static_cast<int>(std::clamp<qint64>(untilLongest, 0, quietMs_)));
}

void RecoveryKeeper::NothingUnsaved()
{
    timer_.stop();
    due_ = false;
    if (active_) {
        RemoveRecoveryCopy(app_.PreviewFolder);
    }
}

void RecoveryKeeper::WriteNow()
{
    if (!active_ || !due_) {
        return;
    }
    // A drag in progress is written once it has ended.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        timer_.start(kHeldButtonRetryMs);
        return;
    }
    due_ = false;
    if (!PageHasItems(app_.Doc)) {
        RemoveRecoveryCopy(app_.PreviewFolder);
        return;
    }
    // A copy that cannot be written (a full disk) is tried again at the next change; the
    // person's own file is not touched either way.
    WriteRecoveryCopy(app_.Doc, app_.Run.CurrentFilePath, app_.PreviewFolder);
}

void RecoveryKeeper::SetDelaysForTests(int quietMs, int longestMs)
{
    quietMs_ = quietMs;
    longestMs_ = longestMs;
}

void OfferRecovery(AppContext& app)
{
    const std::optional<RecoveryCopy> copy = FindRecoveryCopy(app.PreviewFolder);
    if (!copy) {
        return;
    }
    auto* window = new FrmRecover(app);
    QObject::connect(window, &QuestionWindow::Answered, window,
                     [&app, found = *copy](QuestionAnswer answer) {
                         AnswerRecovery(app, found, answer);
                     });
    ShowToolWindow(app, window, kRecoverQuestionTwips, kRecoverQuestionTwips);
}

}  // namespace vellumo

#include "recovery_keeper.moc"
