// The main window: its menu bar, the menus a decision window switches off, the List and Zoom
// entries, the common keys, previews and help, and where the page view sits.
#include "app_test_support.h"

#include "app/frm_mdi.h"
#include "app/page_host.h"
#include "canvas/page_view.h"
#include "canvas/screen_geometry.h"
#include "canvas/zoom_grid.h"
#include "common/tool_windows.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using namespace vellumo::test;

namespace {

// One menu entry reduced to three strings so whole menus can be compared with a single QCOMPARE
// and printed readably when they differ.
struct Entry {
    QString Name;  // empty for a separator
    QString Caption;
    QString Shortcut;
};

// Walks the menu's actions in display order, separators included, so the expected lists must match
// position for position.
QList<Entry> EntriesOf(const QMenu& menu)
{
    QList<Entry> entries;
    for (const QAction* action : menu.actions()) {
        // A separator gets an empty name, and the expected rows write it as {{}, {}, {}}, which
        // relies on a separator's text and shortcut also being empty; shortcuts use QKeySequence's
        // portable text, such as "Ctrl+N".
        entries.append({action->isSeparator() ? QString() : action->objectName(), action->text(),
                        action->shortcut().toString()});
    }
    return entries;
}

// QCOMPARE on QList<Entry> needs this equality; all three fields must match.
bool operator==(const Entry& a, const Entry& b)
{
    return a.Name == b.Name && a.Caption == b.Caption && a.Shortcut == b.Shortcut;
}

char* toString(const Entry& entry)
{
    // QTest picks this overload up to print a failing Entry, for example: Open2 "&Open" Ctrl+O;
    // QTest frees the returned string.
    return QTest::toString(entry.Name + u" \""_s + entry.Caption + u"\" "_s + entry.Shortcut);
}

// The box popups are windows of their own, not tool windows in the MDI area.
QWidget* OpenPopup(const QString& name)
{
    // Returns the first top-level widget with the name that is visible, so a popup that is hidden
    // but not yet deleted already counts as closed.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

// The names are menu object names, not captions. The menu bar shows nineteen entries and these are
// eighteen of them: Save is the one left out, and the decision test checks that it stays on.
const QStringList kSwitchedMenus{u"File"_s,       u"ImageBox"_s,    u"TextBox"_s,   u"DummyName"_s,
                                 u"Preview"_s,    u"TextPreview"_s, u"PageSetup"_s, u"Zoom"_s,
                                 u"TextEditor"_s, u"Background"_s,  u"LinkStyle"_s, u"Scroll"_s,
                                 u"SaveHTML"_s,   u"StyleSheet"_s,  u"Help"_s,
                                 u"Edit"_s,       // undo and redo rest with the fifteen
                                 u"PageView"_s,   u"Arrange"_s};

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Clears the recorded dialogs, messages and opened URLs before each test, so the counts the
    // tests compare start from zero.
    void init() { Recorded().Clear(); }

    void menuBarInOrder()
    {
        TestProgram program;
        QStringList captions;
        for (const QAction* menu : program.Window().menuBar()->actions()) {
            captions << menu->text();
        }
        // Captions are compared exactly, including the trailing spaces in "&Page Setup " and
        // "&Image Box ".
        QCOMPARE(captions,
                 (QStringList{u"&File"_s, u"S&ave"_s, u"E&dit"_s, u"&Page Setup "_s, u"&Text Editor"_s,
                              u"T&ext Box"_s, u"Text &Class"_s, u"&Image Box "_s, u"&Background"_s,
                              u"&Link Style"_s, u"&Scrollbars"_s, u"Bo&x Preview"_s, u"P&review"_s,
                              u"Page Vie&w"_s, u"Save HT&ML"_s, u"Style S&heet"_s, u"&Zoom"_s,
                              u"Arran&ge"_s, u"Help"_s}));
        // SaveVEL sits on the menu bar as a plain command with no drop-down.
        QVERIFY(program.Action(u"SaveVEL"_s)->menu() == nullptr);
        QCOMPARE(program.Action(u"PageView"_s)->shortcut(), QKeySequence(Qt::Key_F10));
    }

    void menuEntries_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QList<Entry>>("entries");
        // The first column is the QMenu's object name, which can differ from its caption: the
        // "Text Class" row looks up the menu named DummyName.
        QTest::newRow("File") << u"File"_s
                              << QList<Entry>{{u"New2"_s, u"&New"_s, u"Ctrl+N"_s},
                                              {u"Open2"_s, u"&Open"_s, u"Ctrl+O"_s},
                                              {u"SaveAs2"_s, u"&Save As"_s, u"Ctrl+Z"_s},
                                              {u"Publish"_s, u"&Publish..."_s, {}},
                                              {{}, {}, {}},
                                              {u"Exit2"_s, u"&Exit"_s, {}}};
        QTest::newRow("Edit") << u"Edit"_s
                              << QList<Entry>{{u"Undo"_s, u"&Undo"_s, u"Alt+Backspace"_s},
                                              {u"Redo"_s, u"&Redo"_s, u"Ctrl+Y"_s}};
        QTest::newRow("Text Box") << u"TextBox"_s
                                  << QList<Entry>{{u"TextBox2"_s, u"New"_s, u"Ctrl+B"_s},
                                                  {u"List2"_s, u"List"_s, u"Ctrl+I"_s}};
        QTest::newRow("Text Class") << u"DummyName"_s
                                    << QList<Entry>{{u"NewTextClass"_s, u"&New"_s, u"Ctrl+W"_s},
                                                    {u"ListClass"_s, u"&List"_s, u"Ctrl+L"_s}};
        QTest::newRow("Image Box") << u"ImageBox"_s
                                   << QList<Entry>{{u"NewImageBox"_s, u"&New"_s, u"Ctrl+F"_s},
                                                   {u"ListImage"_s, u"&List"_s, u"Ctrl+G"_s}};
        QTest::newRow("Zoom") << u"Zoom"_s
                              << QList<Entry>{
                                     {u"z25"_s, u"25%"_s, {}},   {u"z50"_s, u"50%"_s, {}},
                                     {u"z75"_s, u"75%"_s, {}},   {u"z100"_s, u"100%"_s, {}},
                                     {u"z125"_s, u"125%"_s, {}}, {u"z150"_s, u"150%"_s, {}},
                                     {{}, {}, {}},
                                     {u"RenderedText"_s, u"Rendered &Text"_s, u"Ctrl+M"_s}};
        QTest::newRow("Arrange")
            << u"Arrange"_s
            << QList<Entry>{{u"AlignLeft"_s, u"Align &Left"_s, {}},
                            {u"AlignRight"_s, u"Align &Right"_s, {}},
                            {u"AlignTop"_s, u"Align &Top"_s, {}},
                            {u"AlignBottom"_s, u"Align &Bottom"_s, {}},
                            {u"AlignCentres"_s, u"Align &Centres"_s, {}},
                            {u"AlignMiddles"_s, u"Align &Middles"_s, {}},
                            {{}, {}, {}},
                            {u"DistributeHorizontally"_s, u"Distribute &Horizontally"_s, {}},
                            {u"DistributeVertically"_s, u"Distribute &Vertically"_s, {}},
                            {{}, {}, {}},
                            {u"SameWidth"_s, u"Same &Width"_s, {}},
                            {u"SameHeight"_s, u"Same H&eight"_s, {}},
                            {u"SameSize"_s, u"Same &Size"_s, {}},
                            {{}, {}, {}},
                            {u"Duplicate"_s, u"&Duplicate"_s, u"Ctrl+Shift+D"_s},
                            {{}, {}, {}},
                            {u"BringToFront"_s, u"Bring to &Front"_s, {}},
                            {u"SendToBack"_s, u"Send to Bac&k"_s, {}}};
        QTest::newRow("Help") << u"Help"_s
                              << QList<Entry>{{u"Help2"_s, u"Vellumo DTP Help "_s, u"F1"_s},
                                              {u"Example"_s, u"Example page"_s, {}},
                                              {u"ClearExample"_s, u"Clear example page"_s, {}},
                                              {u"OrvexWeb"_s, u"Orvex on the web"_s, u"Ctrl+P"_s},
                                              {{}, {}, {}},
                                              {u"About2"_s, u"About"_s, {}}};
    }

