// Rallies (joint attacks one player launches and others join) and assistance
// (march teams stationed in another player's camp or a castle), as the server
// last told them: SlgAssembleData holds the rally lists, the member details
// and the rally red dot (rallies now open that the player has not seen; the
// seen ids are kept per user under "SlgAssembleDataKey"); SlgAssitantData the
// assistance of the tile last asked for. The helpers send the requests; the
// records carry a rally target into the march-order flow. The login reset
// empties everything, the seen list included (read again for the next user).
//
//   worldmap::SlgAssembleHelper::RequestAssembleList(false);
//   if (agent.Get<worldmap::SlgAssembleData>().HaveRedDot) ShowDot();
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/SlgUnitViews.h"
#include "net/messages/slgassist.pb.h"
#include "net/messages/slgmobilize.pb.h"

namespace config {
class SlgUnitMonster;
}

namespace worldmap {

class SlgAssembleData : public core::GameDataNode, public core::IPreloadNode {
 public:
  enum class SlgAssembleDataDirty : std::int32_t { Normal = 1, RedDot = 2 };
  static constexpr const char* SlgAssembleDataKey = "SlgAssembleDataKey";
  using GameDataNode::SetDirty;

  SlgAssembleData();

  // The rally waiting times offered, in minutes.
  std::vector<std::int32_t> AssembleTimes;
  bool HaveRedDot = false;

  void OnSlgMobilizeListNotify(const pbproto::SlgMobilizeListNotify& message);
  void OnSlgMobilizeDetailNotify(const pbproto::SlgMobilizeDetailNotify& message);
  void OnSlgMobilizeMemberDetailNotify(const pbproto::SlgMobilizeMemberDetailNotify& message);
  void OnSlgMobilizeOperatorNotify(const pbproto::SlgMobilizeOperatorNotify& message);
  void OnSlgMobilizePlayerBaseNotify(const pbproto::SlgMobilizePlayerBaseNotify& message);
  void SlgMobilizeBriefNotify(const pbproto::SlgMobilizeBriefNotify& message);

  std::uint32_t IgnoreEndTime() const { return _ignoreEndTime; }
  const std::vector<pbproto::SlgMobilizeInfo>& TeamList() const { return _teamList; }
  const std::vector<pbproto::SlgMobilizeInfo>& IgnoreTeamList() const { return _ignoreTeamList; }
  const std::vector<std::string>& NowTeamList() const { return _nowTeamList; }
  const pbproto::SlgMobilizeInfo* GetTeamInfoById(const std::string& id) const;
  const pbproto::SlgMobilizeMemberDetailNotify* GetRoleInfoById(const std::string& teamID, const std::string& roleID) const;
  void RemoveTeam(const std::string& teamID);
  void RemovePerson(const std::string& teamID, const std::string& roleID);
  void Clear();
  // The open rallies of others become the seen list (stored), and the red dot goes.
  void RecordRedDot();
  void RefreshRedDot();
  void OnReset() override;

 private:
  void LoadSeen();

  std::optional<std::vector<std::string>> _localWatechedIdList;
  std::vector<std::string> _nowTeamList;
  std::uint32_t _ignoreEndTime = 0;
  std::vector<pbproto::SlgMobilizeInfo> _teamList;
  std::vector<pbproto::SlgMobilizeInfo> _ignoreTeamList;
  std::map<std::string, pbproto::SlgMobilizeInfo> _dicAssembleID2TeamInfo;
  std::map<std::string, std::map<std::string, pbproto::SlgMobilizeMemberDetailNotify>> _dicRoleID2RoleInfo;
};

class SlgAssembleHelper {
 public:
  static void RequestAssembleList(bool isIgnore);
  static void RequestAssembleToTarget(const class SlgAssembleInfo& assembleInfo);
  static void RequestJoinAssembleTeam(const std::string& id, std::int32_t coachIndex, std::int32_t destIndex);
  static void RequestEarlyGo(const std::string& id);
  static void RequestKickOut(const std::string& id, const std::string& playerId);
  static void RequestDismiss(const std::string& id);
  static void RequestIgnore(const std::string& id, bool isCancel);
  static void RequestBlockMsg(bool isCancel);
  static void RequestMemberDetail(const std::string& id);
  static void RequestBack(const std::string& teamID);
};

// A rally launch on its way through the march-order flow.
class SlgAssembleInfo : public pbproto::ISlgCoachOperationInfo {
 public:
  std::int32_t CoachId = 0;
  std::int32_t Destination = 0;
  std::int32_t WaitSeconds = 0;
  bool FullAutoGo = false;
  pbproto::SlgMobilizeDefenderType TargetType = pbproto::SlgMobilizeDefenderType::Camp;
  std::shared_ptr<const pbproto::ISlgUnitDetailInfo> DetailInfo;

