#include "canvas/web_fonts.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

struct WebFace {
    QString Face;
    QStringList StandIns;  // the first installed one is used
};

const QList<WebFace>& WebFaces()
{
    // Built once, on the first call, and shared by every later call.
    static const QList<WebFace> faces = {
        {u"Andale Mono"_s, {u"DejaVu Sans Mono"_s, u"Liberation Mono"_s}},
        {u"Arial"_s, {u"Liberation Sans"_s, u"Arimo"_s, u"DejaVu Sans"_s}},
        {u"Arial Black"_s, {u"DejaVu Sans"_s, u"Liberation Sans"_s}},
        {u"Comic Sans MS"_s, {u"Comic Neue"_s, u"DejaVu Sans"_s}},
        {u"Courier New"_s, {u"Liberation Mono"_s, u"Cousine"_s, u"DejaVu Sans Mono"_s}},
        {u"Georgia"_s, {u"DejaVu Serif"_s, u"Liberation Serif"_s}},
        {u"Impact"_s, {u"DejaVu Sans"_s, u"Liberation Sans"_s}},
        {u"Tahoma"_s, {u"DejaVu Sans"_s, u"Liberation Sans"_s}},
        {u"Times New Roman"_s, {u"Liberation Serif"_s, u"Tinos"_s, u"DejaVu Serif"_s}},
        {u"Trebuchet MS"_s, {u"DejaVu Sans"_s, u"Liberation Sans"_s}},
        {u"Verdana"_s, {u"DejaVu Sans"_s, u"Liberation Sans"_s}},
        {u"Webdings"_s, {u"DejaVu Sans"_s}},
    };
    return faces;
}

}  // namespace

void InstallWebFontSubstitutes()
{
    for (const WebFace& face : WebFaces()) {
        QFont::insertSubstitutions(face.Face, face.StandIns);
    }
}

QFont WebFont(const QString& face, double pointSize, bool bold, bool italic)
{
    QFont font(face);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    // The face is compared as a whole, exactly, so a name that differs in case or spacing gets no
    // change. Arial Black is set to Black after setBold, so it is black even when `bold` is false.
    // Impact is likewise bold whatever `bold` says.
    if (face == u"Arial Black") {
        font.setWeight(QFont::Black);
    } else if (face == u"Impact") {
        font.setWeight(QFont::Bold);
        font.setStretch(QFont::Condensed);
    } else if (face == u"Tahoma") {
        font.setStretch(QFont::Condensed);
    }
    return font;
}

}  // namespace vellumo
