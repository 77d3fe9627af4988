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

// UTF-8 in a buffer of exactly the right size: measured first, then filled. The page is large,
// and a buffer for the worst case (three bytes a character) costs more to get from the system
// than the encoding itself. A surrogate without its partner becomes U+FFFD.
QByteArray Utf8Bytes(QStringView text)
{
    const auto pairAt = [&text](qsizetype i) {
        return QChar::isHighSurrogate(text[i].unicode()) && i + 1 < text.size() &&
               QChar::isLowSurrogate(text[i + 1].unicode());
    };
    qsizetype size = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            size += 1;
        } else if (c < 0x800) {
            size += 2;
        } else if (pairAt(i)) {
            size += 4;
            ++i;
        } else {
            size += 3;
        }
    }
    QByteArray bytes(size, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (c < 0x80) {
            *out++ = static_cast<unsigned char>(c);
            continue;
        }
        if (c < 0x800) {
            *out++ = static_cast<unsigned char>(0xC0 | (c >> 6));
            *out++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
            continue;
        }
        if (pairAt(i)) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
            *out++ = static_cast<unsigned char>(0xF0 | (c >> 18));
            *out++ = static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F));
        } else {
            if (QChar::isSurrogate(c)) {
                c = QChar::ReplacementCharacter;
            }
            *out++ = static_cast<unsigned char>(0xE0 | (c >> 12));
        }
        *out++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
    }
    return bytes;
}

}  // namespace

QByteArray EncodeStyleSheetFile(QStringView styleSheet)
{
    return EncodeCp1252(EscapeUnencodable(styleSheet, EscapeStyle::CssEscape));
}

QByteArray EncodeModernStyleSheetFile(QStringView styleSheet)
{
    return QByteArrayLiteral("@charset \"utf-8\";\r\n") + Utf8Bytes(styleSheet);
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
        output.PageBytes = Utf8Bytes(output.PageHtmlText);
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

QByteArray PageViewBytes(const PageDocument& doc, const RunState& run)
{
    RunState preview = run;
    preview.EmbedStyleSheet = run.UseEditedStyleSheet == kTrue ? kFalse : kTrue;
    return GeneratePageOutput(doc, preview, HtmlPurpose::Preview, false).PageBytes;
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
