// The mode classes of the battle settings built so far, one per battle type;
// each part that builds one adds a line here:
//   settings.push_back(std::make_unique<SectionBattleSetting>());
#include "battle/modes/BattleSetting.h"

namespace battle {

void RegisterBattleSettings(std::vector<std::unique_ptr<BattleSetting>>& settings) { (void)settings; }

}  // namespace battle
