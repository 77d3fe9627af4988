// The box windows driven as a user drives them: the limit of 50, the naming windows, the two
// list windows, the delete confirmations and the box popup menus.
#include "test_app.h"

#include "model/slots.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using namespace vellumo::testing;

namespace {

// This is the command a data row runs, stored in a column so that one test covers every limit.
enum class Command { TextBox, TextClass, ImageBox };

void Run(TestApp& t, Command command)
{
    switch (command) {
    case Command::TextBox:
        NewTextBox(t.app);
        break;
    case Command::TextClass:
        NewTextClass(t.app);
        break;
    case Command::ImageBox:
        NewImageBox(t.app);
        break;
    }
}

// NewTextBox makes the new slot current, so t.run.TxtIndex is its index. The name is assigned
// directly, bypassing the naming window's checks, so tests can set up any names.
int AddTextBox(TestApp& t, const QString& name, Flag locked = kFalse)
{
    NewTextBox(t.app);
    TextItem& item = t.doc.TextItems[t.run.TxtIndex];
    item.Name = name;
    item.Locked = locked;
    return t.run.TxtIndex;
}

// With no file the image list shows just the name; with one it shows "name  -  file".
int AddImageBox(TestApp& t, const QString& name, const QString& file = {}, Flag locked = kFalse)
{
    NewImageBox(t.app);
    ImageItem& item = t.doc.ImageItems[t.run.ImgIndex];
    item.Name = name;
    item.ImageFile = file;
    item.Locked = locked;
    return t.run.ImgIndex;
}

// The texts come in the list's own order, so comparing them also checks the sort.
QStringList Entries(const QListWidget& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i) {
        texts << list.item(i)->text();
    }
    return texts;
}

// A failed QVERIFY2 returns only from this helper: the test is marked failed but carries on, and
// the message names the window and button that were missing.
void Click(const QString& window, const QString& button)
{
    auto* control = TestApp::Control<QPushButton>(window, button);
    QVERIFY2(control != nullptr, qPrintable(window + u'.' + button));
    control->click();
    TestApp::FlushDeletes();
}

// Chooses the entry `text` in a list window and presses one of its buttons.
void ChooseEntry(const QString& window, const QString& listName, const QString& text,
                 const QString& button)
{
    auto* list = TestApp::Control<QListWidget>(window, listName);
    QVERIFY(list != nullptr);
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    // The match is exact and must be unique, so the entries of one test need distinct texts.
    QCOMPARE(found.size(), 1);
    // The buttons act on the current entry, so it is chosen before the click.
    list->setCurrentItem(found.front());
    Click(window, button);
}

// The popup entries show their text colour through the WindowText role.
QColor TextColour(const QWidget* entry)
{
    return entry->palette().color(QPalette::WindowText);
}

// The label's geometry is relative to its parent, so the click lands on the label only when it is
// a direct child of the popup. The deletes are flushed because a click may close the popup.
void ClickEntry(QWidget* popup, const QString& entryName)
{
    auto* entry = popup->findChild<QLabel*>(entryName);
    QVERIFY(entry != nullptr);
    QTest::mouseClick(popup, Qt::LeftButton, {}, entry->geometry().center());
    TestApp::FlushDeletes();
}

}  // namespace

class BoxWindowsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void limitMessages_data();
    void limitMessages();
    void naming_data();
    void naming();
    void namingCaptions();
    void textList();
    void imageList();
    void lockedBoxesAreNotDeleted();
    void deletingFromTheLists();
    void popupOfLockedBoxes();
    void popupStaysOnScreen();
};

