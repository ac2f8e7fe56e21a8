// The team adventure's player state: what the server pushes of the player's exploration values,
// the event met, the team, its marks and chests, applications, the team hall, the last result
// and the fight history. Screens read it through the agent and poll its flags once per frame;
// the rules and requests are BambooSwordHelper's.
//
//   auto& data = agent.Get<activity::BambooSwordData>();
//   if (data.IsDirty(activity::BambooSwordDataFlag::Event)) Refresh(data.Event());
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/item.pb.h"
#include "net/messages/teamadv.pb.h"

namespace activity {

enum class BambooSwordDataFlag : std::int32_t {
  Player = 2,
  PlayerFight = 4,
  Event = 8,
  Mark = 16,
  Team = 32,
  CreateTeam = 64,
  JoinTeam = 128,
  OutTeam = 512,
  Apply = 1024,
  TeamHall = 2048,
  Search = 4096,
  Area = 8192,
  Box = 16384,
  HelpCount = 32768,
  ExploreEnterRed = 131072,
  ExploreRed = 262144,
  EnterRed = 524288,
  RequestTeamMember = 1048576,
  Result = 2097152,
  History = 4194304,
};

// The activity's phase.
enum class BambooSwordState : std::int32_t { None = 0, Team = 1, Explore = 2, Show = 3, End = 4 };

// The latest phase in which a screen may stay open.
enum class BambooSwordDialogType : std::int32_t { None = 0, Team = 1, Explore = 2, ExploreOrRest = 3, Show = 4 };

// The player's exploration values (TeamAdvPlayerInfoNotify).
struct BambooSwordPlayerWrapInfo {
  BambooSwordPlayerWrapInfo() = default;
  explicit BambooSwordPlayerWrapInfo(const pbproto::TeamAdvPlayerInfoNotify& n);
  std::int32_t Strength = 0;
  std::uint32_t NextRestoreTime = 0;
  std::int32_t HelpCount = 0;
  std::int32_t StaminaTotalCost = 0;
  std::int32_t StaminaConvertedAssist = 0;
  std::int32_t AreaId = 0;
  std::int32_t LayerPromoteProgress = 0;
  std::int32_t TeamCreateTimes = 0;
  std::int32_t Tribute = 0;
};

// The player's own fighting values (TeamAdvPlayerFightInfoNotify).
struct BambooSwordPlayerFightWrapInfo {
  BambooSwordPlayerFightWrapInfo() = default;
  explicit BambooSwordPlayerFightWrapInfo(const pbproto::TeamAdvPlayerFightInfoNotify& n);
  std::int64_t Power = 0;
  std::int64_t Hp = 0;
  std::int32_t HpBarCount = 0;
  std::vector<pbproto::TeamAdvPlayerBuff> Buffs;
  std::int64_t MaxHp() const { return Power; }
  std::int64_t Act() const { return Power; }
};

// What an event and a mark share: the enemy (a monster or another player's image) and the
// display values of the season's event row.
struct BambooSwordEnemyView {
  std::int32_t EventId = 0;
  std::optional<pbproto::TeamAdvEventMonsterInfo> Monster;
  std::optional<pbproto::TeamAdvEventPlayerInfo> Player;

  std::int64_t Hp() const;
  std::int64_t MaxHp() const { return Power(); }
  std::int64_t Power() const;
  std::uint32_t NextAttackTime() const;
  // Empty for a player image or without an event id; none when the season, its table or the row
  // is missing.
  std::optional<std::string> GetIcon(std::int32_t seasonID) const;
  std::optional<std::string> GetSpineRes(std::int32_t seasonID) const;
  std::optional<std::string> GetName(std::int32_t seasonID) const;
  std::optional<std::string> GetDesc(std::int32_t seasonID) const;
};

// The event currently met (TeamAdvEventNotify); EventType None when there is none.
struct BambooSwordEventWrapInfo : BambooSwordEnemyView {
  BambooSwordEventWrapInfo() = default;
  explicit BambooSwordEventWrapInfo(const pbproto::TeamAdvEventNotify& n);
  pbproto::TeamAdvEventType EventType = pbproto::TeamAdvEventType::TeamAdvEventNone;
  bool Complete = false;
  bool Marked = false;
};

// One event marked for help by a member of the team.
struct BambooSwordMarkWrapInfo : BambooSwordEnemyView {
  BambooSwordMarkWrapInfo() = default;
  explicit BambooSwordMarkWrapInfo(const pbproto::TeamAdvMarkInfo& m);
  std::string MarkPid;
  std::string MarkPlayerName;
  std::string KillerPid;
  std::string KillerName;
  std::int64_t Score = 0;
  std::int64_t ScoreMax = 0;
  pbproto::TeamAdvEventType Type = pbproto::TeamAdvEventType::TeamAdvEventNone;
  // The mark is the player's own.
  bool Self() const;
};

// The player's team (TeamAdvPlayerTeamNotify).
struct BambooSwordTeamWrapInfo {
  BambooSwordTeamWrapInfo() = default;
  explicit BambooSwordTeamWrapInfo(const pbproto::TeamAdvPlayerTeamNotify& n);
  std::int32_t ID = 0;
  std::string Name;
  std::string LeaderId;
  std::vector<pbproto::TeamAdvTeamMember> Members;

