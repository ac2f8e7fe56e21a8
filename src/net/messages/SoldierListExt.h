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

// A base of SlgMailCombatLogPlayerInfo only.
class SlgMailCombatLogPlayerInfoExt : public ISlgSoldierListPlayerInfo {
 public:
  const std::string& PlayerName() const override;
  ListView<ISlgSoldierListHeroInfo> GetHeroes() const override;

 private:
  friend class SlgMailCombatLogPlayerInfo;
  SlgMailCombatLogPlayerInfoExt() = default;
  SlgMailCombatLogPlayerInfoExt(const SlgMailCombatLogPlayerInfoExt&) = default;
  SlgMailCombatLogPlayerInfoExt& operator=(const SlgMailCombatLogPlayerInfoExt&) = default;
  ~SlgMailCombatLogPlayerInfoExt() = default;

  const SlgMailCombatLogPlayerInfo& Record() const;
};

// A base of SlgCastlePlanShowInfo only.
class SlgCastlePlanShowInfoExt : public ISlgSoldierListPlayerInfo {
 public:
  const std::string& PlayerName() const override;
  ListView<ISlgSoldierListHeroInfo> GetHeroes() const override;

 private:
  friend class SlgCastlePlanShowInfo;
  SlgCastlePlanShowInfoExt() = default;
  SlgCastlePlanShowInfoExt(const SlgCastlePlanShowInfoExt&) = default;
  SlgCastlePlanShowInfoExt& operator=(const SlgCastlePlanShowInfoExt&) = default;
  ~SlgCastlePlanShowInfoExt() = default;

  const SlgCastlePlanShowInfo& Record() const;
};

// A base of SLGScoutMember only.
class SLGScoutMemberExt : public ISlgSoldierListPlayerInfo {
 public:
  const std::string& PlayerName() const override;
  ListView<ISlgSoldierListHeroInfo> GetHeroes() const override;

 private:
  friend class SLGScoutMember;
  SLGScoutMemberExt() = default;
  SLGScoutMemberExt(const SLGScoutMemberExt&) = default;
  SLGScoutMemberExt& operator=(const SLGScoutMemberExt&) = default;
  ~SLGScoutMemberExt() = default;

  const SLGScoutMember& Record() const;
};

// A base of SlgWarningMember only.
class SlgWarningMemberExt : public ISlgSoldierListPlayerInfo {
 public:
  const std::string& PlayerName() const override;
  ListView<ISlgSoldierListHeroInfo> GetHeroes() const override;

 private:
  friend class SlgWarningMember;
  SlgWarningMemberExt() = default;
  SlgWarningMemberExt(const SlgWarningMemberExt&) = default;
  SlgWarningMemberExt& operator=(const SlgWarningMemberExt&) = default;
  ~SlgWarningMemberExt() = default;

  const SlgWarningMember& Record() const;
};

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

// A battle report's hero: the hero view answers from its own fields, Awake 0
// when absent.
class SlgMailCombatLogHeroInfoExt : public SlgReportedHeroInfo {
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
  friend class SlgMailCombatLogHeroInfo;
  SlgMailCombatLogHeroInfoExt() = default;
  SlgMailCombatLogHeroInfoExt(const SlgMailCombatLogHeroInfoExt&) = default;
  SlgMailCombatLogHeroInfoExt& operator=(const SlgMailCombatLogHeroInfoExt&) = default;
  ~SlgMailCombatLogHeroInfoExt() = default;

  const SlgMailCombatLogHeroInfo& Record() const;
};

// A line-up's hero: every hero value is optional and reads 0 when absent; it
// carries no attributes (an empty list).
class SlgPlanHeroInfoExt : public SlgReportedHeroInfo {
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
  friend class SlgPlanHeroInfo;
  SlgPlanHeroInfoExt() = default;
  SlgPlanHeroInfoExt(const SlgPlanHeroInfoExt&) = default;
  SlgPlanHeroInfoExt& operator=(const SlgPlanHeroInfoExt&) = default;
  ~SlgPlanHeroInfoExt() = default;

  const SlgPlanHeroInfo& Record() const;
};

class SlgMailCombatLogSoldierInfoExt : public ISlgSoldierListSoldierInfo {
 public:
  std::int32_t Level() const override;
  std::int64_t Num() const override;

 private:
  friend class SlgMailCombatLogSoldierInfo;
  SlgMailCombatLogSoldierInfoExt() = default;
  SlgMailCombatLogSoldierInfoExt(const SlgMailCombatLogSoldierInfoExt&) = default;
  SlgMailCombatLogSoldierInfoExt& operator=(const SlgMailCombatLogSoldierInfoExt&) = default;
  ~SlgMailCombatLogSoldierInfoExt() = default;

  const SlgMailCombatLogSoldierInfo& Record() const;
};

class SlgPlanHeroSoldierExt : public ISlgSoldierListSoldierInfo {
 public:
  std::int32_t Level() const override;
  std::int64_t Num() const override;

 private:
  friend class SlgPlanHeroSoldier;
  SlgPlanHeroSoldierExt() = default;
  SlgPlanHeroSoldierExt(const SlgPlanHeroSoldierExt&) = default;
  SlgPlanHeroSoldierExt& operator=(const SlgPlanHeroSoldierExt&) = default;
  ~SlgPlanHeroSoldierExt() = default;

  const SlgPlanHeroSoldier& Record() const;
};

}  // namespace pbproto
