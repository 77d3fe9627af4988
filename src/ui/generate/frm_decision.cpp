#include "generate/frm_decision.h"

#include "common/app_context.h"
#include "generate/save_html.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

QPushButton* NewButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

}  // namespace

FrmDecision::FrmDecision(AppContext& app) : ToolWindow(app, u"FrmDecision"_s, MenuLock::WhileOpen)
{
    setWindowTitle(u" Save HTML"_s);
    auto* include = NewButton(u"CmdInclude"_s,
                              u"&Embed cascading style sheet code into the HTML file  "_s, this);
    auto* exclude = NewButton(u"CmdExclude"_s,
                              u"E&xclude cascading style sheet code from the HTML file"_s, this);
    auto* webServer = new QCheckBox(u"&Use web server image file path (from Page Setup) "_s, this);
    webServer->setObjectName(u"ChkWebServer"_s);
    auto* cancel = NewButton(u"CmdCancel"_s, u"&Cancel"_s, this);

    auto* layout = new QVBoxLayout(this);
    for (QWidget* control : {static_cast<QWidget*>(include), static_cast<QWidget*>(exclude),
                             static_cast<QWidget*>(webServer), static_cast<QWidget*>(cancel)}) {
        layout->addWidget(control);
    }

    webServer->setChecked(true);
    app.Run.UseWebImagePath = kTrue;
    connect(webServer, &QCheckBox::toggled, this,
            [&app](bool ticked) { app.Run.UseWebImagePath = ticked ? kTrue : kFalse; });
    // The choice closes before the file dialog opens.
    const auto saveWith = [this, &app](bool embed) {
        CloseWindow();
        SaveHtml(app, embed);
    };
    connect(include, &QPushButton::clicked, this, [saveWith] { saveWith(true); });
    connect(exclude, &QPushButton::clicked, this, [saveWith] { saveWith(false); });
    connect(cancel, &QPushButton::clicked, this, &FrmDecision::CloseWindow);
    FinishControls(include, cancel);
    include->setFocus();
}

}  // namespace vellumo
