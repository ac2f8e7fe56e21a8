/*
 * A hit enters through ApplySkillBuffs, which sends each buff number to its Apply method; that
 * method looks up the config, then restacks the running buff of the kind or hands a new one to the
 * manager. The manager steps its buffs, and one that runs out undoes its effect through OnRemove.
 * The speed buffs keep no speed of their own: both write snakeMoveSpeed in the shared helper, so
 * their effects mix there, while a burn acts on the segment it holds.
 */
#include "minigame/mg75/MiniGame75Buffs.h"

#include <algorithm>

#include "config/MiniGame75CardProp.h"
#include "minigame/mg75/MiniGame75Helper.h"
#include "minigame/mg75/Snake75Chain.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"

namespace minigame {

BuffConfig BuffConfig::FromCard(const config::MiniGame75CardProp& card) {
  BuffConfig c;
  c.BuffType = card.NegativeBuffType;
  c.DamagePercent = card.NegativeBuffDamage;
  c.Duration = card.NegativeBuffTime;
  c.MaxStacks = card.NegativeBuffStackCount;
  return c;
}

// ---- Base ----

void MiniGame75BuffBase::Update() {
  // A buff that starts with no time is not ended here and stays active, so callers must not pass a
  // duration of 0; Lookup refuses such configs.
  if (!IsActive || RemainingTime <= 0) return;
  RemainingTime -= platform::Time::DeltaTime();
  if (RemainingTime <= 0) {
    // The manager calls OnRemove once more when it finds IsActive false, so an override must bear
    // running twice for one buff.
    IsActive = false;
    OnRemove();
  }
}

void MiniGame75BuffBase::Init(std::int32_t id, float duration, float effectValue, std::int32_t maxStacks) {
  BuffId = id;
  RemainingTime = duration;
  EffectValue = effectValue;
  IsActive = true;
  MaxStacks = maxStacks >= 2 ? maxStacks : 1;
}

void MiniGame75BuffBase::TryAddStack(float refreshDuration) {
  RemainingTime = refreshDuration;
  if (CurrentStacks >= MaxStacks) return;
  // The count rises before OnStackAdded because the speed buffs read GetTotalEffect there, which
  // must include the new stack.
  ++CurrentStacks;
  OnStackAdded();
}

// ---- Speed ----

std::shared_ptr<MiniGame75SlowDownBuff> MiniGame75SlowDownBuff::Create(const BuffConfig& config, float) {
  auto b = std::make_shared<MiniGame75SlowDownBuff>();
  b->Init(config.BuffType, config.Duration, config.DamagePercent, config.MaxStacks);
  return b;
}

void MiniGame75SlowDownBuff::Slow() {
  MiniGame75Helper& h = MiniGame75Helper::Get();
  // The effect of all stacks is applied to the already slowed speed. With 0.2 per stack and a
  // floor of 30, 100 becomes 80, then 0.6 × 80 = 48, then 0.4 × 48 = 19.2, raised to 30.
  h.snakeMoveSpeed = std::max(h.snakeMoveSlowSpeed, (1.0f - GetTotalEffect()) * h.snakeMoveSpeed);
}

void MiniGame75SlowDownBuff::OnRemove() { MiniGame75Helper::Get().snakeMoveSpeed = MiniGame75Helper::Get().snakeMoveNormalSpeed; }

std::shared_ptr<MiniGame75SpeedUpBuff> MiniGame75SpeedUpBuff::Create(const BuffConfig& config) {
  auto b = std::make_shared<MiniGame75SpeedUpBuff>();
  b->Init(config.BuffType, config.Duration, config.DamagePercent, config.MaxStacks);
  return b;
}

void MiniGame75SpeedUpBuff::Speed() {
  MiniGame75Helper& h = MiniGame75Helper::Get();
  // EffectValue is a percentage here, not a fraction as in the slow-down. With 50 per stack, 100
  // becomes 150, and the second stack doubles that to 300.
  h.snakeMoveSpeed = (1.0f + GetTotalEffect() / 100.0f) * h.snakeMoveSpeed;
}

void MiniGame75SpeedUpBuff::OnRemove() { MiniGame75Helper::Get().snakeMoveSpeed = MiniGame75Helper::Get().snakeMoveNormalSpeed; }

// ---- Burn ----

std::shared_ptr<MiniGame75BurnBuff> MiniGame75BurnBuff::Create(const BuffConfig& config, std::shared_ptr<Snake75Part> part,
                                                               float tickDamage) {
  auto b = std::make_shared<MiniGame75BurnBuff>();
  b->Init(config.BuffType, config.Duration, tickDamage, config.MaxStacks);
  b->target = std::move(part);
  return b;
}

void MiniGame75BurnBuff::OnApply() {
  // Starting the clock here puts the first tick a full second after the application; later stacks
  // leave the clock alone.
  lastTickTime = platform::Time::RealtimeSinceStartup();
  BurnLook();
}

void MiniGame75BurnBuff::Update() {
  // The base step may end the burn, yet the check below still runs, so a tick due in that same
  // frame is dealt.
  MiniGame75BuffBase::Update();
  const float now = platform::Time::RealtimeSinceStartup();
  if (now - lastTickTime >= 1.0f) {
    Tick();
    // Restarting from now means a long frame yields one tick, not one for each second missed.
    lastTickTime = now;
  }
}

void MiniGame75BurnBuff::Tick() {
  if (!target) return;
  // The fraction is cut after multiplying by the stacks: 12.5 with two stacks deals 25, not 24.
  const auto damage = static_cast<std::int32_t>(EffectValue * static_cast<float>(CurrentStacks));
  // The segment is held: one removed with its group takes the hurt and shows the number where it was.
  const std::shared_ptr<Snake75Part> part = target;
  part->Hurt(damage, 0);
  MiniGame75Helper::Get().ShowDamageText({part->X(), part->Y()}, damage, false);
}

void MiniGame75BurnBuff::BurnLook() {
  if (target && target->_color && target->_color->PageCount() > 3) target->_color->SetSelectedIndex(3);
}

void MiniGame75BurnBuff::OnRemove() {
  // A poisoned segment keeps its current colour page.
  if (!target || target->isPoisoned) return;
  if (target->_color && target->_color->PageCount() > 0) target->_color->SetSelectedIndex(0);
}

// ---- Manager ----

void MiniGame75BuffManager::AddBuff(std::shared_ptr<MiniGame75BuffBase> newBuff) {
  if (!newBuff) return;
  for (const auto& b : buffs) {
    if (b && b->IsActive && b->BuffId == newBuff->BuffId) {
      // Only the time of the new buff is taken over and its EffectValue is dropped; Restack is the
      // way to change the effect too.
      b->TryAddStack(newBuff->RemainingTime);
      return;
    }
  }
  buffs.push_back(newBuff);
  newBuff->OnApply();
}

void MiniGame75BuffManager::Update() {
  // Walking backwards lets an ended buff be erased without skipping one still to be stepped. The
  // bounds check below covers a step that shrinks the list further.
  for (std::size_t i = buffs.size(); i-- > 0;) {
    if (i >= buffs.size()) continue;
    const std::shared_ptr<MiniGame75BuffBase> b = buffs[i];
    if (!b) {
      buffs.erase(buffs.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    b->Update();
    if (!b->IsActive) {
      b->OnRemove();
      // Erased by value, since the index may no longer point at this buff after its own calls.
      std::erase(buffs, b);
    }
  }
}

void MiniGame75BuffManager::ClearAllBuffs() {
  // The copy keeps the walk valid should an OnRemove change the manager's list.
  const auto list = buffs;
  for (const auto& b : list)
    if (b) b->OnRemove();
  buffs.clear();
}

// ---- Applications ----

namespace detail_MiniGame75Buffs {

// The manager and the valid config of the kind, or false.
bool Lookup(std::int32_t kind, MiniGame75BuffManager*& manager, BuffConfig& config) {
  manager = MiniGame75BuffEffectManager::GetBuffManager();
  if (!manager || !MiniGame75Helper::Get().TryGetBuffConfig(kind, config)) return false;
  return config.BuffType > 0 && config.Duration > 0;
}

void Restack(MiniGame75BuffBase& existing, const BuffConfig& config, float effectValue) {
  // Effect and limit are set first: TryAddStack tests the limit, and its OnStackAdded reads the
  // effect. At the limit the new effect is still stored, but the speed buffs do not apply it.
  existing.EffectValue = effectValue;
  if (config.MaxStacks >= 1) existing.MaxStacks = config.MaxStacks;
  existing.TryAddStack(config.Duration);
}

}  // namespace detail_MiniGame75Buffs

MiniGame75BuffManager* MiniGame75BuffEffectManager::GetBuffManager() {
  Snake75MovePanel* panel = MiniGame75Helper::Get().Panel();
  return panel ? &panel->BuffMgr() : nullptr;
}

void MiniGame75BuffEffectManager::ApplySkillBuffs(const std::shared_ptr<Snake75Part>& enemy,
                                                  const std::vector<std::int32_t>& buffTypes, std::int32_t damage) {
  // A kind listed twice is applied twice, so the second entry counts as a stack.
  for (const std::int32_t kind : buffTypes) ApplyBuffToEnemy(enemy, kind, damage);
}

void MiniGame75BuffEffectManager::ApplyBuffToEnemy(const std::shared_ptr<Snake75Part>& enemy, std::int32_t buffType,
                                                   std::int32_t damage) {
  switch (static_cast<MiniGame75EffectType>(buffType)) {
    case MiniGame75EffectType::SnakeSlowDown:
      ApplySlowDownBuff();
      break;
    case MiniGame75EffectType::SnakeBurn:
      ApplyBurnBuff(enemy, damage);
      break;
    case MiniGame75EffectType::SnakeSpeedUp:
      ApplySpeedUpBuff();
      break;
    default:
      break;
  }
}

void MiniGame75BuffEffectManager::ApplySlowDownBuff() {
  MiniGame75BuffManager* manager = nullptr;
  BuffConfig config;
  if (!detail_MiniGame75Buffs::Lookup(static_cast<std::int32_t>(MiniGame75EffectType::SnakeSlowDown), manager, config)) return;
  if (auto existing = manager->GetBuff<MiniGame75SlowDownBuff>(config.BuffType)) {
    detail_MiniGame75Buffs::Restack(*existing, config, config.DamagePercent);
    return;
  }
  manager->AddBuff(MiniGame75SlowDownBuff::Create(config, config.Duration));
}

void MiniGame75BuffEffectManager::ApplySpeedUpBuff() {
  MiniGame75BuffManager* manager = nullptr;
  BuffConfig config;
  if (!detail_MiniGame75Buffs::Lookup(static_cast<std::int32_t>(MiniGame75EffectType::SnakeSpeedUp), manager, config)) return;
  if (auto existing = manager->GetBuff<MiniGame75SpeedUpBuff>(config.BuffType)) {
    detail_MiniGame75Buffs::Restack(*existing, config, config.DamagePercent);
    return;
  }
  manager->AddBuff(MiniGame75SpeedUpBuff::Create(config));
}

void MiniGame75BuffEffectManager::ApplyBurnBuff(const std::shared_ptr<Snake75Part>& enemy, std::int32_t damage) {
  if (!enemy) return;
  MiniGame75BuffManager* manager = nullptr;
  BuffConfig config;
  if (!detail_MiniGame75Buffs::Lookup(static_cast<std::int32_t>(MiniGame75EffectType::SnakeBurn), manager, config)) return;
  // A hit below 1 or a percentage of 0 gives a tick of 0, but the burn still starts and shows its
  // number.
  const float tick = damage >= 1 && config.DamagePercent > 0 ? config.CalcTickDamage(static_cast<float>(damage)) : 0.0f;
  if (auto existing = manager->GetBuff<MiniGame75BurnBuff>(config.BuffType)) {
    // The stack goes to the segment already burning, even when `enemy` is another one.
    detail_MiniGame75Buffs::Restack(*existing, config, tick);
    return;
  }
  // A new burn starts with whole damage while a restack stores the exact share: a hit of 25 at 50
  // percent ticks for 12, and after a second such hit for 12.5 × 2 = 25.
  manager->AddBuff(MiniGame75BurnBuff::Create(config, enemy, static_cast<float>(static_cast<std::int32_t>(tick))));
}

}  // namespace minigame
