// The page the fault tests write: large enough that writing it takes many milliseconds, so a
// test can catch the writer part way, and the same in the writer and in the test.
#pragma once

#include "generate/output_files.h"
#include "model/page_document.h"
#include "model/page_rules.h"
#include "model/run_state.h"
#include "project/project_writer.h"

#include <QByteArray>
#include <QString>

namespace vellumo::faults {

enum class Writer { Project, Html };

inline const QString kProjectWriter = QStringLiteral("project");
inline const QString kHtmlWriter = QStringLiteral("html");

// Ten text boxes sharing `megabytes` of plain text.
inline void MakeLargePage(PageDocument& doc, RunState& run, int megabytes)
{
    ResetPage(doc, run);
    constexpr int kBoxes = 10;
    const qsizetype perBox = qsizetype(megabytes) * 1024 * 1024 / kBoxes;
    for (int slot = 0; slot < kBoxes; ++slot) {
        TextItem& box = doc.TextItems[slot];
        box.Name = QStringLiteral("box%1").arg(slot);
        box.Kind = 0;
        box.Top = 10 + slot * 40;
        box.Left = 10;
        box.Height = 30;
        box.Width = 300;
        box.Placed = true;
        box.Content = QString(perBox, QChar(u'a' + slot));
    }
    run.EmbedStyleSheet = kTrue;
    run.UseWebImagePath = kTrue;
}

// What the program writes for that page: the project file, or the page Save HTML writes.
inline QByteArray LargePageBytes(Writer writer, int megabytes)
{
    PageDocument doc;
    RunState run;
    MakeLargePage(doc, run, megabytes);
    return writer == Writer::Project
               ? ProjectFileBytes(doc)
               : GeneratePageOutput(doc, run, HtmlPurpose::Save, false).PageBytes;
}

}  // namespace vellumo::faults
