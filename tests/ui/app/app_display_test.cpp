// Start-up on a screen narrower than 1024 pixels: a warning, and then the program as usual.
#include "app_test_support.h"

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using namespace vellumo::test;

// Runs with an 800 by 600 screen (see main), and checks that start-up shows one warning and then
// goes on as on any other screen.
class DisplayTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void aNarrowScreenIsWarnedAbout()
    {
        TestProgram program;
        // Exactly one message is recorded during start-up, so the resolution warning is the only
        // one. The checks after it show that the program still starts normally.
        QCOMPARE(Recorded().Messages.size(), 1);
        QCOMPARE(Recorded().Messages[0].Title, u"Inadequate Display Resolution"_s);
        QVERIFY(Recorded().Messages[0].Text.contains(
            u"Your current display is set to only 800 x 600 pixels."_s));
        QCOMPARE(Recorded().Messages[0].Icon, MessageIcon::Warning);
        QVERIFY(program.Started());
        QVERIFY(program.Window().MainMenusEnabled());
        QCOMPARE(program.Caption(), u"Vellumo DTP V4 - Zoom 100%"_s);
    }
};

int main(int argc, char** argv)
{
    // The QSize is the screen size the program is started with; its 800 x 600 is the size the
    // warning text quotes.
    return RunAppTest<DisplayTest>(argc, argv, QSize(800, 600));
}

#include "app_display_test.moc"
