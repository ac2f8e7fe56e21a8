/*
 * Holds the client's copy of the team adventure state: the handlers registered at the end receive
 * server pushes, rebuild or patch the held records and raise dirty flags, and screens then read
 * copies of those records. The records turn protobuf messages into plain values and look up
 * display data in the season's event table when asked. Handlers that detect a change compare the
 * push with the old state before overwriting it, so that order matters. Leaving a team and the
 * login reset share one clearing routine, and only the reset also drops the player's own values.
 */
#include "activity/adventure/team/BambooSwordData.h"

#include <algorithm>

#include "activity/ActivityTemplateHelper.h"
#include "activity/adventure/team/BambooSwordHelper.h"
#include "config/ActivitySeason.h"
#include "config/ActivityTeamAdvEventTable.h"
#include "config/DecorationTable.h"
#include "core/GameDataNodeHelper.h"
#include "core/LocalStorage.h"
#include "core/ServerNumber.h"
#include "net/ProtoEvent.h"
#include "player/UserLocalStorageHelper.h"
#include "social/profile/DecorationHelper.h"

namespace activity {

namespace detail_BambooSwordData {

// Each season has its own event table, so the row is found through the season. A missing season,
// table or row all end in nullptr, and callers need a single check.
const config::ActivityTeamAdvEvent* EventRow(std::int32_t seasonID, std::int32_t eventId) {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonID);
  const config::ActivityTeamAdvEventTable* table = season ? season->ActivityTeamAdvEventTable() : nullptr;
  return table ? table->Get(eventId) : nullptr;
}

// Turns an optional message reference into an owned value, so the records do not depend on the
// push's lifetime. An absent sub-message becomes nullopt, not a default-filled object.
template <class T>
std::optional<T> Copy(const pbproto::Ref<T>& ref) {
  if (!ref.has_value()) return std::nullopt;
  return *ref;
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Returns a reference, so the fallback is a static string that outlives the call. Absent player
// info reads as an empty uid; comparisons with the player's own uid therefore rule out an empty
// one first, or two unknowns would match.
const std::string& Uid(const pbproto::Ref<pbproto::PlayerBriefShowInfo>& info) {
  static const std::string kNone;
  return info.has_value() ? info->PlayerUid : kNone;
}

}  // namespace detail_BambooSwordData

// ---- value records ----

BambooSwordPlayerWrapInfo::BambooSwordPlayerWrapInfo(const pbproto::TeamAdvPlayerInfoNotify& n)
    : Strength(n.Stamina),
      NextRestoreTime(n.NextRestoreTime),
      HelpCount(n.AssistTimes),
      StaminaTotalCost(n.StaminaTotalCost),
      StaminaConvertedAssist(n.StaminaConvertedAssist),
      AreaId(n.Layer),
      LayerPromoteProgress(n.LayerPromoteProgress),
      TeamCreateTimes(n.TeamCreateTimes),
      Tribute(n.Tribute) {}

BambooSwordPlayerFightWrapInfo::BambooSwordPlayerFightWrapInfo(const pbproto::TeamAdvPlayerFightInfoNotify& n)
    : Power(n.Power), Hp(n.HP), HpBarCount(n.Lives()), Buffs(n.buff) {}

// The monster takes precedence when both enemies are present, and with neither the value is 0.
// Power and NextAttackTime choose in the same order, so the three values describe the same enemy.
std::int64_t BambooSwordEnemyView::Hp() const {
  if (Monster) return Monster->HP;
  return Player ? Player->HP : 0;
}

std::int64_t BambooSwordEnemyView::Power() const {
  if (Monster) return Monster->Power;
  return Player ? Player->Power : 0;
}

std::uint32_t BambooSwordEnemyView::NextAttackTime() const {
  if (Monster) return Monster->NextAttackTime;
  return Player ? Player->NextAttackTime : 0;
}

// An empty string means there is no icon to look up, while nullopt means the configuration for a
// real event id was not found. Callers can tell the two apart.
std::optional<std::string> BambooSwordEnemyView::GetIcon(std::int32_t seasonID) const {
  if (Player || EventId < 1) return std::string();
  const config::ActivityTeamAdvEvent* row = detail_BambooSwordData::EventRow(seasonID, EventId);
  if (!row) return std::nullopt;
  return row->Icon;
}

// A player image takes its model from the decoration table, by way of the head icon id derived
// from that player's decoration string. On this path a table not yet loaded or an absent row gives
// an empty string, never nullopt; nullopt comes only from the event row lookup.
std::optional<std::string> BambooSwordEnemyView::GetSpineRes(std::int32_t seasonID) const {
  if (Player) {
    const config::DecorationTable& table = config::DecorationTable::Instance();
    const config::Decoration* row = table.IsLoaded()
                                        ? table.Get(social::DecorationHelper::GetHeadIconID(
                                              (Player->PlayerInfo.has_value() ? Player->PlayerInfo->decoration : std::string())))
                                        : nullptr;
    return row ? row->Param1 : std::string();
  }
  if (EventId < 1) return std::string();
  const config::ActivityTeamAdvEvent* row = detail_BambooSwordData::EventRow(seasonID, EventId);
  if (!row) return std::nullopt;
  return row->ShowModel;
}

std::optional<std::string> BambooSwordEnemyView::GetName(std::int32_t seasonID) const {
  if (Player) return Player->PlayerInfo.has_value() ? Player->PlayerInfo->PlayerName : std::string();
  if (EventId < 1) return std::string();
  const config::ActivityTeamAdvEvent* row = detail_BambooSwordData::EventRow(seasonID, EventId);
  if (!row) return std::nullopt;
  return row->Name;
}

// Depends on the event id alone: a player image with an id of 1 or more gets its row's text,
// whereas its name and icon do not come from the row.
std::optional<std::string> BambooSwordEnemyView::GetDesc(std::int32_t seasonID) const {
  if (EventId < 1) return std::string();
  const config::ActivityTeamAdvEvent* row = detail_BambooSwordData::EventRow(seasonID, EventId);
  if (!row) return std::nullopt;
  return row->Desc;
}

BambooSwordEventWrapInfo::BambooSwordEventWrapInfo(const pbproto::TeamAdvEventNotify& n)
    : EventType(n.Type), Complete(n.Complete()), Marked(n.Marked()) {
  // EventId, Monster and Player belong to the base struct, and a constructor's initializer list
  // cannot name inherited members, so they are assigned in the body.
  EventId = n.EventId();
  Monster = detail_BambooSwordData::Copy(n.Monster);
  Player = detail_BambooSwordData::Copy(n.Player);
}

BambooSwordMarkWrapInfo::BambooSwordMarkWrapInfo(const pbproto::TeamAdvMarkInfo& m)
    : MarkPid(m.MarkPid),
      MarkPlayerName(m.MarkPlayerName),
      KillerPid(m.KillerPid),
      KillerName(m.KillerName),
      Score(m.Score),
      ScoreMax(m.ScoreMax),
      Type(m.Type) {
  EventId = m.EventId;
  Monster = detail_BambooSwordData::Copy(m.Monster);
  Player = detail_BambooSwordData::Copy(m.Player);
}

// The empty check keeps a mark without a marker from counting as the player's own while the own
// uid is empty too.
bool BambooSwordMarkWrapInfo::Self() const { return !MarkPid.empty() && MarkPid == BambooSwordHelper::OwnUid(); }

BambooSwordTeamWrapInfo::BambooSwordTeamWrapInfo(const pbproto::TeamAdvPlayerTeamNotify& n)
    : ID(n.ID), Name(n.Name()), LeaderId(n.LeaderId()), Members(n.Members) {}

// Sorts a copy and leaves Members in the pushed order. With leader L, player 1001 and members A,
// L, 1001 the weights are 0, 100 and 10, giving L, 1001, A. A player who leads weighs 110 and
// still comes first.
std::vector<pbproto::TeamAdvTeamMember> BambooSwordTeamWrapInfo::SortMembers() const {
  const std::string& own = BambooSwordHelper::OwnUid();
  auto weight = [&](const pbproto::TeamAdvTeamMember& m) {
    return (detail_BambooSwordData::Uid(m.PlayerInfo) == LeaderId ? 100 : 0) +
           (!own.empty() && detail_BambooSwordData::Uid(m.PlayerInfo) == own ? 10 : 0);
  };
  std::vector<pbproto::TeamAdvTeamMember> out = Members;
  // The sort must be stable: the remaining members all weigh 0, and only stability keeps them in
  // the order held.
  std::stable_sort(out.begin(), out.end(), [&](const auto& a, const auto& b) { return weight(a) > weight(b); });
  return out;
}

std::int64_t BambooSwordTeamWrapInfo::Force() const {
  std::int64_t sum = 0;
  for (const auto& m : Members) sum = core::ServerNumber::HeldSum<std::int64_t>(sum, m.Power);
  return sum;
}

// Returns 0 when no member with player info carries the leader's uid, which includes an empty
// member list.
std::int32_t BambooSwordTeamWrapInfo::LeaderRegionID() const {
  for (const auto& m : Members) {
    if (m.PlayerInfo.has_value() && m.PlayerInfo->PlayerUid == LeaderId) return m.PlayerInfo->RegionID;
  }
  return 0;
}

// The pointer leads into this record's Members and lasts only as long as they do.
// BambooSwordData::Team() returns a copy, so keep that copy in a variable before using the result.
// Null when the own uid is empty or not among the members.
const pbproto::TeamAdvTeamMember* BambooSwordTeamWrapInfo::Self() const {
  const std::string& own = BambooSwordHelper::OwnUid();
  for (const auto& m : Members) {
    if (!own.empty() && detail_BambooSwordData::Uid(m.PlayerInfo) == own) return &m;
  }
  return nullptr;
}

BambooSwordEventResultWrapInfo::BambooSwordEventResultWrapInfo(const pbproto::TeamAdvEventResultNotify& n)
    : EventId(n.EventID),
      EnemyName(n.EnemyName()),
      Damege(n.Damage()),
      Score(n.Score()),
      Buff(n.Buff()),
      BuffValue(n.BuffValue()) {
  // Flattens each award into two neighbouring entries, so the list length is always even and the
  // id at index i has its count at i + 1. Counts keep only their low 32 bits: 4294967299 becomes
  // 3, and 2147483648 turns negative.
  for (const auto& a : n.Award) {
    Award.push_back(a.ItemID);
    Award.push_back(static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(a.Num) & 0xFFFFFFFFu)));
  }
}

