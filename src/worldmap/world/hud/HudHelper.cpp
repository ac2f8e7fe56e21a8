#include "worldmap/world/hud/HudHelper.h"

#include "data/ClientParameterFields.h"
#include "worldmap/world/SlgEntities.h"

namespace worldmap {

namespace detail_HudHelper {
platform::Vector2 Anchor(IHud& entity) {
  auto* model = dynamic_cast<IModel*>(&entity);
  return model ? model->Transform().WorldPos : platform::Vector2();
}
platform::Vector2 Above(IHud& entity, float offset) { return Anchor(entity) + platform::Vector2(0, offset); }
}  // namespace detail_HudHelper

using detail_HudHelper::Above;
using detail_HudHelper::Anchor;

platform::Vector2 HudHelper::GetIconPos(IHud& entity) { return Anchor(entity); }

platform::Vector2 HudHelper::GetLabelPos(IHud& entity, bool iconMode) {
  platform::Vector2 p = Anchor(entity);
  if (!iconMode) {
    if (auto* occupant = dynamic_cast<IOccupant*>(&entity)) p.y += -1.75f * static_cast<float>(occupant->Occupant().Size.y / 2);
  }
  p.y -= 0.875f;
  return p;
}

platform::Vector2 HudHelper::GetCoachTitlePos(IHud& e) { return Above(e, data::ClientParameterFields::SlgCoachTitleOffset); }
platform::Vector2 HudHelper::GetCoachOptionPos(IHud& e) { return Above(e, data::ClientParameterFields::SlgCoachOptionsOffset); }
platform::Vector2 HudHelper::GetMarkIconPos(IHud& e) { return Above(e, data::ClientParameterFields::SlgMarkIconOffset); }
platform::Vector2 HudHelper::GetCombatShowTitlePos(IHud& e) {
  return Above(e, data::ClientParameterFields::SlgCombatShowTitleOffset);
}
platform::Vector2 HudHelper::GetDefenseTitlePos(IHud& e) { return Above(e, data::ClientParameterFields::SlgDefenseTitleOffset); }

}  // namespace worldmap
