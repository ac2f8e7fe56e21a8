#include "game/testing/BootedGameTest.h"

#include <cstddef>
#include <cstdint>

#include "core/GameAgent.h"
#include "devserver/GameScript.h"
#include "devserver/MessageJson.h"
#include "game/testing/SourceTree.h"
#include "net/ProtoDispatcherNode.h"
#include "net/ServerTimeHelper.h"
#include "player/PlayerData.h"

namespace game {

void BootedGameTest::PushLogin(const std::set<std::string>& names, const std::string& scriptName) {
  std::string error;
  auto script = devserver::GameScript::LoadFile(testing::SourceDir() + "/testdata/server/" + scriptName, &error);
  ASSERT_TRUE(script) << error;
  net::ProtoDispatcher& dispatcher = *core::GameAgent::Default()->Get<net::ProtoDispatcherNode>().dispatcher;
  const devserver::PlaceholderResolver resolve =
      devserver::ScriptPlaceholders(nullptr, net::ServerTimeHelper::unixTime() * std::int64_t{1000000000});
  std::set<std::string> pushed;
  for (const devserver::ScriptAnswer& answer : script->answers) {
    if (!answer.request || std::string(answer.request->name) != "GameLoginRequest" || !answer.when.is_null()) continue;
    for (const devserver::ScriptPush& push : answer.pushes) {
      if (!push.message || !names.contains(push.message->name)) continue;
      auto body = devserver::MessageJson::Encode(*push.message, push.fields, resolve, &error);
      ASSERT_TRUE(body) << push.message->name << ": " << error;
      dispatcher.Dispatch(push.message->id, *body);
      pushed.insert(push.message->name);
    }
    break;
  }
  EXPECT_EQ(pushed, names) << "pushes missing from the demo login";
}

void DeliverCues(const std::vector<std::string>& cues, const std::string& scriptName) {
  std::string error;
  auto script = devserver::GameScript::LoadFile(testing::SourceDir() + "/testdata/server/" + scriptName, &error);
  ASSERT_TRUE(script) << error;
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  net::ProtoDispatcher& dispatcher = *agent->Get<net::ProtoDispatcherNode>().dispatcher;
  const devserver::ScriptPlayer player{"t-ann", agent->Get<player::PlayerData>().GetPlayerUID(),
                                       agent->Get<player::PlayerData>().info.playerName};
  const devserver::PlaceholderResolver resolve =
      devserver::ScriptPlaceholders(&player, net::ServerTimeHelper::unixTime() * std::int64_t{1000000000});
  for (const std::string& name : cues) {
    const devserver::ScriptCue* cue = script->FindCue(name);
    ASSERT_NE(cue, nullptr) << "no cue " << name << " in " << scriptName;
    for (const devserver::ScriptPush& push : cue->pushes) {
      ASSERT_TRUE(push.message) << name;
      auto body = devserver::MessageJson::Encode(*push.message, push.fields, resolve, &error);
      ASSERT_TRUE(body) << name << ": " << push.message->name << ": " << error;
      dispatcher.Dispatch(push.message->id, *body);
    }
  }
}

}  // namespace game