// Only a box row yields a value, with the count fixed at 1: a box row whose AwardId is 7 gives {7,
// 1}.
std::optional<std::vector<std::int32_t>> BambooSwordEventResultWrapInfo::GetBoxAward(std::int32_t seasonID) const {
  const config::ActivityTeamAdvEvent* row = detail_BambooSwordData::EventRow(seasonID, EventId);
  if (!row || row->Type != pbproto::TeamAdvEventType::TeamAdvEventBox) return std::nullopt;
  return std::vector<std::int32_t>{row->AwardId, 1};
}

// ---- the node ----

void BambooSwordData::OnPlayerInfoNotify(const pbproto::TeamAdvPlayerInfoNotify& n) {
  // The comparisons need the previous record, so they come before _player is replaced. After a
  // reset AreaId is 0, hence a first push with layer 1 raises Area as well.
  if (n.Layer != _player.AreaId) {
    SetDirty(BambooSwordDataFlag::Area);
    BambooSwordHelper::PopGotoNextAreaTips = false;
  }
  if (n.AssistTimes != _player.HelpCount) SetDirty(BambooSwordDataFlag::HelpCount);
  _player = BambooSwordPlayerWrapInfo(n);
  SetDirty(BambooSwordDataFlag::Player);
}

void BambooSwordData::OnPlayerFightInfoNotify(const pbproto::TeamAdvPlayerFightInfoNotify& n) {
  _playerFight = BambooSwordPlayerFightWrapInfo(n);
  SetDirty(BambooSwordDataFlag::PlayerFight);
}

