// The line-up screen over its package against the local game server: the seat rules and
// their order, the taps on seated heroes, race pages, the seat slots' drag and drop, the
// idle scene's camera and tag, and the fight by power.
#include <gtest/gtest.h>

#include "config/MapTable.h"
#include "config/SectionTable.h"
#include "core/GameAgent.h"
#include "hero/data/HeroBondData.h"
#include "hero/data/HeroData.h"
#include "hero/testing/HeroTestBed.h"
#include "modes/ModeServices.h"
#include "modes/lineup/GroupDialog.h"
#include "modes/lineup/IdleScene.h"
#include "modes/testing/ModeScreensBed.h"
#include "net/messages/battle.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/playervalue.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/testing/PlayerTestBed.h"

namespace modes {
namespace {

using HT = hero::HeroTestBed;

// The idle scene as the line-up screen drives it: a camera and the seat models.
class RecordingIdleScene : public IdleScene {
 public:
  std::optional<platform::Vector3> CameraPosition() override { return camera; }
  void SetCameraPosition(const platform::Vector3& p) override { camera = p; }
  void SetCollectorVisible(bool on) override { collector = on; }
  void SetGameVisible(std::int32_t tag, bool on) override { tags[tag] = on; }
  void CreateHero(const HeroRef& hero, std::int32_t seat) override { created.emplace_back(hero->HeroUid, seat); }
  void RemoveHero(std::int32_t seat) override { removed.push_back(seat); }
  void PlaceModel(std::int32_t seat, const platform::Vector3&, int order) override { sortOrder[seat] = order; }
  platform::Vector3 camera{0, -10, -5};
  bool collector = true;
  std::map<std::int32_t, bool> tags;
  std::vector<std::pair<std::string, std::int32_t>> created;
  std::vector<std::int32_t> removed;
  std::map<std::int32_t, int> sortOrder;
};

// A mode line-up over a held line-up (any battle type but the main one).
class HeldGroupDialog : public GroupDialog {
 public:
  std::string BindClassName() const override { return "HeldGroupDialog"; }
  std::unique_ptr<IGroupOperateData> GenOperateData() override { return std::make_unique<TempGroupOperateData>(start); }
  std::vector<HeroRef> start;
};

class GroupDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // 103's Mutex names 106.
    HT::LoadHeroes(
        "101,1,0,3,6,1,,A,,,\n102,2,0,3,6,1,,B,,,\n103,2,0,3,6,1,106,C,,,\n104,3,0,3,6,1,,D,,,\n"
        "105,4,0,3,6,1,,E,,,\n106,5,0,3,6,1,,F,,,\n107,1,0,3,6,1,,G,,,\n");
    ModesTestBed::LoadGroupAdditions("1,\"2\",2,\"70\",two of race 2\n");
    bed_.AddDialog(ui::MakeDialogType<HeldGroupDialog>("HeldGroupDialog"), "Group", "GroupDialog");
    idle_ = std::make_shared<RecordingIdleScene>();
    IdleScene::Install(idle_);
    bed_.LogIn();
    bed_.Modes().Hero().PushHeroes(
        "{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 5, 1, 100) + ", " + HT::Hero("b", 102, 5, 2, 100) + ", " +
        HT::Hero("c", 103, 5, 3, 100) + ", " + HT::Hero("d", 104, 5, 4, 100) + ", " + HT::Hero("e", 105, 5, 0, 100) + ", " +
        HT::Hero("f", 106, 5, 0, 100) + ", " + HT::Hero("a2", 101, 5, 0, 100) + ", " + HT::Hero("low", 107, 3, 0, 100) + "]}");
  }
  void TearDown() override { IdleScene::Install(nullptr); }

