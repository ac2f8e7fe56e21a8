/*
 * Builds the start data of a test battle from hero records. Both SetBattleInitData forms begin
 * with the shared settings from Common and turn records into entries through MakeEntry. The
 * one-hero form adds configured companions and gathers skills; the line-up form keeps positions
 * and applies race group bonuses to the entries' attributes. In both, playerHPMax starts at the
 * configured base and grows by hero HPMax.
 */
#include "hero/data/BattleHeroTestHelper.h"

#include <algorithm>
#include <map>

#include "config/AttribTable.h"
#include "config/AttributeHelper.h"
#include "config/GroupAddition.h"
#include "config/GroupAdditionTable.h"
#include "config/Hero.h"
#include "config/HeroTable.h"
#include "config/Skill.h"
#include "config/SkillTable.h"
#include "data/params/DefaultPlayerHPMax.h"
#include "data/params/Game.h"
#include "hero/data/HeroServices.h"
#include "hero/data/HomeHeroHelper.h"
#include "net/messages/battle.pb.h"
#include "net/messages/hero.pb.h"

namespace hero {

namespace detail_BattleHeroTestHelper {

battle::BattleInitData Common(std::int32_t mapId) {
  battle::BattleInitData data;
  data.param1 = mapId;
  data.playerHPMax = config::ClientParameterTable::DefaultPlayerHPMax;
  const HeroServices& s = HeroServices::Get();
  // Either service hook may be unset; the wall skin then falls back to 0 and the damage display to
  // shown.
  data.wallSkinID = s.curWallId ? s.curWallId() : 0;
  data.showDamageHUD = s.battleHud ? s.battleHud() : true;
  return data;
}

void AddSkills(std::vector<std::int32_t>& list, std::int32_t heroId) {
  const config::SkillTable& table = config::SkillTable::Instance();
  // An unloaded table or a hero without skills adds nothing, so the list can be shorter than the
  // line-up.
  if (!table.IsLoaded()) return;
  if (auto skills = table.GetHeroSkills(heroId)) {
    for (const config::Skill* s : *skills) list.push_back(s->ID);
  }
}

// The default of GroupHelper.GetActiveGroup: a row counts when one of its races has RaceNum heroes.
std::vector<std::int32_t> ActiveGroups(const std::vector<std::pair<std::int32_t, std::int32_t>>& raceNum) {
  // A hook that is set replaces the table rule entirely; its ids are returned as they come.
  if (HeroServices::Get().activeGroups) return HeroServices::Get().activeGroups(raceNum);
  std::vector<std::int32_t> ids;
  const config::GroupAdditionTable& table = config::GroupAdditionTable::Instance();
  if (!table.IsLoaded()) return ids;
  for (const config::GroupAddition& row : table.RawData()) {
    // Races are tested one at a time and their counts are not added up. For a row with races 4 and
    // 5 and RaceNum 2, one hero of each race leaves it inactive, while two of race 4 activate it.
    const bool active = std::any_of(raceNum.begin(), raceNum.end(), [&](const auto& rn) {
      return std::find(row.Races.begin(), row.Races.end(), rn.first) != row.Races.end() && rn.second >= row.RaceNum;
    });
    if (active) ids.push_back(row.ID);
  }
  return ids;
}

// An entry of its own attribute record.
battle::BattleHeroInfo EmptyEntry() {
  battle::BattleHeroInfo entry;
  // Entries hold their attributes through a shared pointer, so copying one prepared entry would
  // make a bonus added to one hero show up in the others.
  entry.attribute = std::make_shared<battle::Attribute>();
  return entry;
}

}  // namespace detail_BattleHeroTestHelper

battle::BattleHeroInfo BattleHeroTestHelper::MakeEntry(const pbproto::HeroInfo& hero) {
  battle::BattleHeroInfo entry = detail_BattleHeroTestHelper::EmptyEntry();
  entry.heroId = hero.HeroID;
  entry.star = hero.Star;
  entry.subStar = hero.SubStar();
  entry.awake = hero.Awake();
  entry.grade = HomeHeroHelper::GetGrade(hero);
  entry.level = HomeHeroHelper::GetLevel(hero);
  entry.skin = hero.Skin();
  entry.force = hero.Force;
  entry.uid = hero.HeroUid;
  // The values are copied into the entry's own record, so bonuses added later do not reach the
  // player's hero.
  config::AttributeHelper::CopyFrom(entry.attribute.get(), &hero.Attributes);
  return entry;
}

battle::BattleInitData BattleHeroTestHelper::SetBattleInitData(std::int32_t MapId, const pbproto::HeroInfo& hero) {
  battle::BattleInitData data = detail_BattleHeroTestHelper::Common(MapId);
  data.battleType = static_cast<pbproto::BattleType>(HeroBattleType::BattleSection);
  data.heroList.push_back(MakeEntry(hero));
  // Companions carry an id and an empty attribute record, with no level, star or uid.
  for (std::int32_t id : config::ClientParameterTable::HeroBattleTestHeroIds) {
    battle::BattleHeroInfo companion = detail_BattleHeroTestHelper::EmptyEntry();
    companion.heroId = id;
    data.heroList.push_back(std::move(companion));
  }
  // Runs once the list is complete, so the companions' skills are gathered too, in entry order.
  for (const battle::BattleHeroInfo& entry : data.heroList) {
    detail_BattleHeroTestHelper::AddSkills(data.skillList, entry.heroId);
  }
  // The front entry is the player's hero, pushed first above. With a base of 1000 and a hero of
  // 500 HPMax the result is 1500.
  data.playerHPMax += data.heroList.front().attribute->GetValue(config::AttributeType::HPMax);
  return data;
}

// Works in two passes, because the bonuses depend on the race counts of the whole line-up and must
// be known before any entry is finished. skillList stays empty in this form.
battle::BattleInitData BattleHeroTestHelper::SetBattleInitData(std::int32_t MapId, const std::optional<HeroRecordList>& heroList,
                                                               std::int32_t battleType) {
  battle::BattleInitData data = detail_BattleHeroTestHelper::Common(MapId);
  data.battleType = static_cast<pbproto::BattleType>(battleType);
  // Without a list the battle still gets its map, type and base HP.
  if (!heroList) return data;
  std::map<std::int32_t, std::int32_t> counts;
  const config::HeroTable& heroes = config::HeroTable::Instance();
  for (const auto& record : *heroList) {
    if (!record) continue;
    const config::Hero* row = heroes.IsLoaded() ? heroes.Get(record->HeroID) : nullptr;
    // Heroes without a row in the hero table have no known race and do not count towards a group.
    if (row) ++counts[static_cast<std::int32_t>(row->Race)];
  }
  const std::vector<std::int32_t> groups = detail_BattleHeroTestHelper::ActiveGroups({counts.begin(), counts.end()});
  const config::GroupAdditionTable& groupTable = config::GroupAdditionTable::Instance();
  const config::AttribTable& attribs = config::AttribTable::Instance();
  for (std::size_t i = 0; i < heroList->size(); ++i) {
    const auto& record = (*heroList)[i];
    if (!record || record->HeroID < 1) continue;
    battle::BattleHeroInfo entry = MakeEntry(*record);
    for (std::int32_t groupId : groups) {
      const config::GroupAddition* group = groupTable.IsLoaded() ? groupTable.Get(groupId) : nullptr;
      if (!group) continue;
      for (std::int32_t attrId : group->Attributes) {
        // Tests that the buff has attributes before GetAttrib is called for it; an unknown id is
        // skipped.
        if (!attribs.IsLoaded() || attribs.Get(config::BattleRefType::Buff, attrId).empty()) continue;
        const config::Attribute& buff = attribs.GetAttrib(config::BattleRefType::Buff, attrId);
        config::AttributeHelper::AddFrom(entry.attribute.get(), &buff);
      }
    }
    while (data.heroList.size() < i + 1) data.heroList.push_back(detail_BattleHeroTestHelper::EmptyEntry());
    // Added after the bonuses, so the total includes them.
    data.playerHPMax += entry.attribute->GetValue(config::AttributeType::HPMax);
    // The list has just been padded to reach index i. With records at 0 and 2, the step for 2
    // grows it from one entry to three and leaves 1 empty. Skipped records at the end add no
    // entries.
    data.heroList[i] = std::move(entry);
  }
  return data;
}

}  // namespace hero