// Boxes are matched by BoxId. The two entry flags go up together with Box, since screens poll each
// flag separately.
void BambooSwordData::OnBoxNotify(const pbproto::TeamAdvBoxNotify& n) {
  core::GameDataNodeHelper::AddOrUpdateWithDirty(Boxs, n.Boxes, true,
                                                 [](const auto& a, const auto& b) { return a.BoxId == b.BoxId; });
  SetDirty(BambooSwordDataFlag::Box);
  SetDirty(BambooSwordDataFlag::EnterRed);
  SetDirty(BambooSwordDataFlag::ExploreEnterRed);
}

// The message content is not read: an item push of whatever kind raises the same three flags as a
// box push, and the boxes themselves stay as they are.
void BambooSwordData::OnItemNotify(const pbproto::ItemNotify&) {
  SetDirty(BambooSwordDataFlag::Box);
  SetDirty(BambooSwordDataFlag::EnterRed);
  SetDirty(BambooSwordDataFlag::ExploreEnterRed);
}

void BambooSwordData::OnEventNotify(const pbproto::TeamAdvEventNotify& n) {
  _event = BambooSwordEventWrapInfo(n);
  SetDirty(BambooSwordDataFlag::Event);
}

void BambooSwordData::OnMarkNotify(const pbproto::TeamAdvMarkNotify& n) {
  core::GameDataNodeHelper::AddOrUpdateWithDirty(Marks, n.MarkList, n.IsInit,
                                                 [](const auto& a, const auto& b) { return a.MarkPid == b.MarkPid; });
  // Removal follows the merge, so a marker named in both MarkList and DelList ends up removed.
  // With a, b, c held, an update of a and a deletion of b leave the new a and c.
  std::erase_if(Marks, [&](const pbproto::TeamAdvMarkInfo& m) { return detail_BambooSwordData::Contains(n.DelList, m.MarkPid); });
  SetDirty(BambooSwordDataFlag::Mark);
}

