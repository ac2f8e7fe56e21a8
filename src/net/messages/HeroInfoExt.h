// The hand-written halves of the hero records. HeroInfoExt gives an owned
// hero (HeroInfo) its hero view, its client-only members, which the hero
// system fills every frame (plan membership, what holds the hero, two cached
// star-up answers), and the star-up checks; none of them travels on the wire.
// HeroDetailInfoExt gives another player's hero (HeroDetailInfo) its hero view.
//
//   pbproto::HeroInfo& hero = ...;                 // from a hero push
//   hero.AddPlanToMask(pbproto::PlanDefine::PlanDefineArena);
//   hero.CanStarUpAndBreak = hero.CallCanStarUpAndBreak();
//   const pbproto::IHeroInfo& view = hero;          // view.GetLevel() asks the altar
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/IHeroInfo.h"

namespace pbproto {

class HeroInfo;
class HeroDetailInfo;
enum class PlanDefine : std::int32_t;  // enums.pb.h

// A base of HeroInfo only: its members read the record's fields.
class HeroInfoExt : public IHeroInfo {
 public:
  // The view members of the record's optional fields (Awake, Skin, SubStar) are the record's own accessors.
  // Bits of planMask1 for the mining line-ups PlanDefineMining, PlanDefineMining2
  // and PlanDefineMining3.
  static constexpr std::int32_t kMiningPlanMask = 0x818;

  const std::string& HeroUid() const override;
  std::int32_t HeroID() const override;
  std::int32_t Star() const override;
  std::int32_t Level() const override;
  std::int32_t Grade() const override;
  std::int32_t Seat() const override;
  std::int64_t Force() const override;
  std::uint32_t CreateTime() const override;
  std::int32_t AltarCellID() const override;
  const std::vector<AttributeInfo>& Attributes() const override;

  // Non-zero asks the hero system to recompute the two cached answers.
  std::int32_t UpdateMask = 0;
  // Bit n: the hero is in the saved line-up plan whose PlanDefine is n.
  std::int32_t planMask1 = 0;
  bool IsHasArtifact = false;
  bool IsArtifactCaptain = false;
  bool IsArtifactFollower = false;
  // The hero occupies a mine of the mining contest.
  bool IsLodeUp = false;
  bool IsBondRelation = false;
  bool CanStarUpAndBreak = false;   // cached CallCanStarUpAndBreak()
  bool CanStarUpAndBreak2 = false;  // cached CallCanStarUpAndBreak2()

  // Plan mask operations; a plan define acts on bit (define mod 32).
  void AddPlanToMask(PlanDefine define);
  void RemovePlanFromMask(PlanDefine define);
  void SetMask(std::int32_t mask) { planMask1 = mask; }
  bool IsInPlan(PlanDefine define) const;
  // Whether planMask1 shares a set bit with `mask`.
  bool IsInPlan(std::int32_t mask) const { return (planMask1 & mask) != 0; }

  // In a mining line-up without occupying a mine.
  bool IsLodeNoUp() const { return !IsLodeUp && IsInPlan(kMiningPlanMask); }
  bool CanOper() const { return true; }

  // Whether the hero may rise in stars and break through while other features
  // hold it; each asks the hero rules (HeroRules.h) and stops at the first
  // flag that holds it.
  bool CallCanStarUpAndBreak() const;        // not Artifact, then the next check
  bool CallSelectCanStarUpAndBreak() const;  // not LodeUp, ArtifactContract, Coach, Rampart
  bool CallCanStarUpAndBreak2() const;       // not Lode, then the first check

 private:
  friend class HeroInfo;
  HeroInfoExt() = default;
  HeroInfoExt(const HeroInfoExt&) = default;
  HeroInfoExt& operator=(const HeroInfoExt&) = default;
  ~HeroInfoExt() = default;

  const HeroInfo& Record() const;
};

// A base of HeroDetailInfo only. CreateTime reads 0; the hero of another
// player never occupies a mine of this one.
class HeroDetailInfoExt : public IHeroInfo {
 public:
  // The view members of the record's optional fields (Awake, AltarCellID, Skin, SubStar) are the record's own accessors.
  const std::string& HeroUid() const override;
  std::int32_t HeroID() const override;
  std::int32_t Star() const override;
  std::int32_t Level() const override;
  std::int32_t Grade() const override;
  std::int32_t Seat() const override;
  std::int64_t Force() const override;
  std::uint32_t CreateTime() const override { return 0; }
  const std::vector<AttributeInfo>& Attributes() const override;

  bool IsLodeUp() const { return false; }
  bool IsLodeNoUp() const { return false; }

 private:
  friend class HeroDetailInfo;
  HeroDetailInfoExt() = default;
  HeroDetailInfoExt(const HeroDetailInfoExt&) = default;
  HeroDetailInfoExt& operator=(const HeroDetailInfoExt&) = default;
  ~HeroDetailInfoExt() = default;

  const HeroDetailInfo& Record() const;
};

}  // namespace pbproto
