/*
 * Holds the chooser's fixed table of faces and derives from it a face's index, its font list and
 * the marker's position in twips beside its picture, along with the chooser's button caption and
 * the face the editor applies. Every lookup by face goes through FontChoiceIndex, so an unknown
 * face gets no index, an empty font list and no marker position.
 */
#include "dialogs/font_choice.h"

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// Most faces sit with their letters in the middle of the picture; Andale Mono sets them higher
// and Webdings lower, so the marker follows.
constexpr int kHighOffset = 40;
constexpr int kMiddleOffset = 60;
constexpr int kLowOffset = 80;

}  // namespace

const std::array<FontChoice, kFontChoiceCount>& FontChoices()
{
    // Built once on first use; its order is the chooser's top-to-bottom order, so a face's index
    // is also its picture's row.
    static const std::array<FontChoice, kFontChoiceCount> choices = {{
        {u"Andale Mono"_s, u"andale mono, lucida console, monaco, monospace"_s, kHighOffset},
        {u"Arial"_s, u"arial, helvetica, sans-serif"_s, kMiddleOffset},
        {u"Arial Black"_s, u"arial black, gadget, sans-serif"_s, kMiddleOffset},
        {u"Comic Sans MS"_s, u"comic sans ms, cursive"_s, kMiddleOffset},
        {u"Courier New"_s, u"courier new, courier, monospace"_s, kMiddleOffset},
        {u"Georgia"_s, u"georgia, serif"_s, kMiddleOffset},
        {u"Impact"_s, u"impact, charcoal, sans-serif"_s, kMiddleOffset},
        {u"Tahoma"_s, u"tahoma, geneva, sans-serif"_s, kMiddleOffset},
        {u"Times New Roman"_s, u"times new roman, times, serif"_s, kMiddleOffset},
        {u"Trebuchet MS"_s, u"trebuchet ms, helvetica, sans-serif"_s, kMiddleOffset},
        {u"Verdana"_s, u"verdana, geneva, sans-serif"_s, kMiddleOffset},
        {u"Webdings"_s, u"webdings"_s, kLowOffset},
    }};
    return choices;
}

std::optional<int> FontChoiceIndex(QStringView face)
{
    const auto& choices = FontChoices();
    for (int i = 0; i < kFontChoiceCount; ++i) {
        // The comparison is exact and case-sensitive, so "arial" finds no index.
        if (choices[static_cast<std::size_t>(i)].Face == face) {
            return i;
        }
    }
    return std::nullopt;
}

QString FontListFor(QStringView face)
{
    const std::optional<int> index = FontChoiceIndex(face);
    return index ? FontChoices()[static_cast<std::size_t>(*index)].FontList : QString();
}

int FacePictureTop(int index)
{
    // Rows are evenly spaced: index 2 gives 150 + 2 × 450 = 1050.
    return kFacePictureFirstTop + index * kFacePicturePitch;
}

int FontMarkerTop(int index)
{
    // The index is not range-checked and must be 0 to 11; index 11 gives 150 + 11 × 450 + 80 =
    // 5180.
    return FacePictureTop(index) + FontChoices()[static_cast<std::size_t>(index)].MarkerOffset;
}

std::optional<int> FontMarkerTopFor(QStringView face)
{
    const std::optional<int> index = FontChoiceIndex(face);
    return index ? std::optional<int>(FontMarkerTop(*index)) : std::nullopt;
}

QString FontChooserCloseCaption(Flag forStory)
{
    // Any value other than kFalse counts as the text editor's mode.
    return forStory == kFalse ? u"&Close"_s : u"Apply and &Close"_s;
}

QString StoryFaceToApply(const QString& storyFontFace)
{
    return storyFontFace.isEmpty() ? u"Arial"_s : storyFontFace;
}

}  // namespace vellumo
