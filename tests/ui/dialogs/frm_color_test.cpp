// The colour mixer driven as its owners and a user drive it: the opener protocol writing
// every slider move into the document and running the owner's repaint, retargeting an open
// mixer, the wheel on the active slider, picking from the palette, the user palette, the
// colour values dialog in both bases, and the closing rules.
#include "../model/test_app.h"

#include "app/outward_links.h"
#include "common/tool_windows.h"
#include "dialogs/colour_mixer.h"
#include "dialogs/dialog_links.h"
#include "dialogs/frm_color.h"
#include "dialogs/frm_color_values.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;
using namespace vellumo::testing;

namespace {

FrmColor* Mixer(TestApp& t)
{
    return FindToolWindow<FrmColor>(t.app);
}

FrmColorValues* ValuesDialog(TestApp& t)
{
    return FindToolWindow<FrmColorValues>(t.app);
}

RgbColor Sliders(FrmColor& mixer)
{
    return mixer.SliderColour();
}

template <typename W> W* Child(QWidget& window, const QString& name)
{
    auto* child = window.findChild<W*>(name);
    if (child == nullptr) {
        qFatal("no control %s", qPrintable(name));
    }
    return child;
}

QColor FillOf(QWidget& sample)
{
    return sample.palette().color(QPalette::Window);
}

QColor ToQColor(const RgbColor& colour)
{
    return QColor(colour.Red, colour.Green, colour.Blue);
}

// One notch of the wheel over `widget`: positive turns it away from the user.
void Wheel(QWidget& widget, int delta)
{
    const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
    QWheelEvent event(at, widget.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
}

void MouseMove(QWidget& widget, QPoint at)
{
    QMouseEvent event(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

void Settle()
{
    QCoreApplication::processEvents();
    TestApp::FlushDeletes();
}

}  // namespace

class FrmColorTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init()
    {
        SetDocumentOpenerForTests([](const QUrl&) {});
    }

    // Each slider move goes into the document colour at once, followed by the owner's repaint;
    // presetting the sliders on opening writes nothing until the one MixColor at its end.
    void openingWritesSliderMovesLiveAndRepaints()
    {
        TestApp t;
        t.doc.PageBackColor = {10, 20, 30};
        // The repaint sees the colour already written.
        QList<RgbColor> repainted;
        OpenColourMixer(t.app, 18, [&] { repainted.append(t.doc.PageBackColor); });
        FrmColor* mixer = Mixer(t);
        QVERIFY(mixer != nullptr && mixer->isVisible());
        QVERIFY(mixer->MixSuspend);
        QCOMPARE(Sliders(*mixer), (RgbColor{10, 20, 30}));
        QCOMPARE(repainted, (QList<RgbColor>{{10, 20, 30}}));
        QCOMPARE(mixer->windowTitle(), u"Page Background Color"_s);
        QCOMPARE(Child<QLabel>(*mixer, u"LblRed"_s)->text(), u"10  (0A)"_s);
        QCOMPARE(Child<QLabel>(*mixer, u"LblHex"_s)->text(), u"Hexadecimal: 0A141E"_s);
        QCOMPARE(FillOf(*Child<QWidget>(*mixer, u"PicColor"_s)), QColor(10, 20, 30));

        mixer->HSGreen->setValue(200);
        QCOMPARE(t.doc.PageBackColor, (RgbColor{10, 200, 30}));
        QCOMPARE(repainted.size(), 2);
        QCOMPARE(repainted.last(), (RgbColor{10, 200, 30}));
        QCOMPARE(mixer->ActiveSlider(), int{kGreenSlider});
        QCOMPARE(Child<QLabel>(*mixer, u"Lblgreen"_s)->text(), u"200  (C8)"_s);

        // The keyboard moves a slider like the mouse does, Right and Page Down raising it.
        mixer->HSRed->setFocus();
        QTest::keyClick(mixer->HSRed, Qt::Key_Right);
        QCOMPARE(t.doc.PageBackColor.Red, 11);
        QCOMPARE(mixer->ActiveSlider(), int{kRedSlider});
        QCOMPARE(repainted.size(), 3);
        QTest::keyClick(mixer->HSRed, Qt::Key_PageDown);
        QTest::keyClick(mixer->HSRed, Qt::Key_Left);
        QCOMPARE(t.doc.PageBackColor.Red, 30);
    }

    // An open mixer is retargeted, not recreated: it keeps its place and its close button,
    // and for the editor's font colour it keeps its caption.
    void retargetingAnOpenMixer()
    {
        TestApp t;
        t.run.TxtIndex = 3;
        t.doc.TextItems[3].FontColor = {1, 2, 3};
        t.doc.StoryFontColor = {40, 50, 60};
        int textRepaints = 0;
        OpenColourMixer(t.app, 1, [&] { ++textRepaints; });
        FrmColor* mixer = Mixer(t);
        QCOMPARE(mixer->windowTitle(), u"Font Color"_s);
        const QPoint placed = ToolWindowFrame(*mixer)->pos();
        auto* close = Child<QPushButton>(*mixer, u"CmdClose"_s);
        QCOMPARE(close->text(), u"&Close"_s);
        QCOMPARE(close->width(), 58);  // 875 twips

        OpenColourMixer(t.app, kStoryFontColourTarget, nullptr);
        QCOMPARE(Mixer(t), mixer);
        QCOMPARE(ToolWindowFrame(*mixer)->pos(), placed);
        QCOMPARE(mixer->windowTitle(), u"Font Color"_s);
        QCOMPARE(close->text(), u"&Close"_s);
        mixer->HSBlue->setValue(99);
        QCOMPARE(t.doc.StoryFontColor, (RgbColor{40, 50, 99}));
        QCOMPARE(t.doc.TextItems[3].FontColor, (RgbColor{1, 2, 3}));
        QCOMPARE(textRepaints, 1);  // the old owner's repaint is gone

        // The text slot codes follow the slot under edit.
        OpenColourMixer(t.app, 3, nullptr);
        t.run.TxtIndex = 5;
        mixer->HSRed->setValue(7);
        QCOMPARE(t.doc.TextItems[5].BackColor.Red, 7);
        QCOMPARE(mixer->windowTitle(), u"Background Color"_s);
    }

    // Created for the editor's font colour, the close button applies: the owner is told and
    // the mixer closes. Retargeted elsewhere, it only closes.
    void applyAndCloseForTheFontColour()
    {
        TestApp t;
        int applied = 0;
        OpenColourMixer(t.app, kStoryFontColourTarget, nullptr, [&] { ++applied; });
        FrmColor* mixer = Mixer(t);
        QCOMPARE(mixer->windowTitle(), kMixerCaption);
        auto* close = Child<QPushButton>(*mixer, u"CmdClose"_s);
        QCOMPARE(close->text(), u"Apply and &Close"_s);
        QCOMPARE(close->width(), 107);  // 1600 twips
        close->click();
        Settle();
        QCOMPARE(applied, 1);
        QVERIFY(Mixer(t) == nullptr);

        OpenColourMixer(t.app, kStoryFontColourTarget, nullptr, [&] { ++applied; });
        OpenColourMixer(t.app, 18, nullptr);
        Child<QPushButton>(*Mixer(t), u"CmdClose"_s)->click();
        Settle();
        QCOMPARE(applied, 1);
        QVERIFY(Mixer(t) == nullptr);
    }

    void sameColourLeavesTheActiveSlider()
    {
        TestApp t;
        t.doc.PageBackColor = {10, 20, 30};
        OpenColourMixer(t.app, 18, nullptr);
        FrmColor* mixer = Mixer(t);
        QCOMPARE(mixer->ActiveSlider(), int{kBlueSlider});  // the last slider the preset moved
        mixer->HSRed->setValue(50);
        QCOMPARE(mixer->ActiveSlider(), int{kRedSlider});
        OpenColourMixer(t.app, 18, nullptr);
        QCOMPARE(mixer->ActiveSlider(), int{kRedSlider});
    }

    // The wheel moves the active slider by 20 wherever the pointer is over the mixer, and
    // nothing while no slider is active.
    void wheelMovesTheActiveSlider()
    {
        TestApp t;
        t.doc.PageBackColor = {0, 0, 0};
        OpenColourMixer(t.app, 18, nullptr);  // black: no slider moves, none is active
        FrmColor* mixer = Mixer(t);
        QCOMPARE(mixer->ActiveSlider(), int{kNoSlider});
        Wheel(*mixer->HSGreen, -120);
        Wheel(*mixer, -120);
        QCOMPARE(Sliders(*mixer), (RgbColor{0, 0, 0}));

        mixer->HSRed->setValue(10);
        Wheel(*mixer->HSGreen, 120);  // away from the user, over another slider
        QCOMPARE(Sliders(*mixer), (RgbColor{0, 0, 0}));
        QCOMPARE(t.doc.PageBackColor.Red, 0);
        mixer->HSRed->setValue(250);
        Wheel(*Child<QWidget>(*mixer, u"PicturePaletted"_s), -120);  // towards the user
        QCOMPARE(mixer->HSRed->value(), 255);
        QCOMPARE(t.doc.PageBackColor.Red, 255);
        mixer->MouseWheel(0, 0, 0, 0);  // a rotation of 0 counts as towards the user
        QCOMPARE(mixer->HSRed->value(), 255);
        mixer->MouseWheel(0, 1, 0, 0);
        QCOMPARE(mixer->HSRed->value(), 235);

        // A slider taking the focus becomes the active one.
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(mixer->HSBlue, &focus);
        QCOMPARE(mixer->ActiveSlider(), int{kBlueSlider});
        Wheel(*mixer, -120);
        QCOMPARE(Sliders(*mixer), (RgbColor{235, 0, 20}));
    }

    void paletteClickSetsTheSlidersAndHoverPreviews()
    {
        TestApp t;
        t.doc.LinkStyle.Link.TextColor = {0, 0, 0};
        OpenColourMixer(t.app, 12, nullptr);
        FrmColor* mixer = Mixer(t);
        auto* palette = Child<QWidget>(*mixer, u"PicturePaletted"_s);
        QCOMPARE(palette->size(), QSize(kPaletteWidth, kPaletteHeight));
        QCOMPARE(palette->toolTip(), u"Click to select color"_s);
        QCOMPARE(palette->cursor().shape(), Qt::CrossCursor);
        auto* preview = Child<QWidget>(*mixer, u"PicPreview"_s);
        QVERIFY(preview->isHidden());

        MouseMove(*palette, {45, 60});
        QVERIFY(preview->isVisible());
        QCOMPARE(FillOf(*preview), ToQColor(PaletteColourAt(45, 60)));
        QCOMPARE(t.doc.LinkStyle.Link.TextColor, (RgbColor{}));  // hovering changes nothing
        MouseMove(*mixer, {2, 2});                               // the bare window
        QVERIFY(preview->isHidden());
        // The gaps between the sliders and between the user palette's buttons are bare too:
        // the move reaches whatever lies under the pointer there, as the pointer's would.
        const auto gapBetween = [mixer](const QString& above, const QString& below,
                                        bool sideBySide) {
            auto* first = Child<QWidget>(*mixer, above);
            auto* second = Child<QWidget>(*mixer, below);
            const QPoint end = first->mapTo(mixer, first->rect().bottomRight());
            const QPoint start = second->mapTo(mixer, QPoint(0, 0));
            return sideBySide ? QPoint((end.x() + start.x()) / 2, start.y() + 5)
                              : QPoint(start.x() + 2, (end.y() + start.y() + 1) / 2);
        };
        const QPoint gaps[] = {gapBetween(u"HSRed"_s, u"HSGreen"_s, false),
                               gapBetween(u"CmdCopySwatch1"_s, u"CmdCopySwatch2"_s, true),
                               gapBetween(u"CmdCopySwatch3"_s, u"ShpSwatch3"_s, false)};
        for (const QPoint gap : gaps) {
            MouseMove(*palette, {45, 60});
            QVERIFY(preview->isVisible());
            QWidget* under = mixer->childAt(gap);
            QVERIFY2(under != nullptr, "a panel lies under the gap");
            QVERIFY(qobject_cast<QAbstractButton*>(under) == nullptr &&
                    qobject_cast<QScrollBar*>(under) == nullptr);
            MouseMove(*under, under->mapFrom(mixer, gap));
            QVERIFY(preview->isHidden());
        }

        // A green just short of pure green, from black: red and green change, blue stays 0,
        // so green, the last slider that changed, becomes the active one.
        QTest::mousePress(palette, Qt::RightButton, {}, {35, 140});
        const RgbColor green = PaletteColourAt(35, 140);
        QCOMPARE(green.Blue, 0);
        QVERIFY(green.Red > 0 && green.Green > 0);
        QCOMPARE(Sliders(*mixer), green);
        QCOMPARE(t.doc.LinkStyle.Link.TextColor, green);
        QCOMPARE(mixer->windowTitle(), u"Link Text Color"_s);
        QCOMPARE(mixer->ActiveSlider(), int{kGreenSlider});
        QTest::mousePress(palette, Qt::LeftButton, {}, {35, 0});
        QCOMPARE(t.doc.LinkStyle.Link.TextColor, PaletteColourAt(35, 0));
        QCOMPARE(mixer->ActiveSlider(), int{kBlueSlider});
    }

    void userPaletteStoresAndRetrieves()
    {
        TestApp t;
        t.doc.UserPalette.Swatch3 = {7, 8, 9};
        t.doc.PageBackColor = {1, 2, 3};
        OpenColourMixer(t.app, 18, nullptr);
        FrmColor* mixer = Mixer(t);
        QCOMPARE(FillOf(*Child<QWidget>(*mixer, u"ShpSwatch3"_s)), QColor(7, 8, 9));
        QCOMPARE(Child<QPushButton>(*mixer, u"CmdCopySwatch2"_s)->toolTip(),
                 u"Store color on user palette"_s);
        QCOMPARE(Child<QPushButton>(*mixer, u"CmdPasteSwatch2"_s)->toolTip(),
                 u"Retrieve color from user palette"_s);

        Child<QPushButton>(*mixer, u"CmdCopySwatch2"_s)->click();
        QCOMPARE(t.doc.UserPalette.Swatch2, (RgbColor{1, 2, 3}));
        QCOMPARE(FillOf(*Child<QWidget>(*mixer, u"ShpSwatch2"_s)), QColor(1, 2, 3));
        auto* hotspot = Child<QWidget>(*mixer, u"ImgSwatch2"_s);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(hotspot, &enter);
        QCOMPARE(hotspot->toolTip(), u" Red: 1    Green: 2    Blue: 3 "_s);

        QTest::mouseDClick(Child<QWidget>(*mixer, u"ImgSwatch3"_s), Qt::LeftButton);
        QCOMPARE(Sliders(*mixer), (RgbColor{7, 8, 9}));
        QCOMPARE(t.doc.PageBackColor, (RgbColor{7, 8, 9}));
        Child<QPushButton>(*mixer, u"CmdPasteSwatch2"_s)->click();
        QCOMPARE(t.doc.PageBackColor, (RgbColor{1, 2, 3}));
    }

    // The values dialog opens from the sample in the document's base, refuses characters the
    // base does not take, and applies what matches a value.
    void valuesDialogInHexadecimal()
    {
        TestApp t;
        t.doc.ColourValuesHex = 1;
        t.doc.PageBackColor = {200, 255, 0};
        OpenColourMixer(t.app, 18, nullptr);
        FrmColor* mixer = Mixer(t);
        QTest::mouseClick(Child<QWidget>(*mixer, u"PicColor"_s), Qt::LeftButton);
        FrmColorValues* values = ValuesDialog(t);
        QVERIFY(values != nullptr);
        QCOMPARE(values->windowTitle(), u" Color Values"_s);
        QVERIFY(!mixer->isEnabled());
        QVERIFY(Child<QRadioButton>(*values, u"OptHex"_s)->isChecked());
        auto* red = Child<QLineEdit>(*values, u"TxtRed"_s);
        auto* green = Child<QLineEdit>(*values, u"TxtGreen"_s);
        auto* blue = Child<QLineEdit>(*values, u"TxtBlue"_s);
        QCOMPARE(red->text() + green->text() + blue->text(), u"C8FF00"_s);

        // Two characters while a hexadecimal box has the focus, three after.
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(blue, &in);
        QCOMPARE(blue->maxLength(), 2);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(blue, &out);
        QCOMPARE(blue->maxLength(), 3);

        blue->setFocus();
        blue->clear();
        QTest::keyClicks(blue, u"g:a"_s);  // g refused, ":" taken as the hexadecimal filter does
        QCOMPARE(blue->text(), u":a"_s);
        QTest::keyClick(blue, Qt::Key_Backspace);  // editing keys work in every field
        QCOMPARE(blue->text(), u":"_s);

        red->setText(u"0A"_s);
        Child<QPushButton>(*values, u"Cmdclose"_s)->click();
        Settle();
        QVERIFY(ValuesDialog(t) == nullptr);
        QVERIFY(mixer->isEnabled());
        // 0A gives 10; ":" matches no value and leaves blue as it was.
        QCOMPARE(t.doc.PageBackColor, (RgbColor{10, 255, 0}));
    }

    void valuesDialogSwitchingBasesAndDecimal()
    {
        TestApp t;
        t.doc.PageBackColor = {7, 255, 0};
        OpenColourMixer(t.app, 18, nullptr);
        FrmColor* mixer = Mixer(t);
        QTest::mouseClick(Child<QWidget>(*mixer, u"PicColor"_s), Qt::LeftButton);
        FrmColorValues* values = ValuesDialog(t);
        auto* red = Child<QLineEdit>(*values, u"TxtRed"_s);
        auto* green = Child<QLineEdit>(*values, u"TxtGreen"_s);
        QVERIFY(Child<QRadioButton>(*values, u"OptDecimal"_s)->isChecked());
        QCOMPARE(red->text(), u"7"_s);

        red->setFocus();
        QTest::keyClicks(red, u"a"_s);  // no letters in decimal
        QCOMPARE(red->text(), u"7"_s);

        Child<QRadioButton>(*values, u"OptHex"_s)->click();
        QCOMPARE(t.doc.ColourValuesHex, 1);
        QCOMPARE(red->text(), u"07"_s);
        QCOMPARE(green->text(), u"FF"_s);
        Child<QRadioButton>(*values, u"OptDecimal"_s)->click();
        QCOMPARE(t.doc.ColourValuesHex, 0);
        QCOMPARE(red->text(), u"7"_s);
        QCOMPARE(green->text(), u"255"_s);

        red->setText(u"999"_s);
        green->setText(u"x!"_s);  // only a paste puts this here: out of range
        Child<QPushButton>(*values, u"Cmdclose"_s)->click();
        Settle();
        QCOMPARE(t.doc.PageBackColor, (RgbColor{255, 255, 0}));

        // Cancel changes nothing and gives the mixer back.
        QTest::mouseClick(Child<QWidget>(*mixer, u"PicColor"_s), Qt::LeftButton);
        Child<QLineEdit>(*ValuesDialog(t), u"TxtBlue"_s)->setText(u"9"_s);
        Child<QPushButton>(*ValuesDialog(t), u"CmdCancel"_s)->click();
        Settle();
        QCOMPARE(t.doc.PageBackColor, (RgbColor{255, 255, 0}));
        QVERIFY(mixer->isEnabled());

        // Closing the mixer takes the dialog with it.
        QTest::mouseClick(Child<QWidget>(*mixer, u"PicColor"_s), Qt::LeftButton);
        QVERIFY(ValuesDialog(t) != nullptr);
        CloseColourMixerFor(t.app, 18, 18);
        Settle();
        QVERIFY(Mixer(t) == nullptr);
        QVERIFY(ValuesDialog(t) == nullptr);
    }

    void closingRulesHelpAndKeys()
    {
        TestApp t;
        OpenColourMixer(t.app, 3, nullptr);
        CloseColourMixerFor(t.app, 5, 11);
        CloseColourMixerFor(t.app, 4, 4);
        Settle();
        QVERIFY(Mixer(t) != nullptr);
        Child<QPushButton>(*Mixer(t), u"CmdHelp"_s)->click();
        QCOMPARE(t.run.HelpPage, u"color"_s);
        QTest::keyClick(Mixer(t)->HSRed, Qt::Key_F1);  // the common keys
        QCOMPARE(t.run.HelpPage, u"mainhelp"_s);
        CloseColourMixerFor(t.app, 1, 3);
        Settle();
        QVERIFY(Mixer(t) == nullptr);
        CloseColourMixerFor(t.app, 1, 18);  // nothing open: nothing happens
    }
};

QTEST_MAIN(FrmColorTest)

#include "frm_color_test.moc"
