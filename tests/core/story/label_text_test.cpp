#include "story/label_text.h"

#include "label_text_reference.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <array>
#include <random>
#include <string>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

// The text with CR, LF and backslash written as escapes, for readable failure messages.
std::string Visible(const QString& text)
{
    QString out = text;
    out.replace(u"\\"_s, u"\\\\"_s).replace(u"\r"_s, u"\\r"_s).replace(u"\n"_s, u"\\n"_s);
    return out.toStdString();
}

struct Case {
    const char* what;
    QStringView markup;
    int listMarkerKind;
    QStringView expected;
};

const Case kCases[] = {
    {"an editor line break joins the words", u"Hello\r\nworld", 0, u"Helloworld"},
    {"a blank line leaves one LF", u"Hello\r\n\r\nworld", 0, u"Hello\nworld"},
    {"two blank lines leave one LF", u"a\r\n\r\n\r\nb", 0, u"a\nb"},
    {"a run of three CR keeps one", u"a\r\r\rb", 0, u"a\rb"},
    {"a run of four LF keeps two", u"a\n\n\n\nb", 0, u"a\n\nb"},
    {"spaces beside a line break merge", u"a \r\n b", 0, u"a b"},
    {"four spaces show as one", u"a    b", 0, u"a b"},
    {"two &nbsp; show as two spaces", u"a&nbsp;&nbsp;b", 0, u"a  b"},
    {"&nbsp; in capitals is a space", u"a&NBSP;b", 0, u"a b"},
    {"a long s matches s by case folding", u"a&nb\u017Fp;b", 0, u"a b"},
    {"other entities stay", u"&copy; 2024", 0, u"&copy; 2024"},
    {"a paragraph", u"<p>word</p>", 0, u"\r\n\r\nword"},
    {"a bulleted list", u"<ul><li>one</li><li>two</li></ul>", 0,
     u"\r\n\r\n       *  one\r       *  two\r\r\n"},
    {"a numbered list", u"<ol><li>one</li><li>two</li></ol>", 1,
     u"\r\n\r\n       N.  one\r       N.  two\r\r\n"},
    {"list items without a marker", u"<ul><li>one</li></ul>", 2, u"\r\n\r\none\r\r\n"},
    {"a negative kind shows no marker", u"<LI>one</LI>", -1, u"one\r"},
    {"capital P and BR convert", u"<P>x<BR>y", 0, u"\r\n\r\nx\r\ny"},
    {"a capital div vanishes", u"a<DIV>b</DIV>c", 0, u"abc"},
    {"a lower-case div breaks", u"a<div class=\"x\">b</div>c", 0, u"a\r\n\r\nb\r\n\r\nc"},
    {"an unmatched < removes the rest", u"a < b c", 0, u"a "},
    {"a lone > leaves two spaces", u"a > b", 0, u"a  b"},
    {"a hyperlink shows its text", u"<a href=\"page.html\">link</a>", 0, u"link"},
    {"font tags vanish", u"<font color=red>x</font>", 0, u"x"},
    {"a < inside a tag belongs to it", u"a<b<c>d", 0, u"ad"},
    {"a tag may span a line break", u"<a\r\nhref=x>y</a>", 0, u"y"},
    {"spaces inside a break tag merge first", u"a<br  />b", 0, u"a\r\nb"},
    {"&nbsp; inside a break tag counts as its space", u"a<br&nbsp;/>b", 0, u"a\r\nb"},
    {"deleting </p> creates another", u"</</p>p>x", 0, u"x"},
    {"deleting </font> creates another", u"</fo</font>nt>x", 0, u"x"},
    {"a <br> joined too late is deleted", u"<b</p>r>x", 0, u"x"},
    {"a lone closing list item is a CR", u"</li>", 0, u"\r"},
    {"empty markup", u"", 0, u""},
    {"plain text stays", u"Z", 0, u"Z"},
};

TEST(MarkupToLabelText, EdgeCases)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const QString expected = c.expected.toString();
        EXPECT_EQ(Visible(MarkupToLabelText(c.markup, c.listMarkerKind)), Visible(expected));
        // The literal form must agree too, or the equivalence test below proves nothing.
        EXPECT_EQ(Visible(reference::MarkupToLabelText(c.markup, c.listMarkerKind)),
                  Visible(expected));
    }
}

TEST(MarkupToLabelText, DeepCascadesOfDeletionsVanish)
{
    // Each deletion joins the text around it into the next token, from the inside out.
    const int depth = 100000;
    EXPECT_EQ(MarkupToLabelText(u"</"_s.repeated(depth) + u"p>"_s.repeated(depth) + u"end"_s, 0),
              u"end"_s);
    EXPECT_EQ(MarkupToLabelText(u"</fo"_s.repeated(depth) + u"nt>"_s.repeated(depth), 0),
              QString());
}

