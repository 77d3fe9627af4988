// Publish with the style sheet editor's sheet in force: the editor built its text from the
// page on this computer, so it names the background by its local address; the published
// style1.css must name the copy beside the page, and any other local address is listed.
#include "generate/publish_plan.h"
#include "generate/published_style_sheet.h"

#include "generate/output_files.h"
#include "model/page_rules.h"
#include "test_page.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

using Kind = PublishProblem::Kind;

TEST(PublishEditedStyleSheet, NamesTheBackgroundsCopyInEveryFormOfUrl)
{
    const QString local = u"file:///home/ann/pictures/tile.gif"_s;
    const struct {
        QString Edited;
        QString Published;
        QStringList Left;
    } cases[] = {
        {u"body {background-image: url(\"file:///home/ann/pictures/tile.gif\"); "
         u"background-repeat: repeat}"_s,
         u"body {background-image: url(\"tile.gif\"); background-repeat: repeat}"_s,
         {}},
        {u"div { background: URL( 'file:///home/ann/pictures/tile.gif' ) }\r\n"
         u"p { background: url(file:///home/ann/pictures/tile.gif) }"_s,
         u"div { background: URL( 'tile.gif' ) }\r\np { background: url(tile.gif) }"_s,
         {}},
        // Another picture on this computer, and one whose name only begins alike, stay as
        // they are and are listed; web addresses are not.
        {u"a { background: url(\"file:///home/ann/pictures/tile.gif.bak\") }\r\n"
         u"b { background: url(\"FILE:///tmp/x.png\") }\r\n"
         u"i { background: url(\"http://example.com/y.png\") }"_s,
         u"a { background: url(\"file:///home/ann/pictures/tile.gif.bak\") }\r\n"
         u"b { background: url(\"FILE:///tmp/x.png\") }\r\n"
         u"i { background: url(\"http://example.com/y.png\") }"_s,
         {u"file:///home/ann/pictures/tile.gif.bak"_s, u"FILE:///tmp/x.png"_s}},
        {u"no pictures at all"_s, u"no pictures at all"_s, {}},
    };
    for (const auto& c : cases) {
        const PublishedStyleSheet sheet = PublishEditedStyleSheet(c.Edited, local, u"tile.gif"_s);
        EXPECT_EQ(sheet.Text, c.Published) << c.Edited.toStdString();
        EXPECT_EQ(sheet.LocalAddresses, c.Left) << c.Edited.toStdString();
    }
    // Without a background rule on the page nothing is renamed: its address is listed.
    const PublishedStyleSheet none =
        PublishEditedStyleSheet(u"body {background-image: url(\""_s + local + u"\")}"_s, {}, {});
    EXPECT_EQ(none.LocalAddresses, QStringList{local});
}

// The plan: the editor's sheet as it was built for the page, published beside a copy of the
// background it names.
class PublishedEditedSheetTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(pictures_.isValid());
        tile_ = pictures_.filePath(u"tile.gif"_s);
        QFile file(tile_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("GIF89a tile") == 11);
        file.close();
        page_.AddWorkedExampleText();
        page_.doc.BackgroundImageMode = 3;
        page_.doc.BackgroundImageFile = tile_;
        page_.doc.BackgroundImageUrl = BackgroundImageUrlFor(tile_);
    }

    PublishPlan Plan(const QString& edited)
    {
        return PlanPublish(page_.doc, page_.run, {false, true, edited}, u"/opt/vellumo"_s);
    }

    QTemporaryDir pictures_;
    QString tile_;
    testing::TestPage page_;
};

TEST_F(PublishedEditedSheetTest, TheSheetNamesTheBackgroundsCopy)
{
    const QString edited = u"p {color: red}\r\nbody {background-image: url(\"file://"_s + tile_ +
                           u"\"); background-repeat: repeat}\r\n"_s;
    const PublishPlan plan = Plan(edited);
    ASSERT_EQ(plan.Pages.size(), 2U);
    EXPECT_EQ(plan.Pages[1].RelativePath, u"style1.css"_s);
    EXPECT_EQ(plan.Pages[1].Bytes,
              QByteArray("p {color: red}\r\nbody {background-image: url(\"tile.gif\"); "
                         "background-repeat: repeat}\r\n"));
    ASSERT_EQ(plan.Pictures.size(), 1U);
    EXPECT_EQ(plan.Pictures[0].RelativePath, u"tile.gif"_s);
    EXPECT_EQ(plan.Pictures[0].Source, tile_);
    EXPECT_TRUE(plan.Problems.empty());
}

TEST_F(PublishedEditedSheetTest, ALocalAddressTheFolderCannotHoldIsListed)
{
    // The background was changed after the editor built its text.
    const QString older = pictures_.filePath(u"older.gif"_s);
    const PublishPlan plan =
        Plan(u"body {background-image: url(\"file://"_s + older + u"\")}\r\n"_s);
    ASSERT_EQ(plan.Problems.size(), 1U);
    EXPECT_EQ(plan.Problems[0].What, Kind::OutsideFolder);
    EXPECT_EQ(plan.Problems[0].Path, older);
    EXPECT_EQ(DescribeProblem(plan.Problems[0]),
              u"Background: the page refers to its picture as file://"_s + older +
                  u", outside the folder."_s);
}

}  // namespace
}  // namespace vellumo
