/*
 * Loads and stores the ModernPage and CentrePage flags in their own settings group. It writes
 * booleans that StoredFlag reads back by their text.
 */
#include "app/page_form_settings.h"

namespace vellumo {
namespace {

Flag StoredFlag(const QSettings& store, const QString& key)
{
    // Only the text "true" counts as set; a missing key reads as empty and gives kFalse.
    return store.value(key).toString() == QStringLiteral("true") ? kTrue : kFalse;
}

}  // namespace

void ReadPageFormSettings(QSettings& store, RunState& run)
{
    store.beginGroup(kPageFormGroup);
    run.ModernPage = StoredFlag(store, kModernPageKey);
    run.CentrePage = StoredFlag(store, kCentrePageKey);
    store.endGroup();
}

void WritePageFormSettings(QSettings& store, const RunState& run)
{
    store.beginGroup(kPageFormGroup);
    store.setValue(kModernPageKey, run.ModernPage == kTrue);
    store.setValue(kCentrePageKey, run.CentrePage == kTrue);
    store.endGroup();
}

}  // namespace vellumo
