// The progress record and its reports against the local game server: the login's progress,
// reports sent only above the stored level (a repeat before the push is sent again), the
// pushed progress, the login reset; the advertised mini-game id; the player value 157.
#include <gtest/gtest.h>

#include <optional>

#include "core/GameAgentBase.h"
#include "data/params/Game.h"
#include "data/params/MinigameFramework.h"
#include "minigame/framework/MiniGameData.h"
#include "minigame/framework/MiniGameHelper.h"
#include "minigame/testing/MiniGameTestBed.h"
#include "net/messages/playervalue.pb.h"
#include "player/UserLocalStorageHelper.h"

namespace minigame {
namespace {

using pbproto::MiniGameReqType;

class MiniGameHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.Games("13,500,TapGame,0,\n14,600,TapGame,0,\n");
    bed_.LogIn();
  }
  std::vector<pbproto::MiniGameRequest> Sent() { return bed_.Sent<pbproto::MiniGameRequest>("MiniGameRequest"); }
  MiniGameTestBed bed_;
};

TEST_F(MiniGameHelperTest, ReportsOnlyAboveTheStoredLevelAndThePushMovesIt) {
  auto& data = bed_.Agent().Get<MiniGameData>();
  EXPECT_EQ(MiniGameHelper::GetInt(MiniGameReqType::MiniGameReqPass, 500), 2);  // from the login's push
  EXPECT_EQ(MiniGameHelper::GetInt(MiniGameReqType::MiniGameReqDraw, 500), 1);
  EXPECT_EQ(MiniGameHelper::GetInt(static_cast<MiniGameReqType>(7), 500), 0);
  EXPECT_EQ(MiniGameHelper::GetInt(MiniGameReqType::MiniGameReqPass, 600), 0);

  MiniGameHelper::CallSer(MiniGameReqType::MiniGameReqPass, 500, 2);  // equal: nothing
  MiniGameHelper::CallSer(MiniGameReqType::MiniGameReqPass, 500, 1);  // lower: nothing
  bed_.Loop().Settle();
  EXPECT_TRUE(Sent().empty());

  // Two reports of level 3 in one frame: both go, the stored value has not moved yet.
  MiniGameHelper::CallSer(MiniGameReqType::MiniGameReqPass, 500, 3);
  MiniGameHelper::CallSer(MiniGameReqType::MiniGameReqPass, 500, 3);
  bool dirtyInPushFrame = false;
  bed_.Player().WatchFrames([&] {
    if (data.IsDirty() && MiniGameHelper::GetInt(MiniGameReqType::MiniGameReqPass, 500) == 3) dirtyInPushFrame = true;
  });
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return dirtyInPushFrame; }));
  bed_.Player().StopWatching();
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].reqType, MiniGameReqType::MiniGameReqPass);
  EXPECT_EQ(sent[0].ID, 500);
  EXPECT_EQ(sent[0].Level, 3);
  bed_.Loop().Settle();
  MiniGameHelper::CallSer(MiniGameReqType::MiniGameReqPass, 500, 3);  // now equal: nothing
  // The first win of level 1 of a game without record always goes.
  MiniGameHelper::CallSer(MiniGameReqType::MiniGameReqPass, 600, 1);
  bed_.Loop().Settle();
  ASSERT_EQ(Sent().size(), 3u);
  EXPECT_EQ(Sent()[2].ID, 600);
}

TEST_F(MiniGameHelperTest, InitPushReplacesAndTheLoginResetDropsTheLastAccountsProgress) {
  auto& data = bed_.Agent().Get<MiniGameData>();
  bed_.Push("MiniGameNotify", R"({"isInit": false, "infoList": [{"ID": 600, "Level": 4, "DrawLevel": 0}]})");
  EXPECT_EQ(data._miniInfo.size(), 2u);
  bed_.Push("MiniGameNotify", R"({"isInit": true, "infoList": [{"ID": 700, "Level": 1, "DrawLevel": 1}]})");
  EXPECT_EQ(data._miniInfo.size(), 1u);
  EXPECT_EQ(MiniGameHelper::GetInt(MiniGameReqType::MiniGameReqPass, 500), 0);
  // Before another account's login nothing of this one stays to compare a report with.
  core::GameAgentBase::ResetDatas();
  EXPECT_FALSE(data.IsInited());
  EXPECT_TRUE(data._miniInfo.empty());
}

TEST_F(MiniGameHelperTest, AdvertisedIdFromGuideSwitchDefaultAndDeviceValue) {
  struct Case {
    bool guide;
    std::int32_t defaultId;
    std::optional<std::int32_t> device;
    std::int32_t saved, noSave;
  };
  const Case cases[] = {
      {true, 13, std::nullopt, 13, 13}, {true, 13, 14, 14, 13}, {true, 13, 0, 13, 13},
      {true, -2, -5, -2, -2},           {false, 13, 14, 0, 0},
  };
  const bool guide = config::ClientParameterTable::EnableMiniGameGuide;
  const std::int32_t def = config::ClientParameterTable::DefaultMiniGameId;
  for (const Case& c : cases) {
    config::ClientParameterTable::EnableMiniGameGuide = c.guide;
    config::ClientParameterTable::DefaultMiniGameId = c.defaultId;
    player::UserLocalStorageHelper::Clear();
    player::UserLocalStorageHelper::Init("1001");
    if (c.device)
      player::UserLocalStorageHelper::SetInt(config::ClientParameterTable::MiniGameAutoKeySave, *c.device,
                                             core::DataValidityType::Permanent);
    EXPECT_EQ(MiniGameHelper::MiniGameId(), c.saved) << c.defaultId;
    EXPECT_EQ(MiniGameHelper::MiniGameIdNoSave(), c.noSave) << c.defaultId;
  }
  config::ClientParameterTable::EnableMiniGameGuide = guide;
  config::ClientParameterTable::DefaultMiniGameId = def;
}

TEST_F(MiniGameHelperTest, PlayerModelValueSentOnlyForAMiniGameRow) {
  const std::int32_t def = config::ClientParameterTable::DefaultMiniGameId;
  config::ClientParameterTable::DefaultMiniGameId = 99;  // no row
  MiniGameHelper::SendSetPlayerValue();
  config::ClientParameterTable::DefaultMiniGameId = 13;
  MiniGameHelper::SendSetPlayerValue();
  config::ClientParameterTable::DefaultMiniGameId = def;
  bed_.Loop().Settle();
  const auto sent = bed_.Sent<pbproto::PlayerValueSetRequest>("PlayerValueSetRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, pbproto::PlayerValueType::PlayerValuePlayerModel);
  EXPECT_EQ(sent[0].subType, 0);
  EXPECT_EQ(sent[0].value, 13u);
}

}  // namespace
}  // namespace minigame
