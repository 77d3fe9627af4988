/*
 * Turns the export tool's arguments into a ParsedCommandLine holding an action, the export options
 * and an error text. ParseExportCommandLine declares the options, parses, then checks in a fixed
 * order: the parser's own errors, help, version, exactly one project path, non-empty file names,
 * --centre without --modern, and last either PublishConflict or OutputConflict. Both helpers
 * return an empty string when the request is acceptable and a message otherwise; a non-empty
 * message makes the result a UsageError. Action is left as constructed when every check passes.
 */
#include "cli/export_options.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace vellumo::cli {
namespace {

// Whether two names lead to the same file: through links and "." alike once it exists, by
// their absolute path before.
bool SameFile(const QString& a, const QString& b)
{
    // canonicalFilePath is empty for a file that does not exist, so two missing names would
    // compare equal; that is why both must exist before it is used.
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (first.exists() && second.exists()) {
        return first.canonicalFilePath() == second.canonicalFilePath();
    }
    // cleanPath removes "." and ".." but does not follow links, so "out/../a.html" and "a.html"
    // match while a link and its target do not.
    return QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath());
}

// Why these outputs cannot be written as asked, or empty when they can.
QString OutputConflict(const ExportOptions& options)
{
    const QString& page = options.OutputPath;
    const QString& sheet = options.StyleSheetOutputPath;
    const bool sheetToStdout = sheet == kStandardOutputName;
    // This check comes first, so two standard outputs are reported even if one name would also hit
    // the project file.
    if (sheetToStdout && page == kStandardOutputName) {
        return u"The page and the style sheet cannot both go to standard output; "
               u"name a file for one of them with -o or --stylesheet-output."_s;
    }
    // Empty names and the standard-output name are never compared with the project file; the page
    // is checked before the style sheet.
    for (const QString& output : {page, sheet}) {
        if (!output.isEmpty() && output != kStandardOutputName &&
            SameFile(output, options.ProjectPath)) {
            return u"Refusing to write over the project file "_s + options.ProjectPath + u"."_s;
        }
    }
    // Only a sheet written to a real file is compared with the page, and only when the page is not
    // going to standard output.
    if (!sheet.isEmpty() && !sheetToStdout && page != kStandardOutputName &&
        SameFile(page, sheet)) {
        return u"The page and the style sheet cannot be written to the same file."_s;
    }
    return {};
}

// --publish writes the page and its style sheet into the folder, so it stands alone.
QString PublishConflict(const ExportOptions& options, bool otherOutputs)
{
    // The option can be set with an empty value, for which parser.value returns an empty folder
    // name.
    if (options.PublishFolder.isEmpty()) {
        return u"The folder name of --publish is empty."_s;
    }
    // Set is what counts here, so "-o -" is rejected too.
    if (otherOutputs) {
        return u"--publish writes the page and its style sheet into its folder; "
               u"leave out -o and --stylesheet-output."_s;
    }
    return {};
}

}  // namespace

ParsedCommandLine ParseExportCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Writes the HTML page of a Vellumo DTP project, as Save HTML does, or publishes it "
        u"into a folder."_s);
    const QCommandLineOption output({u"o"_s, u"output"_s},
                                    u"Write the page to FILE; - or no -o: standard output."_s,
                                    u"FILE"_s);
    const QCommandLineOption link(u"link-stylesheet"_s,
                                  u"Link style1.css instead of embedding the style sheet."_s);
    const QCommandLineOption styleSheetOutput(
        u"stylesheet-output"_s,
        u"Also write the page's style sheet to FILE (- for standard output, with -o FILE)."_s,
        u"FILE"_s);
    const QCommandLineOption localImages(
        u"local-images"_s,
        u"Use the pictures' local file:// addresses instead of the web server image path."_s);
    const QCommandLineOption modern(
        u"modern"_s,
        u"Write the modern page instead: HTML5 in UTF-8 that shows the boxes as laid out on a "
        u"wide screen, scaled down on a narrower one and in one column on a phone."_s);
    const QCommandLineOption centre(
        u"centre"_s, u"With --modern: centre the page on screens wider than the page."_s);
    const QCommandLineOption publish(
        u"publish"_s,
        u"Publish into DIR instead: the page as index.html, style1.css when it is linked, and a "
        u"copy of every picture where the page refers to it. Exit status 4 when some pictures "
        u"could not be put there (the rest is written)."_s,
        u"DIR"_s);
    const QCommandLineOption help({u"h"_s, u"help"_s}, u"Show this help."_s);
    const QCommandLineOption version({u"v"_s, u"version"_s}, u"Show the version."_s);
    parser.addOptions(
        {output, link, styleSheetOutput, localImages, modern, centre, publish, help, version});
    parser.addPositionalArgument(u"PROJECT.vel4"_s, u"The project file to export."_s);

    ParsedCommandLine result;
    // Taken before parsing so every result, including a usage error, carries the help text.
    result.HelpText = parser.helpText();
    // parse returns false for unknown options or a missing option value; the parser's own message
    // is passed on.
    if (!parser.parse(arguments)) {
        result.Action = ParsedCommandLine::Action::UsageError;
        result.Error = parser.errorText();
        return result;
    }
    // Help and version are answered before the positional check, so they work without a project
    // file.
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
    for (const QCommandLineOption* named : {&output, &styleSheetOutput}) {
        if (parser.isSet(*named) && parser.value(*named).isEmpty()) {
            result.Action = ParsedCommandLine::Action::UsageError;
            // constLast gives the long name, so the message reads --output rather than --o.
            result.Error = u"The file name of --"_s + named->names().constLast() +
                           u" is empty; use - for standard output."_s;
            return result;
        }
    }
    result.Options.ProjectPath = positional.first();
    // OutputPath keeps its default unless -o was given, whereas the other values are copied even
    // when unset.
    if (parser.isSet(output)) {
        result.Options.OutputPath = parser.value(output);
    }
    result.Options.StyleSheetOutputPath = parser.value(styleSheetOutput);
    result.Options.LinkStyleSheet = parser.isSet(link);
    result.Options.LocalImages = parser.isSet(localImages);
    result.Options.ModernPage = parser.isSet(modern);
    result.Options.CentrePage = parser.isSet(centre);
    result.Options.PublishFolder = parser.value(publish);
    // Checked before the output checks, so this message wins over any conflict.
    if (result.Options.CentrePage && !result.Options.ModernPage) {
        result.Action = ParsedCommandLine::Action::UsageError;
        result.Error = u"--centre centres the modern page; add --modern."_s;
        return result;
    }
    // With --publish, OutputConflict is never run; the publish folder itself is not compared with
    // the project file.
    if (parser.isSet(publish)) {
        result.Error =
            PublishConflict(result.Options, parser.isSet(output) || parser.isSet(styleSheetOutput));
    } else {
        result.Error = OutputConflict(result.Options);
    }
    if (!result.Error.isEmpty()) {
        result.Action = ParsedCommandLine::Action::UsageError;
    }
    return result;
}

}  // namespace vellumo::cli
