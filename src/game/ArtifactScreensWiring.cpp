/*
 * Supplies the artifact features that other modules reach through function slots, and registers
 * the artifact dialogs and widgets. The slots take general UI objects or type-erased values, so
 * the lambdas test the real type and do nothing when it does not fit. Agents and tables are looked
 * up at call time, which lets the installation run before either is ready.
 */
#include "game/ArtifactScreensWiring.h"

#include "commerce/PayInfoData.h"
#include "config/Skill.h"
#include "config/SkillTable.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "game/DialogRegistry.h"
#include "gear/artifacts/ArtifactHelper.h"
#include "gear/artifacts/ui/ArtifactContractDialog.h"
#include "gear/artifacts/ui/ArtifactScreens.h"
#include "gear/artifacts/ui/ArtifactSkillWidgets.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/ui/UnitRole.h"
#include "home/DialogByName.h"
#include "home/GetRewardDialog.h"
#include "modes/ModeServices.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/ArtifContItemDragDropManager.h"
#include "widget/SharedCells.h"

namespace game {

namespace detail_ArtifactScreensWiring {
// A dialog that opens but lacks the expected interface is logged as an error, while one that does
// not open at all is passed over silently.
platform::Task<> OpenVipLevelUp(std::int32_t oldLevel, std::int32_t newLevel) {
  auto dialog = co_await home::DialogByName::Open("VIPLevelUpDialog");
  if (auto* box = dynamic_cast<home::IVIPLevelUpDialog*>(dialog.get())) {
    box->Assgin(oldLevel, newLevel);
  } else if (dialog) {
    core::Log::Error("[ArtifactScreens] VIPLevelUpDialog is no VIP level-up dialog");
  }
}
}  // namespace detail_ArtifactScreensWiring

void InstallArtifactScreens() {
  // A hero's artifact skills go with it into battle.
  modes::ModeServices::Get().artifactSkills = [](const std::string& heroUid) {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    if (!agent) return std::vector<std::int32_t>{};
    // A hero without a skill result and a missing agent look the same to the caller: an empty
    // list.
    return gear::ArtifactHelper::GetArtifactSkill(*agent, heroUid).value_or(std::vector<std::int32_t>{});
  };
  gear::RegisterArtifactScreenWidgets();
  for (ui::DialogType& type : gear::ArtifactDialogTypes()) DialogRegistry::Add(std::move(type));
  // A skill icon cell shows itself; a bare loader gets the Skill row's icon (empty without one).
  widget::SharedCellServices::Get().showSkillIcon = [](platform::GObject& icon, std::int32_t skillId) {
    if (auto* cell = dynamic_cast<gear::ArtifactSkillIcon*>(&icon)) {
      cell->Show(skillId);
    } else if (auto* loader = dynamic_cast<platform::GLoader*>(&icon)) {
      const auto& table = config::SkillTable::Instance();
      // The table is queried only once loaded. The URL is set even when no row is found, so a
      // reused loader does not keep the previous skill's icon.
      const config::Skill* row = table.IsLoaded() ? table.Get(skillId) : nullptr;
      loader->SetUrl(row ? row->Icon : std::string());
    }
  };
  // The formation screen's drag agent shows the dragged hero.
  ui::ArtifContItemDragDropManager::showInfo = [](platform::GObject& agent, const std::any& info) {
    auto* role = dynamic_cast<hero::UnitRole*>(&agent);
    // The pointer form of any_cast gives null on a mismatch where the other form would throw. The
    // value must hold a HeroWrapInfo itself, not a pointer to one.
    const auto* hero = std::any_cast<hero::HeroWrapInfo>(&info);
    if (role && hero) role->SetInfo(*hero);
  };
  // The contract screen's VIP check after a purchase record arrives.
  auto& screens = gear::ArtifactScreenServices::Get();
  screens.payInfoChanged = [] {
    core::GameAgent* agent = core::GameAgent::Default();
    return agent && agent->Get<commerce::PayInfoData>().IsDirty();
  };
  screens.openVipLevelUp = [](std::int32_t oldLevel, std::int32_t newLevel) {
    detail_ArtifactScreensWiring::OpenVipLevelUp(oldLevel, newLevel).Forget();
  };
}

}  // namespace game
