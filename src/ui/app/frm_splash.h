// The splash window FrmSplash: shown during start-up and as the About box. A click outside its
// label and its web picture closes it; a click on the web picture opens the maker's site.
#pragma once

#include <QWidget>

class QLabel;

namespace vellumo {

struct AppContext;

class FrmSplash : public QWidget {
    Q_OBJECT

  public:
    explicit FrmSplash(AppContext& app);

    QLabel* VersionLabel() const { return lblVersion_; }
    QLabel* WebPicture() const { return imgWeb_; }

  Q_SIGNALS:
    // A click that closes the window.
    void Clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    AppContext& app_;
    QLabel* lblVersion_;
    QLabel* imgWeb_;
};

// Start-up: the splash window 2000 twips from the top and 2200 from the left for 1700 ms,
// or until it is clicked.
void ShowStartupSplash(AppContext& app);

// About: the splash window 500 twips from the top and 600 from the left until it is clicked.
void ShowAbout(AppContext& app);

}  // namespace vellumo
