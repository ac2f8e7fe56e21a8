/*
 * Gives one set of hero values whether the hero comes from a record, a march-team entry, a
 * configuration row or a bare id. Most getters read the record and answer with a default without
 * one; the star falls back to the Hero row, and the name is read from that row alone. Config() is
 * the way to the row and fills the cached pointer on first need, so a constructor may leave it
 * null. Quality, ranks and the grade's level cap are not stored but derived from Star() and
 * Grade().
 */
#include "hero/data/HeroWrapInfo.h"

#include <algorithm>

#include "config/Hero.h"
#include "config/HeroTable.h"
#include "core/Log.h"
#include "data/params/HeroData.h"
#include "hero/data/HomeHeroHelper.h"
#include "item/ItemHelper.h"
#include "net/messages/hero.pb.h"
#include "net/messages/slgworld.pb.h"
#include "player/UITextHelper.h"

namespace hero {

namespace detail_HeroWrapInfo {

// UID() returns a reference, so its answer for a hero without a record must outlive the call.
const std::string kNoUid;

const config::Hero* LookUp(std::int32_t id) {
  // Id 0 is the empty wrapper of a cell without a hero: no row, and nothing amiss.
  if (id == 0) return nullptr;
  const config::HeroTable& table = config::HeroTable::Instance();
  const config::Hero* row = table.IsLoaded() ? table.Get(id) : nullptr;
  if (!row) core::Log::Error("[HeroWrapInfo] Not found HeroID Config " + std::to_string(id));
  return row;
}

}  // namespace detail_HeroWrapInfo

HeroWrapInfo::HeroWrapInfo(std::shared_ptr<const pbproto::IHeroInfo> info) : _info(std::move(info)) {
  // Reads the member, not the parameter, which the move has already emptied. The row is left for
  // Config() to find later.
  _id = _info ? _info->HeroID() : 0;
}

HeroWrapInfo::HeroWrapInfo(const config::Hero& row) : _id(row.ID), _heroConfig(&row) {}

HeroWrapInfo::HeroWrapInfo(std::int32_t heroId) : _id(heroId), _heroConfig(detail_HeroWrapInfo::LookUp(heroId)) {}

HeroWrapInfo::HeroWrapInfo(const pbproto::SlgPlanHeroInfo& planHero)
    : _id(planHero.HeroID()), _info(HomeHeroHelper::GetSlgPlanHeroInfo(planHero)) {
  // Asks the table directly because LookUp would log a missing row. Config() still tries LookUp
  // while the pointer is null, so the log entry can appear later.
  const config::HeroTable& table = config::HeroTable::Instance();
  _heroConfig = table.IsLoaded() ? table.Get(_id) : nullptr;
}

const pbproto::HeroInfo* HeroWrapInfo::OwnedInfo() const { return dynamic_cast<const pbproto::HeroInfo*>(_info.get()); }

const config::Hero* HeroWrapInfo::Config() const {
  // Only a found row is cached: for a nonzero id without one, each call searches and logs again.
  if (!_heroConfig) _heroConfig = detail_HeroWrapInfo::LookUp(_id);
  return _heroConfig;
}

const std::string& HeroWrapInfo::UID() const { return _info ? _info->HeroUid() : detail_HeroWrapInfo::kNoUid; }
std::int32_t HeroWrapInfo::Seat() const { return _info ? _info->Seat() : 0; }
std::int64_t HeroWrapInfo::Force() const { return _info ? _info->Force() : 0; }

std::string HeroWrapInfo::Name() const {
  const config::Hero* row = Config();
  return row ? row->Name : std::string();
}

std::string HeroWrapInfo::NameWithGrade() const { return player::UITextHelper::GetHeroName(Name(), Grade()); }

// Without a record the hero counts as level 0, which gives the first grade row whose MaxLevel is
// at least 0.
std::int32_t HeroWrapInfo::Grade() const { return _info ? _info->GetGrade() : HomeHeroHelper::GetGradeByLevel(0); }

std::int32_t HeroWrapInfo::Level() const { return _info ? _info->GetLevel() : 0; }
std::string HeroWrapInfo::Icon() const { return HomeHeroHelper::GetIcon(*this); }

std::int32_t HeroWrapInfo::Star() const {
  if (_info) return _info->Star();
  const config::Hero* row = Config();
  return row ? row->InitStar : 0;
}

std::int32_t HeroWrapInfo::Awake() const { return _info ? _info->Awake() : 0; }

// Depends on Star() alone, so a configured hero gets its quality from InitStar; Rank() and
// SubRank() build on this value in turn.
std::int32_t HeroWrapInfo::Quality() const { return item::ItemHelper::GetQualityFromStar(Star()); }
std::int32_t HeroWrapInfo::Rank() const { return item::ItemHelper::GetQualityToRank(Quality()); }
std::int32_t HeroWrapInfo::SubRank() const { return item::ItemHelper::GetQualityToSubRank(Quality()); }
std::int32_t HeroWrapInfo::GradeMaxLevel() const { return HomeHeroHelper::GetGradeMaxLevel(Grade()); }
bool HeroWrapInfo::HasAltar() const { return _info && _info->AltarCellID() != 0; }
std::int32_t HeroWrapInfo::Skin() const { return _info ? _info->Skin() : 0; }
std::int32_t HeroWrapInfo::SubStar() const { return _info ? _info->SubStar() : 0; }
std::uint32_t HeroWrapInfo::CreateTime() const { return _info ? _info->CreateTime() : 0; }

bool HeroWrapInfo::CanStarUpAndBreak() const {
  const pbproto::HeroInfo* owned = OwnedInfo();
  return owned && owned->CanStarUpAndBreak;
}
bool HeroWrapInfo::CanSelectStarUpAndBreak() const {
  const pbproto::HeroInfo* owned = OwnedInfo();
  return owned && owned->CallSelectCanStarUpAndBreak();
}
bool HeroWrapInfo::CanStarUpAndBreak2() const {
  const pbproto::HeroInfo* owned = OwnedInfo();
  return owned && owned->CanStarUpAndBreak2;
}
bool HeroWrapInfo::IsBondRelation() const {
  const pbproto::HeroInfo* owned = OwnedInfo();
  return owned && owned->IsBondRelation;
}

}  // namespace hero
