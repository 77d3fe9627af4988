/*
 * Checks the bytes the project writer produces by splitting them with SplitFile into records and
 * items and comparing them with the expected layout. A new page pins down the first record byte
 * for byte and the overall shape of 50 records of 63 items. The layout tests give each page-wide
 * and per-slot field a number or text of its own through tables of accessors, then look each one
 * up by record and 1-based position. Further tests cover page height rounding, the story's
 * quote-free form, Windows-1252 texts and saving to disk.
 */
#include "project/project_writer.h"

#include "project_test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace vellumo {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::ItemGrid;
using test::SplitFile;

// A default page as ResetToNewPage leaves it; each test builds its own, so no value carries over
// between tests.
PageDocument NewPage()
{
    PageDocument doc;
    test::ResetToNewPage(doc);
    return doc;
}

TEST(ProjectWriterNewPage, FirstRecordIsByteExact)
{
    // SplitFile is usable here because a new page's texts hold no commas or line breaks; joining
    // record 0 back with commas rebuilds its line without the CRLF.
    const ItemGrid grid = SplitFile(ProjectFileBytes(NewPage()));
    ASSERT_FALSE(grid.isEmpty());
    EXPECT_EQ(grid[0].join(','),
              QByteArray(R"("Vellumo DTP V4",0,1000,0,0,"text1","image1",0,0,0,0,0,0,0,0,"",)"
                         R"(17,17,150,150,"","",3,"",0,17,17,150,150,10,"Arial",0,0,0,"","",120,)"
                         R"(0,0,0,0,"solid",0,-1,0,0,0,0,0,0,0,0,-1,0,0,0,0,0,255,255,255,0,3)"));
}

TEST(ProjectWriterNewPage, HoldsFiftyRecordsOfSixtyThreeItems)
{
    const QByteArray bytes = ProjectFileBytes(NewPage());
    EXPECT_TRUE(bytes.startsWith(R"("Vellumo DTP V4",0,1000,0,0,"text1","image1",)"));
    EXPECT_TRUE(bytes.endsWith(",3\r\n"));
    // With 50 of each, every CR is followed by LF and every LF follows a CR, so records end only
    // in CRLF, the last one included.
    EXPECT_EQ(bytes.count("\r\n"), 50);
    EXPECT_EQ(bytes.count('\n'), 50);
    EXPECT_EQ(bytes.count('\r'), 50);

    const ItemGrid grid = SplitFile(bytes);
    ASSERT_EQ(grid.size(), 50);
    // Record i belongs to slot i: items 6 and 7 hold that slot's default text and image names,
    // quoted, and item 63 is 3 in every record.
    for (int i = 0; i < grid.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(grid[i].size(), 63);
        EXPECT_EQ(grid[i][5], '"' + DefaultTextName(i).toLatin1() + '"');
        EXPECT_EQ(grid[i][6], '"' + DefaultImageName(i).toLatin1() + '"');
        EXPECT_EQ(grid[i][62], "3");
    }
    // The leading page-wide columns differ per record: record 1 starts with "none" and 700 where
    // record 0 holds the header and 1000.
    EXPECT_TRUE(grid[1].join(',').startsWith(R"("none",0,700,0,0,"text2","image2",)"));
}

// Where each page-wide 16-bit value lives: record and 1-based position. The lambdas name their
// return types: clang-format 14 takes "-> auto&" inside a braced list for the end of a block.
using Int16Field = std::function<std::int16_t&(PageDocument&)>;
using ColourField = std::function<RgbColor&(PageDocument&)>;
using TextField = std::function<QString&(PageDocument&)>;

// Record is a 0-based index into the grid, as the rows at record 0 show, while Position counts
// from 1. Field reaches the value in a document, so the test can set it and know where it must
// land.
struct PagePosition {
    int Record;
    int Position;
    Int16Field Field;
};

// A colour takes `components` records of one column, from `record` on.
void AddColour(std::vector<PagePosition>& rows, int record, int position, ColourField colour,
               int components = 3)
{
    // One accessor per component in Red, Green, Blue order, so component k lands in record + k;
    // with components 2 only Red and Green are placed.
    const Int16Field parts[] = {
        [colour](PageDocument& d) -> std::int16_t& { return colour(d).Red; },
        [colour](PageDocument& d) -> std::int16_t& { return colour(d).Green; },
        [colour](PageDocument& d) -> std::int16_t& { return colour(d).Blue; },
    };
    for (int k = 0; k < components; ++k) {
        rows.push_back({record + k, position, parts[k]});
    }
}