void BambooSwordData::OnEnemyFightInfoNotify(const pbproto::TeamAdvEnemyFightInfoNotify& n) {
  // The marks and the current event hold separate copies of an enemy, so both are patched. The
  // loop does not stop at the first match, because several marks may show the same player.
  // NextAttackTime is untouched, and the flags are raised even when nothing matches.
  for (auto& m : Marks) {
    if (m.Player.has_value() && detail_BambooSwordData::Uid(m.Player->PlayerInfo) == n.Pid) {
      m.Player->HP = n.HP;
      m.Player->Power = n.Power;
    }
  }
  if (_event.Player && detail_BambooSwordData::Uid(_event.Player->PlayerInfo) == n.Pid) {
    _event.Player->HP = n.HP;
    _event.Player->Power = n.Power;
  }
  SetDirty(BambooSwordDataFlag::Event);
  SetDirty(BambooSwordDataFlag::Mark);
}

// Works out arrival and departure by comparing the held TeamId with the pushed one, so TeamId is
// assigned last. From 0 to 5 is an arrival, from 5 to 0 a departure; 5 to 5 raises only the three
// common flags.
void BambooSwordData::OnTeamBriefNotify(const pbproto::TeamAdvTeamBriefNotify& n) {
  SetDirty(BambooSwordDataFlag::Team);
  SetDirty(BambooSwordDataFlag::EnterRed);
  SetDirty(BambooSwordDataFlag::ExploreRed);
  if (TeamId < 1 && n.ID > 0) {
    // The flag set by the player's own create request separates a creation from a join. It is
    // consumed here, so the next arrival counts as a join unless another creation sets it again.
    if (BambooSwordHelper::ClickCreateTeam) {
      SetDirty(BambooSwordDataFlag::CreateTeam);
      BambooSwordHelper::ClickCreateTeam = false;
    } else {
      SetDirty(BambooSwordDataFlag::JoinTeam);
    }
  } else if (TeamId >= 1 && n.ID <= 0) {
    // Clearing comes before the three assignments below, which then store the pushed id, name and
    // member uids over the emptied fields. Flags already raised in this call stay up.
    ClearTeamState();
    player::UserLocalStorageHelper::SetInt(BambooSwordHelper::kCreatedKey, 0, core::DataValidityType::Permanent);
    SetDirty(BambooSwordDataFlag::OutTeam);
  }
  TeamId = n.ID;
  TeamName = n.Name;
  TeamMemberUids = n.MemberIds;
}

