// Helpers shared by the project file tests: pages that use every saved field and a simple view
// of a written file as records of items.
#pragma once

#include "model/content_form.h"
#include "model/page_document.h"
#include "model/page_rules.h"
#include "model/run_state.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

namespace vellumo::test {

using namespace Qt::Literals::StringLiterals;

inline void ResetToNewPage(PageDocument& doc)
{
    RunState run;
    ResetPage(doc, run);
}

// Hands out a different small number for every field, so a value written into the wrong place
// can never read back as right.
class DistinctNumbers {
  public:
    std::int16_t Next() { return next_++; }
    RgbColor NextColour() { return {Next(), Next(), Next()}; }

  private:
    std::int16_t next_ = 1;
};

inline void FillLinkState(LinkState& state, DistinctNumbers& n, const QString& tag)
{
    state.TextColor = n.NextColour();
    state.BackColor = n.NextColour();
    state.Transparent = n.Next();
    state.Decoration = u"decoration "_s + tag;
    state.Weight = u"weight "_s + tag;
    state.FontStyle = u"style "_s + tag;
}

inline void FillPageSettings(PageDocument& doc, DistinctNumbers& n)
{
    doc.PageWidth = n.Next();
    doc.PageHeight = n.Next();
    doc.MarginLeft = n.Next();
    doc.MarginTop = n.Next();
    doc.MarginsVisible = n.Next();
    doc.GridSize = n.Next();
    doc.SnapSize = n.Next();
    doc.SnapTopLeftOnly = n.Next();
    doc.ColourValuesHex = n.Next();
    doc.StandardsMode = n.Next();
    doc.PageTitle = u"The page title"_s;
    doc.PageBackColor = n.NextColour();
    doc.BackgroundImageFile = u"C:\\Pictures\\back ground.gif"_s;
    doc.BackgroundImageMode = n.Next();
    doc.WebImagePath = u"http://example.org/images/"_s;
    doc.LinkStyleActive = n.Next();
    FillLinkState(doc.LinkStyle.Link, n, u"link"_s);
    FillLinkState(doc.LinkStyle.Visited, n, u"visited"_s);
    FillLinkState(doc.LinkStyle.Hover, n, u"hover"_s);
    doc.ScrollbarActive = n.Next();
    auto& bars = doc.ScrollbarScheme;
    for (RgbColor* c :
         {&bars.Light3dColor, &bars.HighlightColor, &bars.ShadowColor, &bars.DarkShadowColor,
          &bars.FaceColor, &bars.TrackColor, &bars.ArrowColor}) {
        *c = n.NextColour();
    }
    doc.StoryFontColor = n.NextColour();
    auto& palette = doc.UserPalette;
    for (RgbColor* c : {&palette.Swatch1, &palette.Swatch2, &palette.Swatch3, &palette.Swatch4}) {
        *c = n.NextColour();
    }
}

inline void FillTextItem(TextItem& t, int slot, DistinctNumbers& n)
{
    const QString tag = QString::number(slot);
    t.Name = u"box_"_s + tag;
    t.Kind = n.Next();
    t.AutoHeight = n.Next();
    t.ListState = n.Next();
    t.Content = u"<p class=\"c\">Story "_s + tag + u", with\r\nlines</p>"_s;
    t.ContentForFile = StoryToFileForm(t.Content);
    t.Locked = n.Next();
    t.Top = 100000 + n.Next();  // beyond 16 bits: Top and Height are 32-bit
    t.Left = n.Next();
    t.Height = 200000 + n.Next();
    t.Width = n.Next();
    t.FontSize = n.Next();
    t.FontFace = u"Face "_s + tag;
    t.Bold = n.Next();
    t.Italic = n.Next();
    t.LetterSpacing = n.Next();
    t.LetterSpacingText = u"0,"_s + tag;
    t.LetterSpacingCss = u"0."_s + tag;
    t.LineSpacing = n.Next();
    t.FontColor = n.NextColour();
    t.TextAlign = n.Next();
    t.BorderStyle = u"border "_s + tag;
    t.BorderWidth = n.Next();
    t.BorderSidesApart = n.Next();
    t.BorderTop = n.Next();
    t.BorderLeft = n.Next();
    t.BorderRight = n.Next();
    t.BorderBottom = n.Next();
    t.BorderColor = n.NextColour();
    t.Padding = n.Next();
    t.PaddingSidesApart = n.Next();
    t.PaddingTop = n.Next();
    t.PaddingLeft = n.Next();
    t.PaddingRight = n.Next();
    t.PaddingBottom = n.Next();
    t.Transparent = n.Next();
    t.BackColor = n.NextColour();
    t.ScrollOverflow = n.Next();
    t.Order = n.Next();
    t.Placed = true;
}

inline void FillImageItem(ImageItem& image, int slot, DistinctNumbers& n)
{
    const QString tag = QString::number(slot);
    image.Name = u"picture_"_s + tag;
    image.Locked = n.Next();
    image.ImageFile = u"C:\\Pictures\\photo "_s + tag + u".jpg"_s;
    image.Top = -100000 - n.Next();
    image.Left = n.Next();
    image.Height = 300000 + n.Next();
    image.Width = n.Next();
    image.Link = u"page"_s + tag + u".html"_s;
    image.AltTag = u"Alt, text "_s + tag;
    image.Order = n.Next();
    image.WebFileNameStart = static_cast<std::int16_t>(13);
    image.Placed = true;
}

// A page in which every saved field of every slot holds a value of its own.
inline PageDocument EveryFieldPage()
{
    PageDocument doc;
    ResetToNewPage(doc);
    DistinctNumbers n;
    FillPageSettings(doc, n);
    for (int i = 0; i < kSlotCount; ++i) {
        FillTextItem(doc.TextItems[i], i, n);
        FillImageItem(doc.ImageItems[i], i, n);
    }
    return doc;
}

// The document as it reads back: the file holds each story in its file form, from which the
// story is rebuilt (leaving no file form behind), and the derived values are rebuilt from the
// saved ones.
inline PageDocument AsReadBack(PageDocument doc, const QString& programFolder)
{
    for (int i = 0; i < kSlotCount; ++i) {
        QouteRid(doc, i);
    }
    RunState run;
    CompleteDocumentAfterRead(doc, run, programFolder);
    return doc;
}

// A written file as records of raw items, quotes kept. Only for files whose texts hold no commas
// or line breaks.
using ItemGrid = QList<QList<QByteArray>>;

inline ItemGrid SplitFile(const QByteArray& bytes)
{
    ItemGrid grid;
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    for (QByteArray& line : lines) {
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        grid.append(line.split(','));
    }
    return grid;
}

// The inverse of SplitFile.
inline QByteArray JoinFile(const ItemGrid& grid)
{
    QByteArray out;
    for (const auto& record : grid) {
        out += record.join(',');
        out += "\r\n";
    }
    return out;
}

}  // namespace vellumo::test
