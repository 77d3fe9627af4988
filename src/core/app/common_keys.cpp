/*
 * Maps a window name to the common keys it answers through a fixed table, then turns a key press
 * into a command only when that window answers the key. CommonKeysOf supplies the answered set
 * that CommonCommandFor checks, along with the modifiers and whether Save is enabled.
 */
#include "app/common_keys.h"

#include <array>
#include <utility>

namespace vellumo {
namespace {

// The fields go in the order F1, Ctrl+S, F9, F12. kNoGrid lacks F9, kNoSave lacks Ctrl+S, and
// kSaveOnly answers Ctrl+S alone.
constexpr CommonKeySet kAll{true, true, true, true};
constexpr CommonKeySet kNoGrid{true, true, false, true};
constexpr CommonKeySet kNoSave{true, false, true, true};
constexpr CommonKeySet kSaveOnly{false, true, false, false};

// FrmPublish and FrmPublishFolder, the publishing windows, answer the keys of FrmDecision and
// FrmNew, whose roles they share.
constexpr std::array<std::pair<std::u16string_view, CommonKeySet>, 32> kTable{{
    {u"FrmBackground", kAll},     {u"FrmColor", kAll},
    {u"FrmTextClassList", kAll},  {u"FrmFont", kAll},
    {u"FrmImageList", kAll},      {u"FrmScroll", kAll},
    {u"FrmLink", kAll},           {u"FrmPageSize", kAll},
    {u"FrmHyperlink", kAll},      {u"FrmDecision", kAll},
    {u"FrmClassSelect", kAll},    {u"FrmImage", kAll},
    {u"FrmBorderStyle", kAll},    {u"FrmStyle", kAll},
    {u"FrmStory", kAll},          {u"FrmText", kAll},
    {u"FrmPage", kAll},           {u"FrmTextDim", kNoGrid},
    {u"FrmImageDim", kNoGrid},    {u"FrmDeleteBox", kNoSave},
    {u"FrmImageDelete", kNoSave}, {u"FrmMsg", kNoSave},
    {u"FrmMsg2", kNoSave},        {u"FrmNew", kNoSave},
    {u"FrmQueryQuit", kNoSave},   {u"FrmSaveInd", kNoSave},
    {u"FrmSplash", kNoSave},      {u"FrmNameImage", kSaveOnly},
    {u"FrmFontClose", kSaveOnly}, {u"FrmName", {}},
    {u"FrmPublish", kAll},        {u"FrmPublishFolder", kNoSave},
}};

}  // namespace

// This is a linear, case-sensitive search. FrmName is listed with no keys, so it answers exactly
// as an unlisted window does.
CommonKeySet CommonKeysOf(QStringView windowName)
{
    for (const auto& [name, keys] : kTable) {
        if (windowName == QStringView(name)) {
            return keys;
        }
    }
    return {};
}

CommonCommand CommonCommandFor(CommonKey key, bool ctrl, bool shift, bool alt,
                               const CommonKeySet& answered, bool saveEnabled)
{
    switch (key) {
    case CommonKey::F1:
        return answered.F1 ? CommonCommand::ShowMainHelp : CommonCommand::None;
    case CommonKey::S:
        // Ctrl+Shift+S, Ctrl+Alt+S, and Ctrl+S while Save is disabled all give None.
        return answered.CtrlS && ctrl && !shift && !alt && saveEnabled ? CommonCommand::Save
                                                                       : CommonCommand::None;
    case CommonKey::F9:
        return answered.F9 ? CommonCommand::ToggleGrid : CommonCommand::None;
    case CommonKey::F12:
        return answered.F12 ? CommonCommand::Preview : CommonCommand::None;
    case CommonKey::Other:
        break;
    }
    // Other, and any key the window does not answer, gives None.
    return CommonCommand::None;
}

}  // namespace vellumo
