// The program's keys with each tool window open: real key presses on the focused control, the
// menu shortcuts seen where they arrive (the entry's command itself is held back, so that one
// program can try every key), the common keys by what they do.
#include "window_catalogue.h"

#include "app/frm_mdi.h"
#include "canvas/page_view.h"

#include <QShortcutEvent>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using namespace vellumo::test;

namespace {

struct MenuKey {
    QKeyCombination Key;
    QString Entry;
};

// The menu shortcuts of the main window.
const QList<MenuKey>& MenuKeys()
{
    static const QList<MenuKey> keys{
        {Qt::CTRL | Qt::Key_N, u"New2"_s},         {Qt::CTRL | Qt::Key_O, u"Open2"_s},
        {Qt::CTRL | Qt::Key_Z, u"SaveAs2"_s},      {Qt::CTRL | Qt::Key_B, u"TextBox2"_s},
        {Qt::CTRL | Qt::Key_I, u"List2"_s},        {Qt::CTRL | Qt::Key_W, u"NewTextClass"_s},
        {Qt::CTRL | Qt::Key_L, u"ListClass"_s},    {Qt::CTRL | Qt::Key_F, u"NewImageBox"_s},
        {Qt::CTRL | Qt::Key_G, u"ListImage"_s},    {Qt::CTRL | Qt::Key_P, u"OrvexWeb"_s},
        {QKeyCombination(Qt::Key_F1), u"Help2"_s},
    };
    return keys;
}

// Keys a window gives a meaning of its own, in place of the menu's.
QList<QKeyCombination> OwnKeys(const QString& window)
{
    if (window == u"FrmText") {
        return {Qt::CTRL | Qt::Key_N, Qt::CTRL | Qt::Key_B, Qt::CTRL | Qt::Key_I,
                Qt::CTRL | Qt::Key_O, Qt::CTRL | Qt::Key_L};
    }
    return {};
}

// Which of the common keys each window answers (by its own key handling, not the menus).
const QStringList kNoCommonKeys{u"FrmName"_s,        u"FrmPopupText"_s, u"FrmPopupImage"_s,
                                u"FrmColorValues"_s, u"frmBrowser"_s,   u"FrmNameImage"_s};
const QStringList kNoSaveKey{u"FrmDeleteBox"_s, u"FrmImageDelete"_s, u"FrmMsg"_s,
                             u"FrmMsg2"_s,      u"FrmNew"_s,         u"FrmQueryQuit"_s};
const QStringList kNoGridKey{u"FrmTextDim"_s, u"FrmImageDim"_s};

bool Answers(const QString& window, const QString& key)
{
    // The font chooser opens with the focus on its "&Close" button, which answers Ctrl+S alone.
    if (window == u"FrmNameImage" || window == u"FrmFont") {
        return key == u"Ctrl+S";
    }
    if (kNoCommonKeys.contains(window)) {
        return false;
    }
    return !(key == u"Ctrl+S" && kNoSaveKey.contains(window)) &&
           !(key == u"F9" && kNoGridKey.contains(window));
}

// Notes which menu entry a shortcut reached, and holds its command back.
class ShortcutSpy : public QObject {
  public:
    explicit ShortcutSpy(TestProgram& program)
    {
        for (const MenuKey& key : MenuKeys()) {
            program.Action(key.Entry)->installEventFilter(this);
        }
    }

    QStringList Reached;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut) {
            return false;
        }
        const bool ambiguous = static_cast<QShortcutEvent*>(event)->isAmbiguous();
        Reached.append(watched->objectName() + (ambiguous ? u" (ambiguous)"_s : QString()));
        return true;
    }
};

bool HasKeys(const QWidget* window)
{
    const QWidget* focus = QApplication::focusWidget();
    return window != nullptr && focus != nullptr &&
           (focus == window || window->isAncestorOf(focus));
}

QString KeyName(QKeyCombination key)
{
    return QKeySequence(key).toString();
}

int HelpPagesOpened()
{
    int count = 0;
    for (const QUrl& url : Recorded().Opened) {
        count += url.toString().contains(u"mainhelp"_s);
    }
    return count;
}