// Text boxes and text classes share the same slots: after 50 classes a new text box gets the text
// limit message. Images have a limit of their own.
void BoxWindowsTest::limitMessages_data()
{
    QTest::addColumn<Command>("fill");
    QTest::addColumn<Command>("extra");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    const QString textTitle = u"Text Box/Class Limit Reached"_s;
    const QString textText =
        u"You have already added the maximum number of text boxes/classes (50)."_s;
    QTest::newRow("51st text box") << Command::TextBox << Command::TextBox << textTitle << textText;
    QTest::newRow("51st text class")
        << Command::TextClass << Command::TextClass << textTitle << textText;
    QTest::newRow("text box after 50 classes")
        << Command::TextClass << Command::TextBox << textTitle << textText;
    QTest::newRow("51st image box")
        << Command::ImageBox << Command::ImageBox << u"Image Limit Reached"_s
        << u"You have already added the maximum number of images (50)."_s;
}

void BoxWindowsTest::limitMessages()
{
    QFETCH(Command, fill);
    QFETCH(Command, extra);
    QFETCH(QString, title);
    QFETCH(QString, text);
    TestApp t;
    // The fill command is run once per slot, which fills every slot without a message, as checked
    // below.
    for (int i = 0; i < kSlotCount; ++i) {
        Run(t, fill);
    }
    QVERIFY(t.messages.empty());
    // The document is copied whole so the refused command can be shown to change nothing at all.
    const PageDocument before = t.doc;

    Run(t, extra);

    QCOMPARE(t.messages.size(), std::size_t{1});
    QCOMPARE(t.messages[0].Title, title);
    QCOMPARE(t.messages[0].Text, text);
    QVERIFY(t.messages[0].Icon == MessageIcon::Warning);
    QVERIFY(t.doc == before);
}

// An empty title means the name is taken and the window closes. "stored" is the name after Close
// in every row, kept unchanged when the name is refused.
void BoxWindowsTest::naming_data()
{
    QTest::addColumn<bool>("imageWindow");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");  // empty: accepted
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    const QString dupTitle = u"Duplicate Name"_s;
    const auto dupText = [](const QString& shown) {
        return u"There is already a box named \""_s + shown +
               u"\".\r\nPlease choose a different name"_s;
    };
    const QString digitText = u"Names cannot start with numbers. "_s;

    // The two windows word this title in different case; the text is the same.
    QTest::newRow("text: digit first")
        << false << u"1abc"_s << u"Name Starts With a Number"_s << digitText << u"text1"_s;
    QTest::newRow("image: digit first")
        << true << u"9x"_s << u"Name starts with a number"_s << digitText << u"Banner"_s;
    // Duplicates are found regardless of case, among both text and image boxes. The text window
    // quotes the name as typed ("LOGO"), while the image window quotes the clashing box's stored
    // name ("logo" for "Logo").
    QTest::newRow("text: another text box in other case")
        << false << u"LOGO"_s << dupTitle << dupText(u"LOGO"_s) << u"text1"_s;
    QTest::newRow("text: an image box's name")
        << false << u"banner"_s << dupTitle << dupText(u"banner"_s) << u"text1"_s;
    QTest::newRow("image: names the clashing box as stored")
        << true << u"Logo"_s << dupTitle << dupText(u"logo"_s) << u"Banner"_s;
    // The default name of an unused slot also counts as taken.
    QTest::newRow("text: a free slot's default name")
        << false << u"Text7"_s << dupTitle << dupText(u"Text7"_s) << u"text1"_s;
    // Renaming a box to its own name in other case is not a clash with itself.
    QTest::newRow("text: a change of case only")
        << false << u"TEXT1"_s << QString() << QString() << u"TEXT1"_s;
    // Space and hyphen are dropped as they are typed: "my box-1" becomes "mybox1".
    QTest::newRow("text: space and hyphen refused")
        << false << u"my box-1"_s << QString() << QString() << u"mybox1"_s;
    // keyClicks sends \b as a backspace, removing the second d.
    QTest::newRow("text: backspace takes back a character")
        << false << u"headd\b"_s << QString() << QString() << u"head"_s;
    QTest::newRow("image: empty changes nothing")
        << true << QString() << QString() << QString() << u"Banner"_s;
}

