// The wrapping commands: the selection becomes opening text + selection + closing text, the
// tags in blue and the selection in black, all in the command's display attribute.
#include "common/app_context.h"
#include "story/frm_msg.h"
#include "story/frm_story.h"
#include "story/markup_box.h"
#include "story/story_services.h"

namespace vellumo {
namespace {

// The factor of the last Drop Cap, for faces outside the twelve; the whole process shares it.
float& DropCapFactor()
{
    static float factor = 0.0F;
    return factor;
}

}  // namespace

void FrmStory::Wrap(WrapCommand command)
{
    CloseStoryMessage(App());
    // The list kind is stored before the selection is looked at, so even a refused list
    // command changes how list items show on the canvas.
    if (const auto listState = ListStateSetBy(command); listState && Slot() != nullptr) {
        Slot()->ListState = *listState;
    }
    QTextEdit& box = *richTextBox1_;
    WrapTexts texts = WrapTextsFor(command);
    if (!CaptureSelection()) {
        // The refused selection goes back in place of itself: the text does not change.
        InsertRunInCaretColour(box, FVar, texts.Display);
    } else {
        if (command == WrapCommand::DropCap) {
            texts.Opening = DropCapOpeningOfSlot();
        }
        InsertRun(box, texts.Opening, kTagBlue, texts.Display);
        InsertRun(box, FVar, kTextBlack, texts.Display);
        InsertRun(box, texts.Closing, kTagBlue, texts.Display);
        if (!KeepsFocusOnButton(command)) {
            FocusMarkupBox();
        }
    }
    SetTypingFormat(box, kTextBlack, {});
}

QString FrmStory::DropCapOpeningOfSlot()
{
    const TextItem* slot = Slot();
    const QString face = slot != nullptr ? slot->FontFace : QString();
    DropCapFactor() = DropCapFactorFor(face, DropCapFactor());
    return DropCapOpening(slot != nullptr ? slot->FontSize : 1, DropCapFactor());
}

}  // namespace vellumo
