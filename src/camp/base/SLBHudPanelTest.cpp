/*
 * Runs the panel against a small world of four camps and checks when items are made, placed,
 * sorted, pointed at and tapped; the last test covers the buff helper on the same test bed. SetUp
 * clears the model names, so by default a camp is ready at once, and a test holds one back by
 * naming a model or setting closeLoad. A pointer request lives in pointTo_, which the two
 * CampServices functions read and write. Nothing is made until a test calls Update or asks
 * GetOrCreate to create.
 */
#include "camp/base/SLBHudPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "camp/base/SLBBuffHelper.h"
#include "camp/base/SLBHUDItem.h"
#include "camp/buildings/CampServices.h"
#include "camp/scene/ModelHelper.h"
#include "camp/scene/SLBHelper.h"
#include "camp/scene/SLBWorld.h"
#include "camp/testing/CampTestBed.h"
#include "config/Camp.h"
#include "config/SlgBuffTable.h"
#include "config/SystemTipTable.h"
#include "core/testing/LogCapture.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/enums.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "view/model/ModelObjectManager.h"

namespace camp {
namespace {

// A world of camps 101 to 104 on the camp test bed (for the agent and the buff node).
class SLBHudPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn("t-ann");
    CampTestBed::AddHudPackage();
    // The manager is reached through a global instance, so one is created only when none exists
    // yet.
    if (!view::ModelObjectManager::GetInstance()) {
      platform::GameObject::Create("ModelObjectManager")->AddComponent<view::ModelObjectManager>();
    }
    rows_.reserve(4);
    // 101 and 104 name a working component, 102 names none, and 103 names one that yields no item,
    // with a HUDVisit that fails too. The heights 2, 1 and -1 become y -128, -64 and 64 in the
    // panel.
    Row(101, "ui://Slb_Entrance/Unit_Hud", "", {0, 2, 0}, config::SlbNameOption::Name);
    Row(102, "", "", {0, 1, 0}, config::SlbNameOption::None);
    Row(103, "ui://Slb_Entrance/NotAnItem", "ui://Slb_Entrance/Unit_Hud2", {0, 3, 0}, config::SlbNameOption::None);
    Row(104, "ui://Slb_Entrance/Unit_Hud", "", {0, -1, 0}, config::SlbNameOption::None);
    world_ = std::make_shared<SLBWorld>(0);
    // The world goes on using these rows, as the sorting test shows by editing one later. The
    // vector must therefore not grow or be cleared once the camps are added.
    for (const config::Camp& row : rows_) world_->AddBuilding(row);
    for (int i = 0; i < world_->buildings.Count(); ++i) world_->buildings.Ref(i).actor.res.clear();  // no model
    panel_ = std::dynamic_pointer_cast<SLBHudPanel>(platform::UIPackage::CreateObject("Slb_Entrance", "SLBHudPanel"));
    ASSERT_TRUE(panel_);
    // The view position of the world's zero point becomes the panel's zero point, so an item's y
    // is just -64 times its camp's height.
    panel_->origin = SLBHelper::GetViewPos({});
    panel_->SetWorld(world_);
    CampServices::Get().infoFlowPointToID = [this] { return pointTo_; };
    CampServices::Get().setInfoFlowPointToID = [this](std::int32_t id) { pointTo_ = id; };
  }
  void TearDown() override {
    panel_->Reset();
    ModelHelper::UnsetFactory();
    platform::UIObjectFactory::Clear();
  }
  void Row(std::int32_t id, std::string hud, std::string visit, std::vector<float> pos, config::SlbNameOption name) {
    config::Camp& row = rows_.emplace_back();
    row.ID = id;
    row.HUD = std::move(hud);
    row.HUDVisit = std::move(visit);
    // Locked and unlocked positions are the same, so the lock state cannot move an item. The copy
    // has to come before the move in the next line.
    row.LockPos = pos;
    row.Pos = std::move(pos);
    row.Name = "Camp " + std::to_string(id);
    row.NameOption = name;
  }
  // Ids with a real item, in ascending order. Failed creations sit in the map as null and are left
  // out, so 103 does not show up here.
  std::vector<std::int32_t> Made() const {
    std::vector<std::int32_t> out;
    for (const auto& [id, item] : panel_->_dict) {
      if (item) out.push_back(id);
    }
    return out;
  }
  // Looks up without creating, so a test cannot bring an item into being by inspecting it. Null
  // when there is none yet.
  SLBHUDItem* Item(std::int32_t id) { return panel_->GetOrCreate(id, false); }

  CampTestBed bed_;
  std::vector<config::Camp> rows_;
  std::shared_ptr<SLBWorld> world_;
  std::shared_ptr<SLBHudPanel> panel_;
  std::int32_t pointTo_ = -1;
};

