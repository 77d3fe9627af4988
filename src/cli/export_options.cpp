#include "cli/export_options.h"

#include <QCommandLineParser>

using namespace Qt::Literals::StringLiterals;

namespace vellumo::cli {

ParsedCommandLine ParseExportCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Writes the HTML page of a Vellumo DTP project, as Save HTML does."_s);
    const QCommandLineOption output(
        {u"o"_s, u"output"_s}, u"Write the page to FILE (default: standard output)."_s, u"FILE"_s);
    const QCommandLineOption link(u"link-stylesheet"_s,
                                  u"Link style1.css instead of embedding the style sheet."_s);
    const QCommandLineOption styleSheetOutput(
        u"stylesheet-output"_s, u"Also write the page's style sheet to FILE."_s, u"FILE"_s);
    const QCommandLineOption localImages(
        u"local-images"_s,
        u"Use the pictures' local file:// addresses instead of the web server image path."_s);
    const QCommandLineOption help({u"h"_s, u"help"_s}, u"Show this help."_s);
    const QCommandLineOption version({u"v"_s, u"version"_s}, u"Show the version."_s);
    parser.addOptions({output, link, styleSheetOutput, localImages, help, version});
    parser.addPositionalArgument(u"PROJECT.vel4"_s, u"The project file to export."_s);

    ParsedCommandLine result;
    result.HelpText = parser.helpText();
    if (!parser.parse(arguments)) {
        result.Action = ParsedCommandLine::Action::UsageError;
        result.Error = parser.errorText();
        return result;
    }
    if (parser.isSet(help)) {
        result.Action = ParsedCommandLine::Action::ShowHelp;
        return result;
    }
    if (parser.isSet(version)) {
        result.Action = ParsedCommandLine::Action::ShowVersion;
        return result;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1) {
        result.Action = ParsedCommandLine::Action::UsageError;
        result.Error = positional.isEmpty() ? u"No project file given."_s
                                            : u"Only one project file can be exported at a time."_s;
        return result;
    }
    result.Options.ProjectPath = positional.first();
    result.Options.OutputPath = parser.value(output);
    result.Options.StyleSheetOutputPath = parser.value(styleSheetOutput);
    result.Options.LinkStyleSheet = parser.isSet(link);
    result.Options.LocalImages = parser.isSet(localImages);
    return result;
}

}  // namespace vellumo::cli