// Tokens the steps look for and a few other tags.
constexpr QStringView kTokens[] = {
    u"&nbsp;",        u"<br>",           u"<br />", u"<p>",
    u"</p>",          u"<ul>",           u"</ul>",  u"<ol>",
    u"</ol>",         u"<li>",           u"</li>",  u"</font>",
    u"<div>",         u"</div>",         u"</a>",   u"<font color=red>",
    u"<div class=x>", u"<a href=\"u\">",
};

// Stray brackets and line break characters, other entities, letters that fold differently
// from ASCII (capital I with dot, Kelvin sign) and look-alikes of the lead-in.
constexpr QStringView kFragments[] = {
    u"<",  u">", u"/",  u" ", u"  ",  u"   ",    u"\r",     u"\n",     u"\r\n", u"&",   u";",
    u"ab", u"Z", u"N.", u"*", u"}}}", u"&copy;", u"\u0130", u"\u212A", u"\"",   u"<H>", u"\t",
};

// Builds markup from pieces rich in what the conversion looks for: tokens in mixed case, their
// fragments, entities, spaces, line break characters and stray "<" and ">". Now and then a token
// is split around a nested piece, so that deletions join text into new tokens.
class MarkupGenerator {
  public:
    explicit MarkupGenerator(unsigned seed) : random_(seed) {}

    QString Next()
    {
        QString markup;
        const int pieces = Below(24);
        for (int i = 0; i < pieces; ++i) {
            markup += Piece(2);
        }
        return markup;
    }

    int Below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

  private:
    QString Piece(int nesting)
    {
        if (nesting > 0 && Below(6) == 0) {
            const QString token = MixCase(Pick(kTokens));
            const qsizetype split = 1 + Below(static_cast<int>(token.size()) - 1);
            return token.first(split) + Piece(nesting - 1) + token.sliced(split);
        }
        return Below(2) == 0 ? MixCase(Pick(kTokens)) : Pick(kFragments).toString();
    }

    template <std::size_t N> QStringView Pick(const QStringView (&from)[N])
    {
        return from[static_cast<std::size_t>(Below(static_cast<int>(N)))];
    }

    QString MixCase(QStringView token)
    {
        QString out = token.toString();
        for (QChar& c : out) {
            if (Below(3) == 0) {
                c = c.toUpper();
            } else if (c == u's' && Below(8) == 0) {
                c = QChar(0x017F);  // long s, which folds to "s"
            }
        }
        return out;
    }

    std::mt19937 random_;
};

TEST(MarkupToLabelText, AgreesWithTheLiteralStepsOnGeneratedMarkup)
{
    MarkupGenerator generator(20240611u);
    const std::array<int, 4> kinds = {0, 1, 2, -1};
    for (int i = 0; i < 20000; ++i) {
        const QString markup = generator.Next();
        const int kind = kinds[static_cast<std::size_t>(generator.Below(4))];
        ASSERT_EQ(Visible(MarkupToLabelText(markup, kind)),
                  Visible(reference::MarkupToLabelText(markup, kind)))
            << "case " << i << ", marker kind " << kind << ", markup " << Visible(markup);
    }
}

// The shapes that once made the conversion slow or large, each repeated to a length the
// literal steps can still check, in all list marker kinds.
TEST(MarkupToLabelText, AgreesWithTheLiteralStepsOnPathologicalShapes)
{
    const QString longTag = u"<"_s + QString(300, u'a') + u">"_s;
    const QString patterns[] = {
        u">>>>>>>>>x"_s, u">"_s,         u"<<<<<<<<x>"_s,     u"<"_s,
        u"&&&&&&&&x;"_s, u"&nbsp;"_s,    u"&NBSP;&nbsp"_s,    u"<p><li>"_s,
        u"<P><Li>x"_s,   longTag,        u"\r\n"_s,           u"\r\r\n\n\r"_s,
        u"</</p>p>"_s,   u"<br  />  "_s, u"<div><ul></ol>"_s, u"</li></font>"_s,
    };
    for (const QString& pattern : patterns) {
        const QString markup = pattern.repeated(3000 / pattern.size() + 1);
        for (const int kind : {0, 1, 2}) {
            ASSERT_EQ(Visible(MarkupToLabelText(markup, kind)),
                      Visible(reference::MarkupToLabelText(markup, kind)))
                << "pattern " << Visible(pattern) << ", marker kind " << kind;
        }
    }
}

// A text placed again after a project is read has its carriage returns removed once more.
TEST(MarkupToLabelText, ExtraCarriageReturnWalks)
{
    const QString markup = u"a\r\rb\r\r\r\rc<p>\r\n"_s;
    QString once = markup;
    reference::DeleteOnWalk(once, u'\r');
    EXPECT_EQ(MarkupToLabelText(markup, 0, 1), reference::MarkupToLabelText(once, 0));
    reference::DeleteOnWalk(once, u'\r');
    EXPECT_EQ(MarkupToLabelText(markup, 0, 2), reference::MarkupToLabelText(once, 0));
}

}  // namespace
