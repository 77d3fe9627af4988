// The pictures of the example page, drawn from gradients, shapes and text so that they can be
// made again on any machine and carry no one else's rights.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace vellumo::tools {

struct ExamplePicture {
    QString FileName;  // bare file name with the example-picture prefix
    QImage Image;
};

QImage DrawLogo();        // the club's badge, square
QImage DrawBanner();      // a meadow at sunrise under a wide dusk-blue sky
QImage DrawGarden();      // a flower border in front of a lawn and trees
QImage DrawSunflowers();  // three sunflowers against a summer sky

// Every picture of the example page, named as the page refers to them.
std::vector<ExamplePicture> DrawExamplePictures();

}  // namespace vellumo::tools
