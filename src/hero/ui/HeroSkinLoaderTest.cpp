#include <gtest/gtest.h>

#include <random>

#include "config/SkinTable.h"
#include "hero/testing/HeroCollectionScreenBed.h"
#include "hero/ui/HeroSkinLoader.h"
#include "hero/ui/HeroSpineViewHelper.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Time.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/uitk/Stage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/ModelRes.h"
#include "view/model/ModelRes.h"

namespace hero {
namespace {

using HT = HeroTestBed;

class SkinDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.AddGrowthScreens();
    HT::LoadHeroes("101,2,0,5,16,1,,Ann,icon101,,Heroes/hero101\n");
    platform::AssetManager::Current().RegisterText("Heroes/hero101_SkeletonData",
                                                   R"({"bones": [{"name": "root"}], "skins": ["default"],
            "animations": {"idle": {"duration": 1.0}, "relax": {"duration": 0.5}, "attack": {"duration": 0.3}}})");
    ui::ModelResSource::SetParser([](std::string_view raw, int) -> std::optional<ui::ModelRes> {
      ui::ModelRes r;
      r.rawRes = std::string(raw);
      r.provider = ui::ModelRes::SpineSpriteObjectProvider;
      r.res = std::string(raw);
      return r;
    });
    // Seeded: the same waits on every run, drawn as the game draws them.
    HeroSpineViewHelper::SetRandom([engine = std::mt19937(72)](std::int32_t minMs, std::int32_t maxMs) mutable {
      return std::uniform_int_distribution<std::int32_t>(minMs, maxMs)(engine);
    });
    control_ = std::make_shared<platform::GLoader>();
    loader_ = ui::UIObjectWrap<platform::GLoader>::Create<HeroSkinLoader>(control_.get());
  }
  void TearDown() override {
    HeroSpineViewHelper::SetRandom(nullptr);
    ui::ModelResSource::SetParser(nullptr);
  }
  // Counts the "relax" starts on the cute model.
  void CountRelax() {
    ASSERT_TRUE(loader_->_modelQ && loader_->_modelQ->Animation());
    loader_->_modelQ->Animation()->state().OnStart = [this](platform::TrackEntry& e) {
      if (e.Name() == "relax") relaxAt_.push_back(platform::Time::CurrentTimeAsDouble());
    };
  }
  void StepSeconds(double seconds) { bed_.StepFrames(static_cast<int>(seconds * 60)); }

  HeroCollectionScreenBed bed_;
  std::shared_ptr<platform::GLoader> control_;
  std::shared_ptr<HeroSkinLoader> loader_;
  std::vector<double> relaxAt_;
};

TEST_F(SkinDisplayTest, AutoForTheHerosOwnLookShowsItsCuteModel) {
  loader_->Assign(0, SkinStyle::Auto, 101, SkinUseScene::None);
  EXPECT_EQ(control_->Url(), "ui://Skin/Unit_SkinCommon");
  EXPECT_EQ(loader_->_skinStyle, SkinStyle::Cute);
  ASSERT_NE(loader_->_skinType, nullptr);
  EXPECT_EQ(loader_->_skinType->SelectedIndex(), 1);
  ASSERT_TRUE(bed_.StepUntil([&] { return loader_->_modelQ->Animation() != nullptr; }));
  EXPECT_EQ(loader_->_modelQ->Resource(), "Heroes/hero101");
  // A tap on the cute model plays "attack", then "idle" loops.
  loader_->OnInteract();
  EXPECT_EQ(loader_->_modelQ->Animation()->state().GetCurrent(0)->Name(), "attack");
}

TEST_F(SkinDisplayTest, OneRelaxLoopPerDisplayAndNoneAfterClear) {
  const double assigned = platform::Time::CurrentTimeAsDouble();
  loader_->Assign(0, SkinStyle::Auto, 101, SkinUseScene::None);
  ASSERT_TRUE(bed_.StepUntil([&] { return loader_->_modelQ->Animation() != nullptr; }));
  CountRelax();
  loader_->Assign(0, SkinStyle::Cute, 101, SkinUseScene::None);  // again, without Clear: no second loop
  StepSeconds(9.5);
  ASSERT_EQ(relaxAt_.size(), 1u);
  EXPECT_GE(relaxAt_[0] - assigned, 5.0);
  EXPECT_LE(relaxAt_[0] - assigned, 9.1);
  StepSeconds(10);  // the next one 5 to 9 s after the first has played out
  ASSERT_EQ(relaxAt_.size(), 2u);
  EXPECT_GE(relaxAt_[1] - relaxAt_[0], 5.5);
  EXPECT_LE(relaxAt_[1] - relaxAt_[0], 9.6);

  loader_->Clear();
  EXPECT_EQ(control_->Url(), "");
  relaxAt_.clear();
  StepSeconds(20);
  EXPECT_TRUE(relaxAt_.empty());
}

