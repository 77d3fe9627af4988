// The editor's controls: the top row (clipboard, help, find), the markup box, and five rows of
// buttons with fixed left positions that follow the bottom edge of the window.
#include "common/app_context.h"
#include "common/tool_windows.h"
#include "story/frm_story.h"
#include "story/markup_box.h"
#include "story/story_pictures.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QResizeEvent>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

constexpr int kButtonHeight = 23;
constexpr int kRowPitch = 25;
constexpr int kFirstRowFromBottom = 124;  // the top of the first row, up from the bottom
constexpr int kSymbolRow = 3;
constexpr int kSymbolLeft = 5;
constexpr int kSymbolPitch = 24;

constexpr int kMarkupLeft = 3;
constexpr int kMarkupTop = 28;
constexpr int kMarkupHeightLess = 154;
constexpr int kFindBoxLeft = 222;
constexpr int kFindBoxRightGap = 5;

// The window's place and outer size in twips: as it opens, and the smallest it keeps.
constexpr int kPlaceTwips = 200;
constexpr int kOpeningWidthTwips = 7400;
constexpr int kOpeningHeightTwips = 9400;
constexpr int kNarrowestTwips = 5895;
constexpr int kWidenedTwips = 6095;
constexpr int kLowestTwips = 3300;

struct ButtonPlace {
    std::u16string_view Name;
    std::u16string_view Caption;
    std::u16string_view ToolTip;
    int Row;
    int Left;
    int Width;
};

// The button rows, top to bottom and left to right; the symbol buttons make the fourth row.
constexpr ButtonPlace kButtons[] = {
    {u"CmdBold", u"Bol&d", u"", 0, 3, 44},
    {u"CmdItalic", u"&Italic", u"", 0, 48, 51},
    {u"CmdboldItalic", u"&B + I", u"Bold and italic ", 0, 100, 51},
    {u"CmdUnderline", u"&Underline", u"", 0, 152, 67},
    {u"CmdBreak", u"B&reak (F2)", u"Force a \"carriage return\" (F2)  ", 0, 220, 64},
    {u"CmdPara", u"Para (F3)", u"Insert paragraph tags (F3)", 0, 285, 59},
    {u"CmdDiv", u"Div", u"Apply text class", 0, 345, 55},
    {u"CmdLeftWrap", u"Left &Wrap", u"", 1, 3, 61},
    {u"CmdrightWrap", u"Ri&ght Wrap", u"", 1, 65, 67},
    {u"CmdDblSpace", u"D&ouble Space", u"", 1, 133, 83},
    {u"CmdSubscript", u"Subscrip&t", u"", 1, 217, 59},
    {u"CmdSuperscript", u"Sup&erscript", u"", 1, 277, 67},
    // "&Span" and "Clo&se" share Alt+S: the key takes the focus to them in turn, Span first.
    {u"Cmdspan", u"&Span", u"Apply text class", 1, 345, 55},
    {u"CmdOList", u"Ordered list", u"", 2, 3, 73},
    {u"CmdUList", u"Unordered list", u"", 2, 77, 81},
    {u"CmdLitem", u"List Item", u"", 2, 159, 53},
    {u"CmdFace", u"Font Face", u"Change typeface of selected text (F8)", 2, 213, 63},
    {u"CmdColor", u"Font Color", u"Change color of selected text (F7)", 2, 277, 67},
    {u"CmdDropCap", u"Drop Cap", u"", 2, 345, 55},
    {u"CmdLink", u"Hyperlin&k", u"", 4, 3, 59},
    {u"CmdSubHead", u"Sub-He&ading ", u"Make the selected text a sub-heading", 4, 63, 76},
    {u"CmdPlace", u"P&lace Text", u"Place text into the selected text box ", 4, 140, 80},
    {u"CmdClose", u"Clo&se", u"", 4, 330, 70},
};

struct TopPlace {
    std::u16string_view Name;
    std::u16string_view Caption;
    std::u16string_view ToolTip;
    int Left;
    int Width;
};

constexpr TopPlace kTopButtons[] = {
    {u"CmdCut", u"&Cut", u"", 3, 46},
    {u"CmdCopy", u"Cop&y", u"", 51, 46},
    {u"CmdPaste", u"&Paste", u"", 99, 46},
    {u"cmdHelp", u"&Help", u"View a help page relating to this dialog", 147, 46},
};
constexpr int kTopRowTop = 2;
constexpr int kFindButtonLeft = 196;

QString Text(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

int Pixels(int twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

}  // namespace

QPushButton* FrmStory::AddButton(const QString& name, const QString& caption,
                                 const QString& toolTip)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    button->setAutoDefault(false);
    return button;
}

