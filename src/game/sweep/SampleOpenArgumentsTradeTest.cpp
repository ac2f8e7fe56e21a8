// The pawn shop's, the trade voyage's and the championship betting round's sample entries against
// the packed sample tables: each entry opens over the season whose tables it reads, and the state
// its push brings names rows that season's tables hold, so that the screens show names, prices and
// texts rather than empty fields.
#include "game/sweep/SampleOpenArguments.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>

#include "activity/ActParam.h"
#include "activity/events/PawnShopData.h"
#include "companion/trade/TradeData.h"
#include "companion/trade/TradeHelper.h"
#include "config/ActivityDiamondShipMap.h"
#include "config/ActivityDiamondShipMapPredict.h"
#include "config/ActivityPawnShopMerchant.h"
#include "config/ActivityPawnShopMerchantType.h"
#include "config/ActivityPawnShopTabloidItem.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/testing/PackedTables.h"
#include "contest/champ/ChampData.h"
#include "contest/champ/ChampHelper.h"
#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "core/GameHomeContext.h"
#include "devserver/GameScript.h"
#include "devserver/MessageJson.h"
#include "game/testing/BootedGameTest.h"
#include "net/ProtoDispatcherNode.h"
#include "net/ServerTime.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/Codec.h"
#include "net/messages/pawnshop.pb.h"
#include "platform/engine/testing/TestPlayer.h"

namespace game {
namespace {

constexpr std::int64_t kNow = 1750003200;

class SampleOpenArgumentsTradeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    module_.AddNode<net::ServerTime>().AddNode<activity::PawnShopData>().AddNode<companion::TradeData>();
    module_.AddNode<contest::ChampData>().AddNode<contest::ChampPlayerData>();
    // The entries' pushes reach the nodes through the agent's dispatcher, as the start-up sets it.
    core::AgentModule::SetDispatchNode<net::ProtoDispatcherNode>();
    core::GameAgentBase::DestroyAll();
    agent_ = &core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &module_);
    agent_->SetDefault();
    agent_->Get<net::ServerTime>().SetServerTime(kNow * 1000000000);  // as the login's clock sets it
    packed_.Load(typeid(config::ActivitySeasonTable));
  }
  void TearDown() override {
    activity::PawnShopHelper::ActSeasonId = 0;
    companion::TradeHelper::ActSeasonID = 100100;
    core::GameAgentBase::DestroyAll();
    player_.Step(1.0 / 30);
  }

  // The entry of `name`, with its host season's tables loaded as the sweep loads them, after its
  // push is delivered.
  SampleOpenArgument Prepare(const std::string& name) {
    const auto sample = SampleOpenArguments::Find(name);
    EXPECT_TRUE(sample) << name;
    if (!sample) return {};
    if (sample->hostSeason > 0) {
      auto* season = const_cast<config::ActivitySeason*>(config::ActivitySeasonTable::Instance().Get(sample->hostSeason));
      EXPECT_TRUE(season) << name << ": no season row " << sample->hostSeason;
      if (season) {
        platform::Task<> load = packed_.Manager().LoadNests(season, false);
        player_.Step(1.0 / 30);
        EXPECT_TRUE(load.IsCompleted()) << name;
        if (load.IsCompleted()) load.Result();
      }
    }
    if (sample->before) sample->before();
    DeliverCues(sample->cues);
    return *sample;
  }

  platform::TestPlayer player_;
  core::AgentModule module_{"SampleOpenArgumentsTradeTest"};
  core::GameAgent* agent_ = nullptr;
  config::PackedTables packed_;
};

