#include "model/slot_list.h"

#include <QCollator>
#include <QListWidget>

#include <algorithm>

namespace vellumo {

void SortWithoutCase(std::vector<SlotEntry>& entries)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Folding the case first keeps the order free of case also where the collator of the
    // locale would tell the cases apart.
    std::stable_sort(entries.begin(), entries.end(), [&collator](const auto& a, const auto& b) {
        return collator.compare(a.Text.toCaseFolded(), b.Text.toCaseFolded()) < 0;
    });
}

void FillSlotList(QListWidget& list, std::vector<SlotEntry> entries)
{
    SortWithoutCase(entries);
    list.clear();
    for (const SlotEntry& entry : entries) {
        auto* item = new QListWidgetItem(entry.Text, &list);
        item->setData(Qt::UserRole, entry.Slot);
    }
    if (list.count() > 0) {
        list.setCurrentRow(0);
    }
}

std::optional<int> SelectedSlot(const QListWidget& list)
{
    const QListWidgetItem* item = list.currentItem();
    if (item == nullptr || !item->isSelected()) {
        return std::nullopt;
    }
    return item->data(Qt::UserRole).toInt();
}

}  // namespace vellumo
