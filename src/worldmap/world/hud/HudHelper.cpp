/*
 * Computes where HUD parts stand relative to an entity's world position, forwards floating numbers
 * to a replaceable sink, and keeps the defence title of an entity up to date. The position helpers
 * start from the same anchor and add a vertical offset. UpdateDefenseTitle shares the Title slot
 * with other kinds of title, so it first checks who holds the slot, then whether a title is due,
 * and creates or refreshes it last.
 */
#include "worldmap/world/hud/HudHelper.h"

#include "battle/units/HUDHelper.h"
#include "data/params/WorldmapWorld.h"
#include "replay/HUDHelper.h"
#include "view/hud/HudNumberRenderer.h"
#include "worldmap/world/SlgEntities.h"

namespace worldmap {

namespace detail_HudHelper {
// An entity that has no model part gets a default vector instead of an error, so its HUD parts are
// placed relative to that.
platform::Vector2 Anchor(IHud& entity) {
  auto* model = dynamic_cast<IModel*>(&entity);
  return model ? model->Transform().WorldPos : platform::Vector2();
}
platform::Vector2 Above(IHud& entity, float offset) { return Anchor(entity) + platform::Vector2(0, offset); }
// Draws the numbers through the view's renderer.
class RendererSink final : public replay::IHudNumberSink {
 public:
  view::HudNumberRenderer* renderer = nullptr;
  void AddHudNumber(platform::Vector3 pos, int type, int headType, std::int32_t number, std::int32_t decimals, int unitType,
                    int factor) override {
    if (renderer) renderer->AddHudNumber(pos, type, headType, number, decimals, unitType, factor);
  }
};
}  // namespace detail_HudHelper

// The adapter is a function-local static, so the stored pointer stays valid between calls and a
// new renderer merely replaces the one inside it. This also displaces whatever SetSink had
// installed; passing null turns the numbers off.
void HudNumberHelper::SetRenderer(view::HudNumberRenderer* renderer) {
  static detail_HudHelper::RendererSink sink;
  sink.renderer = renderer;
  s_renderer = renderer ? &sink : nullptr;
}

void HudNumberHelper::ShowNumber(platform::Vector2 pos, double value) {
  // Leaves before splitting the value, so calls made while no sink is set cost almost nothing.
  if (!s_renderer) return;
  std::int32_t integer = 0, decimals = 0, unitType = 0, factor = 0;
  battle::HUDHelper::SplitNumber(value, integer, decimals, unitType, factor);
  s_renderer->AddHudNumber(platform::Vector3(pos.x, pos.y, 0), 0, 0, integer, decimals, unitType, factor);
}

using detail_HudHelper::Above;
using detail_HudHelper::Anchor;

platform::Vector2 HudHelper::GetIconPos(IHud& entity) { return Anchor(entity); }

platform::Vector2 HudHelper::GetLabelPos(IHud& entity, bool iconMode) {
  platform::Vector2 p = Anchor(entity);
  if (!iconMode) {
    // Integer division counts the whole tiles below the anchor: a height of 1 gives 0, while 2 and
    // 3 both give 1. With the half tile taken off below, a height of 3 puts the label 1.75 + 0.875
    // = 2.625 under the anchor.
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

#include "net/messages/SlgInfoExtension.h"
#include "net/messages/slgaoi.pb.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/hud/SlgHud.h"

namespace worldmap {

namespace detail_HudHelper {
bool ModelShown(ISlgWorld& world, IHud& entity) {
  auto* model = dynamic_cast<IModel*>(&entity);
  AoiEntity* aoi = world.Aoi();
  // Without an area entity the level counts as Global, so the model is shown only if its
  // DisplayLevel reaches that far.
  const int level = static_cast<int>(aoi ? aoi->DetailLevel().Value : EnumAoiDetailLevel::Global);
  return model && level <= static_cast<int>(model->Model().DisplayLevel);
}
const pbproto::ISlgUnitInfo* UnitOf(IHud& entity) {
  auto* unit = dynamic_cast<IUnit*>(&entity);
  return unit ? unit->Unit().Info.get() : nullptr;
}
}  // namespace detail_HudHelper

bool HudHelper::IsDisplayTempCampBuildingCd(ISlgWorld&, IHud& entity, const pbproto::ISlgDefenseInfo*) {
  const auto* temp = dynamic_cast<const pbproto::SlgAoiTempCampUnitInfoNotify*>(detail_HudHelper::UnitOf(entity));
  // Any non-zero build time counts; it is not compared with the current time here.
  return temp && temp->BuildEndTime != 0;
}

bool HudHelper::IsDisplayDefenseTitle(ISlgWorld& world, IHud& entity, const pbproto::ISlgDefenseInfo* defenseInfo) {
  // A hidden model ends the test here, before the build time is looked at. UpdateDefenseTitle
  // therefore asks about the build time separately.
  if (!defenseInfo || !detail_HudHelper::ModelShown(world, entity)) return false;
  if (pbproto::SlgInfoExtension::GetCurrentDefenseValue(*defenseInfo) < defenseInfo->DefenseMax()) return true;
  return IsDisplayTempCampBuildingCd(world, entity, defenseInfo);
}

void HudHelper::UpdateDefenseTitle(ISlgWorld& world, SlgHudRoot* root, IHud& entity) {
  HudPart* current = entity.Hud().GetPart(HudPartIndex::Title);
  // A title of another class, such as the invincibility title of a camp, keeps the slot and is
  // left untouched.
  if (current && !dynamic_cast<DefenseTitle*>(current)) return;
  const pbproto::ISlgUnitInfo* unit = detail_HudHelper::UnitOf(entity);
  const auto* defenseInfo = dynamic_cast<const pbproto::ISlgDefenseInfo*>(unit);
  // The second test keeps the title of a temporary camp with a build time even when its model is
  // hidden at the current level, where the first test answers false.
  if (!IsDisplayDefenseTitle(world, entity, defenseInfo) && !IsDisplayTempCampBuildingCd(world, entity, defenseInfo)) {
    entity.Hud().RemovePart(HudPartIndex::Title);
    return;
  }
  auto* title = dynamic_cast<DefenseTitle*>(current);
  if (!title) {
    if (!root) return;
    auto made = root->GetMovable<DefenseTitle>("DefenseTitle");
    if (!made) return;
    entity.Hud().AddPart(made.get(), HudPartIndex::Title);
    // The position is set once, at creation; later calls refresh only the content.
    made->SetWorldPos(GetDefenseTitlePos(entity));
    title = made.get();
  }
  // Reached by new and existing titles alike, so a fresh one gets its content in the same call.
  title->UpdateToRefresh(defenseInfo, unit, world.Time().RealTime().ToUnixTimeSeconds());
}

}  // namespace worldmap
