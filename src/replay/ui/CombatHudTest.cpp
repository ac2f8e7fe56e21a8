#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "config/CombatBuff.h"
#include "config/Hero.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/uitk/UIPackage.h"
#include "replay/ClassPoolHelper.h"
#include "replay/CombatComponents.h"
#include "replay/CombatEntities.h"
#include "replay/core/Context.h"
#include "replay/testing/ReplayTestKit.h"
#include "replay/ui/CombatHud.h"

namespace replay {
namespace {

void LoadCombatPackage() {
  const char* dir = std::getenv("CLIENT_SOURCE_DIR");
  platform::UIPackage::AddPackageFromFile(std::string(dir ? dir : ".") + "/testdata/ui/Combat.json");
  CombatHudPanel::Register();
}

config::CombatBuff BuffRow(std::int32_t id, std::vector<config::CombatBuffDisplayMode> modes) {
  config::CombatBuff row;
  row.ID = id;
  row.Icon = "ui://Combat/buff" + std::to_string(id);
  row.DisplayMode = std::move(modes);
  return row;
}

class CombatHudTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadCombatPackage();
    panel_ = std::dynamic_pointer_cast<CombatHudPanel>(platform::UIPackage::CreateObjectFromURL(CombatHudPanel::Url));
    ASSERT_TRUE(panel_);
    heroRow_.ID = 11;
    heroRow_.Race = static_cast<pbproto::HeroRaceType>(3);
    hero_ = context_.CreateEntity<HeroEntity>();
    hero_->Identity().SetUid(7);
    hero_->Hero().Init(std::make_shared<const config::Hero>(heroRow_), nullptr);
    hero_->Health().Init(1000, 800);
    hero_->Shield().Update(501, 300);
  }
  void TearDown() override { platform::UIPackage::RemoveAllPackages(); }

  platform::TestPlayer player_;
  Context context_;
  config::Hero heroRow_;
  HeroEntity* hero_ = nullptr;
  std::shared_ptr<CombatHudPanel> panel_;
};

TEST_F(CombatHudTest, HealthAndShieldShareOneMaximumAndLaterUpdatesTween) {
  panel_->UpdateHeroHealthBar(*hero_);
  CombatHeroTitle* title = panel_->FindHeroTitle(7);
  ASSERT_TRUE(title && title->healthBar && title->shieldBar);
  EXPECT_EQ(title->Parent(), panel_.get());
  EXPECT_EQ(title->healthBar->Max(), 1300);
  EXPECT_EQ(title->shieldBar->Max(), 1300);
  EXPECT_EQ(title->healthBar->Value(), 800);   // the first update is set at once
  EXPECT_EQ(title->shieldBar->Value(), 1100);  // the shield extends the health
  EXPECT_EQ(title->raceIcon->Url(), "ui://Common/icon_Race_03");
  EXPECT_EQ(title->skillBar->Value(), 1);

  hero_->Health().SetValue(400);
  panel_->UpdateHeroHealthBar(*hero_);
  EXPECT_TRUE(title->IsTweening(title->healthBar));
  EXPECT_EQ(title->TargetValue(title->healthBar), 400);
  EXPECT_EQ(title->healthBar->Value(), 800);
  player_.Step(0.1);
  EXPECT_LT(title->healthBar->Value(), 800);
  EXPECT_GT(title->healthBar->Value(), 400);
  player_.StepFrames(10, 0.02);
  EXPECT_FALSE(title->IsTweening(title->healthBar));
  EXPECT_EQ(title->healthBar->Value(), 400);
  EXPECT_EQ(title->shieldBar->Value(), 700);
  EXPECT_EQ(panel_->TitleCount(), 1u);  // the same title every time
}

