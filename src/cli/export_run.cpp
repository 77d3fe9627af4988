/*
 * Runs one command-line export. RunExport reads the project into a PageDocument and RunState and
 * copies the page-form choices into the run state. It then either hands both to Publish, which
 * plans and writes a whole folder, or generates the page bytes and writes the style sheet and page
 * through WriteOrReport. An output named "-" goes through WriteToStandardOutput, and any other
 * goes through an atomic file write. Each failure is written to the error stream before an
 * ExitCode value is returned.
 */
#include "cli/export_run.h"

#include "generate/output_files.h"
#include "generate/publish_folder.h"
#include "io/program_folder.h"
#include "io/text_file.h"
#include "project/project_reader.h"

using namespace Qt::Literals::StringLiterals;

namespace vellumo::cli {
namespace {

// Writes one output, to standard output when it is named "-".
bool WriteOrReport(const QString& path, const QByteArray& bytes, const QString& what,
                   QIODevice& standardOutput, QTextStream& errors)
{
    // A path of "-" is never taken as a file name here. WriteToStandardOutput already reports its
    // own failure, so only its exit code is turned into a bool.
    if (path == kStandardOutputName) {
        return WriteToStandardOutput(standardOutput, bytes, what, errors) == kExitOk;
    }
    const WriteResult result = WriteFileAtomically(path, bytes);
    if (!result.Ok()) {
        errors << u"vellumo-export: cannot write "_s << path << u": "_s << result.Error << '\n';
    }
    return result.Ok();
}

// The page, its style sheet and its pictures into one folder; every picture that could not be
// put where the page looks for it is named on `errors`.
int Publish(const PageDocument& doc, const RunState& run, const ExportOptions& options,
            QTextStream& errors)
{
    // Linking the style sheet turns embedding off, and local images turn the web image path off.
    // These choices travel in PublishChoices, not in the run state.
    const PublishChoices choices{!options.LinkStyleSheet, !options.LocalImages, std::nullopt};
    const PublishOutcome outcome = WritePublishedFolder(
        PlanPublish(doc, run, choices, ProgramFolder()), options.PublishFolder);
    for (const PublishProblem& problem : outcome.Problems) {
        errors << u"vellumo-export: "_s << DescribeProblem(problem) << '\n';
    }
    // Every problem is listed before the code is chosen, and a failed write outranks pictures left
    // unpublished.
    if (outcome.WriteFailed()) {
        return kExitWriteFailed;
    }
    return outcome.Complete() ? kExitOk : kExitPicturesNotPublished;
}

}  // namespace

int WriteToStandardOutput(QIODevice& standardOutput, const QByteArray& bytes, const QString& what,
                          QTextStream& errors)
{
    const WriteResult result = WriteWhole(standardOutput, bytes);
    if (!result.Ok()) {
        errors << u"vellumo-export: cannot write "_s << what << u" to standard output: "_s
               << result.Error << '\n';
        return kExitWriteFailed;
    }
    return kExitOk;
}

int RunExport(const ExportOptions& options, QIODevice& standardOutput, QTextStream& errors)
{
    // Reading from the file lets the reader drop the file's bytes before the page is generated.
    PageDocument doc;
    RunState run;
    const ProjectReadResult read = ReadProjectFile(doc, run, options.ProjectPath, ProgramFolder());
    if (!read.Accepted) {
        errors << u"vellumo-export: "_s << options.ProjectPath << u": "_s << read.ErrorText << '\n';
        return kExitUnreadableProject;
    }
    // These are set before the branch, so a published page takes the same page form as a written
    // one.
    run.ModernPage = options.ModernPage ? kTrue : kFalse;
    run.CentrePage = options.CentrePage ? kTrue : kFalse;
    if (!options.PublishFolder.isEmpty()) {
        return Publish(doc, run, options, errors);
    }

    run.EmbedStyleSheet = options.LinkStyleSheet ? kFalse : kTrue;
    run.UseWebImagePath = options.LocalImages ? kFalse : kTrue;
    const PageOutput output = GeneratePageOutput(doc, run, HtmlPurpose::Save, false);

    // The style sheet is written first, and if that fails the page is not written at all.
    if (!options.StyleSheetOutputPath.isEmpty() &&
        !WriteOrReport(options.StyleSheetOutputPath, output.StyleSheetBytes, u"the style sheet"_s,
                       standardOutput, errors)) {
        return kExitWriteFailed;
    }
    return WriteOrReport(options.OutputPath, output.PageBytes, u"the page"_s, standardOutput,
                         errors)
               ? kExitOk
               : kExitWriteFailed;
}

}  // namespace vellumo::cli
