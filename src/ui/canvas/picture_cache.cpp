/*
 * Keeps each picture file, read once, in a format the painter copies quickly, and keeps stretched
 * copies in a cache bounded by size and keyed by path and target size. Load replaces the original
 * and drops the stretched copies made from it. DrawFile loads on first use and remembers
 * unreadable paths. Draw takes a stretched copy from the cache, or scales straight onto the
 * painter when the target is too large to keep.
 */
#include "canvas/picture_cache.h"

#include <QImageReader>
#include <QPainter>
#include <QRect>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// 64 MiB, counted in KiB because that is the cost unit of the stretched cache.
constexpr int kStretchedCacheKiB = 64 * 1024;
// Larger targets are stretched while painting, clipped to what is shown, instead of being
// kept whole: a huge box must not cost a huge image.
constexpr qint64 kLargestKeptPixels = 4 * 1024 * 1024;

QString StretchedKey(const QString& path, QSize size)
{
    // A 200 by 100 target gives "path|200x100"; Load finds a path's entries by the "path|" prefix.
    return path + u'|' + QString::number(size.width()) + u'x' + QString::number(size.height());
}

// A format the raster painter copies without converting.
QImage ForPainting(const QImage& image)
{
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

}  // namespace

PictureCache::PictureCache() : stretched_(kStretchedCacheKiB) {}

bool PictureCache::Load(const QString& path)
{
    QImageReader reader(path);
    // Applies any orientation stored in the file.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        // A failed read leaves any picture read before in place.
        return false;
    }
    originals_.insert(path, ForPainting(image));
    // A file that reads now is no longer marked unreadable.
    unreadable_.remove(path);
    const QString prefix = path + u'|';
    // Stretched copies of the old picture are dropped, so they are made again from the new one.
    for (const QString& key : stretched_.keys()) {
        if (key.startsWith(prefix)) {
            stretched_.remove(key);
        }
    }
    return true;
}

void PictureCache::DrawFile(QPainter& painter, const QString& path, const QRect& target)
{
    // Load is tried only for a path that is neither read nor known to be unreadable.
    if (!originals_.contains(path) && !unreadable_.contains(path) && !Load(path)) {
        unreadable_.insert(path);
    }
    Draw(painter, path, target);
}

PictureProbe PictureCache::Probe()
{
    // The probe captures this, so it must not outlive the cache.
    return [this](const QString& path) { return Load(path); };
}

void PictureCache::Draw(QPainter& painter, const QString& path, const QRect& target)
{
    const auto original = originals_.constFind(path);
    if (original == originals_.cend() || target.isEmpty()) {
        return;
    }
    const QSize size = target.size();
    // Multiplied as 64-bit, so a huge target can't overflow int.
    if (qint64{size.width()} * size.height() > kLargestKeptPixels) {
        // Scaled while painting and clipped by the painter; no copy is kept.
        painter.drawImage(target, *original);
        return;
    }
    const QString key = StretchedKey(path, size);
    QImage* stretched = stretched_.object(key);
    if (stretched == nullptr) {
        const QImage scaled =
            original->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Cost in KiB, at least 1, so even a tiny picture counts against the cache.
        const auto cost = std::max<qsizetype>(1, scaled.sizeInBytes() / 1024);
        stretched = new QImage(scaled);
        // When the cost exceeds the whole cache, QCache refuses the entry and deletes the object,
        // so the local scaled image is drawn instead.
        if (!stretched_.insert(key, stretched, cost)) {
            // Larger than the whole cache: draw it this once.
            painter.drawImage(target.topLeft(), scaled);
            return;
        }
    }
    // The cached copy already has the target's size, so it is copied unscaled at the top-left
    // corner.
    painter.drawImage(target.topLeft(), *stretched);
}

}  // namespace vellumo