std::vector<PagePosition> PagePositions()
{
    using D = PageDocument;
    using F = std::int16_t;
    // Single values: position 2 of records 1 to 7, position 3 of records 1 to 4 and 8, and single
    // items in positions 4 and 9 of records 0 to 2.
    std::vector<PagePosition> rows = {
        {1, 2, [](D& d) -> F& { return d.LinkStyleActive; }},
        {2, 2, [](D& d) -> F& { return d.ScrollbarActive; }},
        {3, 2, [](D& d) -> F& { return d.MarginsVisible; }},
        {4, 2, [](D& d) -> F& { return d.StandardsMode; }},
        {5, 2, [](D& d) -> F& { return d.LinkStyle.Link.Transparent; }},
        {6, 2, [](D& d) -> F& { return d.LinkStyle.Visited.Transparent; }},
        {7, 2, [](D& d) -> F& { return d.LinkStyle.Hover.Transparent; }},
        {1, 3, [](D& d) -> F& { return d.PageWidth; }},
        {2, 3, [](D& d) -> F& { return d.MarginLeft; }},
        {3, 3, [](D& d) -> F& { return d.MarginTop; }},
        {4, 3, [](D& d) -> F& { return d.GridSize; }},
        {8, 3, [](D& d) -> F& { return d.BackgroundImageMode; }},
        {0, 4, [](D& d) -> F& { return d.UserPalette.Swatch3.Blue; }},
        {0, 9, [](D& d) -> F& { return d.SnapSize; }},
        {1, 9, [](D& d) -> F& { return d.SnapTopLeftOnly; }},
        {2, 9, [](D& d) -> F& { return d.ColourValuesHex; }},
    };
    // Colours run down a column in threes. Swatch3 starts at record 48, so only its Red and Green
    // fit, in records 48 and 49; its Blue is the row at record 0, position 4 above.
    const struct {
        int Record;
        int Position;
        ColourField Colour;
        int Components = 3;
    } colours[] = {
        {5, 3, [](D& d) -> RgbColor& { return d.PageBackColor; }},
        {9, 3, [](D& d) -> RgbColor& { return d.LinkStyle.Link.TextColor; }},
        {12, 3, [](D& d) -> RgbColor& { return d.LinkStyle.Link.BackColor; }},
        {15, 3, [](D& d) -> RgbColor& { return d.LinkStyle.Hover.BackColor; }},
        {18, 3, [](D& d) -> RgbColor& { return d.ScrollbarScheme.Light3dColor; }},
        {21, 3, [](D& d) -> RgbColor& { return d.ScrollbarScheme.HighlightColor; }},
        {24, 3, [](D& d) -> RgbColor& { return d.ScrollbarScheme.ShadowColor; }},
        {27, 3, [](D& d) -> RgbColor& { return d.ScrollbarScheme.DarkShadowColor; }},
        {30, 3, [](D& d) -> RgbColor& { return d.ScrollbarScheme.FaceColor; }},
        {33, 3, [](D& d) -> RgbColor& { return d.ScrollbarScheme.TrackColor; }},
        {36, 3, [](D& d) -> RgbColor& { return d.ScrollbarScheme.ArrowColor; }},
        {39, 3, [](D& d) -> RgbColor& { return d.StoryFontColor; }},
        {42, 3, [](D& d) -> RgbColor& { return d.UserPalette.Swatch1; }},
        {45, 3, [](D& d) -> RgbColor& { return d.UserPalette.Swatch2; }},
        {48, 3, [](D& d) -> RgbColor& { return d.UserPalette.Swatch3; }, 2},
        {1, 4, [](D& d) -> RgbColor& { return d.UserPalette.Swatch4; }},
        {4, 4, [](D& d) -> RgbColor& { return d.LinkStyle.Hover.TextColor; }},
        {7, 4, [](D& d) -> RgbColor& { return d.LinkStyle.Visited.BackColor; }},
        {10, 4, [](D& d) -> RgbColor& { return d.LinkStyle.Visited.TextColor; }},
    };
    for (const auto& c : colours) {
        AddColour(rows, c.Record, c.Position, c.Colour, c.Components);
    }
    return rows;
}

