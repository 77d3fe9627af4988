// How the generated page leaves the program: the bytes of the page and style sheet files, the
// browser preview files and Save HTML. Every file is replaced whole and atomically; a failed
// write leaves the previous file as it was and returns the reason.
#pragma once

#include "generate/page_html.h"
#include "io/text_file.h"
#include "model/page_document.h"
#include "model/run_state.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace vellumo {

inline const QString kPagePreviewFileName = QStringLiteral("output.html");
inline const QString kBoxPreviewFileName = QStringLiteral("preview.html");
inline const QString kPageViewFileName = QStringLiteral("pageview.html");

// One generation of the page, as text and as the bytes that go to disk. The modern page
// (run.ModernPage -1) is written in UTF-8, which holds every character as itself, so nothing in
// it is escaped and the style sheet file starts with its @charset rule.
struct PageOutput {
    // The style sheet with every character Windows-1252 cannot hold as a CSS escape, because a
    // browser does not decode HTML references inside a style element or a .css file. The page
    // embeds exactly this text. Built also when the page links style1.css.
    QString StyleSheetText;
    // The page; outside the embedded style sheet, characters are still as typed.
    QString PageHtmlText;
    // The page file: Windows-1252, HTML numeric character references for the other characters.
    QByteArray PageBytes;
    // StyleSheetText as a style sheet file, in Windows-1252.
    QByteArray StyleSheetBytes;
};

// Style sheet text as the bytes of a .css file: Windows-1252, CSS escapes for the rest.
QByteArray EncodeStyleSheetFile(QStringView styleSheet);

// Style sheet text as the bytes of the .css file of a modern page: UTF-8, declared by @charset.
QByteArray EncodeModernStyleSheetFile(QStringView styleSheet);

// Page text as the bytes of an .html file: Windows-1252, HTML references for the rest. The
// text must hold its style sheet already escaped (PageOutput::StyleSheetText).
QByteArray EncodePageFile(QStringView pageHtml);

// Builds the style sheet and the page for `purpose`, as a box preview when `boxPreview` is set
// (whatever run.BoxPreviewMode holds, which is left as it was), in the page form that
// run.ModernPage chooses: every way out of the program (preview, box preview, Save HTML,
// publishing, the exporter) comes through here. Embeds the style sheet when
// run.EmbedStyleSheet is -1. Stores the texts in run.StyleSheetText and run.PageHtmlText.
PageOutput GeneratePageOutput(const PageDocument& doc, RunState& run, HtmlPurpose purpose,
                              bool boxPreview);

// The browser preview: embeds the generated style sheet unless the style sheet editor's own
// style1.css is in force (run.UseEditedStyleSheet -1), uses the local pictures, and writes
// previewFolder + "/output.html", or "/preview.html" in box-preview mode, making the folder
// when it is missing. `writtenPath`, when given, receives that path, also when the write fails,
// so that a message can name it. Opening the file in a browser is the caller's.
WriteResult PreviewPage(const PageDocument& doc, RunState& run, const QString& previewFolder,
                        QString* writtenPath = nullptr);

// The Page View's page: the bytes Preview writes for the whole page (the style sheet editor's
// style1.css linked while it is in force, the local pictures), also while a box preview is
// open. Unlike Preview it leaves the run state as it was, since it runs after every change.
QByteArray PageViewBytes(const PageDocument& doc, const RunState& run);

// Save HTML: the whole page (also while a box preview is open), the style sheet embedded or
// linked by run.EmbedStyleSheet, image sources by run.UseWebImagePath, written to
// run.HtmlFileName exactly as generated, without a line break after "</html>".
WriteResult WriteHtmlFile(const PageDocument& doc, RunState& run);

}  // namespace vellumo
