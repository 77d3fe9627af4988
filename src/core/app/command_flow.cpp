/*
 * Small decisions of the File commands and of start-up: whether New, Open and closing ask to save,
 * and the texts of their questions and warnings. It also adjusts paths taken from the command line
 * or remembered between runs. Only ForgetExamplePageAsLastOpen changes the run state; the rest
 * only read it.
 */
#include "app/command_flow.h"

#include "model/page_rules.h"

using namespace Qt::Literals::StringLiterals;

namespace vellumo {

QString ExamplePagePath(const QString& programFolder)
{
    return programFolder + u"/Example_Page.k62m"_s;
}

SaveQuestion NewFileQuestion()
{
    return {u" New file"_s,
            u"Do you wish to save any changes to the current page before starting a new one?"_s};
}

SaveQuestion OpenFileQuestion()
{
    return {u" 0pen file"_s,
            u"Do you wish to save any changes to the current page before opening a new one?"_s};
}

NewAction DecideNew(const PageDocument& doc, const RunState& run)
{
    if (!PageHasItems(doc)) {
        return NewAction::Nothing;
    }
    // An open example page is replaced without a question even when it holds boxes.
    return run.ExampleOpen == kTrue ? NewAction::ResetAtOnce : NewAction::AskToSave;
}

bool OpenAsksToSave(const PageDocument& doc)
{
    return PageHasItems(doc);
}

bool CloseAsksToSave(const PageDocument& doc, const RunState& run)
{
    return run.QuitConfirmed == kFalse && PageHasItems(doc) && run.ExampleOpen == kFalse;
}

QString WithoutSurroundingQuotes(const QString& path)
{
    if (!path.startsWith(u'"')) {
        return path;
    }
    // For example, "a.k62m" with its quotes becomes a.k62m. The last character is dropped whether
    // or not it is a quote, and a lone quote gives an empty string.
    return path.size() >= 2 ? path.mid(1, path.size() - 2) : QString();
}

void ForgetExamplePageAsLastOpen(RunState& run)
{
    // The test is on the ending alone, so any remembered path ending in k62m is forgotten, not
    // only the example page.
    if (run.LastOpenPath.endsWith(u"k62m"_s)) {
        run.LastOpenPath.clear();
    }
}

std::optional<Message> DisplayResolutionWarning(int screenWidth, int screenHeight)
{
    // Only the width decides; the height appears only in the message.
    if (screenWidth >= 1024) {
        return std::nullopt;
    }
    return Message{u"Inadequate Display Resolution"_s,
                   u"Vellumo DTP requires a display resolution of at least\r\n1024 x 768 pixels."
                   u"\r\n\r\nYour current display is set to only "_s +
                       QString::number(screenWidth) + u" x "_s + QString::number(screenHeight) +
                       u" pixels.\r\nPlease adjust your display properties before running\r\n"
                       u"this program."_s};
}

QString VersionText(const RunState& run)
{
    return u"Version 4.0\r\n\r\nBuild "_s + run.BuildNumber;
}

}  // namespace vellumo
