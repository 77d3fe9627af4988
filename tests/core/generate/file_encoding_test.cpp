/*
 * Checks that EncodeGeneratedText, which copies runs of plain characters in bulk, gives byte for
 * byte what EncodeCp1252 gives. Both escape styles are used across ASCII, Latin-1, the code page's
 * 0x80..0x9F characters, C1 controls, characters outside the code page and lone surrogates.
 */
#include "generate/file_encoding.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// The bulk copy must give exactly the bytes of the shared encoder.
TEST(FileEncodingTest, SameBytesAsTheCodePageEncoder)
{
    const QString texts[] = {
        {},
        u"plain <p>ASCII</p>\r\n"_s,
        u"Latin-1: caf\u00e9 \u00ff \u00a0 \u00d7"_s,
        u"code page bytes 0x80..0x9F: \u20ac \u2026 \u0160 \u0178"_s,
        u"C1 controls the code page keeps: \u0081\u008d\u008f\u0090\u009d"_s,
        u"C1 controls it lacks: \u0080\u0085\u009f"_s,
        u"outside: \u0416 \U0001F600 \u4e2d"_s,
        u"\u0416"_s,
        u"\U0001F600"_s,
        QString(QChar(0xDC00)) + u"lone surrogates"_s + QChar(0xD800),
    };
    for (const QString& text : texts) {
        for (const EscapeStyle style : {EscapeStyle::HtmlReference, EscapeStyle::CssEscape}) {
            EXPECT_EQ(EncodeGeneratedText(text, style), EncodeCp1252(text, style))
                << text.toStdString();
        }
    }
}

TEST(FileEncodingTest, BlocksOfPlainCharactersMeetOtherCharactersAtAnyOffset)
{
    // Shifting the text by 0 to 9 characters moves where each plain run starts and ends against
    // the characters that need other handling.
    for (int offset = 0; offset < 10; ++offset) {
        const QString text = QString(offset, u'a') + u"\u00e9\u20ac\u0416\U0001F600"_s +
                             QString(20, u'b') + u"\u0416"_s + QString(offset, u'c');
        EXPECT_EQ(EncodeGeneratedText(text, EscapeStyle::HtmlReference),
                  EncodeCp1252(text, EscapeStyle::HtmlReference))
            << offset;
    }
}

TEST(FileEncodingTest, LatinLettersAndEuroAreSingleBytes)
{
    // é is byte 0xE9 and € is byte 0x80, while Ж, outside the code page, becomes the reference for
    // 1046.
    EXPECT_EQ(EncodeGeneratedText(u"\u00e9\u20ac\u0416"_s, EscapeStyle::HtmlReference),
              QByteArray("\xE9\x80&#1046;"));
}

}  // namespace
}  // namespace vellumo
