/*
 * Links the style sheet editor to the generator and the disk. WholePageStyleSheet builds the sheet
 * from a copy of the run state. Every write goes through Windows-1252 encoding and then an atomic
 * replace. Reads are capped in size before decoding.
 */
#include "cssedit/style_sheet_files.h"

#include "generate/output_files.h"
#include "generate/style_sheet.h"
#include "io/codepage.h"

#include <QDir>

namespace vellumo {

QString WholePageStyleSheet(const PageDocument& doc, RunState& run)
{
    // The copy keeps the forced BoxPreviewMode from leaking into the caller's run; only
    // StyleSheetText changes there.
    RunState wholePage = run;
    wholePage.BoxPreviewMode = kFalse;
    run.StyleSheetText = BuildStyleSheet(doc, wholePage);
    return run.StyleSheetText;
}

WriteResult WriteStyleSheetFile(const QString& path, QStringView text)
{
    return WriteFileAtomically(path, EncodeStyleSheetFile(text));
}

WriteResult WriteEditedStyleSheet(const QString& previewFolder, QStringView text,
                                  QString* writtenPath)
{
    // The path is built and reported before the folder is made, so `writtenPath` is filled even
    // when the write fails.
    const QString path = previewFolder + u'/' + kEditedStyleSheetFileName;
    if (writtenPath != nullptr) {
        *writtenPath = path;
    }
    // The folder may have gone since start-up; when it cannot be made, the write says why.
    QDir().mkpath(previewFolder);
    return WriteStyleSheetFile(path, text);
}

std::optional<QString> ReadStyleSheetFile(const QString& path)
{
    const ReadResult read = ReadWholeFile(path, kMaxStyleSheetReadBytes);
    // A failed read or a file over the cap gives no text at all, never part of one.
    if (!read.Ok()) {
        return std::nullopt;
    }
    return DecodeCp1252(read.Bytes);
}

}  // namespace vellumo
