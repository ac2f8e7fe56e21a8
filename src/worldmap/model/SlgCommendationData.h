// The central castle's commendation: the lord hands out titles (seats by
// title id, title 1 the lord's own) and allocates rewards among the clan or
// alliance members. SlgCommendationData mirrors the seats, the lord popup and
// the lords' history; SlgCommendationCentralCastleRewardData the reward
// allocation; SlgCommendationSearchData the search results and member lists.
// SlgCommendationHelper sends the requests, SlgCommendationUtil answers the
// table and allocation questions. The login reset empties all of it, the
// lords' history and the alliance members included (no account sees another's).
//
//   auto seats = agent.Get<worldmap::SlgCommendationData>().GetResultSeats();
//   worldmap::SlgCommendationHelper::RequestConfirmCommendation(seats);
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/slgcentralcastle.pb.h"

namespace config {
class ClanGrade;
class SlgCentralCastleNobility;
class SlgCentralCastleReward;
}  // namespace config

namespace worldmap {

class SlgCommendationData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // Title id to its seats, titles in the order they were first added.
  std::vector<std::pair<std::int32_t, std::vector<pbproto::NobilityPlayer>>> DicNobilityID2NobilityPlayer;
  std::vector<pbproto::SlgCentralCastleHistoryInfo> CentralCastleHistoryList;
  std::shared_ptr<const pbproto::SlgCentraCastleLordPopupNotify> PopMsg;

  void OnSlgCentralCastleNobilityNotify(const pbproto::SlgCentralCastleNobilityNotify& message);
  void OnSlgCentralCastleNobilityUpdateNotify(const pbproto::SlgCentralCastleNobilityUpdateNotify& message);
  void OnSlgCentralCastleHistoryNotify(const pbproto::SlgCentralCastleHistoryNotify& message);
  void OnSlgCentraCastleLordPopupNotify(const pbproto::SlgCentraCastleLordPopupNotify& message);

  const std::vector<pbproto::NobilityPlayer>* GetNobilityInfoByID(std::int32_t nobilityID) const;
  // A copy of the seats by title, titles in the same order.
  std::vector<std::pair<std::int32_t, std::vector<pbproto::NobilityPlayer>>> GetNobilityPlayerCopy() const {
    return DicNobilityID2NobilityPlayer;
  }
  const pbproto::NobilityPlayer* GetPerson(std::int32_t nobility, std::int32_t index) const;
  void RecordPerson(std::int32_t nobility, std::int32_t index, bool enb, const pbproto::NobilityPlayerInfo* playerInfo);
  void RemovePerson(std::int32_t nobility, std::int32_t index);
  void ResetPerson(const pbproto::NobilityPlayer& player);
  bool IsKing(const std::string& playerID) const;
  bool IamKing() const;
  // (title, seat index) of the player's first seat; (0, 0) without one.
  std::pair<std::int32_t, std::int32_t> GetNobilityByPlayerID(const std::string& playerID) const;
  // The appointments to confirm: seats with a player not yet ennobled, title 1 left out.
  std::vector<pbproto::EnnobleTargetSeat> GetResultSeats() const;
  // Every title of the table has at least its Count of ennobled seats.
  bool IsFull() const;
  void OnReset() override;

 private:
  std::vector<pbproto::NobilityPlayer>* Seats(std::int32_t nobility);
};

class SlgCommendationCentralCastleRewardData : public core::GameDataNode, public core::IPreloadNode {
 public:
  struct Entry {
    pbproto::CentralCastleRewardInfo Info;
    bool IsDirty = false;
  };
  // None until the first full list.
  std::optional<std::vector<Entry>> CentralCastleRewardList;

  void OnSlgCentralCastleRewardNotify1(const pbproto::SlgCentralCastleRewardNotify1& message);
  void OnReset() override;
};

