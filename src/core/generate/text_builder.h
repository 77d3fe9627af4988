// The writer behind the style sheet and page generators. A page is built from thousands of
// short pieces; writing them straight into one preallocated buffer keeps the cost of a whole
// page close to that of copying its characters once.
#pragma once

#include "model/page_document.h"

#include <QString>
#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace vellumo {

class TextBuilder {
  public:
    // `capacity` is a guess of the final length; the buffer grows when it is exceeded.
    explicit TextBuilder(qsizetype capacity);

    // A string literal: its length is known at compile time.
    template <std::size_t N> void Add(const char16_t (&literal)[N])
    {
        Add(QStringView(literal, qsizetype(N - 1)));
    }
    void Add(QStringView text)
    {
        // An empty view may have no data pointer at all, which memcpy must not be given.
        if (text.isEmpty()) {
            return;
        }
        Reserve(text.size());
        std::memcpy(end_, text.data(), std::size_t(text.size()) * sizeof(char16_t));
        end_ += text.size();
    }
    void Add(char16_t c)
    {
        Reserve(1);
        *end_++ = c;
    }

    // Plain decimal: a minus sign for negative values, no separators, no leading zeros.
    void AddNumber(std::int64_t value);

    // "rgb(" + red, green and blue separated by `separator` + ")".
    void AddRgb(const RgbColor& color, QStringView separator = u",");

    // The text written so far. Ends the building: call it once, last.
    QString Take();

  private:
    void Reserve(qsizetype more)
    {
        if (limit_ - end_ < more) {
            Grow(more);
        }
    }
    void Grow(qsizetype more);

    QString text_;  // sized to its capacity; only the part before end_ is written
    char16_t* end_ = nullptr;
    char16_t* limit_ = nullptr;
};

// The line break of every generated text.
inline constexpr char16_t kCrLf[] = u"\r\n";

}  // namespace vellumo
