// The value every hero cell, list and rule passes around: one hero, either a record (an owned
// copy, or a hero record received for another purpose) or only a configuration row of the Hero
// table. Its getters answer alike for both: from the record when there is one, otherwise from
// the row or 0. The configuration row is looked up on first use and cached in this copy.
//
//   hero::HeroWrapInfo owned(record);           // shared_ptr<const pbproto::IHeroInfo>
//   hero::HeroWrapInfo preview(1001);           // a configured hero only
//   if (owned.HasHero()) Show(owned.NameWithGrade(), owned.Level(), owned.Star());
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace config {
class Hero;
}

namespace pbproto {
class IHeroInfo;
class HeroInfo;
class SlgPlanHeroInfo;
}  // namespace pbproto

namespace hero {

class HeroWrapInfo {
 public:
  HeroWrapInfo() = default;
  // From a record (must not be null).
  explicit HeroWrapInfo(std::shared_ptr<const pbproto::IHeroInfo> info);
  // From a configuration row.
  explicit HeroWrapInfo(const config::Hero& row);
  // From a hero id: the row is looked up now; a missing row is logged.
  explicit HeroWrapInfo(std::int32_t heroId);
  // From a world-map march-team hero: a fresh record (HomeHeroHelper::GetSlgPlanHeroInfo) and
  // the row looked up now, a missing row left unlogged.
  explicit HeroWrapInfo(const pbproto::SlgPlanHeroInfo& planHero);

  bool Must = false;

  const pbproto::IHeroInfo* Info() const { return _info.get(); }
  const std::shared_ptr<const pbproto::IHeroInfo>& InfoPtr() const { return _info; }
  // The record as an owned hero record, or null for other records and configured heroes.
  const pbproto::HeroInfo* OwnedInfo() const;
  bool HasHero() const { return _info != nullptr; }
  std::int32_t ID() const { return _id; }
  // The Hero row; null (and logged) when there is none.
  const config::Hero* Config() const;
  // The record's HeroUid; empty without a record.
  const std::string& UID() const;
  bool HasUID() const { return _info != nullptr; }
  std::int32_t Seat() const;
  std::int64_t Force() const;
  std::string Name() const;
  std::string NameWithGrade() const;
  std::int32_t Grade() const;
  std::int32_t Level() const;
  std::string Icon() const;
  std::int32_t Star() const;
  std::int32_t Awake() const;
  std::int32_t Quality() const;
  std::int32_t Rank() const;
  std::int32_t SubRank() const;
  std::int32_t GradeMaxLevel() const;
  bool HasAltar() const;
  std::int32_t Skin() const;
  std::int32_t SubStar() const;
  std::uint32_t CreateTime() const;
  bool isBusy() const { return false; }
  bool CanStarUpAndBreak() const;
  bool CanSelectStarUpAndBreak() const;
  bool CanStarUpAndBreak2() const;
  bool IsBondRelation() const;

 private:
  std::int32_t _id = 0;
  std::shared_ptr<const pbproto::IHeroInfo> _info;
  mutable const config::Hero* _heroConfig = nullptr;
};

}  // namespace hero
