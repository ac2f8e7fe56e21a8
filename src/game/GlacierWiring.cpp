/*
 * Bridges the glacier node to the home, world tab and mode libraries by filling their callback
 * slots. Lambdas that read the node fetch it through GlacierHelper::Data() at call time and give a
 * fixed fallback when it is null, so no pointer is kept here. Requests and the sweep check go
 * straight to GlacierHelper, with no null test on this side.
 */
#include "game/GlacierWiring.h"

#include "battle/modes/BattleSettingServices.h"
#include "contest/ContestModule.h"
#include "contest/glacier/GlacierData.h"
#include "contest/glacier/GlacierHelper.h"
#include "contest/glacier/GlacierScreens.h"
#include "game/DialogRegistry.h"
#include "home/HomeServices.h"
#include "home/ui/WorldDialog.h"
#include "modes/ModeServices.h"

namespace game {

void GlacierWiring::Install() {
  using contest::GlacierHelper;
  contest::RegisterGlacierModule();
  home::HomeServices::Glacier& entry = home::HomeServices::Get().glacier;
  // The state crosses as a plain int32; 0 is also what a node reports before its first push.
  entry.state = [] { return GlacierHelper::Data() ? static_cast<std::int32_t>(GlacierHelper::Data()->GetState()) : 0; };
  entry.changed = [] { return GlacierHelper::Data() && GlacierHelper::Data()->IsDirty(); };
  entry.isChecked = [] { return GlacierHelper::Data() && GlacierHelper::Data()->IsChecked.Value(); };
  entry.isCheckedChanged = [] { return GlacierHelper::Data() && GlacierHelper::Data()->IsChecked.isDirty(); };
  entry.isFinishAllCells = [] { return GlacierHelper::Data() && GlacierHelper::Data()->IsFinishAllCells(); };

  home::WorldTabServices& world = home::WorldTabServices::Get();
  // A node without a season also holds -1, so a missing node and an unfilled one look alike to the
  // world tab.
  world.glacierSeason = [] { return GlacierHelper::Data() ? GlacierHelper::Data()->SeasonInfo.Season : -1; };
  world.glacierEndTime = [] { return GlacierHelper::Data() ? GlacierHelper::Data()->SeasonInfo.EndTime : 0; };
  world.glacierHasMopUpNum = [] { return GlacierHelper::HasMopUpNum(); };
  world.requestGlacierData = [] { GlacierHelper::RequestGlacierData(); };

  modes::ModeServices& modes = modes::ModeServices::Get();
  modes.glacierSelectCell = [](std::int32_t cellIndex) { GlacierHelper::RequestSelectCell(cellIndex); };
  modes.glacierStartBattle = [](const pbproto::GlacierCellInfo& cell) { GlacierHelper::RequestStartBattle(cell); };
  modes.glacierBattleInfo = [] {
    // Without a node the struct goes out with its defaults; PlayerExp becomes a float, exact for
    // whole numbers up to 16777216.
    battle::GlacierBattleInfo out;
    if (const contest::GlacierData* data = GlacierHelper::Data()) {
      out.Health = data->BattleInfo.Health;
      out.PlayerLevel = data->BattleInfo.PlayerLevel;
      out.PlayerExp = static_cast<float>(data->BattleInfo.PlayerExp);
      out.SkillBuildCount = data->BattleInfo.SkillBuildCount;
    }
    return out;
  };
  // Falls back to 0, not the world tab's -1; with a node present both slots return the same value.
  modes.glacierSeason = [] { return GlacierHelper::Data() ? GlacierHelper::Data()->SeasonInfo.Season : 0; };

  contest::RegisterGlacierScreens();
  for (const ui::DialogType& type : contest::GlacierDialogTypes()) DialogRegistry::Add(type);
}

}  // namespace game
