// The damage context: who deals the damage being dealt (caster and the
// intermediate dealer, such as the bullet), and what the damage rules wrote
// into it (the last amount, its criticality, the running total, the unit hit).
// Contexts nest like scopes; the initial context serves every damage that is
// not nested and is reused by a damage of the same caster and dealer.
//
//   battle::LastDamageScope scope(casterUid, bulletUid, atkType, skillId);
//   damageRules.DoDamage(...);                  // writes LastDamage::Last()
//   double total = battle::LastDamage::Last().totalDamage;
#pragma once

#include <cstdint>
#include <memory>

namespace battle {

class LastDamage {
 public:
  std::int32_t caster = 0;
  std::int32_t midCaster = 0;
  std::int32_t target = 0;
  std::int32_t atkType = 0;
  std::int32_t skillID = 0;
  bool crit = false;
  double damage = 0;
  double totalDamage = 0;
  // The dealer for which the caster's attack hooks are skipped.
  std::int32_t banMidUID = 0;

  void Reset();

  // The current context (the initial one when none is open).
  static LastDamage& Last();
  static bool IsInitial(const LastDamage& context);
  // Opens a context for the damage and returns it; close it with Dispose.
  // The initial context is reused (not nested) when it is free or in use by
  // the same caster and dealer; then only these four fields are written.
  static LastDamage& BeginSetCaster(std::int32_t caster, std::int32_t midCaster, std::int32_t atkType, std::int32_t skillID);
  // Closes a context: a nested one goes back to the pool and the one it
  // nested in becomes current again. The initial context is cleared when its
  // last user closes it.
  static void Dispose(LastDamage& context);
};

// Opens a context for its lifetime (disposed also when an exception leaves the scope).
class LastDamageScope {
 public:
  LastDamageScope(std::int32_t caster, std::int32_t midCaster, std::int32_t atkType, std::int32_t skillID)
      : context_(&LastDamage::BeginSetCaster(caster, midCaster, atkType, skillID)) {}
  ~LastDamageScope() { LastDamage::Dispose(*context_); }
  LastDamageScope(const LastDamageScope&) = delete;
  LastDamageScope& operator=(const LastDamageScope&) = delete;
  LastDamage& Context() const { return *context_; }

 private:
  LastDamage* context_;
};

}  // namespace battle
