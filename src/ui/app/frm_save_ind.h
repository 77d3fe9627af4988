// The progress window FrmSaveInd that a plain save shows for 750 ms before it writes.
#pragma once

#include <QWidget>

class QProgressBar;

namespace vellumo {

struct AppContext;

constexpr int kSaveIndicatorMs = 750;

class FrmSaveInd : public QWidget {
    Q_OBJECT

  public:
    explicit FrmSaveInd(AppContext& app);

    // 20 minus the remaining milliseconds divided by 38: from about 0 up to 20.
    static int ProgressFor(int remainingMs);
    void ShowRemaining(int remainingMs);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    AppContext& app_;
    QProgressBar* progBar_;
};

// Shows the indicator in front for its 750 ms, processing window events, then closes it.
void RunSaveIndicator(AppContext& app);

}  // namespace vellumo
