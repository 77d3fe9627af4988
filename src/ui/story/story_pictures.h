// The pictures of the editor's picture buttons: the symbol each symbol button inserts, and a
// magnifying glass on the find button.
#pragma once

#include <QIcon>

namespace vellumo {

QIcon SymbolPicture(int index);
QIcon FindPicture();

}  // namespace vellumo
