/*
 * Turns a JSON text into a checked script and answers lookups on it. Parse walks the top-level
 * keys and hands each answer, cue and push to a helper, passing down a place such as
 * "answers[0].pushes[1]" that the error message begins with; the first failure ends the load. Push
 * fields are tried out at load through ScriptPlaceholders with sample values. The finders return
 * pointers into the script's own vectors, so scripts are to be joined with Append before such
 * pointers are kept.
 */
#include "devserver/GameScript.h"

#include <fstream>
#include <set>
#include <sstream>

#include "net/messages/Descriptor.h"
#include "net/messages/MessageRegistry.h"

namespace devserver {

namespace detail_GameScript {

using nlohmann::json;

bool Fail(std::string* error, const std::string& where, const std::string& what) {
  if (error) *error = where + ": " + what;
  return false;
}

// Refuses keys that the format does not have, so that a misspelt key is not silently ignored.
bool OnlyKeys(const json& object, std::initializer_list<std::string_view> keys, const std::string& where, std::string* error) {
  for (const auto& [key, value] : object.items()) {
    bool known = false;
    for (std::string_view k : keys) known = known || key == k;
    if (!known) return Fail(error, where, "unknown key \"" + key + "\"");
  }
  return true;
}

bool String(const json& object, const char* key, std::string& out, const std::string& where, std::string* error) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return Fail(error, where, std::string("needs the text \"") + key + "\"");
  out = it->get<std::string>();
  return true;
}

const pbproto::MessageDescriptor* Message(const json& object, const char* key, const std::string& where, std::string* error) {
  std::string name;
  if (!String(object, key, name, where, error)) return nullptr;
  const auto* d = pbproto::MessageRegistry::Schema().FindByName(name);
  if (d == nullptr) Fail(error, where, "unknown message \"" + name + "\"");
  return d;
}

// Encodes once with sample values, which checks fields, kinds and placeholders.
bool CheckFields(const pbproto::MessageDescriptor& d, const json& fields, const std::string& where, std::string* error) {
  const ScriptPlayer sample{"", "0", "x"};
  // A clock of today's order, so that a time before "now" ("$now.s-100000") fits an unsigned field.
  constexpr std::int64_t kSampleNowNs = 1'700'000'000'000'000'000;
  // A request field is not known before the request comes: a text, a number and a flag
  // are tried in its place, then a request without the fields, whose placeholders' defaults
  // stand in ("$request.IsTop|false"), for a push that takes fields of several kinds; the first
  // error is reported when none fits.
  std::string first;
  // The key "*" makes the resolver give the same value for every request field, ahead of a
  // default, so only the last, empty object brings the defaults into play. With "$request.n|0" in
  // a number field, the text try fails, the 0 fits and the load passes. All request placeholders
  // of one push get the same kind in a try, which is why a push mixing a text and a number needs
  // defaults.
  for (const json& request : {json{{"*", ""}}, json{{"*", 0}}, json{{"*", false}}, json::object()}) {
    std::string why;
    if (MessageJson::Encode(d, fields, ScriptPlaceholders(&sample, kSampleNowNs, &request), &why)) return true;
    if (first.empty()) first = why;
  }
  return Fail(error, where, first);
}

bool ParsePush(const json& j, ScriptPush& push, const std::string& where, std::string* error) {
  if (!j.is_object()) return Fail(error, where, "a push is an object");
  if (!OnlyKeys(j, {"message", "fields", "repeat", "badFrame", "overLast"}, where, error)) return false;
  if (const auto it = j.find("overLast"); it != j.end()) {
    if (!it->is_boolean()) return Fail(error, where, "\"overLast\" is true or false");
    push.overLast = it->get<bool>();
    if (push.overLast && j.contains("badFrame")) return Fail(error, where, "a bad frame changes no push");
  }
  if (const auto it = j.find("repeat"); it != j.end()) {
    // The range is tested on the 64-bit value, since get<int> on a larger number could cut it down
    // to something that looks valid. A value such as 2.0 is refused too, being a float to the JSON
    // library.
    if (!it->is_number_integer() || it->get<std::int64_t>() < 1 || it->get<std::int64_t>() > 100000) {
      return Fail(error, where, "\"repeat\" is a count from 1 to 100000");
    }
    push.repeat = it->get<int>();
  }
  if (j.contains("badFrame")) {
    std::string name;
    if (!String(j, "badFrame", name, where, error)) return false;
    push.badFrame = BadFrameByName(name);
    if (!push.badFrame) return Fail(error, where, "unknown bad frame \"" + name + "\"");
    if (j.contains("fields")) return Fail(error, where, "a bad frame has no fields");
    // A bad frame may still name the message whose id its header carries.
    if (j.contains("message") && !(push.message = Message(j, "message", where, error))) return false;
    return true;
  }
  push.message = Message(j, "message", where, error);
  if (push.message == nullptr) return false;
  push.fields = j.value("fields", json::object());
  if (!push.fields.is_object()) return Fail(error, where, "\"fields\" is an object");
  return CheckFields(*push.message, push.fields, where, error);
}

bool ParseAnswer(const json& j, ScriptAnswer& answer, const std::string& where, std::string* error) {
  if (!j.is_object()) return Fail(error, where, "an answer is an object");
  if (!OnlyKeys(j, {"request", "when", "pushes", "then", "times", "also"}, where, error)) return false;
  answer.request = Message(j, "request", where, error);
  if (answer.request == nullptr) return false;
  if (const auto it = j.find("when"); it != j.end()) {
    if (!it->is_object()) return Fail(error, where, "\"when\" is an object of fields");
    // The condition is checked as if it were the request itself, so a misspelt field such as
    // "parm" fails the load with the place "answers[0].when".
    if (!CheckFields(*answer.request, *it, where + ".when", error)) return false;
    answer.when = *it;
  }
  if (const auto it = j.find("then"); it != j.end()) {
    const std::string then = it->is_string() ? it->get<std::string>() : "";
    if (then == "close") {
      answer.then = ScriptThen::Close;
    } else if (then == "drop") {
      answer.then = ScriptThen::Drop;
    } else {
      return Fail(error, where, "\"then\" is \"close\" or \"drop\"");
    }
  }
  if (const auto it = j.find("times"); it != j.end()) {
    if (!it->is_number_integer() || it->get<std::int64_t>() < 1 || it->get<std::int64_t>() > 1000000)
      return Fail(error, where, "\"times\" is a whole number from 1");
    answer.times = static_cast<int>(it->get<std::int64_t>());
  }
  if (const auto it = j.find("also"); it != j.end()) {
    if (!it->is_boolean()) return Fail(error, where, "\"also\" is true or false");
    answer.also = it->get<bool>();
    // Comes after "then" and "times" are read, because it looks at their parsed values. A written
    // "times" is at least 1, so a count above 0 means the key was there.
    if (answer.also && (answer.then != ScriptThen::None || answer.times > 0))
      return Fail(error, where, "an \"also\" answer takes no \"then\" or \"times\"");
  }
  // A battle's end is answered by the result it reports: one answer for every end would give a
  // lost battle the award of a won one.
  if (std::string_view(answer.request->name) == "BattleEndRequest" && !answer.also &&
      !(answer.when.is_object() && answer.when.contains("passed"))) {
    return Fail(error, where, "a BattleEndRequest answer names the result it answers (\"when\": {\"passed\": ...})");
  }
  const json pushes = j.value("pushes", json::array());
  if (!pushes.is_array()) return Fail(error, where, "\"pushes\" is an array");
  for (std::size_t i = 0; i < pushes.size(); ++i) {
    ScriptPush push;
    if (!ParsePush(pushes[i], push, where + ".pushes[" + std::to_string(i) + "]", error)) return false;
    answer.pushes.push_back(std::move(push));
  }
  return true;
}

bool ParseCue(const json& j, ScriptCue& cue, const std::string& where, std::string* error) {
  if (!j.is_object()) return Fail(error, where, "a cue is an object");
  if (!OnlyKeys(j, {"cue", "pushes"}, where, error)) return false;
  if (!String(j, "cue", cue.name, where, error)) return false;
  if (cue.name.empty()) return Fail(error, where, "a cue has a name");
  const json pushes = j.value("pushes", json::array());
  // An answer may have no pushes, say just to close the session, but a cue does nothing except
  // push, so an empty one is refused.
  if (!pushes.is_array() || pushes.empty()) return Fail(error, where, "\"pushes\" is an array of at least one push");
  for (std::size_t i = 0; i < pushes.size(); ++i) {
    ScriptPush push;
    if (!ParsePush(pushes[i], push, where + ".pushes[" + std::to_string(i) + "]", error)) return false;
    cue.pushes.push_back(std::move(push));
  }
  return true;
}

}  // namespace detail_GameScript

