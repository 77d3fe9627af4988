// The background dialog's rules: the option of each background image mode, which of its two
// buttons each mode enables, and the file dialog it opens for the picture.
#pragma once

#include <QString>

#include <cstdint>

namespace vellumo {

// Modes 1 no image, 2 not repeated, 3 repeated both ways, 4 horizontally only, 5 vertically
// only. A mode never chosen (0), or one a damaged file brings, shows and acts as "no image".
constexpr int kBackgroundModeCount = 5;
std::int16_t ShownBackgroundMode(std::int16_t mode);

// The option of a mode: 0 for "&No image" to 4 for "Ima&ge repeated vertically only".
int BackgroundOptionFor(std::int16_t mode);
std::int16_t BackgroundModeOfOption(int option);

// "&Open File" is offered once there is an image to repeat or not; "&Background Color" is not
// while the picture covers the whole page.
struct BackgroundButtons {
    bool OpenFile = false;
    bool BackgroundColor = true;
    friend bool operator==(const BackgroundButtons&, const BackgroundButtons&) = default;
};
BackgroundButtons BackgroundButtonsFor(std::int16_t mode);

// The open dialog for the background picture: GIF and JPEG files.
inline const QString kBackgroundPictureFilter = QStringLiteral("Image Files (*.gif *.jpg *.jpeg)");
inline const QString kBackgroundPictureSuffix = QStringLiteral("gif");

}  // namespace vellumo
