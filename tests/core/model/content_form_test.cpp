#include "model/content_form.h"

#include "io/codepage.h"

#include "../qt_printers.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

TEST(ContentForm, QuotesBecomeTripleBraces)
{
    EXPECT_EQ(StoryToFileForm(u"<a href=\"x.html\">x</a>"), u"<a href=}}}x.html}}}>x</a>"_s);
    EXPECT_EQ(StoryFromFileForm(u"<a href=}}}x.html}}}>x</a>"), u"<a href=\"x.html\">x</a>"_s);
    // Files from earlier versions: every "}}}" reads as a quote, scanning from the left.
    EXPECT_EQ(StoryFromFileForm(u"}}}}}}}"), u"\"\"}"_s);
}

TEST(ContentForm, EveryStoryRoundTrips)
{
    const QString cases[] = {
        u""_s,
        u"}}}"_s,
        u"}}}}"_s,
        u"\"}"_s,
        u"}\""_s,
        u"a}b"_s,
        u"}}}<p>x</p>"_s,
        u"&#125;"_s,
        u"&#0125;"_s,
        u"&#38;"_s,
        u"&#38;amp;"_s,
        u"&#38;#125;"_s,
        u"&#34;"_s,
        u"&}"_s,
        u"&\""_s,
        u"css { a: b }}"_s,
        u"&#12354;"_s,
        u"&#937; typed beside a real \u03a9 and \u2192"_s,
        u"&#8364; typed beside a real \u20ac"_s,
        u"&#150; typed"_s,
        u"\U0001F600 &#128512; &#0128512;"_s,
        u"\r\n\",,\"\r\n"_s,
    };
    for (const QString& story : cases) {
        const QString stored = StoryToFileForm(story);
        EXPECT_FALSE(stored.contains(u'"')) << story.toStdString();
        EXPECT_EQ(DecodeCp1252(EncodeCp1252(stored)), stored) << "the code page holds it all";
        EXPECT_EQ(StoryFromFileForm(stored), story) << story.toStdString();
    }
}

// A story in the original format is the markup as typed with "}}}" for each quote: references
// in it stay text, except those to characters the code page cannot hold (a page shows them the
// same either way) and the brace reference of the program's own earlier files.
TEST(ContentForm, OlderStoriesReadAsTyped)
{
    const struct {
        QString Stored;
        QString Read;
    } cases[] = {
        {u"&#38;amp; &amp; &#34; &#150; &#8364; &#x3A9;"_s,
         u"&#38;amp; &amp; &#34; &#150; &#8364; &#x3A9;"_s},
        {u"&#38;#125; &#38;#38;"_s, u"&#38;#125; &#38;#38;"_s},
        {u"<p class=}}}a}}}>&#937;</p>"_s, u"<p class=\"a\">\u03a9</p>"_s},
        {u"&#125;}}}&#125;"_s, u"}\"}"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StoryFromFileForm(c.Stored), c.Read) << c.Stored.toStdString();
    }
}

// A control character from 128 to 159 has no byte and no reference that reads back as it (a
// browser reads "&#150;" as a dash): it is kept as the reference, which a page shows the way it
// showed the character.
TEST(ContentForm, ControlCharactersOfTheHighRangeBecomeReferences)
{
    EXPECT_EQ(StoryFromFileForm(StoryToFileForm(u"a\u0096b")), u"a&#150;b"_s);
}

// Stories made of the pieces that interact: quotes, braces, ampersands and the parts of
// references, including references that read as characters.
TEST(ContentForm, GeneratedStoriesRoundTrip)
{
    const std::array<QString, 14> pieces = {u"}"_s, u"\""_s, u"&"_s,      u"#"_s,   u";"_s,
                                            u"0"_s, u"1"_s,  u"125"_s,    u"937"_s, u"38"_s,
                                            u"a"_s, u" "_s,  u"\u03a9"_s, u"&#"_s};
    std::mt19937 random(1234);
    for (int n = 0; n < 20000; ++n) {
        QString story;
        const int length = static_cast<int>(random() % 10);
        for (int i = 0; i < length; ++i) {
            story += pieces[random() % pieces.size()];
        }
        const QString stored = StoryToFileForm(story);
        ASSERT_FALSE(stored.contains(u'"')) << story.toStdString();
        ASSERT_EQ(StoryFromFileForm(stored), story) << story.toStdString();
    }
}

TEST(ContentForm, TakingTheStoryLeavesItOnceAsContent)
{
    TextItem item;
    item.ContentForFile = u"<a href=}}}x}}}>&#937;</a>"_s;
    TakeStoryFromFileForm(item);
    EXPECT_EQ(item.Content, u"<a href=\"x\">\u03a9</a>"_s);
    EXPECT_TRUE(item.ContentForFile.isEmpty());
    TakeStoryFromFileForm(item);  // nothing left to take: the story stays
    EXPECT_EQ(item.Content, u"<a href=\"x\">\u03a9</a>"_s);
}

TEST(ContentForm, QouteRidBuildsTheSlotsFileForm)
{
    PageDocument doc;
    doc.TextItems[3].Content = u"\"hi\""_s;
    QouteRid(doc, 3);
    EXPECT_EQ(doc.TextItems[3].ContentForFile, u"}}}hi}}}"_s);
}

}  // namespace
