// The six values the program keeps between runs, in the per-user settings store under
// application "Vellumo DTP", section "Startup".
#pragma once

#include "model/run_state.h"

#include <QLocale>
#include <QSettings>
#include <QString>

namespace vellumo {

inline const QString kSettingsApplication = QStringLiteral("Vellumo DTP");
inline const QString kSettingsGroup = QStringLiteral("Startup");

struct StoredSettings {
    QString OpenFileNameCSS;
    QString SaveFileNameCSS;
    QString OpenFileNameVEL4;
    QString SaveFileNameVEL4;
    QString HTMLFileName;
    QString ZoomZeroPointSixOneText = QStringLiteral("100");
    friend bool operator==(const StoredSettings&, const StoredSettings&) = default;
};

// Missing keys take their defaults.
StoredSettings ReadStoredSettings(QSettings& store);
void WriteStoredSettings(QSettings& store, const StoredSettings& settings);

// The zoom text is a percentage in the user's number format; anything that is not a number or
// lies outside 25 .. 150 gives 1.
float ZoomFactorFromText(const QString& zoomText, const QLocale& locale);
QString ZoomTextFor(float zoomFactor, const QLocale& locale);

// "Euro" when the user's number format writes 5.5 as "5,5", "UK/USA" otherwise.
QString NumberLocaleFor(const QLocale& locale);

// Start-up: the run-state values from the store. Shutdown: the store from the run state.
void ApplyStoredSettings(const StoredSettings& settings, const QLocale& locale, RunState& run);
StoredSettings SettingsFromRunState(const RunState& run, const QLocale& locale);

}  // namespace vellumo