// Copies the uid, the name and the request's fields into the returned function, so it may outlive
// the player and the request it was given. The time is fixed as well: the "$now" placeholders
// resolved through one function see the same clock. An empty result tells the caller that the key
// is unknown or that the request lacks the field.
PlaceholderResolver ScriptPlaceholders(const ScriptPlayer* player, std::int64_t nowNs, const nlohmann::json* request) {
  std::string uid = player ? player->uid : "";
  std::string name = player ? player->name : "";
  nlohmann::json fields = request ? *request : nlohmann::json::object();
  return [uid = std::move(uid), name = std::move(name), nowNs,
          fields = std::move(fields)](std::string_view key) -> std::optional<nlohmann::json> {
    if (key == "player.uid") return uid;
    if (key == "player.name") return name;
    // "request.<field>": a top-level field of the request being answered ("*" stands for any field).
    // "request.<field>|<default>": the default (a JSON value, or else a text) where the request
    // leaves the field out, as an optional field the client sends only when set.
    if (key.starts_with("request.")) {
      std::string_view rest = key.substr(8);
      std::optional<nlohmann::json> fallback;
      // Splits at the first bar, so a default may hold bars itself: "request.a|b|c" is the field
      // "a" with the text "b|c".
      if (const std::size_t bar = rest.find('|'); bar != std::string_view::npos) {
        const std::string text(rest.substr(bar + 1));
        // Parsing without exceptions lets a default that is not JSON stand as plain text: "0"
        // becomes a number, "false" a flag, "none" a text. A text that reads as a number has to
        // keep its JSON quotes.
        nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
        fallback = value.is_discarded() ? nlohmann::json(text) : std::move(value);
        rest = rest.substr(0, bar);
      }
      const std::string field(rest);
      if (!fields.is_object()) return fallback;
      // The field's own value comes before the wildcard, and both before the default, so a default
      // never hides a value the request carries, not even a null.
      if (auto it = fields.find(field); it != fields.end()) return *it;
      if (auto any = fields.find("*"); any != fields.end()) return *any;
      return fallback;
    }
    // "now.s", "now.ms", "now.ns", each optionally with a whole offset in its own unit: "now.s+3600", "now.ms-5".
    std::int64_t offset = 0;
    const std::size_t sign = key.find_first_of("+-");
    if (sign != std::string_view::npos) {
      const std::string_view digits = key.substr(sign + 1);
      // At most 18 digits keep the offset under 10^18, so building it cannot overflow, and added
      // to a present clock of about 1.7 * 10^18 ns it stays inside 64 bits. A second sign lands
      // among the digits and is refused, as in "now.s+-5".
      if (digits.empty() || digits.size() > 18 || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
      }
      for (const char c : digits) offset = offset * 10 + (c - '0');
      if (key[sign] == '-') offset = -offset;
      key = key.substr(0, sign);
    }
    // The clock is divided down before the offset is added, which keeps the offset in the unit
    // named. At 1'700'000'000'000'000'000 ns, "now.s-100000" has its key cut to "now.s" and gives
    // 1'700'000'000 - 100'000 = 1'699'900'000.
    if (key == "now.ns") return nowNs + offset;
    if (key == "now.ms") return nowNs / 1000000 + offset;
    if (key == "now.s") return nowNs / 1000000000 + offset;
    return std::nullopt;
  };
}

