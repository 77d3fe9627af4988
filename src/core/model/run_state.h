// The values of the running program that several windows share and that are never saved:
// the slot under edit, which lists exist, file paths, pending actions and the switches of
// page generation. One instance lives for the whole process.
#pragma once

#include "model/page_document.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace vellumo {

// A point or distance on the canvas, in twips.
struct CanvasPoint {
    double X = 0;
    double Y = 0;
    friend bool operator==(const CanvasPoint&, const CanvasPoint&) = default;
};

// The last mouse-up on an empty part of the page, with the scale of that moment.
struct PagePoint {
    CanvasPoint Point;
    std::int16_t TwipsPerPixel = 0;
    friend bool operator==(const PagePoint&, const PagePoint&) = default;
};

struct RunState {
    std::int16_t TxtIndex = 0;
    std::int16_t ImgIndex = 0;
    Flag TextActive = kFalse;  // -1: the text slot is selected, 0: the image slot
    float ZoomFactor = 1.0F;
    std::int16_t TwipsPerPixel = 15;
    Flag TextBoxesExist = kFalse;
    Flag TextClassesExist = kFalse;
    Flag ImageBoxesExist = kFalse;
    Flag PasteAvailable = kFalse;
    PagePoint LastPagePoint;
    CanvasPoint PopupOffset;
    Flag ListShowsTextBoxes = kFalse;
    Flag ImageListOpen = kFalse;
    // The font chooser serves the text editor (-1) instead of the text slot (0) while it is open;
    // StoryFontFace is the face last chosen for the editor and outlives the chooser.
    Flag FontChooserForStory = kFalse;
    QString StoryFontFace;
    QString CurrentFilePath;
    QString LastOpenPath;
    QString HtmlFileName;
    QString LastCssOpenPath;
    QString LastCssSavePath;
    QString CaptionBase = kProgramTitle;
    QString ZoomSuffix;
    Flag SaveAsRequested = kFalse;
    Flag ExamplePending = kFalse;
    // The example page, read and accepted, is the page being edited: New and closing throw it
    // away without a question. Cleared by anything that gives the page another identity (New,
    // a save under a name, reading any file); never stored in the settings.
    Flag ExampleOpen = kFalse;
    Flag CommandLineOpen = kFalse;
    Flag OpenAfterPrompt = kFalse;
    Flag QuitConfirmed = kFalse;
    QString HelpPage;
    QString BuildNumber = QStringLiteral("029");
    QString NumberLocale = QStringLiteral("UK/USA");
    std::int16_t SavedGridSize = 0;
    Flag BoxPreviewMode = kFalse;
    Flag UseWebImagePath = kTrue;
    Flag EmbedStyleSheet = kTrue;
    Flag UseEditedStyleSheet = kFalse;
    // The page form of every generated page: -1 the modern page that fits phones (and then
    // CentrePage -1 centres it on wide screens), 0 the classic page. Kept between runs.
    Flag ModernPage = kFalse;
    Flag CentrePage = kFalse;
    std::int16_t ColourTarget = 0;
    // The colours last applied in the colour mixer, the latest first (at most eight); kept
    // between runs in the settings store.
    QList<RgbColor> RecentColours;
    QString StyleSheetText;
    QString PageHtmlText;
    // The main window caption is always CaptionBase followed by ZoomSuffix.
    QString MainCaption() const { return CaptionBase + ZoomSuffix; }
};

}  // namespace vellumo
