/*
 * Maintains the world's list of active processes, passes battle events to them, and can settle a
 * buff early. Apply turns a name into a process through the process manager and adds or removes
 * its pointer. The relays walk that same list and pick by dynamic_cast the processes that
 * implement the event's interface. EndUp does not use the list: it works on one unit's buff and
 * that buff's own process.
 */
#include "battle/skill/process/GlobalProcessHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/buff/BuffHelper.h"
#include "battle/buff/BuffProcessInterfaces.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/BuffData.h"
#include "battle/core/ProcessManager.h"
#include "battle/core/Processes.h"

namespace battle {

void GlobalProcessHelper::Apply(BattleWorld& world, const std::string& canvas) {
  // The empty check must come first, since front() needs at least one character.
  if (canvas.empty() || !world.processManager) return;
  auto& list = world.globalProcessList;
  if (canvas.front() == '-') {
    // The name without its "-" is resolved just as for adding, and the list is searched by
    // pointer. Removal thus relies on the manager giving the same object for the same name.
    ProcessBase* p = world.processManager->Get<ProcessBase>(std::string_view(canvas).substr(1));
    if (!p) return;
    auto it = std::find(list.begin(), list.end(), p);
    if (it != list.end()) list.erase(it);
    return;
  }
  ProcessBase* p = world.processManager->Get<ProcessBase>(canvas);
  // An unknown name is ignored. A process already listed keeps its place, so naming it twice does
  // not make it hear an event twice.
  if (!p || std::find(list.begin(), list.end(), p) != list.end()) return;
  list.push_back(p);
}

void GlobalProcessHelper::Apply(BattleWorld& world, const std::vector<std::string>* canvasList) {
  if (!canvasList) return;
  // Copied: a name could come from a row that a hook changes.
  const std::vector<std::string> names = *canvasList;
  for (const std::string& name : names) Apply(world, name);
}

// Appends in order and keeps duplicates, which Apply later drops. modList must not be baseList
// itself, because insert cannot take a range from its own vector.
void GlobalProcessHelper::MergeList(std::vector<std::string>& baseList, const std::vector<std::string>* modList) {
  if (!modList || modList->empty()) return;
  baseList.insert(baseList.end(), modList->begin(), modList->end());
}

// Index walks: a hook may add a process (and grow the list) while the relay runs.
void GlobalProcessHelper::ProcessOnBulletCalcDamage(BattleWorld& world, BulletEntity& bullet, Actor& target,
                                                    Attribute& casterAttribute) {
  for (std::size_t i = 0; i < world.globalProcessList.size(); ++i) {
    // Processes that handle only buff events are skipped. All the others work on the same
    // casterAttribute, so their bonuses add up: Global14013 and Global14103 together give a
    // controlled enemy's hit 1.5.
    if (auto* g = dynamic_cast<IGlobalBulletProcess*>(world.globalProcessList[i])) {
      g->OnCalcDamage(bullet, target, casterAttribute);
    }
  }
}

void GlobalProcessHelper::ProcessOnBulletHit(BattleWorld& world, BulletEntity& bullet, Actor& target) {
  for (std::size_t i = 0; i < world.globalProcessList.size(); ++i) {
    if (auto* g = dynamic_cast<IGlobalBulletProcess*>(world.globalProcessList[i])) g->OnHit(bullet, target);
  }
}

void GlobalProcessHelper::ProcessOnBuffStart(BattleWorld& world, BuffData& buff, Actor& owner) {
  for (std::size_t i = 0; i < world.globalProcessList.size(); ++i) {
    if (auto* g = dynamic_cast<IGlobalBuffProcess*>(world.globalProcessList[i])) g->OnBuffStart(buff, owner);
  }
}

void GlobalProcessHelper::ProcessOnBuffAddCount(BattleWorld& world, BuffData& buff, Actor& owner, std::int32_t addCount) {
  for (std::size_t i = 0; i < world.globalProcessList.size(); ++i) {
    if (auto* g = dynamic_cast<IGlobalBuffProcess*>(world.globalProcessList[i])) {
      g->OnBuffAddCount(buff, owner, addCount);
    }
  }
}

void GlobalProcessHelper::ProcessOnBuffDestroy(BattleWorld& world, BuffData& buff, Actor& owner) {
  for (std::size_t i = 0; i < world.globalProcessList.size(); ++i) {
    if (auto* g = dynamic_cast<IGlobalBuffProcess*>(world.globalProcessList[i])) g->OnBuffDestroy(buff, owner);
  }
}

void GlobalProcessHelper::EndUp(Actor& unit, std::int32_t buffId) {
  BuffData& buff = BuffHelper::GetBuff(unit, buffId);
  // GetBuff returns a reference even when nothing matches, so the id tells whether the buff was
  // found. A buff without a positive interval is left as it is, which also keeps the division
  // below valid.
  if (buff.id != buffId || buffId == 0 || buff.interval <= 0) return;
  // Counts whole intervals left: duration 5, time 1.5 and interval 1 give 3.5, so 3 ticks. The
  // unfinished part gives none.
  const double ticks = std::floor((static_cast<double>(buff.duration) - buff.time) / buff.interval);
  // Out of the 32-bit range (an endless buff) counts as the most negative number: no ticks.
  const std::int32_t n = std::isfinite(ticks) && ticks <= std::numeric_limits<std::int32_t>::max() &&
                                 ticks >= std::numeric_limits<std::int32_t>::min()
                             ? static_cast<std::int32_t>(ticks)
                             : std::numeric_limits<std::int32_t>::min();
  // Identifies this very buff. If a tick removes it and another with the same id takes its place,
  // the loop stops and does not tick the newcomer.
  const UID uid = buff.uid;
  for (std::int32_t k = 0; k < n; ++k) {
    // A tick may change the unit's buffs: the record is found again each time.
    BuffData& b = BuffHelper::GetBuff(unit, buffId);
    if (b.id != buffId || b.uid != uid || !b.process) break;
    b.process->OnInterval(b, unit);
  }
  // Fetched again because the last tick may have changed the list. With zero ticks left the buff
  // still ends here.
  BuffData& b = BuffHelper::GetBuff(unit, buffId);
  if (b.id == buffId) b.SetDead();
}

}  // namespace battle
