// Reads a project file into the page document. Whatever the bytes, reading neither crashes nor
// hangs, takes time linear in the size of the file and at most three times its size in memory,
// the bytes included; a read page holds each story once, as Content. An item that cannot be
// read (the file ended, a text where a number belongs, a number out of its range) leaves its
// field at its new-page value and reading carries on; only the signature decides whether the
// file is accepted.
#pragma once

#include "model/page_document.h"
#include "model/run_state.h"

#include <QByteArrayView>
#include <QString>

namespace vellumo {

inline const QString kProjectRejectedTitle = QStringLiteral("File Cannot Be Opened");
inline const QString kProjectRejectedText =
    QStringLiteral("This is not a Vellumo DTP Version 4 file, or it has become corrupted.");

// A file that could not be read at all: the system's reason, or that it is over the size limit.
QString ProjectUnreadableText(const QString& path, const QString& reason);
QString ProjectTooLargeText(const QString& path);

struct ProjectReadResult {
    bool Accepted = false;
    QString ErrorTitle;  // empty when accepted
    QString ErrorText;
};

// Resets the page and reads the bytes of a project file into it. An accepted file also gets
// its derived values, default names, Placed flags and list flags. A rejected file leaves a new
// page that keeps the settings the page had before (nothing of the rejected file remains).
// The property clipboard (text record 50) is never touched.
ProjectReadResult ReadProjectBytes(PageDocument& doc, RunState& run, QByteArrayView bytes,
                                   const QString& programFolder);

// As above, from a file. A file that cannot be opened or read, or is larger than the limit of
// io/text_file.h, leaves a new page and says so under the same title.
ProjectReadResult ReadProjectFile(PageDocument& doc, RunState& run, const QString& path,
                                  const QString& programFolder);

}  // namespace vellumo
