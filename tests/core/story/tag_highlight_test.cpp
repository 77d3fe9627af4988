#include "story/tag_highlight.h"

#include <gtest/gtest.h>

#include <QString>

#include <random>
#include <string>
#include <vector>

using namespace vellumo;

namespace {

// What a character shows after highlighting: the colour it had before ('k'), blue ('B') or
// black ('t').
constexpr char kKept = 'k';
constexpr char kBlue = 'B';
constexpr char kBlack = 't';

// The highlighter as the rich text box runs it, step by step: a search from a position that
// selects what it finds, a selection extended up to a character, and colouring of the
// selection. Slow on purpose; it only has to be obviously right.
class SlowBox {
  public:
    explicit SlowBox(QString text)
        : text_(std::move(text)), colours_(static_cast<std::size_t>(text_.size()), kKept)
    {
    }

    std::string Highlight()
    {
        // Tags in blue.
        SetCaret(0);
        qsizetype b = 0;
        while (b != -1) {
            Find(u"<", b);
            ExtendUntil(u'>');
            length_ = std::min(length_ + 1, text_.size() - start_);
            Colour(kBlue);
            const qsizetype a = start_;
            b = Find(u"<", a + 1);
        }
        // Text in black.
        SetCaret(0);
        qsizetype c = 0;
        while (c != -1) {
            Find(u">", c);
            SetCaret(start_ + 1);
            ExtendUntil(u'<');
            Colour(kBlack);
            const qsizetype from = start_;
            c = Find(u">", from + 1);
        }
        // The first character.
        start_ = 0;
        length_ = std::min<qsizetype>(1, text_.size());
        if (length_ == 1 && text_[0] != u'<') {
            Colour(kBlack);
        }
        return colours_;
    }

  private:
    qsizetype Find(QStringView what, qsizetype from)
    {
        const qsizetype at = from > text_.size() ? -1 : text_.indexOf(what, from);
        if (at >= 0) {
            start_ = at;
            length_ = what.size();
        }
        return at;
    }
    void SetCaret(qsizetype at)
    {
        start_ = std::min(at, text_.size());
        length_ = 0;
    }
    void ExtendUntil(char16_t c)
    {
        const qsizetype at = text_.indexOf(QChar(c), start_);
        length_ = (at < 0 ? text_.size() : at) - start_;
    }
    void Colour(char colour)
    {
        for (qsizetype i = start_; i < start_ + length_; ++i) {
            colours_[static_cast<std::size_t>(i)] = colour;
        }
    }

    QString text_;
    std::string colours_;
    qsizetype start_ = 0;
    qsizetype length_ = 0;
};

// The runs as one letter per character, as SlowBox writes them; fails on runs that overlap,
// touch with the same colour or leave the text.
std::string Painted(QStringView text)
{
    std::string colours(static_cast<std::size_t>(text.size()), kKept);
    const ColourRun* previous = nullptr;
    for (const ColourRun& run : TagHighlightRuns(text)) {
        EXPECT_GT(run.Length, 0);
        EXPECT_LE(run.Start + run.Length, text.size());
        if (previous != nullptr) {
            const qsizetype previousEnd = previous->Start + previous->Length;
            EXPECT_GE(run.Start, previousEnd);
            EXPECT_FALSE(run.Start == previousEnd && run.Colour == previous->Colour);
        }
        for (qsizetype i = run.Start; i < run.Start + run.Length && i < text.size(); ++i) {
            colours[static_cast<std::size_t>(i)] = run.Colour == TagColour::Tag ? kBlue : kBlack;
        }
        previous = &run;
    }
    return colours;
}

struct Case {
    const char16_t* text;
    const char* colours;
};

const Case kCases[] = {
    {u"", ""},
    {u"<b>word</b> more", "BBBttttBBBBttttt"},
    {u"plain words", "ttttttttttt"},
    {u"<b", "Bt"},
    {u"a<b", "tBB"},
    {u"ab<c>d", "tkBBBt"},
    {u"  <p>x", "tkBBBt"},
    {u"a>b", "tBt"},
    {u"a>b>c", "tBttt"},
    {u">a", "tt"},
    {u"<", "B"},
    {u">", "t"},
    {u"<<", "BB"},
    {u">>", "tt"},
    {u"<<a>b", "BBBBt"},
    {u"a>b<c", "tktBB"},
    {u"<a>>b", "BBBtt"},
    {u"<i></i>", "BBBBBBB"},
    {u"x\n<br />\ny", "tkBBBBBBtt"},
};

}  // namespace

TEST(TagHighlight, ListedCases)
{
    for (const Case& c : kCases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(Painted(text), c.colours) << text.toStdString();
        EXPECT_EQ(SlowBox(text).Highlight(), c.colours) << text.toStdString();
    }
}

TEST(TagHighlight, RandomTextsMatchTheStepByStepHighlighter)
{
    const QString alphabet = QStringLiteral("<>ab \n");
    std::mt19937 random(20240611);
    std::uniform_int_distribution<qsizetype> letter(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 14);
    for (int i = 0; i < 5000; ++i) {
        QString text;
        for (int n = length(random); n > 0; --n) {
            text += alphabet[letter(random)];
        }
        ASSERT_EQ(Painted(text), SlowBox(text).Highlight()) << text.toStdString();
    }
}

TEST(TagHighlight, RunsMergeAcrossTagsThatTouch)
{
    const std::vector<ColourRun> expected = {{0, 6, TagColour::Tag}, {6, 1, TagColour::Text}};
    EXPECT_EQ(TagHighlightRuns(u"<b><i>x"), expected);
}
