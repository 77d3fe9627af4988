// The controls of FrmText, named and captioned as the program names them, and where they sit.
#include "dialogs/frm_text.h"
#include "dialogs/frm_text_pictures.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPoint>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

QPushButton* NewButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Auto default is off, so a button does not turn into the default button that Enter presses
    // when it takes the focus.
    button->setAutoDefault(false);
    return button;
}

QLabel* NewLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

QCheckBox* NewCheckBox(const QString& name, const QString& caption, const QString& toolTip,
                       QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setToolTip(toolTip);
    return box;
}

const StepButtonInfo& StepInfo(const QString& name)
{
    // Precondition: name must match the Name of an entry of TextStepButtons, since the found
    // iterator is dereferenced without a check against end. The returned reference points into
    // that list, so the list must outlive every picture whose slot keeps it.
    const auto& buttons = TextStepButtons();
    return *std::find_if(buttons.begin(), buttons.end(),
                         [&](const StepButtonInfo& b) { return b.Name == name; });
}

QString SideName(BoxSide side)
{
    // Left falls through to the return after the switch, so any BoxSide value outside the four
    // named cases also gives "Left". These names build object names such as LblTopBDim and
    // ImgPaddingLeftReduce.
    switch (side) {
    case BoxSide::Top:
        return u"Top"_s;
    case BoxSide::Right:
        return u"Right"_s;
    case BoxSide::Bottom:
        return u"Bottom"_s;
    case BoxSide::Left:
        break;
    }
    return u"Left"_s;
}

// The two step pictures of a value, reduce first, beside its label.
QHBoxLayout* StepPair(StepPicture* reduce, QLabel* value, StepPicture* increase)
{
    // The value label gets stretch factor 1, so it takes the spare width and the two pictures keep
    // their size at either end.
    auto* row = new QHBoxLayout;
    row->addWidget(reduce);
    row->addWidget(value, 1);
    row->addWidget(increase);
    return row;
}

}  // namespace

StepPicture* FrmText::AddStepPicture(const QString& name)
{
    // The arrow picture and tool tip come from the matching TextStepButtons entry. On release the
    // picture passes that entry and the mouse button used to Step; the picture is also kept in
    // stepPictures_.
    const StepButtonInfo& info = StepInfo(name);
    auto* picture = new StepPicture(name, StepArrowPicture(info.Direction), this);
    picture->setToolTip(info.ToolTip);
    connect(picture, &StepPicture::Released, this,
            [this, step = &info](MouseButton button) { Step(*step, button); });
    stepPictures_.append(picture);
    return picture;
}

QWidget* FrmText::BuildPositionArea()
{
    // The frame's Clicked and DoubleClicked signals are connected in ConnectCommands to open the
    // position dialog; the four labels are its children, laid out two by two.
    imgDim_ = new ClickFrame(u"ImgDim"_s, this);
    imgDim_->setToolTip(u"Click to enter values directly"_s);
    lblTop_ = NewLabel(u"Lbltop"_s, imgDim_);
    lblLeft_ = NewLabel(u"LblLeft"_s, imgDim_);
    lblWidth_ = NewLabel(u"LblWidth"_s, imgDim_);
    lblHeight_ = NewLabel(u"LblHeight"_s, imgDim_);
    lblTop_->setWordWrap(true);
    auto* grid = new QGridLayout(imgDim_);
    grid->addWidget(lblTop_, 0, 0);
    grid->addWidget(lblLeft_, 0, 1);
    grid->addWidget(lblWidth_, 1, 0);
    grid->addWidget(lblHeight_, 1, 1);
    imgDim_->setMinimumHeight(48);
    return imgDim_;
}

