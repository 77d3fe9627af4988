/*
 * Creates, resets and completes the page document's slots and keeps the run-state flags that say
 * which kinds of slot are in use. Placed is never saved: after a read, CompleteDocumentAfterRead
 * derives it from geometry, along with image addresses, web file names, default names and each
 * story from its file form. ResetPage puts the page and all 50 slots back to a new page's values,
 * and SyncSlotFlags recomputes the flags from Placed and Kind whenever slots change.
 */
#include "model/page_rules.h"

#include "model/content_form.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {

// Slots count from 0 and names from 1, so slot 0 is "text1".
QString DefaultTextName(int slot)
{
    return u"text"_s + QString::number(slot + 1);
}

QString DefaultImageName(int slot)
{
    return u"image"_s + QString::number(slot + 1);
}

// All four values must match the free defaults, so a box whose geometry equals them exactly is
// read back as a free slot.
bool IsFreeGeometry(std::int32_t top, std::int16_t left, std::int32_t height, std::int16_t width)
{
    return top == kFreeTop && left == kFreeLeft && height == kFreeHeight && width == kFreeWidth;
}

bool IsTextClass(const TextItem& item)
{
    return item.Kind == 1;
}

bool IsTextBox(const TextItem& item)
{
    return item.Kind == 0 && item.Placed;
}

bool IsFreeTextSlot(const TextItem& item)
{
    return item.Kind == 0 && !item.Placed;
}

TextItem NewTextItem(int slot)
{
    TextItem item;
    item.Name = DefaultTextName(slot);
    return item;
}

ImageItem NewImageItem(int slot)
{
    ImageItem item;
    item.Name = DefaultImageName(slot);
    return item;
}

// Example: zoom 1.5 gives 22.5, which rounds to 22, not 23.
std::int16_t TwipsPerPixelFor(float zoomFactor)
{
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<std::int16_t>(std::nearbyint(zoomFactor * 15.0F));
}

void ResetPage(PageDocument& doc, RunState& run)
{
    run.TwipsPerPixel = TwipsPerPixelFor(run.ZoomFactor);
    run.CaptionBase = kProgramTitle;

    doc.StandardsMode = kTrue;
    run.TextClassesExist = kFalse;
    run.TextBoxesExist = kFalse;
    run.ImageBoxesExist = kFalse;
    run.UseWebImagePath = kTrue;

    doc.PageBackColor = {255, 255, 255};
    doc.BackgroundImageFile.clear();
    doc.BackgroundImageUrl.clear();
    doc.PageTitle.clear();
    doc.WebImagePath.clear();
    doc.MarginLeft = 0;
    doc.MarginTop = 0;

    doc.ScrollbarActive = kFalse;
    doc.ScrollbarScheme = {};
    doc.LinkStyleActive = kFalse;
    // Each link state returns to its defaults except Transparent, which survives the reset.
    for (LinkState* state : {&doc.LinkStyle.Link, &doc.LinkStyle.Visited, &doc.LinkStyle.Hover}) {
        const Flag transparent = state->Transparent;
        *state = LinkState{};
        state->Transparent = transparent;
    }

    doc.PageHeight = 1000;
    doc.PageWidth = 700;
    doc.GridSize = 0;

    // Only slots 0 to 49 are reset, so the property clipboard in slot 50 is kept; each text slot
    // keeps its ListState and each image slot its ImageUrl.
    for (int i = 0; i < kSlotCount; ++i) {
        TextItem& text = doc.TextItems[i];
        const std::int16_t listState = text.ListState;
        text = NewTextItem(i);
        text.ListState = listState;

        ImageItem& image = doc.ImageItems[i];
        const QString imageUrl = image.ImageUrl;
        image = NewImageItem(i);
        image.ImageUrl = imageUrl;
    }
}

// The same reset, but the page is titled with the program title.
void ResetPageForStartup(PageDocument& doc, RunState& run)
{
    ResetPage(doc, run);
    doc.PageTitle = kProgramTitle;
    doc.StandardsMode = kTrue;
}