  // The leader first, then the player, then the others in the order held.
  std::vector<pbproto::TeamAdvTeamMember> SortMembers() const;
  std::int64_t Force() const;
  std::int32_t LeaderRegionID() const;
  const pbproto::TeamAdvTeamMember* Self() const;
};

// The last fight or claim result not yet shown (TeamAdvEventResultNotify); EventId 0: none.
struct BambooSwordEventResultWrapInfo {
  BambooSwordEventResultWrapInfo() = default;
  explicit BambooSwordEventResultWrapInfo(const pbproto::TeamAdvEventResultNotify& n);
  std::int32_t EventId = 0;
  std::string EnemyName;
  std::int64_t Damege = 0;
  std::int64_t Score = 0;
  std::int32_t Buff = 0;
  std::int64_t BuffValue = 0;
  bool Played = false;
  // (item id, count) pairs, the count the low 32 bits of the pushed Num.
  std::vector<std::int32_t> Award;

  const std::vector<std::int32_t>& GetAward(std::int32_t) const { return Award; }
  // [AwardId, 1] when the event row is a box; none otherwise or without the row.
  std::optional<std::vector<std::int32_t>> GetBoxAward(std::int32_t seasonID) const;
};

class BambooSwordData : public core::GameDataNode, public core::IPreloadNode {
 public:
  void OnPlayerInfoNotify(const pbproto::TeamAdvPlayerInfoNotify& n);
  void OnPlayerFightInfoNotify(const pbproto::TeamAdvPlayerFightInfoNotify& n);
  void OnBoxNotify(const pbproto::TeamAdvBoxNotify& n);
  void OnItemNotify(const pbproto::ItemNotify& n);
  void OnEventNotify(const pbproto::TeamAdvEventNotify& n);
  void OnMarkNotify(const pbproto::TeamAdvMarkNotify& n);
  void OnEnemyFightInfoNotify(const pbproto::TeamAdvEnemyFightInfoNotify& n);
  void OnTeamBriefNotify(const pbproto::TeamAdvTeamBriefNotify& n);
  void OnPlayerTeamNotify(const pbproto::TeamAdvPlayerTeamNotify& n);
  void OnApplyNotify(const pbproto::TeamAdvApplyNotify& n);
  void OnApplyUpdateNotify(const pbproto::TeamAdvApplyUpdateNotify& n);
  void OnTeamListNotify(const pbproto::TeamAdvTeamListNotify& n);
  void OnTeamMemberListNotify(const pbproto::TeamAdvTeamMemberListNotify& n);
  void OnTeamListSearchNotify(const pbproto::TeamAdvTeamListSearchNotify& n);
  void OnEventResultNotify(const pbproto::TeamAdvEventResultNotify& n);
  void OnHistoryNotify(const pbproto::TeamAdvHistoryNotify& n);

  void ClearHallTeams();
  void ClearSearchTeam() { SearchTeam.reset(); }
  void ClearMemberInfos() { MemberInfos.clear(); }
  void ClearResult() { _result = BambooSwordEventResultWrapInfo{}; }
  void ClearApplys();
  void ClearMarks();
  // The login reset: everything, the player's own values too (they belong to the account).
  void OnReset() override;

  // Copies: a screen holds a stable snapshot for its frame.
  BambooSwordPlayerWrapInfo Player() const { return _player; }
  BambooSwordPlayerFightWrapInfo PlayerFight() const { return _playerFight; }
  BambooSwordEventWrapInfo Event() const { return _event; }
  BambooSwordTeamWrapInfo Team() const { return _team; }
  BambooSwordEventResultWrapInfo Result() const { return _result; }
  // The hit animation of the held result has started.
  void SetResultPlayed() { _result.Played = true; }
  // Drops from the team record the members whose uids are not in `uids`.
  void KeepTeamMembers(const std::vector<std::string>& uids);

  std::int32_t TeamId = 0;
  std::string TeamName;
  std::vector<std::string> TeamMemberUids;
  std::vector<pbproto::TeamAdvBox> Boxs;
  std::vector<pbproto::TeamAdvMarkInfo> Marks;
  std::vector<pbproto::TeamAdvApplyInfo> Applys;
  std::vector<std::string> AddApplys;
  std::int32_t HallPage = 0;
  std::vector<pbproto::TeamAdvTeamListShowInfo> HallTeams;
  std::optional<pbproto::TeamAdvTeamListShowInfo> SearchTeam;
  std::vector<pbproto::TeamAdvTeamListMemberInfo> MemberInfos;
  std::vector<pbproto::TeamAdvHistory> Historys;

  using GameDataNode::SetDirty;

 private:
  // What a team's departure drops: everything of the team, the player's own values kept.
  void ClearTeamState();

  BambooSwordPlayerWrapInfo _player;
  BambooSwordPlayerFightWrapInfo _playerFight;
  BambooSwordEventWrapInfo _event;
  BambooSwordTeamWrapInfo _team;
  BambooSwordEventResultWrapInfo _result;
};

}  // namespace activity
