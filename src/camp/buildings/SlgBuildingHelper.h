// The static rules of the player's camp: what is known of one camp building (built
// or not, level, level-up timing), whether it may be built or levelled up, the
// builder and wait queues, the city's population and output, the strategy layer's
// opening, and every camp request, sent at once on the main connection (results
// come back as pushes into the camp nodes). The rules keep no state: each answer is
// computed from the nodes and tables at the moment of the call. Functions without
// an agent parameter read the default agent.
//
//   if (camp::SlgBuildingHelper::CanLevelUp(agent, 10101)) camp::SlgBuildingHelper::ReqLevelUp(10101);
//   bool open = camp::SlgBuildingHelper::IsSlgOpend();
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "camp/buildings/SlgSpeedHelper.h"
#include "net/messages/campacademy.pb.h"
#include "net/messages/campflag.pb.h"
#include "net/messages/enums.pb.h"
#include "net/messages/help.pb.h"
#include "platform/tasks/Task.h"
#include "player/AttrConfigHelper.h"

namespace core {
class GameAgentBase;
}
namespace item {
class ItemWrapInfo;
}
namespace config {
class CampFlagStar;
class Camp;
class CampAcademySkill;
class SlgSkin;
}  // namespace config
namespace pbproto {
class AccelerateItem;
class CampBuilderInfo;
class CampCoachInfo;
class CampCoachSlot;
class AccessoryCompoundParam;
class AccessoryInfo;
class CampAcademySkill;
class CampCoachSoldier;
class CampFlagInfo;
class CampFlagSlotInfo;
class CampSoldier;
class HeroInfo;
class SlgBuffInfo;
class SlgSkillInfo;
class SlgSkinInfo;
class CampTrainerSoldier;
class CampBuildQueue;
class CampCityHouseInfo;
class CampCityInfo;
class CampFactoryChildInfo;
class CampFactoryInfo;
class CampInfo;
}  // namespace pbproto

namespace camp {

class SlgBBeastTrainingData;

// The beasts of one level a seat holds and could hold, for the seat editor.
class SoldierSumInfo {
 public:
  std::int32_t Lv = 0;
  std::int64_t CurNum = 0;
  std::int64_t MaxNum = 0;
  // Kept for the caller: the editor has shown the seat-full tip for this level.
  bool ShowTipped = false;
};

class SlgBuildingHelper {
 public:
  using Agent = core::GameAgentBase;

  // A condition to unlock a beast level: the camp and the level it needs.
  struct CondData {
    bool isOK = false;
    std::int32_t buildId = 0;
    std::int32_t needLv = 0;  // -1: no trainer level produces the beast
    std::string desc;
  };
  // One beast level as the trainer's overview shows it.
  struct LevelInfoData {
    std::int32_t beastLv = 0;
    std::string name;
    std::int32_t lastCount = 0;
    std::vector<player::AttrCell> attrs;
    bool unlock = false;
  };
  // Where the beasts of one level are.
  struct BeastForceData {
    std::int32_t beastLv = 0;
    std::int32_t allCount = 0;
    std::int32_t coacohCount = 0;
    std::int32_t gateCount = 0;
    std::int32_t hospitalCount = 0;
    std::int32_t lastCount = 0;
  };

  // ---- One camp building ----
  static const pbproto::CampInfo* GetCampInfo(Agent& agent, std::int32_t campID);
  static bool IsUnlock(Agent& agent, std::int32_t campID);
  static std::int32_t GetCampLevel(Agent& agent, std::int32_t campId);
  static std::int32_t GetCampLevel(std::int32_t campId);
  static std::int64_t LevelUpStartTime(Agent& agent, std::int32_t campId);
  static std::int64_t GetLevelUpStartTime(Agent& agent, std::int32_t infoBuildingCampId);
  static std::int64_t GetLevelUpEndTime(Agent& agent, std::int32_t infoBuildingCampId);
  // Levelling up: StartTime >= 1 and now <= EndTime.
  static bool InLevelUpState(Agent& agent, std::int32_t campId);
  // Time over, waiting for the completion request: StartTime > 0 and now >= EndTime.
  static bool InLevelUpFinish(Agent& agent, std::int32_t campId);
  // Built, and CampLevel has no row for the next level.
  static bool IsBuildingMaxLevel(std::int32_t campID);
  static std::string GetCampName(std::int32_t campID);
  // Empties `result`, then the built camps of the type in table order; null does nothing.
  static void GetCampsByID(Agent& agent, pbproto::CampType campType, std::vector<std::int32_t>* result);
  static std::int32_t GetBuildId();
  static std::int32_t GetBuildLv();
  static bool TrainerUnlock();
  static const config::Camp* GetCampCfg();
  static bool IsCampDirty(Agent& agent, std::int32_t campID);
  static bool IsCampDirtyAndTimeOut(Agent& agent, std::int32_t slgBuildingId);
  static bool IsTowerCampDirty(Agent& agent);

