// Faster entry of colours and numbers, driven as a user drives it: a colour typed into the
// mixer's "He&x" field colours the box, the row of recent colours applies one with a click and
// outlives the mixer and the run, and a double click on a value of the text dialog lets the
// number be typed. Each entry is one undo step.
#include "../app/app_test_support.h"

#include "app/frm_mdi.h"
#include "app/page_undo.h"
#include "app/settings_store.h"
#include "canvas/page_view.h"
#include "canvas/screen_geometry.h"
#include "dialogs/frm_color.h"
#include "model/box_commands.h"

#include <QLineEdit>
#include <QScrollBar>

using namespace vellumo;
using namespace vellumo::test;

namespace {

constexpr RgbColor kBrown{139, 69, 19};
constexpr RgbColor kBlue{0, 0, 255};

int AddTextBox(TestProgram& program)
{
    NewTextBox(program.App());
    Idle();
    return program.Run().TxtIndex;
}

void ClickBox(TestProgram& program, int slot)
{
    const QRect box = ScreenRect(program.App().Canvas.ImgText[slot].Rect);
    QTest::mouseClick(&program.Window().Page(), Qt::LeftButton, Qt::NoModifier, box.center());
    Idle();
}

template <typename Control>
Control* In(TestProgram& program, const QString& window, const QString& name)
{
    QWidget* open = program.ToolWindow(window);
    Require(open != nullptr, "the window is open");
    auto* control = open->findChild<Control*>(name);
    Require(control != nullptr, "the control exists");
    return control;
}

int StepCount(TestProgram& program)
{
    return program.Window().Undo().History().StepCount();
}

// Alt+Backspace where the keyboard focus is, as the person presses it.
void Undo()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace, Qt::AltModifier);
    Idle();
}

void TypeAndPress(QLineEdit* field, const QString& text, Qt::Key key)
{
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, key);
    Idle();
}

QColor FillOf(const QWidget* swatch)
{
    return swatch->autoFillBackground() ? swatch->palette().color(QPalette::Window) : QColor();
}

QColor ToQColor(RgbColor colour)
{
    return QColor(colour.Red, colour.Green, colour.Blue);
}

QWidget* Recent(TestProgram& program, int place)
{
    return In<QWidget>(program, u"FrmColor"_s, u"PicRecent"_s + QString::number(place));
}

void OpenPageColourMixer(TestProgram& program)
{
    program.Trigger(u"Background"_s);
    program.Press(u"FrmBackground"_s, u"CmdBackColor"_s);
    Idle();
}

// The field typed into in place of a value label of the text dialog, while it is open.
QLineEdit* TypedField(TestProgram& program, const QString& label)
{
    QWidget* dialog = program.ToolWindow(u"FrmText"_s);
    auto* field =
        dialog != nullptr ? dialog->findChild<QLineEdit*>(u"TxtTyped"_s + label) : nullptr;
    return field != nullptr && field->isVisible() ? field : nullptr;
}

QLineEdit* OpenTypedField(TestProgram& program, const QString& label)
{
    // A whole double click, as the mouse gives it: the button ends up released.
    QLabel* value = In<QLabel>(program, u"FrmText"_s, label);
    QTest::mouseClick(value, Qt::LeftButton);
    QTest::mouseDClick(value, Qt::LeftButton);
    QTest::mouseRelease(value, Qt::LeftButton);
    Settle();
    QLineEdit* field = TypedField(program, label);
    Require(field != nullptr && field->hasFocus(), "a double click opened the field");
    return field;
}

}  // namespace

class QuickEntryTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init()
    {
        Recorded().Clear();
        ClearStore();
    }

    // "He&x" takes #RRGGBB, RRGGBB and #RGB on Enter and colours the box at once; anything else
    // is refused and changes nothing; each colour entered is an undo step of its own.
    void typedHexColoursTheBox()
    {
        TestProgram program;
        const int slot = AddTextBox(program);
        program.Doc().TextItems[slot].FontColor = {1, 2, 3};
        ClickBox(program, slot);
        program.Press(u"FrmText"_s, u"CmdFontColor"_s);
        QWidget* mixer = program.ToolWindow(u"FrmColor"_s);
        QVERIFY(mixer != nullptr);
        auto* hex = In<QLineEdit>(program, u"FrmColor"_s, u"TxtHex"_s);
        QCOMPARE(hex->text(), u"#010203"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);  // He&x
        QCOMPARE(QApplication::focusWidget(), hex);

        const TextItem& item = program.Doc().TextItems[slot];
        const int steps = StepCount(program);
        TypeAndPress(hex, u"#8B4513"_s, Qt::Key_Return);
        QCOMPARE(item.FontColor, kBrown);
        QCOMPARE(program.App().Canvas.LblText[slot].ForeColor, kBrown);
        QCOMPARE(program.ToolWindow(u"FrmColor"_s), mixer);  // Enter is not the close button
        QCOMPARE(In<QLabel>(program, u"FrmColor"_s, u"LblHex"_s)->text(), u"Hexadecimal: 8B4513"_s);
        QCOMPARE(hex->text(), u"#8B4513"_s);

        for (const QString& refused : {u"#8B451"_s, u"853"_s, u"brown"_s, u"#8B4513FF"_s}) {
            TypeAndPress(hex, refused, Qt::Key_Return);
            QCOMPARE(item.FontColor, kBrown);
            QCOMPARE(hex->text(), refused);  // left to be put right
        }
        TypeAndPress(hex, u"0000ff"_s, Qt::Key_Enter);
        QCOMPARE(item.FontColor, kBlue);
        TypeAndPress(hex, u"#853"_s, Qt::Key_Return);
        QCOMPARE(item.FontColor, (RgbColor{136, 85, 51}));
        QCOMPARE(hex->text(), u"#885533"_s);
        // Escape gives the field back the colour it shows.
        TypeAndPress(hex, u"#12"_s, Qt::Key_Escape);
        QCOMPARE(hex->text(), u"#885533"_s);

        QCOMPARE(StepCount(program), steps + 3);
        Undo();
        QCOMPARE(item.FontColor, kBlue);
        QCOMPARE(hex->text(), u"#0000FF"_s);  // the mixer shows the colour put back
        Undo();
        QCOMPARE(item.FontColor, kBrown);
        Undo();
        QCOMPARE(item.FontColor, (RgbColor{1, 2, 3}));
    }

    // The row holds the colours applied, the latest first; moving a slider tunes one colour
    // rather than filling the row; a click applies a colour again. The row outlives the mixer,
    // and the settings written at the end of a run bring it back at the next start.
    void recentColoursApplyWithOneClick()
    {
        QList<RgbColor> stored;
        {
            TestProgram program;
            OpenPageColourMixer(program);
            auto* hex = In<QLineEdit>(program, u"FrmColor"_s, u"TxtHex"_s);
            QVERIFY(Recent(program, 1)->toolTip().isEmpty());  // nothing applied yet
            TypeAndPress(hex, u"#8B4513"_s, Qt::Key_Return);
            TypeAndPress(hex, u"#0000FF"_s, Qt::Key_Return);
            QCOMPARE(FillOf(Recent(program, 1)), ToQColor(kBlue));
            QCOMPARE(Recent(program, 1)->toolTip(), u"#0000FF"_s);
            QCOMPARE(FillOf(Recent(program, 2)), ToQColor(kBrown));
            QCOMPARE(FillOf(Recent(program, 3)), QColor());

            auto* red = In<QScrollBar>(program, u"FrmColor"_s, u"HSRed"_s);
            for (int value : {10, 20, 30}) {
                red->setValue(value);
            }
            QCOMPARE(program.Run().RecentColours, (QList<RgbColor>{{30, 0, 255}, kBlue, kBrown}));

            QTest::mouseClick(Recent(program, 3), Qt::LeftButton);
            Idle();
            QCOMPARE(program.Doc().PageBackColor, kBrown);
            QCOMPARE(In<QScrollBar>(program, u"FrmColor"_s, u"HSGreen"_s)->value(), 69);
            QCOMPARE(program.Run().RecentColours, (QList<RgbColor>{kBrown, {30, 0, 255}, kBlue}));
            QTest::mouseClick(Recent(program, 8), Qt::LeftButton);  // an empty place
            Idle();
            QCOMPARE(program.Doc().PageBackColor, kBrown);

            // Applied anywhere: the text box's colours join the same row.
            program.Press(u"FrmColor"_s, u"CmdClose"_s);
            const int slot = AddTextBox(program);
            ClickBox(program, slot);
            program.Press(u"FrmText"_s, u"CmdFontColor"_s);
            QCOMPARE(FillOf(Recent(program, 1)), ToQColor(kBrown));
            QTest::mouseClick(Recent(program, 3), Qt::LeftButton);
            Idle();
            QCOMPARE(program.Doc().TextItems[slot].FontColor, kBlue);
            stored = program.Run().RecentColours;
            QCOMPARE(stored, (QList<RgbColor>{kBlue, kBrown, {30, 0, 255}}));
            QVERIFY(WriteSettingsAtExit(program.App()));
        }
        TestProgram next;
        QCOMPARE(next.Run().RecentColours, stored);
        OpenPageColourMixer(next);
        QCOMPARE(FillOf(Recent(next, 2)), ToQColor(kBrown));
    }

    // A double click on the size opens a field in its place; 28 and Enter set the size as the
    // step buttons would have, one undo step; Escape, or text that is no number, leaves it.
    void typedFontSize()
    {
        TestProgram program;
        const int slot = AddTextBox(program);
        TextItem& item = program.Doc().TextItems[slot];
        item.FontSize = 12;
        ClickBox(program, slot);
        QLineEdit* field = OpenTypedField(program, u"LblFontSize"_s);
        QCOMPARE(field->text(), u"12"_s);
        QCOMPARE(field->selectedText(), u"12"_s);  // typing replaces it

        const int steps = StepCount(program);
        TypeAndPress(field, u"28"_s, Qt::Key_Return);
        QCOMPARE(item.FontSize, 28);
        QCOMPARE(In<QLabel>(program, u"FrmText"_s, u"LblFontSize"_s)->text(), u"28 pt"_s);
        QCOMPARE(program.App().Canvas.LblText[slot].PointSize, 28.0);
        QVERIFY(TypedField(program, u"LblFontSize"_s) == nullptr);
        QCOMPARE(StepCount(program), steps + 1);
        // The dialog keeps the keys: F6 steps on from the typed size.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        Idle();
        QCOMPARE(item.FontSize, 29);

        field = OpenTypedField(program, u"LblFontSize"_s);
        TypeAndPress(field, u"40"_s, Qt::Key_Escape);
        QCOMPARE(item.FontSize, 29);
        QVERIFY(TypedField(program, u"LblFontSize"_s) == nullptr);
        field = OpenTypedField(program, u"LblFontSize"_s);
        TypeAndPress(field, u"big"_s, Qt::Key_Return);
        QCOMPARE(item.FontSize, 29);
        QCOMPARE(TypedField(program, u"LblFontSize"_s), field);  // still open to be put right
        QTest::keyClick(field, Qt::Key_Escape);
        Idle();
        QCOMPARE(StepCount(program), steps + 2);

        Undo();
        QCOMPARE(item.FontSize, 28);
        Undo();
        QCOMPARE(item.FontSize, 12);
    }

    // Every value label takes a typed number, held within the limits of its step buttons; in
    // equal mode one side's number goes to all four.
    void typedValuesKeepTheStepLimits()
    {
        TestProgram program;
        const int slot = AddTextBox(program);
        TextItem& item = program.Doc().TextItems[slot];
        item.BorderSidesApart = kTrue;
        item.BorderLeft = 3;
        item.PaddingSidesApart = kFalse;
        ClickBox(program, slot);

        struct Case {
            const char16_t* Label;
            const char16_t* Typed;
            const char16_t* Shown;
            std::function<int()> Stored;
        };
        const Case cases[] = {
            {u"LblFontSize", u"1200", u"999 pt", [&] { return int{item.FontSize}; }},
            {u"LblFontSize", u"0", u"None", [&] { return int{item.FontSize}; }},
            {u"LblLetterSpace", u"0.5 em", u" Letter Spacing: 0.5 em",
             [&] { return int{item.LetterSpacing}; }},
            {u"LblLinespace", u"-4", u" Line Spacing: 0 %", [&] { return int{item.LineSpacing}; }},
            {u"LblRightBDim", u"7", u"7", [&] { return int{item.BorderRight}; }},
            {u"LblBottomPadDim", u"700px", u"600", [&] { return int{item.PaddingTop}; }},
        };
        const int stored[] = {999, 1, 50, 0, 7, 600};
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const QString label = QString::fromUtf16(cases[i].Label);
            TypeAndPress(OpenTypedField(program, label), QString::fromUtf16(cases[i].Typed),
                         Qt::Key_Return);
            QCOMPARE(In<QLabel>(program, u"FrmText"_s, label)->text(),
                     QString::fromUtf16(cases[i].Shown));
            QCOMPARE(cases[i].Stored(), stored[i]);
        }
        QCOMPARE(item.LetterSpacingText, u"0.5"_s);
        QCOMPARE(item.BorderLeft, 3);  // sides apart: the other borders stay
        for (const QString& side : {u"Top"_s, u"Left"_s, u"Right"_s, u"Bottom"_s}) {
            QCOMPARE(In<QLabel>(program, u"FrmText"_s, u"Lbl"_s + side + u"PadDim"_s)->text(),
                     u"600"_s);
        }
        QCOMPARE(item.Padding, 600);
    }
};

int main(int argc, char** argv)
{
    return RunAppTest<QuickEntryTest>(argc, argv);
}

#include "quick_entry_test.moc"
