#include "generate/text_builder.h"

#include <algorithm>
#include <array>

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
    // Digits are produced from the right; 20 places hold any 64-bit value and its sign.
    std::array<char16_t, 21> digits{};
    std::size_t start = digits.size();
    // Work on the magnitude as unsigned so that the most negative value does not overflow.
    std::uint64_t magnitude =
        value < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(value) : std::uint64_t(value);
    do {
        digits[--start] = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) {
        digits[--start] = u'-';
    }
    Add(QStringView(digits.data() + start, qsizetype(digits.size() - start)));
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
