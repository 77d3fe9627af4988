// The editor's controls: the command row above the text, the text itself, the row below it and
// the advanced rows of snippet buttons under that, hidden until the advanced-options button
// shows them. The text takes whatever height the rows leave, so the rows follow the window's
// bottom edge; the text's own minimum gives the window its minimum height.
#include "cssedit/css_snippets.h"
#include "cssedit/frm_style.h"

#include "common/app_context.h"
#include "common/tool_windows.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// The text cannot shrink below this, so the frame minimum set by KeepMinimumSize includes these 60
// pixels plus the rows and margins.
constexpr int kMinimumTextHeight = 60;
// Keeps captioned buttons readable when a row shares out a narrow width among equally stretched
// buttons.
constexpr int kMinimumButtonWidth = 40;
// Fixed width for the two picture-only chevron buttons, so they do not stretch with the captioned
// ones.
constexpr int kPictureButtonWidth = 34;

// Two chevrons pointing down (more rows) or up (fewer rows).
QIcon ChevronPicture(bool down)
{
    QPixmap picture(16, 16);
    // Transparent fill so only the strokes show over the button's face.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 40, 40), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Each chevron runs from x 3 to 13 with its tip at x 8; pointing down at top 3 the ends sit at
    // y 3 and the tip at y 8, pointing up they swap. The second chevron repeats 5 pixels lower.
    for (const qreal top : {3.0, 8.0}) {
        const qreal tip = down ? top + 5 : top;
        const qreal ends = down ? top : top + 5;
        painter.drawPolyline(QPolygonF({{3, ends}, {8, tip}, {13, ends}}));
    }
    return QIcon(picture);
}

QHBoxLayout* RowLayout(QWidget* row)
{
    auto* layout = new QHBoxLayout(row);
    // Zero margins make the rows line up with the text's edges; the outer layout's 6-pixel margins
    // are the only border.
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

}  // namespace

