// The files of the style sheet editor: the whole page's style sheet it opens with, the
// style1.css its preview writes, and the .css files it opens and saves. Files are Windows-1252
// and replaced whole and atomically; a failed write leaves the previous file and says why.
#pragma once

#include "io/text_file.h"
#include "model/page_document.h"
#include "model/run_state.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace vellumo {

inline const QString kEditedStyleSheetFileName = QStringLiteral("style1.css");

// A style sheet larger than this is not read: it keeps the memory of a read, and the editor
// that shows it, bounded whatever file is named.
constexpr qint64 kMaxStyleSheetReadBytes = qint64(16) * 1024 * 1024;

// BuildStyleSheet for the whole page, also while a box preview is open (run.BoxPreviewMode is
// left as it was). Stored in run.StyleSheetText.
QString WholePageStyleSheet(const PageDocument& doc, RunState& run);

// Writes `text` (CR LF line breaks) to `path`, in Windows-1252 with CSS escapes for the
// characters it cannot hold.
WriteResult WriteStyleSheetFile(const QString& path, QStringView text);

// The preview's copy: previewFolder + "/style1.css", making the folder when it is missing.
// `writtenPath`, when given, receives the path, also when the write fails.
WriteResult WriteEditedStyleSheet(const QString& previewFolder, QStringView text,
                                  QString* writtenPath = nullptr);

// The whole file as Windows-1252 text; nothing when it cannot be read or is too large.
std::optional<QString> ReadStyleSheetFile(const QString& path);

}  // namespace vellumo
