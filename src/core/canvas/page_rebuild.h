// Putting a page that was just read from a project file onto the canvas.
#pragma once

#include "canvas/canvas_model.h"
#include "canvas/canvas_pictures.h"
#include "model/page_document.h"
#include "model/run_state.h"

#include <QString>
#include <QStringView>

namespace vellumo {

// The label text of a rebuilt box: the label conversion after one more carriage-return pass,
// because the rebuild removes carriage returns twice.
QString RebuildLabelText(QStringView content, int listMarkerKind);

// Sizes and paints the view; for every text slot that is not never placed, places its hit frame
// and label, rebuilds Content from ContentForFile when that holds a file form (a read has
// already taken it, see TakeStoryFromFileForm), styles the label and gives it its text; for
// every image slot that is not never placed, places its box and shows its picture: an example
// picture from `programFolder`, none for a PNG, none when `probe` can't read it. The rebuild
// goes on past every failure. The caller closes the image box dialog and the text editor.
void RebuildPageView(PageDocument& doc, const RunState& run, CanvasModel& model,
                     const QString& programFolder, const PictureProbe& probe);

// Shows the page document as it is, after an undo or redo put back a whole page: the slots that
// are never placed are parked, the others placed, styled and labelled from their Content (as
// Place Text labels them); each box shows the picture a rebuild after reading would show (none
// for a PNG), read again only when the box shows another file; the grid, the margin lines and
// the focus marker follow the run state. `shown` is the page the canvas showed until now, when
// known: a box whose story is the same there keeps its label text, so that a step that changed
// one box costs one box's conversion however long the other stories are.
void ShowDocumentOnCanvas(PageDocument& doc, RunState& run, CanvasModel& model,
                          const QString& programFolder, const PictureProbe& probe,
                          const PageDocument* shown = nullptr);

}  // namespace vellumo
