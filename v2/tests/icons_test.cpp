// The images looked up by name.
#include "gui/icons.h"

#include <gtest/gtest.h>
#include <wx/image.h>

namespace {

// Pixels that are neither transparent nor masked.
int visiblePixels(const wxBitmap& bitmap) {
    // An image can mark its transparent pixels by an alpha channel or by a mask colour, so both
    // are checked. A partly transparent pixel counts as visible.
    const wxImage image = bitmap.ConvertToImage();
    int visible = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            if (image.HasAlpha() && image.GetAlpha(x, y) == 0) continue;
            if (image.HasMask() && image.GetRed(x, y) == image.GetMaskRed() &&
                image.GetGreen(x, y) == image.GetMaskGreen() &&
                image.GetBlue(x, y) == image.GetMaskBlue())
                continue;
            ++visible;
        }
    return visible;
}

}  // namespace

TEST(IconsTest, EveryNamedImageLoadsAtTheAskedSize) {
    struct Case {
        const char* name;
        int size;
    };
    // Some names come twice, with two sizes, so the size of the result must follow the request and
    // not just the name.
    const Case cases[] = {
        {"ICON_A_APP", 16}, {"ICON_OPTIONS", 16}, {"ICON_PROCESS", 16}, {"ICON_CLEAR", 16},
        {"ICON_INFO", 16},  {"ICON_LIST", 16},    {"ICON_HELP", 14},    {"ICON_HELP2", 14},
        {"ICON_HELP", 16},  {"ICON_A_APP", 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(hasIcon(c.name));
        const wxBitmap bitmap = loadBitmap(c.name, c.size);
        ASSERT_TRUE(bitmap.IsOk());
        EXPECT_EQ(bitmap.GetSize(), wxSize(c.size, c.size));
        // Integer division sets the lower bound: at size 16, 256 / 5 is 51, so between 52 and 255
        // pixels must be visible; at size 14, 196 / 5 is 39, so between 40 and 195.
        EXPECT_GT(visiblePixels(bitmap), c.size * c.size / 5);
        EXPECT_LT(visiblePixels(bitmap), c.size * c.size);  // transparent corners
        EXPECT_TRUE(loadIcon(c.name, c.size).IsOk());
    }
}

TEST(IconsTest, UnknownNameGivesATransparentImageNotAnInvalidOne) {
    // "icon_help" differs from a known name by case alone, so the lookup must respect case.
    for (const char* name : {"ICON_NONE", "", "icon_help"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(hasIcon(name));
        const wxBitmap bitmap = loadBitmap(name, 16);
        ASSERT_TRUE(bitmap.IsOk());
        EXPECT_EQ(bitmap.GetSize(), wxSize(16, 16));
        EXPECT_EQ(visiblePixels(bitmap), 0);
    }
    // A null name must be handled like an unknown one, still giving a usable bitmap.
    EXPECT_FALSE(hasIcon(nullptr));
    EXPECT_TRUE(loadBitmap(nullptr, 16).IsOk());
}

TEST(IconsTest, HoverHelpImageDiffersFromTheHelpImage) {
    const wxImage help = loadBitmap("ICON_HELP", 14).ConvertToImage();
    const wxImage hover = loadBitmap("ICON_HELP2", 14).ConvertToImage();
    // One red value near the top middle of the two 14-pixel images is enough to tell them apart.
    EXPECT_NE(help.GetRed(7, 1), hover.GetRed(7, 1));
}
