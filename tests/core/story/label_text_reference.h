// A slow, literal form of the label text conversion that follows the wording of each step: every
// "replace every X" finds the first X from the start of the current text and replaces it, over
// and over; the line break walks step over the character that moves into a deleted place. Only
// the tests use it, to check the linear conversion against it.
#pragma once

#include <QString>
#include <QStringView>

namespace vellumo::reference {

inline void ReplaceRepeatedly(QString& text, QStringView x, QStringView y)
{
    for (qsizetype at = text.indexOf(x, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(x, 0, Qt::CaseInsensitive)) {
        text.replace(at, x.size(), y.toString());
    }
}

// Walks the positions 1, 2, ... up to the length the text had at the start; a `ch` found there
// is deleted and the walk goes on with the next position.
inline void DeleteOnWalk(QString& text, QChar ch)
{
    const qsizetype length = text.size();
    for (qsizetype i = 1; i <= length; ++i) {
        if (i <= text.size() && text[i - 1] == ch) {
            text.remove(i - 1, 1);
        }
    }
}

inline void ReplaceTags(QString& text)
{
    qsizetype open = text.indexOf(u'<');
    while (open >= 0) {
        qsizetype close = text.indexOf(u'>', open);
        if (close < 0) {
            close = text.size();
        }
        const QString tag = text.mid(open, close - open);
        const bool div = tag.startsWith(u"<div") || tag.startsWith(u"</div");
        const QString by = div ? QStringLiteral("\r\n\r\n") : QString();
        text.replace(open, close - open, by);
        open = text.indexOf(u'<', open + by.size() + 1);
    }
}

inline QString MarkupToLabelText(QStringView markup, int listMarkerKind)
{
    QString t = QStringLiteral("<H>Z") + markup.toString();
    DeleteOnWalk(t, u'\r');
    DeleteOnWalk(t, u'\n');
    ReplaceRepeatedly(t, u"    ", u" ");
    ReplaceRepeatedly(t, u"   ", u" ");
    ReplaceRepeatedly(t, u"  ", u" ");
    ReplaceRepeatedly(t, u"&nbsp;", u" ");
    ReplaceRepeatedly(t, u"<br>", u"\r\n");
    ReplaceRepeatedly(t, u"<br />", u"\r\n");
    ReplaceRepeatedly(t, u"<p>", u"\r\n\r\n");
    ReplaceRepeatedly(t, u"</p>", u"");
    ReplaceRepeatedly(t, u"<ul>", u"\r\n\r\n");
    ReplaceRepeatedly(t, u"</ul>", u"\r\n");
    ReplaceRepeatedly(t, u"<ol>", u"\r\n\r\n");
    ReplaceRepeatedly(t, u"</ol>", u"\r\n");
    if (listMarkerKind == 0) {
        ReplaceRepeatedly(t, u"<li>", u"       *  ");
    } else if (listMarkerKind == 1) {
        ReplaceRepeatedly(t, u"<li>", u"       N.  ");
    }
    ReplaceRepeatedly(t, u"</li>", u"\r");
    ReplaceRepeatedly(t, u"</font>", u"");
    ReplaceTags(t);
    ReplaceRepeatedly(t, u">", u"");
    return t.mid(1);
}

}  // namespace vellumo::reference
