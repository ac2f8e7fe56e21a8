// The node-path adventure's rules and requests. SaveAQiuHelper: the daily play window, the rows
// of the path view, a hero's force with its buffs, stamina costs, the automation switches,
// boxes, elite monsters, red dots and the placement of player heads around a block;
// SaveAQiuRareTreasureHelper: the shared chest slots of a rare-treasure node; SaveAQiuShopHelper:
// the shop node. Every request is sent without waiting (the season id as TplID); results come
// only from the pushes the data nodes of SaveAQiuData.h keep.
//
//   if (activity::SaveAQiuHelper::inPlayTime()) activity::SaveAQiuHelper::CallSerShowNode(seasonId);
//   std::vector<std::int32_t> dist;
//   std::vector<std::int32_t> rows = activity::SaveAQiuHelper::GetShowNodeList(dist, season);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/adventure/nodepath/SaveAQiuData.h"
#include "net/messages/enums.pb.h"

namespace config {
class ActivitySeason;
class ActivityAQiuMonster;
class ActivityAQiuShop;
}  // namespace config

namespace hero {
class HeroWrapInfo;
}

namespace item {
class ItemWrapInfo;
}

namespace activity {

// A point placed by SaveAQiuHelper::GetRandomPoints.
struct SaveAQiuPoint {
  float x = 0;
  float y = 0;
  friend bool operator==(const SaveAQiuPoint&, const SaveAQiuPoint&) = default;
};

// What the supervalue gift screen ("SaveAQiuSupervalueGiftDialog") takes once it is open.
class ISaveAQiuSupervalueGift {
 public:
  virtual void Assign(const ActParam& actParam, const std::string& giftId) = 0;

 protected:
  ~ISaveAQiuSupervalueGift() = default;
};

class SaveAQiuHelper {
 public:
  // ---- requests ----
  static void CallSerShowNode(std::int32_t seasonId);
  static void CallSerInNode(std::int32_t seasonId, const pbproto::NodeInfo& info, std::int32_t select);
  static void CallSerNode(std::int32_t seasonId, std::int32_t Step, std::int32_t Col, pbproto::ActivityNodeReqType type,
                          std::int32_t select);
  static void CallSerLightningFast(std::int32_t seasonId, pbproto::ActivityNodeReqType type);
  static void CallSerReport(std::int32_t seasonId, const std::vector<std::int32_t>& HeroIds);
  static void SetSwtichState(std::int32_t seasonId, pbproto::AQiuSwitchType type, bool isOpen);
  // False and nothing sent when the box is not held that many times, its row is missing or the
  // cost check refuses (which may itself open the item's source or buy screen).
  static bool SendOpenBox(std::int32_t boxId, std::int32_t seasonID, std::int32_t count);
  static void SendRequstMonsterList(std::int32_t seasonID);
  static void SendMonsterStepInfo(std::int32_t seasonID, std::int32_t step, std::int32_t col);
  static void SendGetMonsterStepReward(std::int32_t seasonID);

  // ---- queries ----
  // The daily play window is open (server zone, end exclusive) and the season has not ended.
  static bool inPlayTime();
  static bool CheckBoxRedDot(std::int32_t seasonID);
  static bool CheckMonsterAwardRedDot();
  // The step numbers of the path view's rows, farthest first (−2 a filler row for a long road),
  // with each row's distance in `Dist` (−2 for fillers).
  static std::vector<std::int32_t> GetShowNodeList(std::vector<std::int32_t>& Dist, const config::ActivitySeason* table);
  static const std::optional<pbproto::MonsterNotify>& GetMonsterInfo();
  // The player stands at the boss.
  static bool GetIsBossNode();
  static double GetHeroForceAdd(std::int32_t heroId, const config::ActivitySeason* table);
  static double GetHeroForceAdd(const pbproto::SaveAQiuHeroInfo* info, const config::ActivitySeason* table);
  static std::int64_t GetHeroForce(std::int32_t heroId, const config::ActivitySeason* table);
  static std::int64_t GetHeroForce(const pbproto::SaveAQiuHeroInfo* info, const config::ActivitySeason* table);
  static double GetReportForce(const hero::HeroWrapInfo& hero);
  static std::optional<std::vector<std::int32_t>> GetCostPs(const config::ActivitySeason* table, std::int32_t BattleTimes);
  static bool GetSwtichState(pbproto::AQiuSwitchType type);
  // The monster's drop split by group: groups of one item are sure rewards (`must`), larger
  // groups possible ones (`probability`); both empty without the monster row.
  static void GetMonsterReward(const config::ActivityAQiuMonster* info, std::vector<item::ItemWrapInfo>& must,
                               std::vector<item::ItemWrapInfo>& probability);
  // `count` points in the big rectangle on both sides of the block (x from blockX, width blockW),
  // never inside it, denser next to it; fewer when the attempts run out.
  static std::vector<SaveAQiuPoint> GetRandomPoints(std::int32_t count, float bigX, float bigY, float bigW, float bigH,
                                                    float blockX, float blockW, float minDistance, float biasPower);
  static void GenerateWithBias(std::vector<SaveAQiuPoint>& points, std::int32_t count, float rectX, float rectY, float rectW,
                               float rectH, float minDistance, bool isLeft, float biasPower, float innerEdgeX);
  // Shows a new node-path pop-up gift once: marks it read and opens the supervalue gift screen.
  static void CheckPopGift(const ActParam& actParam);
  // Closes the node screens (stronghold, rare treasure, shop, buff choice).
  static void CloseAllDialog();
  // Clears the values of a pending buff and the play-window cache.
  static void isInit();

  static inline bool isBoss = false;
  static inline std::int32_t HeroId = 0;
  static inline std::int64_t OldForce = 0;
  static inline ActParam actParam;
  static inline std::int64_t starTime = 0;
  static inline std::int64_t endTime = 0;
  static inline std::int64_t TodayZeroTime = 0;
};

class SaveAQiuRareTreasureHelper {
 public:
  static void DoActivityNodeReqOpenChest(pbproto::ActivityNodeReqType type, std::int32_t seasonId, std::int32_t slotIndex);
  static void DoActivityNodeReqContinue(std::int32_t seasonId);

  static std::int32_t GetRareTreasureCount();
  static std::int32_t GetGroupId();
  static std::int32_t GetAllGetCount();
  static std::string GetPlayerNameBySlotIndex(std::int32_t slot);
  static std::string GetPlayerUidBySlotIndex(std::int32_t slot);
  static std::int32_t GetChestIdBySlotIndex(std::int32_t slot);
  // Some slot is the player's own.
  static bool CheckIsGetted();
  // The lowest free slot; 0 when every slot is taken or the player holds one already.
  static std::int32_t GetRandomCanGetBoxId(const ActParam& actParam);
  // The lowest free slot; −1 when none.
  static std::int32_t GetCanTakeFirstSlotId();
};

class SaveAQiuShopHelper {
 public:
  static void SendShopRequest(std::int32_t seasonID, std::int32_t slotIndex);
  static void SendShopOneKeyRequest(std::int32_t seasonID);
  static void SenShopContinueRequest(std::int32_t seasonID);
  static const std::vector<pbproto::AQiuShopItemInfo>& GetShopList();
  // Null when the season row, its shop table or the row is missing.
  static const config::ActivityAQiuShop* GetShopItem(std::int32_t activitySeasonId, std::int32_t itemId);
};

}  // namespace activity
