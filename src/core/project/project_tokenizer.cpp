/*
 * Splits the bytes into items by moving one read position forward. Next skips leading blanks, then
 * reads either a quoted item up to its closing quote or a plain item up to the next separator.
 * Each read then steps past the following separator, so the next call starts at a fresh item.
 */
#include "project/project_tokenizer.h"

namespace vellumo {
namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsSeparator(char c)
{
    return c == ',' || c == '\r' || c == '\n';
}

}  // namespace

ProjectToken ProjectTokenizer::Next()
{
    // A separator at the very end leaves nothing after it, so "1,2," gives two items and then End,
    // not an empty third.
    if (pos_ >= text_.size()) {
        return {};
    }
    SkipBlanks();
    if (pos_ < text_.size() && text_[pos_] == '"') {
        return ReadQuoted();
    }
    return ReadPlain();
}

void ProjectTokenizer::SkipBlanks()
{
    while (pos_ < text_.size() && IsBlank(text_[pos_])) {
        ++pos_;
    }
}

// Moves past the next separator; CR LF counts as one.
void ProjectTokenizer::SkipPastSeparator()
{
    while (pos_ < text_.size() && !IsSeparator(text_[pos_])) {
        ++pos_;
    }
    if (pos_ >= text_.size()) {
        return;
    }
    const char separator = text_[pos_++];
    if (separator == '\r' && pos_ < text_.size() && text_[pos_] == '\n') {
        ++pos_;
    }
}

ProjectToken ProjectTokenizer::ReadQuoted()
{
    const qsizetype start = pos_ + 1;
    const qsizetype quote = text_.indexOf('"', start);
    const qsizetype end = quote < 0 ? text_.size() : quote;
    // Without a closing quote the item takes the rest of the text; otherwise pos_ lands just past
    // the quote, and SkipPastSeparator drops whatever stands before the separator.
    pos_ = quote < 0 ? end : end + 1;
    SkipPastSeparator();
    return {TokenKind::Quoted, text_.sliced(start, end - start)};
}

ProjectToken ProjectTokenizer::ReadPlain()
{
    const qsizetype start = pos_;
    while (pos_ < text_.size() && !IsSeparator(text_[pos_])) {
        ++pos_;
    }
    qsizetype end = pos_;
    // Next already skipped the leading blanks, so trimming the tail leaves the item trimmed on
    // both sides; an all-blank item becomes empty.
    while (end > start && IsBlank(text_[end - 1])) {
        --end;
    }
    SkipPastSeparator();
    return {TokenKind::Plain, text_.sliced(start, end - start)};
}

}  // namespace vellumo