  template <class T = GroupDialog>
  std::shared_ptr<T> OpenAssigned(pbproto::BattleType type, std::function<void(T&)> before = {}) {
    auto dialog = bed_.Open<T>();
    if (!dialog) return nullptr;
    if (before) before(*dialog);
    dialog->Assign(type);
    if (!bed_.StepUntil([&] { return dialog->IsInit(); })) return nullptr;
    return dialog;
  }
  int IndexOf(const GroupDialog& d, const std::string& uid) const {
    for (std::size_t i = 0; i < d.WrapInfos().size(); ++i)
      if (d.WrapInfos()[i].UID() == uid) return static_cast<int>(i);
    return -1;
  }
  HeroRef Owned(const std::string& uid) {
    for (const auto& h : bed_.Agent().Get<hero::HeroData>().heroList)
      if (h->HeroUid == uid) return h;
    return nullptr;
  }
  // Drags slot `index` so that its centre lands on (x, y), then lets go.
  static void DragSlot(GroupDialog& d, int index, float x, float y, bool release = true) {
    platform::GObject* slot = d.Area().GetRole(index)->Content();
    slot->StartDrag(0);
    slot->DragTo(x - slot->Width() / 2, y - slot->Height() / 2);
    if (release) slot->EndDrag();
  }
  std::shared_ptr<RecordingIdleScene> idle_;
  ModeScreensBed bed_;
};

TEST_F(GroupDialogTest, TheSeatRulesRunInOrderOnTheMainLineUp) {
  auto dialog = OpenAssigned(pbproto::BattleType::BattleSection);
  ASSERT_NE(dialog, nullptr);
  // Heroes at or below HeroFakeStar 3 are not listed; the seated ones come first in seat order.
  ASSERT_EQ(dialog->WrapInfos().size(), 7u);
  EXPECT_EQ(IndexOf(*dialog, "low"), -1);
  EXPECT_EQ(dialog->WrapInfos()[0].UID(), "a");
  EXPECT_EQ(dialog->_fight->Text(), "400");
  EXPECT_EQ(dialog->_totalLevel->Text(), "4");
  ModeScreensBed::TapItem(dialog->_list, IndexOf(*dialog, "f"));   // named in 103's Mutex
  ModeScreensBed::TapItem(dialog->_list, IndexOf(*dialog, "a2"));  // a second 101
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"HeroMutexSeatTip", "CannotSeatSameHero"}));
  // A free hero is seated through the server; the list follows its push.
  ModeScreensBed::Tap(dialog->_list->GetItemAt(IndexOf(*dialog, "e")));
  bed_.Modes().Hero().WaitRequests("HeroSeatSetRequest", 1);
  bed_.Modes().Hero().PushHeroes("{\"isInit\": false, \"infoList\": [" + HT::Hero("e", 105, 5, 5, 100) + "]}");
  ASSERT_TRUE(bed_.StepUntil([&] { return dialog->HeroSeat().size() == 5; }));
  // Full: "SeatedFull" comes before the mutex tip.
  bed_.Tips().clear();
  ModeScreensBed::TapItem(dialog->_list, IndexOf(*dialog, "f"));
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"SeatedFull"}));
  // A seated hero's tap opens the seat change dialog of the main line-up.
  ModeScreensBed::TapItem(dialog->_list, IndexOf(*dialog, "b"));
  EXPECT_NE(bed_.WaitOpen("GroupChangeDialog"), nullptr);
  EXPECT_EQ(bed_.Modes().Hero().Requests<pbproto::HeroSeatSetRequest>("HeroSeatSetRequest").size(), 1u);
}