// Position 1 of records 1 to 12.
std::vector<TextField> PageTexts()
{
    using D = PageDocument;
    return {
        [](D& d) -> QString& { return d.LinkStyle.Link.Decoration; },
        [](D& d) -> QString& { return d.LinkStyle.Link.Weight; },
        [](D& d) -> QString& { return d.LinkStyle.Link.FontStyle; },
        [](D& d) -> QString& { return d.LinkStyle.Visited.Decoration; },
        [](D& d) -> QString& { return d.LinkStyle.Visited.Weight; },
        [](D& d) -> QString& { return d.LinkStyle.Visited.FontStyle; },
        [](D& d) -> QString& { return d.LinkStyle.Hover.Decoration; },
        [](D& d) -> QString& { return d.LinkStyle.Hover.Weight; },
        [](D& d) -> QString& { return d.LinkStyle.Hover.FontStyle; },
        [](D& d) -> QString& { return d.PageTitle; },
        [](D& d) -> QString& { return d.BackgroundImageFile; },
        [](D& d) -> QString& { return d.WebImagePath; },
    };
}

// Every page value gets a number of its own; each must appear in its place and nowhere else
// in the page columns, which otherwise hold 0 or an empty text.
TEST(ProjectWriterLayout, PageValuesAreInTheirPackedPositions)
{
    PageDocument doc = NewPage();
    const auto positions = PagePositions();
    // 72 values: 7 in position 2 (records 1-7), 49 in position 3 (records 1-49), 13 in position 4
    // (records 0-12) and 3 in position 9 (records 0-2).
    ASSERT_EQ(positions.size(), 7U + 49U + 13U + 3U);
    for (std::size_t k = 0; k < positions.size(); ++k) {
        // Values 1000 to 1071 are distinct, fit in 16 bits and differ from the 0 in unused cells,
        // so a value in the wrong place cannot match.
        positions[k].Field(doc) = static_cast<std::int16_t>(1000 + k);
    }
    // The page height takes no int16 reference, so it is set on its own; it fills record 0,
    // position 3, the one cell of that column the table leaves free.
    doc.PageHeight = 4321;
    const auto texts = PageTexts();
    for (std::size_t k = 0; k < texts.size(); ++k) {
        texts[k](doc) = u"page_text_"_s + QString::number(k + 1);
    }

    // Position 1 of records 13 to 49 holds an empty quoted text; the empty item given to records 0
    // to 12 is always replaced below by the header or a page text. Positions 2, 3, 4, 9, 12, 13
    // and 14 default to 0.
    ItemGrid expected(50, QList<QByteArray>(63));
    for (int i = 0; i < 50; ++i) {
        expected[i][0] = i <= 12 ? "" : "\"\"";
        for (int pos : {2, 3, 4, 9, 12, 13, 14}) {
            expected[i][pos - 1] = "0";
        }
    }
    expected[0][0] = "\"Vellumo DTP V4\"";
    expected[0][2] = "4321";
    for (std::size_t k = 0; k < texts.size(); ++k) {
        expected[int(k) + 1][0] = "\"page_text_" + QByteArray::number(int(k) + 1) + '"';
    }
    for (std::size_t k = 0; k < positions.size(); ++k) {
        expected[positions[k].Record][positions[k].Position - 1] =
            QByteArray::number(int(1000 + k));
    }

    const ItemGrid grid = SplitFile(ProjectFileBytes(doc));
    ASSERT_EQ(grid.size(), 50);
    for (int i = 0; i < 50; ++i) {
        // Only the page columns are compared; the remaining positions hold slot values, checked in
        // the next test.
        for (int pos : {1, 2, 3, 4, 9, 12, 13, 14}) {
            EXPECT_EQ(grid[i][pos - 1], expected[i][pos - 1]) << "record " << i << " pos " << pos;
        }
    }
}

// Where each value of a slot lives: 1-based position and the field, text or number.
struct SlotNumber {
    int Position;
    // Set takes a 32-bit value so the 32-bit Top and Height fields can receive numbers beyond 16
    // bits; every other field narrows it to int16.
    std::function<void(TextItem&, ImageItem&, std::int32_t)> Set;
};
struct SlotText {
    int Position;
    std::function<QString&(TextItem&, ImageItem&)> Field;
};

