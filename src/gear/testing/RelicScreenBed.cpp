/*
 * Loads small relic tables for the relic screens and builds the pushes that give the player relics
 * and a season. The relic rows a test passes in also decide the star rows, which are derived from
 * the relic IDs so that the two tables agree. Relic makes one record, Relics sends a joined list
 * of them, and Season goes through the player profile instead. The destructor closes the screens
 * and then empties the five shared tables.
 */
#include "gear/testing/RelicScreenBed.h"

#include "config/DrawPoolTable.h"
#include "config/RelicLevelTable.h"
#include "config/RelicStarTable.h"
#include "config/RelicSuitTable.h"
#include "config/RelicTable.h"
#include "core/GameAgent.h"
#include "gear/relics/RelicData.h"
#include "gear/relics/ui/RelicScreens.h"
#include "player/testing/PlayerTestBed.h"

namespace gear {

RelicScreenBed::RelicScreenBed(std::vector<ui::DialogType> types, const std::string& relicRows) : GearPackageBed("Treasure") {
  RegisterRelicScreenWidgets();
  AddScreens(std::move(types));
  Agent().Get<RelicData>();
  player::LoadCsvText(config::RelicTable::Instance(),
                      "ID,@Name,Icon,Quality,Type,Season,Suit\nint32,string,string,int32,RelicType,int32,int32\n"
                      "a,b,c,d,e,f,g\n,,,,,,\n" +
                          relicRows);
  std::string stars;
  std::istringstream rows(relicRows);
  // Each relic row yields two star rows from its first field: "1,Crown,..." adds "1,0,5" and
  // "1,1,8". A blank line has no ID and is skipped, as it would otherwise add star rows without a
  // relic.
  for (std::string line; std::getline(rows, line);) {
    const std::string id = line.substr(0, line.find(','));
    if (!id.empty()) stars += id + ",0,5\n" + id + ",1,8\n";
  }
  player::LoadCsvText(config::RelicStarTable::Instance(), "RelicID,Star,NeedPiece\nint32,int32,int32\na,b,c\n,,\n" + stars);
  // The empty third cell is the item list, so no level costs items; the last cell is the star
  // needed, as in "3,2,,1", where level 2 of quality 3 needs star 1.
  player::LoadCsvText(config::RelicLevelTable::Instance(),
                      "Quality,Level,NeedItems,NeedStar\nint32,int32,list<int32>,int32\na,b,c,d\n,,,\n"
                      "3,0,,0\n3,1,,0\n3,2,,1\n4,0,,0\n4,1,,0\n4,2,,1\n");
  // Only the header is loaded, so no suit has a skill whatever the Suit column of the relic rows
  // says.
  player::LoadCsvText(config::RelicSuitTable::Instance(), "ID,Star,SkillID\nint32,int32,int32\na,b,c\n,,\n");
  player::LoadCsvText(config::DrawPoolTable::Instance(), "ID,MaxNum\nint32,int32\na,b\n,\n71,5\n72,5\n73,5\n");
}

RelicScreenBed::~RelicScreenBed() {
  // The screens go before the tables they were opened on.
  CloseScreens();
  for (auto* t : std::initializer_list<data::Table<>*>{&config::RelicTable::Instance(), &config::RelicStarTable::Instance(),
                                                       &config::RelicLevelTable::Instance(), &config::RelicSuitTable::Instance(),
                                                       &config::DrawPoolTable::Instance()}) {
    t->Unload();
  }
}

void RelicScreenBed::Relics(const std::string& list, bool init) {
  Push("RelicNotify", std::string("{\"isInit\": ") + (init ? "true" : "false") + ", \"infoList\": [" + list + "]}");
}

// `fragments` is sent under the key Piece, and Mul is always 0.
std::string RelicScreenBed::Relic(std::int32_t id, std::int32_t star, std::int32_t level, std::int32_t fragments) {
  return "{\"RelicID\": " + std::to_string(id) + ", \"Star\": " + std::to_string(star) + ", \"Level\": " + std::to_string(level) +
         ", \"Piece\": " + std::to_string(fragments) + ", \"Mul\": 0}";
}

// The push names player 1001, whoever the test logged in.
void RelicScreenBed::Season(std::int32_t season) {
  Push("PlayerInfoNotify", "{\"playerInfo\": {\"playerUid\": \"1001\", \"seasonID\": " + std::to_string(season) + "}}");
}

}  // namespace gear
