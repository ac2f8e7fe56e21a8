// The turntable screens driven as a player would, against the local game server on a fake clock:
// the wheel's slots and cost, a spin run to the prize and the reward dialog after it, the run in
// Last only, skipping (with the reward push that comes after the spin push, and the wait's end
// when none comes), the skip button's lock, the picker, and opening after the closing time.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/draws/DrawScreens.h"
#include "activity/draws/DrawWheelData.h"
#include "activity/draws/DrawWheelDialog.h"
#include "activity/draws/DrawWheelSlots.h"
#include "activity/draws/testing/DreamTreeTestBed.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivityTotalPayTable.h"
#include "config/ActivityTurntableItemTable.h"
#include "config/ActivityTurntableTable.h"
#include "config/ItemTable.h"
#include "core/testing/LogCapture.h"
#include "data/testing/KnownTables.h"
#include "net/messages/turntable.pb.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {
namespace draw_wheel_dialog_test {

// The shared reward box: records the reward lists it is given.
class WheelRewardBox : public ui::UIDialog, public ui::IGetRewardDialog {
 public:
  void Assign(const std::vector<pbproto::ItemShowInfo>& rewards, std::function<void()>) override {
    shown.push_back(rewards.size());
  }
  static inline std::vector<std::size_t> shown;
};

constexpr std::int64_t kStart = 1750003200;

class DrawWheelDialogTest : public ::testing::Test {
 protected:
  DrawWheelDialogTest() : bed_({"testdata/server/activity.json", "testdata/server/draws.json"}) {}
  void SetUp() override {
    std::vector<ui::DialogType> types = DrawScreenTypes();
    types.push_back(ui::MakeDialogType<DreamTreeTipBox>("SystemTipDialog"));
    types.push_back(ui::MakeDialogType<WheelRewardBox>("GetRewardDialog"));
    bed_.Home().UseDialogs(std::move(types));
    for (const char* name : {"DrawWheelDialog", "DrawWheelChooseDialog"}) {
      ui::UITemplateRow& row = bed_.Home().Row(name);
      row.Package = {"Activity1007_DrawWheel"};
      row.Component = name;
    }
    RegisterDrawScreenComponents();
    platform::UIPackage::AddPackageFromFile("testdata/ui/Activity1007_DrawWheel.json");
    DreamTreeTipBox::texts.clear();
    WheelRewardBox::shown.clear();
    // Seasons 33 and 34 share their tables; the local server answers a spin of 1033 with prize
    // 302 and its reward list, one of 1034 with prize 303 and no reward list.
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\na,b,c\n,,\n33,1033,1\n34,1034,1\n");
    for (int season : {33, 34}) {
      bed_.Nested(season, &config::ActivitySeason::ActivityTurntableTable,
                  "ID,Drop,RareID,Cost\nint32,List<int32>,List<int32>,List<int32>\na,b,c,d\n,,,\n"
                  "1,\"302,303,304\",\"301,305\",\"3001,1\"\n"
                  "2,\"311,312,313,314,315,316,317,318,319\",\"301\",\"3001,1\"\n");
      bed_.Nested(season, &config::ActivitySeason::ActivityTurntableItemTable,
                  "ID,NeedIndex,Num,Award\nint32,int32,int32,List<int32>\na,b,c,d\n,,,\n"
                  "301,1,2,\"2001,5\"\n302,1,3,\"2001,1\"\n303,1,3,\"2001,2\"\n304,1,3,\"2001,3\"\n305,2,1,\"2001,9\"\n"
                  "311,1,1,\"2001,1\"\n312,1,1,\"2001,1\"\n313,1,1,\"2001,1\"\n314,1,1,\"2001,1\"\n315,1,1,\"2001,1\"\n"
                  "316,1,1,\"2001,1\"\n317,1,1,\"2001,1\"\n318,1,1,\"2001,1\"\n319,1,1,\"2001,1\"\n");
      bed_.Nested(season, &config::ActivitySeason::ActivityTotalPayTable,
                  "ID,Type,Value,Award1\nint32,PayTotalType,int32,List<int32>\na,b,c,d\n,,,\n1,2,100,\"2001,1\"\n");
      bed_.Nested(season, &config::ActivitySeason::ActivityParameterTable,
                  "sName,sValue\nstring,string\na,b\n,\nDrawWheelSkipTimes,10\nDrawWheelDialogRuler,wheel_help\n");
    }
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,Icon\nint32,int32,string\na,b,c\n,,\n3001,1,ui://Icons/key\n2001,1,ui://Icons/gem\n");
    ASSERT_TRUE(bed_.LogIn());
    player::UserLocalStorageHelper::Init("t-wheel");
    bed_.Agent().Get<DrawWheelData>();
    bed_.SetNow(kStart + 60);
    ASSERT_TRUE(bed_.PushSeasons(
        {{.ID = 33, .ActivityID = 1033, .StartTime = kStart, .EndTime = kStart + 86400, .ClosedTime = kStart + 2 * 86400},
         {.ID = 34, .ActivityID = 1034, .StartTime = kStart, .EndTime = kStart + 86400, .ClosedTime = kStart + 2 * 86400}},
        true));
  }
  void TearDown() override {
    player::UserLocalStorageHelper::SetInt(DrawWheelDialog::SKipKey, 0, core::DataValidityType::Permanent);
    player::UserLocalStorageHelper::Clear();
    config::ItemTable::Instance().Unload();
  }
  void Wheel(int floor, int selectId, const std::string& open, const std::string& selected, int times) {
    ASSERT_TRUE(bed_.Deliver("TurntableNotify",
                             R"({"Index": )" + std::to_string(floor) + R"(, "SelectId": )" + std::to_string(selectId) +
                                 R"(, "openInfo": [)" + open + R"(], "selectEnd": [)" + selected +
                                 R"(], "activityID": 1033, "turn": 1, "isInit": true, "times": )" + std::to_string(times) + "}"));
  }
  // Steps until the grand-prize picker shows; null when it does not.
  std::shared_ptr<DrawWheelChooseDialog> Picker() {
    std::shared_ptr<DrawWheelChooseDialog> picker;
    bed_.Loop().StepUntil([&] {
      picker =
          std::dynamic_pointer_cast<DrawWheelChooseDialog>(ui::UIDialogManager::Instance().GetDialog("DrawWheelChooseDialog"));
      return picker && picker->state == ui::State::Visible;
    });
    return picker && picker->state == ui::State::Visible ? picker : nullptr;
  }
  void Hold(int n) {
    ASSERT_TRUE(bed_.Deliver("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "k", "ItemID": 3001, "Num": )" +
                                               std::to_string(n) + R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})"));
  }
  template <class T>
  std::shared_ptr<T> Open(const std::string& name, std::any args) {
    auto task = ui::UIHelper::OpenDialog<T>(name, std::move(args));
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    if (!task.IsCompleted() || !task.Result()) return nullptr;
    std::shared_ptr<T> d = task.Result();
    bed_.Loop().StepUntil([&] { return d->state == ui::State::Visible; });
    return d;
  }
  std::shared_ptr<DrawWheelDialog> OpenWheel(int season = 33) {
    return Open<DrawWheelDialog>("DrawWheelDialog", std::any(ActParam(season, 1)));
  }
  static int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }
  std::size_t Spins(int activityId) {
    std::size_t n = 0;
    for (const auto& r : bed_.Sent<pbproto::TurntableRequest>("TurntableRequest")) {
      n += r.reqType == pbproto::TurntableReqType::TurntableReqTurn && r.activityID == activityId ? 1 : 0;
    }
    return n;
  }

