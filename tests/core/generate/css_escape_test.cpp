#include "generate/css_escape.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

TEST(CssEscapeTest, EscapesOnlyWhatTheCodePageCannotHold)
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
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeUnencodableCss(c.Text), c.Expected) << c.Text.toStdString();
    }
}

TEST(CssEscapeTest, LoneSurrogateIsEscapedNotLost)
{
    const QString text = QString(QChar(0xD83D)) + u"x"_s;
    EXPECT_EQ(EscapeUnencodableCss(text), u"\\00D83Dx"_s);
}

}  // namespace
}  // namespace vellumo
