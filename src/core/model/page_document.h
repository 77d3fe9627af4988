// The page document: the whole of the user's work, one web page with its page-wide settings,
// 50 text slots, 50 image slots and the property clipboard. Plain records with public fields;
// every part of the program reads and writes them directly by slot index.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace vellumo {

// Flags are 16-bit integers holding -1 for true and 0 for false, because the project file
// stores them that way.
using Flag = std::int16_t;
constexpr Flag kTrue = -1;
constexpr Flag kFalse = 0;

constexpr int kSlotCount = 50;              // text slots and image slots on a page
constexpr int kClipboardSlot = 50;          // TextItem record holding copied properties
constexpr std::int16_t kClassLeft = 13333;  // Left of a text class

// The geometry of a slot that holds nothing.
constexpr std::int32_t kFreeTop = 17;
constexpr std::int16_t kFreeLeft = 17;
constexpr std::int32_t kFreeHeight = 150;
constexpr std::int16_t kFreeWidth = 150;

inline const QString kProgramTitle = QStringLiteral("Vellumo DTP V4");
// Pictures of the example page carry this prefix and live in the program folder.
inline const QString kExamplePicturePrefix = QStringLiteral("Q7b3Tp8Gs");

struct RgbColor {
    std::int16_t Red = 0;
    std::int16_t Green = 0;
    std::int16_t Blue = 0;
    friend bool operator==(const RgbColor&, const RgbColor&) = default;
};

struct LinkState {
    RgbColor TextColor;
    RgbColor BackColor;
    Flag Transparent = kFalse;
    QString Decoration = QStringLiteral("none");
    QString Weight = QStringLiteral("normal");
    QString FontStyle = QStringLiteral("normal");
    friend bool operator==(const LinkState&, const LinkState&) = default;
};

struct LinkStyle {
    LinkState Link;
    LinkState Visited;
    LinkState Hover;  // also serves the active state
    friend bool operator==(const LinkStyle&, const LinkStyle&) = default;
};

struct ScrollbarScheme {
    RgbColor Light3dColor;
    RgbColor HighlightColor;
    RgbColor ShadowColor;
    RgbColor DarkShadowColor;
    RgbColor FaceColor;
    RgbColor TrackColor;
    RgbColor ArrowColor;
    friend bool operator==(const ScrollbarScheme&, const ScrollbarScheme&) = default;
};

struct UserPalette {
    RgbColor Swatch1;
    RgbColor Swatch2;
    RgbColor Swatch3;
    RgbColor Swatch4;
    friend bool operator==(const UserPalette&, const UserPalette&) = default;
};

// A text slot: free, a text box (Kind 0 and Placed) or a text class (Kind 1).
struct TextItem {
    QString Name;
    std::int16_t Kind = 0;        // 0 text box or free slot, 1 text class
    std::int16_t AutoHeight = 0;  // 0/1
    std::int16_t ListState = 0;   // 1 numbered list, 0 bulleted; kept by reset and delete
    QString Content;              // the story as HTML markup, CR LF line breaks
    QString ContentForFile;       // the project file's form of Content, built when needed
    Flag Locked = kFalse;
    std::int32_t Top = kFreeTop;
    std::int16_t Left = kFreeLeft;
    std::int32_t Height = kFreeHeight;
    std::int16_t Width = kFreeWidth;
    std::int16_t FontSize = 10;  // 1 means no font size is set
    QString FontFace = QStringLiteral("Arial");
    Flag Bold = kFalse;
    Flag Italic = kFalse;
    std::int16_t LetterSpacing = 0;  // hundredths of an em
    QString LetterSpacingText;
    QString LetterSpacingCss;
    std::int16_t LineSpacing = 120;
    RgbColor FontColor;
    std::int16_t TextAlign = 0;  // 0 left, 1 centre, 2 right, 3 justify
    QString BorderStyle = QStringLiteral("solid");
    std::int16_t BorderWidth = 0;
    Flag BorderSidesApart = kTrue;
    std::int16_t BorderTop = 0;
    std::int16_t BorderLeft = 0;
    std::int16_t BorderRight = 0;
    std::int16_t BorderBottom = 0;
    RgbColor BorderColor;
    std::int16_t Padding = 0;
    Flag PaddingSidesApart = kTrue;
    std::int16_t PaddingTop = 0;
    std::int16_t PaddingLeft = 0;
    std::int16_t PaddingRight = 0;
    std::int16_t PaddingBottom = 0;
    Flag Transparent = kFalse;
    RgbColor BackColor{255, 255, 255};
    Flag ScrollOverflow = kFalse;
    std::int16_t Order = 3;
    bool Placed = false;  // run-time only, never saved
    friend bool operator==(const TextItem&, const TextItem&) = default;
};

// An image slot: free or an image box (Placed).
struct ImageItem {
    QString Name;
    Flag Locked = kFalse;
    QString ImageFile;  // full local path, or a name with the example-picture prefix
    std::int32_t Top = kFreeTop;
    std::int16_t Left = kFreeLeft;
    std::int32_t Height = kFreeHeight;
    std::int16_t Width = kFreeWidth;
    QString Link;
    QString AltTag;
    std::int16_t Order = 3;
    std::int16_t WebFileNameStart = 0;  // 1-based start of WebFileName in ImageFile
    QString WebFileName;                // derived, not saved
    QString ImageUrl;                   // derived "file://" address, not saved
    bool Placed = false;                // run-time only, never saved
    friend bool operator==(const ImageItem&, const ImageItem&) = default;
};

struct PageDocument {
    std::int16_t PageWidth = 0;
    float PageHeight = 0;
    std::int16_t MarginLeft = 0;
    std::int16_t MarginTop = 0;
    Flag MarginsVisible = kFalse;
    std::int16_t GridSize = 0;
    std::int16_t SnapSize = 0;
    std::int16_t SnapTopLeftOnly = 0;  // 0/1
    std::int16_t ColourValuesHex = 0;  // 0/1
    Flag StandardsMode = kFalse;
    QString PageTitle;
    RgbColor PageBackColor;
    QString BackgroundImageFile;
    QString BackgroundImageUrl;  // derived, not saved
    std::int16_t BackgroundImageMode = 0;
    QString WebImagePath;
    Flag LinkStyleActive = kFalse;
    vellumo::LinkStyle LinkStyle;
    Flag ScrollbarActive = kFalse;
    vellumo::ScrollbarScheme ScrollbarScheme;
    RgbColor StoryFontColor;
    vellumo::UserPalette UserPalette;
    std::array<TextItem, kSlotCount + 1> TextItems;
    std::array<ImageItem, kSlotCount> ImageItems;
    friend bool operator==(const PageDocument&, const PageDocument&) = default;
};

}  // namespace vellumo
