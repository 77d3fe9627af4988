// Text items of the project file hold only characters that Windows-1252 can write and never a
// double quote. Any other character is stored as an HTML numeric character reference ("&#1046;")
// and read back as itself; an ampersand that would otherwise read back as such a reference is
// stored as "&#38;". References to characters the code page holds (other than the double quote
// and the ampersand) are left alone, so text written by earlier versions reads unchanged.
#pragma once

#include <QString>
#include <QStringView>

namespace vellumo {

QString EscapeProjectText(QStringView text);
QString UnescapeProjectText(QStringView text);

}  // namespace vellumo
