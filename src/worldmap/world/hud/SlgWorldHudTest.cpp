// The world's HUD through the entered world: label placement, the castle's
// widgets by detail level, the castle title's pages, and which marches get
// their option buttons.
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "core/GameTime.h"
#include "net/messages/slgaoi.pb.h"
#include "net/messages/slgcoach.pb.h"
#include "net/messages/slgmark.pb.h"
#include "net/messages/slgworld.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "worldmap/model/SlgCastleModel.h"
#include "worldmap/model/SlgCoachModel.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/testing/WorldViewTestBed.h"
#include "worldmap/world/CameraHelper.h"
#include "worldmap/world/InputSystem.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/SlgWorldDriver.h"
#include "worldmap/world/hud/HudHelper.h"
#include "worldmap/world/hud/HudProcess.h"
#include "worldmap/world/hud/HudSystem.h"
#include "worldmap/world/hud/SlgHud.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace {

using worldmap::HudPartIndex;

class SlgWorldHudTest : public ::testing::Test {
 protected:
  void Zoom(float size) {
    worldmap::CameraHelper::SetSize(view_.Camera(), size);
    view_.Step(0.02f);
  }
  std::int64_t Now() const { return core::GameTime::UnixTimeSeconds(); }
  std::shared_ptr<worldmap::SlgCastleModel> Castle(std::uint32_t unlock, std::uint32_t combatEnd, int defenders) {
    auto castle = std::make_shared<worldmap::SlgCastleModel>(11);
    pbproto::SlgCastleTinyInfoNotify tiny;
    tiny.TileIndex = 655380;
    tiny.CastleId = 11;
    tiny.SetUnlockTime(unlock);
    tiny.SetCombatEndTime(combatEnd);
    tiny.SetNpcDefenderNum(defenders);
    tiny.SetProsperityValue(40);
    castle->SetData(tiny);
    return castle;
  }
  template <class P, class E>
  E* Entity(std::shared_ptr<const pbproto::ISlgUnitInfo> info, worldmap::EnumAoiDetailLevel displayLevel) {
    auto* e = view_.World().Context().CreateEntity<E>();
    e->Unit().SetInfo(std::move(info));
    e->Model().DisplayLevel = displayLevel;
    e->Hud().Process = view_.World().Processes().template Get<P>();
    e->SetDirty();
    return e;
  }
  // A root of its own for widget tests, built from the same package.
  worldmap::SlgHudRoot& Root() { return *root_; }

  worldmap::WorldViewTestBed view_;
  std::shared_ptr<worldmap::SlgHudRoot> root_ =
      std::dynamic_pointer_cast<worldmap::SlgHudRoot>(platform::UIPackage::CreateObject("SlgHud", "SlgHudRoot"));
};

TEST_F(SlgWorldHudTest, ALabelDropsBelowATallFootprintUnlessTheIconStandsIn) {
  auto* camp = view_.World().Context().CreateEntity<worldmap::AoiUnitEntity>();
  camp->Transform().WorldPos = platform::Vector2(4, 10);
  camp->Occupant().Update(0, {3, 3});
  EXPECT_FLOAT_EQ(worldmap::HudHelper::GetLabelPos(*camp, false).y, 10 - 1.75f - 0.875f);
  EXPECT_FLOAT_EQ(worldmap::HudHelper::GetLabelPos(*camp, true).y, 10 - 0.875f);
  EXPECT_FLOAT_EQ(worldmap::HudHelper::GetCoachTitlePos(*camp).y, 13);
  EXPECT_FLOAT_EQ(worldmap::HudHelper::GetCoachOptionPos(*camp).y, 7);
}