// The image slot is named Banner, and the text boxes are named text1 and logo. Adding logo made
// its slot current, so TxtIndex is set back to text1's slot.
void BoxWindowsTest::naming()
{
    QFETCH(bool, imageWindow);
    QFETCH(QString, typed);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, stored);
    TestApp t;
    AddImageBox(t, u"Banner"_s);
    const int renamed = AddTextBox(t, u"text1"_s);
    AddTextBox(t, u"logo"_s);
    t.run.TxtIndex = static_cast<std::int16_t>(renamed);
    const QString window = imageWindow ? u"FrmNameImage"_s : u"FrmName"_s;
    imageWindow ? RenameImageSlot(t.app) : RenameTextSlot(t.app);

    auto* field = TestApp::Control<QLineEdit>(window, u"TxtName"_s);
    QVERIFY(field != nullptr);
    // While the naming window is open the main menus are disabled; they come back only when a name
    // is accepted.
    QVERIFY(!t.window->MainMenusEnabled());
    QCOMPARE(field->maxLength(), kMaxNameLength);
    // The field is cleared so that only the typed characters count.
    field->clear();
    QTest::keyClicks(field, typed);
    Click(window, u"CmdClose"_s);

    // This relies on Banner, the first image added, being in image slot 0.
    const QString& name = imageWindow ? t.doc.ImageItems[0].Name : t.doc.TextItems[renamed].Name;
    QCOMPARE(name, stored);
    if (title.isEmpty()) {
        QVERIFY(t.messages.empty());
        QVERIFY(TestApp::Shown(window) == nullptr);
        QVERIFY(t.window->MainMenusEnabled());
    } else {
        QCOMPARE(t.messages.size(), std::size_t{1});
        QCOMPARE(t.messages[0].Title, title);
        QCOMPARE(t.messages[0].Text, text);
        QVERIFY(TestApp::Shown(window) != nullptr);  // open for another try
    }
}

// The text box caption begins with a space and the class caption does not. Cancel keeps the
// default name even after typing.
void BoxWindowsTest::namingCaptions()
{
    TestApp t;
    AddTextBox(t, u"box"_s);
    RenameTextSlot(t.app);
    QCOMPARE(TestApp::Caption(u"FrmName"_s), u" Text Box Name"_s);
    Click(u"FrmName"_s, u"CmdCancel"_s);

    NewTextClass(t.app);
    const int cls = t.run.TxtIndex;
    RenameTextSlot(t.app);
    QCOMPARE(TestApp::Caption(u"FrmName"_s), u"Text Class Name"_s);
    QTest::keyClicks(TestApp::Control<QLineEdit>(u"FrmName"_s, u"TxtName"_s), u"x"_s);
    Click(u"FrmName"_s, u"CmdCancel"_s);
    QCOMPARE(t.doc.TextItems[cls].Name, DefaultTextName(cls));

    AddImageBox(t, u"pic"_s);
    RenameImageSlot(t.app);
    QCOMPARE(TestApp::Caption(u"FrmNameImage"_s), u" Image Box Name"_s);
    QCOMPARE(TestApp::Control<QLabel>(u"FrmNameImage"_s, u"LblName"_s)->text(),
             u"Image box names may consist of letters, numbers (but cannot start with a number) "
             u"and underscores only. Spaces are forbidden."_s);
}

