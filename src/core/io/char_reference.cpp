/*
 * Finds, classifies and writes decimal character references, and steps through UTF-16 text one
 * code point at a time. ParseDecimalReference measures a reference at the start of a text;
 * IsStoredReference decides from that result and IsReadAsCharacter whether it stands for a
 * character.
 */
#include "io/char_reference.h"

#include "io/codepage.h"

namespace vellumo {

bool IsReadAsCharacter(char32_t codePoint)
{
    const bool browserReadsAsCp1252 = codePoint >= 0x80 && codePoint <= 0x9F;
    return !browserReadsAsCp1252 && !Cp1252Holds(codePoint);
}

// "&#0937;" parses as length 7, code point 937, zero-padded: leading zeros are skipped, then
// digits are read up to the ";".
DecimalReference ParseDecimalReference(QStringView text)
{
    constexpr char32_t kMaxCodePoint = 0x10FFFF;
    constexpr qsizetype kMaxSignificantDigits = 7;
    const qsizetype n = text.size();
    if (n < 4 || text[0] != u'&' || text[1] != u'#') {
        return {};
    }
    qsizetype i = 2;
    while (i < n && text[i] == u'0') {
        ++i;
    }
    const bool zeroPadded = i > 2;
    const qsizetype significant = i;
    char32_t value = 0;
    while (i < n && text[i] >= u'0' && text[i] <= u'9') {
        // More than seven significant digits is rejected before the value could overflow.
        if (i - significant == kMaxSignificantDigits) {
            return {};
        }
        value = value * 10 + static_cast<char32_t>(text[i].unicode() - u'0');
        ++i;
    }
    // i == 2 means no digit at all; a missing ";" also rejects the reference.
    if (i == 2 || i == n || text[i] != u';' || value > kMaxCodePoint) {
        return {};
    }
    return {i + 1, value, zeroPadded};
}

bool IsStoredReference(const DecimalReference& reference, char32_t alsoReads)
{
    return reference.Length > 0 && (IsReadAsCharacter(reference.CodePoint) ||
                                    (alsoReads != 0 && reference.CodePoint == alsoReads));
}

void AppendDecimalReference(QString& out, char32_t codePoint)
{
    out += u"&#";
    out += QString::number(codePoint);
    out += u';';
}

char32_t CodePointAt(QStringView text, qsizetype i, qsizetype& units)
{
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        units = 2;
        return QChar::surrogateToUcs4(c, text[i + 1]);
    }
    units = 1;
    return c.unicode();
}

// Code points above 0xFFFF take two units, so `out` needs room for two.
char16_t* PutCodePoint(char16_t* out, char32_t codePoint)
{
    if (QChar::requiresSurrogates(codePoint)) {
        *out++ = QChar::highSurrogate(codePoint);
        *out++ = QChar::lowSurrogate(codePoint);
    } else {
        *out++ = static_cast<char16_t>(codePoint);
    }
    return out;
}

}  // namespace vellumo
