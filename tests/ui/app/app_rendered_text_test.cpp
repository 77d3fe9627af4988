// The "Rendered &Text" option: off on a new installation, Ctrl+M turns it on and off, and the
// program starts again the way it was left.
#include "app_test_support.h"

#include "app/frm_mdi.h"
#include "canvas/page_view.h"

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using namespace vellumo::test;

class RenderedTextOptionTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init()
    {
        Recorded().Clear();
        ClearStore();
    }

    void ctrlMTogglesTheOptionAndARestartKeepsIt()
    {
        {
            TestProgram program;
            QAction* option = program.Action(u"RenderedText"_s);
            QVERIFY(option != nullptr);
            QVERIFY(option->isCheckable());
            QVERIFY(!option->isChecked());
            QVERIFY(!program.Window().Page().RenderedText());

            QTest::keyClick(&program.Window(), Qt::Key_M, Qt::ControlModifier);
            Settle();
            QVERIFY(option->isChecked());
            QVERIFY(program.Window().Page().RenderedText());
        }
        {
            TestProgram program;
            QVERIFY(program.Action(u"RenderedText"_s)->isChecked());
            QVERIFY(program.Window().Page().RenderedText());

            QTest::keyClick(&program.Window(), Qt::Key_M, Qt::ControlModifier);
            Settle();
            QVERIFY(!program.Window().Page().RenderedText());
        }
        TestProgram program;
        QVERIFY(!program.Action(u"RenderedText"_s)->isChecked());
        QVERIFY(!program.Window().Page().RenderedText());
    }

    // The option is kept apart from the start-up values, which stay as they were.
    void optionIsKeptOutsideTheStartupGroup()
    {
        {
            TestProgram program;
            program.Trigger(u"RenderedText"_s);
        }
        const auto store = Store();
        QCOMPARE(store->value(u"View/RenderedText"_s).toBool(), true);
        store->beginGroup(u"Startup"_s);
        QVERIFY(!store->childKeys().contains(u"RenderedText"_s));
    }
};

int main(int argc, char** argv)
{
    return RunAppTest<RenderedTextOptionTest>(argc, argv);
}

#include "app_rendered_text_test.moc"
