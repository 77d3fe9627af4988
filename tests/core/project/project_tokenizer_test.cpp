/*
 * Checks how ProjectTokenizer splits Latin-1 bytes into plain and quoted items, reading each case
 * until End and comparing the tokens as marked strings.
 */
#include "project/project_tokenizer.h"

#include <QString>

#include <gtest/gtest.h>

#include <vector>

namespace vellumo {
namespace {

using namespace Qt::Literals::StringLiterals;

// Tokens as text: a quoted one in quotes, a plain one in angle brackets.
std::vector<QString> Tokens(const QString& text)
{
    std::vector<QString> out;
    const QByteArray bytes = text.toLatin1();
    ProjectTokenizer tokens(bytes);
    for (ProjectToken t = tokens.Next(); t.Kind != TokenKind::End; t = tokens.Next()) {
        const QString body = QString::fromLatin1(t.Text);
        // The marks tell an empty quoted item, shown "", from an empty plain one, shown <>.
        out.push_back(t.Kind == TokenKind::Quoted ? u'"' + body + u'"' : u'<' + body + u'>');
    }
    return out;
}

// As the cases fix: commas and CRLF, LF or CR end items; a final separator adds no empty item, so
// ,, gives two; plain items lose their outer blanks; text after a closing quote up to the comma is
// dropped; an unclosed quote runs to the end.
TEST(ProjectTokenizer, SplitsItemsAsTheFileFormatSays)
{
    const struct {
        QString Text;
        std::vector<QString> Expected;
    } cases[] = {
        {u""_s, {}},
        {u"1,2,3"_s, {u"<1>"_s, u"<2>"_s, u"<3>"_s}},
        {u"1,2\r\n3\n4\r5"_s, {u"<1>"_s, u"<2>"_s, u"<3>"_s, u"<4>"_s, u"<5>"_s}},
        {u"1\r\n"_s, {u"<1>"_s}},
        {u",,"_s, {u"<>"_s, u"<>"_s}},
        {u"  -12 \t,+3"_s, {u"<-12>"_s, u"<+3>"_s}},
        {u"\"a,b\r\nc\",2"_s, {u"\"a,b\r\nc\""_s, u"<2>"_s}},
        {u"\"\",\"\""_s, {u"\"\""_s, u"\"\""_s}},
        {u"  \"x\"junk here,2"_s, {u"\"x\""_s, u"<2>"_s}},
        {u"\"x\"\r\n\"y\""_s, {u"\"x\""_s, u"\"y\""_s}},
        {u"1,\"never closed, 2\r\n3"_s, {u"<1>"_s, u"\"never closed, 2\r\n3\""_s}},
        {u"\""_s, {u"\"\""_s}},
        {u"a b,\"c"_s, {u"<a b>"_s, u"\"c\""_s}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Tokens(c.Text), c.Expected) << qPrintable(c.Text);
    }
}

TEST(ProjectTokenizer, StaysAtTheEnd)
{
    // Once End is reached, every further call keeps returning End.
    ProjectTokenizer tokens("1");
    EXPECT_EQ(tokens.Next().Kind, TokenKind::Plain);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tokens.Next().Kind, TokenKind::End);
    }
}

}  // namespace
}  // namespace vellumo
