/*
 * Checks the service entries' unlock tests, dots and taps on an EntryTestBed. Where a test needs
 * game data, it points hooks of HomeServices or RedDotSources at its own local variables, so
 * changing a local changes what the handler reads at its next refresh. Handlers are loaded by
 * unlock id, then driven by frames, counter pushes and taps. Results are read from IsUnlock and
 * RDValueSelf, and from the dialogs that EntryTestScreen records.
 */
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "home/HomeServices.h"
#include "home/sysfunc/ServiceSysFuncs.h"
#include "home/testing/EntryTestBed.h"
#include "item/RedDotHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/testing/TapFuncButton.h"

namespace home {
namespace {

using config::SystemUnlockID;

TEST(ServiceSysFuncTest, TheVipServiceOpensFromThePayTotalUntilItsCodeAwardIsGiven) {
  EntryTestBed bed;
  std::int64_t paid = 1999;
  std::int64_t otherCount = 5000;  // the node's other recharge count, which the entry does not read
  bool payChanged = false;
  // The pay total is the record's last field. The second field holds 5000 at first, so a handler
  // reading that one would already be open at 1999.
  item::RedDotSources::Get().totalPay = [&] {
    return std::optional<item::TotalPayRecord>(item::TotalPayRecord{0, otherCount, 0, paid});
  };
  HomeServices::Get().pay.totalChanged = [&] { return payChanged; };
  auto vip = bed.Loaded(SystemUnlockID::VIPService);
  ASSERT_NE(vip, nullptr);
  EXPECT_FALSE(vip->IsUnlock()) << "1999 paid in all";
  paid = 2000;
  // The two counts trade places, 2000 against 0, so the opening below can come only from the pay
  // total.
  otherCount = 0;
  payChanged = true;
  EXPECT_TRUE(bed.UnlockedAfterFrame(*vip)) << "the pay push refreshes it";
  // The hook returns a plain flag that nothing resets, so the test lowers it by hand once the
  // change has been seen.
  payChanged = false;
  bed.StepFrames(1);
  EXPECT_TRUE(vip->RDValueSelf);
  // The activation-code award (counter 120, sub-type 8) given: locked in the frame of its push.
  bed.SetCounter(120, 8, 1);
  EXPECT_FALSE(vip->IsUnlock());
  EXPECT_FALSE(vip->RDValueSelf);
}

TEST(ServiceSysFuncTest, TheSevenDaySignInLocksOnceSevenDaysAreClaimed) {
  EntryTestBed bed;
  std::optional<item::SignInRecord> record;
  // Records exist for type 1 alone; a handler asking for another type would get none and fail the
  // two open cases.
  item::RedDotSources::Get().signIn = [&](std::int32_t type) { return type == 1 ? record : std::optional<item::SignInRecord>(); };
  auto signIn = bed.Loaded(SystemUnlockID::SevenSignIn);
  ASSERT_NE(signIn, nullptr);
  struct Case {
    // No value means that there is no sign-in record at all, which locks the entry; an empty list
    // is a record with nothing claimed, which opens it.
    std::optional<std::vector<std::int32_t>> drawn;
    bool unlocked;
  };
  for (const Case& c : std::vector<Case>{{std::nullopt, false},
                                         {std::vector<std::int32_t>{}, true},
                                         {std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}, true},
                                         {std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7}, false}}) {
    record = c.drawn ? std::optional<item::SignInRecord>(item::SignInRecord{0, *c.drawn, true}) : std::nullopt;
    signIn->trigger = true;  // a full refresh; once open, it re-tests itself every frame
    // The 99 merely labels the case without a record in a failure message.
    EXPECT_EQ(bed.UnlockedAfterFrame(*signIn), c.unlocked) << (c.drawn ? c.drawn->size() : 99);
  }
}

TEST(ServiceSysFuncTest, TheSubscriptionOpensItselfOncePerUser) {
  EntryTestBed bed;
  auto sub = bed.Loaded(SystemUnlockID::MessageSub);
  ASSERT_NE(sub, nullptr);
  // No tap is made here: the dot's refresh opens the dialog, and the opening may take several
  // frames.
  ASSERT_TRUE(bed.StepUntil([] { return EntryTestScreen::Opened("MessageSubDialog") == 1; }));
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt("MessageSub", 0), 1);
  // More full refreshes open nothing more.
  for (int i = 0; i < 3; ++i) {
    sub->trigger = true;
    bed.StepFrames(2);
  }
  EXPECT_EQ(EntryTestScreen::Opened("MessageSubDialog"), 1);
}

