/*
 * Drives home-screen entry handlers through an EntryTestBed, with the game's services replaced by
 * lambdas that capture local variables by reference. A test changes a local, then either forces
 * UpdateRedPoint(true) and reads RDValueSelf, or lets the bed run a frame and reads the lock
 * state. The bed is built before the lambdas go into the service singletons, and the handlers are
 * loaded after that. The two tests that depend on a stored mark delete its key first, so that an
 * earlier value cannot decide the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/SystemPopup.h"
#include "home/HomeServices.h"
#include "home/sysfunc/AdvertSysFuncs.h"
#include "home/sysfunc/ServiceSysFuncs.h"
#include "home/testing/EntryTestBed.h"
#include "item/RedDotHelper.h"
#include "net/ServerTimeHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "widget/SharedCells.h"

namespace home {
namespace {

using config::SystemUnlockID;

// Entries whose dot is one source of their feature: on exactly while it is.
TEST(EntryDotTest, EachDotFollowsItsOwnSource) {
  EntryTestBed bed;
  HomeServices& s = HomeServices::Get();
  bool on = false;
  std::string goods;
  // Needs the switch and the matching id together, so a handler asking for another card's id stays
  // undotted in the round that expects a dot.
  s.welfare.hadRewardMonthCard = [&](const std::string& id) { return on && id == goods; };
  s.welfare.hadAllNewMessage = [&] { return on; };
  s.companions.beautyRedDot = [&] { return on; };
  s.companions.studentRedDot = [&] { return on; };
  s.companions.marryRedDot = [&] { return on; };
  s.companions.campSkinCanActive = [&] { return on; };
  s.houseKeeper.haveSkinCanUp = [&] { return on; };
  struct Case {
    SystemUnlockID id;
    const char* goods;  // the privilege card's goods id
  };
  const std::vector<Case> cases = {
      {SystemUnlockID::TowerVIPCard, "504"},
      {SystemUnlockID::BuildingVIPCard, "505"},
      {SystemUnlockID::BattleVipCard, "506"},
      {SystemUnlockID::TemplePrivilege, "509"},
      {SystemUnlockID::Chat, ""},
      {SystemUnlockID::Beauty, ""},
      {SystemUnlockID::Student, ""},
      {SystemUnlockID::Marry, ""},
      {SystemUnlockID::CampSkin, ""},
      {SystemUnlockID::HouseKeeperSkin, ""},
  };
  for (const Case& c : cases) {
    auto handler = bed.Loaded(c.id);
    ASSERT_NE(handler, nullptr) << static_cast<int>(c.id);
    goods = c.goods;
    // True comes before false, which shows the dot going out again as well as coming on.
    for (bool value : {true, false}) {
      on = value;
      handler->UpdateRedPoint(true);
      EXPECT_EQ(handler->RDValueSelf, value) << static_cast<int>(c.id);
    }
    goods = "000";  // another card's reward does not count
    on = true;
    handler->UpdateRedPoint(true);
    // Dots that do not come from a card ignore goods and are still on here, so the check is
    // limited to the card rows.
    if (*c.goods) {
      EXPECT_FALSE(handler->RDValueSelf) << c.goods;
    }
    // Switched off again so that the next handler loads with its source quiet.
    on = false;
  }
}

TEST(EntryDotTest, TimedWelfareEntriesLockInTheFrameTheirTestFails) {
  EntryTestBed bed;
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  std::optional<std::int64_t> expire;
  // An optional without a value stands for a player whose quest notification has not arrived; the
  // entry must then be locked.
  HomeServices::Get().welfare.day7QuestExpireTime = [&] { return expire; };
  std::vector<std::string> offers = {"gift_1", "gift_2"};  // PayStore rows of the packed tables
  std::map<std::string, bool> bought;
  item::RedDotSources::Get().dailyOfferIds = [&] { return offers; };
  // The map's operator[] adds a missing id as false, so an offer nobody has set counts as not
  // bought.
  item::RedDotSources::Get().dailyOfferHadBuy = [&](std::string_view id) { return bought[std::string(id)]; };
  auto quests = bed.Loaded(SystemUnlockID::SevenQuest);
  auto offer = bed.Loaded(SystemUnlockID::DailyOffer);
  ASSERT_NE(quests, nullptr);
  ASSERT_NE(offer, nullptr);
  EXPECT_FALSE(quests->IsUnlock()) << "no notification yet";
  expire = now + 3600;
  // Set before the frame that should unlock the entry; the later lock is expected without setting
  // it again.
  quests->trigger = true;
  EXPECT_TRUE(bed.UnlockedAfterFrame(*quests));
  // The end is exclusive: with the expiry equal to now the entry is already locked. A clock that
  // has moved on since now was read gives the same answer.
  expire = now;
  EXPECT_FALSE(bed.UnlockedAfterFrame(*quests)) << "at its ExpireTime";

  ASSERT_TRUE(offer->IsUnlock());
  EXPECT_TRUE(offer->RDValueSelf) << "the first offer not bought";
  // Dot and lock read the same list by different rules. With gift_1 bought and gift_2 still for
  // sale, the dot goes out but the entry stays open; only buying both locks it.
  bought["gift_1"] = true;
  offer->UpdateRedPoint(true);
  EXPECT_FALSE(offer->RDValueSelf) << "the dot looks at the first offer only";
  EXPECT_TRUE(bed.UnlockedAfterFrame(*offer));
  bought["gift_2"] = true;
  EXPECT_FALSE(bed.UnlockedAfterFrame(*offer)) << "nothing left to buy";
}

// The side bar asks the quest helper about its sub type (6): its dot and lock follow those answers.
TEST(EntryDotTest, ThePlatformSideBarIsDottedUntilItsFirstTapAndLocksWhenAllIsClaimed) {
  EntryTestBed bed;
  player::UserLocalStorageHelper::DeleteKey("TikTokSide");
  struct Answers {
    // The defaults describe a new player: nothing claimed, nothing finished, nothing to collect.
    // With no tap stored yet, this combination gives the dot.
    bool allAwarded = false, noneFinished = true, haveReward = false;
  } answers;
  std::vector<std::int32_t> asked;
  HomeServices::Panels& quests = HomeServices::Get().panels;
  // Has to be installed before the handler loads, because the entry stays locked without this
  // callback.
  quests.questsAllAwarded = [&](std::int32_t subType) {
    asked.push_back(subType);
    return answers.allAwarded;
  };
  quests.questsNoneFinished = [&](std::int32_t subType) {
    asked.push_back(subType);
    return answers.noneFinished;
  };
  quests.questsHaveReward = [&](std::int32_t subType) {
    asked.push_back(subType);
    return answers.haveReward;
  };
  auto side = bed.Loaded(SystemUnlockID::TikTokSide);
  ASSERT_NE(side, nullptr);
  ASSERT_TRUE(side->IsUnlock());
  EXPECT_TRUE(side->RDValueSelf) << "a new player, nothing complete";
  // The tap is still not stored, so this isolates the quest condition: one finished quest and no
  // reward waiting leave no reason for a dot.
  answers.noneFinished = false;
  side->UpdateRedPoint(true);
  EXPECT_FALSE(side->RDValueSelf) << "a new player with a quest done has no new-player dot";
  answers.noneFinished = true;
  // The tap stores its mark before refreshing the dot, so noneFinished no longer counts although
  // it is true again.
  EXPECT_TRUE(bed.Tap(side));
  EXPECT_FALSE(side->RDValueSelf) << "tapped once";
  struct Case {
    Answers answers;
    bool dot, unlocked;
  };
  // With the mark stored, the dot follows haveReward alone and the lock follows allAwarded alone.
  // The first row has noneFinished true and still expects no dot; the last has everything claimed
  // and expects the lock.
  for (const Case& c : std::vector<Case>{{{false, true, false}, false, true},
                                         {{false, false, true}, true, true},
                                         {{false, false, false}, false, true},
                                         {{true, false, false}, false, false}}) {
    answers = c.answers;
    side->UpdateRedPoint(true);
    EXPECT_EQ(side->RDValueSelf, c.dot) << c.answers.allAwarded << c.answers.noneFinished << c.answers.haveReward;
    EXPECT_EQ(bed.UnlockedAfterFrame(*side), c.unlocked) << c.answers.allAwarded << c.answers.noneFinished;
  }
  EXPECT_NE(std::find(asked.begin(), asked.end(), 6), asked.end()) << "the side bar's sub type";
  // Removes the mark again so that it does not carry over to a later test.
  player::UserLocalStorageHelper::DeleteKey("TikTokSide");
}

TEST(EntryDotTest, TheGameClubIsDottedUntilVisitedTodayThenByItsQuests) {
  EntryTestBed bed;
  player::UserLocalStorageHelper::DeleteKey("GameClub");
  std::map<std::int32_t, bool> rewards;
  widget::SharedCellServices::Get().hasReward = [&](std::int32_t type, const std::vector<std::int32_t>*) {
    // Types not in the map read as false, so only the type set by the current row has a reward.
    return rewards[type];
  };
  auto club = bed.Loaded(SystemUnlockID::GameClub);
  ASSERT_NE(club, nullptr);
  club->UpdateRedPoint(true);
  EXPECT_TRUE(club->RDValueSelf) << "not visited today";
  // Stores today's visit, which takes away the first reason for the dot and leaves the quest
  // rewards to decide the rows below.
  player::UserLocalStorageHelper::SetInt("GameClub", 1, core::DataValidityType::Today);
  for (const auto& [type, dot] : std::vector<std::pair<std::int32_t, bool>>{{0, false}, {7, true}, {8, true}, {5, false}}) {
    // Replaces the whole map, so the previous row's type is gone. Rewards of types 7 and 8 light
    // the dot, while those of 0 and 5 do not.
    rewards = {{type, true}};
    club->UpdateRedPoint(true);
    EXPECT_EQ(club->RDValueSelf, dot) << type;
  }
}

TEST(EntryDotTest, WorldMapAnnouncementsPopWhileTheirNewsWaitsAndEndWithTheirDialog) {
  EntryTestBed bed;
  // Zero means no new flag; the case below uses 12 merely as a value other than zero.
  std::int32_t flag = 0;
  bool message = false;
  HomeServices::Get().announcements.newFlagId = [&] { return flag; };
  HomeServices::Get().announcements.commendationPopMsg = [&] { return message; };
  auto newFlag = bed.Loaded<CampNewFlagFunc>(SystemUnlockID::CampNewFlag);
  auto commendation = bed.Loaded<SlgCommendationAdvertisementFunc>(SystemUnlockID::SlgCommendationAdvertisementDialog);
  ASSERT_NE(newFlag, nullptr);
  ASSERT_NE(commendation, nullptr);
  config::SystemPopup row;
  struct Case {
    // The three pointers of a case refer to one handler seen through different interfaces: one is
    // tapped, one is asked whether to pop, one whether its dialog has ended.
    unlock::DefaultSysFunc* handler;
    unlock::IPopup* popup;
    unlock::ICustomPopup* custom;
    std::function<void(bool)> news;
    const char* dialog;
  };
  const std::vector<Case> cases = {
      {newFlag.get(), newFlag.get(), newFlag.get(), [&](bool on) { flag = on ? 12 : 0; }, "SlgNewFlagDialog"},
      {commendation.get(), commendation.get(), commendation.get(), [&](bool on) { message = on; },
       "SlgCommendationAdvertisementDialog"},
  };
  for (const Case& c : cases) {
    // Tested without news first, so the later true can only come from the news and not from a
    // popup that is ready from the start.
    c.news(false);
    EXPECT_FALSE(c.popup->CanPop(row)) << c.dialog;
    c.news(true);
    EXPECT_TRUE(c.popup->CanPop(row)) << c.dialog;
    EXPECT_TRUE(c.handler->OnClicked(std::string()));
    // The dialog is awaited over several frames, because the tap returns before it is certain to
    // be open. IsClose is read only after that, when it must be false.
    ASSERT_TRUE(bed.StepUntil([&] { return EntryTestScreen::Opened(c.dialog) == 1; })) << c.dialog;
    EXPECT_FALSE(c.custom->IsClose()) << c.dialog;
    ui::UIHelper::CloseDialog(c.dialog, true);
    // Closing is awaited as well; the popup counts as ended once its own dialog is gone, although
    // the news is still switched on.
    ASSERT_TRUE(bed.StepUntil([&] { return c.custom->IsClose(); })) << c.dialog;
  }
}

}  // namespace
}  // namespace home
