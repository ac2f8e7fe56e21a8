// The home base's building and research rules (BuildingHelper, TalentHelper) as the home
// building widgets of the base screen use them. The home library comes after the camp, so it
// installs the real rules at start-up; until then the neutral rules answer: no records (level 0,
// no workers, no research), nothing can level up, costs unchanged, and no request is sent.
//
//   camp::HomeBuildingRules::Install(std::make_shared<GameHomeBuildingRules>());
//   auto& rules = camp::HomeBuildingRules::Current();
//   if (rules.CanLevelUp(12)) rules.ReqUpgrade(12);
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace pbproto {
class BuildingInfo;
}

namespace camp {

class HomeBuildingRules {
 public:
  virtual ~HomeBuildingRules() = default;
  // The installed rules, or the neutral ones.
  static HomeBuildingRules& Current();
  // None: the neutral rules again.
  static void Install(std::shared_ptr<HomeBuildingRules> rules);

  // BuildingHelper.GetLevel: 0 without a record.
  virtual std::int32_t Level(std::int32_t /*buildingId*/) { return 0; }
  // TalentHelper.GetUpgradeCost: a level-up's base amount after the player's reductions.
  virtual std::int64_t UpgradeCost(std::int64_t total, std::int32_t /*buildingId*/) { return total; }
  // BuildingHelper.CheckCanLevelUpSum: every prerequisite building is at its level; when not,
  // `condText` receives BuildingHelper.GetCondText of the counted conditions.
  virtual bool CanLevelUpSum(std::int32_t /*buildingId*/, std::string& /*condText*/) { return false; }
  // BuildingHelper.CheckCanLevelUp: the prerequisites of the next level are met.
  virtual bool CanLevelUp(std::int32_t /*buildingId*/) { return false; }
  // BuildingHelper.ShowCondTip with the first unmet condition of the next level.
  virtual void ShowLevelUpCondTip(std::int32_t /*buildingId*/) {}
  // BuildingHelper.ReqUpgrade.
  virtual void ReqUpgrade(std::int32_t /*buildingId*/) {}
  // BuildingHelper.GetWorkerNum: 0 without a record.
  virtual std::int32_t WorkerNum(std::int32_t /*buildingId*/) { return 0; }
  // TalentHelper.GetWorkerCost: a worker's base price after the player's reductions.
  virtual std::int32_t WorkerCost(std::int32_t total, std::int32_t /*buildingId*/) { return total; }
  // BuildingHelper.ReqBuyWorker.
  virtual void ReqBuyWorker(std::int32_t /*buildingId*/, std::int32_t /*num*/) {}

  // TalentHelper.GetResearchState: 1 while a research runs.
  virtual std::int32_t ResearchState() { return 0; }
  // TalentHelper.GetInResearchTalentId.
  virtual std::int32_t InResearchTalentId() { return 0; }
  // TalentHelper.GetInResearchTalentTime(talentId): the research's end, -1 when that talent is not in research.
  virtual std::int64_t InResearchTalentTime(std::int32_t /*talentId*/) { return -1; }
  // TalentHelper.GetInResearchTalentTime(): the running research's end, -1 without one.
  virtual std::int64_t InResearchEndTime() { return -1; }
  // TalentHelper.GetLevel.
  virtual std::int32_t TalentLevel(std::int32_t /*talentId*/) { return 0; }
  // TalentHelper.TechHelpedTime: the helps received for the running research.
  virtual std::int32_t TechHelpedTime() { return 0; }
  // TalentHelper.HadHelped: help was asked already, or there is nobody to ask.
  virtual bool HadHelped() { return true; }
  // BuildingHelper.ReqTalent(TalentRequestHelped, talentId): asks for help with the research.
  virtual void ReqTalentHelped(std::int32_t /*talentId*/) {}

  // BuildingHelper.UnlockBySlot: the building's hero slot is open.
  virtual bool UnlockBySlot(std::int32_t /*buildingId*/, std::int32_t /*index*/) { return false; }
  // BuildingHelper.CalcHeroAddRate: the production rate a hero gives (0.1 = 10 %).
  virtual double CalcHeroAddRate(const std::string& /*heroUid*/) { return 0.0; }
  // BuildingHelper.IsFirstLockSlot: the building's first locked slot, -1 for none.
  virtual std::int32_t FirstLockSlot(std::int32_t /*buildingId*/, std::int32_t /*index*/) { return -1; }

  // For the home buildings' HUD items on the base scene.
  // BuildingHelper.GetBuildingInfo: the building's record, null while it is locked.
  virtual const pbproto::BuildingInfo* Info(std::int32_t /*buildingId*/) { return nullptr; }
  // BuildingHelper.CheckCanLevelUp(id): the conditions are met and the player holds the price.
  virtual bool CanLevelUpAndPay(std::int32_t /*buildingId*/) { return false; }
  // BuildingHelper.CanUnlock: the building can be unlocked now.
  virtual bool CanUnlock(std::int32_t /*buildingId*/) { return false; }
  // BuildingHelper.HasEmptySlot: an open hero slot is empty.
  virtual bool HasEmptySlot(std::int32_t /*buildingId*/) { return false; }
  // BuildingHelper.IsInfoDirty: the building's record is marked dirty.
  virtual bool InfoDirty(std::int32_t /*buildingId*/) { return false; }
  // The building node, the research node or the help node changed in this frame.
  virtual bool BuildingTalentOrHelpChanged() { return false; }
  // The research node (BuildingTalentData) changed in this frame.
  virtual bool TalentChanged() { return false; }
  // BuildingHelper.GetProduceNum: the amount produced per minute.
  virtual std::int32_t ProduceNum(std::int32_t /*buildingId*/) { return 0; }
  // BuildingHelper.ReqGetProduct: collects the building's products.
  virtual void ReqGetProduct(std::int32_t /*buildingId*/) {}
  // BuildingHelper.ReqTalent(TalentRequestHelp, ""): helps the friends' research.
  virtual void ReqTalentHelp() {}
  // BuildingViewHelper.ClickBuffSelect: opens the research choice.
  virtual void ClickBuffSelect() {}
  // TalentHelper.HasResearch: a finished research waits, or one can be started.
  virtual bool HasResearch() { return false; }
};

}  // namespace camp
