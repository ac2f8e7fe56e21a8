/*
 * Checks how the front server's two answers are read from text into records, and how the login
 * node's state behaves together with the LoginHelper functions that read and write it. The answer
 * tests need no agent: the text goes through the web loader's JSON reading into the from_json
 * overloads, and a refusal comes back as an empty optional plus an error text. The state tests
 * take the node from a session test bed and set its fields directly, so the login chain itself
 * does not run. Several settings they touch are static, which is why the tests assign them before
 * relying on them.
 */
#include "net/LoginNode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/GameAgent.h"
#include "core/WebLoaderHelper.h"
#include "net/LoginHelper.h"
#include "net/ServerTime.h"
#include "net/ServerTimeHelper.h"
#include "net/SessionSettings.h"
#include "net/TimeHelper.h"
#include "net/messages/player.pb.h"
#include "net/testing/SessionTestBed.h"
#include "platform/engine/PlayerPrefs.h"

namespace net {
namespace {

// A front-server answer read as the login reads it: the web loader's JSON reading into the record.
template <class T>
std::optional<T> ReadAnswer(std::string_view text, std::string* error) {
  // A refused answer may have filled some fields before it threw; returning nullopt drops that
  // half-read record. `error` is dereferenced on each call, so it must not be null.
  T value;
  if (!core::detail_WebLoaderHelper::ReadJson(text, value, *error)) return std::nullopt;
  return value;
}

std::optional<LoginNode::PlayerData> ReadPlayerData(std::string_view text, std::string* error) {
  return ReadAnswer<LoginNode::PlayerData>(text, error);
}

std::optional<LoginNode::ServerData> ReadServerData(std::string_view text, std::string* error) {
  return ReadAnswer<LoginNode::ServerData>(text, error);
}

TEST(LoginNodeAnswersTest, ServerInfoReadsKeysByNameAndLeavesAbsentOnesEmpty) {
  std::string error;
  // The key "extra" has no field: the reader looks up the keys it knows and ignores the rest.
  auto full = ReadPlayerData(
      R"({"id":3,"addr":"ws://x/game","state":2,"notice":"n","playerUid":"u","playerName":"p","decoration":"d","extra":1})",
      &error);
  ASSERT_TRUE(full);
  EXPECT_EQ(full->id, 3);
  EXPECT_EQ(full->addr, "ws://x/game");
  EXPECT_EQ(full->state, ServerState::Maintain);
  EXPECT_EQ(full->notice, "n");
  EXPECT_EQ(full->playerUid, "u");
  EXPECT_EQ(full->playerName, "p");
  EXPECT_EQ(full->decoration, "d");

  // An empty object is a valid answer. from_json resets the record and each Read returns at the
  // missing key, so the defaults stay.
  auto empty = ReadPlayerData("{}", &error);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->id, 0);
  EXPECT_EQ(empty->addr, "");
  EXPECT_EQ(empty->state, ServerState::New);
}

TEST(LoginNodeAnswersTest, BrokenAnswersAreRefusedWithAnError) {
  // The cases fail at different stages. Empty text, "<html>" and the unclosed object are not JSON;
  // "[1,2]" parses but is refused by the object check; "seven" and 5 reach their fields and fail
  // there with the library's type error.
  for (const char* text : {"", "[1,2]", "<html>", "{\"id\":\"seven\"}", "{\"addr\":5}", "{\"id\":1"}) {
    // Declared inside the loop, so that a message left by an earlier case cannot satisfy the check
    // of this one.
    std::string error;
    EXPECT_FALSE(ReadPlayerData(text, &error)) << text;
    EXPECT_NE(error, "") << text;
  }
  std::string error;
  // The outer value is an object, but "svrlist" must be an array: taking the array reference of an
  // object throws.
  EXPECT_FALSE(ReadServerData(R"({"svrlist":{"id":1}})", &error));
}

TEST(LoginNodeAnswersTest, ServerListReadsServersAndCharacters) {
  std::string error;
  // The values are chosen to need their field's width: 5000000000 does not fit 32 bits, and
  // 4000000000 is above the signed 32-bit maximum of 2147483647 but fits the unsigned createTime.
  // The second server has only an id, so its name must stay empty.
  auto data = ReadServerData(
      R"({"svrlist":[{"id":1,"name":"A","state":1},{"id":2}],
          "playerlist":[{"region":1,"playerUid":"u","playerName":"p","force":5000000000,"createTime":4000000000,"lastLoginTime":7}]})",
      &error);
  ASSERT_TRUE(data) << error;
  ASSERT_EQ(data->svrlist.size(), 2u);
  EXPECT_EQ(data->svrlist[0].state, ServerState::Hot);
  EXPECT_EQ(data->svrlist[1].name, "");
  ASSERT_EQ(data->playerlist.size(), 1u);
  EXPECT_EQ(data->playerlist[0].force, 5000000000);
  EXPECT_EQ(data->playerlist[0].createTime, 4000000000u);
  // A list that is absent is not an error and leaves its vector empty.
  auto noPlayers = ReadServerData(R"({"svrlist":[]})", &error);
  ASSERT_TRUE(noPlayers);
  EXPECT_TRUE(noPlayers->playerlist.empty());
}

