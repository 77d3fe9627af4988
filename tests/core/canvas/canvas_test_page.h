// A new page with its canvas, as the program has it after start-up, and helpers that put boxes
// on it the way a loaded project has them.
#pragma once

#include "canvas/box_creation.h"
#include "canvas/canvas_layout.h"
#include "canvas/canvas_model.h"
#include "canvas/zoom_grid.h"
#include "model/page_rules.h"

#include "../qt_printers.h"

#include <gtest/gtest.h>

namespace vellumo::testing {

inline PictureProbe NoPictures()
{
    return [](const QString&) { return false; };
}

struct CanvasPage : ::testing::Test {
    PageDocument doc;
    RunState run;
    CanvasModel model = NewCanvasModel(15);

    void SetUp() override
    {
        ResetPage(doc, run);
        ResetCanvas(doc, run, model);
        ApplyZoom(doc, run, model, NoPictures());
    }

    void SetZoom(float zoom)
    {
        run.ZoomFactor = zoom;
        ApplyZoom(doc, run, model, NoPictures());
    }

    int Scale() const { return run.TwipsPerPixel; }

    // A text box with this geometry in page pixels, laid out on the canvas.
    void AddTextBox(int slot, int top, int left, int width, int height)
    {
        TextItem& item = doc.TextItems[slot];
        item.Top = top;
        item.Left = static_cast<std::int16_t>(left);
        item.Width = static_cast<std::int16_t>(width);
        item.Height = height;
        item.Kind = 0;
        item.Placed = true;
        PlaceTextSlotItems(doc, run, model, slot);
    }

    void AddImageBox(int slot, int top, int left, int width, int height)
    {
        ImageItem& item = doc.ImageItems[slot];
        item.Top = top;
        item.Left = static_cast<std::int16_t>(left);
        item.Width = static_cast<std::int16_t>(width);
        item.Height = height;
        item.Placed = true;
        RelayoutCanvas(doc, run, model, NoPictures());
    }

    // The canvas rectangle of a box in page pixels at the current scale.
    TwipRect PixelRect(int top, int left, int width, int height) const
    {
        const double t = Scale();
        return {left * t, top * t, width * t, height * t};
    }

    CanvasPoint Inside(const CanvasItem& item, double x, double y) const
    {
        return {item.Rect.Left + x, item.Rect.Top + y};
    }
};

}  // namespace vellumo::testing
