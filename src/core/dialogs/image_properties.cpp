/*
 * Supplies the image dialog's texts, derives the stored file-name fields from a chosen path, reads
 * a PNG's pixel size from its first bytes, and fits the image slot's box to a picture's natural
 * size on the page and the canvas. SizeImageBoxToPicture derives ImageUrl from whatever ImageFile
 * holds, so RecordChosenImageFile comes first when a file is chosen.
 */
#include "dialogs/image_properties.h"

#include "canvas/canvas_items.h"
#include "canvas/canvas_layout.h"
#include "canvas/canvas_pictures.h"
#include "canvas/canvas_scale.h"
#include "canvas/snapping.h"
#include "model/page_rules.h"

#include <QFile>

#include <algorithm>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

constexpr int kLargestPngValue = 32767;

int ByteAt(QByteArrayView bytes, qsizetype index)
{
    // A read past the end gives 0, so a header cut short still yields a size instead of reading
    // out of range.
    return index < bytes.size() ? static_cast<unsigned char>(bytes[index]) : 0;
}

int PngValue(QByteArrayView bytes, qsizetype high, qsizetype low)
{
    const int value = 256 * ByteAt(bytes, high) + ByteAt(bytes, low);
    // Two bytes can reach 65535; any value above 32767 becomes 0. Bytes 0x01 and 0x2C give 300.
    return value > kLargestPngValue ? 0 : value;
}

std::int16_t Held16(int value)
{
    // Clamps to 0..32767 before narrowing, so a negative or oversized width can't wrap around.
    return static_cast<std::int16_t>(
        std::clamp<int>(value, 0, std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

QString ImageDialogCaption(const QString& boxName)
{
    return u"Place Image - "_s + boxName;
}

QString NewImageDialogCaption(int slot)
{
    return u"Place Image - Image "_s + QString::number(slot + 1);
}

QString PositionLabelText(const QString& what, std::int32_t value)
{
    return what + u": "_s + QString::number(value);
}

QString PngNoteText()
{
    return u"PNG images cannot be displayed in page view."_s;
}

QString PngNoteFor(const QString& imageFile)
{
    return IsPngName(imageFile) ? PngNoteText() : QString();
}

QString ImageFileFilter()
{
    return u"Image Files (*.gif *.jpg *.jpeg *.png)"_s;
}

QString ImageFileDefaultSuffix()
{
    return u"gif"_s;
}

// With no "/", lastIndexOf gives -1 and the start is 1, so the whole string is the name; for
// "a/b.gif" the "/" is at index 1 and the start is 3.
std::int16_t WebFileNameStartOf(const QString& imageFile)
{
    // Only "/" separates folders here; a backslash is a character of the file's name.
    const qsizetype separator = imageFile.lastIndexOf(u'/');
    // A path longer than the field can count has no start it could store.
    return separator + 2 > std::numeric_limits<std::int16_t>::max()
               ? std::int16_t{0}
               : static_cast<std::int16_t>(separator + 2);
}

void RecordChosenImageFile(ImageItem& item, const QString& imageFile)
{
    item.ImageFile = imageFile;
    item.WebFileNameStart = WebFileNameStartOf(imageFile);
    // WebFileNameFor takes the start that was just stored, so these two assignments must stay in
    // this order.
    item.WebFileName = WebFileNameFor(imageFile, item.WebFileNameStart);
}

PictureSize ReadPngSize(QByteArrayView firstBytes)
{
    // Only the first 999 bytes are searched, so an "IHDR" that lies further in is not found.
    const QByteArrayView bytes =
        firstBytes.first(std::min<qsizetype>(firstBytes.size(), kPngHeaderBytes));
    const qsizetype at = bytes.indexOf(QByteArrayView("IHDR"));
    if (at < 0) {
        return {};
    }
    // The 4-byte width follows "IHDR", then the 4-byte height; offsets 6–7 and 10–11 from its
    // start hold the low two bytes of each.
    return {PngValue(bytes, at + 6, at + 7), PngValue(bytes, at + 10, at + 11)};
}

PictureSize ReadPngSizeOfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return ReadPngSize(file.read(kPngHeaderBytes));
}

void SizeImageBoxToPicture(PageDocument& doc, const RunState& run, CanvasModel& model,
                           PictureSize natural, const QString& programFolder)
{
    if (!IsSlotIndex(run.ImgIndex)) {
        return;
    }
    ImageItem& item = doc.ImageItems[run.ImgIndex];
    item.Width = Held16(natural.Width);
    // Height is only kept from going negative, while Width is also held to the 16-bit range.
    item.Height = std::max(natural.Height, 0);
    const int scale = CanvasScale(run);
    CanvasPicture& box = model.ImgImage[run.ImgIndex];
    SetItemWidth(model, box, ToCanvas(item.Width, scale));
    SetItemHeight(model, box, ToCanvas(item.Height, scale));
    item.ImageUrl = ImageUrlFor(item.ImageFile, programFolder);
    // A picture wider or taller than the page stops at the page's left or top edge, so the
    // box stays where it can be seen and reached, reaching past the other edge.
    const PageBounds page = PageBoundsOf(doc, run);
    // A page 800 wide and a box 300 wide at left 600: 600 > 500, so left becomes 500; a box 900
    // wide goes to 0.
    if (box.Rect.Left > page.Width - box.Rect.Width) {
        SetItemLeft(model, box, std::max(page.Width - box.Rect.Width, 0.0));
    }
    if (box.Rect.Top > page.Height - box.Rect.Height) {
        SetItemTop(model, box, std::max(page.Height - box.Rect.Height, 0.0));
    }
    // Top and Left are read back from the canvas box after any move, so the stored position
    // matches what is shown.
    item.Top = PageValue32(box.Rect.Top, scale);
    item.Left = PageValue16(box.Rect.Left, scale);
    PlaceFocusMarker(model, box);
}

}  // namespace vellumo
