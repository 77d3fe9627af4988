/*
 * Tests DisplayBreaks, which returns the positions where a long line is cut so that no piece is
 * longer than a given length, and WithoutDisplayBreaks, which takes inserted break characters out
 * again. The cases show the choice of cut: after the last '>' in the second half of the window,
 * otherwise after a space, otherwise at the full length, and never inside a surrogate pair or
 * before a combining mark. IsLayoutReserved is checked on its own.
 */
#include "story/display_lines.h"

#include <gtest/gtest.h>

#include <QString>

#include <vector>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

// expected holds cut offsets from the start of the line; an empty list means the line stays whole.
struct BreakCase {
    const char* name;
    QString line;
    qsizetype maxLength;
    std::vector<qsizetype> expected;
};

// Lines built from pieces so that the expected cuts are plain to see.
QString Repeat(const char16_t* piece, int times)
{
    return QString::fromUtf16(piece).repeated(times);
}

TEST(DisplayBreaks, CutsLongLinesAtSafePoints)
{
    const QString surrogate = QString::fromUtf16(u"\U0001F600");  // two UTF-16 units
    // Worked example: in "aaaaaa<b>bbbbbbbbbbb" with length 10, the '>' at index 8 gives a cut at
    // 9; the 11 b's after it have no safe point, so the next cut is 9 + 10 = 19. Nine x's followed
    // by a surrogate pair would put a cut at 10 between its two units, so the cut moves back to 9.
    const BreakCase cases[] = {
        {"short line stays whole", u"<b>bold</b>"_s, 20, {}},
        {"exactly the longest stays whole", Repeat(u"x", 10), 10, {}},
        {"after the last > of the second half", u"aaaaaa<b>bbbbbbbbbbb"_s, 10, {9, 19}},
        {"after a space when no >", u"aaaaaaa bbbbbbbbbbb"_s, 10, {8, 18}},
        {"> wins over a later space", u"aaaaa>a b cccccccccc"_s, 10, {6, 16}},
        {"a > in the first half is too early", u"a>aaaaaaaaaaaaa"_s, 10, {10}},
        {"no safe point: at the longest", Repeat(u"x", 25), 10, {10, 20}},
        {"never inside a surrogate pair", Repeat(u"x", 9) + surrogate + u"yyyy"_s, 10, {9}},
        {"never before a combining mark", Repeat(u"x", 10) + u"\u0301yyyy"_s, 10, {9}},
    };
    for (const BreakCase& c : cases) {
        EXPECT_EQ(DisplayBreaks(c.line, c.maxLength), c.expected) << c.name;
    }
}

TEST(DisplayBreaks, EveryPieceFitsAndNothingIsLost)
{
    // Builds a line of over 20000 characters that mixes tags, words and runs of 1500 z's with no
    // safe point, so that every kind of cut occurs.
    QString line;
    for (int i = 0; line.size() < 20000; ++i) {
        line += i % 7 == 0 ? u"<span class=\"a\">"_s : u"word "_s;
        if (i % 13 == 0) {
            line += Repeat(u"z", 1500);  // longer than a display line without a safe point
        }
    }
    const std::vector<qsizetype> breaks = DisplayBreaks(line);
    qsizetype start = 0;
    // Each cut must be later than the last one, and each piece must fit the default length.
    for (const qsizetype at : breaks) {
        EXPECT_GT(at, start);
        EXPECT_LE(at - start, kDisplayLineLength);
        start = at;
    }
    EXPECT_LE(line.size() - start, kDisplayLineLength);
    // Joining the pieces with a break character each and taking the breaks out again gives the
    // line back.
    QString shown;
    std::vector<qsizetype> shownBreaks;
    start = 0;
    // shownBreaks records where each separator sits in the joined text, which is after the piece
    // plus the separators before it, not the cut offset in the original line.
    for (const qsizetype at : breaks) {
        shown += QStringView(line).sliced(start, at - start);
        shownBreaks.push_back(shown.size());
        shown += QChar::ParagraphSeparator;
        start = at;
    }
    shown += QStringView(line).sliced(start);
    EXPECT_EQ(WithoutDisplayBreaks(shown, shownBreaks), line);
}

TEST(DisplayBreaks, ReservedCharacters)
{
    EXPECT_TRUE(IsLayoutReserved(QChar(0xFDD0)));
    EXPECT_TRUE(IsLayoutReserved(QChar(0xFDD1)));
    EXPECT_FALSE(IsLayoutReserved(QChar(0xFDD2)));
    EXPECT_FALSE(IsLayoutReserved(QChar(kReservedStandIn)));
}

}  // namespace
