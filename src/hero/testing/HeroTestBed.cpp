/*
 * Builds the hero state on top of the player test bed and offers helpers that turn plain values
 * into the JSON and CSV text the client normally receives. The constructor resets the shared
 * services, registers the hero module, creates the nodes and then points the service hooks at this
 * bed. Pushed items land in the item node, and the ownedItems hook reads them back from there for
 * the hero rules. The hooks and tables are process-wide, so the destructor resets them before the
 * members they refer to are destroyed.
 */
#include "hero/testing/HeroTestBed.h"

#include <gtest/gtest.h>

#include "config/AttribTable.h"
#include "config/GroupAdditionTable.h"
#include "config/HeroAwakeTable.h"
#include "config/HeroBondAttributeTable.h"
#include "config/HeroBondConditionTable.h"
#include "config/HeroBondSkillTable.h"
#include "config/HeroBondTable.h"
#include "config/HeroGradeTable.h"
#include "config/HeroLevelTable.h"
#include "config/HeroRecommendTable.h"
#include "config/HeroStarTable.h"
#include "config/HeroTable.h"
#include "config/ItemTable.h"
#include "config/MasterTable.h"
#include "config/SkillTable.h"
#include "config/SkinStarTable.h"
#include "config/SkinTable.h"
#include "core/GameAgent.h"
#include "core/HomeHeroSystem.h"
#include "hero/data/HeroBondData.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroFlagsSystem.h"
#include "hero/data/HeroMaxData.h"
#include "hero/data/HeroModule.h"
#include "hero/data/HeroPlanData.h"
#include "hero/data/HeroServices.h"
#include "hero/data/MasterData.h"
#include "hero/data/SkinData.h"
#include "item/ItemData.h"

namespace hero {

HeroTestBed::HeroTestBed() : player_({"testdata/server/player.json", "testdata/server/hero.json"}) {
  // Must come before the hooks are assigned below, or it would clear them again.
  HeroServices::Reset();
  HeroFlagsSystem::ResetSources();
  RegisterHeroModule(module_);
  core::GameAgent& agent = player_.Agent();
  agent.Get<HeroData>();
  agent.Get<HeroPlanData>();
  agent.Get<HeroBondData>();
  agent.Get<HeroMaxData>();
  agent.Get<SkinData>();
  agent.Get<MasterData>();
  agent.GetSystem<core::HomeHeroSystem>();
  agent.Get<item::ItemData>();
  // The item node's records, as the start-up wiring reads them.
  HeroServices::Get().ownedItems = [this] {
    // A new list is copied from the node on every call, so items pushed later are seen and the
    // result does not point into the node.
    std::vector<HeroOwnedItem> owned;
    for (const pbproto::ItemInfo& info : player_.Agent().Get<item::ItemData>().itemInfos)
      owned.push_back({info.ItemUid, info.ItemID, info.Num, info.IsNew});
    return owned;
  };
  HeroServices::Get().showTip = [this](std::string_view key) { tips.emplace_back(key); };
}

// Both hooks capture this bed, so they are dropped here, while the player bed and its agent still
// exist.
HeroTestBed::~HeroTestBed() {
  HeroServices::Reset();
  HeroFlagsSystem::ResetSources();
  UnloadTables();
}

// Grade, level and spacing are fixed text that HeroListScreenBed::Hero searches for and replaces,
// so the two must change together. The uid is inserted without escaping.
std::string HeroTestBed::Hero(std::string_view uid, std::int32_t id, std::int32_t star, std::int32_t seat, std::int64_t force,
                              std::string_view extra) {
  std::string s = "{\"HeroUid\": \"" + std::string(uid) + "\", \"HeroID\": " + std::to_string(id) +
                  ", \"Star\": " + std::to_string(star) + ", \"Grade\": 0, \"Level\": 1, \"Seat\": " + std::to_string(seat) +
                  ", \"Force\": " + std::to_string(force) + ", \"CreateTime\": 0, \"AltarCellID\": 0";
  // The extra text is bare fields such as "Name": 1, without braces or a leading comma, since the
  // separator is added here.
  if (!extra.empty()) s += ", " + std::string(extra);
  return s + "}";
}

// An empty list still sends the notify, with an empty infoList.
void HeroTestBed::SetItems(const std::vector<HeroOwnedItem>& items) {
  std::string list;
  for (const HeroOwnedItem& i : items) {
    if (!list.empty()) list += ", ";
    list += "{\"ItemUid\": \"" + i.uid + "\", \"ItemID\": " + std::to_string(i.id) + ", \"Num\": " + std::to_string(i.num) +
            ", \"IsNew\": " + (i.isNew ? "true" : "false") + "}";
  }
  Push("ItemNotify", "{\"isInit\": true, \"infoList\": [" + list + "]}");
}

void HeroTestBed::WaitRequests(std::string_view name, std::size_t count) {
  // ASSERT_TRUE needs a function returning void. On a time-out it records a fatal failure but
  // leaves only this function, so the calling test runs on unless it checks.
  ASSERT_TRUE(player_.Loop().StepUntil([&] { return player_.Loop().Server().ReceivedOf(name).size() >= count; })) << name;
}

void HeroTestBed::LoadHeroes(std::string_view rows) {
  // A row needs eleven cells, the four texts included, as in 101,1,0,3,6,0,,Ann,a,a2,m, where the
  // empty seventh is the Mutex list.
  std::string csv =
      "ID,Race,IsRare,InitStar,MaxStar,SeaonId,Mutex,Name,Icon,Icon2,ShowModel\n"
      "int32,int32,int32,int32,int32,int32,list<int32>,string,string,string,string\n"
      "id,race,rare,init,max,season,mutex,name,icon,icon2,model\n,,,,,,,,,,\n";
  csv += rows;
  player::LoadCsvText(config::HeroTable::Instance(), csv);
}

// The tables are singletons, so rows left loaded would be seen by the next test. A table that
// tests newly load has to be added here.
void HeroTestBed::UnloadTables() {
  config::HeroTable::Instance().Unload();
  config::HeroStarTable::Instance().Unload();
  config::HeroAwakeTable::Instance().Unload();
  config::HeroGradeTable::Instance().Unload();
  config::HeroLevelTable::Instance().Unload();
  config::HeroBondTable::Instance().Unload();
  config::HeroBondAttributeTable::Instance().Unload();
  config::HeroBondConditionTable::Instance().Unload();
  config::HeroBondSkillTable::Instance().Unload();
  config::HeroRecommendTable::Instance().Unload();
  config::ItemTable::Instance().Unload();
  config::MasterTable::Instance().Unload();
  config::SkillTable::Instance().Unload();
  config::SkinTable::Instance().Unload();
  config::SkinStarTable::Instance().Unload();
  config::GroupAdditionTable::Instance().Unload();
  config::AttribTable::Instance().Unload();
}

}  // namespace hero
