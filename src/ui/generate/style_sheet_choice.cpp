/*
 * Builds the style sheet question on a given window, adds its controls to the window's vertical
 * layout, and returns pointers to them so the caller can connect the buttons. NewButton and
 * NewCheckBox only set the object name, by which a control can be found. The two page form boxes
 * write into the RunState passed in as soon as they are toggled. The lambdas hold a reference to
 * that RunState, so it has to stay alive as long as the window does.
 */
#include "generate/style_sheet_choice.h"

#include "model/run_state.h"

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

QCheckBox* NewCheckBox(const QString& name, const QString& caption, QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

}  // namespace

StyleSheetChoice AddStyleSheetChoice(QWidget& window, QVBoxLayout& layout, RunState& run)
{
    StyleSheetChoice choice;
    choice.Include = NewButton(
        u"CmdInclude"_s, u"&Embed cascading style sheet code into the HTML file  "_s, &window);
    choice.Exclude = NewButton(
        u"CmdExclude"_s, u"E&xclude cascading style sheet code from the HTML file"_s, &window);
    choice.WebServer =
        new QCheckBox(u"&Use web server image file path (from Page Setup) "_s, &window);
    choice.WebServer->setObjectName(u"ChkWebServer"_s);
    // The web server box starts ticked each time; it is not read from run.
    choice.WebServer->setChecked(true);
    choice.Modern = NewCheckBox(u"ChkModern"_s, u"&Modern page (fits phones)"_s, &window);
    choice.Modern->setChecked(run.ModernPage == kTrue);
    choice.Centre = NewCheckBox(u"ChkCentre"_s, u"Ce&ntre the page"_s, &window);
    choice.Centre->setChecked(run.CentrePage == kTrue);
    // Only the modern page can be centred.
    choice.Centre->setEnabled(choice.Modern->isChecked());
    // These connections are tied to the window, so they end when the window is destroyed.
    // Unticking Modern disables Centre but leaves run.CentrePage as it was.
    QObject::connect(choice.Modern, &QCheckBox::toggled, &window,
                     [&run, centre = choice.Centre](bool ticked) {
                         run.ModernPage = ticked ? kTrue : kFalse;
                         centre->setEnabled(ticked);
                     });
    QObject::connect(choice.Centre, &QCheckBox::toggled, &window,
                     [&run](bool ticked) { run.CentrePage = ticked ? kTrue : kFalse; });
    choice.Cancel = NewButton(u"CmdCancel"_s, u"&Cancel"_s, &window);
    // The order of this list is the order of the controls from top to bottom.
    for (QWidget* control :
         {static_cast<QWidget*>(choice.Include), static_cast<QWidget*>(choice.Exclude),
          static_cast<QWidget*>(choice.WebServer), static_cast<QWidget*>(choice.Modern),
          static_cast<QWidget*>(choice.Centre), static_cast<QWidget*>(choice.Cancel)}) {
        layout.addWidget(control);
    }
    return choice;
}

}  // namespace vellumo
