/*
 * Drives the player data nodes through a test bed: pushes go in as JSON text, the frame loop is
 * stepped, and the tests then read the nodes, the dialogs, the per-user storage and the log. Dirty
 * flags last only for a frame, so watchers record them while the frames run. Most tests begin with
 * the login of "t-ann", whose profile, counters, currencies and additions are the starting values
 * later pushes are compared with. Handler lists and parameter tables are static and outlive a
 * test, so a test that changes them puts them back itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "core/testing/LogCapture.h"
#include "data/params/BattleModes.h"
#include "data/params/Player.h"
#include "net/LoginHelper.h"
#include "net/LoginNode.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/SessionHooks.h"
#include "net/messages/player.pb.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "player/AdditionData.h"
#include "player/FightTipDialog.h"
#include "player/MoneyData.h"
#include "player/PlayerData.h"
#include "player/PlayerDetailData.h"
#include "player/PlayerValueData.h"
#include "player/SessionPlayer.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"

namespace player {
namespace {

using Flag = PlayerData::DirFlag;

// GoogleTest builds a new fixture, and with it a new bed, for each test.
class PlayerStateTest : public ::testing::Test {
 protected:
  PlayerData& Me() { return bed_.Agent().Get<PlayerData>(); }
  // The profile push of Ann with the given power (and hidden power).
  void PushPower(long long force, bool hide = false, bool wait = true) {
    // VIP level 4 differs from the 3 of the login profile, so a push that overwrote _curVipLv
    // would show. The uid and season match the login's, which leaves power as the value under
    // test.
    const std::string fields = R"({"playerInfo": {"playerUid": "1001", "playerName": "Ann", "force": )" + std::to_string(force) +
                               R"(, "seasonID": 2, "vipLevel": 4, "IsHideForce": )" + (hide ? "true" : "false") + "}}";
    // Without the wait, the caller steps the loop until the effect it looks for appears.
    if (wait)
      bed_.Push("PlayerInfoNotify", fields);
    else
      bed_.Send("PlayerInfoNotify", fields);
  }

  PlayerTestBed bed_;
};

TEST_F(PlayerStateTest, TheFirstProfileAfterLoginRaisesNoPowerPopup) {
  bed_.Agent().Get<net::LoginNode>();  // made at start-up in the client
  std::vector<std::string> frames;
  // Each dirty frame adds one string: "F" for power, "S" for season, "FS" for both, and an empty
  // one when neither flag is set.
  bed_.WatchFrames([&] {
    auto& me = bed_.Agent().Get<PlayerData>();
    if (me.state == core::GameDataNode::State::Dirty)
      frames.push_back(std::string(me.IsDirty(Flag::Fight) ? "F" : "") + (me.IsDirty(Flag::SeasonID) ? "S" : ""));
  });
  bed_.LogIn("t-ann");
  PlayerData& me = Me();
  EXPECT_EQ(me.info.playerUid, "1001");
  EXPECT_EQ(me.info.force, 1000);
  EXPECT_EQ(me.seasonID, 2);
  // No profile was held before the login, so the pushed VIP level seeds the announced one.
  EXPECT_EQ(me._curVipLv, 3);
  EXPECT_EQ(me.seasonStartTime, 1703000000);
  EXPECT_EQ(me.serverOpenTime, 1700000000u);
  ASSERT_EQ(me.GetRegionInfo().range.size(), 1u);
  EXPECT_EQ(me.GetRegionInfo().mergeID, 3);
  EXPECT_EQ(me.GetRegionInfo().range[0].endRegionId, 4);
  EXPECT_EQ(me.GetSeasonID(), 2);
  EXPECT_EQ(me.GetPlayerCreateTime(), 1700001234u);
  EXPECT_FLOAT_EQ(me.info.BattleRatio, 1.5f);
  ASSERT_FALSE(frames.empty());
  EXPECT_NE(std::find(frames.begin(), frames.end(), "S"), frames.end());  // season 2 after none
  // The held force was 0 when the first profile came, so the push is not a power change even
  // though 1000 differs from 0.
  for (const auto& f : frames) EXPECT_EQ(f.find('F'), std::string::npos);
  // The pop-up opens a frame after its flag, so its absence means something only after a few more
  // frames.
  bed_.Loop().StepFrames(5);
  EXPECT_FALSE(ui::UIHelper::IsOpeningOrOpend<FightTipDialog>());
  EXPECT_EQ(bed_.Agent().Get<net::LoginNode>().playerUid, "1001");
  EXPECT_EQ(UserLocalStorageHelper::Current()->Name, "1001");

  // The later VIP level is left for the announcing screens; the season caps follow every profile.
  std::vector<int> seasons;
  PlayerData::SeasonTableMaxHandlers().push_back([&](int season) { seasons.push_back(season); });
  PushPower(1000);
  // The handler refers to the local `seasons`; left in the static list, it would be called with a
  // dangling reference by a later test's profile.
  PlayerData::SeasonTableMaxHandlers().clear();
  // One push makes one call, although season 2 was already held.
  EXPECT_EQ(seasons, (std::vector<int>{2}));
  // A profile is held by now, so _curVipLv stays at 3 while info.vipLevel moves to 4; that
  // difference is what an announcing screen looks for.
  EXPECT_EQ(me._curVipLv, 3);
  EXPECT_EQ(me.info.vipLevel, 4);
}

TEST_F(PlayerStateTest, APowerChangeOpensThePopupOneFrameLaterAndRollsTheChange) {
  bed_.LogIn("t-ann");
  // -1 stands for not seen yet; the `< 0` checks in the watcher keep the first frame of each event
  // and ignore later ones.
  int fightFrame = -1, openFrame = -1;
  bed_.WatchFrames([&] {
    const int frame = platform::Time::FrameCount();
    if (bed_.Agent().Get<PlayerData>().IsDirty(Flag::Fight) && fightFrame < 0) fightFrame = frame;
    if (ui::UIHelper::IsOpeningOrOpend<FightTipDialog>() && openFrame < 0) openFrame = frame;
  });
  PushPower(1200);
  ASSERT_GE(fightFrame, 0);
  EXPECT_EQ(openFrame, fightFrame + 1);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible<FightTipDialog>(); }));
  auto tip = ui::UIHelper::GetDialog<FightTipDialog>();
  ASSERT_NE(tip, nullptr);
  // The dialog starts from the old power and holds the difference: 1200 - 1000 = 200.
  EXPECT_EQ(tip->_fight, 1000);
  EXPECT_EQ(tip->_value, 200);
  ASSERT_NE(tip->_num1, nullptr);  // bound inside "widget"
  EXPECT_EQ(tip->_num1->Text(), "1000");
  EXPECT_EQ(tip->_state->SelectedIndex(), 0);
  // The roll runs FightUpTipTime seconds; then the content hides after FightUpDelayClose.
  bed_.Loop().Settle(std::chrono::milliseconds(20));
  // The roll's end shows as hidden content, not as a closed dialog, so visibility is what the loop
  // waits for.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !tip->Content->Visible(); }, std::chrono::milliseconds(5000)));
  EXPECT_EQ(tip->_num2->Text(), "+200");
  EXPECT_TRUE(ui::UIHelper::IsOpeningOrOpend<FightTipDialog>());  // kept open, hidden

  // A fall re-assigns the same dialog.
  PushPower(1100, false, false);
  // The difference is taken from the last pushed power, not from the login's: 1100 - 1200 = -100.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return tip->_value == -100; }));
  EXPECT_EQ(ui::UIHelper::GetDialog<FightTipDialog>(), tip);
  EXPECT_TRUE(tip->Content->Visible());
  EXPECT_EQ(tip->_num1->Text(), "1200");
  // State 0 went with the rise and state 1 goes with the fall; the rise is written to _num2 with a
  // plus sign, the fall to _num3 with its minus.
  EXPECT_EQ(tip->_state->SelectedIndex(), 1);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !tip->Content->Visible(); }));
  EXPECT_EQ(tip->_num3->Text(), "-100");

  // Hidden power: the flag, no pop-up.
  bool flagged = false;
  // The flag is gone at the frame's end, so the watcher latches it for the check after the steps.
  bed_.WatchFrames([&] { flagged = flagged || bed_.Agent().Get<PlayerData>().IsDirty(Flag::Fight); });
  PushPower(5000, true);
  bed_.Loop().StepFrames(10);
  EXPECT_TRUE(flagged);
  // The step from 1100 to 5000 was never queued in ForceChanges, so the dialog still holds the
  // earlier fall.
  EXPECT_EQ(tip->_value, -100);
  EXPECT_FALSE(tip->Content->Visible());
}

TEST_F(PlayerStateTest, ActivityCodeClanRatioAndReset) {
  bed_.LogIn("t-ann");
  PlayerData& me = Me();
  bool codeFlag = false;
  // Latches the flag over the frames; it has to be set back to false by hand before the next push
  // is judged.
  bed_.WatchFrames([&] { codeFlag = codeFlag || bed_.Agent().Get<PlayerData>().IsDirty(Flag::ActCode); });
  bed_.Push("PlayerActivityCodeNotify", R"({"ActivityCode": ""})");
  // An empty code returns before the flag is set, so screens are not woken for it.
  EXPECT_FALSE(codeFlag);
  EXPECT_EQ(me.ActCode, "");
  bed_.Push("PlayerActivityCodeNotify", R"({"ActivityCode": "QX-7"})");
  EXPECT_TRUE(codeFlag);
  EXPECT_EQ(me.ActCode, "QX-7");
  codeFlag = false;
  bed_.Push("PlayerActivityCodeNotify", R"({"ActivityCode": ""})");
  EXPECT_EQ(me.ActCode, "QX-7");  // an empty code leaves the old one
  EXPECT_FALSE(codeFlag);

  // Both ids are empty at this point and would compare equal; the check for an empty ClanUid is
  // what makes the answer false.
  EXPECT_FALSE(me.SameClan(""));  // no clan: never the same
  EXPECT_FALSE(me.SameClan("c1"));
  // A profile push replaces the whole profile rather than merging into it, so a field left out
  // here falls back to its default. The force equals the login's 1000, so no power change comes
  // along.
  bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "ClanUid": "c1", "force": 1000, "BattleRatio": 2.0}})");
  EXPECT_TRUE(me.SameClan("c1"));
  EXPECT_FALSE(me.SameClan("c2"));
  EXPECT_EQ(me.GetClanUID(), "c1");

  // The switch is static and shared with other tests. The checks up to its restoring are EXPECTs,
  // which do not leave the test on failure, so the old value always comes back.
  const bool saved = config::ClientParameterTable::BattleRatioApplyOnlyMainAndTrail;
  config::ClientParameterTable::BattleRatioApplyOnlyMainAndTrail = true;
  // With the switch on, a hard section gets 0 although the profile's ratio is 2.0; section and
  // trial battles still get the 2.0.
  EXPECT_FLOAT_EQ(me.GetBattleRatio(pbproto::BattleType::BattleHardSection), 0.0f);
  EXPECT_FLOAT_EQ(me.GetBattleRatio(pbproto::BattleType::BattleSection), 2.0f);
  EXPECT_FLOAT_EQ(me.GetBattleRatio(pbproto::BattleType::BattleTrial), 2.0f);
  config::ClientParameterTable::BattleRatioApplyOnlyMainAndTrail = false;
  EXPECT_FLOAT_EQ(me.GetBattleRatio(pbproto::BattleType::BattleHardSection), 2.0f);
  config::ClientParameterTable::BattleRatioApplyOnlyMainAndTrail = saved;

  // A refused login answer leaves the login facts alone.
  pbproto::GameLoginNotify refused;
  // isSuccess is left unset, so SetLoginFacts returns before it can write the 5 or empty the
  // region.
  refused.SetserverOpenTime(5);
  me.SetLoginFacts(refused);
  EXPECT_EQ(me.serverOpenTime, 1700000000u);
  EXPECT_EQ(me.GetRegionInfo().mergeID, 3);

  // A reset empties the profile and the account's code; region and season start stay.
  core::GameAgentBase::ResetDatas();
  EXPECT_FALSE(me.HasProfile());
  EXPECT_EQ(me.info.playerUid, "");
  EXPECT_EQ(me.info.force, 0);
  EXPECT_EQ(me.serverOpenTime, 0u);
  // The 1 is GetSeasonID's answer without a profile; the seasonID field itself is 0 after a reset.
  EXPECT_EQ(me.GetSeasonID(), 1);
  EXPECT_EQ(me.ActCode, "");
  EXPECT_EQ(me.seasonStartTime, 1703000000);
  EXPECT_EQ(me.regionInfo.mergeID, 3);
  // The first profile after a reset raises no pop-up whatever its power.
  PushPower(3000);
  // The reset left a force of 0, so 3000 is taken as a first profile; the frames give a wrongly
  // queued pop-up time to open.
  bed_.Loop().StepFrames(5);
  EXPECT_FALSE(ui::UIHelper::IsOpeningOrOpend<FightTipDialog>());
}

TEST_F(PlayerStateTest, CountersArePackedByTypeAndSubType) {
  // The type fills the upper 32 bits and the sub-type the lower: 125 and 1 give 125 * 4294967296 +
  // 1 = 536870912001. A sub-type of -1 widened with its sign would set the upper bits as well and
  // wipe out the type, which the last row would catch.
  const struct {
    int type;
    int subType;
    long long key;
  } keys[] = {
      {125, 1, (125LL << 32) | 1},
      {125, 2, (125LL << 32) | 2},
      {3, 7, (3LL << 32) | 7},
      {4, 7, (4LL << 32) | 7},
      {0, 0, 0},
      {2, -1, (2LL << 32) | 0xFFFFFFFFLL},  // the sub-type as an unsigned 32-bit number
  };
  for (const auto& k : keys) {
    EXPECT_EQ(PlayerValueData::MakeKey(static_cast<pbproto::PlayerValueType>(k.type), k.subType), k.key)
        << k.type << "/" << k.subType;
  }

  bed_.LogIn("t-ann");
  auto& values = bed_.Agent().Get<PlayerValueData>();
  const auto online = static_cast<pbproto::PlayerValueType>(125);
  // 0x100000005 needs 33 bits. GetValue returns it whole, while GetIntValue gives 5, its lower 32
  // bits.
  EXPECT_EQ(values.GetValue(online, 1), 0x100000005ULL);
  EXPECT_EQ(values.GetIntValue(online, 1), 5);
  EXPECT_EQ(values.GetValue(online, 2), 0u);
  // Types 3 and 4 share sub-type 7 in this push, so a store keyed by sub-type alone would mix them
  // up. Unlike the currency and addition pushes, isInit here merges into what is held.
  bed_.Push("PlayerValueNotify", R"({"isInit": true, "infoList": [{"Type": 125, "SubType": 2, "Value": 9},
                                                                   {"Type": 3, "SubType": 7, "Value": 1},
                                                                   {"Type": 4, "SubType": 7, "Value": 2}]})");
  EXPECT_EQ(values.GetValue(online, 1), 0x100000005ULL);  // isInit removes nothing
  EXPECT_EQ(values.GetValue(online, 2), 9u);
  EXPECT_EQ(values.GetValue(static_cast<pbproto::PlayerValueType>(3), 7), 1u);
  EXPECT_EQ(values.GetValue(static_cast<pbproto::PlayerValueType>(4), 7), 2u);

  // Setting a counter asks the server; nothing changes here until it answers.
  bed_.Loop().Server().ClearReceived();
  PlayerValueDataHelper::SendPlayerValueSetRequest(bed_.Agent(), static_cast<pbproto::PlayerValueType>(2), 0, 1);
  // Read straight after the send, before a frame is stepped, so a value written locally ahead of
  // the answer would show.
  EXPECT_EQ(values.GetValue(static_cast<pbproto::PlayerValueType>(2), 0), 0u);
  // The server's record was cleared before the send, so a request left from the login cannot
  // satisfy this wait.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !bed_.Loop().Server().ReceivedOf("PlayerValueSetRequest").empty(); }));
  // The server's answer carries the new value.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return values.GetValue(static_cast<pbproto::PlayerValueType>(2), 0) == 1; }));

  core::GameAgentBase::ResetDatas();
  EXPECT_EQ(values.Count(), 0u);
}

TEST_F(PlayerStateTest, CurrenciesFromFullAndPartialPushes) {
  bed_.LogIn("t-ann");
  auto& money = bed_.Agent().Get<MoneyData>();
  EXPECT_EQ(MoneyHelper::GetGem(bed_.Agent()), 50);
  EXPECT_EQ(MoneyHelper::GetGold(bed_.Agent()), 12345);
  EXPECT_EQ(MoneyHelper::GetRevive(bed_.Agent()), 0);

  // A partial push overwrites what it carries.
  bed_.Push("MoneyNotify", R"({"isInit": false, "infoList": [{"MoneyID": 2, "Amount": 7}, {"MoneyID": 40, "Amount": 3}]})");
  // Amounts are absolute: gold becomes 7, not 12345 + 7, and the gems the push leaves out keep
  // their 50.
  EXPECT_EQ(money.Get(2), 7);
  EXPECT_EQ(money.Get(1), 50);
  EXPECT_EQ(money.Get(40), 3);
  // Ids between the pushed ones read as 0 and, as the size check further down shows, are not
  // stored by being read.
  for (int id = 3; id < 40; ++id) EXPECT_EQ(money.Get(id), 0) << id;

  // An id far out, a negative one and an amount past int64 keep the table bounded and the bits.
  bool dirty = false;
  bed_.WatchFrames([&] { dirty = dirty || bed_.Agent().Get<MoneyData>().IsDirty(); });
  bed_.Push("MoneyNotify", R"({"isInit": false, "infoList": [{"MoneyID": -1, "Amount": 5},
                                                              {"MoneyID": 2147483647, "Amount": 18446744073709551615}]})");
  EXPECT_TRUE(dirty);
  EXPECT_EQ(money.Get(-1), 0);
  // 18446744073709551615 is 2^64 - 1, whose bits read as a signed 64-bit number are -1.
  EXPECT_EQ(money.Get(2147483647), -1);
  EXPECT_EQ(money.Get(1000), 0);
  // The four are ids 1, 2, 40 and 2147483647. The negative id was not stored, and the huge one
  // costs a single entry rather than a table reaching up to it.
  EXPECT_EQ(money.amounts().size(), 4u);

  // A full push with gold only leaves gems at 0.
  bed_.Push("MoneyNotify", R"({"isInit": true, "infoList": [{"MoneyID": 2, "Amount": 99}]})");
  // A full push starts from an empty table, so the 40 and 2147483647 entries go as well.
  EXPECT_EQ(money.Get(2), 99);
  EXPECT_EQ(money.Get(1), 0);
  EXPECT_EQ(money.amounts().size(), 1u);
}

TEST_F(PlayerStateTest, AdditionsAndTheSpeedListTheyUnlock) {
  // The key is the type times 10000 plus the id: 404 * 10000 + 0 = 4040000. Ids therefore have to
  // stay below 10000, or they would run into the next type's keys.
  EXPECT_EQ(AdditionData::CombineKey(static_cast<pbproto::AdditionType>(404), 0), 4040000);
  EXPECT_EQ(AdditionData::CombineKey(static_cast<pbproto::AdditionType>(403), 0), 4030000);
  const std::vector<float> saved = config::ClientParameterTable::BattleSpeedList;
  // Replaces the static list for this test, so the expected speeds do not depend on loaded
  // parameters; the saved one is put back at the end.
  config::ClientParameterTable::BattleSpeedList = {1.0f, 1.5f, 2.0f};

  bed_.LogIn("t-ann");
  auto& add = bed_.Agent().Get<AdditionData>();
  EXPECT_DOUBLE_EQ(AdditionHelper::GetAdditionValue(bed_.Agent(), static_cast<pbproto::AdditionType>(206), 0), 2.5);
  EXPECT_DOUBLE_EQ(add.AdditionValue(pbproto::AdditionType::AdditionBattleSpeed3, 0), 0.0);  // never pushed
  // Without the AdditionBattleSpeed3 addition, the third configured speed, 2.0, is held back.
  EXPECT_EQ(AdditionHelper::SpeedList(), (std::vector<float>{1.0f, 1.5f}));

  // Created before the push so that the refusal's log line is captured.
  core::LogCapture log;
  bed_.Push("AdditionNotify", R"({"isInit": false, "infoList": [{"additionType": 403, "additionID": 0, "value": 1},
                                                                 {"additionType": 404, "additionID": 0, "value": 7},
                                                                 {"additionType": 403, "additionID": 10000, "value": 9}]})");
  EXPECT_DOUBLE_EQ(add.AdditionValue(pbproto::AdditionType::AdditionBattleSpeed3, 0), 1.0);
  // Id 10000 of type 403 would get the key 4030000 + 10000 = 4040000, which is type 404's id 0.
  // The 7 still standing shows that the 9 was not written there.
  EXPECT_DOUBLE_EQ(add.AdditionValue(static_cast<pbproto::AdditionType>(404), 0), 7.0);
  // The three are 206 from the login, 403 and 404.
  EXPECT_EQ(add.IterAllAdditionInfo().size(), 3u);  // the id past its kind is dropped
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "[AdditionData] addition 403 id 10000"));
  // As a whole count: truncated, and 0 for a value no int32 holds.
  for (const auto& [value, count] : std::vector<std::pair<std::string, std::int32_t>>{
           {"7.9", 7}, {"-2.5", -2}, {"1e300", 0}, {"-1e300", 0}, {"2147483648", 0}}) {
    // Truncation goes towards zero, so -2.5 gives -2. 2147483648 is one past the largest int32,
    // and converting such a double to int32 is undefined in C++, hence the 0 instead of a cast.
    bed_.Push("AdditionNotify",
              R"({"isInit": false, "infoList": [{"additionType": 405, "additionID": 0, "value": )" + value + "}]}");
    EXPECT_EQ(AdditionHelper::GetAdditionCount(bed_.Agent(), static_cast<pbproto::AdditionType>(405), 0), count) << value;
  }
  EXPECT_TRUE(log.Contains(platform::LogType::Warning, "addition count"));
  // Type 403 now has the value 1, which releases the third speed.
  EXPECT_EQ(AdditionHelper::SpeedList(), (std::vector<float>{1.0f, 1.5f, 2.0f}));
  EXPECT_EQ(config::ClientParameterTable::BattleSpeedList.size(), 3u);  // never shortened

  // A full push with an empty list removes the additions, and the third speed is withheld again.
  bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": []})");
  EXPECT_TRUE(add.IterAllAdditionInfo().empty());
  EXPECT_EQ(AdditionHelper::SpeedList(), (std::vector<float>{1.0f, 1.5f}));
  config::ClientParameterTable::BattleSpeedList = {};
  // With no configured speeds the result is empty too, not a made-up default.
  EXPECT_TRUE(AdditionHelper::SpeedList().empty());
  config::ClientParameterTable::BattleSpeedList = saved;
}

TEST_F(PlayerStateTest, PerUserStorageIsBoundByTheProfile) {
  // Before the first profile: defaults, and writes are dropped.
  UserLocalStorageHelper::SetInt("Tab", 2, core::DataValidityType::Permanent);
  EXPECT_EQ(UserLocalStorageHelper::GetInt("Tab", -1), -1);
  EXPECT_FALSE(UserLocalStorageHelper::HasKey("Tab"));

  bed_.LogIn("t-ann");
  UserLocalStorageHelper::SetInt("Tab", 2, core::DataValidityType::Permanent);
  // On the device the key is the uid, the name and the kind run together: "1001" + "Tab" + "int".
  // The kind at the end lets a string and an int share one name.
  EXPECT_EQ(platform::PlayerPrefs::GetInt("1001Tabint", 0), 2);
  UserLocalStorageHelper::SetString("Tab", std::string("bag"), core::DataValidityType::Permanent);
  UserLocalStorageHelper::SetInt("Memo", 8, core::DataValidityType::Temporary);
  EXPECT_EQ(UserLocalStorageHelper::GetString("Tab", ""), "bag");
  EXPECT_EQ(UserLocalStorageHelper::GetInt("Tab", 0), 2);  // both kinds under one key

  // Another profile push of the same player keeps the storage and its memory-only values.
  PushPower(1000);
  // A Temporary value is held in memory alone, so it would be lost if Init built a new store for
  // the uid that is already bound.
  EXPECT_EQ(UserLocalStorageHelper::GetInt("Memo", 0), 8);

  UserLocalStorageHelper::DeleteKey("Tab");
  // One delete removes both the int and the string kept under the name, in the store and on the
  // device.
  EXPECT_FALSE(UserLocalStorageHelper::HasKey("Tab"));
  EXPECT_EQ(UserLocalStorageHelper::GetString("Tab", "none"), "none");
  EXPECT_FALSE(platform::PlayerPrefs::HasKey("1001Tabint"));

  // Today: read back the same day, the default once the server day has ended.
  UserLocalStorageHelper::SetInt("Shown", 1, core::DataValidityType::Today);
  EXPECT_EQ(UserLocalStorageHelper::GetInt("Shown", 0), 1);
  // 86400 seconds are a whole day, so the clock passes a day's end whatever hour the test started
  // at.
  bed_.Loop().Player().Clock().Advance(86400.0);
  EXPECT_EQ(UserLocalStorageHelper::GetInt("Shown", 0), 0);

  // Another account's storage sees only its own values.
  UserLocalStorageHelper::SetInt("Tab", 5, core::DataValidityType::Permanent);
  bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1002", "playerName": "Bob"}})");
  EXPECT_EQ(UserLocalStorageHelper::Current()->Name, "1002");
  // The 5 is still on the device under Ann's uid; Bob's reads begin with "1002" and do not find
  // it.
  EXPECT_EQ(UserLocalStorageHelper::GetInt("Tab", 0), 0);
  EXPECT_EQ(UserLocalStorageHelper::GetInt("Memo", 0), 0);
  core::GameAgentBase::ResetDatas();  // the reset of the player state lets the storage go
  EXPECT_EQ(UserLocalStorageHelper::Current(), nullptr);
  EXPECT_EQ(UserLocalStorageHelper::GetInt("Tab", 0), 0);
  UserLocalStorageHelper::SetInt("Tab", 9, core::DataValidityType::Permanent);  // dropped
  UserLocalStorageHelper::Init("1001");
  // The permanent 5 outlived the change of account and the reset. A 9 here would mean the write
  // made while no store was bound had reached the device.
  EXPECT_EQ(UserLocalStorageHelper::GetInt("Tab", 0), 5);
}

// The player's id begins every key of the device's store of that player's values: a profile push
// whose id is longer than any id is refused whole, and the store, the profile and the device's
// keys stay as they were.
TEST_F(PlayerStateTest, AProfileWhoseIdIsLongerThanAnyIdIsRefusedAndStartsNoStore) {
  // Ann's login binds a store first, so there is a held state that the refused pushes could
  // damage.
  bed_.LogIn("t-ann");
  UserLocalStorageHelper::SetInt("Tab", 2, core::DataValidityType::Permanent);
  ASSERT_EQ(UserLocalStorageHelper::Current()->Name, "1001");
  core::LogCapture log;
  // 65 is the first length past the limit of 64; 12000 is far beyond it.
  for (const std::size_t length : {PlayerData::kMaxPlayerUidLength + 1, std::size_t{12000}}) {
    SCOPED_TRACE(length);
    const std::string uid(length, '7');
    bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": ")" + uid + R"(", "playerName": "Eve"}})");
    // The message carries the length, so the second round cannot be satisfied by the line logged
    // in the first.
    EXPECT_TRUE(
        log.Contains(platform::LogType::Error, "PlayerInfoNotify with a player id of " + std::to_string(length) + " bytes"));
    EXPECT_EQ(UserLocalStorageHelper::Current()->Name, "1001");
    EXPECT_EQ(Me().info.playerUid, "1001");
    EXPECT_EQ(UserLocalStorageHelper::GetInt("Tab", 0), 2);
    // Writes after the refusal must still go to Ann's store; a key starting with the long uid
    // would mean a store had been started for it.
    UserLocalStorageHelper::SetInt("Seen", 1, core::DataValidityType::Permanent);
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(uid + "Seenint"));
  }
  // An id of the longest length is one.
  const std::string longest(PlayerData::kMaxPlayerUidLength, '8');
  // The limit itself is allowed, since the handler refuses only sizes greater than 64.
  bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": ")" + longest + R"(", "playerName": "Eve"}})");
  EXPECT_EQ(UserLocalStorageHelper::Current()->Name, longest);
}

// Gives the region's mergeID the same number as the uid, so a test can tell which push the held
// region came from. `heroes` is inserted as it stands and must be valid JSON array content.
std::string PlayerDetailPush(int uid, const std::string& heroes = "") {
  return R"({"playerDetailInfo": {"PlayerUid": ")" + std::to_string(uid) + R"(", "PlayerName": "P)" + std::to_string(uid) +
         R"(", "Heroes": [)" + heroes + R"(]}, "info": {"mergeID": )" + std::to_string(uid) + "}}";
}

TEST_F(PlayerStateTest, OtherPlayersDetailsLikesAndPushSettings) {
  bed_.LogIn("t-ann");
  auto& details = bed_.Agent().Get<PlayerDetailData>();
  // The eleventh push finds 10 entries, which is not more than CacheSize, so nothing is dropped
  // and 11 remain.
  for (int uid = 1; uid <= 11; ++uid) bed_.Push("PlayerDetailInfoNotify", PlayerDetailPush(uid));
  EXPECT_EQ(details.infolist.size(), 11u);
  bed_.Push("PlayerDetailInfoNotify", PlayerDetailPush(12));
  ASSERT_EQ(details.infolist.size(), 11u);  // the oldest went first
  // The twelfth push found 11 entries, dropped player 1 and appended player 12.
  EXPECT_EQ(details.infolist.front().PlayerUid, "2");
  EXPECT_EQ(PlayerDetailHelper::GetDetailInfo(bed_.Agent(), "1"), nullptr);
  // A player already listed: the oldest goes and the player's entry is replaced in place.
  bed_.Push("PlayerDetailInfoNotify", PlayerDetailPush(7, R"({"HeroUid": "c", "Seat": 3}, {"HeroUid": "a", "Seat": 1},
                                                             {"HeroUid": "b", "Seat": 2})"));
  // Player 2 was dropped before the search, and player 7's entry was then overwritten rather than
  // appended: 11 - 1 = 10.
  ASSERT_EQ(details.infolist.size(), 10u);
  const auto* seven = PlayerDetailHelper::GetDetailInfo(bed_.Agent(), "7");
  ASSERT_NE(seven, nullptr);
  ASSERT_EQ(seven->Heroes.size(), 3u);
  // Seats came as 3, 1, 2 for c, a, b and were sorted to a, b, c.
  EXPECT_EQ(seven->Heroes[0].HeroUid, "a");
  EXPECT_EQ(seven->Heroes[2].HeroUid, "c");
  // The region follows the latest push, which was player 7's, although player 12 is the last in
  // the list.
  EXPECT_EQ(PlayerDetailHelper::GetRegionInfo(bed_.Agent()).mergeID, 7);
  EXPECT_TRUE(PlayerDetailHelper::IsMe(bed_.Agent(), "1001"));

  bed_.Push("PlayerLikeSendNotify", R"({"IsInit": true, "LikeUid": ["5"]})");
  bed_.Push("PlayerLikeSendNotify", R"({"IsInit": false, "LikeUid": ["5", "6"]})");
  // The first push cleared the list and left one "5"; the second appended its two uids without
  // removing the repeat.
  EXPECT_EQ(details.liked, (std::vector<std::string>{"5", "5", "6"}));
  EXPECT_TRUE(PlayerDetailHelper::IsLiked(bed_.Agent(), "5"));
  EXPECT_FALSE(PlayerDetailHelper::IsLiked(bed_.Agent(), "9"));

  // Push settings come as the answer to their request and are the account's.
  net::NetProtoBridge::Send(bed_.Agent().Get<net::NetClientNode>().mainConn, pbproto::PushSettingRequest());
  // The answer comes through the server, so the loop has to be stepped before the switches are
  // there.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return details.pushSettingList.size() == 2; }));
  EXPECT_TRUE(details.pushSettingList.at(1).Closed);
  core::GameAgentBase::ResetDatas();
  EXPECT_TRUE(details.infolist.empty());
  EXPECT_TRUE(details.liked.empty());
  EXPECT_EQ(details.pushSettingList.size(), 2u);  // a relogin does not ask for them again
  PushPower(1000);                                // the same player logs in again
  // The reset emptied the profile but not the uid stored with the switches; the new profile brings
  // the same "1001", so they stay.
  EXPECT_EQ(details.pushSettingList.size(), 2u);
  core::GameAgentBase::ResetDatas();
  bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1002", "playerName": "Bob"}})");
  EXPECT_TRUE(details.pushSettingList.empty());  // another account never sees them

  // Names go into rich text escaped.
  pbproto::PlayerDetailInfo hostile;
  hostile.PlayerName = "[color=#f00]<a href='x'>";
  // The name holds both tag styles, square and angle brackets, so escaping just one of them would
  // fail a check below.
  const std::string safe = PlayerDetailHelper::RichName(hostile);
  EXPECT_EQ(safe.find('['), std::string::npos);
  EXPECT_EQ(safe.find('<'), std::string::npos);
}

}  // namespace
}  // namespace player

namespace player {
namespace {

// The login helper's questions answered from the profile once the session's
// player view is installed; neutral answers before any profile.
TEST(PlayerSessionViewTest, TheLoginHelperReadsTheProfile) {
  PlayerTestBed bed;
  // The hook is static and outlives the bed, while the installed view works on this bed's agent;
  // it therefore has to be removed before the test ends.
  net::SessionHooks::SetPlayer(std::make_shared<SessionPlayer>(bed.Agent()));
  EXPECT_EQ(net::LoginHelper::GetSeasonID(), 1);
  EXPECT_EQ(net::LoginHelper::GetPlayerCreateTime(), 0u);
  // A null pointer tells callers that no region has come, which an empty record would not.
  EXPECT_EQ(net::LoginHelper::GetRegionInfo(), nullptr) << "no region before the login answer";
  bed.LogIn("t-ann");
  EXPECT_EQ(net::LoginHelper::GetSeasonID(), 2);
  EXPECT_EQ(net::LoginHelper::GetPlayerCreateTime(), 1700001234u);
  EXPECT_EQ(net::LoginHelper::GetSeasonStarTime(), 1703000000);
  ASSERT_NE(net::LoginHelper::GetRegionInfo(), nullptr);
  EXPECT_EQ(net::LoginHelper::GetRegionInfo()->mergeID, 3);
  EXPECT_EQ(net::LoginHelper::GetClanUID(), bed.Agent().Get<PlayerData>().info.ClanUid);
  net::SessionHooks::SetPlayer(nullptr);
  // With the view removed the helper returns its neutral season again, although the bed still
  // holds a profile with season 2.
  EXPECT_EQ(net::LoginHelper::GetSeasonID(), 1);
}

}  // namespace
}  // namespace player
