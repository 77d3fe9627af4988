#include "project/project_text.h"

#include "io/codepage.h"

#include <gtest/gtest.h>

namespace vellumo {
namespace {

using namespace Qt::Literals::StringLiterals;

TEST(ProjectText, EveryTextSurvivesAndTheStoredFormIsSafe)
{
    const QString texts[] = {
        QString(),
        u"plain text"_s,
        u"\"quoted\""_s,
        u"Caf\u00e9 \u20ac"_s,
        u"\u0416 \U0001F600"_s,
        QString(QChar(0xD800)) + u"x"_s + QChar(0xDC00),
        u"&#38; &#34; &#1046; &#233; &#8364; &#"_s,
        u"&#38;#38;"_s,
        u"&&#;&#x41;&#99999999;&#1114112;"_s,
        u"trailing &"_s,
    };
    for (const QString& text : texts) {
        const QString stored = EscapeProjectText(text);
        EXPECT_EQ(UnescapeProjectText(stored), text) << qPrintable(text);
        EXPECT_FALSE(stored.contains(u'"'));
        EXPECT_EQ(DecodeCp1252(EncodeCp1252(stored)), stored) << "needs no further escaping";
    }
}

TEST(ProjectText, StoredForms)
{
    const struct {
        QString Text;
        QString Stored;
    } cases[] = {
        {u"a\"b"_s, u"a&#34;b"_s},
        {u"\u0416"_s, u"&#1046;"_s},
        {u"\U0001F600"_s, u"&#128512;"_s},
        {u"\u00e9\u20ac"_s, u"\u00e9\u20ac"_s},
        {u"&#38;"_s, u"&#38;#38;"_s},
        {u"&#233;"_s, u"&#233;"_s},  // a reference the code page holds is left alone
        {u"&amp;"_s, u"&amp;"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeProjectText(c.Text), c.Stored) << qPrintable(c.Text);
    }
}

}  // namespace
}  // namespace vellumo
