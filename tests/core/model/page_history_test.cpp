/*
 * Tests how page edits become undo steps: DescribeStep compares two copies of a PageDocument and
 * names the change and the box it touched. PageHistory keeps a baseline set by Reset, adds a step
 * on each Record that finds a difference, and swaps whole pages back on Undo and Redo. Typing into
 * one field merges into one step, tool state such as the clipboard slot and palette is left out of
 * the comparison, the list is capped at its limit, and a caller may name a step itself.
 */
#include "model/page_history.h"
#include "model/page_rules.h"
#include "model/page_step_names.h"

#include "../qt_printers.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

// A page with a text box "intro" in slot 0, a text box "text3" in slot 2 and an image box
// "logo" in slot 4.
PageDocument SamplePage()
{
    // Built on ResetPage so the untouched fields match a new page; the history tests compare
    // against a fresh SamplePage(), so each call must give an equal page.
    PageDocument doc;
    RunState run;
    ResetPage(doc, run);
    for (int slot : {0, 2}) {
        // Slot 2 keeps the name ResetPage gives it, which the expected step names show as text3.
        doc.TextItems[slot].Placed = true;
        doc.TextItems[slot].Top = 20;
        doc.TextItems[slot].Left = 30;
    }
    doc.TextItems[0].Name = u"intro"_s;
    doc.ImageItems[4].Placed = true;
    doc.ImageItems[4].Name = u"logo"_s;
    return doc;
}

// One case: the name and target DescribeStep should report once Change is applied to a sample
// page; a default Target marks a step that belongs to no single box.
struct NamedChange {
    const char* Expected;
    std::function<void(PageDocument&)> Change;
    StepTarget Target;
};

constexpr auto kText = StepTarget::Kind::TextSlot;
constexpr auto kImage = StepTarget::Kind::ImageSlot;

TEST(PageStepNames, NameTheChangeAndTheBox)
{
    // Each change sets fields together the way one command does, so the name comes from the whole
    // set of differences, not from one field.
    const std::vector<NamedChange> cases{
        {"Move intro", [](PageDocument& d) { d.TextItems[0].Left = 80; }, {kText, 0}},
        {"Resize intro",
         [](PageDocument& d) {
             d.TextItems[0].Width = 300;
             d.TextItems[0].Left = 5;  // a resize from the left edge moves it too
         },
         {kText, 0}},
        {"Font Size text3", [](PageDocument& d) { d.TextItems[2].FontSize = 13; }, {kText, 2}},
        {"Place Text intro",
         [](PageDocument& d) {
             d.TextItems[0].Content = u"<p>Hello</p>"_s;
             d.TextItems[0].Height = 40;  // auto height follows the text
         },
         {kText, 0}},
        {"Properties text3",
         [](PageDocument& d) {
             d.TextItems[2].Bold = kTrue;
             d.TextItems[2].FontColor = {200, 0, 0};
         },
         {kText, 2}},
        {"New text2",
         [](PageDocument& d) {
             d.TextItems[1].Placed = true;
             d.TextItems[1].Top = 10;
         },
         {kText, 1}},
        {"Delete intro", [](PageDocument& d) { d.TextItems[0].Placed = false; }, {kText, 0}},
        {"Rename headline", [](PageDocument& d) { d.TextItems[0].Name = u"headline"_s; },
         {kText, 0}},
        {"Picture logo",
         [](PageDocument& d) {
             d.ImageItems[4].ImageFile = u"/tmp/a.jpg"_s;
             d.ImageItems[4].Width = 200;
         },
         {kImage, 4}},
        {"Page Setup",
         [](PageDocument& d) {
             d.MarginLeft = 60;
             d.TextItems[0].Left = 60;  // boxes move to the new margin in the same step
         },
         {}},
        {"Background", [](PageDocument& d) { d.PageBackColor = {1, 2, 3}; }, {}},
        {"Link Style", [](PageDocument& d) { d.LinkStyle.Hover.Weight = u"bold"_s; }, {}},
        {"Scrollbars", [](PageDocument& d) { d.ScrollbarActive = kTrue; }, {}},
        {"Changes",
         [](PageDocument& d) {
             // Two different boxes moved with no command behind them get the generic name and no
             // target.
             d.TextItems[0].Left = 1;
             d.ImageItems[4].Left = 1;
         },
         {}},
    };
    for (const NamedChange& c : cases) {
        // A fresh before page for each case, so no change carries over into the next case.
        const PageDocument before = SamplePage();
        PageDocument after = before;
        c.Change(after);
        const StepDescription step = DescribeStep(before, after);
        EXPECT_EQ(step.Name, QString::fromUtf8(c.Expected));
        EXPECT_EQ(step.Target, c.Target) << c.Expected;
    }
}