void BambooSwordData::OnPlayerTeamNotify(const pbproto::TeamAdvPlayerTeamNotify& n) {
  _team = BambooSwordTeamWrapInfo(n);
  SetDirty(BambooSwordDataFlag::Team);
  SetDirty(BambooSwordDataFlag::EnterRed);
  SetDirty(BambooSwordDataFlag::ExploreRed);
}

void BambooSwordData::OnApplyNotify(const pbproto::TeamAdvApplyNotify& n) {
  // Applicants are matched by uid; entries without player info all share the empty uid and count
  // as the same applicant.
  core::GameDataNodeHelper::AddOrUpdateWithDirty(Applys, n.ApplyList, true, [](const auto& a, const auto& b) {
    return detail_BambooSwordData::Uid(a.PlayerInfo) == detail_BambooSwordData::Uid(b.PlayerInfo);
  });
  SetDirty(BambooSwordDataFlag::Apply);
}

void BambooSwordData::OnApplyUpdateNotify(const pbproto::TeamAdvApplyUpdateNotify& n) {
  // AddApplys is replaced, not extended: it holds the uids of the latest update only. The full
  // records in Applys come from OnApplyNotify, so a newly added uid has no record there yet.
  AddApplys = n.Add;
  if (!n.Del.empty()) {
    std::erase_if(Applys, [&](const auto& a) {
      return detail_BambooSwordData::Contains(n.Del, detail_BambooSwordData::Uid(a.PlayerInfo));
    });
    // A uid both added and withdrawn in one update must not stay listed as new. Add [y, z] with
    // Del [x, z] leaves just y.
    std::erase_if(AddApplys, [&](const std::string& uid) { return detail_BambooSwordData::Contains(n.Del, uid); });
  }
  SetDirty(BambooSwordDataFlag::Apply);
  SetDirty(BambooSwordDataFlag::EnterRed);
  SetDirty(BambooSwordDataFlag::ExploreEnterRed);
}

void BambooSwordData::OnTeamListNotify(const pbproto::TeamAdvTeamListNotify& n) {
  auto sameId = [](const auto& a, const auto& b) { return a.ID == b.ID; };
  // A page number above HallPage is a further page. An empty one leaves HallPage alone, so a later
  // push of that page with rows still counts as new.
  if (n.Page > HallPage) {
    if (!n.List.empty()) {
      core::GameDataNodeHelper::AddOrUpdateWithDirty(HallTeams, n.List, HallTeams.empty(), sameId);
      HallPage = n.Page;
    }
  } else {
    // A page already reached refreshes the rows held: teams with a known ID are updated in place.
    core::GameDataNodeHelper::AddOrUpdateWithDirty(HallTeams, n.List, false, sameId);
    // SearchTeam is a separate copy, so a refreshed hall row has to be carried over by hand. This
    // happens only for pages already reached, not when a further page arrives.
    if (SearchTeam) {
      for (const auto& row : n.List) {
        if (row.ID != SearchTeam->ID) continue;
        SearchTeam->Name = row.Name;
        SearchTeam->Leader = row.Leader;
        SearchTeam->Power = row.Power;
        SearchTeam->Applied = row.Applied;
        SearchTeam->MemberCount = row.MemberCount;
        SetDirty(BambooSwordDataFlag::Search);
        break;
      }
    }
  }
  SetDirty(BambooSwordDataFlag::TeamHall);
}

void BambooSwordData::OnTeamMemberListNotify(const pbproto::TeamAdvTeamMemberListNotify& n) {
  // The comparison never reports a match, so rows are not merged with one another even when they
  // name the same player.
  core::GameDataNodeHelper::AddOrUpdateWithDirty(MemberInfos, n.Members, true, [](const auto&, const auto&) { return false; });
  SetDirty(BambooSwordDataFlag::RequestTeamMember);
}

