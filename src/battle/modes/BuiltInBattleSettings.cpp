// The mode classes of the battle settings built so far, one per battle type;
// each part that builds one adds a line here:
//   settings.push_back(std::make_unique<SectionBattleSetting>());
#include "battle/modes/BattleSetting.h"
#include "battle/modes/ModeBattleSettings.h"

namespace battle {

void RegisterBattleSettings(std::vector<std::unique_ptr<BattleSetting>>& settings) {
  settings.push_back(std::make_unique<BattleSectionSetting>());
  settings.push_back(std::make_unique<BattleTrialSetting>());
  settings.push_back(std::make_unique<BattleSnakeSetting>());
  settings.push_back(std::make_unique<BattleDailySectionSetting>());
  settings.push_back(std::make_unique<BattleHeroTestSetting>());
  settings.push_back(std::make_unique<BattleGlacierSetting>());
  settings.push_back(std::make_unique<BattleHardSectionSetting>());
  settings.push_back(std::make_unique<BattleTempleSetting>());
  settings.push_back(std::make_unique<BattleEvilSetting>());
  settings.push_back(std::make_unique<MiniGameHeroTestSetting>());
}

}  // namespace battle
