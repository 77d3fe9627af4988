/*
 * Tests the main window's decisions that need no window: when New, Open and Close ask to save, how
 * the example page is recognised, and the fixed texts of questions and warnings. They also cover
 * which windows answer which common keys, the lock entries and colours of the popup menus, and
 * where a popup lands near the screen's edge. Each test builds a PageDocument and a RunState by
 * hand, or calls the functions with plain values.
 */
#include "app/command_flow.h"
#include "app/common_keys.h"
#include "app/popup_menus.h"
#include "app/settings.h"
#include "model/page_rules.h"

#include "../qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

// The example page's path is built from this folder.
const QString kFolder = u"/usr/share/vellumo-dtp"_s;

TEST(CommandFlow, NewOpenAndCloseAskOnlyWhenThePageHoldsSomething)
{
    // After ResetPage the page holds nothing, so none of the three commands asks to save.
    PageDocument doc;
    RunState run;
    ResetPage(doc, run);
    EXPECT_EQ(DecideNew(doc, run), NewAction::Nothing);
    EXPECT_FALSE(OpenAsksToSave(doc));
    EXPECT_FALSE(CloseAsksToSave(doc, run));

    // Text slot 3 has a Kind and is placed, with no content at all, and that alone makes all three
    // commands ask.
    doc.TextItems[3].Kind = 1;  // a text class alone counts
    doc.TextItems[3].Placed = true;
    EXPECT_EQ(DecideNew(doc, run), NewAction::AskToSave);
    EXPECT_TRUE(OpenAsksToSave(doc));
    EXPECT_TRUE(CloseAsksToSave(doc, run));

    // Once quitting is confirmed, Close no longer asks. New and Open are not checked with this
    // flag.
    run.QuitConfirmed = kTrue;
    EXPECT_FALSE(CloseAsksToSave(doc, run));
}

// Only the page being the example page spares the question; the example page's path as the
// last file read (left by New or Save As, or restored from the settings) does not.
TEST(CommandFlow, TheExamplePageIsKnownByItsFlagNotByTheLastPathRead)
{
    PageDocument doc;
    RunState run;
    ResetPage(doc, run);
    doc.ImageItems[0].Placed = true;

    // Settings that restore the example page's path as the last file read leave ExampleOpen at
    // kFalse, so New and Close still ask.
    StoredSettings stored;
    stored.OpenFileNameVEL4 = ExamplePagePath(kFolder);
    ApplyStoredSettings(stored, QLocale::c(), run);
    EXPECT_EQ(run.ExampleOpen, kFalse);
    EXPECT_EQ(DecideNew(doc, run), NewAction::AskToSave);
    EXPECT_TRUE(CloseAsksToSave(doc, run));

    // With ExampleOpen set, New resets at once even though the last path read is another file.
    // Close does not ask, while Open still does.
    run.ExampleOpen = kTrue;
    run.LastOpenPath = u"/home/me/page.vel4"_s;
    EXPECT_EQ(DecideNew(doc, run), NewAction::ResetAtOnce);
    EXPECT_TRUE(OpenAsksToSave(doc));  // Open asks about the example page too
    EXPECT_FALSE(CloseAsksToSave(doc, run));
}

TEST(CommandFlow, QuestionsAndPaths)
{
    EXPECT_EQ(NewFileQuestion().Caption, u" New file"_s);
    EXPECT_EQ(OpenFileQuestion().Caption, u" 0pen file"_s);
    EXPECT_EQ(OpenFileQuestion().Question,
              u"Do you wish to save any changes to the current page before opening a new one?"_s);
    // Only a pair of quotes around the whole path is removed, and a path without quotes is
    // returned as it is.
    EXPECT_EQ(WithoutSurroundingQuotes(u"\"/tmp/a b.vel4\""_s), u"/tmp/a b.vel4"_s);
    EXPECT_EQ(WithoutSurroundingQuotes(u"/tmp/a.vel4"_s), u"/tmp/a.vel4"_s);
    // A single quote mark alone gives an empty string.
    EXPECT_EQ(WithoutSurroundingQuotes(u"\""_s), QString());

    // After ForgetExamplePageAsLastOpen, a last path ending in this file name is empty.
    RunState run;
    run.LastOpenPath = u"/x/Example_Page.k62m"_s;
    ForgetExamplePageAsLastOpen(run);
    EXPECT_TRUE(run.LastOpenPath.isEmpty());
    EXPECT_EQ(VersionText(run), u"Version 4.0\r\n\r\nBuild 029"_s);
}

TEST(CommandFlow, DisplayWarningNamesTheScreenSize)
{
    // A screen 1024 wide gives no warning even at 600 high, while 800 by 600 does. The text then
    // names that size.
    EXPECT_FALSE(DisplayResolutionWarning(1024, 600).has_value());
    const auto warning = DisplayResolutionWarning(800, 600);
    ASSERT_TRUE(warning.has_value());
    EXPECT_EQ(warning->Title, u"Inadequate Display Resolution"_s);
    EXPECT_EQ(warning->Text,
              u"Vellumo DTP requires a display resolution of at least\r\n1024 x 768 pixels.\r\n"
              u"\r\nYour current display is set to only 800 x 600 pixels.\r\nPlease adjust your "
              u"display properties before running\r\nthis program."_s);
}

