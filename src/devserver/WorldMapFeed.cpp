/*
 * Turns a JSON map fixture into answers for three world-map requests. Parse fills the snapshot
 * lists, the units and the details by tile; Attach registers a handler that passes requests to
 * Handle, which appends pushes and says whether the request was its own. The fixture data does not
 * change after that, so the sent tiles of each session are the one thing requests alter. Report
 * compares those tiles with the units inside the reported rectangle, and the enter request empties
 * them so that the next report starts afresh.
 */
#include "devserver/WorldMapFeed.h"

#include <fstream>
#include <sstream>

#include "core/Log.h"
#include "net/messages/MessageRegistry.h"

namespace devserver {

namespace detail_WorldMapFeed {

using nlohmann::json;

// Returns false so that a check can record its reason and leave in one statement; with a null
// error the text is dropped.
bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

// Checks the entries in order and stops at the first bad one, leaving the earlier ones in out;
// Parse then drops the whole list. An entry without fields gets an empty object and so fails at
// the tile check.
bool ReadMessages(const json& list, const std::string& key, std::vector<FeedPush>& out, std::string* error) {
  if (!list.is_array()) return Fail(error, "\"" + key + "\" is a list");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const json& entry = list[i];
    const std::string where = key + "[" + std::to_string(i) + "]";
    if (!entry.is_object() || !entry.contains("message") || !entry["message"].is_string()) {
      return Fail(error, where + " needs a \"message\" class name");
    }
    FeedPush push{entry["message"].get<std::string>(), entry.value("fields", json::object())};
    if (!pbproto::MessageRegistry::Schema().FindByName(push.message)) {
      return Fail(error, where + ": unknown message " + push.message);
    }
    if (!push.fields.is_object() || !push.fields.contains("TileIndex") || !push.fields["TileIndex"].is_number_integer()) {
      return Fail(error, where + " needs an integer TileIndex");
    }
    out.push_back(std::move(push));
  }
  return true;
}

// Reads a missing or non-numeric bound as 0, so a report without any bounds counts as the
// four-zero case in Report.
float Number(const json& fields, const char* key) {
  const auto it = fields.find(key);
  return it != fields.end() && it->is_number() ? it->get<float>() : 0.0f;
}

}  // namespace detail_WorldMapFeed

std::shared_ptr<WorldMapFeed> WorldMapFeed::Parse(std::string_view text, std::string* error) {
  using namespace detail_WorldMapFeed;
  // The false argument makes broken text come back as a discarded value instead of an exception.
  const json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    Fail(error, "the map fixture is no JSON object");
    return nullptr;
  }
  auto feed = std::make_shared<WorldMapFeed>();
  for (const auto& [key, value] : j.items()) {
    if (key == "worldCenter") {
      if (!value.is_array() || value.size() < 2 || !value[0].is_number() || !value[1].is_number()) {
        Fail(error, "\"worldCenter\" is two numbers");
        return nullptr;
      }
      feed->_centreX = value[0].get<float>();
      feed->_centreY = value[1].get<float>();
    } else if (key == "castles" || key == "ownerCamps" || key == "coaches" || key == "scouts") {
      if (!value.is_array()) {
        Fail(error, "\"" + key + "\" is a list");
        return nullptr;
      }
      (key == "castles"      ? feed->_castles
       : key == "ownerCamps" ? feed->_ownerCamps
       : key == "coaches"    ? feed->_coaches
                             : feed->_scouts) = value;
    } else if (key == "units" || key == "details") {
      std::vector<FeedPush> list;
      if (!ReadMessages(value, key, list, error)) return nullptr;
      for (FeedPush& push : list) {
        // Read before the fields are moved into the unit below.
        const auto tile = push.fields["TileIndex"].get<std::int32_t>();
        if (key == "units") {
          const std::string suffix = "UnitInfoNotify";
          // A name that is just the suffix is refused too. This check is also what lets Report cut
          // the last six characters of a class name without a length test.
          if (push.message.size() <= suffix.size() ||
              push.message.compare(push.message.size() - suffix.size(), suffix.size(), suffix) != 0) {
            Fail(error, "units: " + push.message + " is no unit class");
            return nullptr;
          }
          feed->_units.push_back({push.message, std::move(push.fields), tile});
        } else {
          // Assigning by tile means the last of several details for one tile wins.
          feed->_details[tile] = std::move(push);
        }
      }
    } else {
      Fail(error, "unknown key \"" + key + "\"");
      return nullptr;
    }
  }
  return feed;
}

