#include "project/project_reader.h"

#include "io/codepage.h"
#include "io/free_memory.h"
#include "io/text_file.h"
#include "model/page_rules.h"
#include "project/project_layout.h"
#include "project/project_text.h"
#include "project/project_tokenizer.h"

#include <QDir>
#include <QFileInfo>

#include <cstdint>
#include <limits>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// A whole number of an optional sign and decimal digits that lies within [lowest, highest].
std::optional<std::int32_t> ParseWholeNumber(QByteArrayView text, std::int32_t lowest,
                                             std::int32_t highest)
{
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == '-';
    if (!text.isEmpty() && (text[0] == '-' || text[0] == '+')) {
        ++i;
    }
    if (i == text.size()) {
        return std::nullopt;
    }
    // Accumulating in 64 bits and stopping past 32 bits keeps any number of digits safe.
    constexpr std::int64_t kBeyondAnyField = std::int64_t(1) << 32;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        magnitude = std::min(magnitude * 10 + (c - '0'), kBeyondAnyField);
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < lowest || value > highest) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

// Takes the items of a file into the fields VisitProject names, in file order.
class RecordReader {
  public:
    explicit RecordReader(QByteArrayView bytes) : tokens_(bytes) {}

    void Text(QString& field)
    {
        const ProjectToken token = tokens_.Next();
        if (token.Kind == TokenKind::End) {
            return;
        }
        field = UnescapeProjectText(DecodeCp1252(token.Text));
        // Only an unquoted item can hold a quote. It takes the form the writer gives a quote,
        // so the text reads the same once saved again.
        if (token.Kind == TokenKind::Plain) {
            field.replace(u'"', u"&#34;"_s);
        }
    }
    void Int16(std::int16_t& field)
    {
        if (const auto value = NextNumber<std::int16_t>()) {
            field = static_cast<std::int16_t>(*value);
        }
    }
    void Int32(std::int32_t& field)
    {
        if (const auto value = NextNumber<std::int32_t>()) {
            field = *value;
        }
    }
    // The story's file form has references of its own; Content is rebuilt from it once the
    // file's bytes are released (CompleteDocumentAfterRead).
    void Story(TextItem& item)
    {
        const ProjectToken token = tokens_.Next();
        if (token.Kind != TokenKind::End) {
            item.ContentForFile = DecodeCp1252(token.Text);
        }
    }
    void PageHeight(float& field)
    {
        if (const auto value = NextNumber<std::int16_t>()) {
            field = static_cast<float>(*value);
        }
    }
    void Signature() { Text(signature_); }
    void UnusedText() { tokens_.Next(); }
    void UnusedNumber() { tokens_.Next(); }
    void EndRecord() {}

    const QString& SignatureRead() const { return signature_; }

  private:
    template <typename Int> std::optional<std::int32_t> NextNumber()
    {
        const ProjectToken token = tokens_.Next();
        if (token.Kind != TokenKind::Plain) {
            return std::nullopt;
        }
        return ParseWholeNumber(token.Text, std::numeric_limits<Int>::min(),
                                std::numeric_limits<Int>::max());
    }

    ProjectTokenizer tokens_;
    QString signature_;
};

// Reads every item into its field, the stories in their file form, and returns the signature.
// The file is split as bytes and only its items are decoded.
QString ReadItems(PageDocument& doc, QByteArrayView bytes)
{
    RecordReader reader(bytes);
    VisitProject(doc, reader);
    return reader.SignatureRead();
}

ProjectReadResult Rejected()
{
    return {false, kProjectRejectedTitle, kProjectRejectedText};
}

// A file that could not be read leaves a new page, as a rejected one does.
ProjectReadResult CannotOpen(PageDocument& doc, RunState& run, const QString& text)
{
    ResetPage(doc, run);
    return {false, kProjectRejectedTitle, text};
}

// Resets the page and reads the bytes into it. `releaseBytes` is called once the items are
// read, before the stories are rebuilt from their file form, so that the bytes, the stories'
// file form and their rebuilt text are never all held at once: the rebuild writes each story
// over its file form, and a read needs at most the bytes and twice their size.
template <typename ReleaseBytes>
ProjectReadResult ReadProject(PageDocument& doc, RunState& run, QByteArrayView bytes,
                              const QString& programFolder, ReleaseBytes releaseBytes)
{
    ResetPage(doc, run);
    // The settings a reset keeps (palette, snapping, ...) are read from the file too; a
    // rejected file must not leave its values behind in them.
    const PageDocument newPage = doc;

    const QString signature = ReadItems(doc, bytes);
    releaseBytes();
    if (signature != kProjectSignature) {
        doc = newPage;
        ResetPage(doc, run);
        return Rejected();
    }
    CompleteDocumentAfterRead(doc, run, programFolder);
    return {true, {}, {}};
}

}  // namespace

QString ProjectUnreadableText(const QString& path, const QString& reason)
{
    return u"The file \"%1\" could not be opened: %2."_s.arg(QDir::toNativeSeparators(path),
                                                             reason);
}

QString ProjectTooLargeText(const QString& path)
{
    return u"The file \"%1\" could not be opened: it is larger than %2 MB, the most a project "
           u"file may hold."_s.arg(QDir::toNativeSeparators(path))
               .arg(kMaxReadBytes / (1024 * 1024));
}

ProjectReadResult ReadProjectBytes(PageDocument& doc, RunState& run, QByteArrayView bytes,
                                   const QString& programFolder)
{
    return ReadProject(doc, run, bytes, programFolder, [] {});
}

ProjectReadResult ReadProjectFile(PageDocument& doc, RunState& run, const QString& path,
                                  const QString& programFolder)
{
    if (const QFileInfo info(path); info.isFile() && info.size() > kMaxReadBytes) {
        return CannotOpen(doc, run, ProjectTooLargeText(path));
    }
    ReadResult file = ReadWholeFile(path);
    if (!file.Ok()) {
        return CannotOpen(doc, run, ProjectUnreadableText(path, file.Error));
    }
    return ReadProject(doc, run, file.Bytes, programFolder, [&file] {
        // The bytes of a large file may have come from the heap, which keeps what is freed:
        // give them back before the page is built from the file.
        constexpr qsizetype kLargeFile = qsizetype(4) << 20;
        const bool large = file.Bytes.size() >= kLargeFile;
        file.Bytes = QByteArray();
        if (large) {
            ReturnFreeMemoryToSystem();
        }
    });
}

}  // namespace vellumo