TEST(CommonKeys, WhichWindowAnswersWhichKey)
{
    // Each window name maps to a set of four key flags. FrmName and frmBrowser get the empty set,
    // and names differ in letter case.
    const struct {
        const char16_t* window;
        CommonKeySet keys;
    } cases[] = {
        {u"FrmPage", {true, true, true, true}},
        {u"FrmImageList", {true, true, true, true}},
        {u"FrmTextDim", {true, true, false, true}},
        {u"FrmSaveInd", {true, false, true, true}},
        {u"FrmSplash", {true, false, true, true}},
        {u"FrmNameImage", {false, true, false, false}},
        {u"FrmName", {}},
        {u"frmBrowser", {}},
        {u"FrmPublish", {true, true, true, true}},
        {u"FrmPublishFolder", {true, false, true, true}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommonKeysOf(QStringView(c.window)), c.keys)
            << QString::fromUtf16(c.window).toStdString();
    }
    // The flags after the key are given by position. S gives Save only with the first flag set,
    // the second and third clear and the last set. Changing any one of these gives None.
    const CommonKeySet all{true, true, true, true};
    EXPECT_EQ(CommonCommandFor(CommonKey::S, true, false, false, all, true), CommonCommand::Save);
    EXPECT_EQ(CommonCommandFor(CommonKey::S, true, false, false, all, false), CommonCommand::None);
    EXPECT_EQ(CommonCommandFor(CommonKey::S, true, true, false, all, true), CommonCommand::None);
    EXPECT_EQ(CommonCommandFor(CommonKey::S, false, false, false, all, true), CommonCommand::None);
    // For FrmTextDim, whose set lacks one of the four keys, F9 gives None.
    EXPECT_EQ(
        CommonCommandFor(CommonKey::F9, false, false, false, CommonKeysOf(u"FrmTextDim"), true),
        CommonCommand::None);
    // F12 gives Preview with only the second flag set, even with the last flag clear. F1 gives
    // ShowMainHelp with every flag clear.
    EXPECT_EQ(CommonCommandFor(CommonKey::F12, false, true, false, all, false),
              CommonCommand::Preview);
    EXPECT_EQ(CommonCommandFor(CommonKey::F1, false, false, false, all, false),
              CommonCommand::ShowMainHelp);
}

TEST(PopupMenus, EntriesAndLooks)
{
    // A locked item can only be unlocked, and Delete is off. An unlocked item can be deleted but
    // not unlocked.
    EXPECT_EQ(LockEntriesFor(kTrue).LockEnabled, false);
    EXPECT_EQ(LockEntriesFor(kTrue).UnlockEnabled, true);
    EXPECT_EQ(LockEntriesFor(kTrue).DeleteEnabled, false);
    EXPECT_EQ(LockEntriesFor(kFalse).DeleteEnabled, true);
    EXPECT_EQ(LockEntriesFor(kFalse).UnlockEnabled, false);

    // The first flag gives the blue background. With the second flag clear, the text is grey (128,
    // 128, 128) whatever the first flag is.
    EXPECT_EQ(PopupEntryLook(true, true).Text, (RgbColor{255, 255, 255}));
    EXPECT_TRUE(PopupEntryLook(true, true).BlueBackground);
    EXPECT_EQ(PopupEntryLook(true, false).Text, (RgbColor{128, 128, 128}));
    EXPECT_TRUE(PopupEntryLook(true, false).BlueBackground);
    EXPECT_EQ(PopupEntryLook(false, false).Text, (RgbColor{128, 128, 128}));
    EXPECT_EQ(PopupEntryLook(false, true).Text, (RgbColor{0, 0, 0}));
}

TEST(PopupMenus, PlacementStaysOnTheScreen)
{
    // Inside the screen the popup lands at the sum of the three points: 100 + 1000 + 30 = 1130 and
    // 200 + 2000 + 40 = 2240.
    const PopupGeometry inside =
        PlacePopup({100, 200}, {1000, 2000}, {30, 40}, 2000, 3000, 28800, 16200);
    EXPECT_DOUBLE_EQ(inside.Left, 1130);
    EXPECT_DOUBLE_EQ(inside.Top, 2240);
    // The sums 27130 and 15240 plus the popup's 2000 by 3000 would pass 28800 by 16200. The popup
    // is pulled back to 28800 - 2000 - 500 = 26300 and 16200 - 3000 - 1500 = 11700.
    const PopupGeometry corner =
        PlacePopup({100, 200}, {27000, 15000}, {30, 40}, 2000, 3000, 28800, 16200);
    EXPECT_DOUBLE_EQ(corner.Left, 28800 - 2000 - 500);
    EXPECT_DOUBLE_EQ(corner.Top, 16200 - 3000 - 1500);
}

}  // namespace
