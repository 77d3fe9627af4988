// What the text properties dialog writes: its caption, the position labels, the size and
// spacing labels, the letter-spacing texts of the document and the look of the font sample.
#pragma once

#include "model/page_document.h"

#include <QString>
#include <QStringView>

#include <cstdint>

namespace vellumo {

// `NumberLocale` of a user whose number format writes 5.5 as "5,5".
inline const QString kEuroNumberLocale = QStringLiteral("Euro");

// LetterSpacing / 100 in its shortest form with the user's decimal separator ("0,05" for
// "Euro", "0.05" otherwise): LetterSpacingText, and what the size labels show.
QString LetterSpacingNumber(std::int16_t spacing, QStringView numberLocale);

// LetterSpacingCss: the text above for "UK/USA"; for "Euro" the number with a decimal point, a
// sign place (a space, or "-") in front and no zero before the point (" .05", " 1.5", " 0").
QString LetterSpacingCssFor(std::int16_t spacing, QStringView numberLocale);

// Both texts derived from the slot's LetterSpacing.
void DeriveLetterSpacingTexts(TextItem& item, QStringView numberLocale);

// "Text Box Properties - " or "Text Class Properties - " followed by the name.
QString TextDialogCaption(const TextItem& item);

// The four labels of the position area. A class has none: the top label explains why.
struct PositionTexts {
    QString Top;
    QString Left;
    QString Height;
    QString Width;
};
PositionTexts PositionTextsFor(const TextItem& item);

// "None" when no size is set, else the size and " pt".
QString FontSizeCaption(std::int16_t fontSize);

// The spacing labels as loading writes them ("Letter spacing") and as the step buttons write
// them ("Letter Spacing").
enum class CaptionCase : std::uint8_t { Loaded, Stepped };
QString LetterSpaceCaption(std::int16_t spacing, QStringView numberLocale, CaptionCase wording);
QString LineSpaceCaption(std::int16_t spacing, CaptionCase wording);

// The dialog's font sample: the face's name at the box's size, at most 36 points (the size
// label turns red above that) and 12 points with a note when no size is set; on white, or on
// black when the font colour is too light to read on white.
constexpr double kLargestSamplePoints = 36;
constexpr double kUnsetSamplePoints = 12;
struct FontSampleLook {
    QString Text;
    double PointSize = kUnsetSamplePoints;
    bool SizeLabelRed = false;
    bool DarkBackground = false;
};
FontSampleLook FontSampleLookFor(const TextItem& item);

}  // namespace vellumo
