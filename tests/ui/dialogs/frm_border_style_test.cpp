// The border style chooser driven as a user drives it: it locks the main menus while open,
// frames the style of the box under edit, and a click or a key sets the style at once.
#include "../model/test_app.h"

#include "dialogs/border_style.h"
#include "dialogs/dialog_links.h"

#include <QFrame>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using namespace vellumo::testing;

namespace {

// Keys reach the focused control of the active main window only, as in the running program.
bool Activate(TestApp& t)
{
    t.window->activateWindow();
    return QTest::qWaitForWindowActive(t.window.get());
}

int AddTextBox(TestApp& t, const QString& style)
{
    NewTextBox(t.app);
    t.doc.TextItems[t.run.TxtIndex].BorderStyle = style;
    return t.run.TxtIndex;
}

QWidget* Picture(const QString& name)
{
    return TestApp::Control<QWidget>(u"FrmBorderStyle"_s, name);
}

// The picture the marker frame surrounds; empty when it surrounds none.
QString Framed()
{
    const auto* marker = TestApp::Control<QFrame>(u"FrmBorderStyle"_s, u"ShpMarker"_s);
    if (marker == nullptr) {
        return {};
    }
    for (const BorderStyleChoice& choice : BorderStyleChoices()) {
        const QWidget* picture = Picture(choice.Picture);
        if (picture != nullptr && marker->geometry().contains(picture->geometry()) &&
            marker->geometry() != picture->geometry()) {
            return choice.Picture;
        }
    }
    return {};
}

void CloseChooser()
{
    auto* close = TestApp::Control<QPushButton>(u"FrmBorderStyle"_s, u"CmdClose"_s);
    QVERIFY(close != nullptr);
    close->click();
    TestApp::FlushDeletes();
}

}  // namespace

class FrmBorderStyleTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void locksTheMenusAndFramesTheStyleOfTheBox();
    void keyOrClickSetsTheStyleAndRedraws_data();
    void keyOrClickSetsTheStyleAndRedraws();
    void closingFromOutsideUnlocksTheMenus();
};

void FrmBorderStyleTest::locksTheMenusAndFramesTheStyleOfTheBox()
{
    TestApp t;
    AddTextBox(t, u"double"_s);
    OpenBorderStyleChooser(t.app);
    QCOMPARE(TestApp::Caption(u"FrmBorderStyle"_s), u" Border Style"_s);
    QVERIFY(!t.window->MainMenusEnabled());
    QCOMPARE(Framed(), u"ImgDouble"_s);
    CloseChooser();
    QVERIFY(t.window->MainMenusEnabled());

    AddTextBox(t, u"groove"_s);  // a style outside the four
    OpenBorderStyleChooser(t.app);
    QCOMPARE(Framed(), u"ImgDotted"_s);
    CloseChooser();
    QVERIFY(t.window->MainMenusEnabled());
}

void FrmBorderStyleTest::keyOrClickSetsTheStyleAndRedraws_data()
{
    QTest::addColumn<int>("key");  // 0: a click on the picture
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("style");
    QTest::newRow("Ctrl+L") << int(Qt::Key_L) << u"ImgSolid"_s << u"solid"_s;
    QTest::newRow("Ctrl+D") << int(Qt::Key_D) << u"ImgDashed"_s << u"dashed"_s;
    QTest::newRow("Ctrl+O") << int(Qt::Key_O) << u"ImgDouble"_s << u"double"_s;
    QTest::newRow("Ctrl+T") << int(Qt::Key_T) << u"ImgDotted"_s << u"dotted"_s;
    QTest::newRow("click") << 0 << u"ImgDashed"_s << u"dashed"_s;
}

void FrmBorderStyleTest::keyOrClickSetsTheStyleAndRedraws()
{
    QFETCH(int, key);
    QFETCH(QString, picture);
    QFETCH(QString, style);
    TestApp t;
    QVERIFY(Activate(t));
    const int slot = AddTextBox(t, key == Qt::Key_T ? u"solid"_s : u"dotted"_s);
    OpenBorderStyleChooser(t.app);
    t.model.LastFocusedText = -1;  // so that a redraw of the box shows
    if (key == 0) {
        QTest::mouseClick(Picture(picture), Qt::LeftButton);
    } else {
        auto* close = TestApp::Control<QPushButton>(u"FrmBorderStyle"_s, u"CmdClose"_s);
        close->setFocus();
        QTest::keyClick(close, Qt::Key(key), Qt::ControlModifier);
    }
    QCOMPARE(t.doc.TextItems[slot].BorderStyle, style);
    QCOMPARE(Framed(), picture);
    QCOMPARE(t.model.LastFocusedText, slot);
    // The key chose the style and did nothing else: no menu command, no closed chooser.
    QVERIFY(TestApp::Shown(u"FrmBorderStyle"_s) != nullptr);
    QVERIFY(t.messages.empty());
}

void FrmBorderStyleTest::closingFromOutsideUnlocksTheMenus()
{
    TestApp t;
    AddTextBox(t, u"solid"_s);
    OpenBorderStyleChooser(t.app);
    CloseBorderStyleChooser(t.app);
    TestApp::FlushDeletes();
    QCOMPARE(TestApp::Shown(u"FrmBorderStyle"_s), nullptr);
    QVERIFY(t.window->MainMenusEnabled());
}

QTEST_MAIN(FrmBorderStyleTest)
#include "frm_border_style_test.moc"
