// The page view lays out only the part of a label text its box can show: that part must hold
// every line the whole text would show in the box, whatever the text's shape.
#include "canvas/label_painter.h"
#include "canvas/web_fonts.h"

#include <QRandomGenerator>
#include <QTextLayout>
#include <QtTest>

namespace vellumo {

using namespace Qt::Literals::StringLiterals;

namespace {

// The lines a box `height` pixels high shows of `text`, each as its text.
QStringList ShownLines(const QString& text, const QFont& font, int width, int height)
{
    // Both sides of the comparison go through the same LabelLayoutText, so any difference between
    // them comes from the cut alone.
    QTextLayout layout(LabelLayoutText(text), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList shown;
    double y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid() && y < height;
         line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        // Line positions index the laid-out text, so the slice is taken from layout.text().
        shown << layout.text().mid(line.textStart(), line.textLength());
        y += line.height();
    }
    layout.endLayout();
    return shown;
}

}  // namespace

// Checks ShowableLength against a full layout of the same text.
class LabelPainterTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { InstallWebFontSubstitutes(); }
    void showablePartShowsWhatTheWholeTextShows_data();
    void showablePartShowsWhatTheWholeTextShows();
    void longStoryIsCutShortAndShortOneKeptWhole();
};

void LabelPainterTest::showablePartShowsWhatTheWholeTextShows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("points");
    QString words;
    QString narrow;
    QString breaks;
    // The fixed seed gives the same words on every run, so a failure repeats.
    QRandomGenerator random(7);
    // 4000 pieces make each text far longer than any box shows, so the cut falls inside it.
    for (int i = 0; i < 4000; ++i) {
        words += QString(random.bounded(1, 12), QChar(u'a' + random.bounded(26))) + u' ';
        narrow += u"il.|"_s;
        // Cycles through "\r\n", "\r" and "x\n", so each break kind appears.
        breaks += i % 3 == 0 ? u"\r\n"_s : (i % 3 == 1 ? u"\r"_s : u"x\n"_s);
    }
    QTest::newRow("words") << words << 10.0;
    QTest::newRow("narrow glyphs, tiny font") << narrow << 2.0;
    QTest::newRow("line breaks of every kind") << breaks << 8.0;
    // With no space, the 20000 letters can only be wrapped mid-word.
    QTest::newRow("one long word") << QString(20000, u'm') << 30.0;
}

void LabelPainterTest::showablePartShowsWhatTheWholeTextShows()
{
    QFETCH(QString, text);
    QFETCH(double, points);
    const QFont font = WebFont(u"Verdana"_s, points, false, false);
    // A square box, a tall narrow one and a wide short one.
    for (const QSize box : {QSize(150, 150), QSize(40, 300), QSize(700, 60)}) {
        const qsizetype length = ShowableLength(text, box.width(), box.height(),
                                                QFontMetricsF(font).height());
        QCOMPARE(ShownLines(text.left(length), font, box.width(), box.height()),
                 ShownLines(text, font, box.width(), box.height()));
    }
}

void LabelPainterTest::longStoryIsCutShortAndShortOneKeptWhole()
{
    // 200000 copies of 28 characters is 5.6 million characters.
    const QString story = QString(u"Lorem ipsum dolor sit amet. "_s).repeated(200000);
    QVERIFY(ShowableLength(story, 470, 390, 13) < 100000);
    // "A short caption" is 15 characters, so all of it is kept.
    QCOMPARE(ShowableLength(u"A short caption"_s, 230, 36, 13), 15);
}

}  // namespace vellumo

QTEST_MAIN(vellumo::LabelPainterTest)
#include "label_painter_test.moc"