// Fills a local script and returns it only once the last cue has passed, so a caller gets a whole
// script or none. Each section may be left out: "{}" is a valid script with the defaults.
std::optional<GameScript> GameScript::Parse(std::string_view text, std::string* error) {
  using detail_GameScript::Fail;
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    Fail(error, "script", "not valid JSON");
    return std::nullopt;
  }
  if (!j.is_object()) {
    Fail(error, "script", "the script is an object");
    return std::nullopt;
  }
  if (!detail_GameScript::OnlyKeys(j, {"players", "heartbeat", "checkBattleEnd", "answers", "cues"}, "script", error))
    return std::nullopt;

  GameScript script;
  if (const auto it = j.find("checkBattleEnd"); it != j.end()) {
    if (!it->is_boolean()) {
      Fail(error, "script", "\"checkBattleEnd\" is true or false");
      return std::nullopt;
    }
    script.checkBattleEnd = it->get<bool>();
  }
  if (const auto it = j.find("heartbeat"); it != j.end()) {
    if (!it->is_boolean()) {
      Fail(error, "script", "\"heartbeat\" is true or false");
      return std::nullopt;
    }
    script.heartbeat = it->get<bool>();
  }
  const nlohmann::json players = j.value("players", nlohmann::json::array());
  if (!players.is_array()) {
    Fail(error, "script", "\"players\" is an array");
    return std::nullopt;
  }
  std::set<std::string> tokens;
  for (std::size_t i = 0; i < players.size(); ++i) {
    const std::string where = "players[" + std::to_string(i) + "]";
    const auto& p = players[i];
    ScriptPlayer player;
    if (!p.is_object()) {
      Fail(error, where, "a player is an object");
      return std::nullopt;
    }
    if (!detail_GameScript::OnlyKeys(p, {"token", "uid", "name", "createTime"}, where, error) ||
        !detail_GameScript::String(p, "token", player.token, where, error) ||
        !detail_GameScript::String(p, "uid", player.uid, where, error)) {
      return std::nullopt;
    }
    if (const auto name = p.find("name"); name != p.end() && name->is_string()) player.name = name->get<std::string>();
    if (const auto created = p.find("createTime"); created != p.end()) {
      // The JSON library holds a parsed whole number without a minus sign as unsigned, so -1 and
      // 1.5 fail the first test. The second comes before the narrowing to 32 bits, where
      // 4294967296 would turn into 0.
      if (!created->is_number_unsigned() || created->get<std::uint64_t>() > 0xFFFFFFFFull) {
        Fail(error, where, "\"createTime\" is an unsigned 32-bit number");
        return std::nullopt;
      }
      player.createTime = created->get<std::uint32_t>();
    }
    // FindPlayer gives the first match, so a second player with the same token could not be
    // reached; the set turns that into a load error.
    if (player.token.empty() || !tokens.insert(player.token).second) {
      Fail(error, where, "each player needs a token of its own");
      return std::nullopt;
    }
    script.players.push_back(std::move(player));
  }
  const nlohmann::json answers = j.value("answers", nlohmann::json::array());
  if (!answers.is_array()) {
    Fail(error, "script", "\"answers\" is an array");
    return std::nullopt;
  }
  for (std::size_t i = 0; i < answers.size(); ++i) {
    ScriptAnswer answer;
    if (!detail_GameScript::ParseAnswer(answers[i], answer, "answers[" + std::to_string(i) + "]", error)) {
      return std::nullopt;
    }
    script.answers.push_back(std::move(answer));
  }
  const nlohmann::json cues = j.value("cues", nlohmann::json::array());
  if (!cues.is_array()) {
    Fail(error, "script", "\"cues\" is an array");
    return std::nullopt;
  }
  std::set<std::string> cueNames;
  for (std::size_t i = 0; i < cues.size(); ++i) {
    ScriptCue cue;
    const std::string where = "cues[" + std::to_string(i) + "]";
    if (!detail_GameScript::ParseCue(cues[i], cue, where, error)) return std::nullopt;
    if (!cueNames.insert(cue.name).second) {
      Fail(error, where, "the cue \"" + cue.name + "\" is named twice");
      return std::nullopt;
    }
    script.cues.push_back(std::move(cue));
  }
  return script;
}

