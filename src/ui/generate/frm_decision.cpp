/*
 * Builds the Save HTML choice on the shared style sheet choice. Each of its buttons closes the
 * window. Include then saves with the sheet embedded, and Exclude saves with it linked. Meanwhile
 * the web server box keeps the run's web image path flag in step with its tick.
 */
#include "generate/frm_decision.h"

#include "common/app_context.h"
#include "generate/save_html.h"
#include "generate/style_sheet_choice.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {

FrmDecision::FrmDecision(AppContext& app) : ToolWindow(app, u"FrmDecision"_s, MenuLock::WhileOpen)
{
    setWindowTitle(u" Save HTML"_s);
    auto* layout = new QVBoxLayout(this);
    const StyleSheetChoice choice = AddStyleSheetChoice(*this, *layout, app.Run);

    // The flag is set to true each time the window is built, and after that only a toggle of the
    // web server box changes it.
    app.Run.UseWebImagePath = kTrue;
    connect(choice.WebServer, &QCheckBox::toggled, this,
            [&app](bool ticked) { app.Run.UseWebImagePath = ticked ? kTrue : kFalse; });
    // The choice closes before the file dialog opens.
    const auto saveWith = [this, &app](bool embed) {
        CloseWindow();
        SaveHtml(app, embed);
    };
    connect(choice.Include, &QPushButton::clicked, this, [saveWith] { saveWith(true); });
    connect(choice.Exclude, &QPushButton::clicked, this, [saveWith] { saveWith(false); });
    connect(choice.Cancel, &QPushButton::clicked, this, &FrmDecision::CloseWindow);
    FinishControls(choice.Include, choice.Cancel);
    choice.Include->setFocus();
}

}  // namespace vellumo