  ActivityTestBed bed_;
};

// Opened by any way, the wheel loads the season table itself before it reads its season's row.
// The table is known to the table manager for this test; the bed has no table files, so the load
// the screen asks for shows as its file's not-found line.
TEST_F(DrawWheelDialogTest, OpeningLoadsTheSeasonTableItself) {
  data::testing_records::KnownTables known({&config::ActivitySeasonTable::Instance()});
  core::LogCapture log;
  ui::UIHelper::OpenDialog<DrawWheelDialog>("DrawWheelDialog", std::any(ActParam(33, 1))).Forget();
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return log.Count("LoadTable ActivitySeason.") > 0; }));
}

TEST_F(DrawWheelDialogTest, TheWheelShowsTheFloorsPrizesCostAndSkipCount) {
  Hold(2);
  Wheel(1, 0, R"({"ID": 302, "Num": 3})", "", 4);
  auto d = OpenWheel();
  ASSERT_TRUE(d && d->_drawWheelSlots);
  // No grand prize: slot 0 hidden; three drops in slots 1 to 3, the rest hidden; 302 used up.
  struct Want {
    int slot;
    bool visible;
    int statePage;
  };
  for (const Want& w : std::vector<Want>{{0, false, 0}, {1, true, 1}, {2, true, 0}, {3, true, 0}, {4, false, 0}, {9, false, 0}}) {
    DrawWheelSlotItem* slot = d->_drawWheelSlots->GetSlot(w.slot);
    ASSERT_TRUE(slot) << w.slot;
    EXPECT_EQ(slot->Visible(), w.visible) << w.slot;
    if (w.visible) {
      EXPECT_EQ(Page(slot->state), w.statePage) << w.slot;
    }
  }
  EXPECT_EQ(d->_drawWheelSlots->GetSelectedCount(), 1);
  EXPECT_EQ(Page(d->_state), 1);
  EXPECT_FALSE(d->_masterSlot->Visible());
  EXPECT_EQ(Page(d->_masterSlot->flag), 10);
  EXPECT_EQ(d->_txtTurn->Text(), "1");
  EXPECT_EQ(Page(d->_skipState), 0);
  EXPECT_EQ(d->_txtSkipTips->Text(), "6 spins to skip");
  EXPECT_EQ(Page(d->_payState), 0);
  EXPECT_EQ(d->_txtPayTips->Text(), "Pay 100");
  // The draw dot: a cost held and a candidate left.
  EXPECT_EQ(Page(d->_drawRedDot), 1);

  // The grand prize chosen: slot 0 and the cell beside the wheel show it.
  Wheel(1, 301, "", "", 4);
  bed_.Loop().StepFrames(2);
  ASSERT_TRUE(d->_drawWheelSlots->GetSlot(0)->Visible());
  EXPECT_EQ(Page(d->_state), 0);
  EXPECT_TRUE(d->_masterSlot->Visible());
  EXPECT_EQ(d->_drawWheelSlots->_items, (std::vector<std::int32_t>{301, 302, 303, 304}));
}

