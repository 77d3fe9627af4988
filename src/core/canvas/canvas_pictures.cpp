/*
 * Keeps each image box's picture file and loaded flag in step with what the caller's probe reports
 * as readable. Loading, reloading and clearing all go through MarkItemDamaged, so the canvas
 * repaints the box whenever its picture changes.
 */
#include "canvas/canvas_pictures.h"

#include "canvas/canvas_items.h"

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

bool Readable(const QString& path, const PictureProbe& probe)
{
    // An empty path or a missing probe counts as unreadable; the probe is called only when both
    // are present.
    return !path.isEmpty() && probe && probe(path);
}

void ShowPicture(CanvasModel& model, CanvasPicture& picture, const QString& path)
{
    picture.PictureFile = path;
    picture.PictureLoaded = true;
    MarkItemDamaged(model, picture);
}

}  // namespace

bool IsPngName(const QString& imageFile)
{
    // Case-sensitive and suffix-only: "PNG" is not matched, while any name ending in "png" is.
    return imageFile.endsWith(u"png"_s, Qt::CaseSensitive);
}

QString RebuildPicturePath(const QString& imageFile, const QString& programFolder)
{
    // The prefix test comes first, so an example picture whose name ends in png still gets a path.
    if (imageFile.startsWith(kExamplePicturePrefix)) {
        return programFolder + u'/' + imageFile;
    }
    if (IsPngName(imageFile)) {
        return {};
    }
    return imageFile;
}

void ReloadPicture(CanvasModel& model, CanvasPicture& picture, const QString& imageFile,
                   const PictureProbe& probe)
{
    // An example picture is named without its folder, so reading it by that name fails; the
    // picture the project rebuild found in the program folder stays.
    if (!IsPngName(imageFile) && !imageFile.startsWith(kExamplePicturePrefix) &&
        Readable(imageFile, probe)) {
        ShowPicture(model, picture, imageFile);
    }
}

void LoadPictureOrNone(CanvasModel& model, CanvasPicture& picture, const QString& path,
                       const PictureProbe& probe)
{
    if (Readable(path, probe)) {
        ShowPicture(model, picture, path);
    } else {
        ClearPicture(model, picture);
    }
}

void ClearPicture(CanvasModel& model, CanvasPicture& picture)
{
    // Nothing is cleared or damaged when the picture is already empty, which avoids needless
    // repaints.
    if (picture.PictureLoaded || !picture.PictureFile.isEmpty()) {
        picture.PictureFile.clear();
        picture.PictureLoaded = false;
        MarkItemDamaged(model, picture);
    }
}

}  // namespace vellumo
