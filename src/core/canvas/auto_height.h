// The height estimate of a text box whose height follows its text (AutoHeight 1).
#pragma once

#include "canvas/canvas_model.h"
#include "model/page_document.h"
#include "model/run_state.h"

#include <QString>
#include <QStringView>

namespace vellumo {

struct FaceFactors {
    double Width = 1;  // w: how wide the face sets its letters
    double Bold = 1;   // b: how much wider bold letters are
    double Line = 1;   // l: how tall a line is
};

// The factors of one of the twelve web-safe faces. Any other face is estimated like Arial, the
// new-page face, so that such a box still gets a sensible height.
FaceFactors FactorsForFace(const QString& fontFace);

struct AutoHeightInput {
    double FrameWidth = 0;   // W, twips
    double FrameHeight = 0;  // H, twips
    int TwipsPerPixel = 15;
    QString FontFace;
    std::int16_t FontSize = 10;
    bool Bold = false;
    QStringView LabelText;
};

// The estimated height in twips: the text's area spread over the box width, at least one line,
// one more line per paragraph break (CR LF CR LF), and no more than 2000 twips for a box
// narrower than 200 twips.
double EstimateAutoHeightTwips(const AutoHeightInput& input);

// Sets the hit frame and label of text slot TxtIndex to the estimated height and stores its
// Height and Width from the hit frame.
void EstimateAutoHeight(PageDocument& doc, const RunState& run, CanvasModel& model);

}  // namespace vellumo
