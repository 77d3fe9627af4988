// Keeps this run's recovery copy of the page: a few seconds after the page last changed (at most
// about five seconds after the first change that has no copy yet, and never while a mouse button
// is held) the page is written to the user's data folder; a save that leaves nothing unsaved, a
// page that holds nothing, another page and a normal end remove it. The write runs on a worker
// thread from a snapshot of the page (the stories are shared, not copied), so a page of any size
// never holds up the window. Copies that earlier runs left are the person's: this run writes
// under a name of its own and never touches them until the person answers for one.
#pragma once

#include "project/recovery_file.h"

#include <QElapsedTimer>
#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <functional>

namespace vellumo {

struct AppContext;

class RecoveryKeeper : public QObject {
    Q_OBJECT

  public:
    RecoveryKeeper(AppContext& app, QObject* parent);
    ~RecoveryKeeper() override;

    // Start-up has finished and this is the first instance: what a crash cut short is cleared
    // away, this run's copy gets a free name, and changes are copied from now on.
    void Start();
    bool IsActive() const { return active_; }

    // The page changed (a step, an undo or a redo).
    void PageChanged();
    // Saved, or the program ends normally: this run's copy is no longer needed.
    void NothingUnsaved();
    // Another page (New, Open, the example page): no copy is needed, and the page has no file
    // until it is read from one.
    void PageReplaced();
    // The file the page was read from or saved to in this run (empty: none). It is the only
    // origin a copy names; whether "S&ave" writes there is taken from the window at each copy.
    void SetPageFile(const QString& path) { pageFile_ = path; }
    // The copy the person answered "&Yes" for now holds the page: it becomes this run's copy.
    void TakeOver(const RecoveryCopy& copy);

    // Starts the write of the copy now when one is due (the timer does this by itself).
    void WriteNow();
    // Waits until every write and removal asked for so far is done (at the end, and in tests).
    void WaitForFiles();
    // This run's copy (its files; the origin fields are those of the last write).
    const RecoveryCopy& OwnCopy() const { return own_; }

    // Test-only: the quiet time after a change and the longest wait, in milliseconds.
    void SetDelaysForTests(int quietMs, int longestMs);

  private:
    void OnWorker(std::function<void()> job);
    void WriteFinished(const QString& error);
    void ReportFailure(const QString& error);

    AppContext& app_;
    QTimer timer_;
    QElapsedTimer unsavedSince_;
    // One worker thread: writes and removals happen in the order they were asked for.
    QThreadPool worker_;
    RecoveryCopy own_;
    QString pageFile_;
    bool active_ = false;
    bool due_ = false;
    bool writing_ = false;
    bool failureReported_ = false;
    int quietMs_ = 2000;
    int longestMs_ = 5000;
};

// At the end of start-up: when a run left a copy, the question " Recover Page"; "&Yes" reads it
// with the caption and Save state it had, "&No" deletes it, closing the question leaves it to be
// offered at the next start. A copy the reader rejects is set aside after the reader's message.
void OfferRecovery(AppContext& app);

}  // namespace vellumo
