#include "generate/reading_order.h"

#include "model/page_rules.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace vellumo {
namespace {

// Written for a space that the browser must keep; as blank as the space itself.
constexpr std::array<QStringView, 3> kSpaceEntities = {u"&nbsp;", u"&#160;", u"&#xa0;"};

struct Placed {
    std::int64_t Top = 0;
    std::int64_t Left = 0;
    int Element = 0;  // position of the box's element in the page
    PageBox Box;
};

}  // namespace

std::vector<PageBox> ReadingOrder(const PageDocument& doc)
{
    std::vector<Placed> boxes;
    for (int i = 0; i < kSlotCount; ++i) {
        const TextItem& text = doc.TextItems[i];
        if (IsTextBox(text)) {
            boxes.push_back({text.Top, text.Left, int(boxes.size()), {false, i}});
        }
    }
    for (int i = 0; i < kSlotCount; ++i) {
        const ImageItem& image = doc.ImageItems[i];
        if (image.Placed) {
            boxes.push_back({image.Top, image.Left, int(boxes.size()), {true, i}});
        }
    }
    std::sort(boxes.begin(), boxes.end(), [](const Placed& a, const Placed& b) {
        return std::tie(a.Top, a.Left, a.Element) < std::tie(b.Top, b.Left, b.Element);
    });
    std::vector<PageBox> order;
    order.reserve(boxes.size());
    for (const Placed& placed : boxes) {
        order.push_back(placed.Box);
    }
    return order;
}

bool IsBlankTextBox(const TextItem& item)
{
    // Scans up to the first thing a reader would see, so a box of text costs a few characters.
    const QStringView content = item.Content;
    for (qsizetype i = 0; i < content.size(); ++i) {
        const QStringView rest = content.sliced(i);
        if (rest.startsWith(u"<img", Qt::CaseInsensitive)) {
            return false;
        }
        if (content[i] == u'<') {
            const qsizetype close = content.indexOf(u'>', i);
            if (close < 0) {
                return true;
            }
            i = close;
            continue;
        }
        if (content[i].isSpace()) {
            continue;
        }
        const auto spaceEntity =
            std::find_if(kSpaceEntities.begin(), kSpaceEntities.end(), [rest](QStringView entity) {
                return rest.startsWith(entity, Qt::CaseInsensitive);
            });
        if (spaceEntity == kSpaceEntities.end()) {
            return false;
        }
        i += spaceEntity->size() - 1;
    }
    return true;
}

}  // namespace vellumo
