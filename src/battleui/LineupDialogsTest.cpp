// The line-up bonus and seat change dialogs, opened over the battle screens' package.
#include <gtest/gtest.h>

#include <cstdlib>

#include "battleui/testing/BattleScreensBed.h"
#include "core/GameAgent.h"
#include "hero/data/HeroData.h"
#include "hero/ui/UnitRole.h"
#include "modes/lineup/GroupDialogs.h"
#include "modes/lineup/GroupOperateData.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIHelper.h"

namespace battle {
namespace {

using HT = hero::HeroTestBed;

// Loads small hero, bonus and attribute tables before logging in, then opens dialogs by type; the
// tests rely on the exact rows given here.
class LineupDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The second column is the race: 101 is of race 1, 102 to 105 of race 2 and 106 of race 4. The
    // letters are the names the role cells show, such as B for 102.
    HT::LoadHeroes(
        "101,1,0,3,6,1,,A,,,\n102,2,0,3,6,1,,B,,,\n103,2,0,3,6,1,,C,,,\n104,2,0,3,6,1,,D,,,\n"
        "105,2,0,3,6,1,,E,,,\n106,4,0,3,6,1,,F,,,\n");
    // Row 1 asks for three heroes of race 2 and points to buff 70; row 2 asks for one of race 4
    // and points to buff 71.
    modes::ModesTestBed::LoadGroupAdditions("1,\"2\",3,\"70\",three of race 2\n2,\"4\",1,\"71\",one of race 4\n");
    modes::ModesTestBed::LoadAttribs("Buff,70,HPMax,50\nBuff,71,HPMax,0\n");
    bed_.LogIn();
  }
  template <class T>
  std::shared_ptr<T> Open() {
    // The task completes over frames, so the bed is stepped until it does; null means it did not,
    // or that no dialog came back.
    auto task = ui::UIHelper::OpenDialog<T>();
    if (!bed_.StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    return task.Result();
  }
  BattleScreensBed bed_;
};

TEST_F(LineupDialogsTest, TheBonusDialogMarksTheRowsTheCountsSwitchOn) {
  auto dialog = Open<modes::GroupAttributeAddDialog>();
  ASSERT_NE(dialog, nullptr);
  // Heroes 102, 103 and 104 are all of race 2, which switches on row 1; none is of race 4, so row
  // 2 stays off.
  dialog->Assign(std::optional<std::vector<std::int32_t>>(std::vector<std::int32_t>{102, 103, 104}));
  EXPECT_EQ(dialog->ActiveList(), (std::vector<std::int32_t>{1}));
  ASSERT_EQ(dialog->_attrList->NumItems(), 1);   // first race below 4
  ASSERT_EQ(dialog->_attrList2->NumItems(), 1);  // first race above 3
  // The rows and the badges number their pages in opposite ways: an active row is on page 1, an
  // active badge on page 0.
  EXPECT_EQ(dialog->_attrList->GetItemAt(0)->AsCom()->GetController("state")->SelectedIndex(), 1);
  EXPECT_EQ(dialog->_attrList2->GetItemAt(0)->AsCom()->GetController("state")->SelectedIndex(), 0);
  EXPECT_FALSE(dialog->AttrText().empty());
  EXPECT_EQ(dialog->_addComs[0]->GetController("state")->SelectedIndex(), 0);  // active badge
  EXPECT_EQ(dialog->_addComs[3]->GetController("state")->SelectedIndex(), 1);  // no hero
  EXPECT_EQ(dialog->_list->NumItems(), 1);
  // Four of race 2: the row needs exactly three.
  dialog->Assign(std::optional<std::vector<std::int32_t>>(std::vector<std::int32_t>{102, 103, 104, 105}));
  EXPECT_TRUE(dialog->ActiveList().empty());
  EXPECT_TRUE(dialog->AttrText().empty());
  EXPECT_EQ(dialog->_addComs[0]->GetController("state")->SelectedIndex(), 1);
}

// Covers the three refusals in one run, then a valid choice that reaches the server. "a" and "b"
// sit in seats 1 and 2, the others have seat 0, and "a2" is a second copy of hero 101.
TEST_F(LineupDialogsTest, TheSeatChangeRefusesSeatedHeroesAndASecondCopyOfASeatedKind) {
  bed_.Modes().Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 5, 1) + ", " +
                                 HT::Hero("b", 102, 5, 2) + ", " + HT::Hero("a2", 101, 5, 0) + ", " + HT::Hero("c", 103, 5, 0) +
                                 ", " + HT::Hero("low", 104, 3, 0) + "]}");
  modes::MainGroupOperateData main;
  auto dialog = Open<modes::GroupChangeDialog>();
  ASSERT_NE(dialog, nullptr);
  // "b" is the hero to be replaced, and 2 is its seat, which the request must carry as its target.
  dialog->Assign(&main, "b", 2, 1, main.GetSortedInfos());
  // Heroes at or below the fake star count are not listed.
  ASSERT_EQ(dialog->Candidates().size(), 4u);
  // Positions in Candidates() serve as cell positions in the list too, so the two must keep the
  // same order.
  auto indexOf = [&](const std::string& uid) {
    for (std::size_t i = 0; i < dialog->Candidates().size(); ++i)
      if (dialog->Candidates()[i]->HeroUid == uid) return static_cast<int>(i);
    return -1;
  };
  // A hero's cell of the list, tapped.
  auto tapHero = [&](int index) { BattleScreensBed::Tap(dialog->_list->GetItemAt(index)); };
  // Nothing is chosen yet, so this gives the first of the three tips; tapping the seated "a" gives
  // the second.
  BattleScreensBed::Tap(dialog->_okBtn);
  tapHero(indexOf("a"));
  tapHero(indexOf("a2"));
  // Choosing "a2" is allowed; the refusal comes on OK, because "a" of the same kind keeps its seat
  // when "b" leaves.
  EXPECT_EQ(dialog->TargetUID(), "a2");
  BattleScreensBed::Tap(dialog->_okBtn);
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"GroupSelectReplaceHero", "CannotSelectSeatedHero", "CannotSeatSameHero"}));
  tapHero(indexOf("c"));
  BattleScreensBed::Tap(dialog->_okBtn);
  bed_.Modes().Hero().WaitRequests("HeroSeatSetRequest", 1);
  const auto sent = bed_.Modes().Hero().Requests<pbproto::HeroSeatSetRequest>("HeroSeatSetRequest");
  // The first request recorded is for "c", which shows that the refused attempts before it sent
  // none.
  EXPECT_EQ(sent[0].heroUid, "c");
  EXPECT_EQ(sent[0].targetSeat, 2);
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen("GroupChangeDialog"); }));
}