// Positions 17, 19, 26 and 28 are image and text Top and Height; they store v * 1000 so the
// written number exceeds 16 bits.
std::vector<SlotNumber> SlotNumbers()
{
    using T = TextItem;
    using I = ImageItem;
    using V = std::int32_t;
    using S = std::int16_t;
    return {
        {5, [](T& t, I&, V v) { t.ListState = S(v); }},
        {8, [](T& t, I&, V v) { t.AutoHeight = S(v); }},
        {10, [](T& t, I&, V v) { t.Kind = S(v); }},
        {11, [](T&, I& i, V v) { i.WebFileNameStart = S(v); }},
        {15, [](T&, I& i, V v) { i.Locked = S(v); }},
        {17, [](T&, I& i, V v) { i.Top = v * 1000; }},
        {18, [](T&, I& i, V v) { i.Left = S(v); }},
        {19, [](T&, I& i, V v) { i.Height = v * 1000; }},
        {20, [](T&, I& i, V v) { i.Width = S(v); }},
        {23, [](T&, I& i, V v) { i.Order = S(v); }},
        {25, [](T& t, I&, V v) { t.Locked = S(v); }},
        {26, [](T& t, I&, V v) { t.Top = v * 1000; }},
        {27, [](T& t, I&, V v) { t.Left = S(v); }},
        {28, [](T& t, I&, V v) { t.Height = v * 1000; }},
        {29, [](T& t, I&, V v) { t.Width = S(v); }},
        {30, [](T& t, I&, V v) { t.FontSize = S(v); }},
        {32, [](T& t, I&, V v) { t.Bold = S(v); }},
        {33, [](T& t, I&, V v) { t.Italic = S(v); }},
        {34, [](T& t, I&, V v) { t.LetterSpacing = S(v); }},
        {37, [](T& t, I&, V v) { t.LineSpacing = S(v); }},
        {38, [](T& t, I&, V v) { t.FontColor.Red = S(v); }},
        {39, [](T& t, I&, V v) { t.FontColor.Green = S(v); }},
        {40, [](T& t, I&, V v) { t.FontColor.Blue = S(v); }},
        {41, [](T& t, I&, V v) { t.TextAlign = S(v); }},
        {43, [](T& t, I&, V v) { t.BorderWidth = S(v); }},
        {44, [](T& t, I&, V v) { t.BorderSidesApart = S(v); }},
        {45, [](T& t, I&, V v) { t.BorderTop = S(v); }},
        {46, [](T& t, I&, V v) { t.BorderLeft = S(v); }},
        {47, [](T& t, I&, V v) { t.BorderRight = S(v); }},
        {48, [](T& t, I&, V v) { t.BorderBottom = S(v); }},
        {49, [](T& t, I&, V v) { t.BorderColor.Red = S(v); }},
        {50, [](T& t, I&, V v) { t.BorderColor.Green = S(v); }},
        {51, [](T& t, I&, V v) { t.BorderColor.Blue = S(v); }},
        {52, [](T& t, I&, V v) { t.Padding = S(v); }},
        {53, [](T& t, I&, V v) { t.PaddingSidesApart = S(v); }},
        {54, [](T& t, I&, V v) { t.PaddingTop = S(v); }},
        {55, [](T& t, I&, V v) { t.PaddingLeft = S(v); }},
        {56, [](T& t, I&, V v) { t.PaddingRight = S(v); }},
        {57, [](T& t, I&, V v) { t.PaddingBottom = S(v); }},
        {58, [](T& t, I&, V v) { t.Transparent = S(v); }},
        {59, [](T& t, I&, V v) { t.BackColor.Red = S(v); }},
        {60, [](T& t, I&, V v) { t.BackColor.Green = S(v); }},
        {61, [](T& t, I&, V v) { t.BackColor.Blue = S(v); }},
        {62, [](T& t, I&, V v) { t.ScrollOverflow = S(v); }},
        {63, [](T& t, I&, V v) { t.Order = S(v); }},
    };
}

std::vector<SlotText> SlotTexts()
{
    using T = TextItem;
    using I = ImageItem;
    return {
        {6, [](T& t, I&) -> QString& { return t.Name; }},
        {7, [](T&, I& i) -> QString& { return i.Name; }},
        {16, [](T&, I& i) -> QString& { return i.ImageFile; }},
        {21, [](T&, I& i) -> QString& { return i.Link; }},
        {22, [](T&, I& i) -> QString& { return i.AltTag; }},
        {24, [](T& t, I&) -> QString& { return t.Content; }},
        {31, [](T& t, I&) -> QString& { return t.FontFace; }},
        {35, [](T& t, I&) -> QString& { return t.LetterSpacingText; }},
        {36, [](T& t, I&) -> QString& { return t.LetterSpacingCss; }},
        {42, [](T& t, I&) -> QString& { return t.BorderStyle; }},
    };
}

