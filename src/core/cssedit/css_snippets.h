// The ready-made property lines of the style sheet editor: what each snippet button inserts and
// where it leaves the caret. The texts use CR LF like every generated text.
#pragma once

#include <QString>

#include <array>

namespace vellumo {

struct CssSnippet {
    QString ButtonName;  // the object name of the button that inserts it
    QString Caption;
    QString ToolTip;  // empty for the buttons without one
    QString Text;
    int CaretBack = 0;  // where the caret lands, counted back from the end of Text
};

// "C&omment", "&Indent", the float, margin and display buttons, in that order.
const std::array<CssSnippet, 11>& CssSnippets();

// The snippet of the button with this object name; null for any other name.
const CssSnippet* CssSnippetNamed(const QString& buttonName);

// Where the caret lands, counted from the start of the inserted text in an editor that holds
// each CR LF as one line break.
int CaretInEditor(const CssSnippet& snippet);

}  // namespace vellumo
