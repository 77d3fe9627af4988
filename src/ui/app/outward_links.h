// Files and addresses handed to the user's own programs: help pages, the maker's web site and
// the browser preview. Everything goes through OpenDocument, never through a shell.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace vellumo {

struct AppContext;

// The maker's web site, offered by the Help menu and the splash window's web picture.
inline const QString kMakerSiteAddress = QStringLiteral("https://vellumo.example/");

// Opens a file or web address with the user's program for it; the result is not looked at.
void OpenDocument(const QUrl& url);

// Tests see the addresses instead of starting programs.
using DocumentOpener = std::function<void(const QUrl& url)>;
void SetDocumentOpenerForTests(DocumentOpener opener);

// The help page programFolder/pageName.html. Whether it exists is not checked.
QString HelpPagePath(const QString& programFolder, const QString& pageName);

void OpenMakerSite();

// The help page pageName of the program folder, remembered as the run state's help page.
void OpenHelpPage(AppContext& app, const QString& pageName);

// The whole page written as output.html and opened in the browser (a box preview only rewrites
// its file). A write that fails is shown instead.
void OpenPagePreview(AppContext& app);

}  // namespace vellumo