TEST(ServiceSysFuncTest, HousekeeperTapsOpenTheirDialogOnTheConfiguredGoods) {
  EntryTestBed bed;
  auto keeper = bed.Loaded(SystemUnlockID::HouseKeeper6);
  ASSERT_NE(keeper, nullptr);
  // The feature button's tap, then the entry reached with an argument of its own (a jump, a
  // popup): the configured goods either way.
  for (const std::any& arg : {std::any(), std::any(std::string("999")), std::any(42)}) {
    // Forgets the earlier rounds' openings, so that the count of 1 below belongs to this round.
    EntryTestScreen::Clear();
    if (!arg.has_value()) {
      EXPECT_TRUE(widget::testkit::TapFuncButton(keeper));
    } else {
      EXPECT_TRUE(keeper->OnClicked(arg));
    }
    ASSERT_TRUE(bed.StepUntil([] { return EntryTestScreen::Opened("HouseKeeperPayDialog") == 1; }));
    const auto* opening = EntryTestScreen::Last("HouseKeeperPayDialog");
    // The pointer form of any_cast gives null on a wrong type instead of throwing, so a mismatch
    // ends the test here, before the value is read.
    ASSERT_NE(std::any_cast<std::string>(&opening->args), nullptr);
    EXPECT_EQ(std::any_cast<std::string>(opening->args), "511");
    // The next round must start with the dialog gone, and closing is waited for because it may
    // outlast this call.
    ui::UIHelper::CloseDialog("HouseKeeperPayDialog", true);
    ASSERT_TRUE(bed.StepUntil([] { return !ui::UIDialogManager::Instance().IsOpeningOrOpend("HouseKeeperPayDialog"); }));
  }
}

TEST(ServiceSysFuncTest, CoachAndReplenishTakeTheSelectedTeamsCamp) {
  EntryTestBed bed;
  std::optional<std::int32_t> selected;  // the march-team screen closed
  std::vector<std::int32_t> replenished;
  int filled = 0;
  bool replenishAnswer = true;
  HomeServices::MarchTeam& team = HomeServices::Get().marchTeam;
  team.selectedTeam = [&] { return selected; };
  // Two camps make team indexes 0 and 1 valid and 2 the first one past the end.
  team.coachCamps = [] { return std::vector<std::int32_t>{9001, 9002}; };
  team.fillHerosIfEmpty = [&] { ++filled; };
  team.replenish = [&](std::int32_t camp) {
    replenished.push_back(camp);
    return replenishAnswer;
  };
  auto coach = bed.Loaded(SystemUnlockID::SlbGroupCoach);
  auto replenish = bed.Loaded(SystemUnlockID::SlbGroupReplenish);
  ASSERT_NE(coach, nullptr);
  ASSERT_NE(replenish, nullptr);
  struct Case {
    std::optional<std::int32_t> selected;
    std::optional<std::int32_t> camp;  // none: nothing opened or sent, false
    bool answer;
  };
  // With no selection the first camp, 9001, is taken; index 1 gives 9002, and index 2 gives none.
  // The third case repeats index 1 with a replenish that answers false.
  for (const Case& c :
       std::vector<Case>{{std::nullopt, 9001, true}, {1, 9002, true}, {1, 9002, false}, {2, std::nullopt, true}}) {
    selected = c.selected;
    replenishAnswer = c.answer;
    EntryTestScreen::Clear();
    replenished.clear();
    filled = 0;
    EXPECT_EQ(bed.Tap(coach), c.camp.has_value());
    // The replenish tap hands back the hook's answer, whereas the coach tap depends on the camp
    // alone.
    EXPECT_EQ(bed.Tap(replenish), c.camp.has_value() && c.answer);
    bed.StepFrames(3);
    if (!c.camp) {
      EXPECT_EQ(EntryTestScreen::Opened("SlgBuildingCoachDialog"), 0);
      EXPECT_TRUE(replenished.empty());
      continue;
    }
    const auto* opening = EntryTestScreen::Last("SlgBuildingCoachDialog");
    ASSERT_NE(opening, nullptr);
    ASSERT_NE(std::any_cast<std::int32_t>(&opening->args), nullptr);
    EXPECT_EQ(std::any_cast<std::int32_t>(opening->args), *c.camp);
    // One call with the camp is expected even when the answer is false: a refusal changes the
    // tap's result, not what was sent.
    EXPECT_EQ(replenished, std::vector<std::int32_t>{*c.camp});
    EXPECT_EQ(filled, c.selected ? 1 : 0) << "seats are filled only on the open screen";
    ui::UIHelper::CloseDialog("SlgBuildingCoachDialog", true);
    ASSERT_TRUE(bed.StepUntil([] { return !ui::UIDialogManager::Instance().IsOpeningOrOpend("SlgBuildingCoachDialog"); }));
  }
  EXPECT_FALSE(coach->RDValueSelf);
}

TEST(ServiceSysFuncTest, ThePresetTapShowsTheRampartPreset) {
  EntryTestBed bed;
  auto preset = bed.Loaded(SystemUnlockID::SlbGroupPreset);
  ASSERT_NE(preset, nullptr);
  EXPECT_TRUE(bed.Tap(preset));
  // The plan is handed over once the dialog has opened, so the test waits for the assignment and
  // not for the tap.
  ASSERT_TRUE(bed.StepUntil([] { return !EntryTestScreen::assigned.empty(); }));
  EXPECT_EQ(EntryTestScreen::assigned.back(), (std::pair<std::string, std::int64_t>{"SlgGatePresetDialog", 18}));
}

}  // namespace
}  // namespace home