// A screen that closes disposes its wrappers, then its component with the models in it; a relax
// still waiting must not reach the freed model (either order, and the component alone).
TEST_F(SkinDisplayTest, AWaitingRelaxEndsWithTheDisplay) {
  for (const bool wrapperFirst : {true, false}) {
    SCOPED_TRACE(wrapperFirst ? "wrapper disposed, then its component" : "component disposed alone");
    auto control = std::make_shared<platform::GLoader>();
    auto loader = ui::UIObjectWrap<platform::GLoader>::Create<HeroSkinLoader>(control.get());
    loader->Assign(0, SkinStyle::Auto, 101, SkinUseScene::None);
    ASSERT_TRUE(bed_.StepUntil([&] { return loader->_modelQ && loader->_modelQ->Animation() != nullptr; }));
    if (wrapperFirst) loader->Dispose();
    control->Dispose();
    StepSeconds(20);  // past the longest wait: a relax that ran would play on a freed model
    if (wrapperFirst) {
      EXPECT_EQ(loader->_modelQ, nullptr);
      EXPECT_FALSE(loader->_isPlaying);
    }
  }
}

TEST_F(SkinDisplayTest, AdultTapsPoolTheirEffectLoaders) {
  player::LoadCsvText(config::SkinTable::Instance(),
                      "ID,HeroID,ShowModel3,ClickEff\nint32,int32,string,string\ni,h,m,c\n,,,\n11,101,adult11,fx:tap\n");
  loader_->Assign(11, SkinStyle::Auto, 101, SkinUseScene::None);
  EXPECT_EQ(loader_->_skinStyle, SkinStyle::Mature);
  EXPECT_EQ(loader_->_skinType->SelectedIndex(), 0);
  ASSERT_NE(loader_->_model, nullptr);
  HeroCollectionScreenBed::Tap(loader_->_model);
  HeroCollectionScreenBed::Tap(loader_->_model);  // within the second: a second effect loader
  platform::GComponent* shown = control_->Component();
  const int before = shown->NumChildren();
  EXPECT_TRUE(loader_->_effLoaders.empty());
  StepSeconds(1.2);
  EXPECT_EQ(loader_->_effLoaders.size(), 2u);
  EXPECT_EQ(shown->NumChildren(), before - 2);
  const platform::GLoader3D* first = loader_->_effLoaders.front().get();
  HeroCollectionScreenBed::Tap(loader_->_model);
  EXPECT_EQ(loader_->_effLoaders.size(), 1u);
  EXPECT_NE(loader_->_effLoaders.front().get(), first);  // the first one returned is reused
  // Without a tap event (the host's interaction) no effect is shown.
  loader_->OnInteract();
  EXPECT_EQ(loader_->_effLoaders.size(), 1u);
}

// The effect stands where the tap was (the stage position in the display's coordinates), not
// where the tapped model is.
TEST_F(SkinDisplayTest, TapEffectStandsAtTheTapPosition) {
  player::LoadCsvText(config::SkinTable::Instance(),
                      "ID,HeroID,ShowModel3,ClickEff\nint32,int32,string,string\ni,h,m,c\n,,,\n11,101,adult11,fx:tap\n");
  control_->SetXY(30, 40);
  loader_->Assign(11, SkinStyle::Mature, 101, SkinUseScene::None);
  ASSERT_NE(loader_->_model, nullptr);
  loader_->_model->SetXY(5, 5);
  platform::GComponent* shown = control_->Component();
  const int before = shown->NumChildren();
  platform::Stage::Inst().SetTouchPosition(0, 130, 80);
  HeroCollectionScreenBed::Tap(loader_->_model);
  ASSERT_EQ(shown->NumChildren(), before + 1);
  const platform::GObject* effect = shown->GetChildAt(before);
  float hostX = 0, hostY = 0;
  for (const platform::GObject* at = shown; at; at = at->Parent()) {
    hostX += at->X();
    hostY += at->Y();
  }
  EXPECT_FLOAT_EQ(effect->X(), 130 - hostX);
  EXPECT_FLOAT_EQ(effect->Y(), 80 - hostY);
  EXPECT_NE(effect->X(), loader_->_model->X());
  platform::Stage::Inst().SetTouchPosition(0, 0, 0);
}

// A pet's model string carries its own scale (and may carry actions): the cute model takes the
// parsed resource at that scale once, playing "idle", not the whole string scaled a second time.
TEST_F(SkinDisplayTest, APetShowsItsParsedResourceAtItsOwnScale) {
  view::ModelResHelper::InstallUiParser();
  platform::AssetManager::Current().RegisterText("pets/pet7_SkeletonData",
                                                 R"({"bones": [{"name": "root"}], "skins": ["default"],
          "animations": {"idle": {"duration": 1.0}, "walk": {"duration": 0.5}}})");
  loader_->AssignPet("Pets/Pet7*0.5#action:walk");
  ASSERT_NE(loader_->_modelQ, nullptr);
  EXPECT_EQ(loader_->_skinType->SelectedIndex(), 1);
  ASSERT_TRUE(bed_.StepUntil([&] { return loader_->_modelQ->Animation() != nullptr; }));
  EXPECT_EQ(loader_->_modelQ->Resource(), "pets/pet7");
  EXPECT_FLOAT_EQ(loader_->_modelQ->Scale(), 0.5f);
  bed_.StepFrames(2);  // the queued animation starts on the next update
  const platform::TrackEntry* current = loader_->_modelQ->Animation()->state().GetCurrent(0);
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->Name(), "idle");
  EXPECT_FALSE(loader_->_isPlaying);  // a pet never relaxes
}

}  // namespace
}  // namespace hero
