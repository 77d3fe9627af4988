#include "project/file_caption.h"

#include "model/page_document.h"

#include <QList>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

constexpr qsizetype kShortenFrom = 75;
constexpr qsizetype kHeadLength = 30;
constexpr qsizetype kTailLength = 42;

// Where each character of the text begins. A surrogate pair is one character, so shortening
// never cuts a character in half.
QList<qsizetype> CharacterStarts(QStringView text)
{
    QList<qsizetype> starts;
    starts.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool secondHalf = i > 0 && text[i].isLowSurrogate() && text[i - 1].isHighSurrogate();
        if (!secondHalf) {
            starts.append(i);
        }
    }
    return starts;
}

}  // namespace

QString CaptionBaseForFile(const QString& path)
{
    const QString prefix = kProgramTitle + u" - "_s;
    const QList<qsizetype> starts = CharacterStarts(path);
    if (starts.size() < kShortenFrom) {
        return prefix + path;
    }
    return prefix + path.first(starts[kHeadLength]) + u"...."_s +
           path.sliced(starts[starts.size() - kTailLength]);
}

void SetFileCaption(RunState& run, const QString& path)
{
    run.CaptionBase = CaptionBaseForFile(path);
}

}  // namespace vellumo
