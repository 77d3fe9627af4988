// Which selections of the markup box the editor's commands accept.
#pragma once

#include <QStringView>

namespace vellumo {

// A selection a command can work on: anything but nothing, one to three spaces, a lone "<" or
// a lone ">". A longer run of spaces is usable. Wrapping, dialog commands and Cut need it.
bool IsUsableSelection(QStringView selected);

// What Copy accepts: anything but nothing or one to three spaces; a lone "<" or ">" is copied.
bool IsCopyableSelection(QStringView selected);

// Whether Place Text takes the whole text instead of the selection: when nothing, one space or
// two spaces are selected. Three spaces, or a lone "<", are placed as they are.
bool PlacesWholeText(QStringView selected);

}  // namespace vellumo
