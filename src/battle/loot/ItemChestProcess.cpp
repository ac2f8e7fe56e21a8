/*
 * Runs a lucky chest from rest to death as one coroutine, and applies the cards it throws when
 * they are picked up. OnUpdate is the gate: it opens a chest once and hands copies of what the
 * sequence needs to Open. Between waits Open reaches units by uid, and the lifetime token stops it
 * when the process goes. Rolled cards also wait in world.cacheCards until
 * ItemSkillCardProcess::OnDestroy removes them.
 */
#include "battle/loot/ItemChestProcess.h"

#include <cmath>
#include <vector>

#include "battle/core/BattleDisplay.h"
#include "battle/core/BattleHooks.h"
#include "battle/core/BattleParts.h"
#include "battle/core/BattleWorld.h"
#include "battle/loot/ProcessScreenServices.h"
#include "battle/skill/SkillCard.h"
#include "battle/skill/SkillLuckyHelper.h"
#include "battle/units/HeroHelper.h"
#include "battle/units/ModelHelper.h"
#include "battle/units/NpcHelper.h"
#include "core/Log.h"
#include "platform/tasks/Delay.h"

namespace battle {

namespace detail_ItemChestProcess {

// Waits are whole milliseconds of scaled game time.
platform::Task<> WaitSeconds(float seconds, const platform::CancellationToken& token) {
  // Fractions of a millisecond are cut off, so 0.2509 waits 0.250 seconds; an infinite or NaN time
  // counts as 0.
  const double ms = std::isfinite(seconds) ? std::trunc(static_cast<double>(seconds) * 1000.0) : 0.0;
  return platform::Delay(ms / 1000.0, token);
}

// The pause the chest window takes, given back however the sequence ends
// (a step that throws included), unless the battle itself is gone.
class HeldPause {
 public:
  HeldPause(BattleWorld& world, platform::CancellationToken lifetime) : world_(&world), lifetime_(std::move(lifetime)) {
    world_->Pause();
  }
  ~HeldPause() { Release(); }
  HeldPause(const HeldPause&) = delete;
  HeldPause& operator=(const HeldPause&) = delete;
  void Release() {
    // Once the token is cancelled the world may be destroyed, so it is not touched.
    if (world_ && !lifetime_.IsCancellationRequested()) world_->Resume();
    // Marks the pause as given back, so the destructor does not resume a second time after an
    // explicit Release.
    world_ = nullptr;
  }