std::optional<GameScript> GameScript::LoadFile(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = path + ": cannot be read";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string why;
  auto script = Parse(text.str(), &why);
  if (!script && error) *error = path + ": " + why;
  return script;
}

// Order decides: FindAnswer takes the first match, so this script's answers win over the other's
// for the same request. Growing the vectors may move their elements, which leaves pointers from
// earlier Find calls, and the keys of a count map, dangling; append before a lookup's result is
// kept.
void GameScript::Append(const GameScript& other) {
  players.insert(players.end(), other.players.begin(), other.players.end());
  answers.insert(answers.end(), other.answers.begin(), other.answers.end());
  cues.insert(cues.end(), other.cues.begin(), other.cues.end());
  // Either script can switch the server's own heartbeat answer off, and below either can switch
  // the battle check on; a script that says nothing leaves the other's choice in force.
  heartbeat = heartbeat && other.heartbeat;
  checkBattleEnd = checkBattleEnd || other.checkBattleEnd;
}

// Walks the answers in script order, so a specific "when" has to stand before a general answer to
// the same request, or the general one takes it. Descriptors are compared by address, which relies
// on the schema registry handing out the same object as the generated class.
const ScriptAnswer* GameScript::FindAnswer(const pbproto::MessageDescriptor& request, const nlohmann::json& fields,
                                           const std::map<const ScriptAnswer*, int>* used) const {
  for (const ScriptAnswer& answer : answers) {
    if (answer.also || answer.request != &request || !MessageJson::Matches(request, fields, answer.when)) continue;
    // Counts belong to the caller and are only read here. With times 2, counts of 0 and 1 let the
    // answer through and 2 passes on to the next match; times 0 skips the test.
    if (used && answer.times > 0) {
      const auto it = used->find(&answer);
      if (it != used->end() && it->second >= answer.times) continue;
    }
    return &answer;
  }
  return nullptr;
}

