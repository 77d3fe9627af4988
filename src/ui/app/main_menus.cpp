/*
 * Builds the main window's menu bar in the order it appears on screen and records every menu and
 * action in a MainMenus. BuildMainMenus calls the Build helpers and adds the bar commands in
 * between them, so the order of these calls is the order on the bar. Each helper writes the
 * pointers it creates into the struct. Every menu, entry and command gets an object name so it can
 * be found by name. SwitchedMenus later reads these pointers back into the list that is enabled
 * and disabled together.
 */
#include "app/main_menus.h"

#include "canvas/arrange.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// Both the menu and its bar action carry the name, because the action is what is enabled, disabled
// and listed by SwitchedMenus.
QMenu* AddMenu(QMenuBar& bar, const QString& name, const QString& caption)
{
    QMenu* menu = bar.addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

// The default empty key sequence leaves the entry without a shortcut.
QAction* AddEntry(QMenu* menu, const QString& name, const QString& caption,
                  const QKeySequence& shortcut = {})
{
    QAction* entry = menu->addAction(caption);
    entry->setObjectName(name);
    entry->setShortcut(shortcut);
    return entry;
}

// A command that stands on the menu bar itself.
QAction* AddCommand(QMenuBar& bar, const QString& name, const QString& caption)
{
    // QMenuBar::addAction puts a clickable command straight on the bar, with no drop-down.
    QAction* command = bar.addAction(caption);
    command->setObjectName(name);
    return command;
}

void AddSeparator(QMenu* menu, const QString& name)
{
    // Separators are named too, so that they can be found by name like the entries.
    menu->addSeparator()->setObjectName(name);
}

void BuildFileMenu(QMenuBar& bar, MainMenus& m)
{
    m.File = AddMenu(bar, u"File"_s, u"&File"_s);
    m.New2 = AddEntry(m.File, u"New2"_s, u"&New"_s, QKeySequence(Qt::CTRL | Qt::Key_N));
    m.Open2 = AddEntry(m.File, u"Open2"_s, u"&Open"_s, QKeySequence(Qt::CTRL | Qt::Key_O));
    m.SaveAs2 = AddEntry(m.File, u"SaveAs2"_s, u"&Save As"_s, QKeySequence(Qt::CTRL | Qt::Key_Z));
    m.Publish = AddEntry(m.File, u"Publish"_s, u"&Publish..."_s);
    AddSeparator(m.File, u"line"_s);
    m.Exit2 = AddEntry(m.File, u"Exit2"_s, u"&Exit"_s);
}

void BuildBoxMenus(QMenuBar& bar, MainMenus& m)
{
    m.TextBox = AddMenu(bar, u"TextBox"_s, u"T&ext Box"_s);
    m.TextBox2 = AddEntry(m.TextBox, u"TextBox2"_s, u"New"_s, QKeySequence(Qt::CTRL | Qt::Key_B));
    m.List2 = AddEntry(m.TextBox, u"List2"_s, u"List"_s, QKeySequence(Qt::CTRL | Qt::Key_I));
    m.DummyName = AddMenu(bar, u"DummyName"_s, u"Text &Class"_s);
    m.NewTextClass =
        AddEntry(m.DummyName, u"NewTextClass"_s, u"&New"_s, QKeySequence(Qt::CTRL | Qt::Key_W));
    m.ListClass =
        AddEntry(m.DummyName, u"ListClass"_s, u"&List"_s, QKeySequence(Qt::CTRL | Qt::Key_L));
    m.ImageBox = AddMenu(bar, u"ImageBox"_s, u"&Image Box "_s);
    m.NewImageBox =
        AddEntry(m.ImageBox, u"NewImageBox"_s, u"&New"_s, QKeySequence(Qt::CTRL | Qt::Key_F));
    m.ListImage =
        AddEntry(m.ImageBox, u"ListImage"_s, u"&List"_s, QKeySequence(Qt::CTRL | Qt::Key_G));
}

void BuildZoomMenu(QMenuBar& bar, MainMenus& m)
{
    m.Zoom = AddMenu(bar, u"Zoom"_s, u"&Zoom"_s);
    // Each zoom factor is turned into a percent for both the name and the caption; for example,
    // 0.75 gives "z75" and "75%". qRound keeps float error in the product from cutting the percent
    // down by one.
    for (std::size_t i = 0; i < kZoomChoices.size(); ++i) {
        const int percent = qRound(kZoomChoices[i] * 100);
        m.ZoomEntries[i] =
            AddEntry(m.Zoom, u"z"_s + QString::number(percent), QString::number(percent) + u'%');
    }
    AddSeparator(m.Zoom, u"RenderedTextLine"_s);
    m.RenderedText = AddEntry(m.Zoom, u"RenderedText"_s, u"Rendered &Text"_s,
                              QKeySequence(Qt::CTRL | Qt::Key_M));
    // Checkable, so the entry shows whether rendered text is on or off.
    m.RenderedText->setCheckable(true);
}

void BuildArrangeMenu(QMenuBar& bar, MainMenus& m)
{
    m.Arrange = AddMenu(bar, u"Arrange"_s, u"Arran&ge"_s);
    // The index moves in step with the core's list. at() throws std::out_of_range if the core
    // yields more entries than the fourteen slots.
    std::size_t i = 0;
    for (const ArrangeEntry& entry : ArrangeEntries()) {
        if (entry.SeparatorBefore) {
            // These separators come from the core's list and are left unnamed, unlike the ones
            // made by AddSeparator.
            m.Arrange->addSeparator();
        }
        // Only the Duplicate command gets a shortcut, Ctrl+Shift+D; every other Arrange entry has
        // none.
        const QKeySequence shortcut = entry.Command == ArrangeCommand::Duplicate
                                          ? QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D)
                                          : QKeySequence();
        m.ArrangeEntries.at(i++) = AddEntry(m.Arrange, entry.Name, entry.Caption, shortcut);
    }
}