// Every dialog of the pawn shop opens over its play page, which sets the season; the pieces on
// the shelf (from the local server's answer to the page's start), the closed deals and the
// newspaper each name rows of that season's tables.
TEST_F(SampleOpenArgumentsTradeTest, ThePawnShopsPushesNameRowsOfItsSeasonsTables) {
  const auto main = SampleOpenArguments::Find("PawnShopMainDialog");
  ASSERT_TRUE(main);
  ASSERT_GT(main->hostSeason, 0);
  for (const char* name : {"PawnShopShelfDialog", "PawnShopDealDialog", "PawnShopSettlementDialog", "PawnShopNewspaperDialog"}) {
    const auto sample = SampleOpenArguments::Find(name);
    ASSERT_TRUE(sample) << name;
    EXPECT_EQ(sample->host, "PawnShopMainDialog") << name;
    EXPECT_EQ(sample->hostSeason, main->hostSeason) << name;
  }
  activity::PawnShopHelper::ActSeasonId = main->hostSeason;  // as the play page's open sets it
  const activity::PawnShopData& data = agent_->Get<activity::PawnShopData>();
  const auto filled = [](const activity::PawnShopGoodsInfo& info, const std::string& what) {
    EXPECT_FALSE(info.Name.empty()) << what;
    EXPECT_FALSE(info.QualityName.empty()) << what;
    EXPECT_FALSE(info.State.empty()) << what;
    EXPECT_FALSE(info.Desc.empty()) << what;
  };

  // The shelf lists the pieces of the visit the local server answers the play page's start with.
  std::string error;
  const auto script = devserver::GameScript::LoadFile("testdata/server/trade-screens.json", &error);
  ASSERT_TRUE(script) << error;
  pbproto::PawnShopRequest start;
  start.TplId = main->hostSeason;
  start.ReqType = pbproto::PawnShopRequestType::PawnShopTradeOptionType_Start;
  const auto startFields = devserver::MessageJson::Decode(pbproto::PawnShopRequest::kDescriptor, pbproto::Encode(start), &error);
  ASSERT_TRUE(startFields) << error;
  const devserver::ScriptAnswer* answer = script->FindAnswer(pbproto::PawnShopRequest::kDescriptor, *startFields);
  ASSERT_TRUE(answer) << "no answer to the start of season " << main->hostSeason;
  const auto resolve = devserver::ScriptPlaceholders(nullptr, kNow * 1000000000);
  for (const devserver::ScriptPush& push : answer->pushes) {
    const auto body = devserver::MessageJson::Encode(*push.message, push.fields, resolve, &error);
    ASSERT_TRUE(body) << error;
    if (push.message == &pbproto::PawnShopMainNotify::kDescriptor) {
      pbproto::PawnShopMainNotify visit;
      ASSERT_TRUE(pbproto::Decode(*body, visit));
      agent_->Get<activity::PawnShopData>().OnPawnShopMainNotify(visit);
    }
  }
  Prepare("PawnShopShelfDialog");
  ASSERT_EQ(data.Items().size(), 2u);
  EXPECT_LT(data.Items()[0].CreateTime, data.Items()[1].CreateTime) << "the shelf lists the oldest first";
  for (const pbproto::PawnShopInventoryItem& piece : data.Items())
    filled(activity::PawnShopHelper::GetGoodsInfo(&piece), piece.UID);
  ASSERT_TRUE(data.CurMerchant);
  EXPECT_TRUE(activity::PawnShopHelper::GetMerchantType(data.CurMerchant->ID()));
  EXPECT_TRUE(activity::PawnShopHelper::GetMerchantConfig(data.CurMerchant->ClientId()));
  EXPECT_EQ(activity::PawnShopHelper::StaminaCost(), 2);
  EXPECT_EQ(activity::PawnShopHelper::StaminaMax(0), 20);

  // A trinket bought from the sailor goes to the deal dialog, a figure out of a bought box to the
  // settlement: both name their piece.
  const struct {
    const char* name;
    pbproto::PawnShopItemType origin;
  } deals[] = {{"PawnShopDealDialog", pbproto::PawnShopItemType::PawnShopItemType_Trinkets},
               {"PawnShopSettlementDialog", pbproto::PawnShopItemType::PawnShopItemType_BlindBoxes}};
  for (const auto& deal : deals) {
    Prepare(deal.name);
    ASSERT_TRUE(data.SellInfo) << deal.name;
    EXPECT_EQ(data.SellInfo->OriginItemType(), deal.origin) << deal.name;
    ASSERT_TRUE(data.SellInfo->Item) << deal.name;
    filled(activity::PawnShopHelper::GetGoodsInfo(*data.SellInfo->Item), deal.name);
  }

  Prepare("PawnShopNewspaperDialog");
  ASSERT_TRUE(data.TabloidInfo);
  EXPECT_GE(data.TabloidInfo->RemainingBoostTimes(), 1) << "a newspaper without boosts closes at once";
  const config::ActivityPawnShopTabloidItem* news =
      activity::PawnShopHelper::GetActivityPawnShopTabloidItem(data.TabloidInfo->TabloidConfId());
  ASSERT_TRUE(news);
  for (const std::string* tip : {&news->Tips1, &news->Tips2, &news->Tips3, &news->Tips4}) EXPECT_FALSE(tip->empty());
}