TEST_F(LineupDialogsTest, TheSeatChangeRefusesTheContractTeammateOfAnotherSeatedHeroUntilTheContractsChange) {
  bed_.Modes().Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 5, 1) + ", " +
                                 HT::Hero("b", 102, 5, 2) + ", " + HT::Hero("c", 103, 5, 0) + "]}");
  modes::ModeServices& services = modes::ModeServices::Get();
  // The hooks are shared by the whole process and the replacements capture locals of this test by
  // reference, so the saved ones must be back before it returns.
  const auto savedTeammate = services.contractTeammate;
  const auto savedChanged = services.contractChanged;
  // "a" (seated) is bound to "c"; "b", the hero being replaced, to nobody.
  bool contracted = true;
  bool changed = false;
  // Answers for "a" and not for "c", so the refusal has to come from asking about the hero that
  // stays seated.
  services.contractTeammate = [&](const std::string& uid) { return contracted && uid == "a" ? std::string("c") : std::string(); };
  services.contractChanged = [&] { return changed; };
  modes::MainGroupOperateData main;
  auto dialog = Open<modes::GroupChangeDialog>();
  ASSERT_NE(dialog, nullptr);
  dialog->Assign(&main, "b", 2, 1, main.GetSortedInfos());
  int c = -1;
  for (std::size_t i = 0; i < dialog->Candidates().size(); ++i)
    if (dialog->Candidates()[i]->HeroUid == "c") c = static_cast<int>(i);
  ASSERT_GE(c, 0);
  BattleScreensBed::Tap(dialog->_list->GetItemAt(c));
  // The refusal comes at the tap itself, before OK: no target is taken.
  EXPECT_EQ(dialog->TargetUID(), "");
  EXPECT_TRUE(bed_.Tips().empty());  // the contract box, not a tip
  // The contract is dissolved: the next frame's rebuild lets "c" in.
  contracted = false;
  // Raised after the contract is gone, so the rebuild it triggers already sees "c" as free.
  changed = true;
  bed_.Step(2);
  changed = false;
  // Reuses the index found before the rebuild, which holds as long as the rebuild keeps the
  // candidates in order.
  BattleScreensBed::Tap(dialog->_list->GetItemAt(c));
  EXPECT_EQ(dialog->TargetUID(), "c");
  services.contractTeammate = savedTeammate;
  services.contractChanged = savedChanged;
}

// The dialog shows the hero being replaced on the left and, once one is chosen, the replacement
// on the right (the hero cells of the common package).
TEST_F(LineupDialogsTest, TheSeatChangeShowsTheReplacedHeroAndTheChosenOne) {
  const char* dir = std::getenv("CLIENT_SOURCE_DIR");
  // Drops any package already loaded under this name so that the one from the test data is used.
  // Its path starts at CLIENT_SOURCE_DIR, or at the working directory when that is unset.
  platform::UIPackage::RemovePackage("Common");
  ASSERT_NE(platform::UIPackage::AddPackageFromFile(std::string(dir ? dir : ".") + "/testdata/ui/Common.json"), nullptr);
  // Has to come before the dialog is opened, so that its hero cells are created as UnitRole
  // objects with their fields bound.
  hero::UnitRole::RegisterAll();
  bed_.Modes().Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("b", 102, 5, 2) + ", " +
                                 HT::Hero("c", 103, 5, 0) + "]}");
  modes::MainGroupOperateData main;
  auto dialog = Open<modes::GroupChangeDialog>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->_role1, nullptr);
  ASSERT_NE(dialog->_role2, nullptr);
  dialog->Assign(&main, "b", 2, 1, main.GetSortedInfos());
  ASSERT_NE(dialog->_role1->heroName, nullptr);
  EXPECT_EQ(dialog->_role1->heroName->Text(), "B");
  // The right cell exists from the start but stays blank until a replacement is tapped.
  EXPECT_EQ(dialog->_role2->heroName->Text(), "");
  int c = -1;
  for (std::size_t i = 0; i < dialog->Candidates().size(); ++i)
    if (dialog->Candidates()[i]->HeroUid == "c") c = static_cast<int>(i);
  ASSERT_GE(c, 0);
  BattleScreensBed::Tap(dialog->_list->GetItemAt(c));
  EXPECT_EQ(dialog->_state->SelectedIndex(), 1);
  EXPECT_EQ(dialog->_role2->heroName->Text(), "C");
  // Closed and stepped first, so that the dialog is gone before the package its cells come from is
  // removed.
  dialog->Close();
  bed_.Step(2);
  platform::UIPackage::RemovePackage("Common");
}

}  // namespace
}  // namespace battle
