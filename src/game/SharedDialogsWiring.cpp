/*
 * Joins the shared dialogs to the rest of the game by filling registries and callback slots that
 * other modules own. InstallSharedDialogs only registers and stores callbacks; the callbacks run
 * later, when a client parameter is applied, a cell plays a sound or a hero test battle is
 * requested. That last request runs StartHeroTestBattleUnderCover as a detached task.
 */
#include "game/SharedDialogsWiring.h"

#include <utility>

#include "data/ClientParameterFields.h"
#include "game/DialogRegistry.h"
#include "game/HeroTestBattle.h"
#include "hero/data/BattleHeroTestHelper.h"
#include "hero/data/HeroServices.h"
#include "home/SharedDialogsModule.h"
#include "home/SystemPopupSysFunc.h"
#include "platform/engine/Time.h"
#include "ui/UIHelper.h"
#include "view/audio/AudioHelper.h"
#include "widget/LoadingDialog.h"
#include "widget/SharedCells.h"

namespace game {

// Takes the data by value so the coroutine frame owns it: the caller's reference may end while the
// battle is still loading.
platform::Task<> StartHeroTestBattleUnderCover(battle::BattleInitData data) {
  ui::UIHelper::OpenDialog<widget::LoadingDialog>().Forget();
  co_await HeroTestBattle::Start(std::move(data));
  // Must follow the awaited start, since this stamp lets the cover fade.
  widget::LoadingDialog::SetBattleEndTime(platform::Time::CurrentTime());
}

void InstallSharedDialogs() {
  data::ClientParameterFields::PushTargets().SystemPopupSysFunc_MaxOpenAdCount = [](std::int32_t count) {
    home::SystemPopupSysFunc::MaxOpenAdCount = count;
  };
  home::RegisterSharedEntryHandlers();
  for (const ui::DialogType& type : home::SharedDialogTypes()) DialogRegistry::Add(type);
  // The shared dialogs' cells, the components of their package.
  widget::PlaycircleCampItem::Register("ui://SharedDialogs/PlaycircleCampItem");
  widget::SlgMonsterItem::Register("ui://SharedDialogs/SlgMonsterItem");
  widget::MonsterSkillListItem::Register("ui://SharedDialogs/MonsterSkillListItem");
  widget::Unit_OutPutList::Register("ui://SharedDialogs/Unit_OutPutList");
  widget::SharedCellServices::Get().playSound = [](const std::string& res) {
    view::AudioHelper::PlaySound(res, view::AudioType::Sound, 0);
  };
  hero::HeroServices::Get().startTestBattle = [](const battle::BattleInitData& data) {
    StartHeroTestBattleUnderCover(data).Forget();
  };
}

}  // namespace game
