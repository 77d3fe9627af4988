/*
 * Tests slot management: searching for the first free text or image slot, checking a typed name
 * against every name on the page, the name character filter and message texts, and deleting slots.
 * The fixture starts from a reset page, then takes text slots 0, 1 (a class) and 6 and image slot
 * 0 under custom names. Each test therefore sees placed boxes, a class, a renamed slot and free
 * slots side by side.
 */
#include "model/page_rules.h"
#include "model/slots.h"

#include "../qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

struct Slots : ::testing::Test {
    PageDocument doc;
    RunState run;
    void SetUp() override
    {
        ResetPage(doc, run);
        doc.TextItems[0].Placed = true;
        doc.TextItems[0].Name = u"intro"_s;
        doc.TextItems[1].Placed = true;
        doc.TextItems[1].Kind = 1;
        doc.TextItems[1].Name = u"note"_s;
        doc.ImageItems[0].Placed = true;
        doc.ImageItems[0].Name = u"Logo"_s;
        doc.TextItems[6].Placed = true;
        doc.TextItems[6].Name = u"renamed"_s;  // its default name text7 stays taken
    }
};

TEST_F(Slots, FreeSlotSearchSkipsBoxesAndClasses)
{
    // Text slots 0 and 1 are taken, so the search returns 2; only image slot 0 is placed, so that
    // search returns 1.
    EXPECT_EQ(FindFreeTextSlot(doc), 2);
    EXPECT_EQ(FindFreeImageSlot(doc), 1);
    for (int i = 0; i < kSlotCount; ++i) {
        doc.TextItems[i].Kind = 1;  // fifty classes leave no room for a text box
        doc.ImageItems[i].Placed = true;
    }
    // With no slot left, both searches return -1 rather than an index.
    EXPECT_EQ(FindFreeTextSlot(doc), -1);
    EXPECT_EQ(FindFreeImageSlot(doc), -1);
}

TEST_F(Slots, NamingRules)
{
    // Names compare without regard to case across both families. They clash with current names and
    // with the default names of free and renamed slots, but never with the checked slot's own
    // current or default name. ClashingName reports the existing spelling, for example "note" for
    // a typed "NOTE".
    const struct {
        SlotFamily family;
        int slot;
        const char16_t* typed;
        NameVerdict verdict;
        const char16_t* clash;
    } cases[] = {
        {SlotFamily::Text, 0, u"", NameVerdict::Empty, u""},
        {SlotFamily::Text, 0, u"9lives", NameVerdict::StartsWithDigit, u""},
        {SlotFamily::Image, 0, u"0", NameVerdict::StartsWithDigit, u""},
        {SlotFamily::Text, 0, u"INTRO", NameVerdict::Accept, u""},  // case change alone
        {SlotFamily::Text, 0, u"header", NameVerdict::Accept, u""},
        {SlotFamily::Text, 0, u"NOTE", NameVerdict::Duplicate, u"note"},  // a class
        {SlotFamily::Text, 0, u"logo", NameVerdict::Duplicate, u"Logo"},  // an image box
        {SlotFamily::Image, 0, u"Intro", NameVerdict::Duplicate, u"intro"},
        {SlotFamily::Text, 0, u"Text5", NameVerdict::Duplicate, u"text5"},  // a free slot
        {SlotFamily::Text, 0, u"image50", NameVerdict::Duplicate, u"image50"},
        {SlotFamily::Text, 0, u"text7", NameVerdict::Duplicate,
         u"text7"},                                                 // renamed slot's default
        {SlotFamily::Text, 6, u"text7", NameVerdict::Accept, u""},  // its own default name
        {SlotFamily::Text, 0, u"text1", NameVerdict::Accept, u""},
        {SlotFamily::Image, 0, u"image1", NameVerdict::Accept, u""},
        {SlotFamily::Image, 0, u"text1", NameVerdict::Duplicate, u"text1"},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        const NameCheck check = CheckSlotName(doc, c.family, c.slot, typed);
        // The typed text is streamed on failure so the failing row can be identified.
        EXPECT_EQ(check.Verdict, c.verdict) << typed.toStdString();
        EXPECT_EQ(check.ClashingName, QString::fromUtf16(c.clash)) << typed.toStdString();
    }
}

TEST_F(Slots, NameCharacterFilterAndMessages)
{
    // Only ASCII letters, digits and underscore pass; space, punctuation, a quote, a control
    // character and an accented letter are all refused.
    for (const QChar c : u"azAZ09_"_s) {
        EXPECT_TRUE(IsNameCharacter(c)) << int(c.unicode());
    }
    for (const QChar c : u" -.\"\b\u00e9@"_s) {
        EXPECT_FALSE(IsNameCharacter(c)) << int(c.unicode());
    }
    // The two families use different capitalization in this title.
    EXPECT_EQ(StartsWithDigitMessage(SlotFamily::Text).Title, u"Name Starts With a Number"_s);
    EXPECT_EQ(StartsWithDigitMessage(SlotFamily::Image).Title, u"Name starts with a number"_s);
    EXPECT_EQ(StartsWithDigitMessage(SlotFamily::Image).Text,
              u"Names cannot start with numbers. "_s);
    // The text-family message quotes the typed name, while the image-family message quotes the
    // existing name it clashes with.
    const Message text = DuplicateNameMessage(SlotFamily::Text, u"NOTE"_s, u"note"_s);
    EXPECT_EQ(text.Title, u"Duplicate Name"_s);
    EXPECT_EQ(text.Text,
              u"There is already a box named \"NOTE\".\r\nPlease choose a different name"_s);
    EXPECT_EQ(DuplicateNameMessage(SlotFamily::Image, u"NOTE"_s, u"note"_s).Text,
              u"There is already a box named \"note\".\r\nPlease choose a different name"_s);
}

TEST_F(Slots, DeletingATextSlotRestoresDefaultsButKeepsListState)
{
    TextItem& item = doc.TextItems[0];
    item.ListState = 1;
    item.BorderStyle = u"dotted"_s;
    item.LetterSpacingText = u"0,5"_s;
    item.LetterSpacingCss = u"0.5"_s;
    item.Content = u"<p>x</p>"_s;
    item.Top = 99;
    // Deleting restores NewTextItem for the same index except ListState, and the slot becomes the
    // first free text slot again.
    DeleteTextSlot(doc, 0);
    TextItem expected = NewTextItem(0);
    expected.ListState = 1;
    EXPECT_EQ(item, expected);
    EXPECT_EQ(FindFreeTextSlot(doc), 0);
}

TEST_F(Slots, DeletingAnImageSlotKeepsImageUrlAndRecomputesTheListFlag)
{
    run.ImageBoxesExist = kTrue;
    doc.ImageItems[0].ImageUrl = u"file:///x.gif"_s;
    doc.ImageItems[0].Locked = kTrue;
    // ImageUrl survives the delete, and ImageBoxesExist is recomputed from the slots still placed:
    // false once the only image is gone, true while slot 4 remains after slot 3 is deleted.
    DeleteImageSlot(doc, run, 0);
    ImageItem expected = NewImageItem(0);
    expected.ImageUrl = u"file:///x.gif"_s;
    EXPECT_EQ(doc.ImageItems[0], expected);
    EXPECT_EQ(run.ImageBoxesExist, kFalse);

    doc.ImageItems[3].Placed = true;
    doc.ImageItems[4].Placed = true;
    DeleteImageSlot(doc, run, 3);
    EXPECT_EQ(run.ImageBoxesExist, kTrue);
}

}  // namespace
