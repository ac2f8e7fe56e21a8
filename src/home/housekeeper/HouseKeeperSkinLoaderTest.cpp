/*
 * Checks how the tapping skin loader picks style, host component and model for a skin, and how
 * taps turn into voices and pooled effects. The fixture puts the loader over a bare GLoader, and
 * replaces the model parser and, where needed, the random source, so that results can be compared
 * exactly.
 */
#include "home/housekeeper/HouseKeeperSkinLoader.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/params/HomeHousekeeper.h"
#include "home/testing/HomeStateTestBed.h"
#include "home/testing/HouseKeeperSkinTestTables.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "ui/ModelRes.h"
#include "ui/testing/TapControl.h"

namespace home {
namespace detail_HouseKeeperSkinLoaderTest {

class HouseKeeperSkinLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    housekeeper_skin_testing::LoadSkinTables();
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/HouseKeeperSkin.json"));
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Skin.json"));
    ASSERT_TRUE(bed_.LogIn("t-ann"));
    // Model resources read as themselves, so that the loaded skeleton names its resource.
    ui::ModelResSource::SetParser([](std::string_view raw, int) -> std::optional<ui::ModelRes> {
      ui::ModelRes r;
      r.rawRes = std::string(raw);
      r.provider = ui::ModelRes::SpineSpriteObjectProvider;
      r.res = std::string(raw);
      return r;
    });
    // The loader gets a raw pointer to the control, so the control is made first and outlives it:
    // TearDown resets loader_ while control_ still exists.
    control_ = std::make_shared<platform::GLoader>();
    loader_ = ui::UIObjectWrap<platform::GLoader>::Create<HouseKeeperSkinInterLoader>(control_.get());
  }
  void TearDown() override {
    // The random source and the parser are static and would leak into later tests; the random
    // lambda also refers to a local of its test.
    HouseKeeperSkinInterLoader::SetRandom(nullptr);
    ui::ModelResSource::SetParser(nullptr);
    loader_.reset();
    housekeeper_skin_testing::UnloadSkinTables();
  }
  static void Tap(platform::GObject* control) { ui::testkit::Tap(control); }

  HomeStateTestBed bed_{{"testdata/server/housekeeper-skins.json"}};
  std::shared_ptr<platform::GLoader> control_;
  std::shared_ptr<HouseKeeperSkinInterLoader> loader_;
};

// Skin 3 has no mature style, so Auto resolves to Cute and page 1. Clear must empty the control's
// URL and also drop the model pointer bound from the host.
TEST_F(HouseKeeperSkinLoaderTest, AutoWithoutAMatureStyleIsCuteInTheCommonHost) {
  loader_->Assign(3, hero::SkinStyle::Auto);
  EXPECT_EQ(control_->Url(), config::ClientParameterTable::HeroDefaultSkinPrefab);
  EXPECT_EQ(loader_->SkinStyle(), hero::SkinStyle::Cute);
  ASSERT_TRUE(loader_->_skinType && loader_->_modelQ);
  EXPECT_EQ(loader_->_skinType->SelectedIndex(), 1);
  EXPECT_EQ(loader_->_modelQ->Resource(), "q3");
  loader_->Clear();
  EXPECT_EQ(control_->Url(), "");
  EXPECT_EQ(loader_->_modelQ, nullptr);
}

// The mature style in the skin's own host: two taps within a second show two effects at once,
// both loaders go back to the pool; the background's interaction voices but shows no effect.
TEST_F(HouseKeeperSkinLoaderTest, MatureTapsVoiceAndPoolTheirEffects) {
  std::vector<std::size_t> voiceCounts;
  // Returns index 1, the second of skin 2's two voices, and records the count it was offered, so
  // the vector's length tells how many voices were picked.
  HouseKeeperSkinInterLoader::SetRandom([&](std::size_t count) {
    voiceCounts.push_back(count);
    return std::size_t{1};
  });
  loader_->Assign(2, hero::SkinStyle::Auto);
  EXPECT_EQ(control_->Url(), "ui://HouseKeeperSkin/Unit_Host");
  EXPECT_EQ(loader_->SkinStyle(), hero::SkinStyle::Mature);
  ASSERT_TRUE(loader_->_AdultModel && loader_->_skinType);
  EXPECT_EQ(loader_->_skinType->SelectedIndex(), 0);
  platform::GComponent* host = control_->Component();
  // Effects are added as children of the host, so the child count shows how many are playing.
  const int before = host->NumChildren();
  Tap(loader_->_AdultModel);
  Tap(loader_->_AdultModel);
  EXPECT_EQ(host->NumChildren(), before + 2);
  EXPECT_EQ(loader_->_clickEffect, "eff2");
  // Enough frames for the one-second effects to end: the host is back to its former count and both
  // loaders wait in _effLoaders.
  bed_.Loop().StepFrames(75);
  EXPECT_EQ(loader_->_effLoaders.size(), 2u);
  EXPECT_EQ(host->NumChildren(), before);
  loader_->OnInteract();
  EXPECT_EQ(loader_->_effLoaders.size(), 2u);
  EXPECT_EQ(voiceCounts, (std::vector<std::size_t>{2, 2, 2}));

  // A new assignment binds the host again: a tap still runs its reaction once.
  loader_->Assign(2, hero::SkinStyle::Mature);
  // Three picks came before, two taps and one interaction. This tap makes four; a handler wired
  // twice would make five.
  Tap(loader_->_AdultModel);
  EXPECT_EQ(voiceCounts.size(), 4u);
}

}  // namespace detail_HouseKeeperSkinLoaderTest
}  // namespace home
