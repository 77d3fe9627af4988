// The two windows that ask whether to save first: FrmNew before New and Open, FrmQueryQuit
// before the program closes. While one is open the main menus and the canvas are disabled.
#pragma once

#include "common/tool_window.h"

class QLabel;

namespace vellumo {

enum class QuestionAnswer { Yes, No, Cancel };

// A question with "&Yes" (the default), "&No" and "&Cancel"; Enter presses the focused button,
// Escape "&Cancel".
// It answers once: closing the window any other way counts as Cancel. It closes itself after
// the answer has been carried out, and then gives the main menus back.
class QuestionWindow : public ToolWindow {
    Q_OBJECT

  public:
    QuestionWindow(AppContext& app, const QString& windowName, const QString& labelName,
                   const QString& caption, const QString& question);

    QLabel* Label() const { return label_; }

  Q_SIGNALS:
    void Answered(vellumo::QuestionAnswer answer);

  protected:
    void OnClosed() override;

  private:
    void Answer(QuestionAnswer answer);

    QLabel* label_;
    bool answered_ = false;
};

// " New file" or " 0pen file", with the question of the command.
class FrmNew : public QuestionWindow {
    Q_OBJECT

  public:
    FrmNew(AppContext& app, const QString& caption, const QString& question);
};

class FrmQueryQuit : public QuestionWindow {
    Q_OBJECT

  public:
    explicit FrmQueryQuit(AppContext& app);
};

}  // namespace vellumo
