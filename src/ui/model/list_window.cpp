/*
 * Builds the shared window of the two box lists: a list widget beside a column of Edit, Delete and
 * Close buttons. Edit and a double click both call the subclass's EditSelected, and Delete calls
 * its DeleteSelected. Subclasses fill the list through ShowEntries and read the choice back as a
 * slot number through Selected.
 */
#include "model/list_window.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {

ListWindow::ListWindow(AppContext& app, const Names& names)
    : ToolWindow(app, names.WindowName, MenuLock::None)
{
    list_ = new QListWidget(this);
    list_->setObjectName(names.ListName);
    list_->setSortingEnabled(false);  // the entries come sorted without regard to case
    auto* edit = new QPushButton(u"&Edit"_s, this);
    edit->setObjectName(u"CmdEdit"_s);
    delete_ = new QPushButton(u"&Delete"_s, this);
    delete_->setObjectName(u"CmdDelete"_s);
    auto* close = new QPushButton(u"&Close"_s, this);
    close->setObjectName(u"CmdClose"_s);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(edit);
    buttons->addWidget(delete_);
    buttons->addWidget(close);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    resize(320, 240);

    connect(edit, &QPushButton::clicked, this, [this] { EditSelected(); });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { EditSelected(); });
    // Delete is connected on the member pointer so that EnableDelete can grey it out later.
    connect(delete_, &QPushButton::clicked, this, [this] { DeleteSelected(); });
    connect(close, &QPushButton::clicked, this, &ListWindow::CloseWindow);
    FinishControls(edit, close);
}

void ListWindow::ShowEntries(std::vector<SlotEntry> entries)
{
    FillSlotList(*list_, std::move(entries));
    // Delete is enabled again on every fill, even an empty one. EditSelected may then disable it
    // for a locked box.
    EnableDelete(true);
}

std::optional<int> ListWindow::Selected() const
{
    // Empty when no entry is both current and selected. Otherwise it is the slot stored with the
    // entry, not its row.
    return SelectedSlot(*list_);
}

void ListWindow::EnableDelete(bool enabled)
{
    delete_->setEnabled(enabled);
}

}  // namespace vellumo