  // ---- Conditions ----
  static bool CanUnlock(Agent& agent, std::int32_t campID);
  // Every (camp id, level) pair holds; an odd last entry is ignored.
  static bool InsertLevelCond(std::span<const std::int32_t> array);
  static bool CheckPreLevel(std::int32_t buildID, std::int32_t level);
  static bool CanLevelUp(Agent& agent, std::int32_t campID);

  // ---- Requests ----
  static void ReqLevelUp(std::int32_t campId);
  static void ReqLevelUpComplete(std::int32_t campId);
  static void ReqLevelUpSpeeedUpList(std::int32_t campId, const std::vector<pbproto::AccelerateItem>* items);
  static void ReqLevelUpSpeeedUpSingle(std::int32_t campId, const pbproto::AccelerateItem* item);
  static void ReqActive(std::int32_t campId);
  static void ReqInWait(std::int32_t campId);
  static void ReqWaitCancel(std::int32_t campId);
  static void ReqCheckWait();
  static void RequestTrain(std::int32_t SoldierLv, std::int64_t Count);
  static void RequestlevelUp(std::int32_t SoldierLv, std::int64_t Count);
  static void RequestReceive();
  static void RequestSpeedUp(const std::vector<pbproto::AccelerateItem>* itemList);
  static void RequestSpeedUpSingle(const pbproto::AccelerateItem* item);
  static void RequestSlgHelp(Agent& agent, pbproto::HelpRequestType helpType, std::int32_t id, pbproto::HelpType type,
                             const std::string& playerId);
  static void RequestAskHelp();

  // ---- Builder and wait queues ----
  static const pbproto::CampBuilderInfo* GetCampBuilderInfo(std::int32_t slgBuildingId);
  static const pbproto::CampBuilderInfo* GetCampBuilderInfoByQueueId(std::int32_t queueId);
  static bool IsCampBuilderInfoDirty(Agent& agent, std::int32_t slgBuildingId);
  static bool IsCampBuilderInfoDirtyByQueueId(Agent& agent, std::int32_t queueId);
  static bool IsBuildingQueueUnlock(Agent& agent, std::int32_t index);
  // The first unmet opening rule of the queue as text; empty when none.
  static std::string BuildingQueueUnlockContent(Agent& agent, std::int32_t index);
  static std::int32_t GetQueuePayStoreId(Agent& agent, std::int32_t index);
  // The row's AcademyId when it holds two or more numbers, else null.
  static const std::vector<std::int32_t>* GetQueueAcademy(Agent& agent, std::int32_t index);
  static std::int32_t GetTalentLevel(Agent& agent, std::int32_t talentId);
  // The ids of the open work entries: open builder queues, then one id per wait slot
  // from SeasonSeatWallOffset on.
  static std::vector<std::int32_t> GetQueueLockList();
  static bool UnlockWaitQueue();
  static const std::vector<pbproto::CampBuildQueue>& GetWaitQueue();
  static bool IsInWaitQueue(std::int32_t campId);
  // No open queue is idle (also true when none is open).
  static bool IsUnlockQueueFull();
  // Asks the server to start waiting builds: once when forced, once more when a wait
  // slot holds a camp; nothing without wait slots.
  static void CheckWait(bool force);

