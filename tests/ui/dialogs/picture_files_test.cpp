// The picture file dialogs as the user sees them: the real open dialog of the image box and of
// the background picture lists GIF, JPEG and PNG files whatever the letter case of their
// extension; a picture chosen with an upper-case extension is shown and keeps its own name.
#include "../app/app_test_support.h"

#include "dialogs/background.h"
#include "dialogs/image_properties.h"
#include "generate/page_html.h"

#include <QFileDialog>
#include <QImage>
#include <QListView>

using namespace vellumo;
using namespace vellumo::test;

namespace {

// The file names the dialog lists in its folder.
QStringList Listed(QFileDialog& dialog)
{
    auto* view = dialog.findChild<QListView*>(u"listView"_s);
    Require(view != nullptr, "the dialog has its list of files");
    QAbstractItemModel* model = view->model();
    QStringList names;
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        names.append(model->index(row, 0, view->rootIndex()).data().toString());
    }
    names.sort();
    return names;
}

FileDialogRequest OpenRequest(const QString& filter)
{
    FileDialogRequest request;
    request.Mode = FileDialogRequest::Kind::Open;
    request.Caption = u"Open"_s;
    request.Filter = filter;
    request.DefaultSuffix = u"gif"_s;
    return request;
}

const QStringList kFolderFiles{
    u"a.gif"_s, u"b.GIF"_s, u"c.jpg"_s,     u"d.JPG"_s,    u"e.jpeg"_s, u"f.JPEG"_s,    u"g.Jpg"_s,
    u"h.png"_s, u"i.PNG"_s, u"notes.txt"_s, u"shot.bmp"_s, u"jpg"_s,    u"k.gif.txt"_s,
};

}  // namespace

class PictureFilesTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() { Recorded().Clear(); }

    void dialogsListPicturesInAnyCase_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("image box")
            << ImageFileFilter()
            << QStringList{u"a.gif"_s,  u"b.GIF"_s, u"c.jpg"_s, u"d.JPG"_s, u"e.jpeg"_s,
                           u"f.JPEG"_s, u"g.Jpg"_s, u"h.png"_s, u"i.PNG"_s};
        QTest::newRow("background") << kBackgroundPictureFilter
                                    << QStringList{u"a.gif"_s,  u"b.GIF"_s,  u"c.jpg"_s, u"d.JPG"_s,
                                                   u"e.jpeg"_s, u"f.JPEG"_s, u"g.Jpg"_s};
    }

    void dialogsListPicturesInAnyCase()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, listed);
        QTemporaryDir folder;
        for (const QString& name : kFolderFiles) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const std::unique_ptr<QFileDialog> dialog = MakeFileDialog(nullptr, OpenRequest(filter));
        QCOMPARE(dialog->nameFilters(), QStringList{filter});
        dialog->setDirectory(folder.path());
        // The dialog reads the folder in the background.
        QTRY_COMPARE(Listed(*dialog), listed);
    }

    // A JPEG named in capitals, as cameras name them: read as a picture at its natural size,
    // and the page refers to it by its own name, letter case and all.
    void anUpperCaseJpegKeepsItsName()
    {
        TestProgram program;
        program.Trigger(u"NewImageBox"_s);
        QVERIFY(program.ToolWindow(u"FrmImage"_s) != nullptr);
        const int slot = program.Run().ImgIndex;
        QTemporaryDir folder;
        const QString path = folder.filePath(u"IMG_0042.JPEG"_s);
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(path, "JPEG"));
        Recorded().DialogAnswers << path;
        program.Press(u"FrmImage"_s, u"CmdFile"_s);

        const ImageItem& item = program.Doc().ImageItems[slot];
        QCOMPARE(item.WebFileName, u"IMG_0042.JPEG"_s);
        QCOMPARE(int(item.Width), 64);
        QCOMPARE(int(item.Height), 48);
        QCOMPARE(program.App().Canvas.ImgImage[slot].PictureFile, path);
        auto* note = program.ToolWindow(u"FrmImage"_s)->findChild<QLabel*>(u"LblPng"_s);
        QVERIFY(note != nullptr);
        QCOMPARE(note->text(), QString());

        program.Doc().WebImagePath = u"images/"_s;
        program.Run().UseWebImagePath = kTrue;
        QCOMPARE(SavedImageSource(program.Doc(), program.Run(), item), u"images/IMG_0042.JPEG"_s);
    }
};

int main(int argc, char** argv)
{
    return RunAppTest<PictureFilesTest>(argc, argv);
}

#include "picture_files_test.moc"
