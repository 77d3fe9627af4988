#include "app/page_form_settings.h"
#include "app/settings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

// The page form is kept in a group of its own; anything but a stored "true" is the classic
// page, and the "Startup" values are left alone.
TEST(PageFormSettings, KeptInTheirOwnGroup)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"settings.ini"_s);
    {
        QSettings store(file, QSettings::IniFormat);
        store.setValue(u"Startup/HTMLFileName"_s, u"/pages/site.html"_s);
        RunState run;
        run.ModernPage = kTrue;
        run.CentrePage = kFalse;
        WritePageFormSettings(store, run);
    }
    QSettings store(file, QSettings::IniFormat);
    EXPECT_EQ(store.value(u"PageForm/ModernPage"_s).toString(), u"true"_s);
    EXPECT_EQ(store.value(u"PageForm/CentrePage"_s).toString(), u"false"_s);
    EXPECT_EQ(ReadStoredSettings(store).HTMLFileName, u"/pages/site.html"_s);

    const struct {
        const char16_t* stored;  // nullptr: missing
        Flag read;
    } cases[] = {{u"true", kTrue}, {u"false", kFalse}, {u"1", kFalse}, {u"yes", kFalse},
                 {nullptr, kFalse}};
    for (const auto& c : cases) {
        store.remove(u"PageForm"_s);
        if (c.stored != nullptr) {
            store.setValue(u"PageForm/ModernPage"_s, QString::fromUtf16(c.stored));
            store.setValue(u"PageForm/CentrePage"_s, QString::fromUtf16(c.stored));
        }
        RunState run;
        run.ModernPage = kTrue;
        run.CentrePage = kTrue;
        ReadPageFormSettings(store, run);
        EXPECT_EQ(run.ModernPage, c.read);
        EXPECT_EQ(run.CentrePage, c.read);
    }
}

}  // namespace
}  // namespace vellumo