  // ---- City, houses and production ----
  static const pbproto::CampCityInfo* GetCampCityInfo();
  static std::int32_t GetMainCityCampID();
  static std::int32_t GetMainCityLevel(Agent& agent);
  static std::int32_t GetMainCityMaxLevel(std::int32_t seasonID);
  static std::int64_t GetCampCityTemoPeople();
  static const pbproto::CampCityHouseInfo* GetCityHouseInfo(std::int32_t campId);
  static std::int64_t GetAllHousePeople();
  static std::int64_t GetAllHouseMaxPeople(Agent& agent);
  // The limit of the season's pair, else the list's last number; 0 for an empty list.
  static std::int32_t GetSeasonPeopleLimit(std::int32_t season);
  static bool IsCityDataDirty();
  static bool IsCampCampCityHouseDirtById(std::int32_t campID);
  static bool IsCampCampCityHouseDirty();
  static std::int64_t GetTotalScore();
  static std::int64_t GetProducePerMinute(std::int32_t campId);
  static std::int64_t GetMainProducePerDay();
  static double CalcHeroAddRate(std::int64_t force);
  static double CalcHeroAddRate(Agent& agent, const std::string& heroUid);

  // ---- Factories and workers ----
  // Dispatches a hero into a factory slot (an empty uid takes the slot's hero out).
  static void ReqChangeHero(Agent& agent, std::int32_t campId, std::int32_t slotIndex, const std::string& heroUid);
  static void RequestWorker(Agent& agent, std::int32_t campId, std::int32_t num);
  // Collects a sub-factory's output; camp id 0 collects every output at once.
  static void ReqGetSubRes(Agent& agent, std::int32_t campId);
  static const pbproto::CampFactoryInfo* GetCampFactoryInfo(std::int32_t campId);
  static const pbproto::CampFactoryChildInfo* GetCampFactoryChildInfoInfo(std::int32_t campId);
  static bool IsResourceDirty(Agent& agent, std::int32_t campId);
  static bool IsResourceSubDirty(Agent& agent, std::int32_t campId);
  // The HireCost of the last CampWorker row (in table order, up to the first row above
  // `workNum`) whose Worker is at most `workNum`; null when none.
  static const std::vector<std::int32_t>* GetWorkerCost(std::int32_t workNum);
  static bool ResourceSlotUnlock(std::int32_t campId, std::int32_t slotIndex);
  static std::string GetSlotHeroUid(std::int32_t campId, std::int32_t slotIndex);
  static bool HasEmptySlot(std::int32_t campId);
  // The heroes offered for a slot: the slot's own hero first, then (all, or only those
  // not working in a factory) by falling power.
  static std::vector<std::string> GetAllHeroUid(Agent& agent, bool isAll, const std::string& heroUid);
  static std::int32_t GetBuildIdByHeroUid(Agent& agent, const std::string& heroUid);
  // The hero's slot number in its factory; -1 when it is not dispatched.
  static std::int32_t GetIndexByHeroUid(Agent& agent, const std::string& heroUid);
  // Another worker can be hired and paid now.
  static bool ResourceRedDot(std::int32_t campId);
  static std::int64_t GetSubResOutputMaxTimeMinture(Agent& agent, std::int32_t campId);
  static std::int64_t GetSubResOutputTime(Agent& agent, std::int32_t campId);
  static std::int64_t GetSubResOutput(Agent& agent, std::int32_t campId);
  // Every (camp id, level) pair of CampOneKeyReceiveFactoryOutput is reached.
  static bool AllGetUnlock();

