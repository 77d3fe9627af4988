// The text editor's markup commands as texts: what each command wraps a selection in and how
// the inserted run is shown, which selections the commands refuse, the Drop Cap, hyperlink,
// text class and font tags, the picture-wrap snippets and the symbol entities. The editor
// window applies these to its markup box; nothing here knows about a screen.
#pragma once

#include "model/page_document.h"
#include "story/story_selection.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>

namespace vellumo {

enum class WrapCommand {
    Bold,
    Italic,
    BoldItalic,
    Underline,
    Para,
    SubHeading,
    Superscript,
    Subscript,
    OrderedList,
    UnorderedList,
    ListItem,
    DropCap,
};

// How a run the editor inserts is shown in the markup box; a reading aid, never stored.
struct RunDisplay {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    friend bool operator==(const RunDisplay&, const RunDisplay&) = default;
};

struct WrapTexts {
    QString Opening;  // empty for Drop Cap, whose opening depends on the box (DropCapOpening)
    QString Closing;
    RunDisplay Display;
};

WrapTexts WrapTextsFor(WrapCommand command);

// The list marker kind the command stores in the slot's ListState: 1 for an ordered list, 0
// for an unordered one, nothing for the others. It is stored before the selection is looked
// at, so a refused selection stores it too.
std::optional<std::int16_t> ListStateSetBy(WrapCommand command);

// Superscript leaves the keyboard focus on its button; every other wrap gives it to the box.
bool KeepsFocusOnButton(WrapCommand command);

// The selection as a wrapping command leaves it: opening + selected + closing.
QString WrappedSelection(const WrapTexts& texts, const QString& selected);

// The factor of the last Drop Cap when `face` is none of the twelve web-safe faces; 0.4 for
// Arial, 0.3 for Verdana, 0.2 for the other ten.
float DropCapFactorFor(QStringView face, float lastFactor);

// "<span style="float:left; font-size:S pt; line-height:70%; padding-top:P pt">" with S the
// font size times 4 and P the font size times `factor` in single precision.
QString DropCapOpening(int fontSize, float factor);

// A single-precision number in its shortest decimal form of at most 7 significant digits, with
// a point: 4, 3.6, 2.2, 0.
QString SingleDecimal(float value);

// A hyperlink title that is empty or one to three spaces gives no title attribute.
bool IsBlankTitle(QStringView title);
QString HyperlinkMarkup(const QString& link, const QString& title, const QString& selected);

// Span (true) or div (false) of text class `name` around the selection.
QString ClassMarkup(bool span, const QString& name, const QString& selected);
// The names of the text classes among slots 0 to 49, in slot order.
QStringList TextClassNames(const PageDocument& doc);

// Font Face inserts the opening with a marker for the face, the selection and the closing, then
// replaces the first marker in the text (letter case matching) by the face's font list.
inline const QString kFontFaceMarker = QStringLiteral("gHipsmYUDb");
inline const QString kFontFaceOpening = QStringLiteral("<font face=\"gHipsmYUDb\">");
inline const QString kFontClosing = QStringLiteral("</font>");

// "<font color="#RRGGBB">" + selected + "</font>", the colour in upper-case hexadecimal.
QString FontColorMarkup(const RgbColor& colour, const QString& selected);

// Inserted at the caret, replacing any selection.
inline const QString kBreakText = QStringLiteral("<br />\n");
inline const QString kDoubleSpaceText = QStringLiteral("&nbsp;&nbsp;");

// Left Wrap and Right Wrap insert `Text`, then find `Marker` from the start of the text (letter
// case matching) and delete it, which leaves the caret between "width=" and "150".
struct WrapSnippet {
    QString Text;
    QString Marker;
};
enum class WrapSide { Left, Right };
WrapSnippet ImageWrapSnippet(WrapSide side);

// The symbol buttons' entities, by button index, left to right.
constexpr int kSymbolCount = 14;
const std::array<QString, kSymbolCount>& SymbolEntities();
// The character each entity stands for, for the button's picture.
QString SymbolCharacter(int index);

}  // namespace vellumo