QGroupBox* FrmText::BuildFontGroup()
{
    auto* group = new QGroupBox(u"Font"_s, this);
    lblFontSize_ = NewLabel(u"LblFontSize"_s, group);
    lblFontSize_->setAlignment(Qt::AlignCenter);
    cmdFont_ = NewButton(u"CmdFont"_s, u"&Font"_s, group);
    cmdFontColor_ = NewButton(u"CmdFontColor"_s, u"Fo&nt Color"_s, group);
    styleRow_ = new PictureRow(u"ShpFontStyle"_s, group);
    // Each picture's click chooses its style with estimate set, so a box whose AutoHeight is 1
    // gets its height estimated again and the canvas updated.
    const std::pair<QString, FontStyleChoice> styles[] = {
        {u"ImgRegular"_s, FontStyleChoice::Regular},
        {u"ImgBold"_s, FontStyleChoice::Bold},
        {u"ImgItalic"_s, FontStyleChoice::Italic},
        {u"ImgBoldItalic"_s, FontStyleChoice::BoldItalic}};
    for (const auto& [name, style] : styles) {
        connect(styleRow_->Add(name, FontStylePicture(style)), &ClickPicture::Clicked, this,
                [this, style] { ChooseFontStyle(style, true); });
    }
    rtfFont_ = new QTextEdit(group);
    rtfFont_->setObjectName(u"RtfFont"_s);
    rtfFont_->setReadOnly(true);
    // The sample only shows; a focus there would take the dialog's keys.
    rtfFont_->setFocusPolicy(Qt::NoFocus);
    rtfFont_->setTextInteractionFlags(Qt::NoTextInteraction);
    rtfFont_->setFixedHeight(56);

    // The size label sits between ImgFontSmaller and ImgFontBigger; the group stacks the size row,
    // the Font and Font Color buttons, the style row, then the sample.
    auto* size = StepPair(AddStepPicture(u"ImgFontSmaller"_s), lblFontSize_,
                          AddStepPicture(u"ImgFontBigger"_s));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdFont_);
    buttons->addWidget(cmdFontColor_);
    auto* layout = new QVBoxLayout(group);
    layout->addLayout(size);
    layout->addLayout(buttons);
    layout->addWidget(styleRow_, 0, Qt::AlignHCenter);
    layout->addWidget(rtfFont_);
    return group;
}

QGroupBox* FrmText::BuildSpacingGroup()
{
    auto* group = new QGroupBox(u"Spacing and alignment"_s, this);
    lblLetterSpace_ = NewLabel(u"LblLetterSpace"_s, group);
    lblLinespace_ = NewLabel(u"LblLinespace"_s, group);
    alignRow_ = new PictureRow(u"ShpAlign"_s, group);
    const QString names[] = {u"ImgLeft"_s, u"ImgCenter"_s, u"ImgRight"_s, u"ImgJustify"_s};
    // The loop value is both the picture's index and the TextAlign stored on a click: 0 ImgLeft, 1
    // ImgCenter, 2 ImgRight, 3 ImgJustify. It is std::int16_t to match ChooseAlignment, which also
    // passes it to Mark to highlight the picture.
    for (std::int16_t align = 0; align < 4; ++align) {
        connect(alignRow_->Add(names[align], AlignmentPicture(align)), &ClickPicture::Clicked, this,
                [this, align] { ChooseAlignment(align); });
    }
    auto* layout = new QVBoxLayout(group);
    layout->addLayout(StepPair(AddStepPicture(u"ImgLetterSmaller"_s), lblLetterSpace_,
                               AddStepPicture(u"ImgLetterBigger"_s)));
    layout->addLayout(StepPair(AddStepPicture(u"ImgLineSmaller"_s), lblLinespace_,
                               AddStepPicture(u"ImgLineBigger"_s)));
    layout->addWidget(alignRow_, 0, Qt::AlignHCenter);
    return group;
}