  // ---- Beast training ----
  static SlgBBeastTrainingData* GetAllData();
  static const pbproto::CampTrainerSoldier* GetTrainBeastInfoByLevel(std::int32_t level);
  static const pbproto::CampTrainerSoldier* GetTrainingBeast();
  static const pbproto::CampTrainerSoldier* GetTrainedBeast();
  static bool GetIsUp();
  static bool GetIsHelped();
  static std::int32_t GetUpgradingSoldierLv();
  static std::int64_t GetStartTime();
  static std::int64_t GetEndTime();
  static std::int64_t GetSpeedUpSecond();
  static std::int64_t GetNextTrainPassedTime();
  static double GetTrainingEfficient();
  static double GetRealTrainingCost();
  static std::int64_t GetBeastAllCount();
  static std::int64_t GetBeastTrainCount();
  static bool BeastTrainerDataDirty();
  // EndTime - now (negative after the end).
  static std::int64_t GetTrainingLastTime();
  // EndTime - StartTime, or -1 when below 1.
  static std::int64_t GetTrainingDurationTime();
  static const std::vector<pbproto::CampCoachInfo>* GetCoachInfos();
  static const pbproto::CampCoachInfo* GetCoachInfo(Agent& agent, std::int32_t campID);
  // A level below the trainer row's MaxSoldierLv is upgraded, not trained.
  static bool CheckCanLevelUp(std::int32_t buildLv, std::int32_t level);
  static std::int32_t CalcUpgradeLevelSecCost(std::int32_t buildLv, std::int32_t beastLv);
  static std::vector<std::int32_t> CalcUpgradeLevelItemCost(std::int32_t buildLv, std::int32_t beastLv);
  // Seconds per unit, with the training efficiency.
  static float GetTrainTime(std::int32_t buildLv, std::int32_t beastLv, bool getTrainTime);
  static float GetTrainOriginTime(std::int32_t buildLv, std::int32_t beastLv);
  static void CalcSelectCountBeastCost(std::int32_t buildLv, std::int32_t beastLv, std::int32_t count,
                                       std::vector<std::int32_t>& costItems, std::int32_t& costTime);
  static bool CheckCostsEnough(const std::vector<std::int32_t>& costs);
  static std::int64_t DefualtTrainingBeastCount(std::int32_t buildLv, std::int32_t beastLv);
  static std::int32_t GetEachMaxTrainingCount(std::int32_t buildLv, std::int32_t beastLv);
  static std::int32_t GetMaxTrainingCount(std::int32_t buildLv, std::int32_t beastLv);
  static std::int32_t GetLevelTrainerMaxCount();
  static std::int32_t GetCanReceiveBeastCount();
  static bool CheckHasBeastCanReceive(std::int32_t buildLv, std::int32_t beastLv);
  // The unlock conditions of the level, tested against the camp levels now; none without an entry.
  static std::optional<std::vector<CondData>> GetBeastConds(std::int32_t level);
  static void CheckBeastConds(std::vector<CondData>& conds);
  static bool CheckBeastUnlock(std::int32_t Level);
  static std::int32_t GetAskHelpTimes();
  static bool IsRelax();
  static std::int32_t GetTraningState();
  static bool IsTrainingState(std::int32_t level);
  static bool LevelBeastIsTraining(std::int32_t buildLv, std::int32_t beastLv);
  static std::int32_t GetTraningState2();
  static std::int32_t GetCurBuildingState();
  static std::int32_t GetBubbleState(std::int32_t& workingType, std::int32_t& bublleType);
  static std::vector<BeastForceData> GetBeastForceData(std::int32_t buildLv);
  static std::vector<LevelInfoData> GetAllLevelInfoData();
  static LevelInfoData GetLevelInfoData(std::int32_t level);
  static const std::vector<player::AttrCell>* GetBeastAttr(std::int32_t level);
  // Drops the beast conditions and attributes built from the tables (after a table reload).
  static void ResetBeastCaches();

