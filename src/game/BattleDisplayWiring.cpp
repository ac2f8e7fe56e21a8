#include "game/BattleDisplayWiring.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/buff/BuffServices.h"
#include "battle/core/Actor.h"
#include "battle/core/BattleHooks.h"
#include "battle/core/BattleInitData.h"
#include "battle/core/BattleTables.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/BuffData.h"
#include "battle/core/SkillStats.h"
#include "battle/skill/SkillServices.h"
#include "battle/units/HUDHelper.h"
#include "battle/units/ModelHelper.h"
#include "battle/units/UnitServices.h"
#include "battle/view/BattleBackground.h"
#include "config/Skin.h"
#include "hero/data/HomeHeroHelper.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "view/hud/HudNumberRenderer.h"
#include "view/model/SkinHelper.h"

namespace game {

namespace detail_BattleDisplayWiring {

// The battle's floating numbers go to the renderer on the scene object "HudNumberRenderer",
// looked up at each call: the object goes with its scene. A renderer without a camera draws
// through the battle's engine camera ("BattleCamera", which the battle makes at its start).
class SceneHudNumbers final : public battle::IHudNumberRenderer {
 public:
  static view::HudNumberRenderer* Find() {
    platform::GameObject* go = platform::GameObject::Find("HudNumberRenderer");
    view::HudNumberRenderer* renderer = go ? go->GetComponent<view::HudNumberRenderer>() : nullptr;
    if (renderer && !renderer->_renderCamera.Get()) {
      platform::GameObject* cameraObject = platform::GameObject::Find("BattleCamera");
      if (platform::Camera* camera = cameraObject ? cameraObject->GetComponent<platform::Camera>() : nullptr) {
        renderer->SetCamera(camera);
      }
    }
    return renderer;
  }
  void AddHudNumber(platform::Vector3 pos, std::int32_t type, std::int32_t headType, std::int32_t integer, std::int32_t decimals,
                    std::int32_t unitType, std::int32_t factor) override {
    if (view::HudNumberRenderer* r = Find()) r->AddHudNumber(pos, type, headType, integer, decimals, unitType, factor);
  }
  void Trim(std::int32_t type, std::int32_t max) override {
    if (view::HudNumberRenderer* r = Find()) r->Trim(type, max);
  }
};

}  // namespace detail_BattleDisplayWiring

// The bullets' hit effect is the bullet rules' own fill (BuiltInBulletServices).
void InstallBattleDisplay() {
  battle::SkillServices::Installed().PlayShake = [](battle::BattleWorld& world, std::int32_t shakeId) {
    battle::ModelHelper::PlayShake(world, shakeId);
  };
  battle::BuffServices::Installed().SetAttachModel = [](battle::BattleWorld& world, battle::Actor& owner, const std::string& res,
                                                        bool follow) {
    return battle::ModelHelper::SetAttachModel(world, owner.model, res, follow);
  };
  // A buff's effect object as the view layer moves it; an object without a view (a headless
  // battle's) is left alone.
  battle::BuffServices& buffs = battle::BuffServices::Installed();
  buffs.SetActive = [](battle::IModelObject& obj, bool active) {
    if (auto* view = dynamic_cast<battle::IUnitModelView*>(&obj)) view->SetVisible(active);
  };
  buffs.SetLocalPosition = [](battle::IModelObject& obj, platform::Vector3 localPos) {
    if (auto* view = dynamic_cast<battle::IUnitModelView*>(&obj)) view->SetOffsetPosition(localPos);
  };
  buffs.SetPosition = [](battle::IModelObject& obj, platform::Vector3 pos) {
    if (auto* view = dynamic_cast<battle::IUnitModelView*>(&obj)) view->SetPosition(pos);
  };
  buffs.SetScale = [](battle::IModelObject& obj, platform::Vector3 scale) {
    if (auto* view = dynamic_cast<battle::IUnitModelView*>(&obj)) view->SetScale(scale);
  };
  battle::UnitServices& units = battle::UnitServices::Installed();
  units.SetBuffVfxVisible = [](battle::BuffData& buff, bool visible) {
    if (auto* view = dynamic_cast<battle::IUnitModelView*>(buff.vfx.get())) view->SetVisible(visible);
  };
  // Without the scene object no number is shown.
  units.FindHudNumberRenderer = [](battle::BattleWorld&) -> battle::IHudNumberRenderer* {
    static detail_BattleDisplayWiring::SceneHudNumbers numbers;
    return detail_BattleDisplayWiring::SceneHudNumbers::Find() ? &numbers : nullptr;
  };
  // An NPC made by a skill counts on its caster's skill statistics.
  units.CountNpcCreated = [](battle::BattleWorld& world, std::int32_t casterUID, std::int32_t npcId) {
    battle::SkillStatsHelper::AddValue(world, battle::UID(casterUID), battle::SkillStats::Npcs, npcId, 1);
  };
  // A battle starts without the skin overrides of the one before (the battle's channel).
  battle::BattleHooks::Installed().ClearSkinChannel = [](battle::BattleWorld&) {
    view::SkinHelper::Clear(view::SkinHelper::DefaultChanelID);
  };
  // The stage battle's floor, drawn once through the battle scene's engine camera.
  units.CreateBackgroundMap = battle::BattleBackground::Create;
  // The hero's model: its skin's show model, else the hero's own.
  units.HeroModelRes = [](battle::BattleWorld&, const battle::BattleHeroInfo& info) {
    return hero::HomeHeroHelper::GetModel(info.heroId, info.skin);
  };
  // A hero in a skin shows its skin's effects: the skin row's battle pairs go into the
  // battle's skin channel, through which every battle resource is read.
  units.ApplyHeroSkinPattern = [](battle::BattleWorld& world, const battle::BattleHeroInfo& info) {
    constexpr std::uint32_t channel = view::SkinHelper::DefaultChanelID;
    if (info.skin < 1) {
      view::SkinHelper::UnsetReplacePattern(info.heroId, channel);
      return;
    }
    const config::Skin* row = world.Tables().GetSkin(info.skin);
    std::optional<std::vector<std::string>> pattern;
    if (row) pattern = std::vector<std::string>(row->BattlePattern.begin(), row->BattlePattern.end());
    view::SkinHelper::ReplacePattern(info.heroId, std::move(pattern), channel);
  };
}

}  // namespace game
