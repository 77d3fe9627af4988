#include "generate/frm_publish.h"

#include <QCheckBox>
#include <QLabel>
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
    auto* include = NewButton(u"CmdInclude"_s,
                              u"&Embed cascading style sheet code into the HTML file  "_s, this);
    auto* exclude = NewButton(u"CmdExclude"_s,
                              u"E&xclude cascading style sheet code from the HTML file"_s, this);
    auto* webServer = new QCheckBox(u"&Use web server image file path (from Page Setup) "_s, this);
    webServer->setObjectName(u"ChkWebServer"_s);
    webServer->setChecked(true);
    auto* cancel = NewButton(u"CmdCancel"_s, u"&Cancel"_s, this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    for (QWidget* control : {static_cast<QWidget*>(include), static_cast<QWidget*>(exclude),
                             static_cast<QWidget*>(webServer), static_cast<QWidget*>(cancel)}) {
        layout->addWidget(control);
    }

    // The choice closes before the folder is asked for.
    const auto choose = [this, webServer, chosen = std::move(chosen)](bool embed) {
        const bool webPath = webServer->isChecked();
        CloseWindow();
        chosen(embed, webPath);
    };
    connect(include, &QPushButton::clicked, this, [choose] { choose(true); });
    connect(exclude, &QPushButton::clicked, this, [choose] { choose(false); });
    connect(cancel, &QPushButton::clicked, this, &FrmPublish::CloseWindow);
    FinishControls(include, cancel);
    include->setFocus();
}

}  // namespace vellumo
