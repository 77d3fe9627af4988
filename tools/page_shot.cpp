// Photographs a web page as a browser window of a given size shows it, for the README and the
// help pages (the modern page at the width of a phone):
//   ninja page_shot && build/bin/page_shot PAGE.html WIDTH HEIGHT OUT.png
// Needs a display (Xvfb); the window is drawn at the top-left corner of the screen and taken
// from the screen, as the user would see it.
#include <QApplication>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <QUrl>
#include <QWebEngineView>

int main(int argc, char* argv[])
{
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    QTextStream errors(stderr);
    if (args.size() != 5) {
        errors << "usage: page_shot PAGE.html WIDTH HEIGHT OUT.png\n";
        return 2;
    }
    const int width = args[2].toInt();
    const int height = args[3].toInt();
    QWebEngineView view;
    view.setWindowFlag(Qt::FramelessWindowHint);
    view.setGeometry(0, 0, width, height);
    view.show();
    int status = 1;
    QObject::connect(&view, &QWebEngineView::loadFinished, &app, [&](bool ok) {
        if (!ok) {
            errors << "page_shot: cannot load " << args[1] << '\n';
            app.exit(1);
            return;
        }
        // The pictures and the first paint, then the screen under the window.
        QTimer::singleShot(1500, &app, [&] {
            const QPixmap shot = view.screen()->grabWindow(0, view.x(), view.y(), width, height);
            status = shot.save(args[4]) ? 0 : 1;
            app.exit(status);
        });
    });
    view.load(QUrl::fromLocalFile(args[1]));
    return QApplication::exec() == 0 ? status : 1;
}
