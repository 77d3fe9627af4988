// The pictures of the image boxes, read once per file and kept stretched to the sizes they are
// shown at, so that a repaint only copies pixels.
#pragma once

#include "canvas/canvas_pictures.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QString>

class QPainter;
class QRect;

namespace vellumo {

class PictureCache {
  public:
    PictureCache();

    // Reads the picture of `path` again and keeps it. A file that can't be read now leaves a
    // picture read from it before in place, as the canvas keeps a picture it can't reload.
    bool Load(const QString& path);

    // The probe the canvas functions take: reads through Load.
    PictureProbe Probe();

    // Draws the picture of `path` stretched to `target`; nothing when none was read.
    void Draw(QPainter& painter, const QString& path, const QRect& target);

    // As Draw, reading the file first if it was not read before. A file that can't be read is
    // tried once only, so a repaint never reads the disk again for it.
    void DrawFile(QPainter& painter, const QString& path, const QRect& target);

  private:
    QSet<QString> unreadable_;
    QHash<QString, QImage> originals_;
    QCache<QString, QImage> stretched_;  // keyed by path and size, cost in KiB
};

}  // namespace vellumo