std::shared_ptr<WorldMapFeed> WorldMapFeed::LoadFile(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot read " + path;
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto feed = Parse(text.str(), error);
  if (!feed && error) *error = path + ": " + *error;
  return feed;
}

void WorldMapFeed::Attach(GameServer& server, std::shared_ptr<WorldMapFeed> feed) {
  if (!feed) return;
  // The handler's copy of the shared pointer keeps the feed, and the sent tiles with it, alive as
  // long as the handler exists.
  server.AddFeed([feed](GameSessionId session, std::string_view request, const nlohmann::json& fields,
                        std::vector<FeedPush>& pushes) { return feed->Handle(session, request, fields, pushes); });
}

std::pair<float, float> WorldMapFeed::TileCentre(std::int32_t tileIndex) const {
  // The high 16 bits are x and the low 16 bits y, both signed, so negative tiles work. Tile 65538
  // is 0x10002, thus x 1 and y 2; around centre (0, 0) it lies at ((1 - 2) * 1.3125, (1 + 2) *
  // 0.875 + 0.875) = (-1.3125, 3.5). The last 0.875 lifts the point from the tile's lowest vertex
  // to its centre.
  const auto bits = static_cast<std::uint32_t>(tileIndex);
  const float x = static_cast<std::int16_t>(bits >> 16), y = static_cast<std::int16_t>(bits & 0xFFFFu);
  return {_centreX + (x - y) * 1.3125f, _centreY + (x + y) * 0.875f + 0.875f};
}

bool WorldMapFeed::Handle(GameSessionId session, std::string_view request, const nlohmann::json& fields,
                          std::vector<FeedPush>& pushes) {
  if (request == "SlgWorldEnterRequest") {
    _sent[session].clear();
    pushes.push_back({"SlgWorldInfosNotify",
                      {{"CastleTinyInfoList", _castles},
                       {"CampInfoList", _ownerCamps},
                       {"CoachInfoList", _coaches},
                       {"ScoutInfoList", _scouts}}});
    return true;
  }
  if (request == "SlgReportAOIRequest") {
    Report(session, fields, pushes);
    return true;
  }
  if (request == "SlgUnitDetailRequest") {
    const std::int32_t tile = fields.value("TileIndex", 0);
    const auto it = _details.find(tile);
    if (it != _details.end()) {
      pushes.push_back(it->second);
    } else {
      pushes.push_back({"SlgDetailInvalidNotify", {{"TileIndex", tile}}});
    }
    return true;
  }
  return false;
}

void WorldMapFeed::Report(GameSessionId session, const nlohmann::json& fields, std::vector<FeedPush>& pushes) {
  using detail_WorldMapFeed::Number;
  const float minX = Number(fields, "MinX"), maxX = Number(fields, "MaxX");
  const float minY = Number(fields, "MinY"), maxY = Number(fields, "MaxY");
  const bool none = minX == 0 && maxX == 0 && minY == 0 && maxY == 0;
  std::set<std::int32_t>& sent = _sent[session];
  std::set<std::int32_t> inside;
  // New units, one list per class in the order the classes first appear.
  std::vector<std::string> order;
  std::map<std::string, nlohmann::json> lists;
  for (const Unit& unit : _units) {
    const auto [cx, cy] = TileCentre(unit.tileIndex);
    if (none || cx < minX || cx > maxX || cy < minY || cy > maxY) continue;
    // Recorded before the sent check: a unit that stays in view must be in inside, or the loop
    // over sent would report it as gone. sent itself is not touched here, so two new units on one
    // tile both go out.
    inside.insert(unit.tileIndex);
    if (sent.count(unit.tileIndex)) continue;
    const std::string list = unit.message.substr(0, unit.message.size() - 6) + "ListNotify";  // "...Notify" -> "...ListNotify"
    if (!lists.count(list)) order.push_back(list);
    // push_back turns the null value of a new map entry into an array.
    lists[list].push_back(unit.fields);
  }
  for (const std::string& list : order) {
    if (!pbproto::MessageRegistry::Schema().FindByName(list)) {
      core::Log::Warn("[GameServer] no list class " + list + " for the area feed");
      continue;
    }
    pushes.push_back({list, {{"InfoList", lists[list]}}});
  }
  for (const std::int32_t tile : sent) {
    if (!inside.count(tile)) pushes.push_back({"SlgDestroyAoiUnitNotify", {{"TileIndex", tile}}});
  }
  // Must come last, since the loop above needs the tiles of the previous report.
  sent = std::move(inside);
}

}  // namespace devserver
