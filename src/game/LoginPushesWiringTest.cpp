#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ArtifactStarTable.h"
#include "config/HeroAwakeTable.h"
#include "config/HeroStarTable.h"
#include "config/PayStoreTable.h"
#include "config/TrialTable.h"
#include "core/GameAgent.h"
#include "data/ReadStream.h"
#include "devserver/GameScript.h"
#include "game/testing/BootedGameTest.h"
#include "game/testing/SourceTree.h"
#include "gear/equipment/EquipData.h"
#include "net/ProtoDispatcherNode.h"
#include "net/messages/Descriptor.h"
#include "net/messages/equip.pb.h"
#include "net/messages/player.pb.h"

namespace game {
namespace {

// The pushes of the demo account's accepted login, as the local game server sends them.
std::vector<const pbproto::MessageDescriptor*> LoginPushes() {
  std::string error;
  auto script = devserver::GameScript::LoadFile(game::testing::SourceDir() + "/testdata/server/session.json", &error);
  EXPECT_TRUE(script) << error;
  std::vector<const pbproto::MessageDescriptor*> out;
  if (!script) return out;
  for (const devserver::ScriptAnswer& answer : script->answers) {
    if (!answer.request || std::string(answer.request->name) != "GameLoginRequest" || !answer.when.is_null()) continue;
    for (const devserver::ScriptPush& push : answer.pushes)
      if (push.message) out.push_back(push.message);
    break;
  }
  return out;
}

class LoginPushesWiringTest : public BootedGameTest {};

// Through the real start-up, before any screen asks for a node: every class the login pushes has
// a handler on the agent's dispatcher, so no push of the login state is dropped unread (the gear
// nodes were made only on a screen's first request, after the login had pushed them).
TEST_F(LoginPushesWiringTest, EveryPushOfTheDemoLoginHasAHandlerBeforeTheLogin) {
  const auto pushes = LoginPushes();
  ASSERT_FALSE(pushes.empty());
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  net::ProtoDispatcher& dispatcher = *agent->Get<net::ProtoDispatcherNode>().dispatcher;
  for (const pbproto::MessageDescriptor* message : pushes) {
    const net::ProtoChannel* channel = dispatcher.FindChannel(message->id);
    EXPECT_TRUE(channel && channel->ListenerCount() > 0) << message->name << " reaches no handler";
  }

  // The equipment push lands in the equipment node the screens read.
  pbproto::EquipNotify push;
  push.isInit = true;
  pbproto::EquipInfo piece;
  piece.EquipUid = "e1";
  piece.EquipID = 1;
  push.infoList.push_back(piece);
  dispatcher.Dispatch(push);
  const auto& pieces = agent->Get<gear::EquipData>().infolist;
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].EquipUid, "e1");
}

// Rows of a season-capped table: a header line, three empty description lines, then the rows.
template <class TableT>
void LoadSeasonRows(const std::string& header, const std::vector<std::string>& rows) {
  std::string csv = header + "\n\n\n\n";
  for (const std::string& row : rows) csv += row + "\n";
  TableT::Instance().Unload();
  TableT::Instance().LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
}

// The growth tables load before any profile has arrived, so their season caps come from the
// profile push: each push applies its season to the trial floors, hero stars, hero awakening and
// artifact stars.
TEST_F(LoginPushesWiringTest, EveryProfilePushAppliesItsSeasonToTheGrowthTablesCaps) {
  LoadSeasonRows<config::TrialTable>("ID,Season", {"1,1", "2,2", "3,4"});
  LoadSeasonRows<config::HeroStarTable>("Star,Season", {"5,1", "6,2", "7,4"});
  LoadSeasonRows<config::HeroAwakeTable>("Level,Season", {"1,1", "2,2", "3,4"});
  LoadSeasonRows<config::ArtifactStarTable>("Star,NeedSeason", {"1,1", "2,2", "3,4"});
  net::ProtoDispatcher& dispatcher = *core::GameAgent::Default()->Get<net::ProtoDispatcherNode>().dispatcher;
  const struct {
    std::int32_t season, trial, star, awake, artifactStar;
  } cases[] = {{2, 2, 6, 2, 2}, {4, 3, 7, 3, 3}, {1, 1, 5, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.season);
    pbproto::PlayerInfoNotify push;
    pbproto::PlayerInfo info;
    info.playerUid = "1001";
    info.seasonID = c.season;
    push.playerInfo = info;
    dispatcher.Dispatch(push);
    EXPECT_EQ(config::TrialTable::Instance().MaxTrial, c.trial);
    EXPECT_EQ(config::HeroStarTable::Instance().MaxStar, c.star);
    EXPECT_EQ(config::HeroAwakeTable::Instance().MaxAwake, c.awake);
    EXPECT_EQ(config::ArtifactStarTable::Instance().MaxStar, c.artifactStar);
  }
  // The next start-up reads the sample rows again.
  config::TrialTable::Instance().Unload();
  config::HeroStarTable::Instance().Unload();
  config::HeroAwakeTable::Instance().Unload();
  config::ArtifactStarTable::Instance().Unload();
}

// The shop tabs keep only the goods of the running platform (the headless client runs as the
// native web build): a goods row for WeChat alone is in no tab.
TEST_F(LoginPushesWiringTest, ShopTabsLeaveOutTheGoodsOfOtherPlatforms) {
  auto& goods = config::PayStoreTable::Instance();
  goods.Unload();
  const std::string csv =
      "GoodsID,Lab,PlatformTags\n\n\n\n"
      "g_all,1,All\ng_web,1,NativeWebGL\ng_wechat,1,Wechat\ng_not_web,1,\"All,NativeWebGL\"\n";
  goods.LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
  const std::vector<std::string>* tab = goods.GetGoodsByLab(1);
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(*tab, (std::vector<std::string>{"g_all", "g_web"}));
  goods.Unload();  // the next start-up reads the sample rows again
}

}  // namespace
}  // namespace game
