/*
 * Builds a game agent from the player, clan and world-map nodes and drives it against a scripted
 * local server by stepping frames. The constructor makes that agent the default one, LogIn opens
 * the session, and Push then sends to the session opened last, so LogIn has to come first. The
 * ASSERT checks in LogIn and Push end only the helper itself: the calling test runs on unless it
 * checks for a fatal failure.
 */
#include "worldmap/testing/WorldMapTestBed.h"

#include <gtest/gtest.h>

#include <memory>

#include "clan/ClanData.h"
#include "clan/ClanMemberData.h"
#include "clan/UnionData.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "core/GameHomeContext.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/PacketHelper.h"
#include "net/ProtoDispatcherNode.h"
#include "net/messages/player.pb.h"
#include "player/AdditionData.h"
#include "player/PlayerData.h"
#include "worldmap/model/SlgAssembleData.h"
#include "worldmap/model/SlgCommendationData.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/model/SlgFinalizationData.h"
#include "worldmap/model/SlgMarkData.h"
#include "worldmap/model/SlgRepairData.h"
#include "worldmap/model/SlgSearchData.h"
#include "worldmap/model/SlgWarningData.h"
#include "worldmap/model/UnionPolicyData.h"
#include "worldmap/model/ZoneQuestData.h"
#include "worldmap/world/SlgSystems.h"
#include "worldmap/world/SlgWorldDriver.h"

namespace worldmap {

WorldMapTestBed::WorldMapTestBed(std::vector<std::string> scripts) : loop_(std::move(scripts)) {
  net::RegisterNetModule();
  SlgSystems::PlaceWorldSystems();
  module_.AddNode<player::PlayerData>()
      .AddNode<player::AdditionData>()
      .AddNode<clan::UnionData>()
      .AddNode<clan::ClanData>()
      .AddNode<clan::ClanMemberData>()
      .AddNode<SlgData>()
      .AddNode<SlgMarkData>()
      .AddNode<SlgSearchData>()
      .AddNode<SlgWorldDriver>()
      .AddNode<UnionPolicyData>()
      .AddNode<SlgAssembleData>()
      .AddNode<SlgAssitantData>()
      .AddNode<SlgCommendationData>()
      .AddNode<SlgCommendationCentralCastleRewardData>()
      .AddNode<SlgCommendationSearchData>()
      .AddNode<SlgRepairData>()
      .AddNode<SlgWarningData>()
      .AddNode<ZoneQuestData>()
      .AddNode<SlgFinalizationData>();
  // Agents left by an earlier test go first, so the default agent set below belongs to this bed.
  // The new agent is given a pointer to module_, which therefore has to outlive it.
  core::GameAgentBase::DestroyAll();
  agent_ = &core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &module_);
  agent_->SetDefault();
}

WorldMapTestBed::~WorldMapTestBed() {
  // The agents go while loop_ and module_ still exist, since members are destroyed only after this
  // body; the extra frame then runs without any agent.
  core::GameAgentBase::DestroyAll();
  loop_.StepFrames(1);
}

SlgData& WorldMapTestBed::Slg() { return agent_->Get<SlgData>(); }

void WorldMapTestBed::LogIn(const std::string& token) {
  auto& net = agent_->Get<net::NetClientNode>();
  loop_.StepFrames(1);
  auto task = net::NetProtoBridge::ConnectAsync(net.mainConn, loop_.Server().Address(token));
  ASSERT_TRUE(loop_.StepUntil([&] { return task.IsCompleted(); }));
  // Result is read only once the task has completed, which the line above has checked.
  ASSERT_TRUE(task.Result());
  net::NetProtoBridge::Send(net.mainConn, pbproto::GameLoginRequest());
  // A held profile is the sign that the login was answered; Settle then lets the traffic that
  // follows it land.
  ASSERT_TRUE(loop_.StepUntil([&] { return agent_->Get<player::PlayerData>().HasProfile(); }));
  loop_.Settle();
}

void WorldMapTestBed::Push(std::string_view message, std::string_view fieldsJson) {
  ASSERT_TRUE(loop_.Server().PushJson(loop_.LastSession(), message, fieldsJson)) << message;
  loop_.Settle();
}

bool WorldMapTestBed::WaitFor(std::string_view requestName, std::size_t count) {
  // The count covers all requests of that name the server holds, not just new ones: to wait for a
  // second one, pass 2. The outcome is returned and not asserted, so the caller has to check it.
  return loop_.StepUntil([&] { return loop_.Server().ReceivedOf(requestName).size() >= count; });
}

}  // namespace worldmap
