#include "app/recovery_keeper.h"

#include "app/file_commands.h"
#include "app/frm_mdi.h"
#include "app/save_questions.h"
#include "common/app_context.h"
#include "common/message_box.h"
#include "common/tool_windows.h"
#include "model/page_rules.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QPushButton>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

constexpr int kHeldButtonRetryMs = 300;
constexpr int kRecoverQuestionTwips = 2000;

const QString kCopyFailedTitle = u"Recovery Copy Not Written"_s;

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
        RemoveRecoveryCopy(copy);
        return;
    }
    if (answer != QuestionAnswer::Yes) {
        return;
    }
    if (ReadRecoveredPage(app, copy.PagePath, copy.OriginalPath, copy.SaveEnabled)) {
        // The recovered page is unsaved work: its copy stays until it is saved.
        MainWindowOf(app).Recovery().TakeOver(copy);
        return;
    }
    SetRecoveryCopyAside(copy, app.PreviewFolder,
                         QDateTime::currentDateTime().toString(u"yyyyMMdd-hhmmss"_s));
}

}  // namespace

RecoveryKeeper::RecoveryKeeper(AppContext& app, QObject* parent) : QObject(parent), app_(app)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::WriteNow);
    worker_.setMaxThreadCount(1);
}

RecoveryKeeper::~RecoveryKeeper()
{
    WaitForFiles();
}

void RecoveryKeeper::Start()
{
    RemoveUnfinishedRecoveryWrites(app_.PreviewFolder);
    own_ = UnusedRecoveryCopyIn(app_.PreviewFolder);
    active_ = true;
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
        OnWorker([copy = own_] { RemoveRecoveryCopy(copy); });
    }
}

void RecoveryKeeper::PageReplaced()
{
    NothingUnsaved();
    pageFile_.clear();
}

void RecoveryKeeper::TakeOver(const RecoveryCopy& copy)
{
    own_ = copy;
}

void RecoveryKeeper::WriteNow()
{
    if (!active_ || !due_) {
        return;
    }
    // A drag in progress is written once it has ended; a write still running is followed by
    // this one when it is done.
    if (QGuiApplication::mouseButtons() != Qt::NoButton || writing_) {
        timer_.start(kHeldButtonRetryMs);
        return;
    }
    due_ = false;
    if (!PageHasItems(app_.Doc)) {
        OnWorker([copy = own_] { RemoveRecoveryCopy(copy); });
        return;
    }
    own_.OriginalPath = pageFile_;
    own_.SaveEnabled =
        !pageFile_.isEmpty() && app_.Run.CurrentFilePath == pageFile_ && SaveEnabled(app_);
    writing_ = true;
    // The snapshot shares the stories with the page; writing it leaves the page free to change.
    OnWorker([this, copy = own_, snapshot = app_.Doc] {
        const QString error = WriteRecoveryCopy(snapshot, copy).Error;
        QMetaObject::invokeMethod(this, [this, error] { WriteFinished(error); },
                                  Qt::QueuedConnection);
    });
}

void RecoveryKeeper::WaitForFiles()
{
    worker_.waitForDone();
}

void RecoveryKeeper::SetDelaysForTests(int quietMs, int longestMs)
{
    quietMs_ = quietMs;
    longestMs_ = longestMs;
}

void RecoveryKeeper::OnWorker(std::function<void()> job)
{
    worker_.start(std::move(job));
}

void RecoveryKeeper::WriteFinished(const QString& error)
{
    writing_ = false;
    // A copy that cannot be written is tried again at the next change; the person's own file
    // is not touched either way.
    if (!error.isEmpty()) {
        ReportFailure(error);
    }
}

// Once a run: the person learns that the page has no copy, where it should be and why.
void RecoveryKeeper::ReportFailure(const QString& error)
{
    if (failureReported_) {
        return;
    }
    failureReported_ = true;
    ShowMessage(MainWindowWidget(app_), kCopyFailedTitle,
                u"Vellumo DTP cannot keep a recovery copy of your page in the folder\r\n"_s +
                    app_.PreviewFolder + u"\r\n\r\n"_s + error +
                    u"\r\n\r\nSave your work to keep it safe."_s,
                MessageIcon::Warning);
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