TEST_F(DrawWheelDialogTest, ASpinRunsToThePrizeThenTheWinEffectAndTheRewardDialog) {
  Hold(2);
  Wheel(1, 301, "", "", 4);
  auto d = OpenWheel();
  ASSERT_TRUE(d && d->_btnDraw);
  const float start = platform::Time::CurrentTime();
  d->_btnDraw->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->_drawWheelSlots->IsPlaying(); }));
  EXPECT_EQ(Spins(1033), 1u);
  EXPECT_TRUE(d->_wheelVFX->Visible());
  // A second tap while the wheel runs sends nothing.
  d->_btnDraw->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !d->_drawWheelSlots->IsPlaying(); }, std::chrono::milliseconds(20000)));
  const float stopped = platform::Time::CurrentTime();
  EXPECT_GE(stopped - start, 4.0f);
  // The highlight rests on the prize's slot (it slows down 0.03 s per step from 4 s on).
  EXPECT_EQ(d->_drawWheelSlots->_currentSlotIndex, 1);
  EXPECT_EQ(d->_drawWheelSlots->_state, DrawWheelSlotsState::End);
  EXPECT_EQ(Spins(1033), 1u);
  // Prize 302 sits on slot 1: the normal effect moves there, the reward dialog follows 0.8 s later.
  EXPECT_FALSE(d->_wheelVFX->Visible());
  EXPECT_TRUE(d->_normalVFX->Visible());
  EXPECT_EQ(d->_normalVFX->X(), d->_drawWheelSlots->GetSlot(1)->X());
  EXPECT_TRUE(d->_playingVfx);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !WheelRewardBox::shown.empty(); }));
  EXPECT_GE(platform::Time::CurrentTime() - stopped, 0.75f);
  EXPECT_EQ(WheelRewardBox::shown, (std::vector<std::size_t>{2}));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !d->_playingVfx; }));
  EXPECT_FALSE(d->_data->_rewards.has_value());
}