// The first Update meets four cases: 101 waits for its model, 102 names no component, 103 fails
// and is logged, and 104 has its loading closed. Later updates add 101 and then 104 as each
// obstacle goes.
TEST_F(SLBHudPanelTest, ItemsAppearOnceTheModelIsReadyAndLoadingIsOn) {
  BuildingEntity& a = world_->GetBuildingEntityByBuildID(101);
  a.actor.res = "SP:camp_a";  // still loading: no model yet
  world_->GetBuildingEntityByBuildID(104).actor.closeLoad = true;
  core::LogCapture log;
  panel_->Update();
  EXPECT_TRUE(Made().empty());
  EXPECT_TRUE(log.Contains("[SLBHudPanel]  CreateBuildItem error 103  Make Sure UI Has！ui://Slb_Entrance/NotAnItem Export！"));
  EXPECT_EQ(panel_->_dict.count(102), 0u);  // no HUD named: nothing stored, asked again next frame

  // With the factory set, RefreshModel gives the camp the object that its model name made the
  // panel wait for.
  ModelHelper::SetFactory();
  SLBWorld::RefreshModel(a.actor, view::InitFlag::None);
  ASSERT_TRUE(a.actor.obj);
  panel_->Update();
  EXPECT_EQ(Made(), std::vector<std::int32_t>{101});
  world_->GetBuildingEntityByBuildID(104).actor.closeLoad = false;
  panel_->Update();
  EXPECT_EQ(Made(), (std::vector<std::int32_t>{101, 104}));
  // 64 panel units per world unit, y downwards.
  EXPECT_FLOAT_EQ(Item(101)->Y(), -2.0f * 64);
  EXPECT_EQ(Item(101)->_buildName->Text(), "Camp 101");
}

TEST_F(SLBHudPanelTest, ThePlainItemShowsLockedAndNeverTicksAndLookUpsDoNotCreate) {
  EXPECT_EQ(panel_->GetOrCreate(101, false), nullptr);
  EXPECT_TRUE(panel_->_dict.empty());
  panel_->Update();
  SLBHUDItem* item = Item(101);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->_state->SelectedIndex(), 0);
  EXPECT_TRUE(item->isLock);
  // The item was made in the first Update, so these two do reach it. The tick count stays 0
  // because it is locked.
  panel_->Update();
  panel_->Update();
  EXPECT_EQ(item->ticks, 0);
  EXPECT_EQ(panel_->GetOrCreate(999, true), nullptr);  // no such building

  // A visited base builds from HUDVisit, and a failed creation names that URL.
  panel_->Reset();
  panel_->IsVisitor = true;
  core::LogCapture log;
  panel_->Update();
  EXPECT_TRUE(log.Contains("CreateBuildItem error 103  Make Sure UI Has！ui://Slb_Entrance/Unit_Hud2 Export！"));
  // 101, 102 and 104 have an empty HUDVisit and are passed over, while 103 names a component that
  // gives no item.
  EXPECT_TRUE(Made().empty());
}

TEST_F(SLBHudPanelTest, APointerRequestWaitsForItsItemThenShowsTwoFramesLaterFor3Seconds) {
  world_->GetBuildingEntityByBuildID(101).actor.closeLoad = true;
  panel_->Update();  // 104 is made; 101 is not there yet
  pointTo_ = 101;
  // Called directly while 101 has no item: 104 is told not to show its pointer, and the request
  // stays in pointTo_.
  panel_->PointBuildID(101);
  EXPECT_EQ(pointTo_, 101);  // kept until its item exists
  world_->GetBuildingEntityByBuildID(101).actor.closeLoad = false;
  // This Update makes 101, sees the waiting request and hands it to PointBuildID, which sets it
  // back to -1.
  panel_->Update();
  EXPECT_EQ(pointTo_, -1);
  SLBHUDItem* item = Item(101);
  ASSERT_NE(item, nullptr);
  // The request is already cleared, but the pointer appears only after some frames of the loop.
  EXPECT_EQ(item->_point->SelectedIndex(), 0);
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(item->_point->SelectedIndex(), 0);
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(item->_point->SelectedIndex(), 1);
  // Waits for the pointer to hide by itself; no call from the test ends it.
  bed_.Loop().StepUntil([&] { return item->_point->SelectedIndex() == 0; });
  EXPECT_EQ(item->_point->SelectedIndex(), 0);
  // A reset while the pointer waits ends it quietly.
  panel_->PointBuildID(101);
  panel_->Reset();
  bed_.Loop().StepFrames(4);
}

