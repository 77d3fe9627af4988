// Quick colour entry: typed hexadecimal colours (and what is refused), the hexadecimal text the
// mixer shows, the recent colours list and how it survives the settings store.
#include "dialogs/colour_entry.h"

#include "../qt_printers.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <ostream>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace vellumo {
inline void PrintTo(const RgbColor& c, std::ostream* os)
{
    *os << '(' << c.Red << ',' << c.Green << ',' << c.Blue << ')';
}
}  // namespace vellumo

namespace {

struct HexCase {
    const char16_t* Text;
    std::optional<RgbColor> Colour;
};

const HexCase kHexCases[] = {
    {u"#8B4513", RgbColor{139, 69, 19}},
    {u"8B4513", RgbColor{139, 69, 19}},
    {u"#8b4513", RgbColor{139, 69, 19}},
    {u"  #FFFFFF ", RgbColor{255, 255, 255}},
    {u"000000", RgbColor{0, 0, 0}},
    {u"#853", RgbColor{136, 85, 51}},
    {u"#fA0", RgbColor{255, 170, 0}},
    // Refused: wrong lengths, marks and digits.
    {u"", std::nullopt},
    {u"#", std::nullopt},
    {u"853", std::nullopt},
    {u"#8B451", std::nullopt},
    {u"#8B45130", std::nullopt},
    {u"##8B4513", std::nullopt},
    {u"#8G4513", std::nullopt},
    {u"#8B 4513", std::nullopt},
    {u"8B4513#", std::nullopt},
    {u"0x8B4513", std::nullopt},
    {u"#12-345", std::nullopt},
    {u"#\uFF11\uFF12\uFF13", std::nullopt},  // full-width digits are no hexadecimal digits
};

TEST(ColourEntry, ParsesTheThreeHexForms)
{
    for (const HexCase& c : kHexCases) {
        const QString text = QString::fromUtf16(c.Text);
        EXPECT_EQ(ParseHexColour(text), c.Colour) << text.toStdString();
    }
}

TEST(ColourEntry, ShowsColourAsHex)
{
    EXPECT_EQ(HexColourText({139, 69, 19}), u"#8B4513"_s);
    EXPECT_EQ(HexColourText({0, 5, 255}), u"#0005FF"_s);
    // Out-of-range values of a damaged project are shown held to 0..255.
    EXPECT_EQ(HexColourText({-4, 300, 16}), u"#00FF10"_s);
}

TEST(ColourEntry, RecentColoursKeepEightLatestFirstWithoutRepeats)
{
    QList<RgbColor> recent;
    for (std::int16_t i = 1; i <= 9; ++i) {
        NoteRecentColour(recent, {i, 0, 0});
    }
    const QList<RgbColor> nineToTwo{{9, 0, 0}, {8, 0, 0}, {7, 0, 0}, {6, 0, 0},
                                    {5, 0, 0}, {4, 0, 0}, {3, 0, 0}, {2, 0, 0}};
    EXPECT_EQ(recent, nineToTwo);
    // A colour already in the list moves to the front instead of showing twice.
    NoteRecentColour(recent, {5, 0, 0});
    const QList<RgbColor> fiveFirst{{5, 0, 0}, {9, 0, 0}, {8, 0, 0}, {7, 0, 0},
                                    {6, 0, 0}, {4, 0, 0}, {3, 0, 0}, {2, 0, 0}};
    EXPECT_EQ(recent, fiveFirst);
    NoteRecentColour(recent, {5, 0, 0});
    EXPECT_EQ(recent, fiveFirst);
}

TEST(ColourEntry, RecentColoursTextSkipsWhatIsNoColour)
{
    EXPECT_EQ(RecentColoursText({{139, 69, 19}, {0, 0, 255}}), u"#8B4513 #0000FF"_s);
    EXPECT_EQ(RecentColoursText({}), QString());

    struct ReadCase {
        const char16_t* Text;
        QList<RgbColor> Colours;
    };
    const ReadCase cases[] = {
        {u"#8B4513 #0000FF", {{139, 69, 19}, {0, 0, 255}}},
        {u"", {}},
        {u"rubbish #zzzzzz 12 #8B4513  #8b4513 0000FF", {{139, 69, 19}, {0, 0, 255}}},
        {u"#010101 #020202 #030303 #040404 #050505 #060606 #070707 #080808 #090909",
         {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}, {6, 6, 6}, {7, 7, 7}, {8, 8, 8}}},
    };
    for (const ReadCase& c : cases) {
        const QString text = QString::fromUtf16(c.Text);
        EXPECT_EQ(RecentColoursFromText(text), c.Colours) << text.toStdString();
    }
}

// The list goes into its own group of the store and comes back whole, beside the start-up
// values, which it leaves alone.
TEST(ColourEntry, RecentColoursSurviveTheSettingsStore)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"settings.ini"_s);
    const QList<RgbColor> recent{{139, 69, 19}, {0, 0, 255}, {255, 255, 255}};
    {
        QSettings store(path, QSettings::IniFormat);
        store.setValue(u"Startup/HTMLFileName"_s, u"/tmp/page.html"_s);
        WriteRecentColours(store, recent);
    }
    QSettings store(path, QSettings::IniFormat);
    EXPECT_EQ(ReadRecentColours(store), recent);
    EXPECT_EQ(store.value(u"Startup/HTMLFileName"_s).toString(), u"/tmp/page.html"_s);
    EXPECT_EQ(store.childGroups(), (QStringList{u"ColourMixer"_s, u"Startup"_s}));

    // A store without the list gives an empty row; a hand-edited one gives what it can.
    QSettings empty(dir.filePath(u"none.ini"_s), QSettings::IniFormat);
    EXPECT_TRUE(ReadRecentColours(empty).isEmpty());
    struct EditedCase {
        const char* Line;
        QList<RgbColor> Colours;
    };
    const EditedCase edited[] = {
        {"RecentColours=#8B4513, 0000ff, red", {{139, 69, 19}, {0, 0, 255}}},
        {"RecentColours=@Invalid()", {}},
        {"RecentColours=", {}},
    };
    for (const EditedCase& c : edited) {
        const QString name = dir.filePath(u"edited.ini"_s);
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("[ColourMixer]\n") + c.Line + '\n');
        file.close();
        QSettings hand(name, QSettings::IniFormat);
        EXPECT_EQ(ReadRecentColours(hand), c.Colours) << c.Line;
    }
}

}  // namespace
