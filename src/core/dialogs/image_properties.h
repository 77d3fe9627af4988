// The rules of the image box dialog (FrmImage) that need no screen: its captions and labels,
// the order options, the file names derived from a chosen picture, the size of a PNG file read
// from its header, and placing a chosen picture's box on the page.
#pragma once

#include "dialogs/order_options.h"
#include "canvas/canvas_model.h"
#include "model/page_document.h"
#include "model/run_state.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace vellumo {

QString ImageDialogCaption(const QString& boxName);  // "Place Image - " + name
QString NewImageDialogCaption(int slot);             // "Place Image - Image " + slot + 1
QString PositionLabelText(const QString& what, std::int32_t value);  // "Top: " + value, ...

// The note shown for a PNG picture, which the page view cannot show.
QString PngNoteText();
// The note for a box whose file is named as a PNG ("png", lower case), else empty.
QString PngNoteFor(const QString& imageFile);


// The file dialog of "&Open File".
QString ImageFileFilter();         // GIF, JPEG and PNG files, any case
QString ImageFileDefaultSuffix();  // "gif"

// The bare file name starts after the last folder separator ("/" or "\"); its 1-based position.
std::int16_t WebFileNameStartOf(const QString& imageFile);

// A chosen file: ImageFile, WebFileNameStart and WebFileName of the slot. They stay even when
// the picture then can't be read.
void RecordChosenImageFile(ImageItem& item, const QString& imageFile);

// The pixel size of a PNG picture from the first 999 bytes of its file: the low two bytes of
// the big-endian width and height that follow the first "IHDR"; 0 for a value of 32768 or more
// and for both when no "IHDR" is there. Missing bytes count as 0.
struct PictureSize {
    int Width = 0;
    int Height = 0;
    friend bool operator==(const PictureSize&, const PictureSize&) = default;
};
constexpr int kPngHeaderBytes = 999;
PictureSize ReadPngSize(QByteArrayView firstBytes);
// The same for a file; a file that can't be opened gives 0 × 0.
PictureSize ReadPngSizeOfFile(const QString& path);

// Image slot ImgIndex takes the picture's natural size: Width and Height, its box that size on
// the canvas, moved left and up when it reaches beyond the page's right or bottom edge, Top and
// Left stored from the box, and the focus marker on its corner. ImageUrl follows ImageFile.
void SizeImageBoxToPicture(PageDocument& doc, const RunState& run, CanvasModel& model,
                           PictureSize natural, const QString& programFolder);

}  // namespace vellumo
