#include "project/project_text.h"

#include "io/codepage.h"

#include "../qt_printers.h"

#include <gtest/gtest.h>

namespace vellumo {
namespace {

using namespace Qt::Literals::StringLiterals;

TEST(ProjectText, EveryTextWithoutQuotesSurvivesAndTheStoredFormIsSafe)
{
    const QString texts[] = {
        QString(),
        u"plain text"_s,
        u"Caf\u00e9 \u20ac"_s,
        u"\u0416 \U0001F600 \u03a9 \u2192"_s,
        QString(QChar(0xD800)) + u"x"_s + QChar(0xDC00),
        u"&#38; &#34; &#1046; &#233; &#8364; &#150; &#"_s,
        u"&#937; typed, &#0937; typed, &#00937;"_s,
        u"&#38;amp; &#38;#937; &amp;#937;"_s,
        u"&&#;&#x3A9;&#99999999;&#1114112;&#0000000000001046;"_s,
        u"\u03a9&#937;\u03a9"_s,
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
        {u"\u0416"_s, u"&#1046;"_s},
        {u"\U0001F600"_s, u"&#128512;"_s},
        {u"\u00e9\u20ac"_s, u"\u00e9\u20ac"_s},
        {u"&#1046;"_s, u"&#01046;"_s},  // typed: one more zero keeps it text
        {u"&#01046;"_s, u"&#001046;"_s},
        {u"&#38;"_s, u"&#38;"_s},  // references to characters the code page holds stay as typed
        {u"&#233;"_s, u"&#233;"_s},
        {u"&#8364;"_s, u"&#8364;"_s},
        {u"&#150;"_s, u"&#150;"_s},  // a browser reads 128..159 as Windows-1252
        {u"&amp;"_s, u"&amp;"_s},
        {u"a\"b"_s, u"a&#34;b"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeProjectText(c.Text), c.Stored) << qPrintable(c.Text);
    }
}

// A file in the original format holds what was typed; only references to characters the code
// page cannot hold read as characters, and none of those changes what a page shows.
TEST(ProjectText, OlderTextsReadAsTyped)
{
    const struct {
        QString Stored;
        QString Read;
    } cases[] = {
        {u"a &#34;b&#34; c"_s, u"a &#34;b&#34; c"_s},
        {u"&#38;amp;"_s, u"&#38;amp;"_s},
        {u"&#38;#937;"_s, u"&#38;#937;"_s},
        {u"&#125;&#150;&#8364;&#x3A9;&#0;"_s, u"&#125;&#150;&#8364;&#x3A9;&#0;"_s},
        {u"&#937; &#8594;"_s, u"\u03a9 \u2192"_s},
        {u"&#0937;"_s, u"&#937;"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UnescapeProjectText(c.Stored), c.Read) << qPrintable(c.Stored);
    }
}

// A text cannot hold a double quote; it is kept as a reference that a page shows as one, and
// that form is stable from then on.
TEST(ProjectText, QuoteIsKeptAsAReferenceThatStaysText)
{
    const QString read = UnescapeProjectText(EscapeProjectText(u"say \"hi\""));
    EXPECT_EQ(read, u"say &#34;hi&#34;"_s);
    EXPECT_EQ(UnescapeProjectText(EscapeProjectText(read)), read);
}

}  // namespace
}  // namespace vellumo
