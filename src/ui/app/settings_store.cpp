/*
 * Opens the per-user settings store and moves the run state in and out of it. Start-up reads the
 * stored values, recent colours and page-form values into app.Run; exit writes the same three sets
 * back and shows a message box when the store reports an error.
 */
#include "app/settings_store.h"

#include "app/page_form_settings.h"
#include "app/settings.h"
#include "common/app_context.h"
#include "common/message_box.h"
#include "dialogs/colour_entry.h"

#include <QLocale>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// Called only when the status is not NoError, so any status other than FormatError is reported as
// a write failure.
QString ReasonFor(QSettings::Status status)
{
    return status == QSettings::FormatError
               ? u"The settings file is damaged."_s
               : u"The settings file could not be written (no access, or the disk is full)."_s;
}

}  // namespace

std::unique_ptr<QSettings> OpenSettingsStore()
{
    // Organisation and application name are the same constant; each call returns a fresh store
    // object that the caller owns.
    return std::make_unique<QSettings>(kSettingsApplication, kSettingsApplication);
}

void ReadSettingsAtStartup(AppContext& app)
{
    const std::unique_ptr<QSettings> store = OpenSettingsStore();
    ApplyStoredSettings(ReadStoredSettings(*store), QLocale(), app.Run);
    app.Run.RecentColours = ReadRecentColours(*store);
    ReadPageFormSettings(*store, app.Run);
}

bool WriteSettingsAtExit(AppContext& app)
{
    const std::unique_ptr<QSettings> store = OpenSettingsStore();
    WriteStoredSettings(*store, SettingsFromRunState(app.Run, QLocale()));
    WriteRecentColours(*store, app.Run.RecentColours);
    WritePageFormSettings(*store, app.Run);
    // The status is read once, after all three sets have been written, so one message covers
    // whichever of them failed.
    if (store->status() == QSettings::NoError) {
        return true;
    }
    ShowMessage(MainWindowWidget(app), kSettingsFailedTitle,
                u"Vellumo DTP could not store its settings in\r\n"_s + store->fileName() +
                    u"\r\n\r\n"_s + ReasonFor(store->status()),
                MessageIcon::Error);
    return false;
}

}  // namespace vellumo
