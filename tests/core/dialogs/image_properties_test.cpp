/*
 * These tests check the image properties rules. They cover reading a PNG's width and height from
 * the bytes after its first IHDR mark, recording a chosen file's web name and start position, the
 * dialog's texts and order options, and how SizeImageBoxToPicture sizes and places an image box.
 * PngStart builds the bytes the reader is given, either directly or through a temporary file. The
 * image address appears only once SizeImageBoxToPicture runs after RecordChosenImageFile. The
 * sizing tests use the CanvasPage fixture with a box added and run.ImgIndex set.
 */
#include "dialogs/image_properties.h"

#include "../canvas/canvas_test_page.h"
#include "canvas/canvas_items.h"

#include <QFile>
#include <QTemporaryDir>

using namespace vellumo;
using namespace Qt::Literals::StringLiterals;
using vellumo::testing::CanvasPage;

namespace {

// The start of a PNG file whose header chunk says width × height (big-endian, 32 bits each),
// with `offset` bytes of filler before the signature.
QByteArray PngStart(quint32 width, quint32 height, int offset = 0)
{
    // The filler moves the signature away from the start of the data, so the file test can show
    // the mark is searched for rather than expected at offset 0.
    QByteArray bytes(offset, 'x');
    bytes += QByteArray::fromHex("89504e470d0a1a0a0000000d") + "IHDR";
    for (const quint32 value : {width, height}) {
        // The shifts of 24, 16, 8 and 0 write the most significant byte first; 640 (0x280) becomes
        // 00 00 02 80.
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes += static_cast<char>((value >> shift) & 0xFF);
        }
    }
    return bytes + QByteArray::fromHex("0806000000");
}

// Only the low two bytes of each four-byte value are kept, and a low half of 32768 or more gives
// 0; 0xFFFF therefore reads as 0. Only bytes 0 to 998 are seen, and bytes missing past that or
// past the end count as 0. In the "values cut" case, height bytes 996 to 998 are 01 and byte 999
// is unseen, so the low half is 01 00, which is 256.
TEST(PngSize, LowTwoBytesAfterTheFirstHeaderChunk)
{
    const struct {
        const char* What;
        QByteArray Bytes;
        PictureSize Size;
    } cases[] = {
        {"640 x 480", PngStart(640, 480), {640, 480}},
        {"the high bytes play no part", PngStart(0x10280, 0x201E0), {640, 480}},
        {"32767 is the largest value", PngStart(32767, 1), {32767, 1}},
        {"32768 or more gives 0", PngStart(32768, 0xFFFF), {0, 0}},
        {"no IHDR", QByteArray(2000, 'I'), {0, 0}},
        {"I H D R apart", QByteArray("I H D R") + QByteArray(20, '\x01'), {0, 0}},
        {"the first IHDR counts", PngStart(5, 6) + PngStart(7, 8), {5, 6}},
        {"missing bytes count as 0",
         QByteArray("IHDR\x01\x02\x03\x04\x05\x06\x07", 11),
         {256 * 3 + 4, 256 * 7}},
        {"IHDR ending at byte 999", QByteArray(995, 'x') + "IHDR" + QByteArray(8, '\x01'), {0, 0}},
        {"IHDR beyond byte 999", QByteArray(996, 'x') + "IHDR" + QByteArray(8, '\x01'), {0, 0}},
        {"values cut at byte 999",
         QByteArray(988, 'x') + "IHDR" + QByteArray(20, '\x01'),
         {257, 256}},
        {"an empty file", QByteArray(), {0, 0}},
    };
    for (const auto& c : cases) {
        // The case name is printed with any failure, because the byte runs themselves do not print
        // readably.
        EXPECT_EQ(ReadPngSize(c.Bytes), c.Size) << c.What;
    }
}

// With 900 bytes of filler, the mark and both values still fall well inside the first 999 bytes. A
// file that does not exist reads as 0 × 0.
TEST(PngSize, ReadFromTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"shot.png"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(PngStart(640, 480, 900));
    file.close();
    EXPECT_EQ(ReadPngSizeOfFile(path), (PictureSize{640, 480}));
    EXPECT_EQ(ReadPngSizeOfFile(dir.filePath(u"missing.png"_s)), (PictureSize{0, 0}));
}

TEST(ChosenFile, WebFileNameStartsAfterTheLastSeparator)
{
    const struct {
        QString File;
        QString WebFileName;
        std::int16_t Start;
        QString Url;
    } cases[] = {
        {u"/home/ann/web/logo.gif"_s, u"logo.gif"_s, 15, u"file:///home/ann/web/logo.gif"_s},
        {u"/logo.gif"_s, u"logo.gif"_s, 2, u"file:///logo.gif"_s},
        {u"logo.gif"_s, u"logo.gif"_s, 1, u"file://logo.gif"_s},
    };
    PageDocument doc;
    RunState run;
    ResetPage(doc, run);
    CanvasModel model = NewCanvasModel(15);
    for (const auto& c : cases) {
        // The same item is reused for every case, so the address is cleared at the end of each
        // pass so the next case starts empty.
        ImageItem& item = doc.ImageItems[0];
        RecordChosenImageFile(item, c.File);
        EXPECT_EQ(item.ImageFile, c.File);
        EXPECT_EQ(item.WebFileName, c.WebFileName);
        EXPECT_EQ(item.WebFileNameStart, c.Start);
        EXPECT_TRUE(item.ImageUrl.isEmpty()) << "the address follows once the picture is read";
        // Sizing the box is what fills ImageUrl from the recorded file.
        SizeImageBoxToPicture(doc, run, model, {10, 10}, u"/program"_s);
        EXPECT_EQ(item.ImageUrl, c.Url);
        item.ImageUrl.clear();
    }
}