void FrmStory::BuildTopRow()
{
    for (const TopPlace& place : kTopButtons) {
        QPushButton* button = AddButton(Text(place.Name), Text(place.Caption), Text(place.ToolTip));
        button->setGeometry(place.Left, kTopRowTop, place.Width, kButtonHeight);
    }
    cmdFind_ = AddButton(u"CmdFind"_s, QString(), u"Locate text entered in adjacent box"_s);
    cmdFind_->setIcon(FindPicture());
    cmdFind_->setGeometry(kFindButtonLeft, kTopRowTop, kButtonHeight, kButtonHeight);
    text1_ = new QLineEdit(this);
    text1_->setObjectName(u"Text1"_s);
    text1_->move(kFindBoxLeft, kTopRowTop);
    text1_->setFixedHeight(kButtonHeight);
}

void FrmStory::BuildSymbolButtons()
{
    for (int k = 0; k < kSymbolCount; ++k) {
        QPushButton* button = AddButton(u"CmdSymbol"_s, QString(), SymbolEntities()[k]);
        // The control array's index, as the tests and the layout know it.
        button->setProperty("Index", k);
        button->setAccessibleName(SymbolEntities()[k]);
        button->setIcon(SymbolPicture(k));
        button->resize(kButtonHeight, kButtonHeight);
        cmdSymbol_[k] = button;
    }
}

void FrmStory::BuildControls()
{
    QFont small = font();
    small.setPointSizeF(8);
    setFont(small);
    BuildTopRow();
    richTextBox1_ = new MarkupBox(this);
    richTextBox1_->setObjectName(u"RichTextBox1"_s);
    richTextBox1_->setToolTip(u"Double click a text box to load existing content"_s);
    for (const ButtonPlace& place : kButtons) {
        QPushButton* button = AddButton(Text(place.Name), Text(place.Caption), Text(place.ToolTip));
        button->resize(place.Width, kButtonHeight);
    }
    BuildSymbolButtons();
    setWindowTitle(u"Text Editor "_s);
}

void FrmStory::LayoutControls(int width, int height)
{
    if (width < 30 || height < 30) {
        return;
    }
    richTextBox1_->setGeometry(kMarkupLeft, kMarkupTop, width - 2 * kMarkupLeft,
                               height - kMarkupHeightLess);
    text1_->resize(width - kFindBoxLeft - kFindBoxRightGap, kButtonHeight);
    const auto rowTop = [height](int row) {
        return height - kFirstRowFromBottom + row * kRowPitch;
    };
    for (const ButtonPlace& place : kButtons) {
        if (auto* button = findChild<QPushButton*>(Text(place.Name))) {
            button->move(place.Left, rowTop(place.Row));
        }
    }
    for (int k = 0; k < kSymbolCount; ++k) {
        cmdSymbol_[k]->move(kSymbolLeft + kSymbolPitch * k, rowTop(kSymbolRow));
    }
}

// A window narrower or lower than the buttons need is made larger, as far as its frame goes.
void FrmStory::KeepMinimumSize()
{
    QMdiSubWindow* frame = ToolWindowFrame(*this);
    if (frame == nullptr || resizing_) {
        return;
    }
    QSize size = frame->size();
    if (size.width() < Pixels(kNarrowestTwips)) {
        size.setWidth(Pixels(kWidenedTwips));
    }
    if (size.height() < Pixels(kLowestTwips)) {
        size.setHeight(Pixels(kLowestTwips));
    }
    if (size != frame->size()) {
        resizing_ = true;
        frame->resize(size);
        resizing_ = false;
    }
}

void FrmStory::OpenAtLoadPlace()
{
    ShowAtMenuPlace();
    if (QMdiSubWindow* frame = ToolWindowFrame(*this)) {
        frame->resize(Pixels(kOpeningWidthTwips), Pixels(kOpeningHeightTwips));
    }
}

void FrmStory::ShowAtMenuPlace()
{
    ShowToolWindow(App(), this, kPlaceTwips, kPlaceTwips);
}

void FrmStory::ComeToFront()
{
    BringToolWindowToFront(*this);
}

void FrmStory::resizeEvent(QResizeEvent* event)
{
    ToolWindow::resizeEvent(event);
    LayoutControls(width(), height());
    KeepMinimumSize();
}

// The frame keeps the size the editor has: showing it again does not shrink it to its
// controls.
QSize FrmStory::sizeHint() const
{
    return size();
}

}  // namespace vellumo
