// The example page: a small club's home page that uses what the program offers (styled text
// boxes, text classes applied inside stories, linked pictures, link colours), laid out as a
// user would lay it out on the canvas.
#pragma once

#include "example_pictures.h"

#include "model/page_document.h"

#include <vector>

namespace vellumo::tools {

// Builds the page into `doc` (reset first). Each picture's image box takes the picture's size;
// the pictures are referred to by their bare file names, which the program finds in its own
// folder.
void BuildExamplePage(PageDocument& doc, const std::vector<ExamplePicture>& pictures);

}  // namespace vellumo::tools
