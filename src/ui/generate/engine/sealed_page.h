// The rule for every embedded view of a page the program wrote: it shows that page and nothing
// else. A story may hold script and a project may come from someone else, so whatever the page
// does, no request leaves the view (no network address, not even one on this computer), no local
// file is read beyond the page's own pictures, fonts and style sheet, and the view never
// navigates away from the page it was given. Every view of the engine module is made through
// this piece.
#pragma once

#include <QUrl>
#include <QWebEnginePage>

class QWebEngineProfile;

namespace vellumo::engine {

// Settles the engine's start-up choices that only hold when made before the engine starts.
// Called before the first profile exists; later calls do nothing.
void SealEngineBeforeStart();

// The profile shared by the sealed pages of one owner, kept as the owner's child so that it goes
// after the pages that use it. Off the record: nothing of a page is written to disk.
QWebEngineProfile& SealedProfile(QObject& owner);

// A page that stays on the local file it is shown.
class SealedPage final : public QWebEnginePage {
  public:
    SealedPage(QWebEngineProfile& profile, QObject* parent);

    // Loads `path`, which becomes the only page the main frame may show.
    void ShowOwnPage(const QString& path);

  protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

  private:
    QUrl own_;
};

}  // namespace vellumo::engine