TEST_F(CombatHudTest, BuffRowsArePaddedSoThePartialRowComesFirst) {
  struct Case {
    int count;
    std::string shape;  // b: a buff, -: padding
  };
  for (const Case& c : {Case{3, "bbb"}, Case{4, "bbbb"}, Case{5, "b---bbbb"}, Case{6, "bb--bbbb"}, Case{8, "bbbbbbbb"},
                        Case{9, "b---bbbbbbbb"}}) {
    SCOPED_TRACE(c.count);
    std::vector<std::shared_ptr<const config::CombatBuff>> rows;
    for (int i = 0; i < c.count; ++i) rows.push_back(std::make_shared<const config::CombatBuff>());
    std::vector<std::shared_ptr<const config::CombatBuff>> list = rows;
    CombatHeroTitle::FormatBuffListData(list, 4);
    std::string shape;
    for (const auto& r : list) shape += r ? 'b' : '-';
    EXPECT_EQ(shape, c.shape);
    // The rows keep their order around the padding.
    std::vector<std::shared_ptr<const config::CombatBuff>> kept;
    for (const auto& r : list)
      if (r) kept.push_back(r);
    EXPECT_EQ(kept, rows);
  }
  std::vector<std::shared_ptr<const config::CombatBuff>> none(3, nullptr);
  CombatHeroTitle::FormatBuffListData(none, 0);  // no list: nothing changes
  EXPECT_EQ(none.size(), 3u);
}

TEST_F(CombatHudTest, OnlyBuffsShownOnTitlesGetIconsAndPaddingShowsNone) {
  using M = config::CombatBuffDisplayMode;
  std::vector<config::CombatBuff> rows = {BuffRow(1, {M::Title}), BuffRow(2, {M::Info}),  BuffRow(3, {M::Info, M::Title}),
                                          BuffRow(4, {M::Title}), BuffRow(5, {M::Title}), BuffRow(6, {M::Title})};
  for (const config::CombatBuff& row : rows) {
    Buff buff;
    buff.Config = std::make_shared<const config::CombatBuff>(row);
    hero_->BuffContainer().AddBuff(row.ID, buff);
  }
  panel_->UpdateHeroBuffs(*hero_);
  CombatHeroTitle* title = panel_->FindHeroTitle(7);
  ASSERT_TRUE(title && title->buffList);
  EXPECT_EQ(title->_buffListColumn, 4);
  // Five title buffs in four columns: b1 – – – b3 b4 b5 b6.
  ASSERT_EQ(title->buffList->NumItems(), 8);
  const std::vector<std::string> icons = {
      "ui://Combat/buff1", "", "", "", "ui://Combat/buff3", "ui://Combat/buff4", "ui://Combat/buff5", "ui://Combat/buff6"};
  for (int i = 0; i < 8; ++i) {
    auto* cell = dynamic_cast<CombatBuffIcon*>(title->buffList->GetChildAt(i));
    ASSERT_TRUE(cell && cell->icon) << i;
    EXPECT_EQ(cell->icon->Url(), icons[static_cast<std::size_t>(i)]) << i;
  }
  // A buff that only the info dialog shows leaves the title without icons.
  hero_->BuffContainer().Clear();
  Buff infoOnly;
  infoOnly.Config = std::make_shared<const config::CombatBuff>(rows[1]);
  hero_->BuffContainer().AddBuff(2, infoOnly);
  panel_->UpdateHeroBuffs(*hero_);
  EXPECT_EQ(title->buffList->NumItems(), 0);
}

