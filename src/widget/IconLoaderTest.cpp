/*
 * Runs IconLoader against a small package built in memory, so that addresses, placement and
 * tinting can be read back from real toolkit objects. The fixture swaps two process-wide settings,
 * the default preset and the placement parser, and puts them back or clears them afterwards. The
 * tests then switch between package items and models, compare positions with hand-worked
 * fractions, use a wrapper without content, and step frames by calling Update themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "data/params/Widget.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"
#include "widget/IconLoader.h"

namespace widget {
namespace {

// Every kind of package object drawn in a tint colour.
constexpr const char* kTintedKinds[] = {"text",  "richtext", "input",     "loader", "loader3d",
                                        "image", "graph",    "movieclip", "button", "combobox"};

// A package with an item and two presets, each holding a "loader3D" child, and a
// component without one; the loader is 200 x 100.
class IconLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Drops a package of the same name first, so the descriptions below go into a new one.
    platform::UIPackage::RemovePackage("HeadsForIcons");
    auto pkg = platform::UIPackage::AddPackage("HeadsForIcons");
    pkg->AddComponentDesc("Box", platform::ObjectDesc{.name = "Box", .type = "image"});
    auto preset = [] {
      platform::ObjectDesc d;
      d.name = "Preset";
      d.children.push_back(platform::ObjectDesc{.name = "loader3D", .type = "loader3d"});
      return d;
    };
    pkg->AddComponentDesc("Preset3D", preset());
    pkg->AddComponentDesc("BigPreset", preset());
    pkg->AddComponentDesc("NoLoader", platform::ObjectDesc{.name = "NoLoader"});
    platform::ObjectDesc tinted{.name = "Tinted"};
    for (const char* kind : kTintedKinds) tinted.children.push_back(platform::ObjectDesc{.name = kind, .type = kind});
    platform::ObjectDesc inner{.name = "inner"};
    inner.children.push_back(platform::ObjectDesc{.name = "deep", .type = "text"});
    tinted.children.push_back(inner);
    pkg->AddComponentDesc("Tinted", tinted);
    // The parameter is static and shared with other tests, so its value is kept for TearDown to
    // restore.
    savedPreset_ = config::ClientParameterTable::UIPreset3D;
    config::ClientParameterTable::UIPreset3D = "ui://HeadsForIcons/Preset3D";
    loader_ = std::make_shared<platform::GLoader>();
    loader_->SetSize(200, 100);
    icon_ = ui::UIObjectWrap<platform::GLoader>::Create<IconLoader>(loader_.get());
    // Stands in for the real parser by looking for marker words: "spine|Head/big_frame|1" selects
    // BigPreset, "spine|Head/pivot_frame|1" keeps the default preset but sets the pivot, and
    // "spine|Head/box_fire|1" yields an empty placement.
    IconLoader::placementOf = [](std::string_view url) {
      IconLoader::ModelPlacement p;
      if (url.find("big") != std::string_view::npos) p.uipreset = "ui://HeadsForIcons/BigPreset";
      if (url.find("pivot") != std::string_view::npos) p.uipivot = platform::Vector2(0.25f, 0.5f);
      return p;
    };
  }
  void TearDown() override {
    // The parser is a static shared by every IconLoader, so the test's lambda must not stay behind
    // for later tests.
    IconLoader::placementOf = nullptr;
    config::ClientParameterTable::UIPreset3D = savedPreset_;
    platform::UIPackage::RemovePackage("HeadsForIcons");
  }

  std::string savedPreset_;
  // Declared before icon_ and so destroyed after it: the wrapper is created from this object's raw
  // pointer.
  std::shared_ptr<platform::GLoader> loader_;
  std::shared_ptr<IconLoader> icon_;
};

TEST_F(IconLoaderTest, APackageItemShowsAsItIsAndKeepsTheLastModelLoader) {
  icon_->SetIcon("ui://HeadsForIcons/Box");
  EXPECT_EQ(loader_->Url(), "ui://HeadsForIcons/Box");
  EXPECT_EQ(icon_->Loader3D(), nullptr);

  icon_->SetIcon("spine|Head/box_fire|1");
  EXPECT_EQ(loader_->Url(), "ui://HeadsForIcons/Preset3D");
  ASSERT_NE(icon_->component(), nullptr);
  platform::GLoader3D* model = icon_->Loader3D();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model, icon_->component()->GetChild("loader3D"));

  icon_->SetIcon("ui://HeadsForIcons/Box");
  EXPECT_EQ(icon_->Loader3D(), model);  // a package item leaves the model loader as it was
}

TEST_F(IconLoaderTest, AModelLoadsItsOwnPresetOrTheDefaultOne) {
  icon_->SetIcon("spine|Head/big_frame|1");
  EXPECT_EQ(loader_->Url(), "ui://HeadsForIcons/BigPreset");
  icon_->SetIcon("");
  EXPECT_EQ(loader_->Url(), "ui://HeadsForIcons/Preset3D");
  ASSERT_NE(icon_->Loader3D(), nullptr);
  EXPECT_EQ(icon_->Loader3D()->Resource(), "");  // no model for an empty text
  // A preset without a 3D loader leaves none.
  IconLoader::placementOf = [](std::string_view) { return IconLoader::ModelPlacement{"ui://HeadsForIcons/NoLoader", {}}; };
  // The earlier calls left a 3D loader recorded. This preset has no "loader3D" child, so the
  // look-up overwrites the record with null, and both the placing and the model load are skipped.
  icon_->SetIcon("spine|Head/x|1");
  EXPECT_EQ(icon_->Loader3D(), nullptr);
}

TEST_F(IconLoaderTest, TheModelSitsAtItsPivotOrTheLoadersOwn) {
  icon_->SetIcon("spine|Head/pivot_frame|1");
  ASSERT_NE(icon_->Loader3D(), nullptr);
  EXPECT_FLOAT_EQ(icon_->Loader3D()->X(), 50);  // 0.25 of 200
  EXPECT_FLOAT_EQ(icon_->Loader3D()->Y(), 50);  // 0.5 of 100
  // The next address names no pivot, so the anchor comes from the one set here: (0.5, 1) of 200 x
  // 100 is (100, 100). This also relies on the same preset address keeping the loaded 3D loader,
  // since a newly built one would not carry this pivot.
  icon_->Loader3D()->SetPivot(0.5f, 1);
  icon_->SetIcon("spine|Head/frame|1");
  EXPECT_FLOAT_EQ(icon_->Loader3D()->X(), 100);
  EXPECT_FLOAT_EQ(icon_->Loader3D()->Y(), 100);
  // The loaded preset is reset to its natural place and size.
  EXPECT_FLOAT_EQ(icon_->component()->X(), 0);
  EXPECT_FLOAT_EQ(icon_->component()->ScaleX(), 1);
}

TEST_F(IconLoaderTest, WithoutALoaderNothingIsShownAndNothingBreaks) {
  // Built without Create and given no loader, so Content() is null and both branches of SetIcon
  // have to get by without one.
  auto bare = std::make_shared<IconLoader>();
  bare->SetIcon("ui://HeadsForIcons/Box");
  bare->SetIcon("spine|Head/frame|1");
  EXPECT_EQ(bare->component(), nullptr);
  EXPECT_EQ(bare->Loader3D(), nullptr);
}

TEST_F(IconLoaderTest, EachFrameTheLoadedPresetsDirectTintableChildrenTakeTheLoadersColour) {
  icon_->SetIcon("ui://HeadsForIcons/Tinted");
  platform::GComponent* preset = icon_->component();
  ASSERT_NE(preset, nullptr);
  auto* inside = preset->GetChild("inner") ? preset->GetChild("inner")->AsCom() : nullptr;
  ASSERT_NE(inside, nullptr);
  auto* deep = dynamic_cast<platform::GTextField*>(inside->GetChild("deep"));
  ASSERT_NE(deep, nullptr);
  const platform::UIColor red{1, 0, 0, 1};
  const platform::UIColor white{1, 1, 1, 1};
  // A child without a colour gear gives an empty optional, which differs from every colour. The
  // "nothing before the frame" check would therefore pass for it too; the equality checks after
  // Update are what prove that each kind has a gear.
  auto colourOf = [&](const char* kind) -> std::optional<platform::UIColor> {
    auto* gear = dynamic_cast<platform::IColorGear*>(preset->GetChild(kind));
    if (!gear) return std::nullopt;
    return gear->Color();
  };
  loader_->SetColor(red);
  for (const char* kind : kTintedKinds) EXPECT_NE(colourOf(kind), red) << kind << ": nothing before the frame";
  // Setting the loader's colour does not reach the children by itself; this call stands for one
  // frame and copies it.
  icon_->Update();
  for (const char* kind : kTintedKinds) EXPECT_EQ(colourOf(kind), red) << kind;
  // This text is a grandchild, inside "inner". Update loops over the preset's own children without
  // descending, so the text stays white while its parent's siblings turn red.
  EXPECT_EQ(deep->Color(), white) << "only direct children";
  loader_->SetColor(white);
  icon_->Update();
  for (const char* kind : kTintedKinds) EXPECT_EQ(colourOf(kind), white) << kind << ": the tint follows the loader every frame";
}

}  // namespace
}  // namespace widget
