// The style sheet editor's text as Publish writes it. The editor's sheet was built from the
// page as it is on this computer, so it names the background picture by its full local address;
// the published folder holds a copy of that picture beside the page, and the published sheet
// must name the copy.
#pragma once

#include <QString>
#include <QStringList>

namespace vellumo {

struct PublishedStyleSheet {
    QString Text;
    // Every other local (file:) address the sheet names: a web server cannot serve them.
    QStringList LocalAddresses;
};

// `edited` with every url(...) naming `localBackground` made to name `publishedBackground`
// (when `localBackground` is empty nothing is renamed), and the local addresses left.
PublishedStyleSheet PublishEditedStyleSheet(const QString& edited, const QString& localBackground,
                                            const QString& publishedBackground);

}  // namespace vellumo
