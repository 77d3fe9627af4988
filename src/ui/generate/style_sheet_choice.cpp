#include "generate/style_sheet_choice.h"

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

StyleSheetChoice AddStyleSheetChoice(QWidget& window, QVBoxLayout& layout)
{
    StyleSheetChoice choice;
    choice.Include = NewButton(
        u"CmdInclude"_s, u"&Embed cascading style sheet code into the HTML file  "_s, &window);
    choice.Exclude = NewButton(
        u"CmdExclude"_s, u"E&xclude cascading style sheet code from the HTML file"_s, &window);
    choice.WebServer =
        new QCheckBox(u"&Use web server image file path (from Page Setup) "_s, &window);
    choice.WebServer->setObjectName(u"ChkWebServer"_s);
    choice.WebServer->setChecked(true);
    choice.Cancel = NewButton(u"CmdCancel"_s, u"&Cancel"_s, &window);
    for (QWidget* control :
         {static_cast<QWidget*>(choice.Include), static_cast<QWidget*>(choice.Exclude),
          static_cast<QWidget*>(choice.WebServer), static_cast<QWidget*>(choice.Cancel)}) {
        layout.addWidget(control);
    }
    return choice;
}

}  // namespace vellumo
