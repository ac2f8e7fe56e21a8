#include "home/ui/InfoFlowDialog.h"

#include <gtest/gtest.h>

#include "config/InfoFlowTable.h"
#include "config/SystemUnlockTable.h"
#include "core/testing/LogCapture.h"
#include "home/testing/HomeStateTestBed.h"
#include "home/ui/HomeUiScreens.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"

namespace home {
namespace info_flow_test {

// The base screen as the feed's jumps see it: it writes down the buildings it is asked to point at.
class PointingBase : public ui::UIDialog, public social::IBuildingPointer {
 public:
  void PointToID(std::int32_t buildingId) override { pointed.push_back(buildingId); }
  // Static, so a test can read it without holding the dialog that the jump reaches; SetUp has to
  // clear it.
  static inline std::vector<std::int32_t> pointed;
};

class InfoFlowDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PointingBase::pointed.clear();
    // Orders: scouted 1, attack 2, building 3, academy 4, chat 5, hospital 6.
    player::LoadCsvText(config::InfoFlowTable::Instance(),
                        "ID,Icon,Order\nint32,string,int32\nid,icon,order\n,,\n"
                        "0,ui://i/chat,5\n1,ui://i/scout,1\n2,ui://i/attack,2\n3,ui://i/hospital,6\n4,ui://i/build,3\n"
                        "5,ui://i/academy,4\n");
    std::vector<ui::DialogType> types = RegisterHomeUiScreens();
    types.push_back(ui::MakeDialogType<PointingBase>("SLBDialog"));
    bed_.UseDialogs(types);
    ui::UITemplateRow& row = bed_.Row("InfoFlowDialog");
    row.Package = {"InfoFlow"};
    row.Component = "InfoFlowDialog";
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/InfoFlow.json"));
    ASSERT_TRUE(bed_.LogIn("t-ann"));
  }
  void TearDown() override {
    config::InfoFlowTable::Instance().Unload();
    config::SystemUnlockTable::Instance().Unload();
    // The jump target is static too, so one left pending would carry over into the next test.
    social::InfoFlowHelper::PointToID = 0;
  }
  // Call this before Open, because the dialog checks the lock only when it is shown. The two rows
  // differ only in Section: 0 opens the feed for this player and 99 keeps it locked.
  void Unlock(bool feed) {
    player::LoadCsvText(config::SystemUnlockTable::Instance(),
                        std::string("Name,LayoutGroup,LayoutSort,PlatformTags,Section,@Desc,Dialog,SystemChat\n"
                                    "string,List<int32>,int32,List<PlatformFlag>,int32,string,string,string\n"
                                    "name,layoutgroup,layoutsort,platformtags,section,desc,dialog,systemchat\n,,,,,,,\n") +
                            (feed ? "InfoFlow,,1,All,0,Feed,,\n" : "InfoFlow,,1,All,99,Feed,,\n"));
  }
  // The expectations here do not stop the test, so a null dialog can still be returned and callers
  // check it before use.
  std::shared_ptr<InfoFlowDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<InfoFlowDialog>("InfoFlowDialog");
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    auto dialog = task.Result();
    EXPECT_TRUE(dialog && dialog->_list && dialog->_list->_list);
    return dialog;
  }
  // One MessageReadNotify with these unread kinds (type name, id).
  bool Unread(const std::string& entries) {
    return bed_.Push("MessageReadNotify", R"({"IsInit": false, "infoList": [)" + entries + "]}");
  }
  InfoFlowItem* Item(InfoFlowDialog& d, int i) { return dynamic_cast<InfoFlowItem*>(d._list->_list->GetItemAt(i)); }
  social::InfoFlowData& Feed() { return bed_.Agent().Get<social::InfoFlowData>(); }

  HomeStateTestBed bed_{{"testdata/server/feed.json"}};
};

