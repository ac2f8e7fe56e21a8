/*
 * Runs the guide units' start actions: a hero's entrance, a speech bubble and a panel. The
 * entrance pauses the battle, leaves a message in world.guideMsg and waits for the panel to call
 * OnClose; Appear then plays the animation, and a delayed call places the unit and resumes the
 * battle. Each path after the pause has to reach Resume, unless the battle itself ends. The
 * screens are optional hooks, tested before they are called.
 */
#include "battle/loot/GuideProcesses.h"

#include "battle/core/BattleTables.h"
#include "battle/core/BattleWorld.h"
#include "battle/loot/ProcessScreenServices.h"
#include "battle/units/HeroHelper.h"
#include "battle/units/ModelHelper.h"
#include "config/Npc.h"
#include "core/Log.h"
#include "platform/uitk/GTween.h"

namespace battle {

namespace detail_GuideProcesses {

// A 2-vector of a config: {"x": .., "y": ..} or [x, y]; missing parts are 0.
platform::Vector2 ReadVector2(const nlohmann::json& j, const char* key) {
  platform::Vector2 v;
  const auto it = j.find(key);
  // For customPos a zero vector has a meaning: GuideHeroAppear::OnStart then uses the seat's
  // place. An absent key, null and [0, 0] therefore act alike, while [5] gives (5, 0).
  if (it == j.end() || it->is_null()) return v;
  if (it->is_array()) {
    if (it->size() > 0) v.x = it->at(0).get<float>();
    if (it->size() > 1) v.y = it->at(1).get<float>();
  } else {
    v.x = it->value("x", 0.0f);
    v.y = it->value("y", 0.0f);
  }
  return v;
}

}  // namespace detail_GuideProcesses

// The defaults apply to absent keys only; an explicit null in a number, text or bool field makes
// value() throw, unlike customPos, where null is accepted.
void from_json(const nlohmann::json& j, GuideHeroAppearCfg& d) {
  d.heroSeatID = j.value("heroSeatID", 0);
  d.heroIcon = j.value("heroIcon", std::string());
  d.desc = j.value("desc", std::string());
  d.action = j.value("action", std::string());
  d.actionTime = j.value("actionTime", 0.0f);
  d.customPos = detail_GuideProcesses::ReadVector2(j, "customPos");
  d.solo = j.value("solo", false);
}

void from_json(const nlohmann::json& j, GuideHeroTalkData& d) {
  d.dura = j.value("dura", 0.0f);
  d.heroSeatID = j.value("heroSeatID", 0);
  d.offsetX = j.value("offsetX", 0.0f);
  d.offsetY = j.value("offsetY", 0.0f);
  d.desc = j.value("desc", std::string());
}

void from_json(const nlohmann::json& j, GuideOpenKunUIData& d) {
  d.time = j.value("time", 3.0f);
  d.flyTime = j.value("flyTime", 1.0f);
}

void GuideHeroAppearMsg::OnClose(BattleWorld& world) {
  // A guide unit is a pet; any other uid (none was kept) names no unit.
  NpcEntity* npc = npcUid.GetIDType() == IDType::Pet ? &world.GetEntity<NpcEntity>(npcUid) : nullptr;
  // GetEntity returns a reference, so a unit that no longer exists shows by its uid of 0 and not
  // by a null pointer.
  if (!npc || npc->uid.value == 0) {
    // The guide unit is gone: nothing to show, but the battle must go on.
    core::Log::Error("[GuideHeroAppear] the guide unit " + std::to_string(npcUid.value) + " is gone: no entrance to play");
    world.Resume();
    return;
  }
  Appear(world, *npc);
}

void GuideHeroAppearMsg::Appear(BattleWorld& world, NpcEntity& npc) {
  Model& model = npc.actor.model;
  // Read before the solo branch changes the layer, since this is the value put back at the end.
  const std::int32_t layer = ModelHelper::GetCustomLayerID(model);
  ProcessScreenServices& screens = ProcessScreenServices::Installed();
  if (solo) {
    if (screens.SetUIVisible) screens.SetUIVisible(world, false);
    ModelHelper::SetLayerID(model, "effecttop");
  }
  ModelHelper::SetVisible(model, true);
  ModelHelper::PlayAnim(model, action, false, AniMode::Force);
  // The unit is found again by uid when the entrance ends (its slot may move).
  std::shared_ptr<GuideHeroAppearMsg> self = shared_from_this();
  BattleWorld* battle = &world;
  const UID uid = npc.uid;
  // A copy of the model, so the layer can be restored without finding the unit again.
  Model shown = model;
  platform::GTween::DelayedCall(actionTime, [self, battle, uid, shown, layer]() mutable {
    // Must stay first: `battle` is a raw pointer, and once the token is cancelled nothing may be
    // reached through it.
    if (self->battleLifetime.IsCancellationRequested()) return;
    NpcEntity& unit = battle->GetEntity<NpcEntity>(uid);
    if (unit.uid.value != 0) {
      unit.actor.body.pos = platform::Vector3(self->pos.x, self->pos.y, 0);
      ModelHelper::Sync(*battle, unit.actor, true);
    }
    // Outside the unit check, as are the UI and layer steps below: a unit that vanished during the
    // animation must not leave the battle paused or the UI hidden.
    battle->Resume();
    if (self->solo) {
      if (const auto& setVisible = ProcessScreenServices::Installed().SetUIVisible) setVisible(*battle, true);
      ModelHelper::SetCustomLayerID(shown, layer);
    }
  });
}

void GuideHeroAppear::OnStart(NpcEntity& npc) {
  NpcProcessOf::OnStart(npc);
  BattleWorld& world = GetWorld();
  const config::Npc* row = world.Tables().GetNpc(npc.npcId);
  if (!row) return;
  const auto* cfg = dynamic_cast<const GuideHeroAppearCfg*>(npc.processConfig.get());
  if (!cfg) {
    core::Log::Error("[GuideHeroAppear] Npc " + std::to_string(npc.npcId) + " has no GuideHeroAppearCfg");
    return;
  }
  // The returns above come before the pause and need no Resume. From here on, leaving without a
  // panel has to go through OnClose.
  world.Pause();
  auto msg = std::make_shared<GuideHeroAppearMsg>();
  msg->battleLifetime = lifetime_.Token();
  msg->title = row->Name;
  // A desc that is no SystemTip key is shown as it stands.
  const std::string* tip = world.Tables().GetSystemTip(cfg->desc);
  msg->desc = tip ? *tip : cfg->desc;
  msg->action = cfg->action;
  msg->actionTime = cfg->actionTime;
  msg->icon = cfg->heroIcon;
  msg->solo = cfg->solo;
  msg->pos = cfg->customPos == platform::Vector2::Zero() ? HeroHelper::GetHeroPos(world, cfg->heroSeatID) : cfg->customPos;
  msg->npcUid = npc.uid;
  // Stored before the panel is loaded, because the panel takes its content from here.
  world.guideMsg = msg;
  ModelHelper::SetVisible(npc.actor.model, false);
  ProcessScreenServices& screens = ProcessScreenServices::Installed();
  // An unset hook, a closed battle dialog and a panel that fails to load all fall through to the
  // direct entrance below.
  if (screens.IsBattleDialogOpen && screens.IsBattleDialogOpen(world) && screens.LoadGuideHeroAppearPanel &&
      screens.LoadGuideHeroAppearPanel(world)) {
    return;
  }
  // No panel will ever close this entrance: play it at once instead of
  // leaving the battle paused for good.
  core::Log::Warn("[GuideHeroAppear] Npc " + std::to_string(npc.npcId) +
                  ": no hero-appear panel to show, the entrance plays at once");
  msg->OnClose(world);
}

void GuideHeroTalk::OnStart(NpcEntity& npc) {
  NpcProcessOf::OnStart(npc);
  BattleWorld& world = GetWorld();
  const auto* cfg = dynamic_cast<const GuideHeroTalkData*>(npc.processConfig.get());
  ProcessScreenServices& screens = ProcessScreenServices::Installed();
  if (!cfg || !screens.IsBattleDialogOpen || !screens.IsBattleDialogOpen(world)) return;
  const platform::Vector2 p = HeroHelper::GetHeroPos(world, cfg->heroSeatID);
  if (screens.ShowHeroTalkTip) {
    // The offset is added to the seat's position: a seat at (100, 50) with offset (10, -5) puts
    // the bubble at (110, 45).
    screens.ShowHeroTalkTip(world, cfg->heroSeatID == 4, cfg->desc, platform::Vector2(p.x + cfg->offsetX, p.y + cfg->offsetY),
                            cfg->dura);
  }
}

void GuideOpenKunUI::OnStart(NpcEntity& npc) {
  NpcProcessOf::OnStart(npc);
  const auto* cfg = dynamic_cast<const GuideOpenKunUIData*>(npc.processConfig.get());
  const auto& load = ProcessScreenServices::Installed().LoadGuideKunPanel;
  // Without a config or a hook no panel opens; the battle was not paused, so nothing has to be
  // undone.
  if (cfg && load) load(GetWorld(), cfg->time, cfg->flyTime);
}

}  // namespace battle
