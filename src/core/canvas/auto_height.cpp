/*
 * Estimates the height a text box needs from its text and font, and applies it to one text slot.
 * FactorsForFace picks the face's width, bold and line factors from kFaces, matching names without
 * regard to case. EstimateAutoHeightTwips combines those factors with the font size, text length,
 * frame width and paragraph breaks. EstimateAutoHeight runs that estimate for slot TxtIndex, sizes
 * the slot's hit frame and label, and writes Height and Width back to the page document from the
 * hit frame.
 */
#include "canvas/auto_height.h"

#include "canvas/canvas_items.h"
#include "canvas/canvas_scale.h"

#include <array>

namespace vellumo {
namespace {

struct FaceEntry {
    const char16_t* Face;
    FaceFactors Factors;
};

const std::array<FaceEntry, 12> kFaces{{
    {u"Andale Mono", {1.25, 1.177, 1}},
    {u"Arial", {1, 1.177, 1}},
    {u"Arial Black", {1, 1.177, 1.4}},
    {u"Comic Sans MS", {1, 1.147, 1.15}},
    {u"Courier New", {1.18, 1.25, 1}},
    {u"Georgia", {0.96, 1.2, 1}},
    {u"Impact", {0.817, 1.3, 1.21}},
    {u"Tahoma", {1.04, 1.15, 1.103}},
    {u"Times New Roman", {0.858, 1.094, 1.103}},
    {u"Trebuchet MS", {1, 1.09, 1.323}},
    {u"Verdana", {1.25, 1.254, 1}},
    {u"Webdings", {2, 1, 1}},
}};

constexpr double kAreaFactor = 1.07;
constexpr double kNarrowBox = 200;        // twips
constexpr double kNarrowBoxLimit = 2000;  // twips
constexpr int kUnsetFontSize = 12;

bool SameFace(const QString& a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Verdana and Comic Sans MS set their lines further apart.
double LineSpacingFor(const QString& fontFace)
{
    return SameFace(fontFace, u"Verdana") || SameFace(fontFace, u"Comic Sans MS") ? 1.6 : 1.45;
}

// Positions where CR LF CR LF begins; overlapping runs count each time.
qsizetype ParagraphBreaks(QStringView text)
{
    qsizetype count = 0;
    // The bound `i + 3 < size` keeps all four reads inside the text. Runs overlap: "\r\n\r\n\r\n"
    // matches at 0 and 2, so it counts 2.
    for (qsizetype i = 0; i + 3 < text.size(); ++i) {
        if (text[i] == u'\r' && text[i + 1] == u'\n' && text[i + 2] == u'\r' &&
            text[i + 3] == u'\n') {
            ++count;
        }
    }
    return count;
}

}  // namespace

FaceFactors FactorsForFace(const QString& fontFace)
{
    for (const FaceEntry& entry : kFaces) {
        if (SameFace(fontFace, QStringView(entry.Face))) {
            return entry.Factors;
        }
    }
    // The fallback is kFaces[1], the Arial row, so reordering the table changes which factors an
    // unknown face gets.
    return kFaces[1].Factors;
}

double EstimateAutoHeightTwips(const AutoHeightInput& input)
{
    const FaceFactors f = FactorsForFace(input.FontFace);
    // A FontSize of 1 is treated as unset and estimated at 12.
    const double s = input.FontSize == 1 ? kUnsetFontSize : static_cast<double>(input.FontSize);
    const double bold = input.Bold ? f.Bold : 1.0;
    const double t = input.TwipsPerPixel;
    const double w = input.FrameWidth;
    const auto length = static_cast<double>(input.LabelText.size());
    double h = input.FrameHeight;
    if (length >= 1 && w != 0) {
        // With empty text or a zero width, the estimate starts from FrameHeight. For Arial at size
        // 10, not bold, t 15, 100 characters and w 3000: 15·1.07·10·10·1·1·1.177·100/3000·15 ≈
        // 944.5 twips.
        h = t * kAreaFactor * s * s * f.Width * bold * f.Line * length / w * t;
    }
    const double line = s * t * LineSpacingFor(input.FontFace) * f.Line;
    // The height is never less than one line. In the example above a line is 10·15·1.45·1.177 ≈
    // 256, so 944.5 stands.
    if (line > h) {
        h = line;
    }
    h += static_cast<double>(ParagraphBreaks(input.LabelText)) * line;
    // The cap applies only when there is text, and it also cuts below the paragraph-break lines
    // just added.
    if (w < kNarrowBox && h > kNarrowBoxLimit && length > 0) {
        h = kNarrowBoxLimit;
    }
    return h;
}

void EstimateAutoHeight(PageDocument& doc, const RunState& run, CanvasModel& model)
{
    const int slot = run.TxtIndex;
    // With no valid text slot selected, nothing is sized or stored.
    if (!IsSlotIndex(slot)) {
        return;
    }
    TextItem& item = doc.TextItems[slot];
    CanvasHitFrame& frame = model.ImgText[slot];
    CanvasLabel& label = model.LblText[slot];
    const int scale = CanvasScale(run);
    const double height =
        EstimateAutoHeightTwips({frame.Rect.Width, frame.Rect.Height, scale, item.FontFace,
                                 item.FontSize, item.Bold == kTrue, label.Text});
    SetItemHeight(model, frame, height);
    SetItemHeight(model, label, height);
    // Stored from the hit frame, so that a height the canvas refused doesn't reach the page.
    item.Height = PageValue32(frame.Rect.Height, scale);
    item.Width = PageValue16(frame.Rect.Width, scale);
}

}  // namespace vellumo