// Counts placed text classes as well, unlike PageHasPlacedBoxes, which counts only text boxes of
// Kind 0 and image boxes.
bool PageHasItems(const PageDocument& doc)
{
    for (int i = 0; i < kSlotCount; ++i) {
        if (doc.TextItems[i].Placed || doc.ImageItems[i].Placed) {
            return true;
        }
    }
    return false;
}

bool PageHasPlacedBoxes(const PageDocument& doc)
{
    for (int i = 0; i < kSlotCount; ++i) {
        if (IsTextBox(doc.TextItems[i]) || doc.ImageItems[i].Placed) {
            return true;
        }
    }
    return false;
}

QString BackgroundImageUrlFor(const QString& backgroundImageFile)
{
    QString url = u"file://"_s + backgroundImageFile;
    return url.replace(u'\\', u'/');
}

QString ImageUrlFor(const QString& imageFile, const QString& programFolder)
{
    // Example-picture names are resolved against the program folder, other files are used as
    // given; backslashes then become slashes.
    QString url = imageFile.startsWith(kExamplePicturePrefix)
                      ? u"file://"_s + programFolder + u'/' + imageFile
                      : u"file://"_s + imageFile;
    return url.replace(u'\\', u'/');
}

QString WebFileNameFor(const QString& imageFile, int webFileNameStart)
{
    // The start is 1-based: in "C:/pics/a.gif" a start of 9 gives "a.gif"; 0 or past the end gives
    // an empty name.
    if (webFileNameStart < 1 || webFileNameStart > imageFile.size()) {
        return {};
    }
    return imageFile.mid(webFileNameStart - 1);
}

void CompleteDocumentAfterRead(PageDocument& doc, RunState& run, const QString& programFolder)
{
    doc.BackgroundImageUrl = BackgroundImageUrlFor(doc.BackgroundImageFile);
    for (int i = 0; i < kSlotCount; ++i) {
        TextItem& text = doc.TextItems[i];
        ImageItem& image = doc.ImageItems[i];
        image.ImageUrl = ImageUrlFor(image.ImageFile, programFolder);
        image.WebFileName = WebFileNameFor(image.ImageFile, image.WebFileNameStart);
        // A name read as empty or "0" becomes the slot's default name.
        if (text.Name.isEmpty() || text.Name == u"0"_s) {
            text.Name = DefaultTextName(i);
        }
        if (image.Name.isEmpty() || image.Name == u"0"_s) {
            image.Name = DefaultImageName(i);
        }
        // Content is rebuilt from ContentForFile, which is left empty.
        TakeStoryFromFileForm(text);
        text.Placed = !IsFreeGeometry(text.Top, text.Left, text.Height, text.Width);
        image.Placed = !IsFreeGeometry(image.Top, image.Left, image.Height, image.Width);
        if (IsTextClass(text)) {
            run.TextClassesExist = kTrue;
        }
        if (image.Placed) {
            run.ImageBoxesExist = kTrue;
        }
    }
    // Set after every read whatever the slots hold; SyncSlotFlags derives it from Placed instead.
    run.TextBoxesExist = kTrue;
}

void SyncSlotFlags(const PageDocument& doc, RunState& run)
{
    run.TextBoxesExist = kFalse;
    run.TextClassesExist = kFalse;
    run.ImageBoxesExist = kFalse;
    for (int i = 0; i < kSlotCount; ++i) {
        const TextItem& text = doc.TextItems[i];
        // A placed class counts only as a class, never as a text box, and unplaced slots set no
        // flag.
        if (text.Placed && IsTextClass(text)) {
            run.TextClassesExist = kTrue;
        } else if (text.Placed) {
            run.TextBoxesExist = kTrue;
        }
        if (doc.ImageItems[i].Placed) {
            run.ImageBoxesExist = kTrue;
        }
    }
}

}  // namespace vellumo
