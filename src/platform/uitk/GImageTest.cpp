/*
 * Checks which colour texts are read and which object types of a package can be tinted.
 */
#include "platform/uitk/GImage.h"

#include <gtest/gtest.h>

#include "platform/uitk/UIPackage.h"

namespace platform {
namespace {

// The expected channels use the same division by 255.0f as the reader, so exact comparison holds;
// the refused texts cover a missing '#', wrong lengths and a bad digit.
TEST(GImageTest, HtmlColoursOfSixOrEightDigitsAndNothingElse) {
  const struct {
    const char* text;
    std::optional<UIColor> colour;
  } cases[] = {
      {"#BA1919", UIColor{0xBA / 255.0f, 0x19 / 255.0f, 0x19 / 255.0f, 1}},
      {"#ba191980", UIColor{0xBA / 255.0f, 0x19 / 255.0f, 0x19 / 255.0f, 0x80 / 255.0f}},
      {"BA1919", std::nullopt},
      {"#BA19", std::nullopt},
      {"#GG1919", std::nullopt},
      {"#BA1919F", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(UIColorFromHtml(c.text), c.colour) << c.text;
}

TEST(GImageTest, PackageImagesAreTintableAndPlainObjectsAreNot) {
  EXPECT_NE(dynamic_cast<GImage*>(MakeObjectOfType("image").get()), nullptr);
  EXPECT_EQ(dynamic_cast<GImage*>(MakeObjectOfType("object").get()), nullptr);
}

}  // namespace
}  // namespace platform
