#include "story/display_lines.h"

#include <QString>

namespace vellumo {
namespace {

// Whether a display line may start at `at`: not inside a surrogate pair, not on a mark that
// belongs to the letter before it.
bool CanStartAt(QStringView line, qsizetype at)
{
    const QChar c = line[at];
    return !c.isLowSurrogate() && !c.isMark();
}

// The end of the piece that starts at `start` in a line longer than `start + maxLength`.
qsizetype PieceEnd(QStringView line, qsizetype start, qsizetype maxLength)
{
    const qsizetype longest = start + maxLength;
    const QStringView window = line.sliced(start + maxLength / 2, maxLength - maxLength / 2);
    for (const QChar safe : {QChar(u'>'), QChar(u' ')}) {
        const qsizetype at = window.lastIndexOf(safe);
        if (at >= 0) {
            return start + maxLength / 2 + at + 1;
        }
    }
    qsizetype end = longest;
    while (end > start + 1 && !CanStartAt(line, end)) {
        --end;
    }
    return end;
}

}  // namespace

std::vector<qsizetype> DisplayBreaks(QStringView line, qsizetype maxLength)
{
    std::vector<qsizetype> breaks;
    if (maxLength < 2) {
        return breaks;
    }
    for (qsizetype start = 0; line.size() - start > maxLength;) {
        start = PieceEnd(line, start, maxLength);
        breaks.push_back(start);
    }
    return breaks;
}

QString WithoutDisplayBreaks(QStringView text, std::span<const qsizetype> breaks)
{
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    for (const qsizetype at : breaks) {
        out += text.sliced(from, at - from);
        from = at + 1;
    }
    out += text.sliced(from);
    return out;
}

bool IsLayoutReserved(QChar c)
{
    return c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1;
}

}  // namespace vellumo
