// The hero team screens over the line-up package against the local game server: the seat rules
// with the artifact contract first, the formation's drag, the wall-skill slots and the refusal of
// a line-up without wall skills.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "core/GameAgent.h"
#include "hero/data/HeroData.h"
#include "hero/testing/HeroTestBed.h"
#include "modes/ModeServices.h"
#include "modes/lineup/GroupTabs.h"
#include "modes/lineup/HeroGroupDialog.h"
#include "modes/testing/ModeScreensBed.h"
#include "net/messages/enums.pb.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/GList.h"
#include "player/UITextHelper.h"

namespace modes {
namespace {

using HT = hero::HeroTestBed;

// Starts each test with heroes a to d in seats 1 to 4, seat 5 free, and e, f, g and a2 unseated.
// The copy a2 shares hero id 101 with a, which the same-hero rule needs.
class HeroGroupDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // 103's Mutex names 106 and 107.
    HT::LoadHeroes(
        "101,1,0,3,6,1,,A,,,\n102,2,0,3,6,1,,B,,,\n103,2,0,3,6,1,\"106,107\",C,,,\n104,3,0,3,6,1,,D,,,\n"
        "105,4,0,3,6,1,,E,,,\n106,5,0,3,6,1,,F,,,\n107,5,0,3,6,1,,G,,,\n");
    bed_.LogIn();
    bed_.Modes().Hero().PushHeroes(
        "{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 5, 1, 100) + ", " + HT::Hero("b", 102, 5, 2, 100) + ", " +
        HT::Hero("c", 103, 5, 3, 100) + ", " + HT::Hero("d", 104, 5, 4, 100) + ", " + HT::Hero("e", 105, 5, 0, 100) + ", " +
        HT::Hero("f", 106, 5, 0, 100) + ", " + HT::Hero("g", 107, 5, 0, 100) + ", " + HT::Hero("a2", 101, 5, 0, 100) + "]}");
  }
  // Looked up again for each tap, because a refresh rebuilds and sorts the list and a remembered
  // index could then name another hero.
  int IndexOf(const HeroGroupDialog& d, const std::string& uid) const {
    for (std::size_t i = 0; i < d.WrapInfos().size(); ++i)
      if (d.WrapInfos()[i].UID() == uid) return static_cast<int>(i);
    return -1;
  }
  // A plan line-up that has wall skills, as the wall dialog's Assign demands.
  std::shared_ptr<CombatGroupOperateData> ArenaTeam() {
    return std::make_shared<CombatGroupOperateData>(pbproto::PlanDefine::PlanDefineArena, true,
                                                    pbproto::PlanDefine::PlanDefineMain, false);
  }
  ModeScreensBed bed_;
};

TEST_F(HeroGroupDialogTest, TheContractComesFirstThenBondsMutexFullAndSameHero) {
  // Set before Assign, whose refresh builds the contract list from this service.
  ModeServices::Get().contractTeammate = [](const std::string& uid) { return uid == "a" ? std::string("f") : std::string(); };
  auto dialog = bed_.Open<OtherHeroWallGroupDialog>();
  ASSERT_NE(dialog, nullptr);
  auto team = ArenaTeam();
  dialog->Assign(team);
  ASSERT_EQ(team->GetSortedInfos().size(), 4u);
  // f is a's contract teammate and also named in 103's Mutex: the contract decides, no tip of the mutex.
  ModeScreensBed::TapItem(dialog->_list, IndexOf(*dialog, "f"));
  // g appears in the mutex alone. Comparing the whole tip list, not just its last entry, also
  // proves that the tap on f added no tip there.
  ModeScreensBed::TapItem(dialog->_list, IndexOf(*dialog, "g"));
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"HeroMutexSeatTip"}));
  // Seat 5 is still free, so the tap gets past the full check and is stopped by the hero id 101
  // that a already holds.
  ModeScreensBed::TapItem(dialog->_list, IndexOf(*dialog, "a2"));
  EXPECT_EQ(bed_.Tips().back(), "CannotSeatSameHero");
  // Passes all the rules and takes the one empty seat, 5.
  ModeScreensBed::TapItem(dialog->_list, IndexOf(*dialog, "e"));
  EXPECT_EQ(team->GetSeateID(std::string("e")), 5);
  EXPECT_EQ(team->GetSeateID(std::string("f")), 0);
  bed_.Step(2);
  bed_.Tips().clear();
  // The line-up is now full, yet the tip is still the mutex one, since that rule is checked before
  // the empty seat is looked up.
  ModeScreensBed::TapItem(dialog->_list, IndexOf(*dialog, "g"));
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"HeroMutexSeatTip"}));
}

