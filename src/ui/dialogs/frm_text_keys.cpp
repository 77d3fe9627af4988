// The keys of FrmText. They are actions of the window itself, so that while the focus is in the
// dialog they win over the main window's menu shortcuts (Ctrl+N, Ctrl+B, Ctrl+I, Ctrl+O and
// Ctrl+L are New, a new text box, the lists and Open there). F1, Ctrl+S, F9 and F12 are the
// common keys of every tool window.
#include "dialogs/frm_text.h"

#include <QAction>

#include <functional>

namespace vellumo {
namespace {

struct DialogKey {
    QKeyCombination Key;
    std::function<void(FrmText&)> Run;
};

}  // namespace

void FrmText::AddKeys()
{
    const DialogKey keys[] = {
        {Qt::Key_F5, [](FrmText& w) { w.StepFontSizeByKey(-1); }},
        {Qt::Key_F6, [](FrmText& w) { w.StepFontSizeByKey(1); }},
        {Qt::CTRL | Qt::Key_U, [](FrmText& w) { w.SetLocked(false); }},
        {Qt::CTRL | Qt::Key_K, [](FrmText& w) { w.SetLocked(true); }},
        {Qt::CTRL | Qt::Key_N,
         [](FrmText& w) { w.ChooseFontStyle(FontStyleChoice::Regular, false); }},
        {Qt::CTRL | Qt::Key_B, [](FrmText& w) { w.ChooseFontStyle(FontStyleChoice::Bold, false); }},
        {Qt::CTRL | Qt::Key_I,
         [](FrmText& w) { w.ChooseFontStyle(FontStyleChoice::Italic, false); }},
        {Qt::CTRL | Qt::Key_O,
         [](FrmText& w) { w.ChooseFontStyle(FontStyleChoice::BoldItalic, false); }},
        {Qt::CTRL | Qt::Key_L, [](FrmText& w) { w.ChooseAlignment(0); }},
        {Qt::CTRL | Qt::Key_C, [](FrmText& w) { w.ChooseAlignment(1); }},
        {Qt::CTRL | Qt::Key_R, [](FrmText& w) { w.ChooseAlignment(2); }},
        {Qt::CTRL | Qt::Key_J, [](FrmText& w) { w.ChooseAlignment(3); }},
        // The position dialog from the keyboard, as a double click on the position area opens it.
        {Qt::CTRL | Qt::SHIFT | Qt::Key_P, [](FrmText& w) { w.OpenPositionDialog(false); }},
    };
    for (const DialogKey& key : keys) {
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(key.Key));
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, [this, run = key.Run] { run(*this); });
        addAction(action);
    }
}

// F5 and F6 step the size by one; unlike the step buttons they leave an auto-height box's
// height alone.
void FrmText::StepFontSizeByKey(int delta)
{
    TextItem& item = Item();
    item.FontSize = SteppedFontSize(item.FontSize, delta);
    ShowFontSize(false);
}

}  // namespace vellumo