TEST_F(GroupDialogTest, TheScreenTakesTheIdleSceneOverAndGivesItBack) {
  bed_.Modes().Push("PlayerValueNotify", "{\"isInit\": false, \"infoList\": [{\"Type\": 131, \"SubType\": 0, \"Value\": 1}]}");
  auto dialog = bed_.Open<GroupDialog>();
  ASSERT_NE(dialog, nullptr);
  dialog->Assign(pbproto::BattleType::BattleSection);
  EXPECT_FALSE(dialog->IsInit());  // the slots wait for the camera
  EXPECT_FALSE(idle_->collector);
  EXPECT_TRUE(idle_->tags[IdleScene::kGroupDialogTag]);
  ASSERT_TRUE(bed_.StepUntil([&] { return dialog->IsInit(); }));
  EXPECT_FLOAT_EQ(idle_->camera.y, GroupDialog::CameraY);
  EXPECT_FLOAT_EQ(idle_->camera.z, -5);
  // The seat models are made for the seated heroes.
  EXPECT_EQ(idle_->created.size(), 4u);
  bed_.Modes().Hero().WaitRequests("SeatGuideClearRequest", 1);
  dialog->Close();
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen("GroupDialog"); }));
  EXPECT_FLOAT_EQ(idle_->camera.y, -10);
  EXPECT_TRUE(idle_->collector);
  EXPECT_FALSE(idle_->tags[IdleScene::kGroupDialogTag]);
}

TEST_F(GroupDialogTest, RacePagesAndBadgesFollowTheSeatedHeroes) {
  auto dialog = OpenAssigned(pbproto::BattleType::BattleSection);
  ASSERT_NE(dialog, nullptr);
  dialog->_page->SetSelectedIndex(2);
  std::vector<std::string> race2;
  for (const auto& w : dialog->WrapInfos()) race2.push_back(w.UID());
  EXPECT_EQ(race2, (std::vector<std::string>{"b", "c"}));
  dialog->_page->SetSelectedIndex(6);
  EXPECT_TRUE(dialog->WrapInfos().empty());
  // Two of race 2 switch its row on; the fifth badge (four seated) is cleared.
  EXPECT_EQ(dialog->_adds[1]->GetController("state")->SelectedIndex(), 0);
  EXPECT_EQ(dialog->_adds[0]->GetController("state")->SelectedIndex(), 1);
  EXPECT_EQ(dialog->_adds[4]->GetController("state")->SelectedIndex(), 1);
}

TEST_F(GroupDialogTest, AModeLineUpUnseatsOnATapAndSwapsSeatsByDrag) {
  auto dialog = OpenAssigned<HeldGroupDialog>(pbproto::BattleType::BattleTrial, [this](HeldGroupDialog& d) {
    d.start = {Owned("a"), Owned("b"), Owned("c"), Owned("d"), nullptr};
  });
  ASSERT_NE(dialog, nullptr);
  IGroupOperateData& data = *dialog->GetGroupOperateData();
  // The mode order: heroes of the edited line-up first, by their seat in it.
  ASSERT_GE(dialog->WrapInfos().size(), 5u);
  std::vector<std::string> firstFive;
  for (std::size_t i = 0; i < 5; ++i) firstFive.push_back(dialog->WrapInfos()[i].UID());
  EXPECT_EQ(std::vector<std::string>(firstFive.begin(), firstFive.begin() + 4), (std::vector<std::string>{"a", "b", "c", "d"}));
  // Slot 3 (seat 3, c) dropped where slots 0 (seat 4) and 1 (seat 2) overlap: the nearer centre wins.
  DragSlot(*dialog, 3, 190, 250);
  EXPECT_EQ(dialog->Area().hitIndex, 1);
  EXPECT_EQ(data.GetHeroBySeatID(nullptr, 2)->HeroUid, "c");
  EXPECT_EQ(data.GetHeroBySeatID(nullptr, 3)->HeroUid, "b");
  bed_.Step(2);
  DragSlot(*dialog, 1, 180, 250);  // seat 2, now c, nearer slot 0 (seat 4)
  EXPECT_EQ(dialog->Area().hitIndex, 0);
  EXPECT_EQ(data.GetHeroBySeatID(nullptr, 4)->HeroUid, "c");
  bed_.Step(2);
  // No target: the slot goes home.
  platform::GObject* slot = dialog->Area().GetRole(4)->Content();
  DragSlot(*dialog, 4, 700, 390);
  EXPECT_EQ(dialog->Area().hitIndex, -1);
  EXPECT_FLOAT_EQ(slot->X(), 800);
  // The empty seat dropped on a seated slot: nothing to move, and it goes home, not over the other.
  ASSERT_EQ(data.GetHeroBySeatID(nullptr, 5), nullptr);
  const std::string seat3 = data.GetHeroBySeatID(nullptr, 3)->HeroUid;
  DragSlot(*dialog, 4, 650, 250);
  EXPECT_EQ(dialog->Area().hitIndex, 3);
  EXPECT_FLOAT_EQ(slot->X(), 800);
  EXPECT_EQ(data.GetHeroBySeatID(nullptr, 3)->HeroUid, seat3);
  EXPECT_EQ(data.GetHeroBySeatID(nullptr, 5), nullptr);
  // Leaving the bounds pins the slot at the edge while the drag goes on.
  DragSlot(*dialog, 4, -500, 250, false);
  EXPECT_FLOAT_EQ(slot->X(), 0);
  EXPECT_TRUE(slot->IsDragging());
  EXPECT_EQ(idle_->sortOrder[5], GroupOperateArea::kDragSortOrder);
  slot->EndDrag();
  // A tap on a seated hero unseats it in a mode line-up.
  ModeScreensBed::TapItem(dialog->_list, IndexOf(*dialog, "a"));
  EXPECT_EQ(data.GetSeateID(std::string("a")), 0);
  EXPECT_EQ(data.GetEmptySeatID(), 1);
}

