#include "generate/output_files.h"

#include "generate/modern_page.h"
#include "generate/style_sheet.h"
#include "io/codepage.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// Sets the box-preview switch for one generation and puts the caller's value back afterwards.
class BoxPreviewOverride {
  public:
    BoxPreviewOverride(RunState& run, bool boxPreview) : run_(run), saved_(run.BoxPreviewMode)
    {
        run_.BoxPreviewMode = boxPreview ? kTrue : kFalse;
    }
    ~BoxPreviewOverride() { run_.BoxPreviewMode = saved_; }
    BoxPreviewOverride(const BoxPreviewOverride&) = delete;
    BoxPreviewOverride& operator=(const BoxPreviewOverride&) = delete;

  private:
    RunState& run_;
    Flag saved_;
};

}  // namespace

QByteArray EncodeStyleSheetFile(QStringView styleSheet)
{
    return EncodeCp1252(EscapeUnencodable(styleSheet, EscapeStyle::CssEscape));
}

QByteArray EncodeModernStyleSheetFile(QStringView styleSheet)
{
    return QByteArrayLiteral("@charset \"utf-8\";\r\n") + styleSheet.toUtf8();
}

QByteArray EncodePageFile(QStringView pageHtml)
{
    return EncodeCp1252(pageHtml, EscapeStyle::HtmlReference);
}

PageOutput GeneratePageOutput(const PageDocument& doc, RunState& run, HtmlPurpose purpose,
                              bool boxPreview)
{
    const BoxPreviewOverride mode(run, boxPreview);
    PageOutput output;
    if (run.ModernPage == kTrue) {
        output.StyleSheetText = BuildStyleSheet(doc, run);
        run.StyleSheetText = output.StyleSheetText;
        output.PageHtmlText = BuildModernPageHtml(doc, run, purpose);
        run.PageHtmlText = output.PageHtmlText;
        output.PageBytes = output.PageHtmlText.toUtf8();
        output.StyleSheetBytes = EncodeModernStyleSheetFile(output.StyleSheetText);
        return output;
    }
    // Escaped before embedding: inside the style element a character reference would be shown
    // as written instead of as the character.
    output.StyleSheetText = EscapeUnencodable(BuildStyleSheet(doc, run), EscapeStyle::CssEscape);
    run.StyleSheetText = output.StyleSheetText;
    output.PageHtmlText = BuildPageHtml(doc, run, purpose);
    run.PageHtmlText = output.PageHtmlText;
    output.PageBytes = EncodePageFile(output.PageHtmlText);
    output.StyleSheetBytes = EncodeCp1252(output.StyleSheetText, EscapeStyle::CssEscape);
    return output;
}

WriteResult PreviewPage(const PageDocument& doc, RunState& run, const QString& previewFolder,
                        QString* writtenPath)
{
    // While the style sheet editor previews its own text, pages link the style1.css it wrote.
    run.EmbedStyleSheet = run.UseEditedStyleSheet == kTrue ? kFalse : kTrue;
    const bool boxPreview = run.BoxPreviewMode == kTrue;
    const PageOutput output = GeneratePageOutput(doc, run, HtmlPurpose::Preview, boxPreview);
    const QString path =
        previewFolder + u'/' + (boxPreview ? kBoxPreviewFileName : kPagePreviewFileName);
    if (writtenPath != nullptr) {
        *writtenPath = path;
    }
    // Made now rather than only at start-up: the folder may have been removed since. When it
    // cannot be made, the write says why.
    QDir().mkpath(previewFolder);
    return WriteFileAtomically(path, output.PageBytes);
}

WriteResult WriteHtmlFile(const PageDocument& doc, RunState& run)
{
    if (run.HtmlFileName.isEmpty()) {
        return {u"No file name was given for the HTML page."_s};
    }
    const PageOutput output = GeneratePageOutput(doc, run, HtmlPurpose::Save, false);
    return WriteFileAtomically(run.HtmlFileName, output.PageBytes);
}

}  // namespace vellumo
