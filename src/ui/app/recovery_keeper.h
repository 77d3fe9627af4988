// Keeps the recovery copy of the page: a few seconds after the page last changed (at most about
// five seconds after the first change that has no copy yet, and never while a mouse button is
// held) the page is written to the user's data folder; a save that leaves nothing unsaved, a page
// that holds nothing, another page and a normal end remove it. Only the first instance of the
// program keeps one, so a second instance never touches it.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace vellumo {

struct AppContext;

class RecoveryKeeper : public QObject {
    Q_OBJECT

  public:
    RecoveryKeeper(AppContext& app, QObject* parent);

    // Off until the program knows it is the first instance.
    void SetActive(bool active) { active_ = active; }
    bool IsActive() const { return active_; }

    // The page changed (a step, an undo or a redo).
    void PageChanged();
    // Saved, replaced by another page, or the program ends normally: no copy is needed.
    void NothingUnsaved();

    // Writes the copy now when one is due (the timer does this by itself).
    void WriteNow();

    // Test-only: the quiet time after a change and the longest wait, in milliseconds.
    void SetDelaysForTests(int quietMs, int longestMs);

  private:
    AppContext& app_;
    QTimer timer_;
    QElapsedTimer unsavedSince_;
    bool active_ = false;
    bool due_ = false;
    int quietMs_ = 2000;
    int longestMs_ = 5000;
};

// At the end of start-up: when the last run left a copy, the question " Recover Page"; "&Yes"
// reads it with the caption and Save state of the page's own file, "&No" deletes it. A copy the
// reader rejects is set aside after the reader's message.
void OfferRecovery(AppContext& app);

}  // namespace vellumo