TEST(PageHistory, UndoAndRedoRestoreTheWholePage)
{
    PageDocument doc = SamplePage();
    PageHistory history;
    // Reset stores the baseline that Record compares with; Record returns false and adds nothing
    // while the page equals it.
    history.Reset(doc);
    EXPECT_FALSE(history.Record(doc));  // nothing changed
    EXPECT_FALSE(history.CanUndo());

    doc.TextItems[0].Left = 80;
    EXPECT_TRUE(history.Record(doc));
    doc.TextItems[2].FontSize = 13;
    EXPECT_TRUE(history.Record(doc));
    EXPECT_EQ(history.UndoName(), u"Font Size text3"_s);

    // Undo puts back the page before the last step and returns the target of the step it undid.
    EXPECT_EQ(history.Undo(doc), (StepTarget{kText, 2}));
    // 10 is the font size the sample page starts with.
    EXPECT_EQ(doc.TextItems[2].FontSize, 10);
    EXPECT_EQ(history.RedoName(), u"Font Size text3"_s);
    EXPECT_EQ(history.Undo(doc), (StepTarget{kText, 0}));
    EXPECT_EQ(doc, SamplePage());
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.Record(doc));  // the restored page is the state compared with

    history.Redo(doc);
    EXPECT_EQ(doc.TextItems[0].Left, 80);
    EXPECT_EQ(history.UndoName(), u"Move intro"_s);
    EXPECT_EQ(history.RedoName(), u"Font Size text3"_s);

    // A new step after an undo drops what could have been redone.
    doc.ImageItems[4].Top = 99;
    history.Record(doc);
    EXPECT_FALSE(history.CanRedo());
    // Move intro and the image move; the redoable Font Size step is gone.
    EXPECT_EQ(history.StepCount(), 2);
}

TEST(PageHistory, ToolStateIsNeitherAStepNorUndone)
{
    PageDocument doc = SamplePage();
    PageHistory history;
    history.Reset(doc);
    doc.TextItems[kClipboardSlot].FontFace = u"Georgia"_s;  // Copy Properties
    doc.UserPalette.Swatch2 = {9, 9, 9};
    doc.ColourValuesHex = 1;
    EXPECT_FALSE(history.Record(doc));

    doc.TextItems[0].Top = 300;
    history.Record(doc);
    // Changed after the last Record, yet Undo leaves it as it is.
    doc.StoryFontColor = {7, 7, 7};
    history.Undo(doc);
    EXPECT_EQ(doc.TextItems[0].Top, 20);
    EXPECT_EQ(doc.TextItems[kClipboardSlot].FontFace, u"Georgia"_s);
    EXPECT_EQ(doc.UserPalette.Swatch2, (RgbColor{9, 9, 9}));
    EXPECT_EQ(doc.StoryFontColor, (RgbColor{7, 7, 7}));
}

TEST(PageHistory, TypingIntoOneFieldIsOneStep)
{
    PageDocument doc = SamplePage();
    PageHistory history;
    history.Reset(doc);
    for (const QString& typed : {u"M"_s, u"My"_s, u"My page"_s}) {
        doc.PageTitle = typed;
        // Consecutive Typing records into the same field extend one step instead of adding three.
        history.Record(doc, ActionKind::Typing);
    }
    doc.ImageItems[4].AltTag = u"L"_s;  // another field: a step of its own
    history.Record(doc, ActionKind::Typing);
    doc.PageTitle = u"My page 2"_s;  // typing again after that: another step
    history.Record(doc, ActionKind::Typing);
    doc.TextItems[0].Left = 1;
    history.Record(doc);
    doc.TextItems[0].Left = 2;  // two nudges are two steps
    history.Record(doc);
    // Five steps: the merged title, the alt text, the second title edit and the two nudges.
    EXPECT_EQ(history.StepCount(), 5);

    for (int i = 0; i < 4; ++i) {
        history.Undo(doc);
    }
    // Four undos leave only the merged title typing, so the title has its last typed value.
    EXPECT_EQ(doc.PageTitle, u"My page"_s);
    history.Undo(doc);
    EXPECT_EQ(doc, SamplePage());
}

TEST(PageHistory, KeepsTheLastStepsUpToItsLimitAndResetClears)
{
    PageDocument doc = SamplePage();
    PageHistory history(PageHistory::kDefaultLimit);
    history.Reset(doc);
    for (int i = 1; i <= 250; ++i) {
        doc.TextItems[0].Top = i;
        history.Record(doc);
    }
    EXPECT_EQ(history.StepCount(), 200);
    while (history.CanUndo()) {
        history.Undo(doc);
    }
    // After 250 records only the last 200 remain, so the oldest reachable state is the one after
    // the 50th record, with Top 50.
    EXPECT_EQ(doc.TextItems[0].Top, 50);  // the oldest 50 steps are gone

    history.Reset(doc);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
}

}  // namespace

namespace {

// A command that changes many boxes at once names its step; the name is what Undo offers.
TEST(PageHistory, NamedCommandIsOneStepWithItsName)
{
    PageDocument doc = SamplePage();
    PageHistory history;
    history.Reset(doc);
    doc.TextItems[0].Left = 90;
    doc.TextItems[2].Left = 90;
    doc.ImageItems[4].Left = 90;
    // The given name replaces the one DescribeStep would make, and the three moves count as a
    // single step.
    EXPECT_TRUE(history.Record(doc, ActionKind::Other, u"Align Left"_s));
    EXPECT_EQ(history.StepCount(), 1);
    EXPECT_EQ(history.UndoName(), u"Align Left"_s);
    history.Undo(doc);
    EXPECT_EQ(doc.TextItems[2].Left, 30);
    EXPECT_EQ(history.RedoName(), u"Align Left"_s);
}

}  // namespace