// Five boxes are added out of order, so beta is in slot 0, Alpha in 1, logo2 in 2, logo in 3 and
// Gamma in 4. The list sorts them ignoring case, and leaves out the class.
void BoxWindowsTest::textList()
{
    TestApp t;
    for (const QString& name : {u"beta"_s, u"Alpha"_s, u"logo2"_s, u"logo"_s, u"Gamma"_s}) {
        AddTextBox(t, name);
    }
    NewTextClass(t.app);
    t.doc.TextItems[t.run.TxtIndex].Name = u"headings"_s;

    ShowTextList(t.app, true);
    QCOMPARE(TestApp::Caption(u"FrmTextClassList"_s), u" Text Boxes"_s);
    auto* list = TestApp::Control<QListWidget>(u"FrmTextClassList"_s, u"LstClass"_s);
    QVERIFY(list != nullptr);
    QCOMPARE(Entries(*list),
             QStringList({u"Alpha"_s, u"beta"_s, u"Gamma"_s, u"logo"_s, u"logo2"_s}));
    // Alpha comes first in the list, so its slot, 1, becomes current when the list opens.
    QCOMPARE(t.run.TxtIndex, 1);  // the first entry is current
    QCOMPARE(t.run.TextActive, kTrue);
    QCOMPARE(t.run.ListShowsTextBoxes, kTrue);

    ChooseEntry(u"FrmTextClassList"_s, u"LstClass"_s, u"logo"_s, u"CmdEdit"_s);
    QCOMPARE(t.run.TxtIndex, 3);
    // Choosing an entry also moves the canvas focus marker onto that box.
    QCOMPARE(t.model.ShpFocus.Rect.Left, t.model.ImgText[3].Rect.Left);
    ChooseEntry(u"FrmTextClassList"_s, u"LstClass"_s, u"logo2"_s, u"CmdEdit"_s);
    QCOMPARE(t.run.TxtIndex, 2);

    // Passing false shows the text classes instead, in the same window under the same names.
    ShowTextList(t.app, false);
    QCOMPARE(TestApp::Caption(u"FrmTextClassList"_s), u" Text Classes"_s);
    list = TestApp::Control<QListWidget>(u"FrmTextClassList"_s, u"LstClass"_s);
    QVERIFY(list != nullptr);
    QCOMPARE(Entries(*list), QStringList({u"headings"_s}));
    Click(u"FrmTextClassList"_s, u"CmdClose"_s);
    QVERIFY(TestApp::Shown(u"FrmTextClassList"_s) == nullptr);
}

// Setting TextActive first shows that Edit on an image entry switches it off.
void BoxWindowsTest::imageList()
{
    TestApp t;
    const int logo2 = AddImageBox(t, u"logo2"_s, uR"(C:\web\logo2.gif)"_s);
    const int logo = AddImageBox(t, u"logo"_s, uR"(C:\web\logo.gif)"_s);
    AddImageBox(t, u"Alpha"_s);
    t.run.TextActive = kTrue;

    ShowImageList(t.app);
    QCOMPARE(t.run.ImageListOpen, kTrue);
    QCOMPARE(TestApp::Caption(u"FrmImageList"_s), u" Image List"_s);
    auto* list = TestApp::Control<QListWidget>(u"FrmImageList"_s, u"LstImages"_s);
    QVERIFY(list != nullptr);
    const QString logoEntry = u"logo  -  "_s + uR"(C:\web\logo.gif)"_s;
    const QString logo2Entry = u"logo2  -  "_s + uR"(C:\web\logo2.gif)"_s;
    // Alpha has no file and is listed by its name alone, before logo and logo2.
    QCOMPARE(Entries(*list), QStringList({u"Alpha"_s, logoEntry, logo2Entry}));
    QCOMPARE(list->currentRow(), 0);

    ChooseEntry(u"FrmImageList"_s, u"LstImages"_s, logoEntry, u"CmdEdit"_s);
    QCOMPARE(t.run.ImgIndex, logo);
    QCOMPARE(t.run.TextActive, kFalse);
    ChooseEntry(u"FrmImageList"_s, u"LstImages"_s, logo2Entry, u"CmdEdit"_s);
    QCOMPARE(t.run.ImgIndex, logo2);

    Click(u"FrmImageList"_s, u"CmdClose"_s);
    QCOMPARE(t.run.ImageListOpen, kFalse);
}