TEST_F(InfoFlowDialogTest, TheRowShowsThePendingKindsByOrderUpToTheLimitWithTheirMarks) {
  Unlock(true);
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->_list->Width(), 0);  // nothing pending, no unread chat
  ASSERT_TRUE(Unread(R"({"MessageType": "MessageHospital", "ID": 7, "State": "MessageStateUnRead"},
      {"MessageType": "MessageAttack", "ID": 31, "State": "MessageStateUnRead"},
      {"MessageType": "MessageAcademyFinish", "ID": 8, "State": "MessageStateUnRead"})"));
  // One frame lets OnUpdate see the changed node and redraw.
  bed_.Loop().StepFrames(1);
  ASSERT_EQ(dialog->_list->_infos.size(), 3u);
  // Three icons of 102 each.
  EXPECT_EQ(dialog->_list->Width(), 306);
  EXPECT_EQ(dialog->_list->_infos[0]->Type, social::InfoFlowType::Attack);
  InfoFlowItem* attack = Item(*dialog, 0);
  ASSERT_TRUE(attack);
  EXPECT_EQ(attack->_icon->Url(), "ui://i/attack");
  EXPECT_TRUE(attack->_ts->Visible());
  EXPECT_GE(attack->_attack->PlayCount(), 1);
  // The second cell is the academy, whose order 4 comes before the hospital's 6; it is no alarm,
  // so its transition has never played.
  EXPECT_EQ(Item(*dialog, 1)->_attack->PlayCount(), 0);
  EXPECT_EQ(attack->_redDot->SelectedIndex(), 0);
  EXPECT_FALSE(Item(*dialog, 1)->_ts->Visible());

  // Chat 0 is not shown; chat 3 is, with its number. Five kinds: the four lowest orders.
  Feed().SetInfoFlowDirty(social::InfoFlowType::Chat, 0, true, true);
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(dialog->_list->_infos.size(), 3u);
  ASSERT_TRUE(Unread(R"({"MessageType": "MessageScout", "ID": 30, "State": "MessageStateUnRead"})"));
  Feed().SetInfoFlowDirty(social::InfoFlowType::Chat, 3, true, true);
  bed_.Loop().StepFrames(1);
  std::vector<social::InfoFlowType> shown;
  for (const auto& info : dialog->_list->_infos) shown.push_back(info->Type);
  using T = social::InfoFlowType;
  // The five orders sort to scouted 1, attack 2, academy 4, chat 5, hospital 6; the limit of four
  // drops the hospital, although it was pushed first.
  EXPECT_EQ(shown, (std::vector<T>{T::Scouted, T::Attack, T::Academy, T::Chat}));
  InfoFlowItem* chat = Item(*dialog, 3);
  ASSERT_TRUE(chat);
  EXPECT_EQ(chat->_redDot->SelectedIndex(), 1);
  EXPECT_EQ(chat->_redNum->Text(), "3");

  // A frame without a change redraws nothing.
  core::LogCapture log;
  // The capture starts after the last redraw, so a single refresh line in these two frames would
  // mean that an unchanged feed was drawn again.
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(log.Count("[InfoFlow] Refresh"), 0u);
}

TEST_F(InfoFlowDialogTest, BuildingTapsVisitTheFinishedBuildingsInTurnAndAnEmptyListIsInert) {
  Unlock(true);
  auto dialog = Open();
  ASSERT_TRUE(
      Unread(R"({"MessageType": "MessageBuildingEnd", "ID": 1, "ParamList": [11, 12, 13], "State": "MessageStateUnRead"})"));
  bed_.Loop().StepFrames(1);
  InfoFlowItem* building = Item(*dialog, 0);
  ASSERT_TRUE(building);
  // Each tap needs frames of its own so that its jump reaches the base dialog before the next one.
  for (int tap = 0; tap < 4; ++tap) {
    building->FireClick();
    bed_.Loop().StepFrames(2);
  }
  // The fourth tap has passed the end of the three buildings and wraps to 11.
  EXPECT_EQ(PointingBase::pointed, (std::vector<std::int32_t>{11, 12, 13, 11}));
  // A shorter list brings the position back inside it.
  building->_info->Param = std::vector<std::int32_t>{21};
  // The entry was edited in place without marking the feed dirty; the cell shares it, so the tap
  // reads the new list without a redraw. The next turn would have been the second place, which a
  // list of one does not have.
  building->FireClick();
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(PointingBase::pointed.back(), 21);
  // No buildings: the tap does nothing.
  building->_info->Param = std::vector<std::int32_t>{};
  building->FireClick();
  bed_.Loop().StepFrames(2);
  // Four taps and the one to 21 make five; the empty list added none.
  EXPECT_EQ(PointingBase::pointed.size(), 5u);
}

TEST_F(InfoFlowDialogTest, ALockedFeedStaysHiddenAndIsNotRefreshedEachFrame) {
  Unlock(false);
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->_isClose);
  EXPECT_FALSE(dialog->_list->Visible());
  // The capture must start after Open, because showing the dialog forces one refresh even when the
  // feed is locked. From here on the pushed message makes the node dirty, and only _isClose keeps
  // the frames from redrawing.
  core::LogCapture log;
  ASSERT_TRUE(Unread(R"({"MessageType": "MessageHospital", "ID": 7, "State": "MessageStateUnRead"})"));
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(log.Count("[InfoFlow] Refresh"), 0u);
}

}  // namespace info_flow_test
}  // namespace home