class SlgCommendationSearchData : public core::GameDataNode, public core::IPreloadNode {
 public:
  std::optional<std::vector<pbproto::SlgPlayerBriefInfo>> PlayerBriefInfoList;
  std::optional<std::vector<pbproto::SlgClanBriefInfo>> ClanBriefInfoList;
  std::optional<std::vector<pbproto::SlgClanMemberInfo>> CentralCastleClanMemberNotifyList;
  std::optional<std::vector<pbproto::SlgClanMemberInfo>> CentralCastleUnionMemberNotifyList;

  void OnSlgCentralCastleSearchPlayerNotify(const pbproto::SlgCentralCastleSearchPlayerNotify& message);
  void OnSlgCentralCastleSearchClanNotify(const pbproto::SlgCentralCastleSearchClanNotify& message);
  void OnSlgCentralCastleClanMemberNotify(const pbproto::SlgCentralCastleClanMemberNotify& message);
  void OnSlgCentralCastleUnionRewardTargetNotify(const pbproto::SlgCentralCastleUnionRewardTargetNotify& message);
  void OnReset() override;
};

class SlgCommendationHelper {
 public:
  static void RequestCommendationReward(const std::vector<pbproto::CentralCastleRewardTarget>& list);
  static void RequestRecords();
  static void RequestCommendationInfo();
  static void RequestConfirmCommendation(const std::vector<pbproto::EnnobleTargetSeat>& list);
  static void RequestClanMemberList(const std::string& clanID);
  static void RequestUnionMemberList();
  static void RequestSearch(pbproto::SlgCentralCastleEnnobleSearchType type, const std::string& name);
  static void RequestCommendation(const pbproto::EnnobleTargetSeat& target);
  static void RequestSeatsInfo();
  static void RequestLike(const std::string& playerID);
  // A lord of the central castle is known.
  static bool IsUnlock();
  // Asks for the commendation and the members who may get a reward (the clan's outside alliance
  // seasons; the alliance's only for the alliance or castle lord), and opens the reward screen.
  static void OpenCommendationRewardDialog();
  // Drops the dragged player on a seat: nothing for the lord (tip "CommendationOperateTips12");
  // otherwise asks for the appointment. False when nothing was sent.
  static bool DropOnSeat(const std::string& playerId, std::int32_t nobility, std::int32_t index);
};

class SlgCommendationUtil {
 public:
  static std::vector<const config::SlgCentralCastleReward*> GetCommendationRewards();
  static const config::SlgCentralCastleReward* GetCommendationRewardByID(std::int32_t level);
  static bool GetCurMemberHasGetReward(const std::string& id);
  static std::int32_t GetRewardLeftAmount(std::int32_t rewardID);
  static std::vector<pbproto::CentralCastleRewardInfo> GetRewardMemberLstByID(std::int32_t rewardID);
  static std::vector<pbproto::SlgClanMemberInfo> GetSlgClanMemberInfosNoGetReward(
      const std::vector<pbproto::SlgClanMemberInfo>* excludeLst = nullptr);
  // The same members by their Grade, each list in member order.
  static std::map<std::int32_t, std::vector<pbproto::SlgClanMemberInfo>> GetSlgClanMemberInfosMapNoGetReward(
      const std::vector<pbproto::SlgClanMemberInfo>* excludeLst = nullptr);
  static std::vector<const config::SlgCentralCastleNobility*> GetCommendationNobility();
  // The clan grade rows, last row first.
  static std::vector<const config::ClanGrade*> GetAllClanTitle();
  static std::int32_t GetNobilityCount(std::int32_t nobilityID);
  static std::int32_t GetTitleIDByNobilityID(std::int32_t nobilityID);
  // The seats of a title, or null (the commendation node of the default agent).
  static const std::vector<pbproto::NobilityPlayer>* GetNobilityPlayersByNobilityId(std::int32_t nobilityId);
  // The first seat of the title with that seat index, or null.
  static const pbproto::NobilityPlayer* GetNobilityPlayerByIndex(std::int32_t nobilityID, std::int32_t index);
};

struct SlgCommenDationDefine {
  static constexpr const char* ShowAdv = "ShowAdv";
};

}  // namespace worldmap
