/*
 * Holds the eleven snippets in one function-local static array built on first use, so every lookup
 * and every returned pointer refers to the same entries for the whole run. CssSnippetNamed
 * searches that array by button object name, and CaretInEditor turns a snippet's CaretBack, which
 * counts CR LF as two characters, into a caret offset for an editor that holds each CR LF as one
 * break.
 */
#include "cssedit/css_snippets.h"

using namespace Qt::Literals::StringLiterals;

namespace vellumo {

const std::array<CssSnippet, 11>& CssSnippets()
{
    static const std::array<CssSnippet, 11> snippets{{
        {u"CmdComment"_s, u"C&omment"_s, u"Insert comment placeholder"_s, u"    /*  */"_s, 3},
        {u"CmdIndent"_s, u"&Indent"_s, {}, u"    "_s, 0},
        {u"CmdFloatLeft"_s, u"Le&ft"_s, {}, u"    float: left;\r\n"_s, 0},
        {u"CmdFloatRight"_s, u"Ri&ght"_s, {}, u"    float: right;\r\n"_s, 0},
        {u"CmdFloatNone"_s, u"&None"_s, {}, u"    float: none;\r\n"_s, 0},
        {u"CmdMarginEqual"_s, u"E&qual"_s, {}, u"    margin: 0px;\r\n"_s, 6},
        {u"CmdMarginUnequal"_s,
         u"&Unequal"_s,
         {},
         u"    margin-top: 0px;\r\n    margin-left: 0px;\r\n    margin-right: 0px;\r\n"
         u"    margin-bottom: 0px;\r\n"_s,
         78},
        {u"CmdDisplayBlock"_s, u"&Block"_s, {}, u"    display: block;\r\n"_s, 0},
        {u"CmdDisplayInline"_s, u"Inline"_s, {}, u"    display: inline;\r\n"_s, 0},
        {u"CmdDisplayListItem"_s, u"List-Item"_s, {}, u"    display: list-item;\r\n"_s, 0},
        {u"CmdDisplayNone"_s, u"None"_s, {}, u"    display: none;\r\n"_s, 0},
    }};
    return snippets;
}

const CssSnippet* CssSnippetNamed(const QString& buttonName)
{
    for (const CssSnippet& snippet : CssSnippets()) {
        if (snippet.ButtonName == buttonName) {
            // The pointer is into the static array, so it stays valid after the call.
            return &snippet;
        }
    }
    return nullptr;
}

int CaretInEditor(const CssSnippet& snippet)
{
    // Everything before the caret. For "    margin-top: 0px;…" (94 characters, CaretBack 78) this
    // is the first 16 characters, so the caret sits before the first 0.
    const QStringView beforeCaret =
        QStringView(snippet.Text).first(snippet.Text.size() - snippet.CaretBack);
    // Each CR LF before the caret shrinks to one break in the editor. For "    float: left;\r\n"
    // (18 characters, CaretBack 0) the prefix holds one pair, giving 17.
    return static_cast<int>(beforeCaret.size() - beforeCaret.count(u"\r\n"));
}

}  // namespace vellumo
