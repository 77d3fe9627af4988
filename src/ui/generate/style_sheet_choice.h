// The controls Save HTML and Publish ask with: embed or exclude the style sheet, whether image
// sources use the web server image path (ticked at first), and Cancel, one under the other.
#pragma once

class QCheckBox;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace vellumo {

struct StyleSheetChoice {
    QPushButton* Include = nullptr;
    QPushButton* Exclude = nullptr;
    QCheckBox* WebServer = nullptr;
    QPushButton* Cancel = nullptr;
};

StyleSheetChoice AddStyleSheetChoice(QWidget& window, QVBoxLayout& layout);

}  // namespace vellumo