void BoxWindowsTest::lockedBoxesAreNotDeleted()
{
    TestApp t;
    const int keep = AddTextBox(t, u"keep"_s, kTrue);
    const int pinned = AddImageBox(t, u"pinned"_s, {}, kTrue);

    ShowTextList(t.app, true);
    // Only the locked box is listed, so Delete starts disabled.
    QVERIFY(!TestApp::Control<QPushButton>(u"FrmTextClassList"_s, u"CmdDelete"_s)->isEnabled());
    // Even when the button was left enabled, a locked box is not offered for deletion.
    auto* list = TestApp::Control<QListWidget>(u"FrmTextClassList"_s, u"LstClass"_s);
    QVERIFY(list != nullptr);
    TestApp::Control<QPushButton>(u"FrmTextClassList"_s, u"CmdDelete"_s)->setEnabled(true);
    // Row 0 is the one entry, the locked box "keep".
    list->setCurrentRow(0);
    Click(u"FrmTextClassList"_s, u"CmdDelete"_s);
    QVERIFY(TestApp::Shown(u"FrmDeleteBox"_s) == nullptr);

    ShowImageList(t.app);
    Click(u"FrmImageList"_s, u"CmdDelete"_s);
    QVERIFY(TestApp::Shown(u"FrmImageDelete"_s) == nullptr);

    // Calling the confirmations directly also refuses locked boxes: no window opens and both boxes
    // stay placed.
    t.run.TxtIndex = static_cast<std::int16_t>(keep);
    ConfirmDeleteText(t.app);
    t.run.ImgIndex = static_cast<std::int16_t>(pinned);
    ConfirmDeleteImage(t.app);
    QVERIFY(TestApp::Shown(u"FrmDeleteBox"_s) == nullptr);
    QVERIFY(TestApp::Shown(u"FrmImageDelete"_s) == nullptr);
    QVERIFY(t.doc.TextItems[keep].Placed && t.doc.ImageItems[pinned].Placed);
}

// Deleting a text box resets its slot: it is no longer placed, it gets its default name, and its
// border style goes back to solid. The text list closes; the image list stays open and is
// refilled.
void BoxWindowsTest::deletingFromTheLists()
{
    TestApp t;
    AddTextBox(t, u"keep"_s);
    const int drop = AddTextBox(t, u"drop"_s);
    t.doc.TextItems[drop].BorderStyle = u"dashed"_s;
    const int gone = AddImageBox(t, u"gone"_s);
    AddImageBox(t, u"other"_s);

    ShowTextList(t.app, true);
    ChooseEntry(u"FrmTextClassList"_s, u"LstClass"_s, u"drop"_s, u"CmdDelete"_s);
    QCOMPARE(TestApp::Caption(u"FrmDeleteBox"_s), u"Delete Text Box"_s);
    QCOMPARE(TestApp::Control<QLabel>(u"FrmDeleteBox"_s, u"LabelDelete"_s)->text(),
             u"Do you wish to delete this text box?"_s);
    Click(u"FrmDeleteBox"_s, u"CmdYes"_s);
    QVERIFY(!t.doc.TextItems[drop].Placed);
    QCOMPARE(t.doc.TextItems[drop].Name, DefaultTextName(drop));
    QCOMPARE(t.doc.TextItems[drop].BorderStyle, u"solid"_s);
    QVERIFY(TestApp::Shown(u"FrmTextClassList"_s) == nullptr);
    QVERIFY(TestApp::Shown(u"FrmDeleteBox"_s) == nullptr);

    ShowImageList(t.app);
    ChooseEntry(u"FrmImageList"_s, u"LstImages"_s, u"gone"_s, u"CmdDelete"_s);
    Click(u"FrmImageDelete"_s, u"CmdDelete"_s);
    QVERIFY(!t.doc.ImageItems[gone].Placed);
    QCOMPARE(t.run.ImageBoxesExist, kTrue);
    auto* list = TestApp::Control<QListWidget>(u"FrmImageList"_s, u"LstImages"_s);
    QVERIFY(list != nullptr);  // still open, refilled
    QCOMPARE(Entries(*list), QStringList({u"other"_s}));

    ChooseEntry(u"FrmImageList"_s, u"LstImages"_s, u"other"_s, u"CmdDelete"_s);
    Click(u"FrmImageDelete"_s, u"CmdDelete"_s);
    // Deleting the last image clears ImageBoxesExist and closes the list, which then has nothing
    // to show.
    QCOMPARE(t.run.ImageBoxesExist, kFalse);
    QVERIFY(TestApp::Shown(u"FrmImageList"_s) == nullptr);  // nothing left to list
}