// In a mode line-up the bond partner is looked up among the heroes seated for the battle type (the
// mode's own line-up as its battle setting answers it: here the trial plan's uid list, which holds
// b), not among the edited seats.
TEST_F(GroupDialogTest, AModeLineUpLooksForTheBondPartnerAmongTheBattleTypesSeatedHeroes) {
  bed_.Agent().Get<hero::HeroBondData>();
  bed_.Modes().Push("HeroBondNotify", R"({"HeroUID": "e", "BondHeroUID": "b"})");
  bed_.Modes().Push("PlanNotify", R"({"isInit": true, "infoList": [{"PlanID": 1, "HeroUidList": ["b"]}]})");
  auto dialog = OpenAssigned<HeldGroupDialog>(pbproto::BattleType::BattleTrial, [this](HeldGroupDialog& d) {
    d.start = {Owned("d"), nullptr, nullptr, nullptr, nullptr};
  });
  ASSERT_NE(dialog, nullptr);
  IGroupOperateData& data = *dialog->GetGroupOperateData();
  ASSERT_EQ(data.GetSeateID(std::int32_t{102}), 0);  // b is not among the edited seats
  ModeScreensBed::TapItem(dialog->_list, IndexOf(*dialog, "e"));
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"HeroBondWantSeatTip"}));
  EXPECT_EQ(data.GetSeateID(std::string("e")), 0);
}

TEST_F(GroupDialogTest, TheFightSkipsOrStartsByPower) {
  ModesTestBed::LoadSections("101,1,2,5000,S101\n102,1,2,5000,S102\n");
  std::vector<std::int32_t> skipOffers;
  ModeServices::Get().openSkipDialog = [&](std::int32_t mapId, std::int32_t, std::function<void()>, std::function<void()>) {
    skipOffers.push_back(mapId);
  };
  bed_.Profile(101, 2, 0, 1000);  // 102 to fight
  auto dialog = OpenAssigned(pbproto::BattleType::BattleSection);
  ASSERT_NE(dialog, nullptr);
  ModeScreensBed::Tap(dialog->_fightBtn);
  bed_.Modes().Hero().WaitRequests("BattleStartRequest", 1);
  EXPECT_TRUE(skipOffers.empty());
  EXPECT_TRUE(bed_.IsOpen("GroupDialog"));
  bed_.Profile(101, 2, 0, 6000);
  ModeScreensBed::Tap(dialog->_fightBtn);
  EXPECT_EQ(skipOffers, (std::vector<std::int32_t>{102}));
  EXPECT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen("GroupDialog"); }));
}

}  // namespace
}  // namespace modes
