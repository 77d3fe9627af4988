// The page form as a user chooses it: the two boxes in the Save HTML and Publish windows, kept
// while the program runs and from one run to the next, and the modern page that Save HTML then
// writes.
#include "../model/test_app.h"

#include "app/publish_command.h"
#include "app/settings_store.h"
#include "common/file_dialogs.h"
#include "generate/save_html.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using namespace vellumo::testing;

namespace {

// Any name other than "FrmDecision" runs the Publish command, so the data rows must use exactly
// these two window names.
void Open(TestApp& t, const QString& window)
{
    if (window == u"FrmDecision") {
        OpenSaveHtml(t.app);
    } else {
        PublishCommand(t.app);
    }
}

QCheckBox* Box(const QString& window, const QString& name)
{
    return TestApp::Control<QCheckBox>(window, name);
}

// The deletes are flushed so that the cancelled window is gone before the next Open, and a lookup
// by the same window name cannot find the old one.
void Cancel(const QString& window)
{
    TestApp::Control<QPushButton>(window, u"CmdCancel"_s)->click();
    TestApp::FlushDeletes();
}

}  // namespace

class ModernPageChoiceTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Both settings formats are pointed into the temporary folder, so what one run writes is what
    // the next TestApp reads, and the user's own settings are never touched.
    void initTestCase()
    {
        QVERIFY(settings_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
    }
    // The Save HTML test's handler captures a local path by reference, so it must not outlive that
    // test.
    void cleanup() { SetFileDialogHandlerForTests({}); }

    void bothWindowsAskAndRemember_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("Save HTML") << u"FrmDecision"_s;
        QTest::newRow("Publish") << u"FrmPublish"_s;
    }

    // The test uses three TestApp lifetimes. The first chooses and writes the settings when its
    // block ends. The second reads them, unticks Modern and writes again. The third only reads
    // them back.
    void bothWindowsAskAndRemember()
    {
        QFETCH(QString, window);
        {
            TestApp t;
            Open(t, window);
            QCheckBox* modern = Box(window, u"ChkModern"_s);
            QCheckBox* centre = Box(window, u"ChkCentre"_s);
            QVERIFY(modern != nullptr && centre != nullptr);
            QCOMPARE(modern->text(), u"&Modern page (fits phones)"_s);
            QCOMPARE(centre->text(), u"Ce&ntre the page"_s);
            QVERIFY(!modern->isChecked());
            QVERIFY(!centre->isChecked());
            // Only a modern page can be centred.
            QVERIFY(!centre->isEnabled());
            modern->setChecked(true);
            QVERIFY(centre->isEnabled());
            centre->setChecked(true);
            // Ticking a box changes the run state at once, before any button of the window is
            // pressed.
            QCOMPARE(t.run.ModernPage, kTrue);
            QCOMPARE(t.run.CentrePage, kTrue);
            Cancel(window);

            // Open again in the same run: as chosen, even after a cancel.
            Open(t, window);
            QVERIFY(Box(window, u"ChkModern"_s)->isChecked());
            QVERIFY(Box(window, u"ChkCentre"_s)->isChecked());
            Cancel(window);
            // Only WriteSettingsAtExit carries the choice into the next TestApp; Cancel alone
            // keeps it for this run only.
            QVERIFY(WriteSettingsAtExit(t.app));
        }
        // The next run.
        TestApp next;
        ReadSettingsAtStartup(next.app);
        Open(next, window);
        QVERIFY(Box(window, u"ChkModern"_s)->isChecked());
        QVERIFY(Box(window, u"ChkCentre"_s)->isChecked());
        Box(window, u"ChkModern"_s)->setChecked(false);
        QVERIFY(!Box(window, u"ChkCentre"_s)->isEnabled());
        QCOMPARE(next.run.ModernPage, kFalse);
        Cancel(window);
        QVERIFY(WriteSettingsAtExit(next.app));
        TestApp third;
        ReadSettingsAtStartup(third.app);
        QCOMPARE(third.run.ModernPage, kFalse);
        // Unticking Modern greys Centre out but leaves its value set, so CentrePage is still kTrue
        // in the third run.
        QCOMPARE(third.run.CentrePage, kTrue);
    }

    void saveHtmlWritesTheModernPage()
    {
        QTemporaryDir folder;
        TestApp t;
        NewTextBox(t.app);
        // A non-ASCII letter and a character outside Windows-1252 show that the modern page is
        // written as UTF-8.
        t.doc.TextItems[t.run.TxtIndex].Content = u"<p>Caf\u00e9 \u2603</p>"_s;
        const QString chosen = folder.filePath(u"page.html"_s);
        // The handler returns the path without showing a dialog.
        SetFileDialogHandlerForTests([&](const FileDialogRequest&) { return chosen; });
        OpenSaveHtml(t.app);
        Box(u"FrmDecision"_s, u"ChkModern"_s)->setChecked(true);
        TestApp::Control<QPushButton>(u"FrmDecision"_s, u"CmdInclude"_s)->click();
        TestApp::FlushDeletes();

        QFile file(chosen);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        QVERIFY(written.startsWith("<!DOCTYPE html>\r\n<html>\r\n<head>\r\n"
                                   "<meta charset=\"utf-8\">\r\n"));
        // These are the UTF-8 bytes of the text set above.
        QVERIFY(written.contains("<p>Caf\xc3\xa9 \xe2\x98\x83</p></div>"));
        QVERIFY(written.contains("<div id=\"vellumo-page\">"));
        QVERIFY(written.contains("@media (max-width: 599.98px)"));
        QVERIFY(t.messages.empty());
    }

  private:
    // The folder lives as long as the test object, because the settings paths point into it for
    // every test.
    QTemporaryDir settings_;
};

QTEST_MAIN(ModernPageChoiceTest)
#include "modern_page_choice_test.moc"