    // findChild searches the whole window by object name; a null result fails the test before the
    // entries are read.
    void menuEntries()
    {
        QFETCH(QString, menu);
        QFETCH(QList<Entry>, entries);
        TestProgram program;
        const auto* shown = program.Window().findChild<QMenu*>(menu);
        QVERIFY(shown != nullptr);
        QCOMPARE(EntriesOf(*shown), entries);
    }

    void decisionWindowsSwitchFifteenMenusAndTheCanvas()
    {
        TestProgram program;
        // Save is switched on first, so that after the menus are disabled the test can show that
        // Save was left alone rather than never enabled.
        program.Window().SetSaveEnabled(true);
        DisableMainMenus(program.App());
        QStringList disabled;
        for (const QAction* menu : program.Window().menuBar()->actions()) {
            if (!menu->isEnabled()) {
                disabled << menu->objectName();
            }
        }
        // Both lists are sorted because the menu bar's order differs from kSwitchedMenus; only
        // which entries are disabled matters here.
        QStringList expected = kSwitchedMenus;
        expected.sort();
        disabled.sort();
        QCOMPARE(disabled, expected);
        QVERIFY(program.SaveOn());
        QVERIFY(!program.Window().Page().isEnabled());
        // The shortcuts of a disabled menu do nothing either.
        QTest::keyClick(&program.Window(), Qt::Key_O, Qt::ControlModifier);
        // Ctrl+O is Open2's shortcut; with File disabled it must record no file dialog, and once
        // the menus are enabled the same key records exactly one.
        QVERIFY(Recorded().Dialogs.isEmpty());

        EnableMainMenus(program.App());
        for (const QAction* menu : program.Window().menuBar()->actions()) {
            QVERIFY2(menu->isEnabled(), qPrintable(menu->objectName()));
        }
        QVERIFY(program.Window().Page().isEnabled());
        QTest::keyClick(&program.Window(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(Recorded().Dialogs.size(), 1);
    }

    void listEntriesFollowTheListsWhenTheirMenuOpens()
    {
        TestProgram program;
        const MainMenus& menus = program.Window().Menus();
        program.Run().TextBoxesExist = kTrue;
        program.Run().ImageBoxesExist = kTrue;
        // The List entries are set only when a menu's aboutToShow fires, so the signal is emitted
        // by hand in place of opening the menu. TextClassesExist is not set true at this point,
        // and ListClass stays off.
        Q_EMIT menus.TextBox->aboutToShow();
        QVERIFY(menus.List2->isEnabled());
        QVERIFY(!menus.ListClass->isEnabled());
        QVERIFY(menus.ListImage->isEnabled());
        program.Run().TextBoxesExist = kFalse;
        program.Run().TextClassesExist = kTrue;
        // Opening the Text Class menu also refreshes List2, which turns off now that
        // TextBoxesExist is false.
        Q_EMIT menus.DummyName->aboutToShow();
        QVERIFY(!menus.List2->isEnabled());
        QVERIFY(menus.ListClass->isEnabled());
    }

    void boxCommandsAndPopupsThroughTheMainWindow()
    {
        TestProgram program;
        // Ctrl+B is the Text Box menu's New, which places the first text box and so enables List2.
        QTest::keyClick(&program.Window(), Qt::Key_B, Qt::ControlModifier);
        Settle();
        QVERIFY(program.Doc().TextItems[0].Placed);
        QVERIFY(program.Action(u"List2"_s)->isEnabled());
        // The new box's dialog took the keys (Ctrl+I is its Italic); from the page it is List.
        program.Window().Page().setFocus();
        QTest::keyClick(&program.Window(), Qt::Key_I, Qt::ControlModifier);
        Settle();
        QVERIFY(program.ToolWindow(u"FrmTextClassList"_s) != nullptr);

        // A right click on the box opens its popup, which holds the menus while it is open.
        const QRect box = ScreenRect(program.App().Canvas.ImgText[0].Rect);
        // The click goes to the centre of the first box's rectangle converted to screen pixels.
        QTest::mouseClick(&program.Window().Page(), Qt::RightButton, Qt::NoModifier, box.center());
        Settle();
        QVERIFY(OpenPopup(u"FrmPopupText"_s) != nullptr);
        QVERIFY(!program.Window().MainMenusEnabled());
        // A New that replaces the page closes the box windows, the popup among them.
        program.Window().SetMainMenusEnabled(true);
        // Answering No in FrmNew must close both the text popup and the class list that was opened
        // through the main window.
        program.Trigger(u"New2"_s);
        program.Press(u"FrmNew"_s, u"CmdNo"_s);
        QVERIFY(OpenPopup(u"FrmPopupText"_s) == nullptr);
        QVERIFY(program.ToolWindow(u"FrmTextClassList"_s) == nullptr);
    }

    void saveHtmlOpensTheChoice()
    {
        TestProgram program;
        program.Trigger(u"SaveHTML"_s);
        // The choice opens as an MDI tool window; its position belongs to the parent frame, and at
        // 15 twips per pixel 3500 twips gives 233.3, which lands at 233, and 3000 gives 200.
        QWidget* choice = program.ToolWindow(u"FrmDecision"_s);
        QVERIFY(choice != nullptr);
        QCOMPARE(choice->parentWidget()->pos(), QPoint(233, 200));  // 3500 and 3000 twips
        QVERIFY(!program.Window().MainMenusEnabled());
    }

    void zoomEntriesApplyTheZoom_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("twipsPerPixel");
        QTest::addColumn<QString>("caption");
        // At 100% there are 15 twips per pixel, and each row pairs a zoom entry with the
        // twips-per-pixel value and window caption it must produce.
        QTest::newRow("25") << u"z25"_s << 4 << u"Vellumo DTP V4 - Zoom 25%"_s;
        QTest::newRow("75") << u"z75"_s << 11 << u"Vellumo DTP V4 - Zoom 75%"_s;
        QTest::newRow("100") << u"z100"_s << 15 << u"Vellumo DTP V4 - Zoom 100%"_s;
        QTest::newRow("150") << u"z150"_s << 22 << u"Vellumo DTP V4 - Zoom 150%"_s;
    }

    void zoomEntriesApplyTheZoom()
    {
        QFETCH(QString, entry);
        QFETCH(int, twipsPerPixel);
        QFETCH(QString, caption);
        TestProgram program;
        program.Trigger(entry);
        QCOMPARE(int(program.Run().TwipsPerPixel), twipsPerPixel);
        QCOMPARE(program.Caption(), caption);
        // The page is 700 pixels wide at 15 twips per pixel and scales with the value: at 4 twips
        // per pixel, 700 × 4 / 15 = 186.7, so 187 pixels.
        QCOMPARE(program.Window().Page().width(), qRound(700.0 * twipsPerPixel / 15));
    }

    void pageViewAnchoredBelowTheTopAndLeftOfTheRightEdge()
    {
        TestProgram program;
        const PageView& view = program.Window().Page();
        const auto* host = program.Window().findChild<PageHost*>();
        QVERIFY(view.isVisible());
        // 60 twips at 15 twips per pixel is 4 pixels; 350 twips is 23.3, so 23.
        QCOMPARE(view.y(), 4);                                                  // 60 twips
        QCOMPARE(host->viewport()->width() - view.geometry().right() - 1, 23);  // 350 twips

        // Narrowing the window by 40 pixels leaves no room for the 23-pixel gap, and the gap on
        // the right drops to 4 pixels.
        program.Window().resize(program.Window().width() - 40, program.Window().height());
        Settle();
        QCOMPARE(host->viewport()->width() - view.geometry().right() - 1, 4);  // 60 twips
    }

    void pageWiderThanTheWindowScrolls()
    {
        TestProgram program;
        // At 150% the page is 700 × 22 / 15 = 1026.7, so 1027 pixels, wider than the 900-pixel
        // window. It then sits at x = 0, and the scroll range covers the page plus a 4-pixel
        // margin beyond the viewport.
        program.Window().showNormal();
        program.Window().resize(900, 700);
        program.Trigger(u"z150"_s);
        const PageView& view = program.Window().Page();
        const auto* host = program.Window().findChild<PageHost*>();
        QCOMPARE(view.x(), 0);
        QCOMPARE(host->horizontalScrollBar()->maximum(),
                 view.width() + 4 - host->viewport()->width());
        QVERIFY(host->verticalScrollBar()->maximum() > 0);
    }

    void ctrlSDoesNothingWhileSaveIsDisabled()
    {
        TestProgram program;
        QVERIFY(!program.SaveOn());
        // Ctrl+S is tried both on the page and through HandleCommonKeys for a list window; false
        // means the key was not handled, and neither path may record a dialog or a message.
        QTest::keyClick(&program.Window().Page(), Qt::Key_S, Qt::ControlModifier);
        const QKeyEvent ctrlS(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!HandleCommonKeys(program.App(), ctrlS, u"FrmImageList"));
        QVERIFY(Recorded().Dialogs.isEmpty());
        QVERIFY(Recorded().Messages.isEmpty());
    }

    void ctrlSSavesThePagesOwnFile()
    {
        TestProgram program;
        const QString path = WriteProject(program.Folder() + u"/own.vel4"_s, u"own"_s);
        // Opening through the dialog records one file dialog and gives the page its own file,
        // which turns Save on.
        program.OpenThroughDialog(path);
        QVERIFY(program.SaveOn());
        program.Doc().PageTitle = u"Saved with Ctrl+S"_s;
        QTest::keyClick(&program.Window().Page(), Qt::Key_S, Qt::ControlModifier);
        Settle();
        QVERIFY(FileBytes(path).contains("Saved with Ctrl+S"));

        program.Doc().PageTitle = u"Saved from a list window"_s;
        const QKeyEvent ctrlS(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier);
        // From a list window, HandleCommonKeys returns true and saves to the same file; the dialog
        // count staying at one shows that no Save As dialog was asked for.
        QVERIFY(HandleCommonKeys(program.App(), ctrlS, u"FrmImageList"));
        Settle();
        QVERIFY(FileBytes(path).contains("Saved from a list window"));
        QCOMPARE(Recorded().Dialogs.size(), 1);  // only the open dialog
    }

    void f9TwiceRestoresTheGrid()
    {
        TestProgram program;
        program.Doc().GridSize = 50;
        // The grid is laid out and drawn before the first F9, so hiding it can be observed.
        LayoutGrid(program.Doc(), program.Run(), program.App().Canvas);
        RefreshCanvas(program.App());

        // The first F9 moves GridSize (50) into SavedGridSize and sets GridSize to 0; the second
        // F9 restores 50 and shows the grid again.
        QTest::keyClick(&program.Window().Page(), Qt::Key_F9);
        QCOMPARE(int(program.Doc().GridSize), 0);
        QCOMPARE(int(program.Run().SavedGridSize), 50);
        QVERIFY(!GridShown(program.App().Canvas));
        QTest::keyClick(&program.Window().Page(), Qt::Key_F9);
        QCOMPARE(int(program.Doc().GridSize), 50);
        QVERIFY(GridShown(program.App().Canvas));

        // The same from a window that answers F9.
        const QKeyEvent f9(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier);
        // Two calls from FrmNew toggle off and back on, ending where they started.
        QVERIFY(HandleCommonKeys(program.App(), f9, u"FrmNew"));
        QVERIFY(HandleCommonKeys(program.App(), f9, u"FrmNew"));
        QCOMPARE(int(program.Doc().GridSize), 50);
        QVERIFY(GridShown(program.App().Canvas));
        // A window that doesn't answer F9 leaves the grid alone.
        QVERIFY(!HandleCommonKeys(program.App(), f9, u"FrmTextDim"));
        QVERIFY(GridShown(program.App().Canvas));
    }

    void f9WithoutAGridChangesNothing()
    {
        TestProgram program;
        // With GridSize already 0 and nothing saved, two presses leave the size at 0 and no grid
        // shown.
        QTest::keyClick(&program.Window().Page(), Qt::Key_F9);
        QTest::keyClick(&program.Window().Page(), Qt::Key_F9);
        QCOMPARE(int(program.Doc().GridSize), 0);
        QVERIFY(!GridShown(program.App().Canvas));
    }

    void helpOpensMainHelpFromTheProgramFolder()
    {
        TestProgram program;
        const QUrl mainHelp = QUrl::fromLocalFile(program.ProgramFolder() + u"/mainhelp.html"_s);
        // Help is reached three ways here (the menu entry, F1 on the page and F1 from FrmSaveInd),
        // and each opens the same file, hence three equal URLs. FrmName does not handle F1 and
        // adds none.
        program.Trigger(u"Help2"_s);
        QTest::keyClick(&program.Window().Page(), Qt::Key_F1);
        const QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QVERIFY(HandleCommonKeys(program.App(), f1, u"FrmSaveInd"));
        QVERIFY(!HandleCommonKeys(program.App(), f1, u"FrmName"));
        QCOMPARE(Recorded().Opened, (QList<QUrl>{mainHelp, mainHelp, mainHelp}));
        QCOMPARE(program.Run().HelpPage, u"mainhelp"_s);

        program.Trigger(u"OrvexWeb"_s);
        QCOMPARE(Recorded().Opened.last(), QUrl(kMakerSiteAddress));
    }

    void previewWritesOutputHtmlAndOpensIt()
    {
        TestProgram program;
        const QString output = program.App().PreviewFolder + u"/output.html"_s;
        program.Run().BoxPreviewMode = kTrue;  // "P&review" always previews the whole page
        // Preview clears BoxPreviewMode, writes output.html in PreviewFolder and opens it.
        program.Trigger(u"Preview"_s);
        QCOMPARE(program.Run().BoxPreviewMode, kFalse);
        QVERIFY(FileBytes(output).contains("<title>Vellumo DTP V4</title>"));
        QCOMPARE(Recorded().Opened, QList<QUrl>{QUrl::fromLocalFile(output)});

        // The file is removed first, so its reappearance proves that F12 rewrote it rather than
        // finding the old one.
        QFile::remove(output);
        QTest::keyClick(&program.Window().Page(), Qt::Key_F12);
        QVERIFY(QFile::exists(output));
        QCOMPARE(Recorded().Opened.size(), 2);
    }

    void f12DuringABoxPreviewOnlyRewritesItsFile()
    {
        TestProgram program;
        program.Run().BoxPreviewMode = kTrue;
        // In box preview mode, F12 writes preview.html and opens nothing.
        QTest::keyClick(&program.Window().Page(), Qt::Key_F12);
        QVERIFY(QFile::exists(program.App().PreviewFolder + u"/preview.html"_s));
        QVERIFY(Recorded().Opened.isEmpty());
    }

    void aPreviewThatCannotBeWrittenIsShown()
    {
        TestProgram program;
        const QString blocker = program.Folder() + u"/not-a-folder"_s;
        // A plain file is created where the preview folder should be, so output.html cannot be
        // written beneath it; the temporary QFile closes when it is destroyed.
        QFile(blocker).open(QIODevice::WriteOnly);
        program.App().PreviewFolder = blocker;
        program.Trigger(u"Preview"_s);
        // Exactly one error message names the full path that failed, and nothing is opened.
        QCOMPARE(Recorded().Messages.size(), 1);
        QCOMPARE(Recorded().Messages[0].Title, u"File Not Saved"_s);
        QVERIFY(Recorded().Messages[0].Text.contains(blocker + u"/output.html"_s));
        QCOMPARE(Recorded().Messages[0].Icon, MessageIcon::Error);
        QVERIFY(Recorded().Opened.isEmpty());
    }

    void toolWindowsOpenInTwipsAndCloseWithTheirFrame()
    {
        TestProgram program;
        auto* window = new QWidget;
        window->setObjectName(u"FrmSample"_s);
        // The numbers are twips: x 40 comes from 600 / 15, and y 27 from 400 / 15 = 26.7, so the
        // first number sets the vertical place.
        QMdiSubWindow* frame = ShowToolWindow(program.App(), window, 400, 600);
        QCOMPARE(frame->pos(), QPoint(40, 27));
        QCOMPARE(FindToolWindow(program.App(), u"FrmSample"), frame);
        // Closing the inner widget also removes its frame, which the lookup shows only after
        // events settle.
        window->close();
        Settle();
        QVERIFY(FindToolWindow(program.App(), u"FrmSample") == nullptr);

        ShowToolWindow(program.App(), new QWidget, 0, 0)->widget()->setObjectName(u"FrmOther"_s);
        // A name with no window, FrmMissing, is passed alongside a real one, and FrmOther is still
        // closed.
        CloseToolWindows(program.App(), {u"FrmOther"_s, u"FrmMissing"_s});
        Settle();
        QVERIFY(FindToolWindow(program.App(), u"FrmOther") == nullptr);
    }

    void toolWindowsAreFoundAndClosedByTheirClass()
    {
        TestProgram program;
        auto* label = new QLabel;
        ShowToolWindow(program.App(), new QWidget, 0, 0);
        QMdiSubWindow* frame = ShowToolWindow(program.App(), label, 0, 0);
        // Lookup by class returns the QLabel itself, and ToolWindowFrame returns the frame that
        // ShowToolWindow gave back for it.
        QCOMPARE(FindToolWindow<QLabel>(program.App()), label);
        QCOMPARE(ToolWindowFrame(*label), frame);
        QVERIFY(FindToolWindow<QPushButton>(program.App()) == nullptr);

        // Closing a class with no open window is called before the real close; afterwards the
        // plain QWidget window remains, so only the QLabel's window was closed.
        CloseToolWindow<QPushButton>(program.App());
        CloseToolWindow<QLabel>(program.App());
        Settle();
        QVERIFY(FindToolWindow<QLabel>(program.App()) == nullptr);
        QVERIFY(FindToolWindow<QWidget>(program.App()) != nullptr);
    }
};

int main(int argc, char** argv)
{
    // RunAppTest sets up the application and runs the slots of MainWindowTest.
    return RunAppTest<MainWindowTest>(argc, argv);
}

#include "app_main_window_test.moc"
