/*
 * Parses and formats hexadecimal colours and keeps a most-recent-first list of up to eight
 * distinct colours. NoteRecentColour enforces that in memory, and RecentColoursFromText applies
 * the same rules when reading, so a write followed by a read keeps the list intact.
 * ReadRecentColours and WriteRecentColours wrap the text forms in a beginGroup/endGroup pair on
 * the settings store.
 */
#include "dialogs/colour_entry.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    if (u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    // -1 marks a non-hexadecimal character; the caller then rejects the whole text.
    return -1;
}

std::int16_t Channel(int value)
{
    // Parsed values are at most 15 × 16 + 15 = 255, so the narrowing keeps them.
    return static_cast<std::int16_t>(value);
}

QString HexPair(std::int16_t value)
{
    // Clamped before formatting, so -5 gives "00" and 300 gives "FF"; toUpper raises the letters
    // Qt writes in lower case.
    return u"%1"_s.arg(std::clamp<int>(value, 0, 255), 2, 16, QChar(u'0')).toUpper();
}

}  // namespace

std::optional<RgbColor> ParseHexColour(QStringView text)
{
    QStringView digits = text.trimmed();
    const bool marked = digits.startsWith(u'#');
    if (marked) {
        digits = digits.sliced(1);
    }
    // "RGB" without its mark reads too easily as a decimal number to be taken as a colour.
    const bool shortForm = marked && digits.size() == 3;
    // This rejects "853" without its mark, and it caps the loop below at six digits, the size of
    // `values`.
    if (!shortForm && digits.size() != 6) {
        return std::nullopt;
    }
    int values[6] = {};
    for (qsizetype i = 0; i < digits.size(); ++i) {
        values[i] = HexDigit(digits[i]);
        if (values[i] < 0) {
            return std::nullopt;
        }
    }
    if (shortForm) {
        // Each digit is doubled: "#853" gives 8 × 17 = 136, 85 and 51, the same as "#885533".
        return RgbColor{Channel(values[0] * 17), Channel(values[1] * 17), Channel(values[2] * 17)};
    }
    // "8B4513" gives 8 × 16 + 11 = 139, 69 and 19.
    return RgbColor{Channel(values[0] * 16 + values[1]), Channel(values[2] * 16 + values[3]),
                    Channel(values[4] * 16 + values[5])};
}

QString HexColourText(const RgbColor& colour)
{
    return u'#' + HexPair(colour.Red) + HexPair(colour.Green) + HexPair(colour.Blue);
}

void NoteRecentColour(QList<RgbColor>& recent, const RgbColor& colour)
{
    // Removing first keeps each colour once; re-applying a listed colour moves it to the front.
    recent.removeAll(colour);
    recent.prepend(colour);
    // After one prepend the list is at most one over, so resize drops just the ninth.
    if (recent.size() > kRecentColourCount) {
        recent.resize(kRecentColourCount);
    }
}

QString RecentColoursText(const QList<RgbColor>& recent)
{
    QStringList words;
    for (const RgbColor& colour : recent) {
        words.append(HexColourText(colour));
    }
    return words.join(u' ');
}

QList<RgbColor> RecentColoursFromText(QStringView text)
{
    QList<RgbColor> recent;
    // SkipEmptyParts lets runs of spaces, and an empty stored text, produce no words.
    for (QStringView word : text.split(u' ', Qt::SkipEmptyParts)) {
        const std::optional<RgbColor> colour = ParseHexColour(word);
        // The first occurrence wins and order is kept; the loop stops once eight colours are
        // gathered.
        if (colour && !recent.contains(*colour)) {
            recent.append(*colour);
            if (recent.size() == kRecentColourCount) {
                break;
            }
        }
    }
    return recent;
}

QList<RgbColor> ReadRecentColours(QSettings& store)
{
    store.beginGroup(kRecentColoursGroup);
    // A hand-edited list with commas reads back as a list of texts.
    const QString text = store.value(kRecentColoursKey).toStringList().join(u' ');
    store.endGroup();
    return RecentColoursFromText(text);
}

void WriteRecentColours(QSettings& store, const QList<RgbColor>& recent)
{
    store.beginGroup(kRecentColoursGroup);
    // The whole list is stored as one space-separated string under a single key.
    store.setValue(kRecentColoursKey, RecentColoursText(recent));
    store.endGroup();
}

}  // namespace vellumo
