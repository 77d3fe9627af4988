// The web-safe faces resolve to the installed stand-ins that match their metrics.
#include "canvas/web_fonts.h"

#include <QFontInfo>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

class WebFontsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { InstallWebFontSubstitutes(); }
    void faceShowsWithItsStandIn_data();
    void faceShowsWithItsStandIn();
};

// Each row pairs a face a page may ask for with the family QFontInfo must report for it. Several
// faces share one substitute: Verdana, Trebuchet MS and Webdings all expect DejaVu Sans.
void WebFontsTest::faceShowsWithItsStandIn_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("family");
    QTest::newRow("Arial") << u"Arial"_s << u"Liberation Sans"_s;
    QTest::newRow("Times New Roman") << u"Times New Roman"_s << u"Liberation Serif"_s;
    QTest::newRow("Courier New") << u"Courier New"_s << u"Liberation Mono"_s;
    QTest::newRow("Verdana") << u"Verdana"_s << u"DejaVu Sans"_s;
    QTest::newRow("Comic Sans MS") << u"Comic Sans MS"_s << u"Comic Neue"_s;
    QTest::newRow("Andale Mono") << u"Andale Mono"_s << u"DejaVu Sans Mono"_s;
    QTest::newRow("Georgia") << u"Georgia"_s << u"DejaVu Serif"_s;
    QTest::newRow("Trebuchet MS") << u"Trebuchet MS"_s << u"DejaVu Sans"_s;
    QTest::newRow("Webdings") << u"Webdings"_s << u"DejaVu Sans"_s;
}

void WebFontsTest::faceShowsWithItsStandIn()
{
    QFETCH(QString, face);
    QFETCH(QString, family);
    // QFontInfo reports the family the font actually matched, not the one requested. If a
    // substitute was not installed, the reported family differs and the row fails. WebFont is
    // asked for size 12 with both flags false.
    QCOMPARE(QFontInfo(WebFont(face, 12, false, false)).family(), family);
}

// Builds a QApplication before any slot runs, so font matching and initTestCase's substitutions
// apply to every row.
QTEST_MAIN(WebFontsTest)
#include "web_fonts_test.moc"
