/*
 * Builds the text that the text properties dialog shows and stores: captions, position labels,
 * size and spacing labels, the two letter-spacing texts, and the look of the font sample. Letter
 * spacing is held in hundredths of an em. SplitHundredths breaks it into sign, whole part and
 * trimmed fraction digits, and the two letter-spacing writers assemble those parts in different
 * forms depending on whether the number locale is kEuroNumberLocale.
 */
#include "dialogs/text_properties_texts.h"

#include "dialogs/text_properties.h"

#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// The darkest font colour, as the sum of its three parts, that is still shown on white.
constexpr int kLightestOnWhite = 640;

// The parts of a hundredths value: its sign, the whole units, and the fraction digits with
// trailing zeros removed.
struct Hundredths {
    bool Negative = false;
    int Whole = 0;
    QString Fraction;  // without trailing zeros; empty for a whole number
};

// For example, -105 gives Negative, Whole 1 and Fraction "05", while 150 gives Whole 1 and
// Fraction "5".
Hundredths SplitHundredths(int value)
{
    Hundredths parts;
    parts.Negative = value < 0;
    const int magnitude = std::abs(value);
    parts.Whole = magnitude / 100;
    const int fraction = magnitude % 100;
    if (fraction != 0) {
        // Padding to two digits keeps 5 hundredths as "05", so it reads 0.05 and not 0.5. At most
        // one zero can be trimmed, because a fraction of 0 never reaches this line.
        parts.Fraction = QString::number(fraction).rightJustified(2, u'0');
        if (parts.Fraction.endsWith(u'0')) {
            parts.Fraction.chop(1);
        }
    }
    return parts;
}

bool IsEuro(QStringView numberLocale)
{
    // Only an exact match with kEuroNumberLocale counts; every other locale uses the decimal
    // point.
    return numberLocale == kEuroNumberLocale;
}

}  // namespace

// For example, -105 gives "-1,05" for "Euro" and "-1.05" otherwise, and 0 gives "0".
QString LetterSpacingNumber(std::int16_t spacing, QStringView numberLocale)
{
    const Hundredths parts = SplitHundredths(spacing);
    QString text = parts.Negative ? u"-"_s : QString();
    text += QString::number(parts.Whole);
    if (!parts.Fraction.isEmpty()) {
        text += (IsEuro(numberLocale) ? u',' : u'.') + parts.Fraction;
    }
    return text;
}

QString LetterSpacingCssFor(std::int16_t spacing, QStringView numberLocale)
{
    if (!IsEuro(numberLocale)) {
        return LetterSpacingNumber(spacing, numberLocale);
    }
    const Hundredths parts = SplitHundredths(spacing);
    // The sign place is always written: a space for zero or a positive value, or a minus.
    QString text = parts.Negative ? u"-"_s : u" "_s;
    // The whole part is left out only when it is 0 and a fraction follows. So 5 gives " .05", 150
    // gives " 1.5", 0 gives " 0" and -5 gives "-.05".
    if (parts.Whole != 0 || parts.Fraction.isEmpty()) {
        text += QString::number(parts.Whole);
    }
    if (!parts.Fraction.isEmpty()) {
        text += u'.' + parts.Fraction;
    }
    return text;
}

void DeriveLetterSpacingTexts(TextItem& item, QStringView numberLocale)
{
    item.LetterSpacingText = LetterSpacingNumber(item.LetterSpacing, numberLocale);
    item.LetterSpacingCss = LetterSpacingCssFor(item.LetterSpacing, numberLocale);
}

QString TextDialogCaption(const TextItem& item)
{
    // Only Kind 1 is treated as a class; every other Kind is captioned as a box.
    return (item.Kind == 1 ? u"Text Class Properties - "_s : u"Text Box Properties - "_s) +
           item.Name;
}

PositionTexts PositionTextsFor(const TextItem& item)
{
    if (item.Kind == 1) {
        // For a class, only Top carries text and the other three labels are empty.
        return {u"Text classes do not have top, left, height or width properties."_s, {}, {}, {}};
    }
    return {u"Top: "_s + QString::number(item.Top), u"Left: "_s + QString::number(item.Left),
            item.AutoHeight == 1 ? u"Height: auto"_s : u"Height: "_s + QString::number(item.Height),
            u"Width: "_s + QString::number(item.Width)};
}

QString FontSizeCaption(std::int16_t fontSize)
{
    return fontSize == kFontSizeUnset ? u"None"_s : QString::number(fontSize) + u" pt"_s;
}

QString LetterSpaceCaption(std::int16_t spacing, QStringView numberLocale, CaptionCase wording)
{
    return (wording == CaptionCase::Loaded ? u" Letter spacing: "_s : u" Letter Spacing: "_s) +
           LetterSpacingNumber(spacing, numberLocale) + u" em"_s;
}

QString LineSpaceCaption(std::int16_t spacing, CaptionCase wording)
{
    return (wording == CaptionCase::Loaded ? u" Line spacing: "_s : u" Line Spacing: "_s) +
           QString::number(spacing) + u" %"_s;
}

FontSampleLook FontSampleLookFor(const TextItem& item)
{
    FontSampleLook look;
    look.Text = item.FontFace;
    if (item.FontSize == kFontSizeUnset) {
        look.Text += u" - size not set"_s;
        look.PointSize = kUnsetSamplePoints;
    } else if (item.FontSize > kLargestSamplePoints) {
        look.PointSize = kLargestSamplePoints;
        look.SizeLabelRed = true;
    } else {
        // A size below 1 comes only from a damaged file; the sample still needs a size.
        look.PointSize = item.FontSize >= 1 ? item.FontSize : kUnsetSamplePoints;
    }
    // The colour parts are summed, so (255, 255, 200) gives 710, which is above 640 and gets the
    // dark background.
    const int sum = item.FontColor.Red + item.FontColor.Green + item.FontColor.Blue;
    look.DarkBackground = sum > kLightestOnWhite;
    return look;
}

}  // namespace vellumo