QGroupBox* FrmText::BuildSidesGroup(SideFamily family)
{
    // Built twice, once per SideFamily; the family picks the caption, the label array, the name
    // parts and which Equal check box is made.
    const bool border = family == SideFamily::Border;
    auto* group = new QGroupBox(border ? u"Border"_s : u"Padding"_s, this);
    auto* grid = new QGridLayout(group);
    const QString prefix = border ? u"ImgBorder"_s : u"ImgPadding"_s;
    auto& labels = border ? borderLabels_ : paddingLabels_;
    // Top and bottom in the first row, left and right in the second.
    const std::pair<BoxSide, QPoint> places[] = {{BoxSide::Top, {0, 0}},
                                                 {BoxSide::Bottom, {2, 0}},
                                                 {BoxSide::Left, {0, 1}},
                                                 {BoxSide::Right, {2, 1}}};
    // QPoint holds column then row: Top is at column 0 and Bottom at column 2 of row 0, Left and
    // Right likewise in row 1. Each side uses two columns, its caption at x and its step pair at x
    // + 1, which is why the Equal box below spans four.
    for (const auto& [side, place] : places) {
        const QString name = SideName(side);
        // For example the border's Top value is named LblTopBDim with pictures ImgBorderTopReduce
        // and ImgBorderTopIncrease, and the padding's Left value is LblLeftPadDim; each picture
        // name must exist in TextStepButtons.
        auto* value = NewLabel(u"Lbl"_s + name + (border ? u"BDim"_s : u"PadDim"_s), group);
        value->setAlignment(Qt::AlignCenter);
        value->setMinimumWidth(30);
        // The array is indexed by the BoxSide value, so the four sides must convert to 0 to 3.
        labels[static_cast<std::size_t>(side)] = value;
        grid->addWidget(new QLabel(name, group), place.y(), place.x());
        grid->addLayout(StepPair(AddStepPicture(prefix + name + u"Reduce"_s), value,
                                 AddStepPicture(prefix + name + u"Increase"_s)),
                        place.y(), place.x() + 1);
    }
    // Rows 0 and 1 hold the sides, so extra rows start at 2: Equal takes row 2, and the border
    // group then puts Border Style in row 3 and Border Color in row 4.
    int row = 2;
    QCheckBox* equal =
        border ? NewCheckBox(u"ChkEqual"_s, u"&Equal"_s,
                             u"Check to make border width the same on all four sides"_s, group)
               : NewCheckBox(u"ChkEqualPad"_s, u"Eq&ual"_s,
                             u"Check to make padding the same on all four sides"_s, group);
    (border ? chkEqual_ : chkEqualPad_) = equal;
    grid->addWidget(equal, row++, 0, 1, 4);
    // QCheckBox::clicked fires only on a user's click, not on setChecked, so setting the box from
    // code does not run SetSidesEqual.
    connect(equal, &QCheckBox::clicked, this,
            [this, family](bool checked) { SetSidesEqual(family, checked); });
    if (border) {
        cmdBorderStyle_ = NewButton(u"CmdBorderStyle"_s, u"&Border Style"_s, group);
        lblBorderStyle_ = NewLabel(u"LblBorderStyle"_s, group);
        cmdBorderColor_ = NewButton(u"CmdBorderColor"_s, u"Bor&der Color"_s, group);
        shpBorderColor_ = new ColourSample(u"ShpBorderColor"_s, group);
        grid->addWidget(cmdBorderStyle_, row, 0, 1, 2);
        grid->addWidget(lblBorderStyle_, row++, 2, 1, 2);
        grid->addWidget(cmdBorderColor_, row, 0, 1, 2);
        grid->addWidget(shpBorderColor_, row, 2);
    }
    return group;
}

QGroupBox* FrmText::BuildBackgroundGroup()
{
    auto* group = new QGroupBox(u"Background"_s, this);
    chkTransparent_ = NewCheckBox(u"ChkTransparent"_s, u"Tr&ansparent"_s, {}, group);
    cmdBackColor_ = NewButton(u"CmdBackColor"_s, u"Bac&kground Color"_s, group);
    shpBackColor_ = new ColourSample(u"ShpBackColor"_s, group);
    chkScroll_ = NewCheckBox(u"ChkScroll"_s, u"Scroll o&verflowed text"_s, {}, group);
    auto* grid = new QGridLayout(group);
    grid->addWidget(chkTransparent_, 0, 0, 1, 2);
    grid->addWidget(cmdBackColor_, 1, 0);
    grid->addWidget(shpBackColor_, 1, 1);
    grid->addWidget(chkScroll_, 2, 0, 1, 2);
    // As with the Equal boxes, clicked rather than toggled keeps a check set from code from
    // writing Transparent or Scroll back into the item.
    connect(chkTransparent_, &QCheckBox::clicked, this, &FrmText::SetTransparent);
    connect(chkScroll_, &QCheckBox::clicked, this, &FrmText::SetScroll);
    return group;
}

