/*
 * Checks the settings layer: turning zoom text into a factor and back under a given locale,
 * choosing a number-locale label, and carrying run state through an INI store. The store test
 * writes through SettingsFromRunState and WriteStoredSettings, then reads back through
 * ReadStoredSettings and ApplyStoredSettings, so the two paths must agree field by field.
 */
#include "app/settings.h"

#include "../qt_printers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo;

namespace {

// Percent text becomes a factor, as 100 gives 1.0 and 62.5 gives 0.625. The cases accept 25 and
// 150, while 20, 200, -50, empty text, letters and nan all fall back to 1.0. The decimal separator
// follows the locale passed in.
TEST(Settings, ZoomTextRules)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const struct {
        const char16_t* text;
        const QLocale& locale;
        float zoom;
    } cases[] = {
        {u"100", english, 1.0F},   {u"75", english, 0.75F}, {u"25", english, 0.25F},
        {u"150", english, 1.5F},   {u"20", english, 1.0F},  {u"200", english, 1.0F},
        {u"", english, 1.0F},      {u"abc", english, 1.0F}, {u"62.5", english, 0.625F},
        {u"62,5", german, 0.625F}, {u"-50", english, 1.0F}, {u"nan", english, 1.0F},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(ZoomFactorFromText(QString::fromUtf16(c.text), c.locale), c.zoom)
            << QString::fromUtf16(c.text).toStdString();
    }
    // Each step from 25 to 150 percent must survive formatting with German rules and parsing back,
    // so ZoomTextFor and ZoomFactorFromText have to agree on the comma separator.
    for (const float zoom : {0.25F, 0.5F, 0.75F, 1.0F, 1.25F, 1.5F}) {
        EXPECT_FLOAT_EQ(ZoomFactorFromText(ZoomTextFor(zoom, german), german), zoom);
    }
    EXPECT_EQ(ZoomTextFor(0.75F, english), u"75"_s);
}

TEST(Settings, NumberLocale)
{
    EXPECT_EQ(NumberLocaleFor(QLocale(QLocale::German, QLocale::Germany)), u"Euro"_s);
    EXPECT_EQ(NumberLocaleFor(QLocale(QLocale::English, QLocale::UnitedKingdom)), u"UK/USA"_s);
}

TEST(Settings, StoreRoundTripAndDefaults)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"settings.ini"_s);
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    {
        // Each QSettings lives in its own scope so it is gone before the file is opened again; an
        // empty file must read as a default StoredSettings.
        QSettings empty(file, QSettings::IniFormat);
        const StoredSettings defaults = ReadStoredSettings(empty);
        EXPECT_EQ(defaults, StoredSettings{});
        RunState run;
        ApplyStoredSettings(defaults, locale, run);
        EXPECT_FLOAT_EQ(run.ZoomFactor, 1.0F);
        EXPECT_TRUE(run.CurrentFilePath.isEmpty());
    }
    RunState run;
    run.LastCssOpenPath = u"/a.css"_s;
    run.LastCssSavePath = u"/b.css"_s;
    run.LastOpenPath = u"/c.vel4"_s;
    run.CurrentFilePath = u"/d.vel4"_s;
    run.HtmlFileName = u"/e.html"_s;
    run.ZoomFactor = 0.75F;
    {
        // The zoom is written as percent text, as the check of the raw key below shows.
        QSettings store(file, QSettings::IniFormat);
        WriteStoredSettings(store, SettingsFromRunState(run, locale));
    }
    QSettings store(file, QSettings::IniFormat);
    EXPECT_EQ(store.value(u"Startup/ZoomZeroPointSixOneText"_s).toString(), u"75"_s);
    RunState restored;
    ApplyStoredSettings(ReadStoredSettings(store), locale, restored);
    EXPECT_EQ(restored.LastCssOpenPath, run.LastCssOpenPath);
    EXPECT_EQ(restored.LastCssSavePath, run.LastCssSavePath);
    EXPECT_EQ(restored.LastOpenPath, run.LastOpenPath);
    EXPECT_EQ(restored.CurrentFilePath, run.CurrentFilePath);
    EXPECT_EQ(restored.HtmlFileName, run.HtmlFileName);
    EXPECT_FLOAT_EQ(restored.ZoomFactor, 0.75F);
}

}  // namespace
