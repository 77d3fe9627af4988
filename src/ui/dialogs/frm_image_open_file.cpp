// "&Open File" of the image box dialog: the picture file chosen, its natural size read, the
// box sized to it on the canvas and held inside the page. A PNG file is not read as a picture:
// its size comes from its header, and the page view keeps showing what it showed before.
#include "canvas/canvas_pictures.h"
#include "canvas/page_view.h"
#include "common/app_context.h"
#include "common/busy_pointer.h"
#include "common/file_dialogs.h"
#include "dialogs/frm_image.h"
#include "dialogs/image_properties.h"

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

QString& LastImageFile()
{
    static QString path;
    return path;
}

FileDialogRequest ImageOpenRequest()
{
    FileDialogRequest request;
    request.Mode = FileDialogRequest::Kind::Open;
    request.Caption = u"Open"_s;
    request.ProposedPath = LastImageFile();
    request.Filter = ImageFileFilter();
    request.DefaultSuffix = ImageFileDefaultSuffix();
    return request;
}

// What the page view paints comes from its own picture store, so the picture is read through
// it; without a page view there is nothing to paint and the picture counts as shown.
PictureProbe CanvasPictureReader(AppContext& app)
{
    if (auto* view = qobject_cast<PageView*>(app.View)) {
        return view->PictureLoader();
    }
    return [](const QString&) { return true; };
}

}  // namespace

void ForgetLastImageFile()
{
    LastImageFile().clear();
}

void FrmImage::OpenFile()
{
    AppContext& app = App();
    const int slot = app.Run.ImgIndex;
    if (!IsSlotIndex(slot)) {
        return;
    }
    const QString path = AskForFileName(MainWindowWidget(app), ImageOpenRequest());
    if (path.isEmpty()) {
        return;
    }
    LastImageFile() = path;
    const BusyPointer busy;
    RecordChosenImageFile(app.Doc.ImageItems[slot], path);
    PictureSize natural;
    if (IsPngName(path)) {
        natural = ReadPngSizeOfFile(path);
        SetPngNote(PngNoteText());
    } else {
        SetPngNote(QString());
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QImage picture = reader.read();
        if (picture.isNull()) {
            return;  // the path and the two name fields stay
        }
        pictureScale_->setFixedSize(picture.size());
        natural = {picture.width(), picture.height()};
        LoadPictureOrNone(app.Canvas, app.Canvas.ImgImage[slot], path, CanvasPictureReader(app));
    }
    lblFile_->setText(path);
    SizeImageBoxToPicture(app.Doc, app.Run, app.Canvas, natural, app.ProgramFolder);
    ShowPosition();
    RefreshCanvas(app);
}

}  // namespace vellumo
