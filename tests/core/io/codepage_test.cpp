/*
 * Tests the Windows-1252 conversions: DecodeCp1252 maps each byte to one character, EncodeCp1252
 * turns characters back into bytes and escapes those the code page lacks, and EscapeUnencodable
 * does only the escaping, as HTML references or CSS escapes. The bulk encoder is checked against a
 * per-character reference built from EncodeCp1252 itself.
 */
#include "io/codepage.h"

#include "../qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

TEST(Codepage, EveryByteDecodesAndEncodesBack)
{
    // All 256 byte values in order, so text[i] is the character decoded from byte i.
    QByteArray all;
    for (int b = 0; b < 256; ++b) {
        all.append(static_cast<char>(b));
    }
    const QString text = DecodeCp1252(all);
    ASSERT_EQ(text.size(), 256);
    // 0x80 and 0x9F lie where Windows-1252 differs from Latin-1; 0xE9 is a byte where the two
    // agree.
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    EXPECT_EQ(text[0x9F], QChar(0x0178));
    EXPECT_EQ(text[0xE9], QChar(0xE9));
    EXPECT_EQ(EncodeCp1252(text), all);
}

TEST(Codepage, UnencodableCharactersAreEscaped)
{
    const QString text = u"\u00e9\u20ac \u0416 \U0001F600 \u0080"_s;
    // U+0080 is a C1 control with no Windows-1252 byte, so it is escaped too; Ж is U+0416, written
    // in decimal as &#1046;.
    EXPECT_EQ(EncodeCp1252(text), QByteArray("\xe9\x80 &#1046; &#128512; &#128;"));
    EXPECT_EQ(EncodeCp1252(text, EscapeStyle::CssEscape),
              QByteArray("\xe9\x80 \\000416  \\01F600  \\000080"));
    EXPECT_EQ(EscapeUnencodable(text, EscapeStyle::HtmlReference),
              u"\u00e9\u20ac &#1046; &#128512; &#128;"_s);
}

}  // namespace

namespace {

TEST(Codepage, CssEscapesKeepTheWhitespaceAfterThem)
{
    const struct {
        QString Text;
        QString Expected;
    } cases[] = {
        {{}, {}},
        {u"plain ASCII { }"_s, u"plain ASCII { }"_s},
        {u"caf\u00e9 \u20ac"_s, u"caf\u00e9 \u20ac"_s},  // é and € are Windows-1252 bytes
        {u"\u0416"_s, u"\\000416"_s},
        {u"a\u0416b"_s, u"a\\000416b"_s},
        {u"\u0416\u0416"_s, u"\\000416\\000416"_s},
        {u"\U0001F600"_s, u"\\01F600"_s},  // one escape for the whole surrogate pair
        // A browser drops one whitespace character after an escape: a space is added for it.
        {u"\u0416 dir"_s, u"\\000416  dir"_s},
        {u"\u0416\r\n"_s, u"\\000416 \r\n"_s},
        {u"\u0416\tx"_s, u"\\000416 \tx"_s},
        {u"\u0416x \u0416"_s, u"\\000416x \\000416"_s},
        {QString(QChar(0xD83D)) + u"x"_s, u"\\00D83Dx"_s},  // a lone surrogate is kept
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeUnencodable(c.Text, EscapeStyle::CssEscape), c.Expected);
        // Encoding with CSS escapes gives the same bytes as escaping first and encoding the
        // result, which then has nothing left to escape.
        EXPECT_EQ(EncodeCp1252(c.Text, EscapeStyle::CssEscape),
                  EncodeCp1252(c.Expected, EscapeStyle::HtmlReference));
    }
}

// The bulk paths must agree with encoding one character at a time, wherever the characters
// that need work fall.
TEST(Codepage, BulkEncodingAgreesWithCharacterByCharacter)
{
    const auto slowly = [](const QString& text) {
        QByteArray out;
        for (qsizetype i = 0; i < text.size(); ++i) {
            // A high surrogate with a unit after it is encoded as a pair, so a character above
            // U+FFFF stays whole.
            const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            out += EncodeCp1252(text.sliced(i, length));
            i += length - 1;
        }
        return out;
    };
    // Shifting the special characters by 0 to 9 places moves them across whatever block boundaries
    // the bulk encoder uses.
    for (int offset = 0; offset < 10; ++offset) {
        const QString text = QString(offset, u'a') + u"\u00e9\u20ac\u0416\U0001F600\u0081"_s +
                             QString(20, u'b') + u"\u0416\u0080"_s + QString(offset, u'c');
        EXPECT_EQ(EncodeCp1252(text), slowly(text)) << offset;
        EXPECT_EQ(EncodeCp1252(EscapeUnencodable(text, EscapeStyle::HtmlReference)),
                  EncodeCp1252(text))
            << offset;
    }
}

}  // namespace
