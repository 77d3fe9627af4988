#include "project/project_writer.h"

#include "io/codepage.h"
#include "model/content_form.h"
#include "project/project_layout.h"
#include "project/project_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vellumo {
namespace {

// Latin-1 characters other than C1 controls, the quote and the ampersand are their own
// Windows-1252 bytes and are never escaped. Most texts hold nothing else and take the fast way.
bool NeedsNoEscaping(QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x100 || (u >= 0x80 && u < 0xA0) || u == u'"' || u == u'&') {
            return false;
        }
    }
    return true;
}

QByteArray TextForFile(const QString& text)
{
    if (NeedsNoEscaping(text)) {
        return text.toLatin1();
    }
    // After escaping, every character is one the code page holds and none is a quote.
    return EncodeCp1252(EscapeProjectText(text));
}

// A text that holds only characters the code page holds. Below U+0100 each of them is its own
// byte, and most texts hold no other, so they take Qt's bulk conversion.
QByteArray FileFormBytes(const QString& text)
{
    const bool latin1 =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x100; });
    return latin1 ? text.toLatin1() : EncodeCp1252(text);
}

// Appends the items of a document, in the order VisitProject gives them.
class RecordWriter {
  public:
    explicit RecordWriter(QByteArray& out) : out_(out) {}

    void Text(const QString& text)
    {
        Separate();
        out_ += '"';
        out_ += TextForFile(text);
        out_ += '"';
    }
    void Int16(std::int16_t value) { Number(value); }
    void Int32(std::int32_t value) { Number(value); }
    // The file form is built from Content itself, so a ContentForFile that was not rebuilt
    // after an edit can never lose text. It holds only characters the code page holds and no
    // quote, and is written as it stands.
    void Story(const TextItem& item)
    {
        Separate();
        out_ += '"';
        out_ += FileFormBytes(StoryToFileForm(item.Content));
        out_ += '"';
    }
    void PageHeight(float height) { Number(PageHeightForFile(height)); }
    void Signature() { Text(kProjectSignature); }
    void UnusedText() { Text({}); }
    void UnusedNumber() { Number(0); }
    void EndRecord()
    {
        out_ += "\r\n";
        firstInRecord_ = true;
    }

  private:
    void Separate()
    {
        if (!firstInRecord_) {
            out_ += ',';
        }
        firstInRecord_ = false;
    }
    void Number(std::int32_t value)
    {
        Separate();
        out_ += QByteArray::number(value);
    }

    QByteArray& out_;
    bool firstInRecord_ = true;
};

qsizetype EstimatedSize(const PageDocument& doc)
{
    constexpr qsizetype kBytesPerEmptyRecord = 256;
    qsizetype size = kRecordCount * kBytesPerEmptyRecord;
    for (int i = 0; i < kSlotCount; ++i) {
        size += doc.TextItems[i].Content.size() + doc.ImageItems[i].ImageFile.size();
    }
    return size;
}

}  // namespace

std::int16_t PageHeightForFile(float pageHeight)
{
    constexpr float kNewPageHeight = 1000;
    if (std::isnan(pageHeight)) {
        return kNewPageHeight;
    }
    // nearbyint rounds halves to even in the default rounding mode.
    const float rounded = std::nearbyint(pageHeight);
    constexpr auto kLowest = std::numeric_limits<std::int16_t>::min();
    constexpr auto kHighest = std::numeric_limits<std::int16_t>::max();
    if (rounded <= kLowest) {
        return kLowest;
    }
    if (rounded >= kHighest) {
        return kHighest;
    }
    return static_cast<std::int16_t>(rounded);
}

QByteArray ProjectFileBytes(const PageDocument& doc)
{
    QByteArray out;
    out.reserve(EstimatedSize(doc));
    RecordWriter writer(out);
    VisitProject(doc, writer);
    return out;
}

WriteResult SaveProjectFile(const PageDocument& doc, const QString& path)
{
    return WriteFileAtomically(path, ProjectFileBytes(doc));
}

}  // namespace vellumo
