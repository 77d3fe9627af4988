/*
 * Holds the slot rules for the page's 50 text and 50 image slots. Finding a free slot scans from 0
 * upward and returns the first match. Checking a typed name searches both families without regard
 * to letter case, and the default names count as taken too. Deleting a slot rebuilds it from its
 * new-page values and then puts back the one field that must survive.
 */
#include "model/slots.h"

#include "model/page_rules.h"

using namespace Qt::Literals::StringLiterals;

namespace vellumo {

int FindFreeTextSlot(const PageDocument& doc)
{
    for (int i = 0; i < kSlotCount; ++i) {
        // A text slot counts as free by IsFreeTextSlot, while an image slot below counts as free
        // by its Placed flag alone.
        if (IsFreeTextSlot(doc.TextItems[i])) {
            return i;
        }
    }
    return -1;
}

int FindFreeImageSlot(const PageDocument& doc)
{
    for (int i = 0; i < kSlotCount; ++i) {
        if (!doc.ImageItems[i].Placed) {
            return i;
        }
    }
    return -1;
}

bool IsNameCharacter(QChar c)
{
    // Only ASCII ranges are accepted, so accented letters and other Unicode letters are refused.
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') ||
           u == u'_';
}

namespace {

// The stored name of the first other slot whose name or default name equals `typed`.
QString FindClash(const PageDocument& doc, SlotFamily family, int slot, const QString& typed)
{
    const auto same = [&typed](const QString& name) {
        return name.compare(typed, Qt::CaseInsensitive) == 0;
    };
    for (int i = 0; i < kSlotCount; ++i) {
        // Only the slot being renamed is skipped, both its stored name and its own default name,
        // so it may take back its default. The image slot with the same index is still checked.
        const bool self = family == SlotFamily::Text && i == slot;
        if (!self && same(doc.TextItems[i].Name)) {
            return doc.TextItems[i].Name;
        }
        // Another slot's default name clashes even after that slot was renamed.
        if (!self && same(DefaultTextName(i))) {
            return DefaultTextName(i);
        }
    }
    for (int i = 0; i < kSlotCount; ++i) {
        const bool self = family == SlotFamily::Image && i == slot;
        if (!self && same(doc.ImageItems[i].Name)) {
            return doc.ImageItems[i].Name;
        }
        if (!self && same(DefaultImageName(i))) {
            return DefaultImageName(i);
        }
    }
    return {};
}

}  // namespace

NameCheck CheckSlotName(const PageDocument& doc, SlotFamily family, int slot, const QString& typed)
{
    if (typed.isEmpty()) {
        return {NameVerdict::Empty, {}};
    }
    if (typed[0].isDigit()) {
        return {NameVerdict::StartsWithDigit, {}};
    }
    const QString& current =
        family == SlotFamily::Text ? doc.TextItems[slot].Name : doc.ImageItems[slot].Name;
    // Comparing with the slot's own current name first lets a change of letter case alone pass:
    // renaming "Intro" to "intro" is accepted without any search.
    if (current.compare(typed, Qt::CaseInsensitive) == 0) {
        return {NameVerdict::Accept, {}};
    }
    const QString clash = FindClash(doc, family, slot, typed);
    if (!clash.isEmpty()) {
        return {NameVerdict::Duplicate, clash};
    }
    return {NameVerdict::Accept, {}};
}

Message StartsWithDigitMessage(SlotFamily family)
{
    return {family == SlotFamily::Text ? u"Name Starts With a Number"_s
                                       : u"Name starts with a number"_s,
            u"Names cannot start with numbers. "_s};
}

Message DuplicateNameMessage(SlotFamily family, const QString& typed, const QString& clashing)
{
    const QString shown = family == SlotFamily::Text ? typed : clashing;
    return {u"Duplicate Name"_s, u"There is already a box named \""_s + shown +
                                     u"\".\r\nPlease choose a different name"_s};
}

void DeleteTextSlot(PageDocument& doc, int slot)
{
    TextItem& item = doc.TextItems[slot];
    // ListState is saved before the whole item is replaced, because NewTextItem gives it the
    // new-page value.
    const std::int16_t listState = item.ListState;
    item = NewTextItem(slot);
    item.ListState = listState;
}

void DeleteImageSlot(PageDocument& doc, RunState& run, int slot)
{
    ImageItem& item = doc.ImageItems[slot];
    const QString imageUrl = item.ImageUrl;
    item = NewImageItem(slot);
    item.ImageUrl = imageUrl;
    // ImageBoxesExist is rebuilt by scanning every image slot, so it ends true only while at least
    // one placed image remains.
    run.ImageBoxesExist = kFalse;
    for (const ImageItem& image : doc.ImageItems) {
        if (image.Placed) {
            run.ImageBoxesExist = kTrue;
        }
    }
}

}  // namespace vellumo
