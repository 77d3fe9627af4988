// Pictures for the benchmarks that paint the page: a typical photo, one per image box.
#pragma once

#include "model/page_document.h"

#include <QImage>
#include <QTemporaryDir>

namespace vellumo::bench {

inline void WritePictures(PageDocument& doc, const QTemporaryDir& folder)
{
    QImage photo(320, 240, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x) {
            photo.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
        }
    }
    for (int i = 0; i < kSlotCount; ++i) {
        const QString path = folder.filePath(QStringLiteral("photo%1.jpg").arg(i));
        photo.save(path);
        doc.ImageItems[i].ImageFile = path;
    }
}

}  // namespace vellumo::bench
