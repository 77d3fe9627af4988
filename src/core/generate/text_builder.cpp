#include "generate/text_builder.h"

#include <algorithm>

namespace vellumo {

TextBuilder::TextBuilder(qsizetype capacity)
{
    // resize() leaves the new characters uninitialised; they are all written before Take().
    text_.resize(std::max<qsizetype>(capacity, 64));
    end_ = reinterpret_cast<char16_t*>(text_.data());
    limit_ = end_ + text_.size();
}

void TextBuilder::Grow(qsizetype more)
{
    const qsizetype used = end_ - reinterpret_cast<char16_t*>(text_.data());
    text_.resize(std::max(2 * text_.size(), used + more));
    end_ = reinterpret_cast<char16_t*>(text_.data()) + used;
    limit_ = reinterpret_cast<char16_t*>(text_.data()) + text_.size();
}

void TextBuilder::AddNumber(std::int64_t value)
{
    // A sign and 19 digits hold any 64-bit value.
    Reserve(20);
    // Work on the magnitude as unsigned so that the most negative value does not overflow.
    std::uint64_t magnitude =
        value < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(value) : std::uint64_t(value);
    if (value < 0) {
        *end_++ = u'-';
    }
    int digits = 1;
    for (std::uint64_t rest = magnitude; rest >= 10; rest /= 10) {
        ++digits;
    }
    end_ += digits;
    char16_t* digit = end_;
    do {
        *--digit = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
}

void TextBuilder::AddRgb(const RgbColor& color, QStringView separator)
{
    Add(u"rgb(");
    AddNumber(color.Red);
    Add(separator);
    AddNumber(color.Green);
    Add(separator);
    AddNumber(color.Blue);
    Add(u')');
}

QString TextBuilder::Take()
{
    text_.resize(end_ - reinterpret_cast<char16_t*>(text_.data()));
    end_ = limit_ = nullptr;
    return std::move(text_);
}

}  // namespace vellumo
