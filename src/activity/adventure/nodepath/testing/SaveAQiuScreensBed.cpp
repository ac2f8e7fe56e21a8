/*
 * Builds the node-path screens' test world on top of a NodePathTestBed: the constructor first
 * hands that bed the list of screens, then points their rows at the test packages, registers the
 * cell classes, adds the scripted server answers and fills the hero and text tables. Tests then
 * deliver heroes as JSON pushes, which reach the client data through the same Deliver path as the
 * base bed's. The hero and text tables are process-wide instances, so the destructor unloads them.
 */
#include "activity/adventure/nodepath/testing/SaveAQiuScreensBed.h"

#include <gtest/gtest.h>

#include "activity/adventure/nodepath/NodePathModule.h"
#include "activity/adventure/nodepath/NodePathScreens.h"
#include "config/HeroTable.h"
#include "config/SystemTipTable.h"
#include "devserver/GameScript.h"
#include "hero/testing/HeroTestBed.h"
#include "hero/ui/UnitRole.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "social/profile/UnitHead.h"
#include "social/rank/ClanBossRankDialog.h"

namespace activity {

namespace detail_SaveAQiuScreensBed {

// A non-empty list replaces the base bed's default screens, so the adventure's own pages and
// screens are listed here before the extra ones.
std::vector<ui::DialogType> ScreenTypes(const std::vector<ui::DialogType>& more) {
  std::vector<ui::DialogType> types = NodePathPageTypes();
  for (ui::DialogType& t : NodePathScreenTypes()) types.push_back(std::move(t));
  for (const ui::DialogType& t : more) types.push_back(t);
  return types;
}

// Four header lines: column names, column types, field names and a row of blanks, one cell for
// each of the five columns. The row "102,1,2,Ben,b.png" therefore loads as id 102, race 1 and coe
// 2.
const char* const kHeroHeader = "ID,Race,ReportCoe,Name,Icon\nint32,int32,double,string,string\nid,race,coe,name,icon\n,,,,\n";

}  // namespace detail_SaveAQiuScreensBed

SaveAQiuScreensBed::SaveAQiuScreensBed(std::vector<std::string> standIns, std::vector<ui::DialogType> more)
    : bed_(std::move(standIns), detail_SaveAQiuScreensBed::ScreenTypes(more)) {
  std::vector<ui::DialogType> screens = NodePathScreenTypes();
  // Moving out of `more` is fine here, because the initializer list has already copied its entries
  // for the base bed.
  for (ui::DialogType& t : more) screens.push_back(std::move(t));
  for (const ui::DialogType& t : screens) {
    ui::UITemplateRow& row = bed_.Bed().Home().Row(t.name);
    row.Package = {"Activity1023_SaveAQiu", "ClanRank", "IconHead", "Common"};
    row.Component = t.name;
  }
  for (const char* package : {"Common", "IconHead", "ClanRank"}) {
    platform::UIPackage::AddPackageFromFile(std::string("testdata/ui/") + package + ".json");
  }
  hero::UnitRole::RegisterAll();
  social::UnitHead::Register();
  social::RegisterClanRankWidgets();
  RegisterNodePathScreenComponents();
  std::string error;
  if (auto script = devserver::GameScript::LoadFile("testdata/server/saveaqiu-screens.json", &error)) {
    Loop().Server().AddScript(*script);
  } else {
    // The failure is recorded without stopping, so the rest of the bed is still set up, only
    // without these scripted answers.
    ADD_FAILURE() << error;
  }
  HeroRows(
      "101,1,1,Ann,a.png\n102,1,2,Ben,b.png\n103,2,1,Cat,c.png\n104,3,0.5,Dan,d.png\n105,1,1,Eli,e.png\n106,2,1,Fay,f.png\n");
  Texts();
}

SaveAQiuScreensBed::~SaveAQiuScreensBed() {
  // Runs before bed_ is destroyed, so the node-path bed is still alive while the tables are
  // emptied.
  config::HeroTable::Instance().Unload();
  // The texts this bed loaded go with it (the suites after it read their own).
  config::SystemTipTable::Instance().Unload();
}

// Rows come without a header, each ended by a newline and holding all five columns, since the
// header is put in front here.
void SaveAQiuScreensBed::HeroRows(const std::string& rows) {
  player::LoadCsvText(config::HeroTable::Instance(), std::string(detail_SaveAQiuScreensBed::kHeroHeader) + rows);
}

void SaveAQiuScreensBed::Texts() {
  player::PlayerTestBed::LoadTexts(
      "ServerName,S{0}\nSaveAQiuBuffNoChooseHero,Pick a hero\n"
      "SaveAQiuChooseHeroTips,Choose {0} heroes\nOneKeyChoose,Choose all\nOneKeyCancel,Clear all\n");
}

void SaveAQiuScreensBed::OwnHeroes(const std::vector<Owned>& heroes) {
  std::string list;
  // The comma goes before every entry but the first, so no heroes gives "infoList": [], still a
  // valid init push. The uid is pasted in unescaped and must hold no quotes or backslashes.
  for (const Owned& h : heroes) list += (list.empty() ? "" : ",") + hero::HeroTestBed::Hero(h.uid, h.id, 1, 0, h.force);
  bed_.Deliver("HeroNotify", R"({"isInit": true, "infoList": [)" + list + "]}");
}

void SaveAQiuScreensBed::ReportedHeroes(const std::vector<Reported>& heroes, const std::vector<std::pair<int, int>>& buffs) {
  std::string list;
  for (const Reported& h : heroes) {
    list += (list.empty() ? "" : ",") + std::string(R"({"HeroID": )") + std::to_string(h.id) + R"(, "Force": )" +
            std::to_string(h.force) + R"(, "BattleTimes": )" + std::to_string(h.battleTimes) + R"(, "HeroUid": ")" + h.uid +
            "\"}";
  }
  std::string buffList;
  for (const auto& [buff, heroId] : buffs) {
    buffList += (buffList.empty() ? "" : ",") + std::string(R"({"ID": )") + std::to_string(buff) + R"(, "HeroID": )" +
                std::to_string(heroId) + "}";
  }
  // TplID is the same season as NodePathTestBed::kSeason, written out because it sits inside the
  // literal; the two have to change together.
  bed_.Deliver("ActivitySaveAQiuHeroNotify",
               R"({"TplID": 23, "SetHeroID": 0, "IsInit": true, "infoList": [)" + list + R"(], "buffList": [)" + buffList + "]}");
}

}  // namespace activity