TEST(ProjectWriterLayout, SlotValuesAreInTheirPositions)
{
    PageDocument doc = NewPage();
    const auto numbers = SlotNumbers();
    const auto texts = SlotTexts();
    ASSERT_EQ(numbers.size() + texts.size() + 8U, 63U);  // with positions 1-4, 9, 12-14
    for (int slot : {0, 17, 49}) {
        for (const SlotNumber& row : numbers) {
            // Value slot * 100 + position is unique per cell: slot 17, position 30 gives 1730;
            // slot 49, position 63 gives 4963, still within 16 bits.
            row.Set(doc.TextItems[slot], doc.ImageItems[slot], slot * 100 + row.Position);
        }
        for (const SlotText& row : texts) {
            row.Field(doc.TextItems[slot], doc.ImageItems[slot]) =
                u"v%1_%2"_s.arg(slot).arg(row.Position);
        }
    }
    const ItemGrid grid = SplitFile(ProjectFileBytes(doc));
    ASSERT_EQ(grid.size(), 50);
    for (int slot : {0, 17, 49}) {
        for (const SlotNumber& row : numbers) {
            // Wide positions expect the 1000-fold value: slot 49, position 28 is 4928 * 1000 =
            // 4928000, which only a 32-bit field holds.
            const bool wide = row.Position == 17 || row.Position == 19 || row.Position == 26 ||
                              row.Position == 28;
            const int value = (slot * 100 + row.Position) * (wide ? 1000 : 1);
            EXPECT_EQ(grid[slot][row.Position - 1], QByteArray::number(value))
                << "slot " << slot << " pos " << row.Position;
        }
        for (const SlotText& row : texts) {
            // Texts come back quoted, for example slot 17, position 24 as "v17_24".
            EXPECT_EQ(grid[slot][row.Position - 1],
                      QStringLiteral("\"v%1_%2\"").arg(slot).arg(row.Position).toLatin1())
                << "slot " << slot << " pos " << row.Position;
        }
    }
}

// Record 0, position 3 holds the page height rounded half to even: 999.5 and 1000.5 both give
// 1000, 1001.5 gives 1002, -3.5 gives -4. Values past the 16-bit range clamp to 32767 or -32768,
// infinity included, and NaN writes 1000, the value a new page writes.
TEST(ProjectWriterValues, PageHeightIsRoundedHalfToEvenWithinSixteenBits)
{
    const struct {
        float Height;
        const char* Written;
    } cases[] = {
        {1000.0F, "1000"},
        {999.5F, "1000"},
        {1000.5F, "1000"},
        {1001.5F, "1002"},
        {250.4F, "250"},
        {-3.5F, "-4"},
        {1.0e9F, "32767"},
        {-1.0e9F, "-32768"},
        {std::numeric_limits<float>::infinity(), "32767"},
        {std::numeric_limits<float>::quiet_NaN(), "1000"},
    };
    for (const auto& c : cases) {
        PageDocument doc = NewPage();
        doc.PageHeight = c.Height;
        EXPECT_EQ(SplitFile(ProjectFileBytes(doc))[0][2], QByteArray(c.Written)) << c.Height;
    }
}

// The writer derives the story's file form from Content when writing, so a stale ContentForFile
// never reaches the file; each double quote appears as }}}.
TEST(ProjectWriterValues, StoryIsWrittenInItsQuoteFreeFormFromContent)
{
    PageDocument doc = NewPage();
    doc.TextItems[3].Content = u"<a href=\"x.html\">x</a>"_s;
    doc.TextItems[3].ContentForFile = u"stale text from before the last edit"_s;
    const QByteArray bytes = ProjectFileBytes(doc);
    EXPECT_TRUE(bytes.contains(",\"<a href=}}}x.html}}}>x</a>\",")) << bytes.constData();
    EXPECT_FALSE(bytes.contains("stale"));
}

TEST(ProjectWriterValues, TextsAreWindows1252WithReferencesForOtherCharacters)
{
    PageDocument doc = NewPage();
    doc.PageTitle = u"Caf\u00e9 \u20ac5 \u0416"_s;
    const QByteArray bytes = ProjectFileBytes(doc);
    // The literal is split after \x80 so the following 5 is not read as another hex digit. The é
    // becomes byte 0xE9, the euro sign byte 0x80, and the Cyrillic letter, absent from the code
    // page, the reference &#1046;.
    EXPECT_TRUE(bytes.contains("\"Caf\xe9 \x80"
                               "5 &#1046;\""));
}

TEST(ProjectWriterSave, WritesTheBytesAndReportsFailure)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const PageDocument doc = NewPage();
    const QString path = dir.filePath(u"page.vel4"_s);
    // A successful save puts exactly the bytes of ProjectFileBytes on disk.
    EXPECT_TRUE(SaveProjectFile(doc, path).Ok());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), ProjectFileBytes(doc));

    // The folder named missing is never created inside the temporary folder, so this save fails
    // and reports a non-empty Error.
    const WriteResult failed = SaveProjectFile(doc, dir.filePath(u"missing/page.vel4"_s));
    EXPECT_FALSE(failed.Ok());
    EXPECT_FALSE(failed.Error.isEmpty());
}

}  // namespace
}  // namespace vellumo
