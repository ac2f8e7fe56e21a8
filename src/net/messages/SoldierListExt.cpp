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

template <class Rec>
const Rec& SoldierListPlayerExt<Rec>::Record() const {
  return static_cast<const Rec&>(*this);
}
template <class Rec>
const std::string& SoldierListPlayerExt<Rec>::PlayerName() const {
  // A required name is a field of the record; an optional one its getter.
  if constexpr (requires(const Rec& r) { r.PlayerName(); }) {
    return Record().PlayerName();
  } else {
    return Record().PlayerName;
  }
}
template <class Rec>
ListView<ISlgSoldierListHeroInfo> SoldierListPlayerExt<Rec>::GetHeroes() const {
  return ListView<ISlgSoldierListHeroInfo>::Of(Record().Heroes);
}

template class SoldierListPlayerExt<SlgMailCombatLogPlayerInfo>;
template class SoldierListPlayerExt<SlgCastlePlanShowInfo>;
template class SoldierListPlayerExt<SLGScoutMember>;
template class SoldierListPlayerExt<SlgWarningMember>;

// A required value is a field of the record (it hides the view's getter of that name), an
// optional one the record's own getter; a value the record lacks names only the view's getter.
template <class Rec>
const Rec& SoldierListHeroExt<Rec>::Record() const {
  return static_cast<const Rec&>(*this);
}
template <class Rec>
ListView<ISlgSoldierListSoldierInfo> SoldierListHeroExt<Rec>::GetSoldiers() const {
  return ListView<ISlgSoldierListSoldierInfo>::Of(Record().Soldiers);
}
template <class Rec>
const std::string& SoldierListHeroExt<Rec>::HeroUid() const {
  return detail_SoldierListExt::EmptyUid();
}
template <class Rec>
std::int32_t SoldierListHeroExt<Rec>::HeroID() const {
  if constexpr (requires(const Rec& r) { r.HeroID(); })
    return Record().HeroID();
  else
    return Record().HeroID;
}
template <class Rec>
std::int32_t SoldierListHeroExt<Rec>::Star() const {
  if constexpr (requires(const Rec& r) { r.Star(); })
    return Record().Star();
  else
    return Record().Star;
}
template <class Rec>
std::int32_t SoldierListHeroExt<Rec>::Awake() const {
  if constexpr (requires(const Rec& r) { r.Awake(); })
    return Record().Awake();
  else
    return Record().Awake;
}
template <class Rec>
std::int32_t SoldierListHeroExt<Rec>::Level() const {
  if constexpr (requires(const Rec& r) { r.Level(); })
    return Record().Level();
  else
    return Record().Level;
}
template <class Rec>
std::int64_t SoldierListHeroExt<Rec>::Force() const {
  if constexpr (requires(const Rec& r) { r.Force + 0; })
    return Record().Force;
  else
    return 0;
}
template <class Rec>
std::int32_t SoldierListHeroExt<Rec>::Skin() const {
  if constexpr (requires(const Rec& r) { r.Skin(); })
    return Record().Skin();
  else
    return Record().Skin;
}
template <class Rec>
std::int32_t SoldierListHeroExt<Rec>::SubStar() const {
  if constexpr (requires(const Rec& r) { r.SubStar(); })
    return Record().SubStar();
  else
    return Record().SubStar;
}
template <class Rec>
const std::vector<AttributeInfo>& SoldierListHeroExt<Rec>::Attributes() const {
  if constexpr (requires(const Rec& r) { r.Attributes.size(); }) {
    return Record().Attributes;
  } else {
    return detail_SoldierListExt::NoAttributes();
  }
}

template class SoldierListHeroExt<SlgMailCombatLogHeroInfo>;
template class SoldierListHeroExt<SlgPlanHeroInfo>;

template <class Rec>
const Rec& SoldierListSoldierExt<Rec>::Record() const {
  return static_cast<const Rec&>(*this);
}
template <class Rec>
std::int32_t SoldierListSoldierExt<Rec>::Level() const {
  return Record().Level;
}
template <class Rec>
std::int64_t SoldierListSoldierExt<Rec>::Num() const {
  return Record().Num;
}

template class SoldierListSoldierExt<SlgMailCombatLogSoldierInfo>;
template class SoldierListSoldierExt<SlgPlanHeroSoldier>;

}  // namespace pbproto
