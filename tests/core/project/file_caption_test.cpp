#include "project/file_caption.h"

#include <gtest/gtest.h>

namespace vellumo {
namespace {

using namespace Qt::Literals::StringLiterals;

// A path of exactly `length` characters: "/" and then the characters "a".."z" over and over,
// so that where a cut falls can be read from the result.
QString PathOfLength(int length)
{
    QString path = u"/"_s;
    for (int i = 1; i < length; ++i) {
        path += QChar(u'a' + (i - 1) % 26);
    }
    return path;
}

TEST(FileCaption, LongPathsAreShortenedToHeadAndTail)
{
    const struct {
        QString Path;
        QString Caption;
    } cases[] = {
        {QString(), u"Vellumo DTP V4 - "_s},
        {u"/home/ann/page.vel4"_s, u"Vellumo DTP V4 - /home/ann/page.vel4"_s},
        {PathOfLength(74), u"Vellumo DTP V4 - "_s + PathOfLength(74)},
        {PathOfLength(75), u"Vellumo DTP V4 - "_s + PathOfLength(75).left(30) + u"...."_s +
                               PathOfLength(75).right(42)},
        {PathOfLength(80), u"Vellumo DTP V4 - /abcdefghijklmnopqrstuvwxyzabc"_s
                           u"....lmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyza"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CaptionBaseForFile(c.Path), c.Caption) << c.Path.size();
    }
}

// A character outside the 16-bit range counts once and is never cut in half.
TEST(FileCaption, SurrogatePairsCountAsOneCharacter)
{
    const QString emoji = u"😀"_s;
    const QString shortPath = PathOfLength(73) + emoji;  // 74 characters, 75 UTF-16 units
    EXPECT_EQ(CaptionBaseForFile(shortPath), u"Vellumo DTP V4 - "_s + shortPath);

    const QString head = PathOfLength(29) + emoji;  // the 30th character is the emoji
    const QString tail = emoji + PathOfLength(41);  // so is the 42nd from the end
    const QString longPath = head + u"-middle-"_s + tail;
    EXPECT_EQ(CaptionBaseForFile(longPath), u"Vellumo DTP V4 - "_s + head + u"...."_s + tail);
}

TEST(FileCaption, SetFileCaptionSetsTheBaseOfTheMainCaption)
{
    RunState run;
    run.ZoomSuffix = u"  (Zoom 150%)"_s;
    SetFileCaption(run, u"/tmp/a.vel4"_s);
    EXPECT_EQ(run.CaptionBase, u"Vellumo DTP V4 - /tmp/a.vel4"_s);
    EXPECT_EQ(run.MainCaption(), u"Vellumo DTP V4 - /tmp/a.vel4  (Zoom 150%)"_s);
    SetFileCaption(run, QString());
    EXPECT_EQ(run.MainCaption(), u"Vellumo DTP V4 -   (Zoom 150%)"_s);
}

}  // namespace
}  // namespace vellumo
