// Style sheet text in a form the single-byte code page can hold.
#pragma once

#include <QString>
#include <QStringView>

namespace vellumo {

// Every character Windows-1252 cannot hold becomes a six-digit CSS escape ("\000416" for "Ж").
// A browser drops one whitespace character after an escape, so where a space, tab or line
// break follows one, an extra space is written for it to drop and the real one stays.
QString EscapeUnencodableCss(QStringView text);

}  // namespace vellumo
