// The image box dialog driven as a new user drives it: a new image box gets its picture
// through "&Open File" and shows it at its natural size; a PNG keeps its size from its header;
// alt text, hyperlink, order and lock; a press on the canvas brings the dialog with its note.
#include "../app/app_test_support.h"

#include "app/frm_mdi.h"
#include "canvas/page_view.h"
#include "canvas/screen_geometry.h"

#include <QImage>
#include <QLineEdit>
#include <QRadioButton>

using namespace vellumo;
using namespace vellumo::test;

namespace {

constexpr QRgb kPictureColour = qRgb(210, 120, 30);

// Writes a picture of the given size, filled with kPictureColour, into the temporary folder;
// QImage::save picks the format from the name's suffix, so "photo.jpg" gives a JPEG and "shot.png"
// a PNG, and Require stops the test if the file could not be written.
QString WritePicture(const QTemporaryDir& dir, const QString& name, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(kPictureColour);
    const QString path = dir.filePath(name);
    Require(picture.save(path), "the test picture could be written");
    return path;
}

// Returns null once the dialog has closed, which the tests use to check that Cancel, Delete and
// the canvas click close or open it.
QWidget* ImageDialog(TestProgram& program)
{
    return program.ToolWindow(u"FrmImage"_s);
}

// Require stops the test when the dialog or the named control is missing, so callers may use the
// result without a null check.
template <class Control> Control* InDialog(TestProgram& program, const QString& name)
{
    QWidget* dialog = ImageDialog(program);
    Require(dialog != nullptr, "the image dialog is open");
    auto* control = dialog->findChild<Control*>(name);
    Require(control != nullptr, "the control exists");
    return control;
}

QString LabelText(TestProgram& program, const QString& name)
{
    return InDialog<QLabel>(program, name)->text();
}

// Each channel may differ by less than 12, so a pixel grabbed from the page still matches the fill
// colour after small changes in drawing.
bool Near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 &&
           std::abs(a.blue() - b.blue()) < 12;
}

// A new image box, with the dialog it opens.
ImageItem& NewImageBox(TestProgram& program)
{
    // Besides the new box, the trigger opens the dialog, and ImgIndex then names the new box's
    // slot, whose item is returned by reference so that later dialog changes show through it.
    program.Trigger(u"NewImageBox"_s);
    Require(ImageDialog(program) != nullptr, "the image dialog opened");
    return program.Doc().ImageItems[program.Run().ImgIndex];
}

}  // namespace

class FrmImageTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Clears the recorded dialogs and queued answers before each test, so indexes such as
    // Dialogs[0] count from this test's first dialog.
    void init() { Recorded().Clear(); }

    void openFileShowsThePictureAtItsNaturalSize()
    {
        TestProgram program;
        // Under this trigger the canvas sizes below come out at 22 units per page pixel, against
        // 15 in the PNG test that leaves it out.
        program.Trigger(u"z150"_s);
        ImageItem& item = NewImageBox(program);
        QCOMPARE(ImageDialog(program)->windowTitle(), u"Place Image - image1"_s);
        QTemporaryDir dir;
        const QString path = WritePicture(dir, u"photo.jpg"_s, QSize(120, 80));
        // The queued path is the answer the next file dialog gives, as if the user had chosen that
        // file.
        Recorded().DialogAnswers << path;
        program.Press(u"FrmImage"_s, u"CmdFile"_s);

        QCOMPARE(Recorded().Dialogs.size(), 1);
        QCOMPARE(Recorded().Dialogs[0].Filter, u"Image Files (*.gif *.jpg *.jpeg *.png)"_s);
        QCOMPARE(Recorded().Dialogs[0].DefaultSuffix, u"gif"_s);
        QCOMPARE(item.ImageFile, path);
        QCOMPARE(item.WebFileName, u"photo.jpg"_s);
        QCOMPARE(item.ImageUrl, u"file://"_s + path);
        QCOMPARE(int(item.Width), 120);
        QCOMPARE(int(item.Height), 80);
        QCOMPARE(LabelText(program, u"LblWidth"_s), u"Width: 120"_s);
        QCOMPARE(LabelText(program, u"LblHeight"_s), u"Height: 80"_s);
        const QLabel* width = InDialog<QLabel>(program, u"LblWidth"_s);
        // The width label must lie wholly inside its parent, so "Width: 120" is not cut off.
        QVERIFY(width->parentWidget()->rect().contains(width->geometry()));  // shown whole
        QCOMPARE(LabelText(program, u"LblFile"_s), path);
        QCOMPARE(LabelText(program, u"LblPng"_s), QString());

        // On the canvas: 120 × 80 page pixels at 150 %, showing the picture.
        const CanvasPicture& box = program.App().Canvas.ImgImage[program.Run().ImgIndex];
        // 120 page pixels times 22 gives 2640, and 80 times 22 gives 1760.
        QCOMPARE(box.Rect.Width, 120.0 * 22);
        QCOMPARE(box.Rect.Height, 80.0 * 22);
        QCOMPARE(box.PictureFile, path);
        const QRect shown = ScreenRect(box.Rect);
        const QImage page = program.Window().Page().grab().toImage();
        // The centre and a point 3 pixels inside the bottom-right corner show the picture; a point
        // 4 pixels past that corner does not, so the drawn picture is no larger than the box.
        QVERIFY(Near(page.pixelColor(shown.center()), QColor(kPictureColour)));
        QVERIFY(Near(page.pixelColor(shown.bottomRight() - QPoint(3, 3)), QColor(kPictureColour)));
        QVERIFY(!Near(page.pixelColor(shown.bottomRight() + QPoint(4, 4)), QColor(kPictureColour)));

        // The next dialog proposes the file chosen last; a cancel changes nothing.
        program.Press(u"FrmImage"_s, u"CmdFile"_s);
        // The first dialog used up the only queued answer, so this one gets none; it still
        // proposes the last file chosen.
        QCOMPARE(Recorded().Dialogs[1].ProposedPath, path);
        QCOMPARE(item.ImageFile, path);
        QCOMPARE(int(item.Width), 120);
    }

    void pngSizeComesFromItsHeaderAndUnreadablePicturesKeepTheBox()
    {
        TestProgram program;
        ImageItem& item = NewImageBox(program);
        QTemporaryDir dir;
        const QString png = WritePicture(dir, u"shot.png"_s, QSize(64, 48));
        Recorded().DialogAnswers << png;
        program.Press(u"FrmImage"_s, u"CmdFile"_s);
        QCOMPARE(int(item.Width), 64);
        QCOMPARE(int(item.Height), 48);
        QCOMPARE(LabelText(program, u"LblPng"_s),
                 u"PNG images cannot be displayed in page view."_s);
        const CanvasPicture& box = program.App().Canvas.ImgImage[program.Run().ImgIndex];
        // Without the zoom trigger each of the 64 page pixels counts 15, giving 960.
        QCOMPARE(box.Rect.Width, 64.0 * 15);
        QVERIFY(box.PictureFile.isEmpty());  // a PNG is never shown

        // A file that is no picture: the path and its names stay, the size does not change.
        const QString broken = dir.filePath(u"broken.gif"_s);
        // Text in a file named .gif, so that the suffix alone passes for a picture.
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        file.close();
        Recorded().DialogAnswers << broken;
        program.Press(u"FrmImage"_s, u"CmdFile"_s);
        QCOMPARE(item.ImageFile, broken);
        QCOMPARE(item.WebFileName, u"broken.gif"_s);
        QCOMPARE(int(item.Width), 64);
        QCOMPARE(LabelText(program, u"LblPng"_s), QString());
        // After the failed read no override cursor may be left in place.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void textsAreStoredOnApplyAndEachKeyKeepsTheAltText()
    {
        TestProgram program;
        ImageItem& item = NewImageBox(program);
        auto* alt = InDialog<QLineEdit>(program, u"TxtAltTag"_s);
        alt->setFocus();
        // The keys go one at a time: a, b, the refused double quote, then c.
        QTest::keyClicks(alt, u"ab\"c"_s);
        QCOMPARE(alt->text(), u"abc"_s);  // the double quote was refused
        program.Press(u"FrmImage"_s, u"CmdCancel"_s);
        QCOMPARE(item.AltTag, u"ab"_s);  // kept before the last key took effect
        QVERIFY(ImageDialog(program) == nullptr);

        // Reopens the same box through the image list's Edit button, so the fields are loaded
        // again from the stored item.
        program.Trigger(u"ListImage"_s);
        program.Press(u"FrmImageList"_s, u"CmdEdit"_s);
        auto* link = InDialog<QLineEdit>(program, u"TxtLink"_s);
        QCOMPARE(InDialog<QLineEdit>(program, u"TxtAltTag"_s)->text(), u"ab"_s);
        link->setFocus();
        QTest::keyClicks(link, u"http://a\"b"_s);
        // setText sends no key, so the alt text is stored by Close.
        InDialog<QLineEdit>(program, u"TxtAltTag"_s)->setText(u"A cat"_s);
        program.Press(u"FrmImage"_s, u"CmdClose"_s);
        QCOMPARE(item.Link, u"http://ab"_s);
        QCOMPARE(item.AltTag, u"A cat"_s);
    }

    void orderAndLock()
    {
        TestProgram program;
        ImageItem& item = NewImageBox(program);
        // A new box starts with the middle option checked.
        QVERIFY(InDialog<QRadioButton>(program, u"OptOrder(2)"_s)->isChecked());
        InDialog<QRadioButton>(program, u"OptOrder(1)"_s)->click();
        // Each option's order is 5 minus its index: option 1 gives 4 and option 3 gives 2.
        QCOMPARE(int(item.Order), 4);
        InDialog<QRadioButton>(program, u"OptOrder(3)"_s)->click();
        QCOMPARE(int(item.Order), 2);
        QVERIFY(!InDialog<QRadioButton>(program, u"OptOrder(1)"_s)->isChecked());

        auto* del = InDialog<QPushButton>(program, u"CmdDelete"_s);
        auto* frame = InDialog<QFrame>(program, u"ShpLock"_s);
        auto* locked = InDialog<QLabel>(program, u"ImgLocked"_s);
        // A click on the locked picture locks the box, and the Delete button turns off with it.
        QTest::mouseClick(locked, Qt::LeftButton);
        QCOMPARE(item.Locked, kTrue);
        QVERIFY(!del->isEnabled());
        QVERIFY(frame->geometry().contains(locked->geometry()));

        // The keys change the lock and the canvas tip, not the Delete button.
        auto* alt = InDialog<QLineEdit>(program, u"TxtAltTag"_s);
        alt->setFocus();
        // Ctrl+U works while the focus is in the alt text field and types nothing into it.
        QTest::keyClick(alt, Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(item.Locked, kFalse);
        QCOMPARE(program.App().Canvas.ImgImage[program.Run().ImgIndex].ToolTip,
                 u"Right click to delete"_s);
        QVERIFY(!del->isEnabled());
        QVERIFY(
            frame->geometry().contains(InDialog<QLabel>(program, u"ImgUnlocked"_s)->geometry()));
        QTest::keyClick(alt, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(item.Locked, kTrue);
        QCOMPARE(program.App().Canvas.ImgImage[program.Run().ImgIndex].ToolTip, u"Locked"_s);
        // Neither Ctrl+U nor Ctrl+K left a letter in the field.
        QCOMPARE(alt->text(), QString());
    }

    void namingAndDeletingFromTheDialog()
    {
        TestProgram program;
        NewImageBox(program);
        auto* area = InDialog<QLabel>(program, u"ImgImgDim"_s);
        QCOMPARE(area->toolTip(), u"Click to enter top & left values directly"_s);
        // While the naming window is open the position area is disabled, and it is enabled again
        // when that window closes.
        program.Press(u"FrmImage"_s, u"CmdName"_s);
        QVERIFY(!area->isEnabled());
        auto* name = program.ToolWindow(u"FrmNameImage"_s)->findChild<QLineEdit*>(u"TxtName"_s);
        name->setText(u"logo"_s);
        program.Press(u"FrmNameImage"_s, u"CmdClose"_s);
        QVERIFY(area->isEnabled());
        QCOMPARE(ImageDialog(program)->windowTitle(), u"Place Image - logo"_s);

        // Deleting the box makes the next Open File propose no file.
        QTemporaryDir dir;
        Recorded().DialogAnswers << WritePicture(dir, u"a.jpg"_s, QSize(20, 20));
        program.Press(u"FrmImage"_s, u"CmdFile"_s);
        // Delete asks first through FrmImageDelete, and only its own Delete button removes the box
        // and closes the dialog.
        program.Press(u"FrmImage"_s, u"CmdDelete"_s);
        program.Press(u"FrmImageDelete"_s, u"CmdDelete"_s);
        QVERIFY(ImageDialog(program) == nullptr);
        NewImageBox(program);
        program.Press(u"FrmImage"_s, u"CmdFile"_s);
        // Only two file dialogs were recorded, one for each box; the second, for the box made
        // after the delete, proposes an empty path.
        QCOMPARE(Recorded().Dialogs.size(), 2);
        QCOMPARE(Recorded().Dialogs[1].ProposedPath, QString());
    }

    void pressOnTheCanvasOpensTheDialogWithThePngNote()
    {
        TestProgram program;
        ImageItem& item = NewImageBox(program);
        // No file is written at this path, so the PNG note comes from the stored path alone.
        item.ImageFile = u"/pictures/shot.png"_s;
        item.Name = u"logo"_s;
        // Cancel closes the dialog, so the later click on the canvas has to open it again.
        program.Press(u"FrmImage"_s, u"CmdCancel"_s);
        const QRect box = ScreenRect(program.App().Canvas.ImgImage[program.Run().ImgIndex].Rect);
        QTest::mouseClick(&program.Window().Page(), Qt::LeftButton, Qt::NoModifier, box.center());
        Settle();
        QWidget* dialog = ImageDialog(program);
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->windowTitle(), u"Place Image - logo"_s);
        QCOMPARE(LabelText(program, u"LblPng"_s),
                 u"PNG images cannot be displayed in page view."_s);
        // 400 twips at 15 per pixel come to 26.67, which rounds to 27.
        QCOMPARE(dialog->parentWidget()->pos(), QPoint(27, 27));  // 400 twips
        QVERIFY(program.Window().Page().hasFocus());  // the arrow keys still move the box
    }
};

int main(int argc, char** argv)
{
    // RunAppTest runs the FrmImageTest slots with the command-line arguments and returns their
    // result.
    return RunAppTest<FrmImageTest>(argc, argv);
}

#include "frm_image_test.moc"
