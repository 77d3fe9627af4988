// FrmFont: the web-safe font chooser. In slot mode a click on a face gives text slot TxtIndex
// that face at once; in text-editor mode a click only remembers the face, and "Apply and
// &Close" hands it to the text editor, which wraps its selection in a font tag of that face.
#pragma once

#include "common/tool_window.h"
#include "dialogs/font_choice.h"

#include <functional>

class QPushButton;

namespace vellumo {

class FontMarker;

// What the text editor does with the face chosen for it: one of the twelve faces, whose font
// list (FontListFor) goes into the font tag.
using ApplyStoryFace = std::function<void(const QString& face)>;

class FrmFont : public ToolWindow {
    Q_OBJECT

  public:
    // Slot mode without `applyToStory`, text-editor mode with it.
    FrmFont(AppContext& app, ApplyStoryFace applyToStory);

    bool ForStory() const { return static_cast<bool>(applyToStory_); }

    // In text-editor mode, "Apply and &Close" writes into the editor through `applyToStory`
    // from now on (the editor asked again, with another selection). Slot mode stays as it is.
    void ServeStory(ApplyStoryFace applyToStory);

    // SyncFontChooserMarker: the marker goes beside the face of TxtIndex; a face outside the
    // twelve leaves it where it is.
    void SyncMarker();

  protected:
    bool PreviewKey(QKeyEvent& event) override;
    void OnClosed() override;

  private:
    void BuildFaces();
    void ChooseFace(int index);
    void MoveMarkerTo(int topTwips);
    void CloseWithButton();

    ApplyStoryFace applyToStory_;
    FontMarker* marker_ = nullptr;
    QPushButton* close_ = nullptr;
};

// The text editor's font face command: opens the chooser in text-editor mode in front
// (FontChooserForStory -1). "Apply and &Close" calls `apply` with StoryFontFace, "Arial" when no
// face was ever chosen for the editor, and closes the chooser; closing it any other way calls
// nothing. A chooser open in slot mode closes first.
void OpenFontChooserForStory(AppContext& app, ApplyStoryFace apply);

}  // namespace vellumo
