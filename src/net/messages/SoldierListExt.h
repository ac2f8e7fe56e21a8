// The hand-written halves of the records that the soldier-list views show:
// a battle report's players, heroes and soldier groups, the heroes and soldier
// groups of a line-up (SlgPlanHeroInfo, SlgPlanHeroSoldier, shared by castle
// line-ups, scout reports, reinforcements, rallies and warnings) and the
// players of a castle line-up, a scout report and a warning. Each returns its
// own lists, never a copy. As hero views these heroes belong to no player of
// this client: no uid, grade, seat, creation time or altar cell, so
// GetLevel() is their Level and GetGrade() 0.
//
//   const pbproto::ISlgSoldierListPlayerInfo& side = *round.P1Info;   // a battle report side
//   std::int64_t total = pbproto::SoldierListExtension::GetTotalSoldierNum(side);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/SoldierList.h"

namespace pbproto {

class SlgMailCombatLogPlayerInfo;
class SlgCastlePlanShowInfo;
class SLGScoutMember;
class SlgWarningMember;
class SlgMailCombatLogHeroInfo;
class SlgPlanHeroInfo;
class SlgMailCombatLogSoldierInfo;
class SlgPlanHeroSoldier;

// The player view of a record Rec that carries the player's name and heroes:
// a base of Rec only (its constructors are private to Rec), named by the
// record's schema as RecExt (the aliases below). Its members are defined and
// instantiated for the four records in SoldierListExt.cpp.
template <class Rec>
class SoldierListPlayerExt : public ISlgSoldierListPlayerInfo {
 public:
  const std::string& PlayerName() const override;
  ListView<ISlgSoldierListHeroInfo> GetHeroes() const override;

 private:
  friend Rec;
  SoldierListPlayerExt() = default;
  SoldierListPlayerExt(const SoldierListPlayerExt&) = default;
  SoldierListPlayerExt& operator=(const SoldierListPlayerExt&) = default;
  ~SoldierListPlayerExt() = default;

  const Rec& Record() const;
};

using SlgMailCombatLogPlayerInfoExt = SoldierListPlayerExt<SlgMailCombatLogPlayerInfo>;
using SlgCastlePlanShowInfoExt = SoldierListPlayerExt<SlgCastlePlanShowInfo>;
using SLGScoutMemberExt = SoldierListPlayerExt<SLGScoutMember>;
using SlgWarningMemberExt = SoldierListPlayerExt<SlgWarningMember>;

// A hero as a battle report or a line-up carries it: no grade, seat, creation time or altar
// cell (each reads 0).
class SlgReportedHeroInfo : public ISlgSoldierListHeroInfo {
 public:
  std::int32_t Grade() const override { return 0; }
  std::int32_t Seat() const override { return 0; }
  std::uint32_t CreateTime() const override { return 0; }
  std::int32_t AltarCellID() const override { return 0; }

 protected:
  SlgReportedHeroInfo() = default;
  SlgReportedHeroInfo(const SlgReportedHeroInfo&) = default;
  SlgReportedHeroInfo& operator=(const SlgReportedHeroInfo&) = default;
  ~SlgReportedHeroInfo() = default;
};

// The hero view of a record Rec (a battle report's hero, a line-up's hero): a base of Rec only,
// as the player view above. A required value is the record's field, an optional one its getter
// (0 when absent); a value the record does not carry reads 0, attributes an empty list.
template <class Rec>
class SoldierListHeroExt : public SlgReportedHeroInfo {
 public:
  ListView<ISlgSoldierListSoldierInfo> GetSoldiers() const override;

  const std::string& HeroUid() const override;
  std::int32_t HeroID() const override;
  std::int32_t Star() const override;
  std::int32_t Awake() const override;
  std::int32_t Level() const override;
  std::int64_t Force() const override;
  std::int32_t Skin() const override;
  std::int32_t SubStar() const override;
  const std::vector<AttributeInfo>& Attributes() const override;

 private:
  friend Rec;
  SoldierListHeroExt() = default;
  SoldierListHeroExt(const SoldierListHeroExt&) = default;
  SoldierListHeroExt& operator=(const SoldierListHeroExt&) = default;
  ~SoldierListHeroExt() = default;

  const Rec& Record() const;
};

using SlgMailCombatLogHeroInfoExt = SoldierListHeroExt<SlgMailCombatLogHeroInfo>;
using SlgPlanHeroInfoExt = SoldierListHeroExt<SlgPlanHeroInfo>;

// The soldier view of a record Rec that carries a soldier group's level and
// count: a base of Rec only, as the player view above.
template <class Rec>
class SoldierListSoldierExt : public ISlgSoldierListSoldierInfo {
 public:
  std::int32_t Level() const override;
  std::int64_t Num() const override;

 private:
  friend Rec;
  SoldierListSoldierExt() = default;
  SoldierListSoldierExt(const SoldierListSoldierExt&) = default;
  SoldierListSoldierExt& operator=(const SoldierListSoldierExt&) = default;
  ~SoldierListSoldierExt() = default;

  const Rec& Record() const;
};

using SlgMailCombatLogSoldierInfoExt = SoldierListSoldierExt<SlgMailCombatLogSoldierInfo>;
using SlgPlanHeroSoldierExt = SoldierListSoldierExt<SlgPlanHeroSoldier>;

}  // namespace pbproto