// Numbers that do not fit their field, or are not whole, are refused: converting
// them gave a wrong value (or, from a floating-point number, undefined behaviour).
TEST(LoginNodeAnswersTest, NumbersThatDoNotFitTheirFieldAreRefused) {
  // 2147483648 and -2147483649 lie one step outside the 32-bit range. 4294967297 is 2^32 + 1: cut
  // to 32 bits it would pass for 1, the state Hot. The 1e300 values fail the floating-point
  // bounds, and 1.5 fails the comparison with its truncated value.
  for (const char* text : {R"({"id":1e300})", R"({"id":-1e300})", R"({"id":2147483648})", R"({"id":1.5})",
                           R"({"state":4294967297})", R"({"id":-2147483649})"}) {
    std::string error;
    EXPECT_FALSE(ReadPlayerData(text, &error)) << text;
    EXPECT_NE(error, "") << text;
  }
  // createTime is unsigned, so -1 is below its minimum, and 4294967296 is one above its maximum.
  // 9223372036854775808 is 2^63, one above the largest force. The last case shows that the check
  // also covers a state inside a list row.
  for (const char* text : {R"({"playerlist":[{"createTime":-1}]})", R"({"playerlist":[{"createTime":4294967296}]})",
                           R"({"playerlist":[{"force":9223372036854775808}]})", R"({"svrlist":[{"state":-1e300}]})"}) {
    std::string error;
    EXPECT_FALSE(ReadServerData(text, &error)) << text;
  }
  // Whole numbers written with a fraction or exponent still read, at the range's ends too.
  std::string error;
  // The parser stores 7.0 and 2e0 as floating-point numbers, so they take the third branch of
  // WholeNumber: inside the bounds and equal to their truncated value.
  auto player = ReadPlayerData(R"({"id":7.0,"state":2e0})", &error);
  ASSERT_TRUE(player) << error;
  EXPECT_EQ(player->id, 7);
  EXPECT_EQ(player->state, ServerState::Maintain);
  // Each number sits exactly on a limit of its field, so a bound that excluded its own end would
  // fail here.
  auto servers =
      ReadServerData(R"({"playerlist":[{"region":-2147483648,"force":-9223372036854775808,"createTime":4294967295}]})", &error);
  ASSERT_TRUE(servers) << error;
  EXPECT_EQ(servers->playerlist[0].region, std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(servers->playerlist[0].force, std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(servers->playerlist[0].createTime, 4294967295u);
}

// `login_` is initialised from the bed's agent, so `bed_` must stay declared before it. The node
// belongs to the agent; the reference is good only as long as the bed.
class LoginStateTest : public ::testing::Test {
 protected:
  SessionTestBed bed_;
  LoginNode& login_ = bed_.Agent().Get<LoginNode>();
};

TEST_F(LoginStateTest, IdentityFallsBackFromOpenIdToAccountAndResetKeepsTheAccount) {
  login_.account = "ann";
  login_.sdkOpenId = "open";
  login_.navtiveOpenId = "native";
  login_.token = "secret";
  // An empty record is enough here: the reset has to remove the record itself, not just clear its
  // fields.
  login_.playerData = LoginNode::PlayerData{};
  EXPECT_EQ(login_.GetSDKOpenIDOrAccount(), "open");
  EXPECT_EQ(login_.GetWechatOpenIdOrAccount(), "native");
  login_.ResetSDKInfos();
  // With both open ids cleared, the two getters fall back to the account. IsLogined still holds,
  // so it depends on neither the token nor the server's record.
  EXPECT_EQ(login_.GetSDKOpenIDOrAccount(), "ann");
  EXPECT_EQ(login_.GetWechatOpenIdOrAccount(), "ann");
  EXPECT_EQ(login_.token, "");
  EXPECT_FALSE(login_.playerData);
  EXPECT_TRUE(LoginHelper::IsLogined());
}

// The first read finds no record and settles on false. The audit record arrives too late to change
// it.
TEST_F(LoginStateTest, AuditServerIsFixedByItsFirstRead) {
  EXPECT_FALSE(login_.AuditServer());
  login_.playerData = LoginNode::PlayerData{1, "", ServerState::Hot, "", "audit", "audit", ""};
  EXPECT_FALSE(login_.AuditServer());
}

// The opposite order to the test before: the record is in place before the first read, so the
// answer settles on true. Renaming the player afterwards must not turn it back.
TEST(LoginAuditTest, AuditAnswerBeforeTheFirstReadMakesItTrue) {
  SessionTestBed bed;
  LoginNode& login = bed.Agent().Get<LoginNode>();
  login.playerData = LoginNode::PlayerData{1, "", ServerState::Hot, "", "audit", "audit", ""};
  EXPECT_TRUE(login.AuditServer());
  EXPECT_TRUE(LoginHelper::IsAuditServer());
  login.playerData->playerName = "x";
  EXPECT_TRUE(login.AuditServer());
}

// Goes through three stages: no player in the hook, a player without a record, and a player with
// one. The second stage passes the bed's own player in a shared_ptr whose deleter does nothing, so
// the bed stays its owner.
TEST_F(LoginStateTest, PlayerFactsAreNeutralUntilTheRecordArrives) {
  // The neutral season is 1, not 0; the other facts are empty, zero or null.
  auto neutral = [] {
    EXPECT_EQ(LoginHelper::GetPlayerUID(), "");
    EXPECT_EQ(LoginHelper::GetClanUID(), "");
    EXPECT_EQ(LoginHelper::GetSeasonID(), 1);
    EXPECT_EQ(LoginHelper::GetSeasonStarTime(), 0);
    EXPECT_EQ(LoginHelper::GetPlayerCreateTime(), 0u);
    EXPECT_EQ(LoginHelper::GetRegionInfo(), nullptr);
  };
  // Nothing filled the hook: the neutral record.
  SessionHooks::SetPlayer(nullptr);
  neutral();
  // A player library that has no record yet.
  SessionHooks::SetPlayer(std::shared_ptr<RecordingSessionPlayer>(&bed_.Player(), [](auto*) {}));
  bed_.Player().seasonStartTime = 1700000500;  // kept by the record, read only once it exists
  neutral();

  // The record is put into the player already registered, so the getters must read it afresh on
  // each call instead of keeping the neutral answers.
  auto info = std::make_shared<pbproto::PlayerInfo>();
  info->playerUid = "1001";
  info->ClanUid = "c-9";
  info->seasonID = 3;
  info->createTime = 1700000000;
  bed_.Player().info = info;
  bed_.Player().regionInfo = std::make_shared<pbproto::RegionInfo>();
  bed_.Player().regionInfo->mergeID = 4;
  EXPECT_EQ(LoginHelper::GetPlayerUID(), "1001");
  EXPECT_EQ(LoginHelper::GetClanUID(), "c-9");
  EXPECT_EQ(LoginHelper::GetSeasonID(), 3);
  EXPECT_EQ(LoginHelper::GetSeasonStarTime(), 1700000500);
  EXPECT_EQ(LoginHelper::GetPlayerCreateTime(), 1700000000u);
  ASSERT_NE(LoginHelper::GetRegionInfo(), nullptr);
  EXPECT_EQ(LoginHelper::GetRegionInfo()->mergeID, 4);

  // Days counted from the creation in the server zone: the creation day is day 1.
  ServerTimeHelper::SerTzong = 28800;
  // The zone is given in seconds, 28800 being 8 hours, and the clock in nanoseconds, hence the
  // factor. The creation time is 06:13:20 in that zone, 22400 seconds into the day, which leaves
  // 86400 - 22400 = 64000 seconds to midnight: adding 63999 is still day 1, adding 64000 is day 2.
  auto& clock = bed_.Agent().Get<ServerTime>();
  clock.SetServerTime(1700000000LL * 1'000'000'000LL);  // 06:13 in the +8 zone
  EXPECT_EQ(TimeHelper::GetCreatDay(), 1);
  clock.SetServerTime((1700000000LL + 63'999) * 1'000'000'000LL);  // 23:59:59 the same day
  EXPECT_EQ(TimeHelper::GetCreatDay(), 1);
  clock.SetServerTime((1700000000LL + 64'000) * 1'000'000'000LL);  // the next midnight
  EXPECT_EQ(TimeHelper::GetCreatDay(), 2);
  // The zone is static and outlives the fixture, so it is put back for the tests that follow.
  ServerTimeHelper::SerTzong = 0;
}

TEST_F(LoginStateTest, DeviceSettingsLiveUnderTheirKeys) {
  LoginHelper::SetAccountName("ann");
  EXPECT_EQ(login_.account, "ann");
  EXPECT_EQ(platform::PlayerPrefs::GetString("LastAccountName"), "ann");
  LoginHelper::SetAUPValue(1);
  EXPECT_EQ(platform::PlayerPrefs::GetInt("AgreeUserProtocol"), 1);
  EXPECT_EQ(LoginHelper::GetAUPValue(), 1);

  // Set to true first, so that the simulated account can be seen switching it off.
  LoginHelper::USE_SDK = true;
  LoginHelper::SetSimulateAccount("dev1");
  EXPECT_EQ(platform::PlayerPrefs::GetInt("LocalSimulate"), 1);
  EXPECT_FALSE(LoginHelper::USE_SDK);
  EXPECT_TRUE(LoginHelper::USE_LOCALTEST);
  // A pending simulation is applied once at start, then cleared.
  LoginHelper::USE_SDK = true;
  LoginHelper::InitLocalAccount();
  EXPECT_FALSE(LoginHelper::USE_SDK);
  EXPECT_FALSE(LoginHelper::IsLocalSimulate());

  // The data path is the front of the key, which gives "/data/LastFrontUrl". Without
  // addressTypeFront the new url is only stored; with it, the running session takes the url over
  // at once.
  SessionSettings::Current().dataPath = "/data/";
  LoginHelper::SetFrontUrl("http://f2");
  EXPECT_EQ(platform::PlayerPrefs::GetString("/data/LastFrontUrl"), "http://f2");
  EXPECT_NE(SessionSettings::Current().frontUrl, "http://f2");
  SessionSettings::Current().addressTypeFront = true;
  LoginHelper::SetFrontUrl("http://f3");
  EXPECT_EQ(SessionSettings::Current().frontUrl, "http://f3");
}

// The placeholder becomes the code name in lower case plus a dash, so "Dev" gives "dev-".
// "Release" gives nothing at all, and a url without the placeholder stays as configured.
TEST_F(LoginStateTest, FrontUrlReplacesTheCodeNamePlaceholder) {
  struct Case {
    const char* codeName;
    const char* configured;
    const char* expected;
  } cases[] = {{"Dev", "http://{codename}front.x", "http://dev-front.x"},
               {"Release", "http://{codename}front.x", "http://front.x"},
               {"Sandbox", "http://{codename}front.x", "http://sandbox-front.x"},
               {"Dev", "http://front.x", "http://front.x"}};
  for (const Case& c : cases) {
    SessionSettings::Current().codeName = c.codeName;
    SessionSettings::Current().frontUrl = c.configured;
    EXPECT_EQ(LoginHelper::GetFrontUrl(), c.expected) << c.codeName << " " << c.configured;
  }
}

// Without the SDK the platform is PC. With it the answer is Android, until the wechat flag,
// checked here with the SDK still on, makes it Wechat.
TEST_F(LoginStateTest, DevicePlatformFollowsTheSdkAndTheWechatFlag) {
  LoginHelper::USE_SDK = false;
  EXPECT_EQ(LoginHelper::GetDevicePlatform(), pbproto::DevicePlatformType::DevicePlatformPC);
  LoginHelper::USE_SDK = true;
  EXPECT_EQ(LoginHelper::GetDevicePlatform(), pbproto::DevicePlatformType::DevicePlatformAndroid);
  SessionSettings::Current().wechatAndroid = true;
  EXPECT_EQ(LoginHelper::GetDevicePlatform(), pbproto::DevicePlatformType::DevicePlatformWechat);
}

}  // namespace
}  // namespace net
