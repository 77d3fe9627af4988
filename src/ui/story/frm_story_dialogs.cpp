// The commands that finish in another window: Hyperlink (FrmHyperlink), Span and Div
// (FrmClassSelect), Font Face (the font chooser) and Font Color (the colour mixer). Each takes
// the selection into FVar first; the window inserts when it is applied.
#include "common/app_context.h"
#include "common/message_box.h"
#include "dialogs/colour_mixer.h"
#include "dialogs/font_choice.h"
#include "dialogs/frm_color.h"
#include "dialogs/frm_font.h"
#include "story/frm_class_select.h"
#include "story/frm_hyperlink.h"
#include "story/frm_msg.h"
#include "story/frm_story.h"
#include "story/markup_box.h"

#include <QPointer>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {

void FrmStory::OpenHyperlink()
{
    CloseStoryMessage(App());
    if (CaptureSelection()) {
        OpenHyperlinkWindow(App(), *this);
    }
}

void FrmStory::OpenClassChoice(bool span)
{
    // Without a class there is nothing to choose, selection or not.
    if (TextClassNames(App().Doc).isEmpty()) {
        ShowMessage(this, u"No Text Classes"_s,
                    u"No text classes have been defined. To do this, click Text Class (menu "
                    u"bar) and select New.  "_s,
                    MessageIcon::Warning);
        return;
    }
    Span = span;
    if (CaptureSelection()) {
        CloseStoryMessage(App());
        OpenClassSelectWindow(App(), *this);
    }
}

void FrmStory::OpenFontFace()
{
    if (!CaptureSelection()) {
        return;
    }
    CloseStoryMessage(App());
    OpenFontChooserForStory(App(), [editor = QPointer<FrmStory>(this)](const QString& face) {
        if (editor != nullptr) {
            editor->ApplyFontFace(face);
        }
    });
}

// The tag goes in with a marker for the face, which the face's font list then replaces.
void FrmStory::ApplyFontFace(const QString& face)
{
    QTextEdit& box = *richTextBox1_;
    InsertRun(box, kFontFaceOpening, kTagBlue, {});
    InsertRun(box, FVar, kTextBlack, {});
    InsertRun(box, kFontClosing, kTagBlue, {});
    if (SelectFirstExact(box, kFontFaceMarker)) {
        InsertRun(box, FontListFor(face), kTagBlue, {});
    }
    SetTypingFormat(box, kTextBlack, {});
    ComeBackAfterDialog();
}

void FrmStory::OpenFontColor()
{
    if (!CaptureSelection()) {
        return;
    }
    CloseStoryMessage(App());
    OpenColourMixer(App(), kStoryFontColourTarget, nullptr, [editor = QPointer<FrmStory>(this)] {
        if (editor != nullptr) {
            editor->ApplyFontColor();
        }
    });
}

void FrmStory::ApplyFontColor()
{
    InsertFromDialog(FontColorMarkup(App().Doc.StoryFontColor, FVar));
    ComeBackAfterDialog();
}

}  // namespace vellumo
