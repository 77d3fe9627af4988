#include "cli/export_run.h"

#include "generate/output_files.h"
#include "io/program_folder.h"
#include "io/text_file.h"
#include "project/project_reader.h"

using namespace Qt::Literals::StringLiterals;

namespace vellumo::cli {
namespace {

bool WriteOrReport(const QString& path, const QByteArray& bytes, QTextStream& errors)
{
    const WriteResult result = WriteFileAtomically(path, bytes);
    if (!result.Ok()) {
        errors << u"vellumo-export: cannot write "_s << path << u": "_s << result.Error << '\n';
    }
    return result.Ok();
}

}  // namespace

int RunExport(const ExportOptions& options, QIODevice& pageOut, QTextStream& errors)
{
    const ReadResult file = ReadWholeFile(options.ProjectPath);
    if (!file.Ok()) {
        errors << u"vellumo-export: cannot read "_s << options.ProjectPath << u": "_s << file.Error
               << '\n';
        return kExitUnreadableProject;
    }
    PageDocument doc;
    RunState run;
    const ProjectReadResult read = ReadProjectBytes(doc, run, file.Bytes, ProgramFolder());
    if (!read.Accepted) {
        errors << u"vellumo-export: "_s << options.ProjectPath << u": "_s << read.ErrorText << '\n';
        return kExitUnreadableProject;
    }

    run.EmbedStyleSheet = options.LinkStyleSheet ? kFalse : kTrue;
    run.UseWebImagePath = options.LocalImages ? kFalse : kTrue;
    const PageOutput output = GeneratePageOutput(doc, run, HtmlPurpose::Save, false);

    if (!options.StyleSheetOutputPath.isEmpty() &&
        !WriteOrReport(options.StyleSheetOutputPath, output.StyleSheetBytes, errors)) {
        return kExitWriteFailed;
    }
    if (!options.OutputPath.isEmpty()) {
        return WriteOrReport(options.OutputPath, output.PageBytes, errors) ? kExitOk
                                                                           : kExitWriteFailed;
    }
    if (pageOut.write(output.PageBytes) != output.PageBytes.size()) {
        errors << u"vellumo-export: cannot write the page to standard output: "_s
               << pageOut.errorString() << '\n';
        return kExitWriteFailed;
    }
    return kExitOk;
}

}  // namespace vellumo::cli
