// Pages and golden files shared by the generator tests.
#pragma once

#include "io/text_file.h"
#include "model/page_document.h"
#include "model/page_rules.h"
#include "model/run_state.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>

// Failed comparisons show the text with its line breaks visible instead of a list of bytes.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toUtf8().replace("\r", "\\r").replace("\n", "\\n\n").toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    PrintTo(QString::fromLatin1(bytes), os);
}

namespace vellumo::testing {

using namespace Qt::Literals::StringLiterals;

inline QString GoldenPath(const QString& name)
{
    return QStringLiteral(VELLUMO_TEST_DATA) + u"/golden/"_s + name;
}

// A golden file as text; the files are ASCII with CR LF line breaks.
inline QString Golden(const QString& name)
{
    const ReadResult read = ReadWholeFile(GoldenPath(name));
    EXPECT_TRUE(read.Ok()) << name.toStdString() << ": " << read.Error.toStdString();
    return QString::fromLatin1(read.Bytes);
}

// Joins lines with CR LF after each, as the generators write them.
inline QString CrLfLines(std::initializer_list<QStringView> lines)
{
    QString text;
    for (QStringView line : lines) {
        text += line;
        text += u"\r\n"_s;
    }
    return text;
}

// A new page, as the New command makes it.
struct TestPage {
    PageDocument doc;
    RunState run;
    TestPage() { ResetPage(doc, run); }

    TextItem& PlaceTextBox(int slot, const QString& name, int top, int left, int height, int width)
    {
        TextItem& item = doc.TextItems[slot];
        item.Name = name;
        item.Kind = 0;
        item.Top = top;
        item.Left = static_cast<std::int16_t>(left);
        item.Height = height;
        item.Width = static_cast<std::int16_t>(width);
        item.Placed = true;
        return item;
    }

    TextItem& PlaceTextClass(int slot, const QString& name)
    {
        TextItem& item = doc.TextItems[slot];
        item.Name = name;
        item.Kind = 1;
        item.Left = kClassLeft;
        item.Placed = true;
        return item;
    }

    ImageItem& PlaceImage(int slot, const QString& name, int top, int left, int height, int width)
    {
        ImageItem& image = doc.ImageItems[slot];
        image.Name = name;
        image.Top = top;
        image.Left = static_cast<std::int16_t>(left);
        image.Height = height;
        image.Width = static_cast<std::int16_t>(width);
        image.Placed = true;
        return image;
    }

    // A picture chosen from its file; the web file name starts at `webNameStart` (1-based).
    static void ChoosePicture(ImageItem& image, const QString& file, int webNameStart)
    {
        image.ImageFile = file;
        image.WebFileNameStart = static_cast<std::int16_t>(webNameStart);
        image.WebFileName = WebFileNameFor(file, webNameStart);
        image.ImageUrl = ImageUrlFor(file, u"/opt/vellumo"_s);
    }

    // The two slots of the style sheet's worked example: text box "intro" and text class "note".
    void AddWorkedExampleText()
    {
        TextItem& intro = PlaceTextBox(0, u"intro"_s, 40, 30, 150, 200);
        intro.FontFace = u"Verdana"_s;
        intro.FontSize = 10;
        intro.Bold = kTrue;
        intro.FontColor = {0, 0, 128};
        intro.LineSpacing = 120;
        intro.PaddingSidesApart = kFalse;
        intro.Padding = 5;
        intro.BorderSidesApart = kFalse;
        intro.BorderWidth = 1;
        intro.BackColor = {255, 255, 204};
        intro.Content = u"<p>Hello</p>"_s;

        TextItem& note = PlaceTextClass(1, u"note"_s);
        note.FontFace = u"Times New Roman"_s;
        note.FontSize = 12;
        note.Italic = kTrue;
        note.LineSpacing = 150;
        note.TextAlign = 3;
        note.Transparent = kTrue;
    }

    // The image of the worked examples: "logo", chosen as C:\Web\images\logo.gif from
    // C:\Web\images, linked to contact.html.
    ImageItem& AddLogo()
    {
        ImageItem& logo = PlaceImage(0, u"logo"_s, 10, 500, 60, 120);
        logo.Order = 4;
        ChoosePicture(logo, u"C:\\Web\\images\\logo.gif"_s, 15);
        logo.Link = u"contact.html"_s;
        logo.AltTag = u"Logo"_s;
        return logo;
    }

    // The page of the HTML worked example, saved embedded with the web server path ticked.
    void MakeHtmlWorkedExample()
    {
        AddWorkedExampleText();
        AddLogo();
        doc.PageTitle = u"My page"_s;
        doc.WebImagePath = u"images/"_s;
        run.EmbedStyleSheet = kTrue;
        run.UseWebImagePath = kTrue;
    }
};

}  // namespace vellumo::testing
