// The local game server's script: the players it knows (by the token of their
// session) and, for each request class, the pushes that answer it. Loaded from
// JSON fixture files (testdata/server/*.json); every message is checked against
// the schema when the script loads, so a typo fails at once with its place.
//
//   std::string error;
//   auto script = devserver::GameScript::LoadFile("testdata/server/login.json", &error);
//   if (!script) Log(error);
//
// Format:
//   {
//     "players":   [ {"token": "t-ann", "uid": "1001", "name": "Ann"} ],
//     "heartbeat": true,                      // answer HeartbeatRequest by itself (default true)
//     "checkBattleEnd": true,                 // refuse a BattleEndRequest whose check code is wrong
//     "answers": [
//       { "request": "GameLoginRequest",
//         "when":    {"regionID": 1},          // optional: fields the request must have
//         "pushes":  [ {"message": "GameLoginNotify", "fields": {"isSuccess": true}},
//                      {"message": "SystemTipNotify", "fields": {"content": "hi"}, "repeat": 3},
//                      {"message": "PlayerInfoNotify", "fields": {"playerInfo": {"ClanUid": "c-9"}},
//                       "overLast": true},             // the last PlayerInfoNotify sent, one field changed
//                      {"badFrame": "truncated-body"} ],
//         "then":    "close" }                 // optional: "close" or "drop" the session afterwards
//       { "request": "GameLoginRequest", "also": true,
//         "pushes":  [ {"message": "TurntableNotify", "fields": {...}} ] }
//     ],
//     "cues": [
//       { "cue": "clan-joined", "pushes": [ {"message": "ClanMemberNotify", "fields": {...}} ] }
//     ]
//   }
// The first answer whose request and "when" match is used. An answer marked "also" is never
// chosen: its pushes follow those of the answer given (or the server's own), for every request
// its "when" matches, so that a feature's own script adds to the login state another script
// answers. A BattleEndRequest answer names the result it answers ("when": {"passed": true}), so
// that a lost battle never gets a won one's award. A cue is what the server sends of its own
// accord at a moment its driver names (GameServer::Cue): a leader accepting the player into his
// clan, a deal closing, a season opening; its pushes go to every logged-in session. Field values follow
// MessageJson; the placeholders are "$player.uid", "$player.name" (the session's
// player), "$now.s", "$now.ms", "$now.ns" (the server clock), each with an optional whole
// offset in its own unit ("$now.s+3600", "$now.ms-500"), and "$request.<field>" (a top-level
// field of the request being answered, e.g. "$request.targetPlayerUid"; a push naming a field
// the request lacks is not sent, with an error logged, unless the placeholder gives a default
// after a bar, "$request.param2|0", for an optional field the client leaves out when unset).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/BadFrames.h"
#include "devserver/MessageJson.h"

namespace pbproto {
struct MessageDescriptor;
}

namespace devserver {

// A player the server knows; a session is this player when it connects with the token.
struct ScriptPlayer {
  std::string token;
  std::string uid;
  std::string name;
  // The account's creation time (Unix seconds), which the battle end's check code covers.
  std::uint32_t createTime = 0;
};

struct ScriptPush {
  const pbproto::MessageDescriptor* message = nullptr;  // null for a bad frame
  nlohmann::json fields;
  int repeat = 1;
  // "overLast": true: the fields are laid over those of the last push of the class the session
  // was sent (its object fields field by field), so that a change of one field keeps the rest.
  bool overLast = false;
  std::optional<BadFrame> badFrame;
};

enum class ScriptThen { None, Close, Drop };

struct ScriptAnswer {
  const pbproto::MessageDescriptor* request = nullptr;
  nlohmann::json when;  // null: any request of the class
  std::vector<ScriptPush> pushes;
  ScriptThen then = ScriptThen::None;
  // How many times one session may be given this answer (0: any number); past it the request
  // goes to the next matching answer (a refusal, say), as a server refuses a claim beyond its allowance.
  int times = 0;
  // Sent after the chosen answer's pushes rather than chosen itself ("also": true).
  bool also = false;
};

// Pushes the server sends of its own accord when its driver names the cue (GameServer::Cue).
struct ScriptCue {
  std::string name;
  std::vector<ScriptPush> pushes;
};

// Resolves the script's placeholders for one session (player may be null: its
// fields are then empty) at the server time `nowNs` (Unix nanoseconds).
PlaceholderResolver ScriptPlaceholders(const ScriptPlayer* player, std::int64_t nowNs, const nlohmann::json* request = nullptr);

// `over`'s fields laid over `base` (a push marked "overLast" over the last one of its class): an
// object field of both is laid over in turn, any other field of `over` (a number, a text, a list)
// takes the place of `base`'s.
nlohmann::json OverlayFields(nlohmann::json base, const nlohmann::json& over);

class GameScript {
 public:
  // Nothing, with the reason and its place in *error, for broken JSON, an unknown
  // key, class, field or placeholder, or a value of the wrong kind.
  static std::optional<GameScript> Parse(std::string_view text, std::string* error);
  static std::optional<GameScript> LoadFile(const std::string& path, std::string* error);

  // Adds the other script's players and answers after this one's.
  void Append(const GameScript& other);

  // The first answer for a request of this class with these fields, or null; with `used` (the
  // answers a session was given, by count) an answer given its "times" already is passed over.
  const ScriptAnswer* FindAnswer(const pbproto::MessageDescriptor& request, const nlohmann::json& fields,
                                 const std::map<const ScriptAnswer*, int>* used = nullptr) const;
  // The "also" answers whose request and "when" match, in the order they were added.
  std::vector<const ScriptAnswer*> FindAlso(const pbproto::MessageDescriptor& request, const nlohmann::json& fields) const;
  const ScriptPlayer* FindPlayer(std::string_view token) const;
  // The cue of that name, or null (the first one when several scripts name it).
  const ScriptCue* FindCue(std::string_view name) const;

  std::vector<ScriptPlayer> players;
  std::vector<ScriptAnswer> answers;
  std::vector<ScriptCue> cues;
  bool heartbeat = true;
  // BattleEndRequests are checked against their check code (BattleEndCheck.h);
  // a wrong one is answered BattleEndNotify {IsSuccess false, endType BattleEndTimeCheck}
  // before any answer, and one that holds with no answer for its result is accepted on the
  // server's own: BattleEndNotify {IsSuccess true, param1 of the request}, without awards.
  bool checkBattleEnd = false;
};

}  // namespace devserver
