// Start-up and exit: the stored settings and the zoom rules, the command line, the second
// instance, the file association, the splash window and About, and the settings written at exit.
#include "app_test_support.h"

#include "app/file_association.h"
#include "app/frm_splash.h"
#include "app/instance_lock.h"
#include "app/startup.h"

#include <QLockFile>
#include <QMouseEvent>
#include <QStandardPaths>

#include <optional>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using namespace vellumo::test;

namespace {

// Writes the value into the "Startup" group of the test store; it only affects a start when called
// before the TestProgram is built, since the program reads these values as it starts.
void StoreSetting(const QString& key, const QString& value)
{
    auto store = Store();
    store->setValue(u"Startup/"_s + key, value);
}

// Reads a value back from the "Startup" group; a key that was never written comes back as an empty
// string through QVariant::toString.
QString StoredSetting(const QString& key)
{
    return Store()->value(u"Startup/"_s + key).toString();
}

void ClickAt(QWidget* widget, QPoint position)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, position);
}

}  // namespace

// Each slot builds its own TestProgram, so every case starts and ends a whole program rather than
// sharing one window.
class StartupTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Empties the recorded messages and dialogs and the settings store, so every case begins as a
    // new installation with nothing shown yet.
    void init()
    {
        Recorded().Clear();
        ClearStore();
    }

    // With no stored settings the program opens at zoom 1.0 with no paths, an empty page in
    // standards mode, Save off, and the list and example actions disabled.
    void startsWithoutSettings()
    {
        TestProgram program;
        QVERIFY(program.Started());
        QVERIFY(program.Window().isVisible());
        QCOMPARE(program.Run().ZoomFactor, 1.0F);
        QCOMPARE(program.Caption(), u"Vellumo DTP V4 - Zoom 100%"_s);
        QCOMPARE(program.Run().LastOpenPath, QString());
        QCOMPARE(program.Run().CurrentFilePath, QString());
        QCOMPARE(program.Run().HtmlFileName, QString());
        QCOMPARE(program.Doc().PageTitle, u"Vellumo DTP V4"_s);
        QCOMPARE(program.Doc().StandardsMode, kTrue);
        QVERIFY(!PageHasItems(program.Doc()));
        QVERIFY(program.Window().MainMenusEnabled());
        QVERIFY(!program.SaveOn());
        QVERIFY(!program.Action(u"ClearExample"_s)->isEnabled());
        QVERIFY(!program.Action(u"List2"_s)->isEnabled());
        QVERIFY(!program.Action(u"ListClass"_s)->isEnabled());
        QVERIFY(Recorded().Messages.isEmpty());
        QVERIFY(Recorded().Opened.isEmpty());
    }

    // The stored zoom is accepted as a percentage only within the range these rows allow: "75"
    // becomes 0.75 and the caption ends "Zoom 75%", while "20", "200" and a non-number all fall
    // back to 1.0 and "Zoom 100%".
    void storedZoom_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<float>("zoom");
        QTest::addColumn<QString>("captionEnd");
        QTest::newRow("75") << u"75"_s << 0.75F << u"Zoom 75%"_s;
        QTest::newRow("150") << u"150"_s << 1.5F << u"Zoom 150%"_s;
        QTest::newRow("25") << u"25"_s << 0.25F << u"Zoom 25%"_s;
        QTest::newRow("20") << u"20"_s << 1.0F << u"Zoom 100%"_s;
        QTest::newRow("200") << u"200"_s << 1.0F << u"Zoom 100%"_s;
        QTest::newRow("not a number") << u"large"_s << 1.0F << u"Zoom 100%"_s;
    }

    void storedZoom()
    {
        QFETCH(QString, stored);
        QFETCH(float, zoom);
        QFETCH(QString, captionEnd);
        // The key name is used exactly as the program stores it.
        StoreSetting(u"ZoomZeroPointSixOneText"_s, stored);
        TestProgram program;
        QCOMPARE(program.Run().ZoomFactor, zoom);
        QVERIFY2(program.Caption().endsWith(captionEnd), qPrintable(program.Caption()));
    }

    // The stored save name fills CurrentFilePath, yet Save stays off and the caption names no
    // file, so the first save still goes through the dialog.
    void storedPathsAreRestoredButSaveStaysOff()
    {
        StoreSetting(u"OpenFileNameVEL4"_s, u"/pages/last.vel4"_s);
        StoreSetting(u"SaveFileNameVEL4"_s, u"/pages/saved.vel4"_s);
        StoreSetting(u"HTMLFileName"_s, u"/pages/index.html"_s);
        StoreSetting(u"OpenFileNameCSS"_s, u"/pages/in.css"_s);
        StoreSetting(u"SaveFileNameCSS"_s, u"/pages/out.css"_s);
        TestProgram program;
        QCOMPARE(program.Run().LastOpenPath, u"/pages/last.vel4"_s);
        QCOMPARE(program.Run().CurrentFilePath, u"/pages/saved.vel4"_s);
        QCOMPARE(program.Run().HtmlFileName, u"/pages/index.html"_s);
        QCOMPARE(program.Run().LastCssOpenPath, u"/pages/in.css"_s);
        QCOMPARE(program.Run().LastCssSavePath, u"/pages/out.css"_s);
        QVERIFY(!program.SaveOn());
        QCOMPARE(program.Caption(), u"Vellumo DTP V4 - Zoom 100%"_s);
    }

    // The "z75" action sets the zoom that the exit writes back as "75"; the open path is written
    // even though this run never changed it.
    void exitWritesTheSettings()
    {
        TestProgram program;
        program.Trigger(u"z75"_s);
        program.Run().HtmlFileName = u"/pages/site.html"_s;
        program.Run().LastCssSavePath = u"/pages/site.css"_s;
        program.Window().close();
        QVERIFY(!program.Window().isVisible());
        QCOMPARE(StoredSetting(u"ZoomZeroPointSixOneText"_s), u"75"_s);
        QCOMPARE(StoredSetting(u"HTMLFileName"_s), u"/pages/site.html"_s);
        QCOMPARE(StoredSetting(u"SaveFileNameCSS"_s), u"/pages/site.css"_s);
        QVERIFY(Store()->contains(u"Startup/OpenFileNameVEL4"_s));
    }

    // Pointing the settings below an ordinary file makes the write at close fail; the settings are
    // pointed back before any check, so a failed check cannot leave later cases writing there.
    void settingsThatCannotBeWrittenAreShown()
    {
        TestProgram program;
        const QString blocker = program.Folder() + u"/not-a-folder"_s;
        // The file only needs to exist, so the result of open is not checked.
        QFile(blocker).open(QIODevice::WriteOnly);
        PointSettingsAt(blocker + u"/config"_s);
        program.Window().close();
        PointSettingsAt(HomePath(u"config"_s));
        QVERIFY(!program.Window().isVisible());
        QCOMPARE(Recorded().Messages.size(), 1);
        QCOMPARE(Recorded().Messages[0].Title, u"Settings Not Saved"_s);
        QVERIFY(Recorded().Messages[0].Text.contains(blocker));
        QCOMPARE(Recorded().Messages[0].Icon, MessageIcon::Error);
    }

    // Both rows use a name with a space; the quoted row passes the whole path wrapped in double
    // quotes, as a shell or file manager may hand it over.
    void commandLineOpensTheProject_data()
    {
        QTest::addColumn<bool>("quoted");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << false << u"My Page.vel4"_s;
        QTest::newRow("quoted") << true << u"My Page.vel4"_s;
        // A file named on the command line is read whatever its name.
        QTest::newRow("example page name") << false << u"My Page.k62m"_s;
    }

    void commandLineOpensTheProject()
    {
        QFETCH(bool, quoted);
        QFETCH(QString, name);
        QTemporaryDir folder;
        const QString path = WriteProject(folder.path() + u'/' + name, u"fromFile"_s);
        // The path is split at its space into two arguments, ".../My" and "Page.vel4" (name.mid(3)
        // drops "My "), and CommandLineOf must join them back into the full path.
        QCOMPARE(CommandLineOf({u"vellumo-dtp"_s, folder.path() + u"/My"_s, name.mid(3)}), path);
        // The program must strip the surrounding quotes before reading, or the file would not be
        // found.
        TestProgram program(quoted ? u'"' + path + u'"' : path);
        QVERIFY(program.Doc().TextItems[0].Placed);
        QCOMPARE(program.Doc().TextItems[0].Name, u"fromFile"_s);
        QCOMPARE(program.Run().LastOpenPath, path);
        QCOMPARE(program.Run().CurrentFilePath, path);
        QCOMPARE(program.Caption(), u"Vellumo DTP V4 - "_s + path + u" - Zoom 100%"_s);
        QVERIFY(Recorded().Dialogs.isEmpty());
        // Its first save asks for a file name.
        QVERIFY(!program.SaveOn());
        QVERIFY(!program.Action(u"List2"_s)->isEnabled());
    }

    // A project read at start-up keeps every value of its file; the page settings of a freshly
    // started program are only for a start without one.
    void aCommandLineProjectKeepsItsPageSettings()
    {
        // The project is written before the program starts, so the values checked afterwards can
        // only have come from the file.
        QTemporaryDir folder;
        PageDocument written;
        RunState run;
        ResetPage(written, run);
        written.StandardsMode = kFalse;  // IE5 compatibility
        written.PageTitle = u"Saved in IE5 mode"_s;
        written.PageBackColor = {10, 20, 30};
        const QString path = folder.path() + u"/ie5.vel4"_s;
        // SaveProjectFile has to succeed here, or the checks below would test a start without a
        // file.
        QVERIFY(SaveProjectFile(written, path).Ok());

        TestProgram program(path);
        QCOMPARE(program.Doc().StandardsMode, kFalse);
        QCOMPARE(program.Doc().PageTitle, u"Saved in IE5 mode"_s);
        QCOMPARE(program.Doc().PageBackColor, (RgbColor{10, 20, 30}));
    }

    // A damaged file named on the command line gives one "File Cannot Be Opened" message and
    // leaves the page new and untitled. A later Open2 must still show its dialog exactly once.
    void aRejectedCommandLineFileLeavesTheOpenDialogForLater()
    {
        QTemporaryDir folder;
        const QString damaged = folder.path() + u"/damaged.vel4"_s;
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a project");
        file.close();
        TestProgram program(damaged);
        QCOMPARE(Recorded().Messages.size(), 1);
        QCOMPARE(Recorded().Messages[0].Title, u"File Cannot Be Opened"_s);
        QVERIFY(!program.SaveOn());
        QCOMPARE(program.Run().CurrentFilePath, QString());
        QCOMPARE(program.Caption(), u"Vellumo DTP V4 - Zoom 100%"_s);
        program.Trigger(u"Open2"_s);
        QCOMPARE(Recorded().Dialogs.size(), 1);
    }

    void aSecondInstanceClosesAtOnceWithoutItsFile()
    {
        QTemporaryDir folder;
        const QString path = WriteProject(folder.path() + u"/page.vel4"_s, u"fromFile"_s);
        TestProgram program(path, false);
        // Holding the instance lock from the test makes this start the second instance; tryLock(0)
        // takes it without waiting.
        QLockFile running(InstanceLock::LockFilePath(program.DataFolder()));
        QVERIFY(running.tryLock(0));
        // Start returns false before the window, the splash or the file are shown or read.
        QVERIFY(!program.Start(path));
        QVERIFY(!program.Window().isVisible());
        QVERIFY(!PageHasItems(program.Doc()));
        QVERIFY(program.ToolWindow(u"FrmSplash"_s) == nullptr);
        // Once the lock is released, a fresh program must start normally, so the refused start
        // left no lock of its own behind.
        running.unlock();

        TestProgram first;
        QVERIFY(first.Started());
    }

    // Programs with one data folder would share its previews and recovery copy: the second is
    // a second instance even when it runs in another login session (another runtime folder).
    void aProgramWithTheSameDataFolderInAnotherSessionIsASecondInstance()
    {
        TestProgram first;
        QVERIFY(first.Started());
        // XDG_RUNTIME_DIR is saved and restored around the second start, so the changed
        // environment does not reach later cases even if a check fails.
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        const QTemporaryDir otherSession;
        qputenv("XDG_RUNTIME_DIR", otherSession.path().toLocal8Bit());
        // The second program shares both folders with the first, so only the shared data folder
        // can make it a second instance.
        DesktopProgram second(ProgramFolders{first.ProgramFolder(), first.DataFolder()});
        const bool secondGoesOn = second.Start({});
        qputenv("XDG_RUNTIME_DIR", runtime);
        QVERIFY(!secondGoesOn);
    }

    // A close during the start-up waits ends the program there: the settings are written as at
    // any exit, no file is read, no wait goes on, and the lock is free for the next start.
    void aCloseDuringTheStartupWaitsEndsTheProgram_data()
    {
        // Each row names the window whose appearance triggers the close, and the clock value at
        // which the start-up must have ended.
        QTest::addColumn<QString>("closeWhenShown");
        QTest::addColumn<qint64>("endsAt");  // on the waits' clock
        // The pause stops on the step of the close; the splash on the next, once it is gone.
        QTest::newRow("the pause") << u"FrmMDI"_s << qint64(10);
        QTest::newRow("the splash") << u"FrmSplash"_s << qint64(520);
    }

    // The stepped clock calls OnStep at each 10 ms step of the start-up waits; the hook closes the
    // main window once, at the first step where it and the named window are both visible.
    void aCloseDuringTheStartupWaitsEndsTheProgram()
    {
        QFETCH(QString, closeWhenShown);
        QFETCH(qint64, endsAt);
        QTemporaryDir folder;
        const QString path = WriteProject(folder.path() + u"/page.vel4"_s, u"fromFile"_s);
        bool closed = false;
        std::optional<TestProgram> program;
        {
            // The clock lives only in this block, so the checks after it run on the normal clock.
            SteppedWaitClock clock;
            clock.OnStep = [&](std::int64_t) {
                QWidget* main = FindVisible(u"FrmMDI"_s);
                // The closed flag keeps later steps from closing the window again.
                if (main != nullptr && FindVisible(closeWhenShown) != nullptr && !closed) {
                    closed = true;
                    main->close();
                }
            };
            program.emplace(path);
            // For the pause the close falls on step 10 and ends it there. The splash first shows
            // at step 510, and the close is seen on the next step, 520.
            QCOMPARE(clock.Now(), endsAt);
        }
        QVERIFY(closed);
        QVERIFY(!program->Started());
        QVERIFY(!program->Window().isVisible());
        QVERIFY(FindVisible(u"FrmSplash"_s) == nullptr);
        QVERIFY(!PageHasItems(program->Doc()));
        // A stored "100" shows the exit settings were written even though the close came during
        // the start-up.
        QCOMPARE(StoredSetting(u"ZoomZeroPointSixOneText"_s), u"100"_s);

        // This start only succeeds if the interrupted program let go of the instance lock.
        TestProgram next;
        QVERIFY(next.Started());
    }

    // The test environment maps the generic data location to the test home's "data" folder, so the
    // MIME package and desktop entry land there and not in a real user profile.
    void theFileAssociationIsWrittenForThisUser()
    {
        TestProgram program;
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QCOMPARE(data, HomePath(u"data"_s));
        const QByteArray mime = FileBytes(MimePackagePath(data));
        QVERIFY(mime.contains("<glob pattern=\"*.vel4\"/>"));
        const QByteArray entry = FileBytes(DesktopEntryPath(data));
        // The program path is quoted in Exec and followed by %f, which passes one file to the
        // program.
        QVERIFY(entry.contains("Exec=\"" + QCoreApplication::applicationFilePath().toUtf8() +
                               "\" %f\n"));
        QVERIFY(entry.contains("MimeType=application/x-vellumo-dtp-project;"));
        // An unchanged association is not written again.
        QVERIFY(!WriteFileAssociation(data, QCoreApplication::applicationFilePath()));
    }

    void desktopEntryQuotesTheProgramPath()
    {
        // In the entry text each double quote becomes a doubled backslash and a quote, and the
        // percent sign is doubled; the C++ literal needs twice as many backslashes again.
        QVERIFY(DesktopEntryText(u"/opt/My \"DTP\"/100%/vellumo-dtp"_s)
                    .contains(u"Exec=\"/opt/My \\\\\"DTP\\\\\"/100%%/vellumo-dtp\" %f\n"_s));
    }

    // The splash follows the 500 ms start-up pause and stays its whole 1700 ms unless clicked,
    // counted on the waits' clock in 10 ms steps.
    void theSplashShowsAfterThePauseForItsWholeWait()
    {
        // The hook records the first and last steps the splash is seen, with its version text and
        // position, while the program starts.
        QString version;
        QPoint place;
        std::int64_t firstShown = -1;
        std::int64_t lastShown = -1;
        SteppedWaitClock clock;
        clock.OnStep = [&](std::int64_t now) {
            // qobject_cast yields null for any visible widget of that name that is not a
            // FrmSplash, so only the real splash is counted.
            if (auto* splash = qobject_cast<FrmSplash*>(FindOpenSplash())) {
                firstShown = firstShown < 0 ? now : firstShown;
                lastShown = now;
                version = splash->VersionLabel()->text();
                place = splash->parentWidget()->pos();
            }
        };
        TestProgram program;
        // The 500 ms pause and the 1700 ms wait end together at 2200, the last step at which the
        // splash is still seen.
        QCOMPARE(firstShown, 510);  // the first step after the pause
        QCOMPARE(lastShown, 2200);
        QCOMPARE(clock.Now(), 2200);
        QCOMPARE(version, u"Version 4.0\n\nBuild 029"_s);
        // At 15 twips to a pixel, 2200 twips gives 146.7, rounded to 147, and 2000 gives 133.3,
        // rounded to 133.
        QCOMPARE(place, QPoint(147, 133));  // 2200 and 2000 twips
        QVERIFY(program.ToolWindow(u"FrmSplash"_s) == nullptr);
        QVERIFY(program.Started());
    }

    // A click on the picture opens the site and keeps the splash; a click on the window ends
    // the wait on that very step.
    void aClickEndsTheSplashWait()
    {
        // The click on the "ImgWeb" picture is recorded in Opened and leaves the splash up; the
        // click on the window itself ends the wait at the same step, 510.
        bool clicked = false;
        SteppedWaitClock clock;
        clock.OnStep = [&](std::int64_t) {
            // The clicked flag makes the hook act only on the first step the splash is seen.
            if (QWidget* splash = FindOpenSplash(); splash != nullptr && !clicked) {
                clicked = true;
                auto* web = splash->findChild<QLabel*>(u"ImgWeb"_s);
                ClickAt(web, web->rect().center());
                QVERIFY(FindOpenSplash() != nullptr);
                ClickAt(splash, QPoint(5, 5));
            }
        };
        TestProgram program;
        QVERIFY(clicked);
        QCOMPARE(clock.Now(), 510);
        QVERIFY(FindOpenSplash() == nullptr);
        QVERIFY(program.Started());
        QCOMPARE(Recorded().Opened, QList<QUrl>{QUrl(kMakerSiteAddress)});
    }

    // From About the splash has no timed wait: a click on the version label leaves it open, and
    // only a click on the window closes it.
    void aboutShowsTheSplashUntilClicked()
    {
        TestProgram program;
        program.Trigger(u"About2"_s);
        auto* splash = qobject_cast<FrmSplash*>(program.ToolWindow(u"FrmSplash"_s));
        QVERIFY(splash != nullptr);
        // At 15 twips to a pixel, 600 twips gives 40, and 500 gives 33.3, rounded to 33.
        QCOMPARE(splash->parentWidget()->pos(), QPoint(40, 33));  // 600 and 500 twips
        QCOMPARE(splash->VersionLabel()->text(), u"Version 4.0\n\nBuild 029"_s);
        ClickAt(splash->VersionLabel(), QPoint(2, 2));
        Settle();
        QVERIFY(program.ToolWindow(u"FrmSplash"_s) != nullptr);
        ClickAt(splash, QPoint(5, 5));
        Settle();
        QVERIFY(program.ToolWindow(u"FrmSplash"_s) == nullptr);
    }

  private:
    // Returns the first visible widget with the given object name; hidden widgets are skipped, so
    // a window that has been closed but still exists is not found.
    static QWidget* FindVisible(const QString& name)
    {
        for (QWidget* widget : QApplication::allWidgets()) {
            if (widget->objectName() == name && widget->isVisible()) {
                return widget;
            }
        }
        return nullptr;
    }

    static QWidget* FindOpenSplash() { return FindVisible(u"FrmSplash"_s); }
};

// RunAppTest runs the slots of StartupTest and returns the test result as the exit code.
int main(int argc, char** argv)
{
    return RunAppTest<StartupTest>(argc, argv);
}

#include "app_startup_test.moc"