// The world screen acts on the HUD system's view mark, not on every tick: a tick marks the view
// only when the camera moved or zoomed, and the mark stays until its reader takes it.
TEST_F(SlgWorldHudTest, ATickMarksTheViewOnlyWhenTheCameraMovedOrZoomed) {
  worldmap::SlgWorldMarks& marks = view_.World().Marks();
  view_.Step(0.02f);
  marks.view = false;
  struct Case {
    const char* what;
    void (*change)(worldmap::CameraEntity&);
    bool marked;
  };
  const Case cases[] = {
      {"a still camera", [](worldmap::CameraEntity&) {}, false},
      {"a moved camera", [](worldmap::CameraEntity& c) { worldmap::CameraHelper::SetPosition(c, platform::Vector2(3, 4)); },
       true},
      {"a zoomed camera", [](worldmap::CameraEntity& c) { worldmap::CameraHelper::SetSize(c, 20); }, true},
  };
  for (const Case& c : cases) {
    c.change(view_.Camera());
    view_.Step(0.02f);
    EXPECT_EQ(marks.view, c.marked) << c.what;
    view_.Step(0.02f);
    EXPECT_EQ(marks.view, c.marked) << c.what << ": kept for its reader, whatever the later ticks";
    marks.view = false;
  }
}

TEST_F(SlgWorldHudTest, ACastleSwapsItsWidgetsWithTheDetailLevel) {
  auto castle = Castle(static_cast<std::uint32_t>(Now() + 3600), 0, 0);  // locked for an hour
  auto* entity = Entity<worldmap::CastleHudProcess, worldmap::CastleEntity>(castle, worldmap::EnumAoiDetailLevel::LowDetail);
  view_.Step(0.02f);
  worldmap::Hud& hud = entity->Hud();
  ASSERT_TRUE(hud.Init);
  EXPECT_FALSE(hud.HasPart(HudPartIndex::Icon));
  EXPECT_NE(dynamic_cast<worldmap::CastleLabel*>(hud.GetPart(HudPartIndex::Label)), nullptr);
  auto* title = dynamic_cast<worldmap::CastleTitle*>(hud.GetPart(HudPartIndex::Title));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Page(), 0);
  Zoom(15);  // MidDetail: the title is for the closest zoom only
  EXPECT_FALSE(hud.HasPart(HudPartIndex::Title));
  EXPECT_TRUE(hud.HasPart(HudPartIndex::Label));
  Zoom(20);  // LowDetail
  EXPECT_TRUE(hud.HasPart(HudPartIndex::Label));
  EXPECT_FALSE(hud.HasPart(HudPartIndex::Icon));
  Zoom(35);  // Overview: the overview label stands in, the name label goes
  EXPECT_NE(dynamic_cast<worldmap::CastleOverviewLabel*>(hud.GetPart(HudPartIndex::Icon)), nullptr);
  EXPECT_FALSE(hud.HasPart(HudPartIndex::Label));
  // Widgets scale with the camera height.
  EXPECT_FLOAT_EQ(hud.GetPart(HudPartIndex::Icon)->Scale().x, 2 * 35 / 1920.0f);
  // Leaving gives every widget back.
  view_.Driver().SetVisible(false);
  EXPECT_FALSE(hud.Init);
  EXPECT_FALSE(hud.HasPart(HudPartIndex::Icon));
}

// A scene's unload may dispose the HUD panel, and the root with the widgets in use, before the world
// leaves: leaving then forgets the widgets instead of giving back what is gone.
TEST_F(SlgWorldHudTest, LeavingAfterTheHudRootWentWithTheViewForgetsItsWidgets) {
  auto castle = Castle(static_cast<std::uint32_t>(Now() + 3600), 0, 0);
  auto* entity = Entity<worldmap::CastleHudProcess, worldmap::CastleEntity>(castle, worldmap::EnumAoiDetailLevel::LowDetail);
  view_.Step(0.02f);
  worldmap::Hud& hud = entity->Hud();
  ASSERT_TRUE(hud.HasPart(HudPartIndex::Label));
  platform::GObject* top = hud.GetPart(HudPartIndex::Label);
  while (top->Parent()) top = top->Parent();
  auto* root = dynamic_cast<worldmap::SlgHudRoot*>(top);
  ASSERT_NE(root, nullptr);
  root->Dispose();
  view_.Driver().SetVisible(false);
  EXPECT_FALSE(hud.Init);
  EXPECT_FALSE(hud.HasPart(HudPartIndex::Label));
  EXPECT_FALSE(hud.HasPart(HudPartIndex::Title));
}

