#include "net/messages/HeroRules.h"

#include <atomic>

namespace pbproto {

namespace detail_HeroRules {

class NeutralHeroRules final : public IHeroRules {
 public:
  bool IsHoledBy(const IHeroInfo&, HeroHeldFlag) const override { return false; }
  std::int32_t AltarLevel() const override { return 0; }
  std::int32_t AltarGrade() const override { return 0; }
};

constinit const NeutralHeroRules kNeutral;
// Installed once at start-up; atomic so that a reader on any thread sees
// either the old rules or the new ones whole.
constinit std::atomic<const IHeroRules*> gInstalled{nullptr};

}  // namespace detail_HeroRules

const IHeroRules& GetHeroRules() {
  const IHeroRules* rules = detail_HeroRules::gInstalled.load(std::memory_order_acquire);
  return rules ? *rules : detail_HeroRules::kNeutral;
}

void SetHeroRules(const IHeroRules* rules) { detail_HeroRules::gInstalled.store(rules, std::memory_order_release); }

}  // namespace pbproto
