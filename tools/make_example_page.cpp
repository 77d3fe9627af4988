// make_example_page: draws the example page's pictures and writes them with the page's project
// file into a folder (the data folder of the source tree when run by the developers).
//
//     make_example_page [FOLDER]
//
// The pictures are JPEG because Qt writes JPEG but not GIF, and the page view shows both.
#include "example_page.h"
#include "example_pictures.h"

#include "project/project_writer.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTextStream>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kJpegQuality = 92;

bool WritePicture(const QString& path, const QImage& image, QTextStream& errors)
{
    QImageWriter writer(path, "jpeg");
    writer.setQuality(kJpegQuality);
    writer.setOptimizedWrite(true);
    if (writer.write(image)) {
        return true;
    }
    errors << u"make_example_page: cannot write "_s << path << u": "_s << writer.errorString()
           << '\n';
    return false;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Drawing text needs the GUI library's fonts but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream errors(stderr);

    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() > 2) {
        errors << u"usage: make_example_page [FOLDER]\n"_s;
        return 2;
    }
    const QDir folder(arguments.size() == 2 ? arguments.at(1) : QDir::currentPath());
    if (!folder.exists()) {
        errors << u"make_example_page: no such folder: "_s << folder.path() << '\n';
        return 2;
    }

    const std::vector<vellumo::tools::ExamplePicture> pictures =
        vellumo::tools::DrawExamplePictures();
    for (const auto& picture : pictures) {
        if (!WritePicture(folder.filePath(picture.FileName), picture.Image, errors)) {
            return 1;
        }
        out << folder.filePath(picture.FileName) << '\n';
    }

    vellumo::PageDocument doc;
    vellumo::tools::BuildExamplePage(doc, pictures);
    const QString pagePath = folder.filePath(u"Example_Page.k62m"_s);
    const vellumo::WriteResult written = vellumo::SaveProjectFile(doc, pagePath);
    if (!written.Ok()) {
        errors << u"make_example_page: cannot write "_s << pagePath << u": "_s << written.Error
               << '\n';
        return 1;
    }
    out << pagePath << '\n';
    return 0;
}
