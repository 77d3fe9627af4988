// The sorted lists of the list windows: each entry keeps the slot it was made from, so an entry
// always leads to its own box, whatever other boxes are named.
#pragma once

#include <QString>

#include <optional>
#include <vector>

class QListWidget;

namespace vellumo {

struct SlotEntry {
    QString Text;
    int Slot = -1;
};

// Alphabetical without regard to letter case; entries that compare equal keep slot order.
void SortWithoutCase(std::vector<SlotEntry>& entries);

// Replaces the list's entries by the sorted entries and selects the first.
void FillSlotList(QListWidget& list, std::vector<SlotEntry> entries);

// The slot of the selected entry.
std::optional<int> SelectedSlot(const QListWidget& list);

}  // namespace vellumo