// A backslash is a character of a file's name like any other; only "/" separates folders.
TEST(ChosenFile, OnlyASlashSeparatesFolders)
{
    // "/home/ann/" is 10 characters, so the start is 11 however many backslashes follow. A path
    // with no "/" starts at 1 and is kept whole.
    const struct {
        QString File;
        std::int16_t Start;
        QString WebFileName;
    } cases[] = {
        {u"/home/ann/a\\b.gif"_s, 11, u"a\\b.gif"_s},
        {u"/home/ann/web\\pics\\logo.gif"_s, 11, u"web\\pics\\logo.gif"_s},
        {u"C:\\pics\\logo.gif"_s, 1, u"C:\\pics\\logo.gif"_s},
    };
    for (const auto& c : cases) {
        ImageItem item;
        RecordChosenImageFile(item, c.File);
        EXPECT_EQ(item.WebFileNameStart, c.Start) << c.File.toStdString();
        EXPECT_EQ(item.WebFileName, c.WebFileName);
    }
}

// The new-image caption counts from 1, so index 0 shows "Image 1". The PNG note needs the exact
// lowercase ".png". Options 0 to 4 map to orders 5 down to 1 and back again, and orders outside 1
// to 5 give -1.
TEST(ImageDialogTexts, CaptionsLabelsNotesAndOrder)
{
    EXPECT_EQ(ImageDialogCaption(u"logo"_s), u"Place Image - logo"_s);
    EXPECT_EQ(NewImageDialogCaption(0), u"Place Image - Image 1"_s);
    EXPECT_EQ(NewImageDialogCaption(49), u"Place Image - Image 50"_s);
    EXPECT_EQ(PositionLabelText(u"Top"_s, -20), u"Top: -20"_s);
    EXPECT_EQ(PngNoteFor(u"/a/shot.png"_s), u"PNG images cannot be displayed in page view."_s);
    EXPECT_EQ(PngNoteFor(u"/a/shot.PNG"_s), QString());
    EXPECT_EQ(PngNoteFor(u"/a/shot.gif"_s), QString());

    const std::int16_t orders[kOrderOptionCount] = {5, 4, 3, 2, 1};
    for (int option = 0; option < kOrderOptionCount; ++option) {
        EXPECT_EQ(OrderForOption(option), orders[option]);
        EXPECT_EQ(OptionForOrder(orders[option]), option);
    }
    EXPECT_EQ(OptionForOrder(0), -1);
    EXPECT_EQ(OptionForOrder(6), -1);
}

// ChosenPicture reuses the CanvasPage fixture under its own name.
struct ChosenPicture : CanvasPage {};

// The box takes the picture's pixel size at every zoom, while its top and left stay where they
// were.
TEST_F(ChosenPicture, NaturalSizeWhateverTheZoom)
{
    for (const float zoom : {1.0F, 1.5F, 0.25F}) {
        SetZoom(zoom);
        AddImageBox(0, 40, 60, 150, 150);
        run.ImgIndex = 0;
        SizeImageBoxToPicture(doc, run, model, {120, 80}, QString());
        const ImageItem& item = doc.ImageItems[0];
        EXPECT_EQ(item.Width, 120);
        EXPECT_EQ(item.Height, 80);
        EXPECT_EQ(item.Top, 40);
        EXPECT_EQ(item.Left, 60);
        EXPECT_EQ(model.ImgImage[0].Rect, PixelRect(40, 60, 120, 80)) << zoom;
        // The focus shape follows the resized box's top-left corner.
        EXPECT_EQ(TopLeftOf(model.ShpFocus), TopLeftOf(model.ImgImage[0]));
    }
}

// A 300 × 200 picture at left 600 and top 900 is pulled back just far enough that left plus width
// is 700 and top plus height is 1000.
TEST_F(ChosenPicture, BoxThatNoLongerFitsMovesLeftAndUp)
{
    AddImageBox(3, 900, 600, 150, 150);
    run.ImgIndex = 3;
    SizeImageBoxToPicture(doc, run, model, {300, 200}, QString());
    const ImageItem& item = doc.ImageItems[3];
    EXPECT_EQ(item.Left, 400);
    EXPECT_EQ(item.Top, 800);
    EXPECT_EQ(model.ImgImage[3].Rect, PixelRect(800, 400, 300, 200));

    // Wider or taller than the page: held at the page's left or top edge, reaching past the
    // other one, so the box stays in sight.
    SizeImageBoxToPicture(doc, run, model, {900, 200}, QString());
    // Width 900 is more than 700, so left is held at 0; the height still fits, so top stays at
    // 800.
    EXPECT_EQ(item.Left, 0);
    EXPECT_EQ(item.Top, 800);
    // Both sides are too large, so the box sits at 0, 0. Its width stays 32767 and is not cut to
    // the page.
    SizeImageBoxToPicture(doc, run, model, {32767, 1200}, QString());
    EXPECT_EQ(item.Left, 0);
    EXPECT_EQ(item.Top, 0);
    EXPECT_EQ(item.Width, 32767);
    EXPECT_EQ(model.ImgImage[3].Rect, PixelRect(0, 0, 32767, 1200));
}

}  // namespace
