// vellumo-dtp: the desktop program. For now a main window that holds the page view; it opens
// a project named on the command line.
#include "canvas/box_creation.h"
#include "canvas/canvas_model.h"
#include "canvas/page_rebuild.h"
#include "canvas/page_view.h"
#include "canvas/web_fonts.h"
#include "canvas/zoom_grid.h"
#include "io/program_folder.h"
#include "model/page_document.h"
#include "model/page_rules.h"
#include "model/run_state.h"
#include "project/project_reader.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QScrollArea>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

// The whole command line names the project; surrounding double quotes are removed.
QString ProjectPathFrom(const QStringList& arguments)
{
    QString path = arguments.mid(1).join(u' ');
    if (path.size() >= 2 && path.startsWith(u'"') && path.endsWith(u'"')) {
        path = path.mid(1, path.size() - 2);
    }
    return path;
}

void OpenProject(PageDocument& doc, RunState& run, CanvasModel& model, PageView& view,
                 const QString& path)
{
    const QString programFolder = ProgramFolder();
    const ProjectReadResult result = ReadProjectFile(doc, run, path, programFolder);
    RebuildPageView(doc, run, model, programFolder, view.PictureLoader());
    LayoutGrid(doc, run, model);
    view.ShowChanges();
    if (!result.Accepted) {
        QMessageBox::critical(nullptr, result.ErrorTitle, result.ErrorText);
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Vellumo DTP"_s);
    InstallWebFontSubstitutes();

    PageDocument doc;
    RunState run;
    ResetPageForStartup(doc, run);
    CanvasModel model = NewCanvasModel(run.TwipsPerPixel);
    ResetCanvas(doc, run, model);

    QMainWindow window;
    auto* scroll = new QScrollArea(&window);
    auto* view = new PageView(doc, run, model);
    run.ZoomFactor = 1.0F;
    ApplyZoom(doc, run, model, view->PictureLoader());
    view->ShowChanges();
    scroll->setWidget(view);
    window.setCentralWidget(scroll);
    window.resize(1000, 750);

    const QString path = ProjectPathFrom(QApplication::arguments());
    if (!path.isEmpty()) {
        OpenProject(doc, run, model, *view, path);
    }
    window.setWindowTitle(run.MainCaption());
    window.show();
    return QApplication::exec();
}