// Needs no counts, since ParseAnswer refuses "times" on an "also" answer, and it collects all
// matches where FindAnswer stops at one.
std::vector<const ScriptAnswer*> GameScript::FindAlso(const pbproto::MessageDescriptor& request,
                                                      const nlohmann::json& fields) const {
  std::vector<const ScriptAnswer*> out;
  for (const ScriptAnswer& answer : answers) {
    if (answer.also && answer.request == &request && MessageJson::Matches(request, fields, answer.when)) out.push_back(&answer);
  }
  return out;
}

const ScriptCue* GameScript::FindCue(std::string_view name) const {
  for (const ScriptCue& cue : cues) {
    if (cue.name == name) return &cue;
  }
  return nullptr;
}

const ScriptPlayer* GameScript::FindPlayer(std::string_view token) const {
  for (const ScriptPlayer& p : players) {
    if (p.token == token) return &p;
  }
  return nullptr;
}

// Takes the base by value so that it can be changed in place and returned. Laying {"info":{"a":2}}
// over {"info":{"a":1,"b":5},"list":[1,2]} recurses into "info" and gives
// {"info":{"a":2,"b":5},"list":[1,2]}; a "list":[3] in the overlay would replace both entries.
nlohmann::json OverlayFields(nlohmann::json base, const nlohmann::json& over) {
  if (!base.is_object() || !over.is_object()) return over;
  for (const auto& [key, value] : over.items()) {
    const auto it = base.find(key);
    if (it != base.end() && it->is_object() && value.is_object()) {
      *it = OverlayFields(std::move(*it), value);
    } else {
      base[key] = value;
    }
  }
  return base;
}

}  // namespace devserver