void BuildHelpMenu(QMenuBar& bar, MainMenus& m)
{
    m.Help = AddMenu(bar, u"Help"_s, u"Help"_s);
    // F1 opens help, and the caption's trailing space is part of the caption as given.
    m.Help2 = AddEntry(m.Help, u"Help2"_s, u"Vellumo DTP Help "_s, QKeySequence(Qt::Key_F1));
    m.Example = AddEntry(m.Help, u"Example"_s, u"Example page"_s);
    m.ClearExample = AddEntry(m.Help, u"ClearExample"_s, u"Clear example page"_s);
    m.OrvexWeb =
        AddEntry(m.Help, u"OrvexWeb"_s, u"Orvex on the web"_s, QKeySequence(Qt::CTRL | Qt::Key_P));
    AddSeparator(m.Help, u"spacer"_s);
    m.About2 = AddEntry(m.Help, u"About2"_s, u"About"_s);
}

}  // namespace

QList<QAction*> MainMenus::SwitchedMenus() const
{
    // Drop-down menus take part through their menuAction and bar commands take part directly,
    // eighteen entries in all. It dereferences the menu pointers, so it needs a MainMenus filled
    // by BuildMainMenus.
    return {File->menuAction(),
            Edit->menuAction(),
            ImageBox->menuAction(),
            TextBox->menuAction(),
            DummyName->menuAction(),
            Preview,
            PageView,
            TextPreview,
            PageSetup,
            Zoom->menuAction(),
            Arrange->menuAction(),
            TextEditor,
            Background,
            LinkStyle,
            Scroll,
            SaveHTML,
            StyleSheet,
            Help->menuAction()};
}

MainMenus BuildMainMenus(QMenuBar& bar)
{
    // The struct only holds pointers; the menus and actions belong to the bar as their Qt parent,
    // so returning the struct by value copies no widgets.
    MainMenus m;
    BuildFileMenu(bar, m);
    // Save is placed on the bar right after the File menu.
    m.SaveVEL = AddCommand(bar, u"SaveVEL"_s, u"S&ave"_s);
    // Ctrl+Z is Save As, so undo takes the other key every desktop knows for it.
    m.Edit = AddMenu(bar, u"Edit"_s, u"E&dit"_s);
    m.Undo = AddEntry(m.Edit, u"Undo"_s, u"&Undo"_s, QKeySequence(Qt::ALT | Qt::Key_Backspace));
    m.Redo = AddEntry(m.Edit, u"Redo"_s, u"&Redo"_s, QKeySequence(Qt::CTRL | Qt::Key_Y));
    m.PageSetup = AddCommand(bar, u"PageSetup"_s, u"&Page Setup "_s);
    m.TextEditor = AddCommand(bar, u"TextEditor"_s, u"&Text Editor"_s);
    BuildBoxMenus(bar, m);
    m.Background = AddCommand(bar, u"Background"_s, u"&Background"_s);
    m.LinkStyle = AddCommand(bar, u"LinkStyle"_s, u"&Link Style"_s);
    m.Scroll = AddCommand(bar, u"Scroll"_s, u"&Scrollbars"_s);
    m.TextPreview = AddCommand(bar, u"TextPreview"_s, u"Bo&x Preview"_s);
    m.Preview = AddCommand(bar, u"Preview"_s, u"P&review"_s);
    m.PageView = AddCommand(bar, u"PageView"_s, u"Page Vie&w"_s);
    // AddCommand takes no shortcut, so F10 is set on Page View directly.
    m.PageView->setShortcut(QKeySequence(Qt::Key_F10));
    m.SaveHTML = AddCommand(bar, u"SaveHTML"_s, u"Save HT&ML"_s);
    m.StyleSheet = AddCommand(bar, u"StyleSheet"_s, u"Style S&heet"_s);
    BuildZoomMenu(bar, m);
    BuildArrangeMenu(bar, m);
    BuildHelpMenu(bar, m);
    return m;
}

}  // namespace vellumo
