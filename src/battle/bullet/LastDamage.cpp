/*
 * Keeps the damage contexts in one static state: a reusable initial context plus nested ones drawn
 * from a pool. Opening makes a context current and closing brings back the one around it, so opens
 * and closes must pair up.
 */
#include "battle/bullet/LastDamage.h"

#include <vector>

#include "core/Log.h"

namespace battle {

namespace detail_LastDamage {
struct State {
  LastDamage initial;
  // Open users of the initial context: a same-caster damage inside another reuses it.
  int initialUsers = 0;
  LastDamage* last = &initial;
  // Holds the enclosing contexts without owning them; the nested ones are owned by open, and
  // moving a unique_ptr does not move its object, so these pointers stay valid.
  std::vector<LastDamage*> stack;
  std::vector<std::unique_ptr<LastDamage>> open;
  std::vector<std::unique_ptr<LastDamage>> pool;
};

State& Get() {
  static State state;
  return state;
}
}  // namespace detail_LastDamage

void LastDamage::Reset() { *this = LastDamage(); }

LastDamage& LastDamage::Last() { return *detail_LastDamage::Get().last; }

bool LastDamage::IsInitial(const LastDamage& context) { return &context == &detail_LastDamage::Get().initial; }

LastDamage& LastDamage::BeginSetCaster(std::int32_t caster, std::int32_t midCaster, std::int32_t atkType, std::int32_t skillID) {
  auto& s = detail_LastDamage::Get();
  LastDamage* cur = s.last;
  const bool inUse = cur->caster > 0 || cur->midCaster > 0;
  // With 1/2 open in the initial context, another 1/2 shares it and 1/3 nests. Once a nested
  // context is current, even an equal pair nests again.
  const bool nest = cur != &s.initial || (inUse && (cur->caster != caster || cur->midCaster != midCaster));
  if (nest) {
    s.stack.push_back(cur);
    std::unique_ptr<LastDamage> fresh;
    if (!s.pool.empty()) {
      fresh = std::move(s.pool.back());
      s.pool.pop_back();
    } else {
      fresh = std::make_unique<LastDamage>();
    }
    s.last = fresh.get();
    s.open.push_back(std::move(fresh));
  } else {
    ++s.initialUsers;
  }
  s.last->caster = caster;
  s.last->midCaster = midCaster;
  s.last->atkType = atkType;
  s.last->skillID = skillID;
  return *s.last;
}

void LastDamage::Dispose(LastDamage& context) {
  auto& s = detail_LastDamage::Get();
  if (&context == &s.initial) {
    // An inner damage of the same caster shares the outer one's context: only
    // the last user clears it, so the outer scope keeps its running total.
    if (s.initialUsers > 0) --s.initialUsers;
    if (s.initialUsers == 0) s.initial.Reset();
    return;
  }
  for (std::size_t i = s.open.size(); i-- > 0;) {
    if (s.open[i].get() != &context) continue;
    std::unique_ptr<LastDamage> done = std::move(s.open[i]);
    s.open.erase(s.open.begin() + static_cast<std::ptrdiff_t>(i));
    // Cleared before pooling, so the next user starts with a zero total and no ban.
    done->Reset();
    s.pool.push_back(std::move(done));
    if (!s.stack.empty()) {
      s.last = s.stack.back();
      s.stack.pop_back();
    } else {
      s.last = &s.initial;
    }
    return;
  }
  core::Log::Error("[LastDamage] a damage context was closed twice or never opened");
}

}  // namespace battle