  // ---- March-team barracks ----
  static const pbproto::SlgBuffInfo* GetBuffInfo(Agent& agent, std::int32_t buffID, bool checkValid);
  static void TryGetBuffs(std::vector<const pbproto::SlgBuffInfo*>* result, Agent& agent, bool checkValid);
  static std::int64_t GetAllCoachPower(Agent& agent);
  static std::int64_t GetCoachSoldierNum(Agent& agent, std::int32_t campID);
  static std::int64_t GetSoldierNum(const pbproto::CampCoachInfo& info);
  static std::int64_t GetSoldiersNum(const pbproto::CampCoachSlot* slot);
  static std::int64_t GetSoldierNum(const std::vector<pbproto::CampCoachSoldier>& soldiers);
  // The world model has the march team and it is not idle (stationed counts as busy).
  static bool IsCoachBusy(std::int32_t campID);
  static std::int64_t GetCoachSoldierMaxNum(Agent& agent, std::int32_t campID);
  static std::int32_t GetCoachMaxEach(Agent& agent, std::int32_t level);
  static float GetCoachMaxStamina(Agent& agent, std::int32_t level);
  // The heroes seated in the march team's saved plan; none when the camp has no plan.
  static std::optional<std::vector<std::shared_ptr<pbproto::HeroInfo>>> GetCoachPlan(Agent& agent, std::int32_t campID);
  static std::vector<const config::Camp*> GetCoachCfgs();
  static const std::vector<pbproto::CampCoachSoldier>* GetCampCoachSeatSoldier(Agent& agent, std::int32_t campID,
                                                                               std::int32_t seatID,
                                                                               const pbproto::CampCoachInfo*& coachData);
  static SoldierSumInfo& GetSumInfo(std::map<std::int32_t, SoldierSumInfo>& dict, std::int32_t lv);
  // One entry per beast level of the seat or the trainer's idle beasts, by level.
  static void CalSoldierSumInfo(Agent& agent, std::vector<SoldierSumInfo>* result, std::int32_t campID, std::int32_t seatID,
                                std::int64_t slotMaxNum);
  // The march-team camps and their plan ids (CoachPlansByCampId; its built-in value when the table gives none).
  static const std::unordered_map<std::int32_t, std::int32_t>& CoachPlans();

  // ---- Hospital ----
  static void HospitalCure(const std::vector<pbproto::CampSoldier>& list);
  // Sends the whole selection when some selected count is above 0; else nothing.
  static void HospitalCure();
  static void HospitalGet();
  static void HospitalSpeedUp(const std::vector<pbproto::AccelerateItem>& list);
  static void HospitalSpeedUp(const pbproto::AccelerateItem& item);
  static void CureFast();
  static std::int32_t GetHospitalId();
  static std::int64_t GetHospitalStartTime();
  static std::int64_t GetHospitalEndTime();
  static std::int64_t GetHospitalSpeedUpSecond();
  static std::int64_t GetHospitalLastTime();
  static bool IsHospitalRelax();
  static std::int64_t HospitalInjuredNum();
  static std::int32_t HospitalInCureNum();
  static std::int64_t HospitalMaxNum();
  static std::int32_t HospitalCurLeaveNum();
  // The soldiers of the running cure already cured, entry by entry in list order.
  static std::int64_t HospitalCureNum();
  static double HospitalRate();
  static double HospitalCureRate();
  static std::pair<std::int32_t, std::int64_t> GetHealItem();
  static std::int64_t GetHealTotalMilliseconds();
  static bool CanHospitalHelp();
  // The helps a cure may receive: the help addition 4 (whole) plus HelpTreatTimes.
  static std::int32_t GetTreatHelpedTimes();
  static std::int32_t GetHospitalState();
  static std::int32_t GetHospitalBuildingState();
  static std::int32_t GetHospitalBubbleState(std::int32_t& bubbleType);
  static bool HospitalDataDirty();
  static void ResetHospitalSelect();
  static void HospitalSelectAll();
  static std::int64_t GetHospitalSelectNum(std::int32_t level);
  static void SetHospitalSelectNum(std::int32_t level, std::int64_t num);
  static void ReduceHospitalSelectNum(std::int32_t level, std::int64_t num);
  static std::int64_t GetHospitalSelectTotalNum();
  static void SetHospitalDirty();