TEST_F(SlgWorldHudTest, TheCastleTitleShowsLockCombatAndProsperity) {
  auto title = Root().GetTitle<worldmap::CastleTitle>("CastleTitle");
  ASSERT_TRUE(title);
  const std::int64_t now = 1'800'000'000;
  const auto day = [](std::int64_t d) { return static_cast<std::uint32_t>(1'800'000'000 + d * 86400); };
  title->UpdateToRefresh(Castle(day(400), 0, 0).get(), now, true);
  EXPECT_EQ(title->Page(), 5);
  EXPECT_EQ(title->TimeText(), "");
  title->UpdateToRefresh(Castle(day(300), 0, 0).get(), now, true);
  EXPECT_EQ(title->Page(), 0);
  EXPECT_EQ(title->TimeText(), worldmap::SlgViewHelper::FormatDuration(300.0 * 86400));
  auto fighting = Castle(day(-1), static_cast<std::uint32_t>(now + 90), 2);
  title->UpdateToRefresh(fighting.get(), now, true);
  EXPECT_EQ(title->Page(), 1);
  EXPECT_EQ(title->TimeText(), worldmap::SlgViewHelper::FormatDuration(90.0));
  title->UpdateToRefresh(Castle(day(-1), static_cast<std::uint32_t>(now + 90), 0).get(), now, true);
  EXPECT_EQ(title->Page(), 2);
  title->UpdateToRefresh(Castle(day(-1), static_cast<std::uint32_t>(now - 1), 0).get(), now, true);
  EXPECT_EQ(title->Page(), 3);
  // The same second again is not refreshed unless forced.
  title->UpdateToRefresh(fighting.get(), now, false);
  EXPECT_EQ(title->Page(), 3);
}

TEST_F(SlgWorldHudTest, OptionsOnlyForTheFollowedOwnNormalMarchNeverARally) {
  view_.Rest(1.5f);  // the snapshot has landed
  const auto march = [&](std::string id, std::string player, pbproto::SlgCoachTaskType task) {
    auto m = std::make_shared<pbproto::SlgCoachInfoNotify>();
    m->Id = std::move(id);
    m->PlayerUid = std::move(player);
    m->CoachIndex = 1;
    m->TaskType = task;
    m->StartTileIndex = 0;
    m->TargetTileIndex = 0;
    return m;
  };
  worldmap::SlgData& slg = view_.Bed().Slg();
  auto own = march("own", "1001", pbproto::SlgCoachTaskType::CoachTaskTypeAttackMonster);
  slg.MovableUnitsStore.AddOrUpdate("own", own);
  auto* entity =
      Entity<worldmap::CoachUnitHudProcess, worldmap::MovableUnitEntity>(own, worldmap::EnumAoiDetailLevel::FullDetail);
  view_.Step(0.02f);
  view_.Step(0.02f);
  EXPECT_NE(dynamic_cast<worldmap::CoachTitle*>(entity->Hud().GetPart(HudPartIndex::Title)), nullptr);
  EXPECT_FALSE(entity->Hud().HasPart(HudPartIndex::Option));
  worldmap::CameraHelper::Follow(&view_.Camera(), own);
  view_.Step(0.02f);
  EXPECT_NE(dynamic_cast<worldmap::CoachOptions*>(entity->Hud().GetPart(HudPartIndex::Option)), nullptr);
  worldmap::CameraHelper::Unfollow(&view_.Camera(), own.get());
  view_.Step(0.02f);
  EXPECT_FALSE(entity->Hud().HasPart(HudPartIndex::Option));

  // Another player's march on a team index of the same number steers nothing of ours.
  auto other = march("other", "1002", pbproto::SlgCoachTaskType::CoachTaskTypeAttackMonster);
  auto* otherEntity =
      Entity<worldmap::CoachUnitHudProcess, worldmap::MovableUnitEntity>(other, worldmap::EnumAoiDetailLevel::FullDetail);
  worldmap::CameraHelper::Follow(&view_.Camera(), other);
  view_.Step(0.02f);
  view_.Step(0.02f);
  EXPECT_FALSE(otherEntity->Hud().HasPart(HudPartIndex::Option));

  // A rally march of our own team (the team's march "m-1") never gets them.
  auto rally = march("m-1", "1001", pbproto::SlgCoachTaskType::CoachTaskTypeMobilizeAttackMonster);
  slg.MovableUnitsStore.AddOrUpdate("m-1", rally);
  ASSERT_EQ(slg.CoachStore.GetElement(1)->UnitInfo(), rally);
  auto* rallyEntity =
      Entity<worldmap::CoachUnitHudProcess, worldmap::MovableUnitEntity>(rally, worldmap::EnumAoiDetailLevel::FullDetail);
  worldmap::CameraHelper::Follow(&view_.Camera(), rally);
  view_.Step(0.02f);
  view_.Step(0.02f);
  EXPECT_FALSE(rallyEntity->Hud().HasPart(HudPartIndex::Option));
}

TEST_F(SlgWorldHudTest, AreaUnitsAndMarksShowTheirSlotsByLevel) {
  using worldmap::EnumAoiDetailLevel;
  auto resInfo = std::make_shared<pbproto::SlgAoiResourceUnitInfoNotify>();
  resInfo->IsCollecting = true;
  auto* res = Entity<worldmap::ResUnitHudProcess, worldmap::AoiUnitEntity>(resInfo, EnumAoiDetailLevel::FullDetail);
  res->Transform().WorldPos = platform::Vector2(2, 6);
  auto campInfo = std::make_shared<pbproto::SlgAoiCampUnitInfoNotify>();
  campInfo->PlayerUid = "1001";
  campInfo->SetInvincibleEndTime(static_cast<std::uint32_t>(Now() + 100));
  campInfo->SetDefenseValue(5);
  campInfo->SetDefenseMax(10);
  auto* camp = Entity<worldmap::CampUnitHudProcess, worldmap::AoiUnitEntity>(campInfo, EnumAoiDetailLevel::FullDetail);
  auto tempInfo = std::make_shared<pbproto::SlgAoiTempCampUnitInfoNotify>();
  tempInfo->PlayerUid = "1002";
  tempInfo->BuildEndTime = static_cast<std::uint32_t>(Now() + 60);
  auto* temp = Entity<worldmap::TempCampUnitHudProcess, worldmap::AoiUnitEntity>(tempInfo, EnumAoiDetailLevel::FullDetail);
  auto* mark = view_.World().Context().CreateEntity<worldmap::MarkEntity>();
  auto markInfo = std::make_shared<pbproto::SlgMarkInfo>();
  markInfo->Desc = "<b>meet</b> [url]x[/url]";
  mark->Mark().SetInfo(markInfo);
  mark->Model().DisplayLevel = EnumAoiDetailLevel::FullDetail;
  mark->Hud().Process = view_.World().Processes().Get<worldmap::MarkHudProcess>();
  mark->SetDirty();
  view_.Step(0.02f);
  const auto is = [](worldmap::IHud* e, HudPartIndex slot, auto* type) {
    return dynamic_cast<std::remove_pointer_t<decltype(type)>*>(e->Hud().GetPart(slot)) != nullptr;
  };
  // FullDetail: models shown, so no icons; labels; titles; the collecting icon; the mark.
  EXPECT_FALSE(res->Hud().HasPart(HudPartIndex::Icon));
  EXPECT_TRUE(is(res, HudPartIndex::Label, (worldmap::NpcLabel*)nullptr));
  EXPECT_TRUE(is(res, HudPartIndex::StateIcon, (worldmap::ResCollectingIcon*)nullptr));
  EXPECT_TRUE(is(camp, HudPartIndex::Label, (worldmap::CampLabel*)nullptr));
  EXPECT_TRUE(is(camp, HudPartIndex::Title, (worldmap::InvincibleTitle*)nullptr));  // shielded, though damaged
  EXPECT_TRUE(is(temp, HudPartIndex::Label, (worldmap::TempCampLabel*)nullptr));
  EXPECT_TRUE(is(temp, HudPartIndex::Title, (worldmap::DefenseTitle*)nullptr));
  EXPECT_TRUE(is(mark, HudPartIndex::Icon, (worldmap::MarkIcon*)nullptr));
  ASSERT_TRUE(is(mark, HudPartIndex::Label, (worldmap::MarkLabel*)nullptr));
  // The player's text goes in as it is, as plain text.
  EXPECT_EQ(dynamic_cast<worldmap::MarkLabel*>(mark->Hud().GetPart(HudPartIndex::Label))->Desc(), markInfo->Desc);
  EXPECT_FLOAT_EQ(res->Hud().GetPart(HudPartIndex::Label)->Y(), 6 - 0.875f);

  // The shield ends: the defence rule takes the title in the same frame.
  auto unshielded = std::make_shared<pbproto::SlgAoiCampUnitInfoNotify>(*campInfo);
  unshielded->SetInvincibleEndTime(0);
  camp->Unit().SetInfo(unshielded);
  view_.Step(0.02f);
  EXPECT_TRUE(is(camp, HudPartIndex::Title, (worldmap::DefenseTitle*)nullptr));

  Zoom(15);  // MidDetail: icons stand in, labels stay below them, titles and mark go
  EXPECT_TRUE(is(res, HudPartIndex::Icon, (worldmap::UnitIcon*)nullptr));
  EXPECT_TRUE(res->Hud().HasPart(HudPartIndex::Label));
  EXPECT_FALSE(res->Hud().HasPart(HudPartIndex::StateIcon));
  EXPECT_FLOAT_EQ(res->Hud().GetPart(HudPartIndex::Label)->Y(), 6 - 0.875f);
  EXPECT_FALSE(camp->Hud().HasPart(HudPartIndex::Title));
  EXPECT_TRUE(is(temp, HudPartIndex::Title, (worldmap::DefenseTitle*)nullptr));  // a build time keeps it
  EXPECT_FALSE(mark->Hud().HasPart(HudPartIndex::Icon));
  EXPECT_FALSE(mark->Hud().HasPart(HudPartIndex::Label));
  Zoom(20);  // LowDetail: the labels go
  EXPECT_FALSE(res->Hud().HasPart(HudPartIndex::Label));
  EXPECT_FALSE(camp->Hud().HasPart(HudPartIndex::Label));
  EXPECT_TRUE(res->Hud().HasPart(HudPartIndex::Icon));
  Zoom(35);  // Overview: the icons go; the temporary camp's build title stays
  EXPECT_FALSE(res->Hud().HasPart(HudPartIndex::Icon));
  EXPECT_FALSE(camp->Hud().HasPart(HudPartIndex::Icon));
  EXPECT_TRUE(is(temp, HudPartIndex::Title, (worldmap::DefenseTitle*)nullptr));
}

// A tap on a HUD widget as the world's input takes it: the toolkit's touch target under the
// finger, the first clickable widget up from it (InputSystem::GetClickableHud) given the tap.
bool TapHud(platform::GObject* at) {
  platform::Stage::Inst().SetTouchTarget(at ? at->shared_from_this() : nullptr);
  worldmap::IClickableHud* hud = worldmap::InputSystem::GetClickableHud();
  const bool taken = hud && hud->OnClick();
  platform::Stage::Inst().SetTouchTarget(nullptr);
  return taken;
}

TEST_F(SlgWorldHudTest, TapsOnTitlesAndOptions) {
  view_.Rest(1.5f);
  // A march title follows only the player's own march.
  auto title = Root().GetMovable<worldmap::CoachTitle>("CoachTitle");
  ASSERT_TRUE(title);
  title->World = &view_.World();
  auto theirs = std::make_shared<pbproto::SlgCoachInfoNotify>();
  theirs->PlayerUid = "1002";
  title->Assign(theirs);
  EXPECT_FALSE(TapHud(title.get()));
  EXPECT_EQ(view_.Camera().Follow().UnitInfo, nullptr);
  auto ours = std::make_shared<pbproto::SlgCoachInfoNotify>();
  ours->PlayerUid = "1001";
  ours->MoveEndTime = static_cast<std::uint32_t>(Now() - 5);
  title->Assign(ours);
  EXPECT_TRUE(TapHud(title.get()));
  EXPECT_EQ(view_.Camera().Follow().UnitInfo, ours);
  title->UpdateTime(Now(), ours.get());  // arrived: never below zero
  EXPECT_EQ(title->GetChild("time") ? dynamic_cast<platform::GTextField*>(title->GetChild("time"))->Text() : "",
            worldmap::SlgViewHelper::FormatDuration(0.0));

  // The options: back sends an idle team nowhere, a moving one back, a returning one home at once.
  worldmap::SlgHudServices& services = worldmap::SlgHudServices::Get();
  int opened = 0, recalled = 0;
  services.openCoachGroup = [&](std::int32_t index) { opened = index; };
  services.immediatelyBack = [&](std::int32_t index) { recalled = index; };
  auto options = Root().GetMovable<worldmap::CoachOptions>("CoachOptions");
  ASSERT_TRUE(options && options->BackButton() && options->DetailButton());
  worldmap::SlgData& slg = view_.Bed().Slg();
  // The team's march set off long ago (a march not yet set off reads as fighting).
  auto setOff = std::make_shared<pbproto::SlgCoachInfoNotify>();
  setOff->Id = "m-1";
  setOff->PlayerUid = "1001";
  setOff->CoachIndex = 1;
  slg.MovableUnitsStore.AddOrUpdate("m-1", setOff);
  options->SetCoach(slg.CoachStore.GetElement(1));
  EXPECT_FALSE(TapHud(options->BackButton()));
  EXPECT_TRUE(TapHud(options->DetailButton()));
  EXPECT_EQ(opened, 1);
  view_.Bed().Push("SlgPlayerCoachInfoNotify",
                   R"({"Index": 1, "CoachUid": "m-1", "TileIndex": 65538, "State": "SlgCoachStateMoving", "SkinId": 0})");
  EXPECT_TRUE(TapHud(options->BackButton()));
  EXPECT_TRUE(view_.Bed().WaitFor("SlgCoachBackRequest", 1));
  view_.Bed().Push("SlgPlayerCoachInfoNotify",
                   R"({"Index": 1, "CoachUid": "m-1", "TileIndex": 65538, "State": "SlgCoachStateReturning", "SkinId": 0})");
  options->SetCoach(slg.CoachStore.GetElement(1));
  EXPECT_EQ(options->GetController("state")->SelectedIndex(), 1);
  EXPECT_TRUE(TapHud(options->BackButton()));
  EXPECT_EQ(recalled, 1);
  services.openCoachGroup = nullptr;
  services.immediatelyBack = nullptr;
}

TEST_F(SlgWorldHudTest, StrongholdsReadLevelOneAndOwnerCampsKeepTheirIconEverywhere) {
  auto stronghold = std::make_shared<pbproto::SlgAoiStrongholdUnitInfoNotify>();
  stronghold->PlayerUid = "1002";
  auto* hold =
      Entity<worldmap::StrongholdUnitHudProcess, worldmap::AoiUnitEntity>(stronghold, worldmap::EnumAoiDetailLevel::FullDetail);
  view_.Step(0.02f);
  auto* label = dynamic_cast<worldmap::StrongholdLabel*>(hold->Hud().GetPart(HudPartIndex::Label));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(dynamic_cast<platform::GTextField*>(label->GetChild("level"))->Text(), "1");
  EXPECT_FLOAT_EQ(label->PivotY(), 0.1f);  // below a shown model
  // Owner camps exist as overview units from the Overview level on (the feed's camp on tile 100).
  for (float size : {35.0f, 40.0f}) {
    Zoom(size);
    worldmap::TinyUintEntity* camp = view_.World().OwnerCampUnitsIndex().GetEntity(100);
    ASSERT_NE(camp, nullptr) << size;
    EXPECT_TRUE(dynamic_cast<worldmap::UnitIcon*>(camp->Hud().GetPart(HudPartIndex::Icon))) << size;
    EXPECT_FALSE(camp->Hud().HasPart(HudPartIndex::Label)) << size;
  }
}

TEST_F(SlgWorldHudTest, CampLabelsLoadTheirDecorationsCardFrameOnlyWhenTheDecorationChanges) {
  int reads = 0;
  worldmap::SlgHudServices::Get().cardFrame = [&](const std::string& decoration) {
    ++reads;
    return decoration.empty() ? std::string() : "ui://SlgHud/frame_" + decoration;
  };
  auto info = [](const std::string& decoration) {
    auto i = std::make_shared<pbproto::SlgAoiTempCampUnitInfoNotify>();
    i->PlayerUid = "1002";
    if (!decoration.empty()) i->SetDecoration(decoration);
    return i;
  };
  auto camp = Root().GetLabel<worldmap::CampLabel>("CampLabel");
  auto temp = Root().GetLabel<worldmap::TempCampLabel>("TempCampLabel");
  ASSERT_TRUE(camp && temp);
  auto campInfo = std::make_shared<pbproto::SlgAoiCampUnitInfoNotify>();
  campInfo->PlayerUid = "1002";
  campInfo->SetDecoration("5_3");
  camp->Assign(campInfo);
  EXPECT_EQ(camp->FrameIcon(), "ui://SlgHud/frame_5_3");

  struct Step {
    const char* decoration;
    bool clearFirst;
    const char* frame;
    int reads;
  };
  // The frame follows the decoration; a widget taken again keeps the decoration it last read,
  // so the same decoration loads nothing; no decoration empties the frame.
  const Step steps[] = {
      {"5_7", false, "ui://SlgHud/frame_5_7", 1},
      {"5_7", false, "ui://SlgHud/frame_5_7", 0},
      {"5_7", true, "ui://SlgHud/frame_5_7", 0},
      {"5_8", true, "ui://SlgHud/frame_5_8", 1},
      {"", false, "", 1},
  };
  for (const Step& step : steps) {
    if (step.clearFirst) temp->Clear();
    reads = 0;
    temp->Assign(info(step.decoration));
    EXPECT_EQ(temp->FrameIcon(), step.frame) << step.decoration;
    EXPECT_EQ(reads, step.reads) << step.decoration;
  }
  worldmap::SlgHudServices::Get().cardFrame = nullptr;
}

TEST(SlgViewHelperTest, DurationsPickTheirFormatWith600MsAdded) {
  EXPECT_EQ(worldmap::SlgViewHelper::FormatDuration(59.3), worldmap::SlgViewHelper::FormatDuration(59.0));
  EXPECT_NE(worldmap::SlgViewHelper::FormatDuration(59.5), worldmap::SlgViewHelper::FormatDuration(59.0));
  EXPECT_EQ(worldmap::SlgViewHelper::FormatDuration(59.5), worldmap::SlgViewHelper::FormatDuration(60.0));
}

}  // namespace