// A locked box's popup offers only Unlock among the lock and edit entries. Entries that don't
// apply are grey (128, 128, 128), and the others are black.
void BoxWindowsTest::popupOfLockedBoxes()
{
    TestApp t;
    const int text = AddTextBox(t, u"locked"_s, kTrue);
    t.run.PopupOffset = {150, 150};
    ShowTextPopup(t.app);
    QWidget* popup = TestApp::Shown(u"FrmPopupText"_s);
    QVERIFY(popup != nullptr);
    const auto entry = [popup](const QString& name) { return popup->findChild<QLabel*>(name); };
    QCOMPARE(entry(u"LblCopy"_s)->text(), u"  Copy Properties"_s);
    QVERIFY(!entry(u"LblLock"_s)->isEnabled());
    QVERIFY(entry(u"LblUnlock"_s)->isEnabled());
    QVERIFY(!entry(u"LblDelete"_s)->isEnabled());
    QVERIFY(!entry(u"LblPaste"_s)->isEnabled());
    QCOMPARE(TextColour(entry(u"LblLock"_s)), QColor(128, 128, 128));
    QCOMPARE(TextColour(entry(u"LblUnlock"_s)), QColor(0, 0, 0));

    // Under the mouse an entry turns blue; the one that doesn't apply keeps its grey text.
    QTest::mouseMove(popup, entry(u"LblLock"_s)->geometry().center());
    // The hover colours the background blue even for a disabled entry, and restores the old
    // background once the mouse leaves.
    QCOMPARE(entry(u"LblLock"_s)->palette().color(QPalette::Window), QColor(0, 0, 255));
    QCOMPARE(TextColour(entry(u"LblLock"_s)), QColor(128, 128, 128));
    QTest::mouseMove(popup, entry(u"LblUnlock"_s)->geometry().center());
    QCOMPARE(TextColour(entry(u"LblUnlock"_s)), QColor(255, 255, 255));
    QVERIFY(entry(u"LblLock"_s)->palette().color(QPalette::Window) != QColor(0, 0, 255));

    ClickEntry(popup, u"LblDelete"_s);  // not offered: nothing happens
    QVERIFY(TestApp::Shown(u"FrmPopupText"_s) != nullptr);
    ClickEntry(popup, u"LblUnlock"_s);
    QVERIFY(TestApp::Shown(u"FrmPopupText"_s) == nullptr);
    QCOMPARE(t.doc.TextItems[text].Locked, kFalse);

    // The new image box is current, so the popup acts on it. Close leaves it locked.
    const int image = AddImageBox(t, u"pic"_s, {}, kTrue);
    ShowImagePopup(t.app);
    popup = TestApp::Shown(u"FrmPopupImage"_s);
    QVERIFY(!popup->findChild<QLabel*>(u"LblLock"_s)->isEnabled());
    QVERIFY(popup->findChild<QLabel*>(u"LblUnlock"_s)->isEnabled());
    QVERIFY(!popup->findChild<QLabel*>(u"LblDelete"_s)->isEnabled());
    ClickEntry(popup, u"LblClose"_s);
    QVERIFY(TestApp::Shown(u"FrmPopupImage"_s) == nullptr);
    QCOMPARE(t.doc.ImageItems[image].Locked, kTrue);
}

void BoxWindowsTest::popupStaysOnScreen()
{
    TestApp t;
    AddImageBox(t, u"pic"_s);
    // The offset would place the popup far off screen; it must still end up wholly inside its
    // screen.
    t.run.PopupOffset = {1.0e6, 1.0e6};
    ShowImagePopup(t.app);
    QWidget* popup = TestApp::Shown(u"FrmPopupImage"_s);
    QVERIFY(popup != nullptr);
    QVERIFY(popup->screen()->geometry().contains(popup->frameGeometry()));
}

QTEST_MAIN(BoxWindowsTest)
#include "box_windows_test.moc"