  // ---- March-unit skins ----
  static void RequestCellWearSkin(pbproto::SlgSkinUnitID unitId, std::int32_t skinId);
  static void RequestCellSelectSkill(pbproto::SlgSkinUnitID unitId, std::int32_t skillId);
  static void RequestCellUpgradeSKin(pbproto::SlgSkinUnitID unitId, std::int32_t skinId);
  static void RequestCellEnableSkill(pbproto::SlgSkinUnitID unitId, std::int32_t skillId);
  static const std::vector<pbproto::SlgSkinInfo>& GetAllGetSkinInfos(Agent& agent);
  static const std::vector<pbproto::SlgSkillInfo>& GetAllGetSkillInfos(Agent& agent);
  static const pbproto::SlgSkinInfo* GetSlgCurUnitSkinInfo(Agent& agent, pbproto::SlgSkinUnitID unitId);
  static const pbproto::SlgSkinInfo* GetSlgUnitSkinInfoBySkinId(Agent& agent, std::int32_t skinId);
  static std::vector<const pbproto::SlgSkinInfo*> GetAllGetSkinInfoByType(Agent& agent, pbproto::SlgSkinType type);
  static bool IsSkinInfoDirty(Agent& agent);
  static bool IsSkillInfoDirty(Agent& agent);
  static bool IsSkillWear(Agent& agent, std::int32_t skillId, pbproto::SlgSkinUnitID unitId);
  static const pbproto::SlgSkillInfo* GetSkillBySkillID(Agent& agent, std::int32_t skillId);
  // The SlgSkin row of the unit's worn skin (the first worn one that has a row); null when none.
  static const config::SlgSkin* GetSlgCurUnitSkinResCfg(Agent& agent, pbproto::SlgSkinUnitID unitId);
  // The SlgSkin row to show for a camp building: its unit's skin or the built-in one; null for other types.
  static const config::SlgSkin* GetSlgCurUnitSkinResCfgByCampID(Agent& agent, std::int32_t campId);
  static bool CheckHasSkinCanUnLockBySkinType(std::int32_t type);
  static bool CheckHasSkinCanUpgradeBySkinType(std::int32_t type);
  // The skin unit of each march-team camp (CoachSlgSkinUnitIDByCampId; its built-in value when the table gives none).
  static const std::unordered_map<std::int32_t, std::int32_t>& CoachSkinUnits();

  // ---- War-college research ----
  // A building's display state (CampBuildingState).
  enum class CampBuildingState : std::int32_t { Normal = 0, CanUpgrade = 1, Help = 2, SpeedUp = 3, FinsihUpgrade = 4 };
  static const config::CampAcademySkill* GetCampAcademySkillConfig(std::int32_t talentId, std::int32_t level);
  static bool IsTalentUnlock(Agent& agent, std::int32_t selectTalentId, std::int32_t currentLevel);
  static bool NextFloorUnlock(Agent& agent, std::int32_t talentId, std::int32_t floor, std::int32_t label);
  static std::int32_t GetDefaultTalentId(Agent& agent, std::int32_t label);
  static bool CheckBuildingTypeLevelEnough(std::int32_t talentId);
  static std::int32_t GetRecommondSearchId();
  // 0 no research, 1 running, 2 finished (from its end second) and not collected.
  static std::int32_t GetResearchState();
  static std::int32_t GetInResearchTalentId(Agent& agent);
  static std::int64_t GetInResearchTalentTime(Agent& agent, std::int32_t talentId);
  static std::int64_t GetInResearchTalentTime(Agent& agent);
  static std::int32_t GetSelectTalentId(Agent& agent);
  static void SetSelectTalentId(Agent& agent, std::int32_t selectId);
  static std::int32_t HasResearchId();
  static bool HasResearch();
  static std::int32_t TechHelpTime(Agent& agent);
  static std::int32_t TechHelpedTime(Agent& agent);
  static std::int32_t TechHelpedAdditionTime(Agent& agent);
  // Nobody can be asked for help: no friend, and no clan or alone in it.
  static bool HadHelped(Agent& agent);
  static double GetWarCollegeStudyRate();
  static std::int64_t GetAfterEffectCostTime(std::int64_t costTime);
  static std::int32_t GetBuildingAfterEffectCostTime(std::int32_t costTime);
  static float GetCompletePercent(Agent& agent, std::int32_t type);
  static std::int32_t GetGroupCompeleteLevel(std::int32_t group);
  static std::vector<double> GetWarCollegeAllPropAdd();
  static float GetAdditionValue(Agent& agent, pbproto::AdditionType additionType, std::int32_t buildingId);
  static std::int64_t GetAdditionValueTime(Agent& agent, std::int32_t building);
  static CampBuildingState GetCurBuildingState(std::int32_t slgBuildingId);
  static std::int32_t GetUpgradeCost(Agent& agent, std::int32_t total, std::int32_t building);
  static std::int32_t GetWorkerCost(Agent& agent, std::int32_t total, std::int32_t building);
  static std::string GetBuildingName(std::int32_t buildingId);
  // Asks the subscribe-message service first, then sends the research request.
  static void ReqTalent(Agent& agent, pbproto::CampAcademyRequestType reqType, std::int32_t talentId,
                        const std::vector<pbproto::AccelerateItem>* item,
                        const std::vector<pbproto::CampAcademySkill>* quickLearnList);
  static void ReqSingleItemTalent(Agent& agent, pbproto::CampAcademyRequestType reqType, std::int32_t talentId,
                                  const pbproto::AccelerateItem* item);

