// The pictures of the image boxes. The core cannot read pictures, so an image box keeps the
// file its picture comes from and whether that file could be read; the caller passes a probe
// that answers whether a picture file is readable.
#pragma once

#include "canvas/canvas_model.h"

#include <QString>

#include <functional>

namespace vellumo {

using PictureProbe = std::function<bool(const QString& path)>;

// PNG pictures are not shown on the canvas: files whose last three characters are "png" in
// lower case.
bool IsPngName(const QString& imageFile);

// The file the rebuild after reading a project shows for an image slot: an example picture
// from the program folder, nothing for a PNG, otherwise the file itself.
QString RebuildPicturePath(const QString& imageFile, const QString& programFolder);

// After a zoom change the picture is read again from `imageFile`; a file that can't be read
// (a PNG, a missing file, an example picture named without its folder) leaves the picture as
// it was.
void ReloadPicture(CanvasModel& model, CanvasPicture& picture, const QString& imageFile,
                   const PictureProbe& probe);

// After reading a project: the picture of `path`, or none when it can't be read.
void LoadPictureOrNone(CanvasModel& model, CanvasPicture& picture, const QString& path,
                       const PictureProbe& probe);

void ClearPicture(CanvasModel& model, CanvasPicture& picture);

}  // namespace vellumo
