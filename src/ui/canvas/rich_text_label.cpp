#include "canvas/rich_text_label.h"

#include "canvas/rendered_box.h"
#include "canvas/rich_text_css.h"
#include "canvas/web_fonts.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>

#include <algorithm>
#include <vector>

namespace vellumo {
namespace {

// Points become pixels at 96 to the inch, as in a browser, whatever the screen says.
QPaintDevice& CssPixelDevice()
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        return image;
    }();
    return device;
}

Qt::Alignment AlignmentFor(std::int16_t textAlign)
{
    switch (textAlign) {
    case 1:
        return Qt::AlignHCenter;
    case 2:
        return Qt::AlignRight;
    case 3:
        return Qt::AlignJustify;
    default:
        return Qt::AlignLeft;
    }
}

QFont BoxFont(const TextItem& item)
{
    QFont font =
        WebFont(item.FontFace, BoxFontPoints(item), item.Bold == kTrue, item.Italic == kTrue);
    const double spacing = BoxLetterSpacingPixels(item);
    if (spacing != 0) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    }
    return font;
}

// `font size` attributes are absolute sizes in a browser, where Qt scales the default font;
// letter spacing in em becomes a percentage in Qt, where a browser adds a length.
bool BrowserCharFormat(QTextCharFormat& format)
{
    bool changed = false;
    if (format.hasProperty(QTextFormat::FontSizeAdjustment)) {
        const int adjustment = format.intProperty(QTextFormat::FontSizeAdjustment);
        format.clearProperty(QTextFormat::FontSizeAdjustment);
        format.setFontPointSize(FontSizeAttributePoints(adjustment + 3));
        changed = true;
    }
    if (format.hasProperty(QTextFormat::FontLetterSpacing) &&
        format.fontLetterSpacingType() == QFont::PercentageSpacing) {
        const double em = (format.fontLetterSpacing() - 100) / 100;
        const double pixels = format.font().pointSizeF() * kPixelsPerPoint;
        format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        format.setFontLetterSpacing(em * pixels);
        changed = true;
    }
    return changed;
}

void TuneFragments(QTextDocument& document, const QTextBlock& block)
{
    struct Change {
        int Start;
        int End;
        QTextCharFormat Format;
    };
    // Changing a format merges and splits fragments, so the changes are gathered first.
    std::vector<Change> changes;
    const bool heading = block.blockFormat().headingLevel() > 0;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        QTextCharFormat format = fragment.charFormat();
        if (heading && format.hasProperty(QTextFormat::FontSizeAdjustment)) {
            continue;  // the heading's own size, which Qt gives as browsers do
        }
        if (BrowserCharFormat(format)) {
            changes.push_back(
                {fragment.position(), fragment.position() + fragment.length(), format});
        }
    }
    for (const Change& change : changes) {
        QTextCursor cursor(&document);
        cursor.setPosition(change.Start);
        cursor.setPosition(change.End, QTextCursor::KeepAnchor);
        cursor.setCharFormat(change.Format);
    }
}

// Whether any text of the document has a format a browser shows otherwise (see
// BrowserCharFormat). A document has few distinct formats, so this spares most stories the walk
// through every piece of their text.
bool HasFormatsToTune(const QTextDocument& document)
{
    const QList<QTextFormat> formats = document.allFormats();
    return std::any_of(formats.cbegin(), formats.cend(), [](const QTextFormat& format) {
        return format.isCharFormat() && (format.hasProperty(QTextFormat::FontSizeAdjustment) ||
                                         format.hasProperty(QTextFormat::FontLetterSpacing));
    });
}

// The box's line height reaches blocks the style sheet names; the text that follows a list in
// the same box forms a block without a name, which gets it here.
void TuneBlocks(QTextDocument& document, const TextItem& item)
{
    const double lineHeight = BoxLineHeightPixels(item);
    const bool tuneText = HasFormatsToTune(document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (lineHeight > 0 && format.lineHeightType() != QTextBlockFormat::FixedHeight) {
            format.setLineHeight(lineHeight, QTextBlockFormat::FixedHeight);
            QTextCursor(block).setBlockFormat(format);
        }
        if (tuneText) {
            TuneFragments(document, block);
        }
    }
}

}  // namespace

StoryDocument::StoryDocument()
{
    setDocumentMargin(0);
    setUndoRedoEnabled(false);
}

QVariant StoryDocument::loadResource(int type, const QUrl& /*name*/)
{
    if (type == QTextDocument::ImageResource) {
        QImage nothing(1, 1, QImage::Format_ARGB32_Premultiplied);
        nothing.fill(Qt::transparent);
        return nothing;
    }
    return QString();
}

std::unique_ptr<StoryDocument> LayOutStory(const TextItem& item, const QString& styleSheet,
                                           int width)
{
    auto document = std::make_unique<StoryDocument>();
    document->setDefaultFont(BoxFont(item));
    QTextOption option(AlignmentFor(item.TextAlign));
    option.setWrapMode(QTextOption::WordWrap);
    document->setDefaultTextOption(option);
    document->setDefaultStyleSheet(styleSheet + RichTextBoxStyleSheet(item));
    document->setHtml(RichTextBoxHtml(item));
    // Tuned before the document has a layout, so that it is laid out once, at the end.
    TuneBlocks(*document, item);
    document->documentLayout()->setPaintDevice(&CssPixelDevice());
    document->setTextWidth(width);
    return document;
}

}  // namespace vellumo
