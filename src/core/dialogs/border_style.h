// The four border styles of the border style chooser, top to bottom: the BorderStyle value, the
// name of the style's picture and the key (with Ctrl) that chooses it, and where the chooser
// lays the pictures out, in twips.
#pragma once

#include <QString>
#include <QStringView>
#include <Qt>

#include <array>
#include <optional>

namespace vellumo {

struct BorderStyleChoice {
    QString Style;    // the BorderStyle value
    QString Picture;  // the name of the style's picture in the chooser
    Qt::Key Key;      // chooses the style together with Ctrl
};

constexpr int kBorderStyleCount = 4;

const std::array<BorderStyleChoice, kBorderStyleCount>& BorderStyleChoices();

// Where the style stands in the list; nothing for a style outside the four.
std::optional<int> BorderStyleIndex(QStringView style);

// The picture the marker frame surrounds when the chooser opens: the slot's style, or the last
// one, "dotted", where the frame starts out, for a style outside the four.
int BorderMarkerIndexOnOpening(QStringView style);

// The chooser's layout in twips: the pictures one under the other, the marker frame around one
// of them, the close button under them.
constexpr int kBorderPictureLeft = 360;
constexpr int kBorderPictureWidth = 1800;
constexpr int kBorderPictureHeight = 540;
constexpr int kBorderPictureFirstTop = 240;
constexpr int kBorderPicturePitch = 780;  // from the top of one picture to the top of the next
constexpr int kBorderMarkerMargin = 90;   // between a picture and the frame around it

// The top of the picture of the style at `index` (0 to 3).
int BorderPictureTop(int index);

}  // namespace vellumo
