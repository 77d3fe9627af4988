#include "io/codepage.h"

#include "../qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

TEST(Codepage, EveryByteDecodesAndEncodesBack)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b) {
        all.append(static_cast<char>(b));
    }
    const QString text = DecodeCp1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    EXPECT_EQ(text[0x9F], QChar(0x0178));
    EXPECT_EQ(text[0xE9], QChar(0xE9));
    EXPECT_EQ(EncodeCp1252(text), all);
}

TEST(Codepage, UnencodableCharactersAreEscaped)
{
    const QString text = u"\u00e9\u20ac \u0416 \U0001F600 \u0080"_s;
    EXPECT_EQ(EncodeCp1252(text), QByteArray("\xe9\x80 &#1046; &#128512; &#128;"));
    EXPECT_EQ(EncodeCp1252(text, EscapeStyle::CssEscape),
              QByteArray("\xe9\x80 \\000416 \\01F600 \\000080"));
    EXPECT_EQ(EscapeUnencodable(text, EscapeStyle::HtmlReference),
              u"\u00e9\u20ac &#1046; &#128512; &#128;"_s);
}

}  // namespace
