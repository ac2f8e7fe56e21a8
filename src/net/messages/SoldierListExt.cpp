#include "net/messages/SoldierListExt.h"

#include "net/messages/hero.pb.h"
#include "net/messages/mail.pb.h"
#include "net/messages/slgscout.pb.h"
#include "net/messages/slgwarning.pb.h"
#include "net/messages/slgworld.pb.h"

namespace pbproto {

namespace detail_SoldierListExt {

const std::string& EmptyUid() {
  static const std::string kEmpty;
  return kEmpty;
}

const std::vector<AttributeInfo>& NoAttributes() {
  static const std::vector<AttributeInfo> kNone;
  return kNone;
}

}  // namespace detail_SoldierListExt

// Each Ext class is a base of its record and of nothing else (its constructors
// are private to the record), so the downcast always names the right object.

const SlgMailCombatLogPlayerInfo& SlgMailCombatLogPlayerInfoExt::Record() const {
  return static_cast<const SlgMailCombatLogPlayerInfo&>(*this);
}
const std::string& SlgMailCombatLogPlayerInfoExt::PlayerName() const { return Record().PlayerName; }
ListView<ISlgSoldierListHeroInfo> SlgMailCombatLogPlayerInfoExt::GetHeroes() const {
  return ListView<ISlgSoldierListHeroInfo>::Of(Record().Heroes);
}

const SlgCastlePlanShowInfo& SlgCastlePlanShowInfoExt::Record() const {
  return static_cast<const SlgCastlePlanShowInfo&>(*this);
}
const std::string& SlgCastlePlanShowInfoExt::PlayerName() const { return Record().PlayerName(); }
ListView<ISlgSoldierListHeroInfo> SlgCastlePlanShowInfoExt::GetHeroes() const {
  return ListView<ISlgSoldierListHeroInfo>::Of(Record().Heroes);
}

const SLGScoutMember& SLGScoutMemberExt::Record() const { return static_cast<const SLGScoutMember&>(*this); }
const std::string& SLGScoutMemberExt::PlayerName() const { return Record().PlayerName; }
ListView<ISlgSoldierListHeroInfo> SLGScoutMemberExt::GetHeroes() const {
  return ListView<ISlgSoldierListHeroInfo>::Of(Record().Heroes);
}

const SlgWarningMember& SlgWarningMemberExt::Record() const { return static_cast<const SlgWarningMember&>(*this); }
const std::string& SlgWarningMemberExt::PlayerName() const { return Record().PlayerName; }
ListView<ISlgSoldierListHeroInfo> SlgWarningMemberExt::GetHeroes() const {
  return ListView<ISlgSoldierListHeroInfo>::Of(Record().Heroes);
}

const SlgMailCombatLogHeroInfo& SlgMailCombatLogHeroInfoExt::Record() const {
  return static_cast<const SlgMailCombatLogHeroInfo&>(*this);
}
ListView<ISlgSoldierListSoldierInfo> SlgMailCombatLogHeroInfoExt::GetSoldiers() const {
  return ListView<ISlgSoldierListSoldierInfo>::Of(Record().Soldiers);
}
const std::string& SlgMailCombatLogHeroInfoExt::HeroUid() const { return detail_SoldierListExt::EmptyUid(); }
std::int32_t SlgMailCombatLogHeroInfoExt::HeroID() const { return Record().HeroID; }
std::int32_t SlgMailCombatLogHeroInfoExt::Star() const { return Record().Star; }
std::int32_t SlgMailCombatLogHeroInfoExt::Awake() const { return Record().Awake(); }
std::int32_t SlgMailCombatLogHeroInfoExt::Level() const { return Record().Level; }
std::int64_t SlgMailCombatLogHeroInfoExt::Force() const { return Record().Force; }
std::int32_t SlgMailCombatLogHeroInfoExt::Skin() const { return Record().Skin; }
std::int32_t SlgMailCombatLogHeroInfoExt::SubStar() const { return Record().SubStar; }
const std::vector<AttributeInfo>& SlgMailCombatLogHeroInfoExt::Attributes() const { return Record().Attributes; }

const SlgPlanHeroInfo& SlgPlanHeroInfoExt::Record() const { return static_cast<const SlgPlanHeroInfo&>(*this); }
ListView<ISlgSoldierListSoldierInfo> SlgPlanHeroInfoExt::GetSoldiers() const {
  return ListView<ISlgSoldierListSoldierInfo>::Of(Record().Soldiers);
}
const std::string& SlgPlanHeroInfoExt::HeroUid() const { return detail_SoldierListExt::EmptyUid(); }
std::int32_t SlgPlanHeroInfoExt::HeroID() const { return Record().HeroID(); }
std::int32_t SlgPlanHeroInfoExt::Star() const { return Record().Star(); }
std::int32_t SlgPlanHeroInfoExt::Awake() const { return Record().Awake(); }
std::int32_t SlgPlanHeroInfoExt::Level() const { return Record().Level(); }
std::int64_t SlgPlanHeroInfoExt::Force() const { return 0; }
std::int32_t SlgPlanHeroInfoExt::Skin() const { return Record().Skin(); }
std::int32_t SlgPlanHeroInfoExt::SubStar() const { return Record().SubStar(); }
const std::vector<AttributeInfo>& SlgPlanHeroInfoExt::Attributes() const {
  return detail_SoldierListExt::NoAttributes();
}

const SlgMailCombatLogSoldierInfo& SlgMailCombatLogSoldierInfoExt::Record() const {
  return static_cast<const SlgMailCombatLogSoldierInfo&>(*this);
}
std::int32_t SlgMailCombatLogSoldierInfoExt::Level() const { return Record().Level; }
std::int64_t SlgMailCombatLogSoldierInfoExt::Num() const { return Record().Num; }

const SlgPlanHeroSoldier& SlgPlanHeroSoldierExt::Record() const {
  return static_cast<const SlgPlanHeroSoldier&>(*this);
}
std::int32_t SlgPlanHeroSoldierExt::Level() const { return Record().Level; }
std::int64_t SlgPlanHeroSoldierExt::Num() const { return Record().Num; }

}  // namespace pbproto