QGroupBox* FrmText::BuildOrderGroup()
{
    auto* group = new QGroupBox(u"Order"_s, this);
    orderGroup_ = new QButtonGroup(group);
    auto* layout = new QVBoxLayout(group);
    const QString captions[] = {u"To&p"_s, u"Upper Middle"_s, u"&Middle"_s, u"Lo&wer Middle"_s,
                                u"Bottom"_s};
    // Button ids run from 0 to kOrderOptionCount - 1 and index the five captions, so the count
    // must not exceed five. idClicked passes the id to ChooseOrder, which maps it through
    // OrderForOption, and fires only on a click, not when a button is checked from code.
    for (int option = 0; option < kOrderOptionCount; ++option) {
        auto* choice = new QRadioButton(captions[option], group);
        choice->setObjectName(u"OptOrder(%1)"_s.arg(option));
        orderGroup_->addButton(choice, option);
        layout->addWidget(choice);
    }
    connect(orderGroup_, &QButtonGroup::idClicked, this, &FrmText::ChooseOrder);
    return group;
}

QWidget* FrmText::BuildLockRow()
{
    lockArea_ = new QWidget(this);
    lockRow_ = new PictureRow(u"ShpLock"_s, lockArea_);
    // Either picture calls ChooseLock, which also enables or disables Delete, re-offers Paste and
    // closes the text popup menu; the row lives in lockArea_, its own widget with a Lock caption.
    ClickPicture* unlock = lockRow_->Add(u"ImgUnlock"_s, LockPicture(false),
                                         u"Allow text box to be  moved,  resized or deleted"_s);
    ClickPicture* locked = lockRow_->Add(u"ImgLocked"_s, LockPicture(true),
                                         u"Prevent movement, resizing or deletion of text box"_s);
    connect(unlock, &ClickPicture::Clicked, this, [this] { ChooseLock(false); });
    connect(locked, &ClickPicture::Clicked, this, [this] { ChooseLock(true); });
    auto* layout = new QHBoxLayout(lockArea_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(u"Lock"_s, lockArea_));
    layout->addWidget(lockRow_);
    layout->addStretch();
    return lockArea_;
}

QWidget* FrmText::BuildCommandRow()
{
    auto* row = new QWidget(this);
    cmdCopy_ = NewButton(u"CmdCopy"_s, u"Cop&y Properties"_s, row);
    cmdPaste_ = NewButton(u"CmdPaste"_s, u"Paste Properties"_s, row);
    cmdHelp_ = NewButton(u"CmdTxtHelp"_s, u"&Help"_s, row);
    cmdHelp_->setToolTip(u"View a help page relating to this dialog"_s);
    cmdClose_ = NewButton(u"CmdClose"_s, u"Clo&se"_s, row);
    // The stretch pushes Help and Close to the right edge; the clicks of all four buttons are
    // connected in ConnectCommands.
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cmdCopy_);
    layout->addWidget(cmdPaste_);
    layout->addStretch();
    layout->addWidget(cmdHelp_);
    layout->addWidget(cmdClose_);
    return row;
}

void FrmText::BuildControls()
{
    // The control pointers start null and are set by this call and the Build functions it runs, so
    // it must come before ConnectCommands dereferences them.
    cmdName_ = NewButton(u"CmdName"_s, u"&Name"_s, this);
    cmdName_->setToolTip(u"Change the text box name"_s);
    cmdDelete_ = NewButton(u"CmdDelete"_s, u"Delete"_s, this);
    // The position area takes the spare width of the top row, beside Name and Delete.
    auto* top = new QHBoxLayout;
    top->addWidget(BuildPositionArea(), 1);
    top->addWidget(cmdName_);
    top->addWidget(cmdDelete_);

    auto* left = new QVBoxLayout;
    left->addWidget(BuildFontGroup());
    left->addWidget(BuildSpacingGroup());
    left->addWidget(BuildBackgroundGroup());
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(BuildSidesGroup(SideFamily::Border));
    right->addWidget(BuildSidesGroup(SideFamily::Padding));
    auto* lower = new QHBoxLayout;
    lower->addWidget(BuildOrderGroup());
    lower->addWidget(BuildLockRow(), 0, Qt::AlignBottom);
    right->addLayout(lower);
    // Two columns of equal stretch: font, spacing and background on the left; border, padding, and
    // the order group with the lock row at its bottom on the right.
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(columns);
    layout->addWidget(BuildCommandRow());
}

}  // namespace vellumo