TEST_F(DrawWheelDialogTest, WithOneSlotLeftTheWheelStepsInLastOnly) {
  // Floor 2: nine drops of one each; the grand prize 301 (twice) and eight drops are used up.
  Wheel(2, 301,
        R"({"ID": 301, "Num": 2}, {"ID": 311, "Num": 1}, {"ID": 312, "Num": 1}, {"ID": 313, "Num": 1}, {"ID": 314, "Num": 1},
           {"ID": 315, "Num": 1}, {"ID": 316, "Num": 1}, {"ID": 317, "Num": 1}, {"ID": 318, "Num": 1})",
        "", 4);
  auto d = OpenWheel();
  ASSERT_TRUE(d && d->_drawWheelSlots);
  ASSERT_EQ(d->_drawWheelSlots->GetSelectedCount(), 9);
  int ended = -2;
  d->_drawWheelSlots->OnAnimationEnd = [&](int slot) { ended = slot; };
  const float start = platform::Time::CurrentTime();
  d->_drawWheelSlots->Play(319, false);
  EXPECT_EQ(d->_drawWheelSlots->_state, DrawWheelSlotsState::Last);
  std::vector<float> steps;
  int last = d->_drawWheelSlots->_currentSlotIndex;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    if (d->_drawWheelSlots->_currentSlotIndex != last && d->_drawWheelSlots->IsPlaying()) {
      last = d->_drawWheelSlots->_currentSlotIndex;
      steps.push_back(platform::Time::CurrentTime());
      EXPECT_EQ(d->_drawWheelSlots->_state, DrawWheelSlotsState::Last);
    }
    return ended != -2;
  }));
  EXPECT_EQ(ended, 9);
  EXPECT_GE(platform::Time::CurrentTime() - start, 0.5f);
  ASSERT_GE(steps.size(), 2u);
  for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_NEAR(steps[i] - steps[i - 1], 0.1f, 0.02f) << i;
  // A prize on no slot ends at once.
  ended = -2;
  d->_drawWheelSlots->Play(999, false);
  EXPECT_EQ(ended, -1);
  EXPECT_FALSE(d->_drawWheelSlots->IsPlaying());
}

TEST_F(DrawWheelDialogTest, TheSkipButtonStaysLockedUntilEnoughSpins) {
  Wheel(1, 301, "", "", 7);
  auto d = OpenWheel();
  ASSERT_TRUE(d && d->_btnSkip);
  d->_btnSkip->FireClick();
  EXPECT_FALSE(d->_btnSkip->Selected());
  EXPECT_FALSE(d->_skip);
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(DrawWheelDialog::SKipKey, 0), 0);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !DreamTreeTipBox::texts.empty(); }));
  EXPECT_EQ(DreamTreeTipBox::texts.back(), "DrawWheelSkipTips");
  // Ten spins unlock it; the choice is kept per user.
  Wheel(1, 301, "", "", 10);
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(Page(d->_skipState), 1);
  d->_btnSkip->FireClick();
  EXPECT_TRUE(d->_skip);
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(DrawWheelDialog::SKipKey, 0), 1);
}

TEST_F(DrawWheelDialogTest, SkippingGoesStraightToTheWinAndWaitsForTheRewardPush) {
  player::UserLocalStorageHelper::SetInt(DrawWheelDialog::SKipKey, 1, core::DataValidityType::Permanent);
  Hold(5);
  Wheel(1, 301, "", "", 10);
  auto d = OpenWheel();
  ASSERT_TRUE(d && d->_skip);
  d->_btnDraw->FireClick();
  // The spin push ends the (skipped) run; its reward list comes as the next push and is shown.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->_playingVfx; }));
  EXPECT_FALSE(d->_wheelVFX->Visible());
  EXPECT_TRUE(d->_normalVFX->Visible());
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !WheelRewardBox::shown.empty(); }));
  EXPECT_EQ(WheelRewardBox::shown, (std::vector<std::size_t>{2}));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !d->_playingVfx; }));

  // Season 34's server sends no reward list: the wait ends, no empty dialog, the screen is free.
  ASSERT_TRUE(bed_.Deliver("TurntableNotify", R"({"Index": 1, "SelectId": 301, "openInfo": [], "selectEnd": [],
                                                  "activityID": 1034, "turn": 1, "isInit": true, "times": 10})"));
  d->Close();
  bed_.Loop().StepFrames(5);
  auto other = OpenWheel(34);
  ASSERT_TRUE(other && other->_skip);
  WheelRewardBox::shown.clear();
  other->_btnDraw->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return other->_playingVfx; }));
  const float began = platform::Time::CurrentTime();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !other->_playingVfx; }, std::chrono::milliseconds(20000)));
  EXPECT_GE(platform::Time::CurrentTime() - began, static_cast<float>(DrawWheelDialog::kRewardWaitSeconds));
  EXPECT_TRUE(WheelRewardBox::shown.empty());
  EXPECT_EQ(Spins(1034), 1u);
}

