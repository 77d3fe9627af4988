// Small appenders shared by the style sheet and page generators. They write straight into the
// text under construction so that building a page allocates once, however many numbers and
// colours it holds.
#pragma once

#include "model/page_document.h"

#include <QString>
#include <QStringView>

#include <cstdint>

namespace vellumo {

// Plain decimal: a minus sign for negative values, no separators, no leading zeros.
void AppendNumber(QString& out, std::int64_t value);

// "rgb(" + red, green and blue separated by `separator` + ")".
void AppendRgb(QString& out, const RgbColor& color, QStringView separator = u",");

// The line break of every generated text.
inline constexpr QStringView kCrLf = u"\r\n";

}  // namespace vellumo
