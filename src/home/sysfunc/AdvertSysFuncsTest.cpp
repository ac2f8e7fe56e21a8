/*
 * Drives the pop-up handlers through CanPop, OnClicked and IsClose on an EntryTestBed. Where a
 * handler needs a service, the test puts a lambda into a HomeServices slot that reads local
 * variables, and changes those variables between calls. Dialogs open and close over several
 * frames, so the tests step the bed until the expected state is reached. The order of steps within
 * a test matters, because handlers and local storage carry state from one call to the next.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "config/SystemPopup.h"
#include "core/GameTime.h"
#include "home/HomeServices.h"
#include "home/sysfunc/AdvertSysFuncs.h"
#include "home/testing/EntryTestBed.h"
#include "net/ServerTimeHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIHelper.h"

namespace home {
namespace {

using config::SystemUnlockID;

// Param is derived from the name, so a test can tell whose argument reached a dialog. Passing 0
// for both start and end gives a row without a window.
config::SystemPopup Row(const std::string& name, float cValue1, std::int64_t start, std::int64_t end) {
  config::SystemPopup row;
  row.Name = name;
  row.CValue1 = cValue1;
  row.Param = "from-" + name;
  row.startTime = start;  // the window as CheckInTime keeps it once parsed
  row.endTime = end;
  return row;
}

TEST(AdvertSysFuncTest, TheSevenDayRankAdvertComparesItsGroupToCValue1Exactly) {
  EntryTestBed bed;
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  std::vector<HomeServices::ActivityRecord> infos = {{301, 0, 0, now + 3600}};
  // Captured by reference, so each case below can swap the list without installing the slot again.
  HomeServices::Get().activities.infos = [&] { return infos; };
  auto advert = bed.Loaded(SystemUnlockID::SevenRankAd);
  ASSERT_NE(advert, nullptr);
  auto& popup = dynamic_cast<unlock::IPopup&>(*advert);
  struct Case {
    float cValue1;
    std::int64_t closed;
    bool pops;
  };
  // The cases rely on activity 301 belonging to group 3. The value 3.5 would pass if it were cut
  // to an integer, 3.0 with a closing time one second ago fails on time alone, and 7.0 names
  // another group.
  for (const Case& c : std::vector<Case>{
           {3.0f, now + 3600, true}, {3.5f, now + 3600, false}, {3.0f, now - 1, false}, {7.0f, now + 3600, false}}) {
    // Entry 999 is still open and stands in front of 301; it must neither match the group nor end
    // the search.
    infos = {{999, 0, 0, now + 3600}, {301, 0, 0, c.closed}};
    EXPECT_EQ(popup.CanPop(Row("SevenRankAd", c.cValue1, 0, 0)), c.pops) << c.cValue1 << " " << c.closed - now;
  }
}

TEST(AdvertSysFuncTest, TheDirectAdvertGetsItsRowsEndTimeAndIsOverOnceItsDialogCloses) {
  EntryTestBed bed;
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  auto advert = bed.Loaded<DirectAdvFunc>(SystemUnlockID::DirectAdv2);
  ASSERT_NE(advert, nullptr);
  ASSERT_TRUE(advert->IsUnlock());
  EXPECT_FALSE(advert->IsClose()) << "never asked: nothing to be over";

  // Both rows are named locals because the handler keeps the address of the last one it was asked
  // about.
  const config::SystemPopup late = Row("DirectAdv2", 0, now - 600, now - 1);
  EXPECT_FALSE(advert->CanPop(late)) << "its window has passed";
  const config::SystemPopup row = Row("DirectAdv2", 0, now - 10, now + 900);
  ASSERT_TRUE(advert->CanPop(row));
  // The scheduler taps it with the row's Param.
  EXPECT_TRUE(advert->OnClicked(row.Param));
  // The view is assigned only after its dialog has opened, so the record appears some frames after
  // the tap.
  ASSERT_TRUE(bed.StepUntil([] { return !EntryTestScreen::advertRows.empty(); }));
  // The end time must be that of the second row, now + 900, which shows that the later CanPop
  // replaced the expired row.
  EXPECT_EQ(EntryTestScreen::assigned.back(), (std::pair<std::string, std::int64_t>{"DirectAdvDialog", now + 900}));
  EXPECT_EQ(EntryTestScreen::advertRows.back(), "DirectAdv2");
  const auto* opening = EntryTestScreen::Last("DirectAdvDialog");
  ASSERT_NE(opening, nullptr);
  // The pointer form of any_cast gives null on a wrong type, so a mismatch fails here instead of
  // throwing in the next cast.
  ASSERT_NE(std::any_cast<std::string>(&opening->args), nullptr);
  EXPECT_EQ(std::any_cast<std::string>(opening->args), "from-DirectAdv2");
  EXPECT_FALSE(advert->IsClose()) << "open while inside its window";
  ui::UIHelper::CloseDialog("DirectAdvDialog", true);
  ASSERT_TRUE(bed.StepUntil([&] { return advert->IsClose(); }));
  // A row without a window pops whenever asked.
  EXPECT_TRUE(advert->CanPop(Row("DirectAdv2", 0, 0, 0)));
}

TEST(AdvertSysFuncTest, TheBetAdvertIsRefusedWhileTheBetScreenShowsAndClearsItsFlagEitherWay) {
  EntryTestBed bed;
  bool flag = true;
  int cleared = 0;
  HomeServices::Get().champ.hasNewBetFlag = [&] { return flag; };
  HomeServices::Get().champ.clearNewBetFlag = [&] {
    flag = false;
    ++cleared;
  };
  auto advert = bed.Loaded<ChampGuessAdFunc>(SystemUnlockID::ChampGuessAd);
  ASSERT_NE(advert, nullptr);
  // This call is also what arms the clearing: a tap without an earlier CanPop would leave the flag
  // alone.
  ASSERT_TRUE(advert->CanPop(Row("ChampGuessAd", 0, 0, 0)));
  ASSERT_NE(bed.Shared().Open<EntryTestScreen>("ChampGuessDialog"), nullptr);
  EXPECT_FALSE(advert->OnClicked(std::string("p")));
  EXPECT_EQ(cleared, 1);
  EXPECT_FALSE(advert->CanPop(Row("ChampGuessAd", 0, 0, 0))) << "the flag is gone for that round";
  // Gives an opening started by mistake time to show up before the count is compared with 0.
  bed.StepFrames(5);
  EXPECT_EQ(EntryTestScreen::Opened("ChampGuessADDialog"), 0);

  ui::UIHelper::CloseDialog("ChampGuessDialog", true);
  ASSERT_TRUE(bed.StepUntil([] { return !ui::UIHelper::IsDialogVisible("ChampGuessDialog"); }));
  // A new bet raises the flag again. With the bet screen gone the same handler now accepts the
  // tap, and the counter goes from 1 to 2.
  flag = true;
  ASSERT_TRUE(advert->CanPop(Row("ChampGuessAd", 0, 0, 0)));
  EXPECT_TRUE(advert->OnClicked(std::string("p")));
  EXPECT_EQ(cleared, 2);
  ASSERT_TRUE(bed.StepUntil([] { return EntryTestScreen::Opened("ChampGuessADDialog") == 1; }));
  EXPECT_FALSE(advert->IsClose());
  ui::UIHelper::CloseDialog("ChampGuessADDialog", true);
  ASSERT_TRUE(bed.StepUntil([&] { return advert->IsClose(); }));
}

TEST(AdvertSysFuncTest, TheInvitationStaysSilentForTwoDaysAfterItPopped) {
  EntryTestBed bed;
  bool paired = true;
  HomeServices::Get().champ.isRoundTurn = [&] { return paired; };
  auto invite = bed.Loaded<ChampInviteFunc>(SystemUnlockID::ChampInvite);
  ASSERT_NE(invite, nullptr);
  EXPECT_TRUE(invite->CanPop(Row("ChampInvite", 0, 0, 0)));
  // An unpaired player is refused before any mark is stored. Pairing is then restored, so the
  // refusal after the tap can come only from the stored mark.
  paired = false;
  EXPECT_FALSE(invite->CanPop(Row("ChampInvite", 0, 0, 0)));
  paired = true;
  EXPECT_TRUE(invite->OnClicked(std::string("p")));
  ASSERT_TRUE(bed.StepUntil([] { return EntryTestScreen::Opened("ChampInviteDialog") == 1; }));
  EXPECT_FALSE(invite->CanPop(Row("ChampInvite", 0, 0, 0))) << "paired again, still silent";
  // The mark itself is checked too, since the refusal above does not show what was written.
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(ChampInviteFunc::PoppedKey, 0), 1);
}

TEST(AdvertSysFuncTest, TheChampionshipAdvertPopsFromItsStartUntilTheFinish) {
  EntryTestBed bed;
  // The slot returns a copy of this variable on each call, so editing it in the loop is enough to
  // move the championship.
  HomeServices::ChampTimes times;
  HomeServices::Get().champ.times = [&] { return times; };
  auto advert = bed.Loaded(SystemUnlockID::ChampAD);
  ASSERT_NE(advert, nullptr);
  auto& popup = dynamic_cast<unlock::IPopup&>(*advert);
  const std::int64_t now = core::GameTime::UnixTimeSeconds();
  struct Case {
    std::int64_t start, finish;
    bool pops;
  };
  // In order: no championship although the finish lies ahead, a running one, one that starts in
  // ten seconds, and one that finished a second ago.
  for (const Case& c : std::vector<Case>{
           {0, now + 100, false}, {now - 10, now + 100, true}, {now + 10, now + 100, false}, {now - 100, now - 1, false}}) {
    times.startTime = c.start;
    times.champFinishedTime = c.finish;
    EXPECT_EQ(popup.CanPop(Row("ChampAD", 0, 0, 0)), c.pops) << c.start << " " << c.finish;
  }
}

}  // namespace
}  // namespace home
