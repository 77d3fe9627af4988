#include "generate/text_append.h"

#include <array>

namespace vellumo {

void AppendNumber(QString& out, std::int64_t value)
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
    out.append(QStringView(digits.data() + start, qsizetype(digits.size() - start)));
}

void AppendRgb(QString& out, const RgbColor& color, QStringView separator)
{
    out.append(u"rgb(");
    AppendNumber(out, color.Red);
    out.append(separator);
    AppendNumber(out, color.Green);
    out.append(separator);
    AppendNumber(out, color.Blue);
    out.append(u')');
}

}  // namespace vellumo
