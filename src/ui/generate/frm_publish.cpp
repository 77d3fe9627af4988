/*
 * Builds the Publish choice: an explanation above the shared style sheet choice. The Include and
 * Exclude buttons read the web server box, close the window, and pass the caller's callback two
 * things: whether to embed the sheet and whether to use the web image path. Cancel only closes.
 * Unlike the Save HTML choice, this window writes no run flag itself.
 */
#include "generate/frm_publish.h"

#include "common/app_context.h"
#include "generate/style_sheet_choice.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {

FrmPublish::FrmPublish(AppContext& app, Chosen chosen)
    : ToolWindow(app, u"FrmPublish"_s, MenuLock::WhileOpen)
{
    setWindowTitle(u" Publish"_s);
    auto* explanation = new QLabel(
        u"The page goes into a folder of its own as index.html, with style1.css when the style "
        u"sheet is excluded, and a copy of every picture where the page looks for it."_s,
        this);
    explanation->setObjectName(u"LblPublish"_s);
    explanation->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    const StyleSheetChoice choice = AddStyleSheetChoice(*this, *layout, app.Run);

    // The choice closes before the folder is asked for.
    const auto choose = [this, webServer = choice.WebServer,
                         chosen = std::move(chosen)](bool embed) {
        // The tick is read before CloseWindow, so the callback gets it as a plain value and never
        // reads the box after the window has closed.
        const bool webPath = webServer->isChecked();
        CloseWindow();
        chosen(embed, webPath);
    };
    connect(choice.Include, &QPushButton::clicked, this, [choose] { choose(true); });
    connect(choice.Exclude, &QPushButton::clicked, this, [choose] { choose(false); });
    connect(choice.Cancel, &QPushButton::clicked, this, &FrmPublish::CloseWindow);
    FinishControls(choice.Include, choice.Cancel);
    choice.Include->setFocus();
}

}  // namespace vellumo
