// The cooking activity's player state: the side dishes on the board, the finished dishes held,
// the stamina for cutting and the last activity push; CuisineHelper sends the cooking requests
// and answers the nightly pause, the dish level, the side-dish icons and the entry's red dot.
//
//   activity::CuisineHelper::SendCookingRequest(row.ActivityID, row.Turn, pbproto::CookingReqType::CookingReqCut);
//   if (data.IsDirty(activity::CuisineDataFlag::Finish)) Show(data.FinishDish);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/cooking.pb.h"

namespace config {
class ActivitySeason;
}

namespace activity {

enum class CuisineDataFlag : std::int32_t { None = 0, Cut = 1, Finish = 2 };

class CuisineData : public core::GameDataNode, public core::IPreloadNode {
 public:
  void CookingNotifyEvent(const pbproto::ActivityCookingNotify& n);
  void SideDishEvent(const pbproto::SideDishNotify& n);
  void DishEvent(const pbproto::DishNotify& n);
  void DishFinishEvent(const pbproto::DishFinishNotify& n);
  // Before a game login: everything of the account is emptied, so that one account's board,
  // dishes and stamina never show to the next (a silent relogin runs no reset).
  void OnReset() override;

  const std::optional<pbproto::ActivityCookingNotify>& GetCookingInfo() const { return cookingInfo; }
  const std::vector<pbproto::SideDishInfo>& GetSideDishInfo() const { return sideDishInfo; }
  const std::vector<pbproto::SideDishInfo>& GetOldSideDishInfo() const { return oldSideDishInfo; }
  const std::vector<pbproto::DishInfo>& GetDishInfo() const { return dishInfo; }
  std::int32_t GetFinishNum() const { return finishNum; }
  std::int32_t GetCostNum() const { return costNum; }
  std::uint32_t GetCostStartTime() const { return costStartTime; }
  void AddCostNum() { ++costNum; }
  // The 1-based position of the last ActivityDish row (table order) whose UnlockNum is at most
  // curFinishNum; 1 when none qualifies or the table is missing.
  std::int32_t GetDishLevel(const config::ActivitySeason* table) const;

  std::vector<pbproto::SideDishInfo> sideDishInfo;
  std::vector<pbproto::SideDishInfo> oldSideDishInfo;
  std::vector<pbproto::DishInfo> dishInfo;
  std::optional<pbproto::ActivityCookingNotify> cookingInfo;
  std::int32_t finishNum = 0;
  // The count the dish level is read from: finishNum as of the last side-dish push.
  std::int32_t curFinishNum = 0;
  std::optional<pbproto::DishInfo> FinishDish;
  std::int32_t FinishAddScore = 0;
  std::int32_t costNum = 0;
  std::uint32_t costStartTime = 0;
  // Seconds to regain one point; the cooking screen copies the season parameter in.
  std::int32_t CookingCostRecoverTime = 0;

  using GameDataNode::SetDirty;
};

class CuisineHelper {
 public:
  static constexpr const char* OneQuickKey = "_Cuisine_OneQuick";
  static constexpr const char* DishFinishKey = "_Cuisine_DishFinishKey_";

  // The node of the default agent; null without one.
  static CuisineData* Data();
  // CookingRequest with ReqType, ActivityID and Turn on the main connection.
  static void SendCookingRequest(std::int32_t activityId, std::int32_t turn, pbproto::CookingReqType type);
  // The nightly pause: 23:50:00 to 00:10:59 in the device's local time of the server clock.
  static bool GetCurrentIsStop();
  static bool IsStopAt(std::int64_t unixSeconds, std::int32_t utcOffsetSeconds);
  // Outside the pause: stamina held, or one point regained since costStartTime (then counted
  // into costNum until the next push carrying the stamina).
  static bool GetRedDot();
  // The Icon of the ActivitySideDishIcon row of the current dish level and `sideDishLevel`.
  static std::optional<std::string> GetSideDishIcon(const config::ActivitySeason* table, std::int32_t sideDishLevel);
};

}  // namespace activity
