// Every tool window of the program, opened the way the program opens it, on a page with a text
// box "kept" (slot 0), a text class and an image box, for the tests that check all of them.
#pragma once

#include "app_test_support.h"

#include "common/tool_windows.h"
#include "cssedit/cssedit_links.h"
#include "dialogs/dialog_links.h"
#include "dialogs/frm_color.h"
#include "generate/box_preview_links.h"
#include "generate/save_html.h"
#include "model/box_commands.h"
#include "story/frm_class_select.h"
#include "story/frm_hyperlink.h"
#include "story/frm_msg.h"
#include "story/frm_story.h"
#include "story/story_links.h"

namespace vellumo::test {

// The windows that stay open until the user closes them, by name.
inline const QStringList& CatalogueWindows()
{
    static const QStringList names{
        u"FrmText"_s,          u"FrmImage"_s,       u"FrmPageSize"_s,    u"FrmBackground"_s,
        u"FrmLink"_s,          u"FrmScroll"_s,      u"FrmColor"_s,       u"FrmColorValues"_s,
        u"FrmFont"_s,          u"FrmBorderStyle"_s, u"FrmTextDim"_s,     u"FrmImageDim"_s,
        u"FrmTextClassList"_s, u"FrmImageList"_s,   u"FrmName"_s,        u"FrmNameImage"_s,
        u"FrmDeleteBox"_s,     u"FrmImageDelete"_s, u"FrmPopupText"_s,   u"FrmPopupImage"_s,
        u"FrmStory"_s,         u"FrmHyperlink"_s,   u"FrmClassSelect"_s, u"FrmMsg"_s,
        u"FrmStyle"_s,         u"FrmMsg2"_s,        u"FrmDecision"_s,    u"FrmNew"_s,
        u"FrmQueryQuit"_s,     u"frmBrowser"_s,
    };
    return names;
}

// A text class in slot 1 and an image box beside the text box "kept" in slot 0, which is the
// one under edit.
inline void FillCataloguePage(TestProgram& program)
{
    AppContext& app = program.App();
    NewTextClass(app);
    NewImageBox(app);
    NewTextBox(app);
    program.Doc().TextItems[app.Run.TxtIndex].Name = u"kept"_s;
    CloseToolWindows(app, {u"FrmText"_s, u"FrmImage"_s});
    Settle();
}

inline FrmStory* Editor(TestProgram& program)
{
    OpenTextEditor(program.App());
    Settle();
    return FindToolWindow<FrmStory>(program.App());
}

// Opens the window of that name as the program does and returns it; null when it did not open.
inline QWidget* OpenCatalogueWindow(TestProgram& program, const QString& name)
{
    AppContext& app = program.App();
    const auto text = [&] {
        app.Run.TextActive = kTrue;
        return program.Doc().TextItems[app.Run.TxtIndex].Placed;
    };
    const auto image = [&] { app.Run.TextActive = kFalse; };
    if (name == u"FrmText") {
        text();
        LoadTextDialog(app);
        TextDialogEvent(app, BoxDialogEvent::ShowTextDialog);
    } else if (name == u"FrmImage") {
        image();
        ImageDialogEvent(app, BoxDialogEvent::ShowImageDialog);
    } else if (name == u"FrmPageSize") {
        program.Trigger(u"PageSetup"_s);
    } else if (name == u"FrmBackground") {
        program.Trigger(u"Background"_s);
    } else if (name == u"FrmLink") {
        program.Trigger(u"LinkStyle"_s);
    } else if (name == u"FrmScroll") {
        program.Trigger(u"Scroll"_s);
    } else if (name == u"FrmColor" || name == u"FrmColorValues") {
        text();
        OpenColourMixer(app, 1, [] {});
        Settle();
        if (name == u"FrmColorValues") {
            auto* sample = FindToolWindow<FrmColor>(app)->findChild<QWidget*>(u"PicColor"_s);
            QTest::mouseClick(sample, Qt::LeftButton, {}, QPoint(3, 3));
        }
    } else if (name == u"FrmFont") {
        text();
        OpenFontChooser(app);
    } else if (name == u"FrmBorderStyle") {
        text();
        OpenBorderStyleChooser(app);
    } else if (name == u"FrmTextDim") {
        text();
        OpenTextDim(app);
    } else if (name == u"FrmImageDim") {
        image();
        OpenImageDim(app);
    } else if (name == u"FrmTextClassList") {
        program.Trigger(u"ListClass"_s);
    } else if (name == u"FrmImageList") {
        program.Trigger(u"ListImage"_s);
    } else if (name == u"FrmName") {
        text();
        RenameTextSlot(app);
    } else if (name == u"FrmNameImage") {
        image();
        RenameImageSlot(app);
    } else if (name == u"FrmDeleteBox") {
        text();
        ConfirmDeleteText(app);
    } else if (name == u"FrmImageDelete") {
        image();
        ConfirmDeleteImage(app);
    } else if (name == u"FrmPopupText") {
        text();
        ShowTextPopup(app);
    } else if (name == u"FrmPopupImage") {
        image();
        ShowImagePopup(app);
    } else if (name == u"FrmStory") {
        program.Trigger(u"TextEditor"_s);
    } else if (name == u"FrmHyperlink") {
        OpenHyperlinkWindow(app, *Editor(program));
    } else if (name == u"FrmClassSelect") {
        OpenClassSelectWindow(app, *Editor(program));
    } else if (name == u"FrmMsg") {
        ShowStoryMessage(app, EditorMessageKind::TextNotFound, Editor(program));
    } else if (name == u"FrmStyle" || name == u"FrmMsg2") {
        program.Trigger(u"StyleSheet"_s);
        if (name == u"FrmMsg2") {
            ShowStyleMessage(app, program.ToolWindow(u"FrmStyle"_s));
        }
    } else if (name == u"FrmDecision") {
        program.Trigger(u"SaveHTML"_s);
    } else if (name == u"FrmNew") {
        program.Trigger(u"New2"_s);
    } else if (name == u"FrmQueryQuit") {
        program.Trigger(u"Exit2"_s);
    } else if (name == u"frmBrowser") {
        text();
        program.Trigger(u"TextPreview"_s);
    }
    Settle();
    if (QWidget* window = program.ToolWindow(name)) {
        return window;
    }
    // The box popups are panels of their own over the page, not tool windows.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

}  // namespace vellumo::test
