#include "game/ArtifactScreensWiring.h"

#include "config/Skill.h"
#include "config/SkillTable.h"
#include "game/DialogRegistry.h"
#include "gear/artifacts/ui/ArtifactScreens.h"
#include "gear/artifacts/ui/ArtifactSkillWidgets.h"
#include "platform/uitk/GBasicControls.h"
#include "widget/SharedCells.h"

namespace game {

void InstallArtifactScreens() {
  gear::RegisterArtifactScreenWidgets();
  for (ui::DialogType& type : gear::ArtifactDialogTypes()) DialogRegistry::Add(std::move(type));
  // A skill icon cell shows itself; a bare loader gets the Skill row's icon (empty without one).
  widget::SharedCellServices::Get().showSkillIcon = [](platform::GObject& icon, std::int32_t skillId) {
    if (auto* cell = dynamic_cast<gear::ArtifactSkillIcon*>(&icon)) {
      cell->Show(skillId);
    } else if (auto* loader = dynamic_cast<platform::GLoader*>(&icon)) {
      const auto& table = config::SkillTable::Instance();
      const config::Skill* row = table.IsLoaded() ? table.Get(skillId) : nullptr;
      loader->SetUrl(row ? row->Icon : std::string());
    }
  };
}

}  // namespace game
