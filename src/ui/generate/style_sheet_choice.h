// The controls Save HTML and Publish ask with: embed or exclude the style sheet, whether image
// sources use the web server image path (ticked at first), the page form (the modern page and
// whether it is centred, as last chosen), and Cancel, one under the other.
#pragma once

class QCheckBox;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace vellumo {

struct RunState;

struct StyleSheetChoice {
    QPushButton* Include = nullptr;
    QPushButton* Exclude = nullptr;
    QCheckBox* WebServer = nullptr;
    QCheckBox* Modern = nullptr;
    QCheckBox* Centre = nullptr;
    QPushButton* Cancel = nullptr;
};

// The page form boxes show run.ModernPage and run.CentrePage and change them at once, so that
// every page written afterwards, previews included, takes the form last chosen.
StyleSheetChoice AddStyleSheetChoice(QWidget& window, QVBoxLayout& layout, RunState& run);

}  // namespace vellumo
