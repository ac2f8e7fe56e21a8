/*
 * Computes two level caps and writes them into four text fields. Refresh reads the base cap and
 * the player's extra levels, asks AwakeBonus for the awakening part, and fills whichever labels
 * the item has. AwakeBonus walks the hero node's list and looks up each awakened hero's bonus
 * through UpLevelOf. Nothing is cached, so the texts stay as they are until the host calls Refresh
 * again.
 */
#include "hero/ui/Unit_LevelTips.h"

#include <algorithm>
#include <map>

#include "config/Hero.h"
#include "config/HeroAwake.h"
#include "config/HeroAwakeTable.h"
#include "config/rules/Hero.h"
#include "core/GameAgent.h"
#include "hero/data/HeroData.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"

namespace hero {

void Unit_LevelTips::Register() {
  platform::UIObjectFactory::SetPackageItemExtension("ui://Role/Unit_LevelTips",
                                                     [] { return std::make_shared<Unit_LevelTips>(); });
}

void Unit_LevelTips::DescribeFields(ui::BindFieldList& f) {
  f.Control("_title1_2", _title1_2, "GTextField");
  f.Control("_title2_2", _title2_2, "GTextField");
  f.Control("_value", _value, "GTextField");
  f.Control("_value2", _value2, "GTextField");
}

std::int32_t Unit_LevelTips::UpLevelOf(const config::HeroAwake* row, std::int32_t awakeType) {
  if (!row) return 0;
  // UpLevel is a flat list of (type, bonus) pairs: {1, 10, 2, 20} answers 20 for type 2. Testing i
  // + 1 keeps an empty list or an unpaired last value from being read past its end.
  for (std::size_t i = 0; i + 1 < row->UpLevel.size(); i += 2) {
    if (row->UpLevel[i] == awakeType) return row->UpLevel[i + 1];
  }
  return 0;
}

std::int32_t Unit_LevelTips::AwakeBonus() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return 0;
  std::map<std::int32_t, std::int32_t> best;  // hero id → bonus
  for (const auto& record : agent->Get<HeroData>().heroList) {
    if (!record || record->Awake() <= 0) continue;
    const HeroWrapInfo hero(record);
    const config::Hero* row = hero.Config();
    if (!row) continue;
    const std::int32_t bonus = UpLevelOf(config::HeroAwakeTable::Instance().Get(hero.Awake()), row->AwakeType);
    // emplace leaves an existing entry alone, so a second copy of a hero has to raise it by hand.
    // Bonuses 30 and 10 for one id and 20 for another sum to 50.
    auto [it, added] = best.emplace(hero.ID(), bonus);
    if (!added) it->second = std::max(it->second, bonus);
  }
  std::int32_t sum = 0;
  for (const auto& [id, bonus] : best) sum += bonus;
  return sum;
}

void Unit_LevelTips::Refresh() {
  core::GameAgent* agent = core::GameAgent::Default();
  const std::int32_t base = config::ParameterTable::HeroLevelMax;
  const std::int32_t extra =
      agent ? agent->Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValueHeroMaxLevel, 0) : 0;
  const std::int32_t bonus = AwakeBonus();
  if (_title2_2) _title2_2->SetText(player::UITextHelper::GetStr("LevelText", base + extra));
  if (_title1_2) _title1_2->SetText(player::UITextHelper::GetStr("LevelText", base + bonus));
  if (_value) _value->SetText(std::to_string(base));
  if (_value2) _value2->SetText(std::to_string(bonus));
}

}  // namespace hero
