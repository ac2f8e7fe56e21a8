// Sample open arguments of the team adventure's team screens and of the world-map castle's lord
// screens: each screen gets the season or the call its opener hands it, and the team or castle
// state it is reached in, delivered through the data node's own push handler as the server sends
// it after the player's own taps (creating a team, leaving it, holding the castle).
#include "game/sweep/SampleOpenArgumentsParts.h"

#include <tuple>
#include <vector>

#include "activity/ActParam.h"
#include "activity/adventure/team/BambooSwordData.h"
#include "activity/adventure/team/BambooSwordEventCells.h"
#include "activity/adventure/team/BambooSwordTeamScreens.h"
#include "config/SlgCentralCastleReward.h"
#include "core/GameAgent.h"
#include "net/messages/player.pb.h"
#include "net/messages/slgcentralcastle.pb.h"
#include "net/messages/teamadv.pb.h"
#include "player/PlayerData.h"
#include "platform/uitk/GBasicControls.h"
#include "worldmap/model/SlgCommendationData.h"
#include "worldmap/model/UnionPolicyData.h"
#include "mapscreens/SlgCommendationRewardDialogs.h"

namespace game::detail_SampleOpenArguments {

namespace {

// The team the demo account creates in the team adventure (its number and name), and the team of
// the sample team hall that a search by number finds (testdata/server/teamadv-screens.json).
constexpr std::int32_t kOwnTeam = 960001;
constexpr const char* kOwnTeamName = "Ann's";
constexpr const char* kSearchedTeam = "31";

activity::BambooSwordData* TeamData() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<activity::BambooSwordData>() : nullptr;
}

const pbproto::PlayerInfo* Me() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<player::PlayerData>().info : nullptr;
}

// What the server pushes once the player has created his team: its brief (number, name, the
// player its only member) and its record with him as its leader.
void LeadOwnTeam() {
  activity::BambooSwordData* data = TeamData();
  const pbproto::PlayerInfo* me = Me();
  if (!data || !me || me->playerUid.empty()) return;
  pbproto::TeamAdvTeamBriefNotify brief;
  brief.ID = kOwnTeam;
  brief.Name = kOwnTeamName;
  brief.MemberIds = {me->playerUid};
  data->OnTeamBriefNotify(brief);
  pbproto::TeamAdvPlayerTeamNotify team;
  team.ID = kOwnTeam;
  team.SetName(kOwnTeamName);
  team.SetLeaderId(me->playerUid);
  pbproto::TeamAdvTeamMember& self = team.Members.emplace_back();
  pbproto::PlayerBriefShowInfo& info = self.PlayerInfo.emplace();
  info.PlayerUid = me->playerUid;
  info.PlayerName = me->playerName;
  info.decoration = me->decoration;
  info.Force = me->force;
  self.Power = me->force;
  self.Layer = 1;
  data->OnPlayerTeamNotify(team);
}

// What the server pushes after a step of the exploration met the Moon bandit (event 1 of the
// season's event rows): the current event, a monster open to attack now.
void MeetMonster() {
  activity::BambooSwordData* data = TeamData();
  if (!data) return;
  pbproto::TeamAdvEventNotify event;
  event.Type = pbproto::TeamAdvEventType::TeamAdvEventMonster;
  event.SetEventId(1);
  pbproto::TeamAdvEventMonsterInfo& monster = event.Monster.emplace();
  monster.HP = 800;
  monster.Power = 1500;
  monster.NextAttackTime = 0;
  data->OnEventNotify(event);
}

// What the server pushes of the player's own exploration: full strength (10), the first layer,
// one of its three bandits defeated towards the move to the next layer.
void ExploreFirstLayer() {
  activity::BambooSwordData* data = TeamData();
  if (!data) return;
  pbproto::TeamAdvPlayerInfoNotify player;
  player.Stamina = 10;
  player.Layer = 1;
  player.LayerPromoteProgress = 1;
  player.TeamCreateTimes = 1;
  data->OnPlayerInfoNotify(player);
}

// What the server pushes once the player has left his team: a brief naming no team.
void LeaveTeam() {
  activity::BambooSwordData* data = TeamData();
  if (!data || data->TeamId <= 0) return;
  pbproto::TeamAdvTeamBriefNotify none;
  data->OnTeamBriefNotify(none);
}

// The entry of a team screen: given the season at the open, then `call` on the screen, with the
// season's nested tables loaded as its main page has them.
template <class View, class F>
SampleOpenArgument OfTheSeason(F call) {
  SampleOpenArgument entry = GivenThen<View>(activity::ActParam(kTeamSeason), call);
  entry.hostSeason = kTeamSeason;
  return entry;
}

// The castle's lord: Cid of region 2.
pbproto::SlgPlayerBriefInfo Lord() {
  pbproto::SlgPlayerBriefInfo lord;
  lord.PlayerUid = "2002";
  lord.PlayerName = "Cid";
  lord.RegionID = 2;
  lord.RegionName = "S2";
  lord.Force = 5400;
  return lord;
}

}  // namespace

