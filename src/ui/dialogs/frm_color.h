// FrmColor, the colour mixer: one tool window in which every colour of the page is mixed with
// three sliders, picked from a palette picture, typed in the colour values dialog or kept in
// a user palette of four colours. It edits the colour named by `ColourTarget` and writes every
// change straight into the document, then runs the owner's repaint. There is no undo and no
// cancel: the colour follows the sliders live.
#pragma once

#include "common/tool_window.h"
#include "model/page_document.h"

#include <QList>
#include <QPointer>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWheelEvent;

namespace vellumo {

class FrmColorValues;
class PalettePicture;

class FrmColor : public ToolWindow {
    Q_OBJECT

  public:
    // A new mixer: caption "Color Mixer", no active slider, the swatches painted from the
    // user palette. Its close button reads "Apply and &Close" when `ColourTarget` is 4 now.
    explicit FrmColor(AppContext& app);

    // While false, MixColor does nothing; the openers hold it false while they preset the
    // sliders, so that presetting writes nothing into the document.
    bool MixSuspend = false;

    // The sliders, 0 to 255; their values are the mixed colour.
    QScrollBar* HSRed = nullptr;
    QScrollBar* HSGreen = nullptr;
    QScrollBar* HSBlue = nullptr;

    // Copies the sliders into the colour of `ColourTarget`, captions the mixer, runs the
    // owner's repaint, and shows the colour and its values.
    void MixColor();

    // One wheel notice: moves the active slider by its large step, only the sign of
    // `rotation` counting (zero or negative towards the user grows the value).
    void MouseWheel(int mouseKeys, int rotation, int xpos, int ypos);

    // The slider the wheel moves: kRedSlider, kGreenSlider, kBlueSlider or kNoSlider.
    int ActiveSlider() const { return activeSlider_; }

    // The owner of the colour now edited: its repaint after each change and, for the text
    // editor's font colour, what "Apply and &Close" does before the mixer closes.
    void SetOwner(std::function<void()> afterEachChange, std::function<void()> onApplyAndClose);

    RgbColor SliderColour() const;
    void SetSliders(const RgbColor& colour);

    // A whole colour applied at once (a palette pick, a user palette swatch, the values
    // dialog, a typed hexadecimal colour, a recent colour): `setSliders` moves the sliders, and
    // the colour it leaves in the document goes to the front of the recent colours. Slider
    // moves of their own are tuning: the colour they reach stands first in the row, updated in
    // place, until another colour is applied or the mixer is retargeted.
    void ApplyWholeColour(const std::function<void()>& setSliders);
    // Another colour is about to be edited: the colour tuned so far keeps its place in the row.
    void EndTuning();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool PreviewKey(QKeyEvent& event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void OnClosed() override;

  private:
    void BuildControls();
    void TrackBareParts();
    QWidget* BuildSliders();
    QWidget* BuildUserPalette();
    QWidget* BuildButtons();
    QWidget* BuildQuickEntry();

    void SliderChanged(int slider);
    void ShowPreview(const RgbColor& colour);
    void StoreSwatch(int swatch);
    void RetrieveSwatch(int swatch);
    void OpenColourValues();
    void ApplyTypedHex();
    bool HexFieldEvent(QEvent& event);
    void ApplyRecent(int index);
    void ShowRecentColours();
    bool WritesIntoDocument();
    void CloseMixer();
    bool TakeWheel(QWheelEvent& event);
    bool IsActiveMixer() const;
    RgbColor& Swatch(int swatch);

    std::array<QScrollBar*, 3> sliders_{};
    std::array<QLabel*, 3> valueLabels_{};
    QLabel* lblHex_ = nullptr;
    QLineEdit* txtHex_ = nullptr;
    std::array<QWidget*, 8> recentSwatches_{};
    // The recent colours as they were before the sliders began tuning the current colour.
    std::optional<QList<RgbColor>> tuningBase_;
    bool applyingWhole_ = false;
    QPushButton* cmdClose_ = nullptr;
    PalettePicture* palette_ = nullptr;
    QWidget* picColor_ = nullptr;
    QWidget* picPreview_ = nullptr;
    std::array<QWidget*, 4> shpSwatches_{};
    std::array<QWidget*, 4> imgSwatches_{};
    RgbColor shownColour_;
    int activeSlider_;
    std::function<void()> afterEachChange_;
    std::function<void()> onApplyAndClose_;
    QPointer<FrmColorValues> values_;
};

// The text editor's opener: the opener protocol of OpenColourMixer for `colourTarget`, and
// "Apply and &Close" runs `onApplyAndClose` (inserting the font tag) before the mixer closes.
// The other openers, which go through OpenColourMixer, leave it empty.
void OpenColourMixer(AppContext& app, int colourTarget, std::function<void()> afterEachChange,
                     std::function<void()> onApplyAndClose);

}  // namespace vellumo
