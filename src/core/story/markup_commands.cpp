/*
 * Builds the texts the editor's markup commands insert: for each wrap command, the fixed opening
 * and closing tags and how the inserted run is shown, plus the Drop Cap span, hyperlink, class,
 * font colour and picture-wrap snippets and the symbol entities. The functions keep no state
 * between calls. Drop Cap takes two steps: DropCapFactorFor picks the factor for the box's face,
 * then DropCapOpening builds the span from it and formats the padding through SingleDecimal.
 */
#include "story/markup_commands.h"

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// Display values paired with the tags in WrapTextsFor; kPlain, all false, goes with tags the
// markup box shows unstyled.
constexpr RunDisplay kPlain{};
constexpr RunDisplay kBold{.Bold = true};
constexpr RunDisplay kItalic{.Italic = true};
constexpr RunDisplay kBoldItalic{.Bold = true, .Italic = true};
constexpr RunDisplay kUnderline{.Underline = true};

// The faces whose Drop Cap factor is 0.2; Arial and Verdana have their own.
constexpr std::array<std::u16string_view, 10> kNarrowDropCapFaces{
    u"Times New Roman", u"Andale Mono", u"Arial Black", u"Comic Sans MS", u"Courier New",
    u"Georgia",         u"Impact",      u"Tahoma",      u"Trebuchet MS",  u"Webdings",
};

// A value from 0 to 255 gives two upper-case digits: 10 gives "a", padded to "0a", then "0A"; 255
// gives "FF".
QString TwoHexDigits(std::int16_t value)
{
    return QString::number(value, 16).rightJustified(2, u'0').toUpper();
}

}  // namespace

WrapTexts WrapTextsFor(WrapCommand command)
{
    // Drop Cap, and any value outside the enumerators, leaves the switch and reaches the fallback
    // below.
    switch (command) {
    case WrapCommand::Bold:
        return {u"<b>"_s, u"</b>"_s, kBold};
    case WrapCommand::Italic:
        return {u"<i>"_s, u"</i>"_s, kItalic};
    case WrapCommand::BoldItalic:
        return {u"<b><i>"_s, u"</i></b>"_s, kBoldItalic};
    case WrapCommand::Underline:
        return {u"<u>"_s, u"</u>"_s, kUnderline};
    case WrapCommand::Para:
        return {u"<p>"_s, u"</p>"_s, kPlain};
    case WrapCommand::SubHeading:
        // The opening puts an empty paragraph holding one space on its own line before the bold
        // text; the closing ends the bold and adds a line break.
        return {u"\n<p> </p>\n<b>"_s, u"</b><br />\n"_s, kBold};
    case WrapCommand::Superscript:
        return {u"<sup>"_s, u"</sup>"_s, kPlain};
    case WrapCommand::Subscript:
        return {u"<sub>"_s, u"</sub>"_s, kPlain};
    case WrapCommand::OrderedList:
        return {u"<ol>"_s, u"</ol>"_s, kPlain};
    case WrapCommand::UnorderedList:
        return {u"<ul>"_s, u"</ul>"_s, kPlain};
    case WrapCommand::ListItem:
        return {u"<li>"_s, u"</li>"_s, kPlain};
    case WrapCommand::DropCap:
        break;
    }
    // The opening is empty because DropCapOpening supplies it; "</span>" closes that opening's
    // span.
    return {QString(), u"</span>"_s, kPlain};
}

std::optional<std::int16_t> ListStateSetBy(WrapCommand command)
{
    switch (command) {
    // These values match kListMarkerNumber (1) and kListMarkerBullet (0), which the label text
    // uses to mark list items.
    case WrapCommand::OrderedList:
        return 1;
    case WrapCommand::UnorderedList:
        return 0;
    default:
        return std::nullopt;
    }
}

bool KeepsFocusOnButton(WrapCommand command)
{
    return command == WrapCommand::Superscript;
}

QString WrappedSelection(const WrapTexts& texts, const QString& selected)
{
    return texts.Opening + selected + texts.Closing;
}

float DropCapFactorFor(QStringView face, float lastFactor)
{
    // Comparisons are exact and case-sensitive, so "arial" matches no face and keeps `lastFactor`.
    if (face == u"Arial") {
        return 0.4F;
    }
    if (face == u"Verdana") {
        return 0.3F;
    }
    for (std::u16string_view narrow : kNarrowDropCapFaces) {
        if (face == QStringView(narrow)) {
            return 0.2F;
        }
    }
    return lastFactor;
}