TEST_F(CombatHudTest, SkillBarFollowsTheLatestSkillsMode) {
  panel_->UpdateHeroSkillBar(*hero_);
  CombatHeroTitle* title = panel_->FindHeroTitle(7);
  ASSERT_TRUE(title && title->skillBar);
  EXPECT_EQ(title->skillBar->Max(), 1);  // no skill: empty
  EXPECT_EQ(title->skillBar->Value(), 0);

  hero_->Skills().Add(ClassPoolHelper::Get<SkillData>());
  hero_->Skills().Add(ClassPoolHelper::Get<SkillData>());
  SkillData* older = hero_->Skills().Get(0);
  SkillData* latest = hero_->Skills().Get(1);
  older->UpdateTime = 100, older->Progress = {2000, 500};
  latest->UpdateTime = 200, latest->Progress = {0, 0};
  panel_->UpdateHeroSkillBar(*hero_);
  EXPECT_EQ(title->skillBar->Value(), 0);  // the latest has no progress maximum

  struct Case {
    SkillCastMode mode;
    SkillProgress progress;
    double max, value;
  };
  using I = std::numeric_limits<std::int32_t>;
  // The server's figures at the int32's ends: the bar's value is their difference, which no int32 holds.
  for (const Case& c :
       {Case{SkillCastMode::Cooldown, {1000, 250}, 1000, 750}, Case{SkillCastMode::Duration, {400, 100}, 400, 300},
        Case{SkillCastMode::Cooldown, {I::max(), I::min()}, I::max(), 4294967295.0},
        Case{SkillCastMode::Duration, {I::min(), I::max()}, I::min(), -4294967295.0},
        Case{SkillCastMode::Cooldown, {I::max(), -1}, I::max(), 2147483648.0}}) {
    SCOPED_TRACE(c.progress.Max);
    latest->CastMode = c.mode;
    latest->Progress = c.progress;
    panel_->UpdateHeroSkillBar(*hero_);
    EXPECT_EQ(title->skillBar->Max(), c.max);
    EXPECT_EQ(title->skillBar->Value(), c.value);
  }
}

TEST_F(CombatHudTest, TitlesFollowTheirHeroAndGoWithDeathOrShutdown) {
  panel_->SetXY(1000, 0);
  hero_->Transform().Position = {1003, 4};
  panel_->UpdateHeroPosition(*hero_);
  CombatHeroTitle* title = panel_->FindHeroTitle(7);
  ASSERT_TRUE(title);
  EXPECT_FLOAT_EQ(title->X(), 3);
  EXPECT_FLOAT_EQ(title->Y(), -(4 + 2.7f));
  panel_->RemoveHeroHealthBar(*hero_);
  EXPECT_EQ(panel_->FindHeroTitle(7), nullptr);
  EXPECT_EQ(panel_->NumChildren(), 0);
  panel_->RemoveHeroHealthBar(*hero_);  // nothing left to remove

  panel_->UpdateHeroHealthBar(*hero_);  // a new title
  ASSERT_TRUE(panel_->FindHeroTitle(7));
  panel_->Shutdown();
  EXPECT_EQ(panel_->TitleCount(), 0u);
  EXPECT_EQ(panel_->NumChildren(), 0);

  // Without the title item nothing is made and nothing breaks.
  platform::UIPackage::RemoveAllPackages();
  EXPECT_EQ(panel_->GetOrCreateHeroTitle(*hero_), nullptr);
  panel_->UpdateHeroHealthBar(*hero_);
  panel_->UpdateHeroBuffs(*hero_);
  EXPECT_EQ(panel_->TitleCount(), 0u);
}

TEST(SpriteProgressBarTest, ClampsAndAnimatesAtAConstantSpeed) {
  platform::TestPlayer player;
  platform::GameObject* go = platform::GameObject::Create("bar");
  auto* sprite = go->AddComponent<platform::SpriteRenderer>();
  sprite->size = {2.0f, 0.5f};
  auto* bar = go->AddComponent<SpriteProgressBar>();
  EXPECT_FLOAT_EQ(bar->GetPercent(), 1);
  bar->SetPercent(0);
  EXPECT_FLOAT_EQ(bar->GetPercent(), 0);
  EXPECT_FLOAT_EQ(sprite->size.y, 0.5f);  // only the width changes
  bar->SetPercent(1.5f, 0);
  EXPECT_FLOAT_EQ(bar->GetPercent(), 1);
  bar->SetPercent(0);
  bar->SetPercent(0.5f, 2);
  EXPECT_FLOAT_EQ(bar->Speed(), 0.25f);
  player.StepFrames(10, 0.1);
  EXPECT_NEAR(bar->GetPercent(), 0.25f, 0.03f);  // it keeps moving frame after frame
  player.StepFrames(15, 0.1);
  // The end time stops it, at or next to the target.
  const float ended = bar->GetPercent();
  EXPECT_NEAR(ended, 0.5f, 0.03f);
  player.StepFrames(5, 0.1);
  EXPECT_FLOAT_EQ(bar->GetPercent(), ended);
  platform::GameObject::Destroy(go);
}