TEST_F(SLBHudPanelTest, ChildrenAreSortedByHeightOnlyInFramesThatMadeAnItem) {
  // 102 names no HUD, so it would be asked (and sorted) every frame: it waits for its loading.
  world_->GetBuildingEntityByBuildID(102).actor.closeLoad = true;
  panel_->Update();  // 101 at y -128, 104 at y 64
  ASSERT_EQ(panel_->NumChildren(), 2);
  EXPECT_EQ(panel_->GetChildAt(0), Item(101));
  // Puts 101 out of order by hand, to show that a frame without a new item leaves the order alone.
  // The stored failure of 103 matters here, since another attempt would bring a new sort.
  panel_->SetChildIndex(Item(101), 1);
  panel_->Update();  // nothing made: the order stays
  EXPECT_EQ(panel_->GetChildAt(0), Item(104));
  // A frame that makes an item sorts everything again.
  rows_[1].HUD = "ui://Slb_Entrance/Unit_Hud";  // 102 at y -64
  world_->GetBuildingEntityByBuildID(102).actor.closeLoad = false;
  panel_->Update();
  ASSERT_EQ(panel_->NumChildren(), 3);
  EXPECT_EQ(panel_->GetChildAt(0), Item(101));
  EXPECT_EQ(panel_->GetChildAt(1), Item(102));
  EXPECT_EQ(panel_->GetChildAt(2), Item(104));
}

// An item takes its subscribers along when it is made. The one added before the first Update hears
// the tap on 104.
TEST_F(SLBHudPanelTest, TapsReachTheSubscribersTheItemWasMadeWith) {
  std::vector<std::int32_t> tapped;
  panel_->AddOnClick([&](SLBHUDBaseItem* item) { tapped.push_back(static_cast<SLBHUDItem*>(item)->ID()); });
  panel_->Update();
  EXPECT_TRUE(Item(104)->FireClick());
  EXPECT_EQ(tapped, std::vector<std::int32_t>{104});
  panel_->Reset();  // drops the subscribers and the items
  panel_->Update();
  // The tap still arrives at the new item, but the reset emptied the subscriber list, so the
  // recorded taps stay at one.
  EXPECT_TRUE(Item(104)->FireClick());
  EXPECT_EQ(tapped, std::vector<std::int32_t>{104});
}

TEST_F(SLBHudPanelTest, BuffHelperAnswersFromTheActiveBuffs) {
  // Rows 7 and 8 share one buff type. Only 8 will be active, and 9 gets no row at all.
  player::LoadCsvText(config::SlgBuffTable::Instance(), "ID,ItemBuffType\nint32,ItemSubType\na,b\n,\n7,6004\n8,6004\n");
  player::LoadCsvText(config::SystemTipTable::Instance(),
                      "Name,Content\nstring,string\nname,content\n,\nFormatTimeHourMinute,{0}h{1}m\n"
                      "FormatTimeMinuteSecond,{0}m{1}s\n");
  const std::int64_t now = 1'900'000'000;
  // Expiry times are absolute seconds: buff 8 has 3600 + 120 s left, which reads "1h2m", and buff
  // 9 has 5 s.
  bed_.Push("SlgBuffNotify",
            "{\"isInit\": true, \"buffs\": [{\"BuffId\": 8, \"ExpireTime\": " + std::to_string(now + 3600 + 120) +
                "}, {\"BuffId\": 9, \"ExpireTime\": " + std::to_string(now + 5) + "}]}");
  bed_.SetNow(now);
  EXPECT_TRUE(SLBBuffHelper::IsEffect(8));
  EXPECT_FALSE(SLBBuffHelper::IsEffect(7));
  // Asked by type, one active buff of that type is enough: 8 counts although 7 is not running.
  EXPECT_TRUE(SLBBuffHelper::IsEffect(pbproto::ItemSubType::ItemSubCampSkin));
  EXPECT_EQ(SLBBuffHelper::GetExpireTime(7), 0);
  EXPECT_EQ(SLBBuffHelper::GetExpireTimeWithFormat(8), "1h2m");
  EXPECT_EQ(SLBBuffHelper::GetExpireTimeWithFormat(9), "0m5s");  // a buff without a row still counts by id
  // An inactive buff, or a type without an active one, gives a zero time as text and not an empty
  // string.
  EXPECT_EQ(SLBBuffHelper::GetExpireTimeWithFormat(7), "00:00:00");
  EXPECT_EQ(SLBBuffHelper::GetExpireTimeWithFormat(pbproto::ItemSubType::ItemSubCampSkin), "1h2m");
  EXPECT_EQ(SLBBuffHelper::GetExpireTimeWithFormat(static_cast<pbproto::ItemSubType>(1)), "00:00:00");
  // The table is a shared instance, so its rows are removed before another test can see them.
  config::SlgBuffTable::Instance().Unload();
}

}  // namespace
}  // namespace camp
