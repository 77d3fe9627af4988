#include "model/content_form.h"

#include "../qt_printers.h"

#include <gtest/gtest.h>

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
        u""_s,    u"}}}"_s,         u"}}}}"_s,          u"\"}"_s,      u"}\""_s,
        u"a}b"_s, u"}}}<p>x</p>"_s, u"&#125;"_s,        u"&#38;"_s,    u"&#38;#125;"_s,
        u"&}"_s,  u"&\""_s,         u"css { a: b }}"_s, u"&#12354;"_s, u"\r\n\",,\"\r\n"_s,
    };
    for (const QString& story : cases) {
        const QString stored = StoryToFileForm(story);
        EXPECT_FALSE(stored.contains(u'"')) << story.toStdString();
        EXPECT_EQ(StoryFromFileForm(stored), story) << story.toStdString();
    }
}

TEST(ContentForm, GeneratedStoriesRoundTrip)
{
    const QString alphabet = u"}\"&#;0123a8 "_s;
    std::mt19937 random(1234);
    for (int n = 0; n < 20000; ++n) {
        QString story;
        const int length = static_cast<int>(random() % 14);
        for (int i = 0; i < length; ++i) {
            story += alphabet[static_cast<qsizetype>(random() % alphabet.size())];
        }
        ASSERT_EQ(StoryFromFileForm(StoryToFileForm(story)), story) << story.toStdString();
    }
}

TEST(ContentForm, QouteRidBuildsTheSlotsFileForm)
{
    PageDocument doc;
    doc.TextItems[3].Content = u"\"hi\""_s;
    QouteRid(doc, 3);
    EXPECT_EQ(doc.TextItems[3].ContentForFile, u"}}}hi}}}"_s);
}

}  // namespace
