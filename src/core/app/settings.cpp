/*
 * Moves the six Startup values between the settings store, a StoredSettings record and the run
 * state. ReadStoredSettings and ApplyStoredSettings run at start-up, and SettingsFromRunState and
 * WriteStoredSettings at shutdown. The zoom is the one value converted, from percentage text in
 * the user's number format to a factor and back.
 */
#include "app/settings.h"

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

const QString kOpenCss = u"OpenFileNameCSS"_s;
const QString kSaveCss = u"SaveFileNameCSS"_s;
const QString kOpenProject = u"OpenFileNameVEL4"_s;
const QString kSaveProject = u"SaveFileNameVEL4"_s;
const QString kHtml = u"HTMLFileName"_s;
const QString kZoom = u"ZoomZeroPointSixOneText"_s;

}  // namespace

StoredSettings ReadStoredSettings(QSettings& store)
{
    StoredSettings settings;
    store.beginGroup(kSettingsGroup);
    settings.OpenFileNameCSS = store.value(kOpenCss, QString()).toString();
    settings.SaveFileNameCSS = store.value(kSaveCss, QString()).toString();
    settings.OpenFileNameVEL4 = store.value(kOpenProject, QString()).toString();
    settings.SaveFileNameVEL4 = store.value(kSaveProject, QString()).toString();
    settings.HTMLFileName = store.value(kHtml, QString()).toString();
    // Only the zoom has a non-empty default, so a fresh store starts at 100 percent.
    settings.ZoomZeroPointSixOneText = store.value(kZoom, u"100"_s).toString();
    store.endGroup();
    return settings;
}

void WriteStoredSettings(QSettings& store, const StoredSettings& settings)
{
    store.beginGroup(kSettingsGroup);
    store.setValue(kOpenCss, settings.OpenFileNameCSS);
    store.setValue(kSaveCss, settings.SaveFileNameCSS);
    store.setValue(kOpenProject, settings.OpenFileNameVEL4);
    store.setValue(kSaveProject, settings.SaveFileNameVEL4);
    store.setValue(kHtml, settings.HTMLFileName);
    store.setValue(kZoom, settings.ZoomZeroPointSixOneText);
    store.endGroup();
    // The values are pushed to permanent storage at once rather than whenever QSettings next
    // syncs.
    store.sync();
}

float ZoomFactorFromText(const QString& zoomText, const QLocale& locale)
{
    bool ok = false;
    const double percent = locale.toDouble(zoomText.trimmed(), &ok);
    const double zoom = percent / 100.0;
    // The negated range test refuses a NaN result too. In a comma locale, "62,5" gives 0.625,
    // while "200" gives 2 and falls back to 1.
    if (!ok || !(zoom >= 0.25 && zoom <= 1.5)) {
        return 1.0F;
    }
    return static_cast<float>(zoom);
}

QString ZoomTextFor(float zoomFactor, const QLocale& locale)
{
    // Six significant digits hide float error: 0.61 as a float times 100 is about 61.0000014,
    // which is written as "61".
    return locale.toString(static_cast<double>(zoomFactor) * 100.0, 'g', 6);
}

QString NumberLocaleFor(const QLocale& locale)
{
    // The choice is decided by formatting a sample number, not by the locale's name.
    return locale.toString(5.5, 'f', 1) == u"5,5"_s ? u"Euro"_s : u"UK/USA"_s;
}

void ApplyStoredSettings(const StoredSettings& settings, const QLocale& locale, RunState& run)
{
    run.LastCssOpenPath = settings.OpenFileNameCSS;
    run.LastCssSavePath = settings.SaveFileNameCSS;
    run.LastOpenPath = settings.OpenFileNameVEL4;
    // The saved project path becomes the current file path, and SettingsFromRunState writes it
    // back to the same key.
    run.CurrentFilePath = settings.SaveFileNameVEL4;
    run.HtmlFileName = settings.HTMLFileName;
    run.ZoomFactor = ZoomFactorFromText(settings.ZoomZeroPointSixOneText, locale);
}

StoredSettings SettingsFromRunState(const RunState& run, const QLocale& locale)
{
    StoredSettings settings;
    settings.OpenFileNameCSS = run.LastCssOpenPath;
    settings.SaveFileNameCSS = run.LastCssSavePath;
    settings.OpenFileNameVEL4 = run.LastOpenPath;
    settings.SaveFileNameVEL4 = run.CurrentFilePath;
    settings.HTMLFileName = run.HtmlFileName;
    settings.ZoomZeroPointSixOneText = ZoomTextFor(run.ZoomFactor, locale);
    return settings;
}

}  // namespace vellumo
