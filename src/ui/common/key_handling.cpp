// F1, Ctrl+S, F9 and F12 in the tool windows: each window passes its key presses here with
// its name, and the table of the core says which of the keys that window answers.
#include "app/common_keys.h"
#include "canvas/zoom_grid.h"
#include "common/app_context.h"

#include <QKeyEvent>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

CommonKey CommonKeyOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_F1:
        return CommonKey::F1;
    case Qt::Key_S:
        return CommonKey::S;
    case Qt::Key_F9:
        return CommonKey::F9;
    case Qt::Key_F12:
        return CommonKey::F12;
    default:
        return CommonKey::Other;
    }
}

}  // namespace

bool HandleCommonKeys(AppContext& app, const QKeyEvent& event, QStringView windowName)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const CommonCommand command =
        CommonCommandFor(CommonKeyOf(event.key()), modifiers.testFlag(Qt::ControlModifier),
                         modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::AltModifier),
                         CommonKeysOf(windowName), SaveEnabled(app));
    switch (command) {
    case CommonCommand::ShowMainHelp:
        ShowHelp(app, u"mainhelp"_s);
        return true;
    case CommonCommand::Save:
        if (app.MainWindow != nullptr) {
            app.MainWindow->RunSaveCommand();
        }
        return true;
    case CommonCommand::ToggleGrid:
        ToggleGrid(app.Doc, app.Run, app.Canvas);
        RefreshCanvas(app);
        return true;
    case CommonCommand::Preview:
        PreviewPageInBrowser(app);
        return true;
    case CommonCommand::None:
        break;
    }
    return false;
}

}  // namespace vellumo