TEST_F(DrawWheelDialogTest, ThePickerSkipsLockedAndUsedUpCandidatesAndSendsTheChoice) {
  Hold(1);
  // 301 taken twice (used up); 305 needs floor 2.
  Wheel(1, 0, "", R"({"ID": 301, "Num": 2})", 0);
  auto d = OpenWheel();
  ASSERT_TRUE(d);
  // No grand prize and none left: the tip, no picker.
  d->_btnDraw->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !DreamTreeTipBox::texts.empty(); }));
  EXPECT_EQ(DreamTreeTipBox::texts.back(), "DrawWheelMasterRewardsEmpty");
  Wheel(1, 0, "", R"({"ID": 301, "Num": 1})", 0);
  bed_.Loop().StepFrames(2);
  d->_btnDraw->FireClick();  // a candidate is left: the picker opens
  std::shared_ptr<DrawWheelChooseDialog> picker = Picker();
  ASSERT_TRUE(picker);
  ASSERT_EQ(picker->_ids.size(), 2u);
  auto* locked = dynamic_cast<DrawWheelChooseItem*>(picker->_list->GetItemAt(1));
  ASSERT_TRUE(locked);
  EXPECT_EQ(Page(locked->_state), 2);
  EXPECT_EQ(locked->_content->Text(), "DrawWheelMasterItemLock");
  ASSERT_TRUE(picker->_list->GetItemAt(1)->FireClick());  // the cell, as a touch taps it
  EXPECT_EQ(picker->_selectIndex, -1);
  DreamTreeTipBox::texts.clear();
  picker->OnConfirm();
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !DreamTreeTipBox::texts.empty(); }));
  EXPECT_EQ(DreamTreeTipBox::texts.back(), "DrawWheelMasterItemNotChoose");
  EXPECT_EQ(picker->state, ui::State::Visible);
  ASSERT_TRUE(picker->_list->GetItemAt(0)->FireClick());  // the cell, as a touch taps it
  EXPECT_EQ(picker->_selectIndex, 0);
  auto* first = dynamic_cast<DrawWheelChooseItem*>(picker->_list->GetItemAt(0));
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->_selectBtn->Selected());
  EXPECT_EQ(Page(first->_state), 0);
  picker->OnConfirm();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->_data->SelectId.Value() == 301; }));
  const auto sent = bed_.Sent<pbproto::TurntableRequest>("TurntableRequest");
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().reqType, pbproto::TurntableReqType::TurntableReqSelect);
  EXPECT_EQ(sent.back().param1(), 301);
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(Page(d->_state), 0);
}

// The candidate table loaded again while the picker shows (305 now open from floor 1): a tap on
// its cell reads the new load's row and picks it; once a reload has taken 305 away the confirm
// closes the picker and sends nothing.
TEST_F(DrawWheelDialogTest, APickerTapAfterAReloadOfTheCandidatesReadsTheNewRows) {
  Hold(1);
  Wheel(1, 0, "", R"({"ID": 301, "Num": 1})", 0);
  auto d = OpenWheel();
  ASSERT_TRUE(d);
  d->_btnDraw->FireClick();
  std::shared_ptr<DrawWheelChooseDialog> picker = Picker();
  ASSERT_TRUE(picker);
  ASSERT_EQ(picker->_ids, (std::vector<std::int32_t>{301, 305}));
  const std::string header = "ID,NeedIndex,Num,Award\nint32,int32,int32,List<int32>\na,b,c,d\n,,,\n";
  bed_.Nested(33, &config::ActivitySeason::ActivityTurntableItemTable, header + "301,1,2,\"2001,5\"\n305,1,1,\"2001,9\"\n");
  ASSERT_TRUE(picker->_list->GetItemAt(1)->FireClick());
  EXPECT_EQ(picker->_selectIndex, 1) << "305 is open from floor 1 now";
  bed_.Nested(33, &config::ActivitySeason::ActivityTurntableItemTable, header + "301,1,2,\"2001,5\"\n");
  const std::size_t before = bed_.Sent<pbproto::TurntableRequest>("TurntableRequest").size();
  picker->_btnConfirm->FireClick();
  bed_.Loop().StepFrames(5);
  EXPECT_EQ(bed_.Sent<pbproto::TurntableRequest>("TurntableRequest").size(), before) << "305 is gone";
  EXPECT_NE(picker->state, ui::State::Visible);
}

TEST_F(DrawWheelDialogTest, OpenedAfterTheClosingTimeItTipsAndCloses) {
  bed_.SetNow(kStart + 2 * 86400 + 5);
  auto task = ui::UIHelper::OpenDialog<DrawWheelDialog>("DrawWheelDialog", std::any(ActParam(33, 1)));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
  bed_.Loop().StepFrames(30);
  EXPECT_EQ(DreamTreeTipBox::texts, (std::vector<std::string>{"ActivityFinish"}));
  EXPECT_FALSE(DreamTreeTestBed::IsOpen("DrawWheelDialog"));
}

}  // namespace draw_wheel_dialog_test
}  // namespace activity