void BambooSwordData::OnTeamListSearchNotify(const pbproto::TeamAdvTeamListSearchNotify& n) {
  // A reply without TeamInfo empties SearchTeam, so an earlier find does not linger after a search
  // with no result.
  SearchTeam = detail_BambooSwordData::Copy(n.TeamInfo);
  SetDirty(BambooSwordDataFlag::Search);
}

void BambooSwordData::OnEventResultNotify(const pbproto::TeamAdvEventResultNotify& n) {
  // The whole record is replaced, so Played starts as false again for each new result.
  _result = BambooSwordEventResultWrapInfo(n);
  SetDirty(BambooSwordDataFlag::Result);
}

void BambooSwordData::OnHistoryNotify(const pbproto::TeamAdvHistoryNotify& n) {
  Historys = n.List;
  SetDirty(BambooSwordDataFlag::History);
}

// HallPage has to return to 0 with the list; otherwise a new page 1 would be taken for a refresh
// of a page already held.
void BambooSwordData::ClearHallTeams() {
  HallTeams.clear();
  HallPage = 0;
}

void BambooSwordData::ClearApplys() {
  Applys.clear();
  AddApplys.clear();
  SetDirty(BambooSwordDataFlag::EnterRed);
  SetDirty(BambooSwordDataFlag::ExploreEnterRed);
}

void BambooSwordData::ClearMarks() {
  Marks.clear();
  SetDirty(BambooSwordDataFlag::Mark);
  SetDirty(BambooSwordDataFlag::EnterRed);
  SetDirty(BambooSwordDataFlag::ExploreEnterRed);
  SetDirty(BambooSwordDataFlag::ExploreRed);
}

// Members without player info have an empty uid and are dropped unless the list contains an empty
// entry. No flag is raised here; a caller that wants screens to refresh raises it through the
// public SetDirty.
void BambooSwordData::KeepTeamMembers(const std::vector<std::string>& uids) {
  std::erase_if(_team.Members, [&](const auto& m) {
    return !detail_BambooSwordData::Contains(uids, detail_BambooSwordData::Uid(m.PlayerInfo));
  });
}

// Raises no flags and leaves _player and _playerFight alone. Both the departure and the login
// reset rely on it, so a new field that belongs to the team must be cleared here as well.
void BambooSwordData::ClearTeamState() {
  TeamId = 0;
  TeamName.clear();
  TeamMemberUids.clear();
  Boxs.clear();
  Marks.clear();
  Applys.clear();
  AddApplys.clear();
  HallTeams.clear();
  MemberInfos.clear();
  Historys.clear();
  HallPage = 0;
  SearchTeam.reset();
  _event = BambooSwordEventWrapInfo{};
  _team = BambooSwordTeamWrapInfo{};
  _result = BambooSwordEventResultWrapInfo{};
}

void BambooSwordData::OnReset() {
  GameDataNode::OnReset();
  ClearTeamState();
  _player = BambooSwordPlayerWrapInfo{};
  _playerFight = BambooSwordPlayerFightWrapInfo{};
}

}  // namespace activity

// Lists the handlers that receive pushes, each taking a different message type. A new handler must
// be added here too: declaring it in the class alone still compiles but does not register it.
NET_PROTO_EVENTS(activity::BambooSwordData, &activity::BambooSwordData::OnPlayerInfoNotify,
                 &activity::BambooSwordData::OnPlayerFightInfoNotify, &activity::BambooSwordData::OnBoxNotify,
                 &activity::BambooSwordData::OnItemNotify, &activity::BambooSwordData::OnEventNotify,
                 &activity::BambooSwordData::OnMarkNotify, &activity::BambooSwordData::OnEnemyFightInfoNotify,
                 &activity::BambooSwordData::OnTeamBriefNotify, &activity::BambooSwordData::OnPlayerTeamNotify,
                 &activity::BambooSwordData::OnApplyNotify, &activity::BambooSwordData::OnApplyUpdateNotify,
                 &activity::BambooSwordData::OnTeamListNotify, &activity::BambooSwordData::OnTeamMemberListNotify,
                 &activity::BambooSwordData::OnTeamListSearchNotify, &activity::BambooSwordData::OnEventResultNotify,
                 &activity::BambooSwordData::OnHistoryNotify)
