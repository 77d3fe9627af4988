// Slot rules: finding a free slot, the naming rules of boxes and classes and what deleting a
// slot resets.
#pragma once

#include "model/page_document.h"
#include "model/run_state.h"

#include <QString>

namespace vellumo {

// The first free slot from 0 upward, or -1 when all 50 are taken.
int FindFreeTextSlot(const PageDocument& doc);
int FindFreeImageSlot(const PageDocument& doc);

constexpr int kMaxNameLength = 25;

// Names consist of "0"-"9", "A"-"Z", "a"-"z" and "_" only.
bool IsNameCharacter(QChar c);

enum class NameVerdict {
    Accept,           // store the name as typed
    Empty,            // close the window, change nothing
    StartsWithDigit,  // refuse with the digit message
    Duplicate,        // refuse with the duplicate message
};

struct NameCheck {
    NameVerdict Verdict = NameVerdict::Accept;
    QString ClashingName;  // the other slot's name as stored, for Duplicate
};

// Which slot a name is meant for.
enum class SlotFamily { Text, Image };

// Checks a typed name for text or image slot `slot`. Names are unique over all 100 slots,
// ignoring letter case. The default names (text1..text50, image1..image50) count as taken even
// when their slot has been renamed, because deleting that slot gives its default name back.
// A change of letter case alone is accepted.
NameCheck CheckSlotName(const PageDocument& doc, SlotFamily family, int slot, const QString& typed);

// Message box texts of the two naming windows.
struct Message {
    QString Title;
    QString Text;
};
Message StartsWithDigitMessage(SlotFamily family);
// The text window names the name as typed, the image window the clashing box's stored name.
Message DuplicateNameMessage(SlotFamily family, const QString& typed, const QString& clashing);

// Deleting gives every field of the slot its new-page value; a text slot keeps its ListState,
// an image slot its ImageUrl. ImageBoxesExist follows the remaining image boxes.
void DeleteTextSlot(PageDocument& doc, int slot);
void DeleteImageSlot(PageDocument& doc, RunState& run, int slot);

}  // namespace vellumo