  std::int32_t DestinationTileIndex() const override { return Destination; }
  // Camps by tile; castles and monsters by kind, a snow-monster rally exhausted at 0 rallies left today.
  pbproto::CoachCostParam GetCostParam() const;
};

// Joining a rally: its id, captain and target.
class SlgJoinAssembleInfo : public pbproto::ISlgCoachOperationInfo, public pbproto::ISlgAssembleTeamCamp {
 public:
  SlgJoinAssembleInfo(std::string teamID, const pbproto::SlgMobilizePlayerInfo& captainInfo,
                      const pbproto::SlgMobilizeDefender& defender);
  std::int32_t Destination = 0;
  std::int32_t CaptainTileIndex = 0;
  const config::SlgUnitMonster* MonsterConfig = nullptr;
  std::string TeamID;
  pbproto::SlgMobilizeDefenderType TargetType = pbproto::SlgMobilizeDefenderType::Camp;

  std::int32_t DestinationTileIndex() const override { return Destination; }
  bool IsMonster() const override { return TargetType == pbproto::SlgMobilizeDefenderType::Monster; }
  bool IsPlayer() const override {
    return TargetType == pbproto::SlgMobilizeDefenderType::Camp || TargetType == pbproto::SlgMobilizeDefenderType::TempCamp;
  }
  bool IsCastle() const override { return TargetType == pbproto::SlgMobilizeDefenderType::Castle; }
  std::int32_t MonsterTag() const;
  pbproto::CoachCostParam GetCostParam() const { return {pbproto::CoachBehaviorCostType{}, Destination}; }
};

// A rally's target: the defender's castle, camp or monster, or a player's camp. Unlike a join,
// a temporary camp is not a player here.
class SlgAssembleTeamCamp : public pbproto::ISlgAssembleTeamCamp {
 public:
  SlgAssembleTeamCamp() = default;
  explicit SlgAssembleTeamCamp(const pbproto::SlgMobilizeDefender& defender);
  explicit SlgAssembleTeamCamp(const pbproto::SlgMobilizePlayerInfo& playerInfo);

  pbproto::Ref<pbproto::SlgMobilizeCastleInfo> CastLeInfo;
  pbproto::Ref<pbproto::SlgMobilizePlayerInfo> PlayerInfo;
  pbproto::Ref<pbproto::SlgMobilizeMonsterInfo> MonsterInfo;
  pbproto::SlgMobilizeDefenderType TargetType{};

  bool IsMonster() const override { return TargetType == pbproto::SlgMobilizeDefenderType::Monster; }
  bool IsPlayer() const override { return TargetType == pbproto::SlgMobilizeDefenderType::Camp; }
  bool IsCastle() const override { return TargetType == pbproto::SlgMobilizeDefenderType::Castle; }
};

class SlgAssembleUtil {
 public:
  // The soldiers of every hero of the member's march.
  static std::int64_t GetSoldierAmount(const pbproto::SlgMobilizeMemberDetailNotify* info);
  // The rally target kind of a tile detail; Monster for none or another kind.
  static pbproto::SlgMobilizeDefenderType GetTargetType(const pbproto::ISlgUnitDetailInfo* info);
};

class SlgAssitantData : public core::GameDataNode, public core::IPreloadNode {
 public:
  std::optional<pbproto::SlgAssistanceTargetInfo> currentTargetInfo;
  std::int32_t assistanceLimit = 0;
  std::vector<pbproto::SlgAssistanceMemberInfo> assistanceMemberInfos;

  void OnSlgAssistanceDetailNotify(const pbproto::SlgAssistanceDetailNotify& message);
  void OnSlgAssistOperatorNotify(const pbproto::SlgAssistOperatorNotify& message);
  void OnReset() override;
};

class SlgAssitantHelper {
 public:
  static void RequestSlgAssistanceDetail(std::int32_t tileIndex);
  static void RequestSlgAssistanceJoin(std::int32_t tileIndex, std::int32_t coachIndex);
  static void RequestSlgAssistanceQuit(std::int32_t tileIndex, std::int32_t coachIndex);
  static void RequestSlgAssistanceDetailo(std::int32_t tileIndex, const std::string& targetPlayer, std::int32_t targetCoachIndex);
  // The player's own assisting teams, in list order.
  static std::vector<pbproto::SlgAssistanceMemberInfo> GetAssistantOnlyMyInfo();
};

}  // namespace worldmap
