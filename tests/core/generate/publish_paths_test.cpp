/*
 * Checks PlaceInFolder, which reads an address the way a browser that opened the page from the
 * published folder would. It sorts each address into inside the folder, with a tidied relative
 * path, outside the folder, or naming no file.
 */
#include "generate/publish_paths.h"

#include "../qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

using Kind = FolderPlace::Kind;

// One address and the place it should be given; RelativePath is empty except for Kind::Inside.
struct PlaceCase {
    QString Reference;
    Kind What;
    QString RelativePath;
};

// Where a browser that opened the page from the folder asks for each address.
TEST(PublishPathsTest, AddressesAreReadAsABrowserReadsThem)
{
    // The cases show the reading rules. Percent escapes are decoded, and "%2e%2E" becomes ".." and
    // so leaves the folder. An encoded slash counts as outside. Query and fragment are dropped,
    // even when "#" falls mid-path, as in "img". Surrounding and inner whitespace is removed,
    // backslashes count as slashes, and ".." that climbs above the folder, a leading slash, a
    // drive letter or a scheme puts the file outside. A digits-and-colon prefix stays part of the
    // name.
    const PlaceCase cases[] = {
        {u"a.gif"_s, Kind::Inside, u"a.gif"_s},
        {u"images/a.gif"_s, Kind::Inside, u"images/a.gif"_s},
        {u"./images//a.gif"_s, Kind::Inside, u"images/a.gif"_s},
        {u"images\\a.gif"_s, Kind::Inside, u"images/a.gif"_s},
        {u"images/old/../a.gif"_s, Kind::Inside, u"images/a.gif"_s},
        {u"my%20pic.gif"_s, Kind::Inside, u"my pic.gif"_s},
        {u"caf\u00e9 \u0416.gif"_s, Kind::Inside, u"caf\u00e9 \u0416.gif"_s},
        {u"caf%C3%A9.gif"_s, Kind::Inside, u"caf\u00e9.gif"_s},
        {u"a.gif?v=2#top"_s, Kind::Inside, u"a.gif"_s},
        {u"img#x/y.gif"_s, Kind::Inside, u"img"_s},
        {u" \ta\n.gif  "_s, Kind::Inside, u"a.gif"_s},
        {u"picslogo.gif"_s, Kind::Inside, u"picslogo.gif"_s},
        {u"2024:a.gif"_s, Kind::Inside, u"2024:a.gif"_s},
        // Places outside the folder.
        {u"../a.gif"_s, Kind::OutsideFolder, {}},
        {u"images/../../a.gif"_s, Kind::OutsideFolder, {}},
        {u"%2e%2E/a.gif"_s, Kind::OutsideFolder, {}},
        {u"..\\a.gif"_s, Kind::OutsideFolder, {}},
        {u"/images/a.gif"_s, Kind::OutsideFolder, {}},
        {u"//server/a.gif"_s, Kind::OutsideFolder, {}},
        {u"\\\\server\\a.gif"_s, Kind::OutsideFolder, {}},
        {u"http://example.com/a.gif"_s, Kind::OutsideFolder, {}},
        {u"file:///home/me/a.gif"_s, Kind::OutsideFolder, {}},
        {u"file://C:/Web/a.gif"_s, Kind::OutsideFolder, {}},
        {u"C:/Web/a.gif"_s, Kind::OutsideFolder, {}},
        {u"C:\\Web\\a.gif"_s, Kind::OutsideFolder, {}},
        {u"a%2Fb.gif"_s, Kind::OutsideFolder, {}},
        // Addresses that name no file.
        {u""_s, Kind::NoFile, {}},
        {u"   "_s, Kind::NoFile, {}},
        {u"images/"_s, Kind::NoFile, {}},
        {u"."_s, Kind::NoFile, {}},
        {u"images/.."_s, Kind::NoFile, {}},
        {u"?v=1"_s, Kind::NoFile, {}},
    };
    for (const PlaceCase& c : cases) {
        const FolderPlace place = PlaceInFolder(c.Reference);
        EXPECT_EQ(place.What, c.What) << c.Reference.toStdString();
        // The path is compared as well, so any outside or no-file result must carry an empty path.
        EXPECT_EQ(place.RelativePath, c.RelativePath) << c.Reference.toStdString();
    }
}

}  // namespace
}  // namespace vellumo