void AddTeamsSampleArguments(SampleArgumentMap& e) {
  // The captain's screens: the player has created his team (the server's pushes after his
  // creation) before its notice, its member map and its applications open.
  e["BambooSwordApplicationListDialog"] = Given(activity::ActParam(kTeamSeason));
  e["BambooSwordApplicationListDialog"].before = LeadOwnTeam;
  e["BambooSwordCreatedSuccessfullyDialog"] = OfTheSeason<activity::BambooSwordCreatedSuccessfullyDialog>(
      [](activity::BambooSwordCreatedSuccessfullyDialog& d) { d.Assign(0); });
  e["BambooSwordCreatedSuccessfullyDialog"].before = LeadOwnTeam;
  e["BambooSwordRegionalMapDialog"] = Given(activity::ActParam(kTeamSeason));
  e["BambooSwordRegionalMapDialog"].before = LeadOwnTeam;
  e["BambooSwordMyTeamDialog"] = Given(activity::ActParam(kTeamSeason));
  e["BambooSwordMyTeamDialog"].before = LeadOwnTeam;
  // The exploration explores with the team of the team phase (its area icon's map shows the
  // members) and holds the monster its last step met, which its event cell attacks, marks or skips.
  e["BambooSwordExploreDialog"].before = [] {
    LeadOwnTeam();
    MeetMonster();
  };
  // The move to the next layer, as the regional map opens it for the player's layer.
  e["BambooSwordNextAreaDialog"] = Given(activity::ActParam(kTeamSeason));
  e["BambooSwordNextAreaDialog"].before = [] {
    LeadOwnTeam();
    ExploreFirstLayer();
  };
  // The mark's replacement, as the event cell's mark opens it: the current event beside the mark.
  e["BambooSwordSubstitutionMarkDialog"].before = [] {
    LeadOwnTeam();
    MeetMonster();
  };
  // The screens of a player without a team: he has left the team of an earlier screen first.
  for (const char* name : {"BambooSwordTeamHallDialog", "BambooSwordTeamTipsDialog"}) {
    e[name] = Given(activity::ActParam(kTeamSeason));
    e[name].before = LeaveTeam;
  }
  // The search by number: the player types the number of a team of the hall and taps search.
  e["BambooSwordTeamInquiryDialog"] =
      OfTheSeason<activity::BambooSwordTeamInquiryDialog>([](activity::BambooSwordTeamInquiryDialog& d) {
        if (!d._input1) return;
        d._input1->SetText(kSearchedTeam);
        d.OnClickSearch();
      });
  e["BambooSwordTeamInquiryDialog"].before = LeaveTeam;
  // The members popup of that team, as its hall row's tip button opens it.
  e["BambooSwordTipsDialog"] = OfTheSeason<activity::BambooSwordTipsDialog>(
      [](activity::BambooSwordTipsDialog& d) { d.Assign(31, nullptr); });
  e["BambooSwordTipsDialog"].before = LeaveTeam;
  // The popup of the first buff, as the turret bonus screen opens it.
  e["BambooSwordBuffTipsDialog"] = OfTheSeason<activity::BambooSwordBuffTipsDialog>(
      [](activity::BambooSwordBuffTipsDialog& d) { d.Assign(1, nullptr, -50, 10); });

  // The lord's announcement, with the lord's pop-up message the server pushed.
  e["SlgCommendationAdvertisementDialog"].before = [] {
    core::GameAgent* agent = core::GameAgent::Default();
    if (!agent) return;
    pbproto::SlgCentraCastleLordPopupNotify popup;
    popup.Lord = Lord();
    agent->Get<worldmap::SlgCommendationData>().OnSlgCentraCastleLordPopupNotify(popup);
    agent->Get<worldmap::UnionPolicyData>().OnSlgCentraCastleLordPopupNotify(popup);
  };
  // The member picker of the first reward kind, as the lord's allocation screen opens it over
  // itself: the player holds the lord's seat and the castle screen's member request has been
  // answered with two clan members.
  SampleOpenArgument& picker = e["SlgCommendationOperateDialog"];
  picker = Through<mapscreens::SlgCommendationOperateDialog>([](mapscreens::SlgCommendationOperateDialog& d) {
    const std::vector<const config::SlgCentralCastleReward*> rows = mapscreens::CommendationRewardRows();
    const config::SlgCentralCastleReward* row = mapscreens::CommendationRewardAt(rows, 0);
    if (!row) return;
    const mapscreens::SlgCommendationOperateDialog::Members none;
    d.Assign(row, {}, worldmap::SlgCommendationUtil::GetSlgClanMemberInfosNoGetReward(&none), {});
  });
  picker.host = "SlgCommendationDistributeDialog";
  picker.before = [] {
    core::GameAgent* agent = core::GameAgent::Default();
    const pbproto::PlayerInfo* me = Me();
    if (!agent || !me) return;
    pbproto::SlgCentralCastleNobilityNotify seats;
    pbproto::NobilityPlayer& lord = seats.List.emplace_back();
    lord.Nobility = 1;
    lord.Index = 1;
    lord.Ennobled = true;
    pbproto::NobilityPlayerInfo& player = lord.Player.emplace();
    player.PlayerId = me->playerUid;
    player.Name = me->playerName;
    player.Decoration = me->decoration;
    player.regionID = 1;
    agent->Get<worldmap::SlgCommendationData>().OnSlgCentralCastleNobilityNotify(seats);
    pbproto::SlgCentralCastleClanMemberNotify members;
    for (const auto& [uid, name, grade, force] :
         {std::tuple{"2002", "Cid", 4, 5400}, std::tuple{"2003", "Dov", 2, 3100}}) {
      pbproto::SlgClanMemberInfo& m = members.List.emplace_back();
      m.Grade = grade;
      pbproto::SlgPlayerBriefInfo& p = m.Player.emplace();
      p.PlayerUid = uid;
      p.PlayerName = name;
      p.RegionID = 1;
      p.Force = force;
    }
    agent->Get<worldmap::SlgCommendationSearchData>().OnSlgCentralCastleClanMemberNotify(members);
  };
}

}  // namespace game::detail_SampleOpenArguments