TEST_F(HeroGroupDialogTest, WallSkillSlotsOpenTheChoiceWithTheOtherTeamsSkills) {
  auto dialog = bed_.Open<OtherHeroWallGroupDialog>();
  ASSERT_NE(dialog, nullptr);
  auto team = ArenaTeam();
  dialog->Assign(team);
  // No active wall skill has been reported, so the tap ends in a tip before any choice screen is
  // asked for.
  ModeScreensBed::Tap(dialog->_skills[1]);
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"NoSkillTip"}));
  std::vector<std::int32_t> slots;
  std::map<std::int32_t, std::int32_t> given;
  std::function<void(std::int32_t, std::int32_t)> equip;
  ModeServices& s = ModeServices::Get();
  s.hasActiveWallSkill = [] { return true; };
  // Wall id and skill id differ on purpose, by a factor of 10, so an icon drawn from the wrong one
  // would be noticed.
  s.wallSkillOf = [](std::int32_t wallId) { return wallId == 0 ? 0 : wallId * 10; };
  s.openWallSkillSelect = [&](std::int32_t slot, const std::map<std::int32_t, std::int32_t>& other, bool,
                              std::function<void(std::int32_t)>, std::function<void(std::int32_t, std::int32_t)> onEquip,
                              std::shared_ptr<IGroupOperateData> lineUp) {
    EXPECT_EQ(lineUp.get(), dialog->OperateData());
    slots.push_back(slot);
    given = other;
    // Kept so that the test can play the choice screen's answer later.
    equip = std::move(onEquip);
  };
  dialog->SetOtherSkill({{2, 7}});
  ModeScreensBed::Tap(dialog->_skills[1]);
  // Button index 1 has to arrive as slot 2.
  EXPECT_EQ(slots, (std::vector<std::int32_t>{2}));
  EXPECT_EQ(given, (std::map<std::int32_t, std::int32_t>{{2, 7}}));
  ASSERT_TRUE(equip);
  // Wall id 5 for slot 2 lands at index 1 of the skill list.
  equip(5, 2);
  EXPECT_EQ(team->GetWallSkills()[1], 5);
  // The icon follows on a later update, when the changed line-up is polled: wall id 5 becomes
  // skill 50. Hence the stepping instead of a direct check.
  ASSERT_TRUE(bed_.StepUntil([&] { return dialog->_skills[1]->Icon() == "50"; }));
}

TEST_F(HeroGroupDialogTest, ATeamWithoutWallSkillsIsRefusedAndTheScreenKeepsItsTeam) {
  auto dialog = bed_.Open<OtherHeroWallGroupDialog>();
  ASSERT_NE(dialog, nullptr);
  auto team = ArenaTeam();
  dialog->Assign(team);
  try {
    // This line-up type lacks the wall-skill interface, so the cast in Assign fails.
    dialog->Assign(std::make_shared<TempGroupOperateData>());
    ADD_FAILURE() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "data is not WallSkillGroupOperateData");
  }
  // The same pointer as before shows that the error was raised before the team was replaced.
  EXPECT_EQ(dialog->OperateData(), team.get());
}

TEST_F(HeroGroupDialogTest, ThePlainScreenEditsTheMainLineUpAndDragsSwapSeats) {
  auto dialog = bed_.Open<HeroGroupDialog>();
  ASSERT_NE(dialog, nullptr);
  // Nobody calls Assign here; OnOpen supplies the main line-up.
  ASSERT_NE(dynamic_cast<MainGroupOperateData*>(dialog->OperateData()), nullptr);
  RoleLevel* first = dialog->Area().Cell(0);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(first->Info(), nullptr);
  EXPECT_EQ(first->Info()->HeroUid, "a");
  // Dropped on the second cell: a goes to seat 2 through the server.
  first->StartDrag(0);
  first->DragTo(310, 110);
  first->EndDrag();
  EXPECT_EQ(dialog->Area().hitIndex, 1);
  // The cell is back at its home X straight after the drop, without waiting for the server.
  EXPECT_FLOAT_EQ(first->X(), 100);
  bed_.Modes().Hero().WaitRequests("HeroSeatSetRequest", 1);
  // Dropped on nothing: no request.
  first->StartDrag(0);
  first->DragTo(100, 500);
  first->EndDrag();
  EXPECT_EQ(dialog->Area().hitIndex, -1);
  // Gives a stray request time to arrive; the count must still be the 1 from the first drop.
  bed_.Step(3);
  EXPECT_EQ(bed_.Modes().Hero().Requests<pbproto::HeroSeatSetRequest>("HeroSeatSetRequest").size(), 1u);
}

// The seated heroes' forces are the server's: their total is held at the int64's end.
TEST_F(HeroGroupDialogTest, TheTeamsForceTotalIsHeldAtTheInt64sEnd) {
  // Two forces at the int64 maximum: the first sum reaches the limit exactly and the second would
  // overflow in plain addition.
  bed_.Modes().Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 5, 1, 9223372036854775807) + ", " +
                                 HT::Hero("b", 102, 5, 2, 9223372036854775807) + "]}");
  auto dialog = bed_.Open<HeroGroupDialog>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->_fight, nullptr);
  EXPECT_EQ(dialog->_fight->Text(), player::UITextHelper::GetFight(std::numeric_limits<std::int64_t>::max()));
}

}  // namespace
}  // namespace modes