QString DropCapOpening(int fontSize, float factor)
{
    // The product is a single-precision number, as the factor is: 12 x 0.3 writes 3.6.
    const float padding = static_cast<float>(fontSize) * factor;
    // Example: size 10 with factor 0.4 gives "font-size:40pt" and a padding of 4.0 in single
    // precision, written "4".
    return u"<span style=\"float:left; font-size:"_s + QString::number(fontSize * 4) +
           u"pt; line-height:70%; padding-top:"_s + SingleDecimal(padding) + u"pt\">"_s;
}

QString SingleDecimal(float value)
{
    if (value == 0.0F) {
        return u"0"_s;  // also for -0
    }
    // Seven significant digits hide the binary error of a float (3.6000001 is 3.600000), and
    // the 'g' form drops the trailing zeros that are left.
    return QString::number(static_cast<double>(value), 'g', 7);
}

bool IsBlankTitle(QStringView title)
{
    // Only exact runs of up to three spaces count; four spaces give a title attribute.
    return title.isEmpty() || title == u" " || title == u"  " || title == u"   ";
}

QString HyperlinkMarkup(const QString& link, const QString& title, const QString& selected)
{
    QString markup = u"<a href=\""_s + link + u'"';
    if (!IsBlankTitle(title)) {
        markup += u" title=\""_s + title + u'"';
    }
    return markup + u'>' + selected + u"</a>"_s;
}

QString ClassMarkup(bool span, const QString& name, const QString& selected)
{
    const QString tag = span ? u"span"_s : u"div"_s;
    // Example: span true, name "x", selection "hi" gives <span class="x">hi</span>.
    return u'<' + tag + u" class=\""_s + name + u"\">"_s + selected + u"</"_s + tag + u'>';
}

QStringList TextClassNames(const PageDocument& doc)
{
    QStringList names;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Only slots of Kind 1 count; their names are appended as they stand, so duplicates and
        // empty names are kept.
        if (doc.TextItems[slot].Kind == 1) {
            names.append(doc.TextItems[slot].Name);
        }
    }
    return names;
}

QString FontColorMarkup(const RgbColor& colour, const QString& selected)
{
    return u"<font color=\"#"_s + TwoHexDigits(colour.Red) + TwoHexDigits(colour.Green) +
           TwoHexDigits(colour.Blue) + u"\">"_s + selected + kFontClosing;
}

WrapSnippet ImageWrapSnippet(WrapSide side)
{
    const bool left = side == WrapSide::Left;
    const QString marker = left ? u"XcUlMaGdY"_s : u"GcUlMaGdU"_s;
    const QString align = left ? u"left"_s : u"right"_s;
    // The marker sits right before "150", so deleting it leaves the caret there; each side has its
    // own marker.
    return {u"<img src=\"clear.gif\" width="_s + marker + u"150 height=150 align="_s + align + u'>',
            marker};
}

const std::array<QString, kSymbolCount>& SymbolEntities()
{
    // Built once, on the first call; its order matches the characters in SymbolCharacter, index
    // for index.
    static const std::array<QString, kSymbolCount> entities{
        u"&lt;"_s,    u"&gt;"_s,     u"&amp;"_s,    u"&copy;"_s,   u"&reg;"_s,
        u"&trade;"_s, u"&eacute;"_s, u"&Eacute;"_s, u"&euro;"_s,   u"&yen;"_s,
        u"&pound;"_s, u"&frac14;"_s, u"&frac12;"_s, u"&frac34;"_s,
    };
    return entities;
}

QString SymbolCharacter(int index)
{
    static constexpr std::array<char16_t, kSymbolCount> characters{
        u'<',      u'>',      u'&',      u'\u00A9', u'\u00AE', u'\u2122', u'\u00E9',
        u'\u00C9', u'\u20AC', u'\u00A5', u'\u00A3', u'\u00BC', u'\u00BD', u'\u00BE',
    };
    // An index out of range gives an empty string.
    if (index < 0 || index >= kSymbolCount) {
        return {};
    }
    return QString(QChar(characters[static_cast<std::size_t>(index)]));
}

}  // namespace vellumo
