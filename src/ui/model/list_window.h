// What the two list windows share: a sorted list of boxes with "&Edit" (the default, also a
// double click), "&Delete" and "&Close" (also Escape).
#pragma once

#include "common/tool_window.h"
#include "model/slot_list.h"

class QListWidget;

namespace vellumo {

class ListWindow : public ToolWindow {
    Q_OBJECT

  public:
    struct Names {
        QString WindowName;
        QString ListName;
    };
    ListWindow(AppContext& app, const Names& names);

    // Makes the selected entry's box the current one.
    virtual void EditSelected() = 0;

  protected:
    virtual void DeleteSelected() = 0;

    // New entries, the first one selected, "&Delete" enabled.
    void ShowEntries(std::vector<SlotEntry> entries);
    std::optional<int> Selected() const;
    void EnableDelete(bool enabled);

  private:
    QListWidget* list_ = nullptr;
    QPushButton* delete_ = nullptr;
};

}  // namespace vellumo