void FrmStyle::BuildControls()
{
    rtbCss_ = new QPlainTextEdit(this);
    rtbCss_->setObjectName(u"RTBCSS"_s);
    rtbCss_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // No wrapping keeps each style line as typed; long lines scroll sideways instead.
    rtbCss_->setLineWrapMode(QPlainTextEdit::NoWrap);
    rtbCss_->setMinimumHeight(kMinimumTextHeight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(BuildTopRow());
    layout->addWidget(rtbCss_, 1);
    layout->addWidget(BuildBottomRow());
    layout->addWidget(BuildAdvancedRows());
    // The advanced rows are hidden only after being added, through ShowAdvancedRows, whose
    // minimum-size step does nothing here since no frame exists yet.
    ShowAdvancedRows(false);
}

QPushButton* FrmStyle::AddButton(const QString& name, const QString& caption,
                                 const QString& toolTip)
{
    // Only makes the button; the caller places it in a row's layout, which moves it into that row.
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    button->setMinimumWidth(kMinimumButtonWidth);
    return button;
}

QPushButton* FrmStyle::AddSnippetButton(const QString& name)
{
    const CssSnippet* snippet = CssSnippetNamed(name);
    // The name must be one CssSnippetNamed knows; the assertion checks this in debug builds only.
    Q_ASSERT(snippet != nullptr);
    QPushButton* button = AddButton(name, snippet->Caption, snippet->ToolTip);
    // The lambda holds the snippet pointer, so the snippet must outlive the button.
    connect(button, &QPushButton::clicked, this, [this, snippet] { InsertSnippet(*snippet); });
    return button;
}

QWidget* FrmStyle::BuildTopRow()
{
    auto* row = new QWidget(this);
    QHBoxLayout* layout = RowLayout(row);
    QPushButton* cut = AddButton(u"CmdCut"_s, u"&Cut"_s, {});
    QPushButton* copy = AddButton(u"CmdCopy"_s, u"Cop&y"_s, {});
    QPushButton* paste = AddButton(u"CmdPaste"_s, u"&Paste"_s, {});
    // Kept as a member so ProtectFromRefresh can disable it after a snippet, Open, Paste or Cut.
    cmdRefresh_ = AddButton(u"CmdRefresh"_s, u"&Refresh"_s, {});
    QPushButton* preview = AddButton(u"CmdPreview"_s, u"Pre&view"_s,
                                     u"Apply style sheet to current page and preview in browser"_s);
    QPushButton* help =
        AddButton(u"CmdHelp"_s, u"&Help"_s, u"View a help page relating to this dialog"_s);
    // Equal stretch for all six, so they share the top row's width evenly.
    for (QPushButton* button : {cut, copy, paste, cmdRefresh_, preview, help}) {
        layout->addWidget(button, 1);
    }
    connect(cut, &QPushButton::clicked, this, &FrmStyle::Cut);
    connect(copy, &QPushButton::clicked, this, &FrmStyle::Copy);
    connect(paste, &QPushButton::clicked, this, &FrmStyle::Paste);
    connect(cmdRefresh_, &QPushButton::clicked, this, &FrmStyle::Refresh);
    connect(preview, &QPushButton::clicked, this, &FrmStyle::Preview);
    connect(help, &QPushButton::clicked, this, [this] { ShowHelp(App(), u"stylesheet"_s); });
    return row;
}

QWidget* FrmStyle::BuildBottomRow()
{
    auto* row = new QWidget(this);
    QHBoxLayout* layout = RowLayout(row);
    // No caption, only the chevron picture; the tool tip names it.
    cmdAdvanced_ = AddButton(u"CmdAdvanced"_s, {}, u"Advanced options"_s);
    cmdAdvanced_->setIcon(ChevronPicture(true));
    cmdAdvanced_->setFixedWidth(kPictureButtonWidth);
    QPushButton* open = AddButton(u"CmdOpen"_s, u"Op&en"_s, u"Open style sheet file"_s);
    QPushButton* save = AddButton(u"CmdSave"_s, u"&Save"_s, u"Save style sheet file"_s);
    QPushButton* close = AddButton(u"CmdClose"_s, u"C&lose"_s, {});
    layout->addWidget(AddSnippetButton(u"CmdComment"_s), 1);
    layout->addWidget(AddSnippetButton(u"CmdIndent"_s), 1);
    // Row order: comment and indent snippets, the chevron, then Open, Save and Close; only the
    // chevron gets no stretch.
    layout->addWidget(cmdAdvanced_);
    for (QPushButton* button : {open, save, close}) {
        layout->addWidget(button, 1);
    }
    // This button only shows the rows; the hide button in the advanced grid hides them again.
    connect(cmdAdvanced_, &QPushButton::clicked, this, [this] { ShowAdvancedRows(true); });
    connect(open, &QPushButton::clicked, this, &FrmStyle::CSSOpen);
    connect(save, &QPushButton::clicked, this, &FrmStyle::Save);
    connect(close, &QPushButton::clicked, this, &FrmStyle::CloseWindow);
    return row;
}

// "Float >", "Margin >" and "Display >" each with their snippet buttons in a column grid, and
// the button that hides the rows again.
QWidget* FrmStyle::BuildAdvancedRows()
{
    advancedRows_ = new QWidget(this);
    auto* grid = new QGridLayout(advancedRows_);
    grid->setContentsMargins(0, 0, 0, 0);
    const struct {
        QString Label;
        QString Caption;
        QStringList Snippets;
    } rows[] = {
        {u"LblFloat"_s, u"Float >"_s, {u"CmdFloatLeft"_s, u"CmdFloatRight"_s, u"CmdFloatNone"_s}},
        {u"LblMargin"_s, u"Margin >"_s, {u"CmdMarginEqual"_s, u"CmdMarginUnequal"_s}},
        {u"LblDisplay"_s,
         u"Display >"_s,
         {u"CmdDisplayBlock"_s, u"CmdDisplayInline"_s, u"CmdDisplayListItem"_s,
          u"CmdDisplayNone"_s}},
    };
    int line = 0;
    for (const auto& row : rows) {
        auto* label = new QLabel(row.Caption, advancedRows_);
        label->setObjectName(row.Label);
        grid->addWidget(label, line, 0);
        for (int column = 0; column < row.Snippets.size(); ++column) {
            grid->addWidget(AddSnippetButton(row.Snippets[column]), line, column + 1);
        }
        ++line;
    }
    QPushButton* hide = AddButton(u"CmdHideAdvanced"_s, {}, {});
    hide->setIcon(ChevronPicture(false));
    hide->setFixedWidth(kPictureButtonWidth);
    // With no caption, the accessible name is what screen readers announce.
    hide->setAccessibleName(u"Hide advanced options"_s);
    grid->addWidget(hide, line, 0);
    // Columns 1 to 4 stretch equally, matching Display's four buttons, while column 0 keeps the
    // labels' natural width.
    for (int column = 1; column <= 4; ++column) {
        grid->setColumnStretch(column, 1);
    }
    connect(hide, &QPushButton::clicked, this, [this] { ShowAdvancedRows(false); });
    return advancedRows_;
}

void FrmStyle::ShowAdvancedRows(bool shown)
{
    // Visibility first: the minimum size hint counts only shown rows, so the frame's minimum grows
    // with the rows and shrinks again when they hide.
    advancedRows_->setVisible(shown);
    KeepMinimumSize();
}

void FrmStyle::KeepMinimumSize()
{
    // Null until ShowToolWindow has wrapped the window in its frame, so calls made before then
    // change nothing.
    if (QMdiSubWindow* frame = ToolWindowFrame(*this)) {
        frame->setMinimumSize(frame->minimumSizeHint());
    }
}

}  // namespace vellumo
