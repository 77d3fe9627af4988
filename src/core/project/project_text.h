// Text items of the project file other than stories. Each holds what was typed, in Windows-1252,
// and never a double quote, which would end the item.
//
// A character the code page cannot hold is stored as a decimal reference and read back as the
// character; a reference that was typed and would read so gets one more leading zero (see
// io/char_reference.h). Every other reference a person typed ("&#34;", "&#38;amp;") stays text.
//
// A double quote is stored as "&#34;" and reads back as those five characters: the code page
// holds the quote, so the reference stays text, and a page shows it as a quote wherever the
// text goes into HTML, where an unescaped quote would end an attribute.
#pragma once

#include <QString>
#include <QStringView>

namespace vellumo {

QString EscapeProjectText(QStringView text);

// Works in place when `stored` is not shared.
QString UnescapeProjectText(QString stored);

}  // namespace vellumo
