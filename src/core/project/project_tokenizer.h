// Splits the bytes of a project file into its items, one after another. The file is
// Windows-1252, whose separators, quotes and blanks are the ASCII ones, so the bytes are split as
// they are and only the items are decoded. A comma or a line end
// (CR, LF or CR LF) ends an unquoted item. A quoted item runs to the next double quote whatever
// it holds, commas and line breaks included; anything between its closing quote and the next
// separator is ignored, and a missing closing quote lets it run to the end of the text. Records
// are not told apart: a record whose texts hold line breaks reads like any other.
//
// Every byte is looked at a bounded number of times, so splitting is linear in the file.
#pragma once

#include <QByteArrayView>

namespace vellumo {

enum class TokenKind {
    End,     // no item left
    Plain,   // unquoted; the text has surrounding spaces and tabs removed
    Quoted,  // the text is what stood between the quotes
};

struct ProjectToken {
    TokenKind Kind = TokenKind::End;
    QByteArrayView Text;
};

class ProjectTokenizer {
  public:
    explicit ProjectTokenizer(QByteArrayView text) : text_(text) {}

    ProjectToken Next();

  private:
    void SkipBlanks();
    void SkipPastSeparator();
    ProjectToken ReadQuoted();
    ProjectToken ReadPlain();

    QByteArrayView text_;
    qsizetype pos_ = 0;
};

}  // namespace vellumo
