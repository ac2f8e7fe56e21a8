#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameAgent.h"
#include "devserver/GameScript.h"
#include "game/testing/BootedGameTest.h"
#include "game/testing/SourceTree.h"
#include "gear/equipment/EquipData.h"
#include "net/ProtoDispatcherNode.h"
#include "net/messages/Descriptor.h"
#include "net/messages/equip.pb.h"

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

}  // namespace
}  // namespace game
