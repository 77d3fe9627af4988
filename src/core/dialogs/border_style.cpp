/*
 * Builds the four border styles in a static array on first use. Lookups compare the exact style
 * text. The opening marker falls back to the last entry, and picture tops are derived from the
 * first top plus a fixed pitch.
 */
#include "dialogs/border_style.h"

using namespace Qt::Literals::StringLiterals;

namespace vellumo {

const std::array<BorderStyleChoice, kBorderStyleCount>& BorderStyleChoices()
{
    static const std::array<BorderStyleChoice, kBorderStyleCount> choices = {{
        {u"solid"_s, u"ImgSolid"_s, Qt::Key_L},
        {u"dashed"_s, u"ImgDashed"_s, Qt::Key_D},
        {u"double"_s, u"ImgDouble"_s, Qt::Key_O},
        {u"dotted"_s, u"ImgDotted"_s, Qt::Key_T},
    }};
    return choices;
}

std::optional<int> BorderStyleIndex(QStringView style)
{
    const auto& choices = BorderStyleChoices();
    for (int i = 0; i < kBorderStyleCount; ++i) {
        // The comparison is exact and case-sensitive, so "Solid" is not found.
        if (choices[static_cast<std::size_t>(i)].Style == style) {
            return i;
        }
    }
    return std::nullopt;
}

int BorderMarkerIndexOnOpening(QStringView style)
{
    // An unknown or empty style gives 3, the index of "dotted".
    return BorderStyleIndex(style).value_or(kBorderStyleCount - 1);
}

int BorderPictureTop(int index)
{
    // Example: index 2 gives 240 + 2 × 780 = 1800 twips. The index is not range-checked.
    return kBorderPictureFirstTop + index * kBorderPicturePitch;
}

}  // namespace vellumo