// The voyage's hub takes the trade season at the open and its map opens over it; the voyage the
// push brings is on a map whose points and forecast the season's tables hold, one point for each
// the map screen draws and enough for the dice thrown.
TEST_F(SampleOpenArgumentsTradeTest, TheVoyageIsOnAMapOfTheTradeSeason) {
  const auto road = SampleOpenArguments::Find("TradeRoadDialog");
  ASSERT_TRUE(road);
  EXPECT_EQ(road->host, "TradeMainDialog");
  const auto hub = Prepare("TradeMainDialog");
  const auto* param = std::any_cast<activity::ActParam>(&hub.args);
  ASSERT_TRUE(param);
  auto* season = const_cast<config::ActivitySeason*>(config::ActivitySeasonTable::Instance().Get(param->seasonID));
  ASSERT_TRUE(season);
  platform::Task<> load = packed_.Manager().LoadNests(season, false);  // as the hub's readiness loads them
  player_.Step(1.0 / 30);
  ASSERT_TRUE(load.IsCompleted());
  companion::TradeHelper::ActSeasonID = param->seasonID;

  const companion::TradeData& trade = agent_->Get<companion::TradeData>();
  ASSERT_TRUE(trade.Info());
  const pbproto::DiamondShipMapInfo* map = trade.GetMapInfo();
  ASSERT_TRUE(map);
  const auto* points = companion::TradeHelper::GetActivityDiamondShipMap(map->mapId);
  ASSERT_TRUE(points);
  EXPECT_EQ(points->size(), 14u) << "the map screen draws fourteen points";
  std::int32_t steps = 0;
  for (const pbproto::DiamondShipDiceInfo& dice : map->diceInfo) steps += dice.dicePoint;
  EXPECT_GT(steps, 0);
  EXPECT_LE(steps, static_cast<std::int32_t>(points->size()));
  const config::ActivityDiamondShipMapPredict* forecast = companion::TradeHelper::GetDiamondShipMapPredict(map->mapId);
  ASSERT_TRUE(forecast);
  EXPECT_GE(forecast->PredictMulti.size(), 2u);
  EXPECT_FALSE(forecast->Talk.empty());
}

// The betting round's pop-up comes after the qualifier, with a pairing open for bets.
TEST_F(SampleOpenArgumentsTradeTest, TheBettingRoundComesAfterTheQualifierWithAPairingOpen) {
  Prepare("ChampGuessADDialog");
  const pbproto::ChampRoundInfo* round = agent_->Get<contest::ChampPlayerData>().BetRoundInfo();
  ASSERT_TRUE(round);
  EXPECT_TRUE(round->PlayerInfo1);
  EXPECT_TRUE(round->PlayerInfo2);
  EXPECT_GE(net::ServerTimeHelper::unixTime(), contest::ChampHelper::QualityEndTime());
  EXPECT_TRUE(agent_->Get<contest::ChampPlayerData>().HasNewBetFlag());
}

}  // namespace
}  // namespace game