// The scene's HUD panel during a replayed round: a living hero gets a title once the screen is up,
// and its death takes the title away.
TEST(CombatHudSceneTest, TheReplayedRoundDrivesTheTitles) {
  LoadCombatPackage();
  testkit::ReplayWorldBed bed;
  auto provider = std::make_shared<testkit::FrameListProvider>(
      std::vector<std::shared_ptr<const pbproto::CombatFrameInfo>>{testkit::QuietFrame(1)});
  bed.Start(provider);
  auto* reference = bed.World().GetGameObject().GetComponent<CombatWorldReference>();
  ASSERT_TRUE(reference);
  auto* host = bed.World().GetGameObject().AddComponent<CombatHudHost>();
  ASSERT_TRUE(host->Attach(*reference));
  ASSERT_TRUE(bed.StepUntil([&] { return bed.State() == CombatState::Combating; }));
  auto* hero = bed.World().Context().CreateEntity<HeroEntity>();
  hero->Identity().SetUid(3);
  hero->Health().Init(1000, 600);
  hero->SetDirty();
  bed.StepFrames(2);
  CombatHeroTitle* title = host->Panel()->FindHeroTitle(3);
  ASSERT_TRUE(title);
  EXPECT_EQ(title->healthBar->Max(), 1000);
  hero->Identity().Death = DeathStatus::Begin;
  bed.StepFrames(2);
  EXPECT_EQ(host->Panel()->FindHeroTitle(3), nullptr);
  bed.Stop();
  platform::UIPackage::RemoveAllPackages();
}

// The first replay of a session makes its scene before the combat screen has loaded the HUD's
// package: the host makes no panel then, and the round makes it once its screen has opened, so the
// heroes still get their titles.
TEST(CombatHudSceneTest, ASceneMadeBeforeThePackageGetsItsPanelOnceTheScreenOpened) {
  testkit::ReplayWorldBed bed;
  auto provider = std::make_shared<testkit::FrameListProvider>(
      std::vector<std::shared_ptr<const pbproto::CombatFrameInfo>>{testkit::QuietFrame(1)});
  CombatHudHost* host = nullptr;
  CombatWorldReference* reference = nullptr;
  bool attached = true;
  // The scene's set-up: the host attaches before the round starts, with no package loaded yet; the
  // screen's opening (here at once, as the round starts) then loads it.
  bed.Start(provider, [&](platform::GameObject& go) {
    reference = go.GetComponent<CombatWorldReference>();
    host = go.AddComponent<CombatHudHost>();
    attached = host->Attach(*reference);
    LoadCombatPackage();
  });
  EXPECT_FALSE(attached);
  ASSERT_TRUE(bed.StepUntil([&] { return bed.State() == CombatState::Combating; }));
  ASSERT_TRUE(host->Panel());
  EXPECT_EQ(reference->hudPanel, host->Panel());
  EXPECT_TRUE(host->Panel()->Visible());
  auto* hero = bed.World().Context().CreateEntity<HeroEntity>();
  hero->Identity().SetUid(4);
  hero->Health().Init(800, 800);
  hero->SetDirty();
  bed.StepFrames(2);
  EXPECT_TRUE(host->Panel()->FindHeroTitle(4));
  bed.Stop();
  platform::UIPackage::RemoveAllPackages();
}

}  // namespace
}  // namespace replay
