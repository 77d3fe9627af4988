// The example page that ships in the data folder: it must read back as a real page whose
// pictures the program can find and show at their natural size.
#include "project/project_reader.h"

#include "../qt_printers.h"
#include "model/page_rules.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <optional>

namespace vellumo {
namespace {

using namespace Qt::Literals::StringLiterals;

// cleanPath resolves the ".." steps, giving the data folder three levels above the test data
// folder.
const QString kDataFolder =
    QDir::cleanPath(QStringLiteral(VELLUMO_TEST_DATA) + u"/../../../data"_s);
const QString kExamplePath = kDataFolder + u"/Example_Page.k62m"_s;

struct PixelSize {
    int Width = 0;
    int Height = 0;
};

// The size in a JPEG's start-of-frame segment; the core has no picture reader of its own.
std::optional<PixelSize> JpegSize(const QByteArray& bytes)
{
    // Reads bytes as unsigned so values above 127 don't turn negative in the length and size
    // arithmetic.
    const auto byteAt = [&bytes](qsizetype i) { return int(quint8(bytes.at(i))); };
    // A JPEG must open with the FF D8 start-of-image marker.
    if (bytes.size() < 4 || byteAt(0) != 0xFF || byteAt(1) != 0xD8) {
        return std::nullopt;
    }
    qsizetype at = 2;
    // Each segment starts with FF and a marker byte, followed by a big-endian length that counts
    // its own two bytes. The next segment is therefore at + 2 + length. The walk stops at a byte
    // other than FF or when fewer than ten bytes remain.
    while (at + 9 < bytes.size() && byteAt(at) == 0xFF) {
        const int marker = byteAt(at + 1);
        const int length = byteAt(at + 2) * 256 + byteAt(at + 3);
        // C0 to CF are start-of-frame markers except C4 (Huffman tables), C8 (reserved) and CC
        // (arithmetic conditioning).
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            // After the length and one precision byte come the height at at+5 and the width at
            // at+7, each big-endian; bytes 01 90 give 400.
            return PixelSize{byteAt(at + 7) * 256 + byteAt(at + 8),
                             byteAt(at + 5) * 256 + byteAt(at + 6)};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

class ExamplePage : public ::testing::Test {
  protected:
    // The example file is read once and shared by every test in the suite, so those tests only
    // inspect the document, run state and result.
    static void SetUpTestSuite()
    {
        doc_ = new PageDocument;
        run_ = new RunState;
        result_ = new ProjectReadResult(ReadProjectFile(*doc_, *run_, kExamplePath, kDataFolder));
    }
    static void TearDownTestSuite()
    {
        delete doc_;
        delete run_;
        delete result_;
    }

    static PageDocument* doc_;
    static RunState* run_;
    static ProjectReadResult* result_;
};

PageDocument* ExamplePage::doc_ = nullptr;
RunState* ExamplePage::run_ = nullptr;
ProjectReadResult* ExamplePage::result_ = nullptr;

TEST_F(ExamplePage, IsAcceptedAsAProjectWithTitleAndLinkColours)
{
    ASSERT_TRUE(result_->Accepted) << result_->ErrorText.toStdString();
    EXPECT_FALSE(doc_->PageTitle.trimmed().isEmpty());
    EXPECT_EQ(doc_->LinkStyleActive, kTrue);
    // A background other than the new-page white shows that the file's colour was read.
    EXPECT_NE(doc_->PageBackColor, (RgbColor{255, 255, 255}));
    // The pictures are named bare, so no web server folder may stand before them.
    EXPECT_TRUE(doc_->WebImagePath.isEmpty());
}

TEST_F(ExamplePage, HoldsStyledTextBoxesAndTheClassesTheirStoriesUse)
{
    // Class names are collected first so the story scan below can check each reference against
    // them.
    QSet<QString> classes;
    int textBoxes = 0;
    QSet<QString> faces;
    for (const TextItem& item : doc_->TextItems) {
        if (IsTextClass(item)) {
            classes.insert(item.Name);
        } else if (IsTextBox(item)) {
            ++textBoxes;
            faces.insert(item.FontFace);
        }
    }
    EXPECT_GE(textBoxes, 4);
    EXPECT_GE(faces.size(), 3);
    ASSERT_FALSE(classes.isEmpty());

    // Every class a story refers to exists, and at least one is applied through a span.
    static const QRegularExpression classUse(u"<(span|div) class=\"([^\"]*)\">"_s);
    bool spanUsed = false;
    for (const TextItem& item : doc_->TextItems) {
        if (!IsTextBox(item)) {
            continue;
        }
        for (const auto& match : classUse.globalMatch(item.Content)) {
            EXPECT_TRUE(classes.contains(match.captured(2)))
                << item.Name.toStdString() << " uses " << match.captured(2).toStdString();
            // Capture 1 is the tag and capture 2 the class name; one span anywhere is enough.
            spanUsed = spanUsed || match.captured(1) == u"span"_s;
        }
    }
    EXPECT_TRUE(spanUsed);
}

TEST_F(ExamplePage, EveryBoxLiesOnThePage)
{
    for (const TextItem& item : doc_->TextItems) {
        if (IsTextBox(item)) {
            // Text boxes must start inside the margins and end inside the page, while image boxes
            // are only checked against the far edges.
            EXPECT_GE(item.Top, doc_->MarginTop) << item.Name.toStdString();
            EXPECT_GE(item.Left, doc_->MarginLeft) << item.Name.toStdString();
            EXPECT_LE(item.Top + item.Height, doc_->PageHeight) << item.Name.toStdString();
            EXPECT_LE(item.Left + item.Width, doc_->PageWidth) << item.Name.toStdString();
        }
    }
    for (const ImageItem& image : doc_->ImageItems) {
        if (image.Placed) {
            EXPECT_LE(image.Top + image.Height, doc_->PageHeight) << image.Name.toStdString();
            EXPECT_LE(image.Left + image.Width, doc_->PageWidth) << image.Name.toStdString();
        }
    }
}

TEST_F(ExamplePage, ImageBoxesShowTheirShippedPicturesAtNaturalSize)
{
    int images = 0;
    for (const ImageItem& image : doc_->ImageItems) {
        if (!image.Placed) {
            continue;
        }
        ++images;
        SCOPED_TRACE(image.Name.toStdString());
        // The picture must ship under its bare file name, with its URL built from the data folder.
        EXPECT_TRUE(image.ImageFile.startsWith(kExamplePicturePrefix));
        EXPECT_EQ(image.WebFileName, image.ImageFile);
        EXPECT_FALSE(image.AltTag.isEmpty());
        EXPECT_EQ(image.ImageUrl, u"file://"_s + kDataFolder + u'/' + image.ImageFile);

        QFile picture(kDataFolder + u'/' + image.ImageFile);
        ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
        // Width and height must match the JPEG frame header exactly, meaning the picture is shown
        // unscaled.
        const std::optional<PixelSize> size = JpegSize(picture.readAll());
        ASSERT_TRUE(size.has_value());
        EXPECT_EQ(image.Width, size->Width);
        EXPECT_EQ(image.Height, size->Height);
    }
    EXPECT_GE(images, 3);
}

TEST(ExamplePageFile, HoldsOnlyWindows1252TextWithoutReferencesForOtherCharacters)
{
    QFile file(kExamplePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The writer stores a character the code page cannot hold as "&#NNN;"; the page's own text
    // uses named entities only.
    EXPECT_FALSE(file.readAll().contains("&#"));
}

}  // namespace
}  // namespace vellumo
