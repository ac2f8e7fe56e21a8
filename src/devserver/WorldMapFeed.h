// The game server's world-map area feed, computed from a map fixture instead
// of fixed script answers: SlgWorldEnterRequest gets the world snapshot
// (castles, owner camps, marches, scouts); each SlgReportAOIRequest gets, per
// unit class, one list notification of the units whose tile centre entered the
// reported rectangle (edges included) and one SlgDestroyAoiUnitNotify per unit
// that left it (all four zeros: no area, every unit leaves); SlgUnitDetailRequest
// gets the fixture's detail of the tile, else SlgDetailInvalidNotify. What each
// session has been sent is kept per session and forgotten at its next enter.
//
//   std::string error;
//   auto feed = devserver::WorldMapFeed::LoadFile("testdata/server/worldmap-area.json", &error);
//   devserver::WorldMapFeed::Attach(server, std::move(feed));
//
// Fixture:
//   { "worldCenter": [0, 0],                            // the lowest vertex of tile (0, 0)
//     "castles": [ {SlgCastleTinyInfoNotify fields} ], "ownerCamps": [...], "coaches": [...], "scouts": [...],
//     "units":   [ {"message": "SlgAoiMonsterUnitInfoNotify", "fields": {"TileIndex": 65538, "UnitId": 3}} ],
//     "details": [ {"message": "SlgMonsterDetailNotify", "fields": {"TileIndex": 65538, "UnitId": 3}} ] }
// Units name a class ending in "UnitInfoNotify" and a TileIndex; fields may use the script placeholders.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/GameServer.h"

namespace devserver {

class WorldMapFeed {
 public:
  // Nothing, with the reason in *error, for broken JSON, an unknown key or class, or a unit without a tile.
  static std::shared_ptr<WorldMapFeed> Parse(std::string_view text, std::string* error);
  static std::shared_ptr<WorldMapFeed> LoadFile(const std::string& path, std::string* error);
  // The server asks the feed first for every request (a null feed is ignored).
  static void Attach(GameServer& server, std::shared_ptr<WorldMapFeed> feed);

  bool Handle(GameSessionId session, std::string_view request, const nlohmann::json& fields, std::vector<FeedPush>& pushes);
  // The centre of a tile around the fixture's world centre.
  std::pair<float, float> TileCentre(std::int32_t tileIndex) const;

 private:
  struct Unit {
    std::string message;
    nlohmann::json fields;
    std::int32_t tileIndex = 0;
  };

  void Report(GameSessionId session, const nlohmann::json& fields, std::vector<FeedPush>& pushes);

  float _centreX = 0, _centreY = 0;
  nlohmann::json _castles = nlohmann::json::array(), _ownerCamps = nlohmann::json::array();
  nlohmann::json _coaches = nlohmann::json::array(), _scouts = nlohmann::json::array();
  std::vector<Unit> _units;
  std::map<std::int32_t, FeedPush> _details;
  std::map<GameSessionId, std::set<std::int32_t>> _sent;
};

}  // namespace devserver
