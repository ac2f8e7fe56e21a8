// The character-collection event: fixed sets of collected items exchanged for a reward, each row a
// limited number of times (ParadiseData: the exchanges done and each row's reminder switch), and
// its daily sign-in (ParadiseSignInData: the claimed days), read by the collection sign-in and
// the spring sign-in screens. ParadiseHelper sends the three requests and answers the exchange
// rules and red dots.
//
//   std::int32_t n = activity::ParadiseHelper::CheckCollNum(row);   // exchanges possible now
//   activity::ParadiseHelper::SendExchangeCharRequest(season.ActivityID, row.ID, season.Turn, n);
#pragma once

#include <cstdint>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/collectchar.pb.h"
#include "net/messages/nationalday.pb.h"

namespace config {
class ActivityCollectChar;
}

namespace activity {

class ParadiseData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // The whole list is replaced, whatever isInit says.
  void OnActivityCollectCharNotify(const pbproto::ActivityCollectCharInfoNotify& notify);
  // The server's answer to a reminder switch: only a refresh; the switches change with the next
  // collect push.
  void OnActivityCharRedNotify(const pbproto::ActivityExchangeCharRedPointOperationRequest& notify);
  // Before a game login: state 0 and the rows cleared (they would show to the next account).
  void OnReset() override;

  std::int32_t GetActivityId() const { return _activityId; }
  std::int32_t GetTurn() const { return _turn; }

  std::vector<pbproto::CollectCharData> CollectCharInfos;

 private:
  std::int32_t _activityId = 0;
  std::int32_t _turn = 0;
};

class ParadiseSignInData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // An empty day list keeps the held days.
  void OnActivitySignInNotify(const pbproto::ActivityNationalDaySignInNotify& notify);
  // Before a game login: state 0 and the days and ids cleared.
  void OnReset() override;

  const std::vector<std::int32_t>& GetSignInValue() const { return Infos; }
  std::int32_t GetActivityId() const { return _activityId; }
  std::int32_t GetTurn() const { return _turn; }

  std::vector<std::int32_t> Infos;

 private:
  std::int32_t _activityId = 0;
  std::int32_t _turn = 0;
};

class ParadiseHelper {
 public:
  static void SendSignInRequest(std::int32_t activityId, std::int32_t day, std::int32_t turn);
  static void SendExchangeCharRequest(std::int32_t activityId, std::int32_t id, std::int32_t turn, std::int32_t num);
  static void SendRedPointState(std::int32_t activityId, std::int32_t id, std::int32_t turn, bool useRedPoint);

  // Exchanges done of the row; 0 without a record.
  static std::int32_t GetCollBuyNum(std::int32_t id);
  // The row's reminder switch; on without a record.
  static bool GetUseRedPointState(std::int32_t id);
  // The row can be exchanged once now: uses left, cost pairs to measure it by (none of count 0)
  // and every one of them owned; the same rows CheckCollNum counts at 1 or more.
  static bool CheckEnoughColl(const config::ActivityCollectChar& row);
  // Exchanges of the row possible now: the least of the uses left and owned / needed over the
  // cost pairs; 0 for a used-up row, a short pair, a pair of count 0 or a row without pairs.
  static std::int32_t CheckCollNum(const config::ActivityCollectChar& row);
  // Some row of the season can be exchanged and has its reminder on.
  static bool GetCollRedPointState(std::int32_t seasonId);
  // Fewer days claimed than begun while the season plays.
  static bool GetSignInRedPointState(std::int32_t seasonId);
  // The cost pairs of a row (item id, count); a trailing odd number is ignored.
  static std::vector<std::pair<std::int32_t, std::int32_t>> CostPairs(const config::ActivityCollectChar& row);
};

}  // namespace activity
