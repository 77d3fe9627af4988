/*
 * Reads and writes the Page View's three values in the kGroup group of a QSettings store whose
 * organisation and application names are both kSettingsApplication. A missing key reads as closed,
 * not fitting the width and an empty QRect, and OpenPageView takes an empty QRect to mean that no
 * place has been stored yet.
 */
#include "generate/page_view_settings.h"

#include "app/settings.h"

#include <QSettings>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

const QString kGroup = u"PageView"_s;

}  // namespace

PageViewSettings ReadPageViewSettings()
{
    QSettings store(kSettingsApplication, kSettingsApplication);
    store.beginGroup(kGroup);
    PageViewSettings settings;
    settings.Open = store.value(u"Open"_s, false).toBool();
    settings.FitWidth = store.value(u"FitWidth"_s, false).toBool();
    settings.Frame = store.value(u"Frame"_s, QRect()).toRect();
    return settings;
}

void WritePageViewSettings(const PageViewSettings& settings)
{
    QSettings store(kSettingsApplication, kSettingsApplication);
    store.beginGroup(kGroup);
    store.setValue(u"Open"_s, settings.Open);
    store.setValue(u"FitWidth"_s, settings.FitWidth);
    store.setValue(u"Frame"_s, settings.Frame);
}

}  // namespace vellumo
