// Run-at-a-time text transforms: copy everything up to the next character of interest in one
// append, so long texts with few special characters cost about a copy.
#pragma once

#include <QString>
#include <QStringView>

namespace vellumo {

// The index of the first character at or after `from` for which isSpecial(char16_t) holds,
// or text.size() when there is none.
template <typename IsSpecial>
qsizetype FindSpecial(QStringView text, qsizetype from, IsSpecial isSpecial)
{
    const char16_t* data = text.utf16();
    const qsizetype n = text.size();
    while (from < n && !isSpecial(data[from])) {
        ++from;
    }
    return from;
}

// The index of `c` at or after `from`, or text.size() when there is none (a vectorised search).
inline qsizetype FindChar(QStringView text, qsizetype from, char16_t c)
{
    const qsizetype at = text.indexOf(QChar(c), from);
    return at < 0 ? text.size() : at;
}

// Appends text[from, to) to out.
inline void AppendRun(QString& out, QStringView text, qsizetype from, qsizetype to)
{
    if (to > from) {
        out.append(text.sliced(from, to - from));
    }
}

}  // namespace vellumo
