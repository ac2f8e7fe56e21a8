/*
 * Plays server pushes from a script file into the client's own dispatcher, as encoded message
 * bodies. PushLogin takes chosen pushes from a login answer, and DeliverCues plays named cues;
 * both resolve placeholders against the current server time. The default agent must already exist.
 * A failed ASSERT leaves only the function it is in, so pushes already dispatched stay in effect
 * and the caller runs on.
 */
#include "game/testing/BootedGameTest.h"

#include <cstddef>
#include <cstdint>

#include "core/GameAgent.h"
#include "devserver/GameScript.h"
#include "devserver/MessageJson.h"
#include "game/testing/SourceTree.h"
#include "net/ProtoDispatcherNode.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/Codec.h"
#include "net/messages/player.pb.h"
#include "player/PlayerData.h"

namespace game {

void BootedGameTest::PushLogin(const std::set<std::string>& names, const std::string& scriptName) {
  std::string error;
  auto script = devserver::GameScript::LoadFile(testing::SourceDir() + "/testdata/server/" + scriptName, &error);
  ASSERT_TRUE(script) << error;
  net::ProtoDispatcher& dispatcher = *core::GameAgent::Default()->Get<net::ProtoDispatcherNode>().dispatcher;
  // The 64-bit factor keeps large products in range: 1700000000 becomes 1700000000000000000, below
  // the signed limit of about 9.2e18.
  const devserver::PlaceholderResolver resolve =
      devserver::ScriptPlaceholders(nullptr, net::ServerTimeHelper::unixTime() * std::int64_t{1000000000});
  std::set<std::string> pushed;
  for (const devserver::ScriptAnswer& answer : script->answers) {
    // Only an answer to GameLoginRequest without a condition counts, and the break below stops at
    // the first one.
    if (!answer.request || std::string(answer.request->name) != "GameLoginRequest" || !answer.when.is_null()) continue;
    for (const devserver::ScriptPush& push : answer.pushes) {
      // Pushes go out in script order, not in the order of the set.
      if (!push.message || !names.contains(push.message->name)) continue;
      auto body = devserver::MessageJson::Encode(*push.message, push.fields, resolve, &error);
      ASSERT_TRUE(body) << push.message->name << ": " << error;
      dispatcher.Dispatch(push.message->id, *body);
      pushed.insert(push.message->name);
    }
    break;
  }
  // Only requested names enter the set, so a difference means a missing push: for names {A, B} and
  // a script with A alone, A is still dispatched and then this fails.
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
  // Cues play in the caller's order, and a name listed twice is delivered twice.
  for (const std::string& name : cues) {
    const devserver::ScriptCue* cue = script->FindCue(name);
    ASSERT_NE(cue, nullptr) << "no cue " << name << " in " << scriptName;
    for (const devserver::ScriptPush& push : cue->pushes) {
      ASSERT_TRUE(push.message) << name;
      // A copy, so the overlay below leaves the script's own fields unchanged.
      nlohmann::json fields = push.fields;
      if (push.overLast) {
        // The server lays such a push over the last one of its class it sent the session; here the
        // client's own profile stands for it, the one record the cues change so.
        ASSERT_EQ(push.message, &pbproto::PlayerInfoNotify::kDescriptor) << name << ": no last " << push.message->name;
        pbproto::PlayerInfoNotify last;
        // Read anew for each push, so a profile change made by an earlier push is part of the
        // base. Encoding and decoding turn the profile into the JSON that OverlayFields takes.
        last.playerInfo = agent->Get<player::PlayerData>().info;
        auto base = devserver::MessageJson::Decode(*push.message, pbproto::Encode(last), &error);
        ASSERT_TRUE(base) << name << ": " << error;
        fields = devserver::OverlayFields(std::move(*base), push.fields);
      }
      auto body = devserver::MessageJson::Encode(*push.message, fields, resolve, &error);
      ASSERT_TRUE(body) << name << ": " << push.message->name << ": " << error;
      dispatcher.Dispatch(push.message->id, *body);
    }
  }
}

}  // namespace game