  // ---- Parts ----
  // Parts are handed out as pointers into the part node's list, valid until its next push.
  using PartList = std::vector<const pbproto::AccessoryInfo*>;
  static const pbproto::AccessoryInfo* GetAccessoryInfoByUid(const std::string& uid);
  static PartList GetNoWearAccessoryInfo(std::int32_t type);
  static PartList GetNoWearAccessoryInfoByID(std::int32_t itemID, const PartList* excludeLst);
  static PartList GetAccessoryInfoByOnwer(std::int32_t campId);
  static const pbproto::AccessoryInfo* GetAccessoryInfoByOnwerAndType(std::int32_t campId, std::int32_t type);
  static bool CheckPartIsAllWear(std::int32_t campId);
  static bool CheckPartIsOpen() { return true; }
  static bool CheckPartUnitIsBetter(std::int32_t campId, const pbproto::AccessoryInfo& curChooseInfo);
  // From season 5 on: some unworn part fills an empty slot of the wearer or scores strictly higher.
  static bool HasPartUnitIsBetterByID(std::int32_t campId);
  static bool CoachWithOutTownGateHasPartUnitIsBetter();
  // The uids of the unworn parts that one-key wear puts on the wearer.
  static std::vector<std::string> OnKeyWearLst(std::int32_t campId);
  // Result part id to the unworn parts that compose into it (groups of 3 or more), in the
  // order the groups were first met.
  static std::vector<std::pair<std::int32_t, PartList>> GetOnKeyCanComposeMap(std::int32_t quaility);
  // Attribute type to the sum over the worn parts (type 0 base, else advanced attributes), types
  // in order of first appearance.
  static std::vector<std::pair<double, double>> GetAccessoryInfoAllAttrByID(std::int32_t campId, std::int32_t type);
  static PartList GetAccessoryInfoCanLvUp(const pbproto::AccessoryInfo& info);
  static bool IsPartDataDirty();
  static void RequestCellWearPart(std::int32_t campID, const std::vector<std::string>& uids);
  static void RequestCellPutOffPart(std::int32_t campID, const std::vector<std::string>& uids);
  static void RequestCellComposePart(const std::vector<pbproto::AccessoryCompoundParam>& paramList);

