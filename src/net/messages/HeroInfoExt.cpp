/*
 * Reads the fields of the generated hero records on behalf of their view interface, keeps the plan
 * bit mask and answers the star-up checks. The accessors reach the fields by downcasting to the
 * record that derives from them. The plan operations all go through one define-to-bit conversion.
 * The star-up checks nest, each adding one flag before handing on to the narrower check, and every
 * answer comes from whatever hero rules are installed at the time of the call.
 */
#include "net/messages/HeroInfoExt.h"

#include "net/messages/HeroRules.h"
#include "net/messages/enums.pb.h"
#include "net/messages/hero.pb.h"

namespace pbproto {

namespace detail_HeroInfoExt {

// The bit of a plan define: its value mod 32, as a shift count is taken.
inline std::int32_t PlanBit(PlanDefine define) {
  // The shift is done unsigned so that bit 31 is well defined: define 37 gives 37 & 31 = 5, so
  // 0x20, and -1 gives bit 31.
  return static_cast<std::int32_t>(1u << (static_cast<std::uint32_t>(define) & 31u));
}

inline bool Holds(const IHeroInfo& hero, HeroHeldFlag flag) { return GetHeroRules().IsHoledBy(hero, flag); }

}  // namespace detail_HeroInfoExt

// HeroInfoExt is a base of HeroInfo and of nothing else (its constructors are
// private to HeroInfo), so the downcast always names the right object.
const HeroInfo& HeroInfoExt::Record() const { return static_cast<const HeroInfo&>(*this); }

// In the record this name is a field that hides the accessor, so going through Record() reads the
// field instead of calling back here.
const std::string& HeroInfoExt::HeroUid() const { return Record().HeroUid; }
std::int32_t HeroInfoExt::HeroID() const { return Record().HeroID; }
std::int32_t HeroInfoExt::Star() const { return Record().Star; }
std::int32_t HeroInfoExt::Level() const { return Record().Level; }
std::int32_t HeroInfoExt::Grade() const { return Record().Grade; }
std::int32_t HeroInfoExt::Seat() const { return Record().Seat; }
std::int64_t HeroInfoExt::Force() const { return Record().Force; }
std::uint32_t HeroInfoExt::CreateTime() const { return Record().CreateTime; }
std::int32_t HeroInfoExt::AltarCellID() const { return Record().AltarCellID; }
const std::vector<AttributeInfo>& HeroInfoExt::Attributes() const { return Record().Attributes; }

void HeroInfoExt::AddPlanToMask(PlanDefine define) { planMask1 |= detail_HeroInfoExt::PlanBit(define); }
void HeroInfoExt::RemovePlanFromMask(PlanDefine define) { planMask1 &= ~detail_HeroInfoExt::PlanBit(define); }
// PlanBit() returns an int32, which selects the mask overload, so this does not call itself.
bool HeroInfoExt::IsInPlan(PlanDefine define) const { return IsInPlan(detail_HeroInfoExt::PlanBit(define)); }

bool HeroInfoExt::CallCanStarUpAndBreak() const {
  // Artifact is tested only here: a hero held by it alone fails this check yet passes
  // CallSelectCanStarUpAndBreak().
  if (detail_HeroInfoExt::Holds(*this, HeroHeldFlag::Artifact)) return false;
  return CallSelectCanStarUpAndBreak();
}

bool HeroInfoExt::CallSelectCanStarUpAndBreak() const {
  using detail_HeroInfoExt::Holds;
  if (Holds(*this, HeroHeldFlag::LodeUp)) return false;
  if (Holds(*this, HeroHeldFlag::ArtifactContract)) return false;
  if (Holds(*this, HeroHeldFlag::Coach)) return false;
  return !Holds(*this, HeroHeldFlag::Rampart);
}

bool HeroInfoExt::CallCanStarUpAndBreak2() const {
  // Passing here means six flags were asked and none holds the hero, so the other two checks pass
  // as well.
  if (detail_HeroInfoExt::Holds(*this, HeroHeldFlag::Lode)) return false;
  return CallCanStarUpAndBreak();
}

const HeroDetailInfo& HeroDetailInfoExt::Record() const { return static_cast<const HeroDetailInfo&>(*this); }

const std::string& HeroDetailInfoExt::HeroUid() const { return Record().HeroUid; }
std::int32_t HeroDetailInfoExt::HeroID() const { return Record().HeroID; }
std::int32_t HeroDetailInfoExt::Star() const { return Record().Star; }
std::int32_t HeroDetailInfoExt::Level() const { return Record().Level; }
std::int32_t HeroDetailInfoExt::Grade() const { return Record().Grade; }
std::int32_t HeroDetailInfoExt::Seat() const { return Record().Seat; }
std::int64_t HeroDetailInfoExt::Force() const { return Record().Force; }
const std::vector<AttributeInfo>& HeroDetailInfoExt::Attributes() const { return Record().Attributes; }

}  // namespace pbproto
