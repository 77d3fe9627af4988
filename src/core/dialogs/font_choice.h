// The twelve web-safe faces of the font chooser, top to bottom: the name that goes into a text
// slot's FontFace, the font list the text editor's font tag names, and where the chooser's
// marker sits beside the face's picture. The chooser's pictures are laid out here in twips so
// that the marker's place follows from the table alone.
#pragma once

#include "model/page_document.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace vellumo {

struct FontChoice {
    QString Face;      // the FontFace value and the text of the face's picture
    QString FontList;  // what the text editor's font tag names for this face
    int MarkerOffset;  // twips from the top of the face's picture to the top of the marker
};

constexpr int kFontChoiceCount = 12;

const std::array<FontChoice, kFontChoiceCount>& FontChoices();

// Where the face stands in the list; nothing for a face outside the twelve. Faces are matched
// exactly, as the chooser writes them.
std::optional<int> FontChoiceIndex(QStringView face);

// The font list of one of the twelve faces; empty for any other face.
QString FontListFor(QStringView face);

// The chooser's layout in twips: the marker in a column on the left, the face pictures one
// under the other beside it, the close button under them.
constexpr int kFontMarkerLeft = 120;
constexpr int kFontMarkerSize = 240;
constexpr int kFacePictureLeft = 480;
constexpr int kFacePictureWidth = 3000;
constexpr int kFacePictureHeight = 390;
constexpr int kFacePictureFirstTop = 150;
constexpr int kFacePicturePitch = 450;  // from the top of one picture to the top of the next

// The top of the picture of the face at `index` (0 to 11).
int FacePictureTop(int index);

// The marker's top beside the face at `index` (0 to 11): the picture's top plus the face's
// offset.
int FontMarkerTop(int index);

// The marker's top for a slot's FontFace; nothing for a face outside the twelve, which leaves
// the marker where it is.
std::optional<int> FontMarkerTopFor(QStringView face);

// The chooser's one button: "&Close" in slot mode, "Apply and &Close" for the text editor.
QString FontChooserCloseCaption(Flag forStory);

// The face the text editor's font tag gets on "Apply and &Close": the face last chosen for the
// editor, or "Arial" when none has been chosen yet.
QString StoryFaceToApply(const QString& storyFontFace);

// The text editor inserts its font tag with this stand-in for the font list, then replaces it.
inline const QString kFontListPlaceholder = QStringLiteral("gHipsmYUDb");

}  // namespace vellumo