  // ---- Flags ----
  struct Attr {
    std::int32_t AttrId = 0;
    double Value = 0;
  };
  // The stored flag, or an inactive star-0 placeholder (not stored).
  static pbproto::CampFlagInfo GetFlag(Agent& agent, std::int32_t flagId);
  static const config::CampFlagStar* GetFlagStarConfig(std::int32_t flagId, std::int32_t star);
  // The node's slot list itself, sorted in place by slot id.
  static std::vector<pbproto::CampFlagSlotInfo>& GetFlagSlots(Agent& agent);
  static const pbproto::CampFlagSlotInfo* GetFlagSlot(Agent& agent, std::int32_t slotId);
  static std::vector<pbproto::CampFlagSlotInfo> GetPlantFlags(Agent& agent);
  static bool IsPlantFlag(Agent& agent, std::int32_t flagId);
  static std::vector<pbproto::CampFlagInfo> GetFlags(std::int32_t quality, std::int32_t ignoreFlagId, bool isSort);
  static std::vector<pbproto::CampFlagInfo> GetActiveOrUpgradeFlags(std::int32_t quality, bool isSort);
  static std::vector<pbproto::CampFlagInfo> GetPlantableFlags(std::int32_t quality, std::int32_t ignoreFlagId);
  static std::map<std::int32_t, double> GetFlagsAttrAdd(Agent& agent);
  static std::vector<Attr> GetFlagsAttrAddList(Agent& agent, bool isSort);
  static std::vector<std::int32_t> GetPlantFlagSkill(Agent& agent);
  static bool CanPlantFlag(Agent& agent);
  static bool CanActiveFlag(const pbproto::CampFlagInfo& flag);
  // The next star is reachable; universal flag items make up for missing pieces only.
  static bool CanUpgradeFlag(const pbproto::CampFlagInfo& flag);
  static bool CanActiveOrUpgradeFlag(const pbproto::CampFlagInfo& flag);
  static bool CanActiveOrUpgradeFlag(std::int32_t flagId);
  static bool CanActiveOrUpgradeFlag(Agent& agent);
  static bool IsFlagRedDot(Agent& agent);
  static void SendFlagRequest(pbproto::CampFlagRequestType type, std::int32_t flagId, std::int32_t slotId);
  // Starts the new-flag pop-up for the last reward that brought a first flag item.
  static void TryOpenNewFlagDialog(const std::vector<item::ItemWrapInfo>& itemInfos);
  static platform::Task<> OpenNewFlagDialog(std::int32_t flagId);

  // ---- Speed-up item choice and one-click research ----
  // Own-kind items for the time left until `_researchUnixTime`, then general items for the rest.
  static std::vector<pbproto::AccelerateItem> AutoSpeedUp(std::int64_t _researchUnixTime, SpeedUpType type);
  // One pass: with `isNormal` the argument is an end time and the own-kind items are used,
  // otherwise it is a duration in seconds and the general items are used.
  static std::vector<pbproto::AccelerateItem> GetAutoSpeedUpList(std::int64_t _researchUnixTime, SpeedUpType type, bool isNormal);
  // What the items take off, with the acceleration bonus: whole minutes per entry, or seconds.
  static std::int32_t GetTotalTime_Minute(const std::vector<pbproto::AccelerateItem>& list);
  static std::int64_t GetTotalTime_Second(const std::vector<pbproto::AccelerateItem>& list);
  // (talent id, level) pairs of the target and every prerequisite still too low, depth first.
  static std::vector<std::int32_t> GetFrontSkillConditionList(std::int32_t talentId, std::int32_t level);
  static std::vector<std::int32_t> SelectDiffValueFromList(const std::vector<std::int32_t>& list);
  static std::vector<std::int32_t> GetSkillListExceptCurId(std::int32_t talentId, const std::vector<std::int32_t>& skillList);
  static std::vector<std::int64_t> GetFrontSkillCostList(std::int32_t talentId, std::int32_t level);
  static std::vector<std::int64_t> AddDiffValueFromList(const std::vector<std::int32_t>& list);
  static std::vector<std::int64_t> AddDiffValueFromList(const std::vector<std::int64_t>& list);
  static std::int64_t GetFrontSkillCostTime(std::int32_t talentId, std::int32_t level);
  static std::vector<std::int32_t> GetFrontBuildingConditionList(std::int32_t talentId, std::int32_t level);
  static bool CheckBuildingLevelEnough(const std::vector<std::int32_t>& buildingList, bool isWarCollege);
  static bool CheckTalentCanUp(std::int32_t talentId, bool isWarCollege);
  static std::int32_t GetCurCanUpToMaxLevel(std::int32_t talentId, bool isWarCollege);

  // ---- Opening and actions ----
  static bool IsSlgOpend();
  static std::int64_t GetSlgOpenTime(bool closeAsZero);
  static bool IsSlgWorldOpened();
  static void JumpToBuilding(std::int32_t buildID);
  static void CheckGateBoiling();
};

}  // namespace camp
