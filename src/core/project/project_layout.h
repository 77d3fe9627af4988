// The order of the items in a project file, shared by the writer and the reader so that the two
// can never disagree. The file holds 50 records of 63 items. Five columns of the records carry
// the page-wide values, indexed by the record number; every other item belongs to the text slot
// and the image slot of the record's number.
//
// VisitProject walks a document (const for writing, mutable for reading) and calls the visitor
// once per item, in file order:
//   Text(field)        a text field
//   Int16(field)       a 16-bit number field (flags included)
//   Int32(field)       a 32-bit number field
//   Story(textItem)    the story of the slot, kept in its quote-free form
//   PageHeight(field)  the page height, stored as a whole 16-bit number
//   Signature()        the first item of the file
//   UnusedText()       a text position that holds no value (written empty)
//   UnusedNumber()     a reserved or unused number position (written as 0)
// and EndRecord() after the 63rd item of each record.
#pragma once

#include "model/page_document.h"

#include <array>
#include <cstddef>
#include <utility>

namespace vellumo {

constexpr int kRecordCount = kSlotCount;
constexpr int kItemsPerRecord = 63;
inline const QString kProjectSignature = kProgramTitle;

namespace project_layout {

// The page's 16-bit values of one packed column, by record number; nullptr marks a reserved
// record, and records past the end of the table hold 0.
template <typename Doc, std::size_t N>
using PageColumn = std::array<decltype(&std::declval<Doc&>().PageWidth), N>;

// Position 2: page flags.
template <typename Doc> PageColumn<Doc, 8> PageFlags(Doc& doc)
{
    auto& links = doc.LinkStyle;
    return {nullptr,
            &doc.LinkStyleActive,
            &doc.ScrollbarActive,
            &doc.MarginsVisible,
            &doc.StandardsMode,
            &links.Link.Transparent,
            &links.Visited.Transparent,
            &links.Hover.Transparent};
}

// Position 3: page numbers. Record 0 holds the page height, which is visited on its own.
template <typename Doc> PageColumn<Doc, 50> PageNumbers(Doc& doc)
{
    auto& links = doc.LinkStyle;
    auto& bars = doc.ScrollbarScheme;
    auto& palette = doc.UserPalette;
    return {nullptr,
            &doc.PageWidth,
            &doc.MarginLeft,
            &doc.MarginTop,
            &doc.GridSize,
            &doc.PageBackColor.Red,
            &doc.PageBackColor.Green,
            &doc.PageBackColor.Blue,
            &doc.BackgroundImageMode,
            &links.Link.TextColor.Red,
            &links.Link.TextColor.Green,
            &links.Link.TextColor.Blue,
            &links.Link.BackColor.Red,
            &links.Link.BackColor.Green,
            &links.Link.BackColor.Blue,
            &links.Hover.BackColor.Red,
            &links.Hover.BackColor.Green,
            &links.Hover.BackColor.Blue,
            &bars.Light3dColor.Red,
            &bars.Light3dColor.Green,
            &bars.Light3dColor.Blue,
            &bars.HighlightColor.Red,
            &bars.HighlightColor.Green,
            &bars.HighlightColor.Blue,
            &bars.ShadowColor.Red,
            &bars.ShadowColor.Green,
            &bars.ShadowColor.Blue,
            &bars.DarkShadowColor.Red,
            &bars.DarkShadowColor.Green,
            &bars.DarkShadowColor.Blue,
            &bars.FaceColor.Red,
            &bars.FaceColor.Green,
            &bars.FaceColor.Blue,
            &bars.TrackColor.Red,
            &bars.TrackColor.Green,
            &bars.TrackColor.Blue,
            &bars.ArrowColor.Red,
            &bars.ArrowColor.Green,
            &bars.ArrowColor.Blue,
            &doc.StoryFontColor.Red,
            &doc.StoryFontColor.Green,
            &doc.StoryFontColor.Blue,
            &palette.Swatch1.Red,
            &palette.Swatch1.Green,
            &palette.Swatch1.Blue,
            &palette.Swatch2.Red,
            &palette.Swatch2.Green,
            &palette.Swatch2.Blue,
            &palette.Swatch3.Red,
            &palette.Swatch3.Green};
}

// Position 4: the colours that did not fit into position 3.
template <typename Doc> PageColumn<Doc, 13> MoreColours(Doc& doc)
{
    auto& links = doc.LinkStyle;
    auto& palette = doc.UserPalette;
    return {
        &palette.Swatch3.Blue,         &palette.Swatch4.Red,         &palette.Swatch4.Green,
        &palette.Swatch4.Blue,         &links.Hover.TextColor.Red,   &links.Hover.TextColor.Green,
        &links.Hover.TextColor.Blue,   &links.Visited.BackColor.Red, &links.Visited.BackColor.Green,
        &links.Visited.BackColor.Blue, &links.Visited.TextColor.Red, &links.Visited.TextColor.Green,
        &links.Visited.TextColor.Blue};
}

// Position 9: the canvas and colour mixer settings.
template <typename Doc> PageColumn<Doc, 3> PageSettings(Doc& doc)
{
    return {&doc.SnapSize, &doc.SnapTopLeftOnly, &doc.ColourValuesHex};
}

template <typename Column, typename Visitor>
void VisitPageNumber(const Column& column, int record, Visitor& v)
{
    if (record < static_cast<int>(column.size()) && column[record] != nullptr) {
        v.Int16(*column[record]);
    } else {
        v.UnusedNumber();
    }
}

// Position 1: page texts.
template <typename Doc, typename Visitor> void VisitPageText(Doc& doc, int record, Visitor& v)
{
    auto& links = doc.LinkStyle;
    const std::array states{&links.Link, &links.Visited, &links.Hover};
    if (record == 0) {
        v.Signature();
    } else if (record <= 9) {
        auto& state = *states[(record - 1) / 3];
        const std::array texts{&state.Decoration, &state.Weight, &state.FontStyle};
        v.Text(*texts[(record - 1) % 3]);
    } else if (record == 10) {
        v.Text(doc.PageTitle);
    } else if (record == 11) {
        v.Text(doc.BackgroundImageFile);
    } else if (record == 12) {
        v.Text(doc.WebImagePath);
    } else {
        v.UnusedText();
    }
}

template <typename Colour, typename Visitor> void VisitColour(Colour& colour, Visitor& v)
{
    v.Int16(colour.Red);
    v.Int16(colour.Green);
    v.Int16(colour.Blue);
}

// Positions 10 to 23: the image slot, with the slot kind and the three reserved numbers.
template <typename Text, typename Image, typename Visitor>
void VisitImageItems(Text& text, Image& image, Visitor& v)
{
    v.Int16(text.Kind);
    v.Int16(image.WebFileNameStart);
    v.UnusedNumber();
    v.UnusedNumber();
    v.UnusedNumber();
    v.Int16(image.Locked);
    v.Text(image.ImageFile);
    v.Int32(image.Top);
    v.Int16(image.Left);
    v.Int32(image.Height);
    v.Int16(image.Width);
    v.Text(image.Link);
    v.Text(image.AltTag);
    v.Int16(image.Order);
}

// Positions 24 to 63: the text slot.
template <typename Text, typename Visitor> void VisitTextItems(Text& text, Visitor& v)
{
    v.Story(text);
    v.Int16(text.Locked);
    v.Int32(text.Top);
    v.Int16(text.Left);
    v.Int32(text.Height);
    v.Int16(text.Width);
    v.Int16(text.FontSize);
    v.Text(text.FontFace);
    v.Int16(text.Bold);
    v.Int16(text.Italic);
    v.Int16(text.LetterSpacing);
    v.Text(text.LetterSpacingText);
    v.Text(text.LetterSpacingCss);
    v.Int16(text.LineSpacing);
    VisitColour(text.FontColor, v);
    v.Int16(text.TextAlign);
    v.Text(text.BorderStyle);
    v.Int16(text.BorderWidth);
    v.Int16(text.BorderSidesApart);
    v.Int16(text.BorderTop);
    v.Int16(text.BorderLeft);
    v.Int16(text.BorderRight);
    v.Int16(text.BorderBottom);
    VisitColour(text.BorderColor, v);
    v.Int16(text.Padding);
    v.Int16(text.PaddingSidesApart);
    v.Int16(text.PaddingTop);
    v.Int16(text.PaddingLeft);
    v.Int16(text.PaddingRight);
    v.Int16(text.PaddingBottom);
    v.Int16(text.Transparent);
    VisitColour(text.BackColor, v);
    v.Int16(text.ScrollOverflow);
    v.Int16(text.Order);
}

}  // namespace project_layout

template <typename Doc, typename Visitor> void VisitProject(Doc& doc, Visitor& v)
{
    using namespace project_layout;
    const auto flags = PageFlags(doc);
    const auto numbers = PageNumbers(doc);
    const auto moreColours = MoreColours(doc);
    const auto settings = PageSettings(doc);
    for (int i = 0; i < kRecordCount; ++i) {
        auto& text = doc.TextItems[i];
        auto& image = doc.ImageItems[i];
        VisitPageText(doc, i, v);
        VisitPageNumber(flags, i, v);
        if (i == 0) {
            v.PageHeight(doc.PageHeight);
        } else {
            VisitPageNumber(numbers, i, v);
        }
        VisitPageNumber(moreColours, i, v);
        v.Int16(text.ListState);
        v.Text(text.Name);
        v.Text(image.Name);
        v.Int16(text.AutoHeight);
        VisitPageNumber(settings, i, v);
        VisitImageItems(text, image, v);
        VisitTextItems(text, v);
        v.EndRecord();
    }
}

}  // namespace vellumo