 private:
  BattleWorld* world_;
  platform::CancellationToken lifetime_;
};

}  // namespace detail_ItemChestProcess

void from_json(const nlohmann::json& j, ItemChestData& d) {
  d.delay = j.value("delay", 0.7f);
  d.interval = j.value("interval", 0.2f);
  d.closeDelay = j.value("closeDelay", 0.9f);
  d.sound = j.value("sound", std::string());
}

void ItemChestProcess::OnUpdate(NpcEntity& chest, float) {
  auto cfg = std::dynamic_pointer_cast<const ItemChestData>(chest.processConfig);
  auto* bb = dynamic_cast<ItemChestBlackBoard*>(chest.processBlackboard.get());
  if (!cfg || !bb || !bb->IsOnGround || bb->IsOpend) return;
  // Set before the sequence starts, so the next frame's update returns above instead of opening
  // the chest again.
  bb->IsOpend = true;
  bb->UID = chest.uid.value;
  if (cfg->sound.empty()) cfg->sound = chest.paramSFX;
  // The nudge lifts a mass just under a whole number: 2.9995 becomes 3.0005 and counts 3, while
  // 2.998 becomes 2.999 and counts 2.
  const float mass = chest.actor.body.mass + 0.001f;
  std::int32_t luckyCount = 0;
  // Converting a float outside the int32 range is undefined in C++, so such a mass is logged and
  // the count stays 0.
  if (std::isfinite(mass) && mass > -2147483648.0f && mass < 2147483648.0f) {
    luckyCount = static_cast<std::int32_t>(mass);
  } else {
    core::Log::Error("[ItemChestProcess] chest " + std::to_string(chest.npcId) + ": mass " + std::to_string(mass) +
                     " gives no lucky count");
  }
  Open(chest.uid.value, chest.actor.model, std::move(cfg), luckyCount, chest.actor.body.pos).Forget();
}

platform::Task<> ItemChestProcess::Open(std::int32_t uid, Model model, std::shared_ptr<const ItemChestData> cfg,
                                        std::int32_t luckyCount, platform::Vector3 pos) {
  using detail_ItemChestProcess::WaitSeconds;
  // Copied before the first wait: the process (and the battle) may be gone when a wait ends.
  const platform::CancellationToken lifetime = lifetime_.Token();
  BattleWorld& world = GetWorld();
  const std::int32_t showCount = world.Params().LuckyChestShowCount;
  while (!SkillLuckyHelper::BuildLuckySkillCard(world, luckyCount, showCount)) co_await platform::Yield(lifetime);

  SkillLuckyResult& result = SkillLuckyHelper::Result(world);
  // A copy, because the loops below run across waits while the result belongs to the world.
  const std::vector<SkillCard> cards = result.cards;
  if (!world.cacheCards) world.cacheCards = std::make_shared<std::vector<SkillCard>>();
  world.cacheCards->insert(world.cacheCards->end(), cards.begin(), cards.end());

  ModelHelper::PlayAnim(model, "open", false, AniMode::Force);
  co_await WaitSeconds(cfg->delay, lifetime);

  ProcessScreenServices& screens = ProcessScreenServices::Installed();
  // An answer of true skips the window, whatever the callback's name suggests; with no callback
  // the window is shown.
  const bool skipWindow = screens.NeedShowBox && screens.NeedShowBox(world);
  if (!skipWindow && !AutoBattleData::IsOn) {
    while (world.IsPause()) co_await platform::Yield(lifetime);
    // Taken only after other pauses have ended, so the window does not open over another screen.
    detail_ItemChestProcess::HeldPause pause(world, lifetime);
    std::shared_ptr<ISkillBuildBoxDialog> dialog;
    if (screens.OpenSkillBuildBoxDialog) dialog = co_await screens.OpenSkillBuildBoxDialog(world);
    // The battle may have ended while the window was loading, and Assign would then use a dead
    // world.
    lifetime.ThrowIfCancellationRequested();
    if (dialog) {
      dialog->Assign(world, cards);
      while (!dialog->IsClosed()) co_await platform::Yield(lifetime);
    }
    pause.Release();
  }

  for (const SkillCard& card : cards) {
    if (!cfg->sound.empty() && world.Audio()) world.Audio()->PlaySound(cfg->sound, AudioType::Sound, 0);
    CreateCollection(card, pos);
    co_await WaitSeconds(cfg->interval, lifetime);
  }

  ModelHelper::PlayAnim(model, AnimDefine::Die, false, AniMode::Force);
  // Leaves time for the die animation before Close marks the chest Dead.
  co_await WaitSeconds(cfg->closeDelay, lifetime);
  Close(uid);
  // Frees the roll for the next chest.
  SkillLuckyHelper::Reset(result);
}

void ItemChestProcess::Close(std::int32_t uid) {
  NpcEntity& chest = GetWorld().GetEntity<NpcEntity>(UID(uid));
  // An entity with uid 0 means the chest is no longer there.
  if (chest.uid.value == 0) return;
  chest.actor.status.Add(config::StatusTag::Dead, 1);
}

void ItemChestProcess::CreateCollection(const SkillCard& card, platform::Vector3 pos) {
  BattleWorld& world = GetWorld();
  const UID uid = NpcHelper::CreateCollection(world.collectionList, world, world.Params().SkillCardNpcId, pos);
  if (uid.value == -1) return;
  NpcEntity& unit = world.GetEntity<NpcEntity>(uid);
  if (unit.uid.value == 0) return;
  // These two values are all that OnDestroy has to find the hero and the skill again.
  unit.bbValue3 = card.heroId;
  unit.bbValue4 = card.ID;
}

void ItemSkillCardProcess::OnDestroy(NpcEntity& npc) {
  BattleWorld& world = GetWorld();
  const std::int32_t heroId = npc.bbValue3;
  const std::int32_t skillId = npc.bbValue4;
  HeroEntity& hero = HeroHelper::GetHeroEntityByID(world, heroId);
  // Returning here leaves cacheCards as it is, so a card whose hero is not on the wall stays in
  // it.
  if (hero.heroId < 1 || skillId < 1) return;
  // Used when the hero lacks the skill; a skill held at level 2 asks for 3.
  std::int32_t level = 1;
  if (hero.actor.skilList) {
    for (int i = 0; i < hero.actor.skilList->Count(); ++i) {
      const SkillData& skill = hero.actor.skilList->Ref(i);
      if (skill.id == skillId) {
        level = skill.level + 1;
        break;
      }
    }
  }
  const std::int32_t owner = hero.heroId;
  if (const auto& add = world.Hooks().AddOrUpgradeSkill) add(world, hero.actor, skillId, level, false);
  if (!world.cacheCards) return;
  std::vector<SkillCard>& cached = *world.cacheCards;
  // Going backwards keeps the indexes still to be visited valid after an erase, and the signed
  // index makes an empty list start at -1 and end at once.
  for (auto i = static_cast<std::ptrdiff_t>(cached.size()) - 1; i >= 0; --i) {
    const SkillCard& card = cached[static_cast<std::size_t>(i)];
    if (card.ID == skillId && card.heroId == owner) cached.erase(cached.begin() + i);
  }
}

}  // namespace battle
