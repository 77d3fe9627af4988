// The page-wide rules of the document: the new-page reset, the aggregate tests over the slots
// and the values derived from stored ones.
#pragma once

#include "model/page_document.h"
#include "model/run_state.h"

#include <QString>

namespace vellumo {

QString DefaultTextName(int slot);   // "text1" .. "text50"
QString DefaultImageName(int slot);  // "image1" .. "image50"

// A text or image slot with exactly this geometry holds nothing.
bool IsFreeGeometry(std::int32_t top, std::int16_t left, std::int32_t height, std::int16_t width);

bool IsTextClass(const TextItem& item);
bool IsTextBox(const TextItem& item);
bool IsFreeTextSlot(const TextItem& item);

// New-page values of one slot. Fields that survive a reset or a deletion (ListState,
// ImageUrl) are the caller's to keep.
TextItem NewTextItem(int slot);
ImageItem NewImageItem(int slot);

// Turns the document into a new page in place. Keeps the settings a user carries from page to
// page (margins shown, snapping, hex colour values, background mode, link transparency, story
// colour, palette), every ListState and ImageUrl, and the property clipboard.
void ResetPage(PageDocument& doc, RunState& run);

// The page of a freshly started program: a new page titled with the program's name.
void ResetPageForStartup(PageDocument& doc, RunState& run);

bool PageHasItems(const PageDocument& doc);
bool PageHasPlacedBoxes(const PageDocument& doc);

// 15 × zoom, rounded to the nearest whole number with halves to even.
std::int16_t TwipsPerPixelFor(float zoomFactor);

// "file://" + the path, with every "\" turned into "/".
QString BackgroundImageUrlFor(const QString& backgroundImageFile);
// As above; a picture of the example page is looked for in the program folder.
QString ImageUrlFor(const QString& imageFile, const QString& programFolder);
// The part of the file from the 1-based start to the end; empty when start is 0 or past the end.
QString WebFileNameFor(const QString& imageFile, int webFileNameStart);

// After a project has been read: the derived values of the page and of every image slot, the
// default names for empty or "0" names, the Placed flags and the list flags.
// TextBoxesExist, TextClassesExist and ImageBoxesExist as the page's slots say (after an undo or
// redo put back a page with other boxes).
void SyncSlotFlags(const PageDocument& doc, RunState& run);

void CompleteDocumentAfterRead(PageDocument& doc, RunState& run, const QString& programFolder);

}  // namespace vellumo
