// The text box dialog's position area as a user meets it: a real click opens the position
// window, "&Name" stays disabled and the menus locked while it is open, and inside it F1, F12
// and Ctrl+S do what they do everywhere.
#include "../app/app_test_support.h"

#include "app/frm_mdi.h"
#include "canvas/page_view.h"

#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using namespace vellumo::test;

class PositionAreaTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() { Recorded().Clear(); }

    void aClickOpensThePositionWindowWhichAnswersTheCommonKeys()
    {
        TestProgram program;
        const QString path = WriteProject(program.Folder() + u"/page.vel4"_s, u"intro"_s);
        program.OpenThroughDialog(path);
        // A new box: its dialog opens, and the page has a change to save.
        QTest::keyClick(&program.Window().Page(), Qt::Key_B, Qt::ControlModifier);
        Settle();
        QVERIFY(program.SaveOn());
        QWidget* dialog = program.ToolWindow(u"FrmText"_s);
        QVERIFY(dialog != nullptr);
        auto* name = dialog->findChild<QPushButton*>(u"CmdName"_s);
        QVERIFY(name->isEnabled());

        QTest::mouseClick(dialog->findChild<QWidget*>(u"ImgDim"_s), Qt::LeftButton);
        Settle();
        QWidget* position = program.ToolWindow(u"FrmTextDim"_s);
        QVERIFY(position != nullptr);
        QVERIFY(!name->isEnabled());
        QVERIFY(!program.Window().MainMenusEnabled());

        auto* field = position->findChild<QLineEdit*>(u"TxtTop"_s);
        QVERIFY(field->hasFocus());
        Recorded().Clear();
        const QByteArray before = FileBytes(path);
        QTest::keyClick(field, Qt::Key_F1);
        Settle();
        QCOMPARE(Recorded().Opened,
                 QList<QUrl>{QUrl::fromLocalFile(program.ProgramFolder() + u"/mainhelp.html"_s)});
        QTest::keyClick(field, Qt::Key_F12);
        Settle();
        QCOMPARE(Recorded().Opened.size(), 2);
        QCOMPARE(Recorded().Opened[1],
                 QUrl::fromLocalFile(program.DataFolder() + u"/output.html"_s));
        QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
        Settle();
        // Saved into the page's file, the new box with it, without a dialog or a message.
        QVERIFY(FileBytes(path) != before);
        QVERIFY(FileBytes(path).contains("text2"));
        QVERIFY(Recorded().Dialogs.isEmpty());
        QVERIFY(Recorded().Messages.isEmpty());
        // The keys changed nothing in the window: it is still open, with its entry.
        QCOMPARE(program.ToolWindow(u"FrmTextDim"_s), position);
        QVERIFY(!name->isEnabled());

        program.Press(u"FrmTextDim"_s, u"CmdApply"_s);
        QVERIFY(program.ToolWindow(u"FrmTextDim"_s) == nullptr);
        QVERIFY(name->isEnabled());
        QVERIFY(program.Window().MainMenusEnabled());
    }
};

int main(int argc, char** argv)
{
    return RunAppTest<PositionAreaTest>(argc, argv);
}

#include "position_area_test.moc"