bool PreviewOpened()
{
    for (const QUrl& url : Recorded().Opened) {
        if (url.toString().endsWith(u"output.html"_s)) {
            return true;
        }
    }
    return false;
}

}  // namespace

class WindowKeysTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() { Recorded().Clear(); }

    void everyKeyWithEveryWindowOpen_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString& name : CatalogueWindows()) {
            QTest::newRow(qPrintable(name)) << name;
        }
    }

    // With the window open and the keys in it, each menu shortcut reaches its entry unless the
    // window has the key for itself or locks the menus; with the keys on the page, every menu
    // shortcut reaches its entry. The common keys do what the window's row says.
    void everyKeyWithEveryWindowOpen()
    {
        QFETCH(QString, window);
        QTemporaryDir folder;
        const QString project = WriteProject(folder.filePath(u"keys.vel4"_s), u"first"_s);
        TestProgram program;
        program.OpenThroughDialog(project);
        QVERIFY(program.SaveOn());
        FillCataloguePage(program);
        program.Doc().GridSize = 10;
        ShortcutSpy spy(program);
        QWidget* open = OpenCatalogueWindow(program, window);
        QVERIFY2(open != nullptr, "the window opened");
        // A box popup is a panel over the page: the keys pressed on it are its own.
        const bool toolWindow = ToolWindowFrame(*open) != nullptr;
        QVERIFY2(!toolWindow || HasKeys(open), "the window opened with the keys");
        const auto target = [&] { return toolWindow ? QApplication::focusWidget() : open; };
        const bool menusOn = program.Window().MainMenusEnabled();

        QStringList faults;
        const auto press = [&](QKeyCombination key) {
            Recorded().Clear();
            spy.Reached.clear();
            QTest::keyClick(target(), key.key(), key.keyboardModifiers());
            Settle();
        };
        for (const MenuKey& key : MenuKeys()) {
            if (toolWindow && !HasKeys(open)) {
                faults.append(u"the keys left the window before "_s + KeyName(key.Key));
                break;
            }
            press(key.Key);
            const bool own = OwnKeys(window).contains(key.Key);
            QStringList expected;
            if (menusOn && !own) {
                expected.append(key.Entry);
            }
            // F1 reaches help either through the menu or through the window's own keys.
            if (key.Entry == u"Help2" && spy.Reached.isEmpty() && HelpPagesOpened() == 1 &&
                Answers(window, u"F1"_s)) {
                continue;
            }
            if (spy.Reached != expected) {
                faults.append(KeyName(key.Key) + u" reached ["_s + spy.Reached.join(u", ") +
                              u"] instead of ["_s + expected.join(u", ") + u']');
            }
        }

        press(QKeyCombination(Qt::Key_F12));
        if (PreviewOpened() != Answers(window, u"F12"_s)) {
            faults.append(u"F12 previewed: "_s + QString::number(PreviewOpened()));
        }
        press(QKeyCombination(Qt::Key_F9));
        if ((program.Doc().GridSize == 0) != Answers(window, u"F9"_s)) {
            faults.append(u"F9 left the grid at "_s + QString::number(program.Doc().GridSize));
        }
        press(Qt::CTRL | Qt::Key_S);
        const bool saved = FileBytes(project).contains("kept");
        if (saved != Answers(window, u"Ctrl+S"_s)) {
            faults.append(u"Ctrl+S saved: "_s + QString::number(saved));
        }

        // The page's keys while the window stays open.
        if (menusOn && program.ToolWindow(window) != nullptr) {
            PageView& page = program.Window().Page();
            for (const MenuKey& key : MenuKeys()) {
                page.setFocus();
                spy.Reached.clear();
                Recorded().Clear();
                QTest::keyClick(&page, key.Key.key(), key.Key.keyboardModifiers());
                Settle();
                const bool reached = spy.Reached == QStringList{key.Entry} ||
                                     (key.Entry == u"Help2" && HelpPagesOpened() == 1);
                if (!reached) {
                    faults.append(u"on the page "_s + KeyName(key.Key) + u" reached ["_s +
                                  spy.Reached.join(u", ") + u']');
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
    }
};

int main(int argc, char** argv)
{
    return RunAppTest<WindowKeysTest>(argc, argv);
}

#include "app_window_keys_test.moc"
