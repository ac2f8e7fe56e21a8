// Sample open arguments of the team adventure's team screens and of the world-map castle's lord
// screens: each screen gets the season or the call its opener hands it, and the team or castle
// state it is reached in, which the local server pushes (its cues) as it does after the player's
// own taps (creating a team, leaving it, holding the castle).
#include "game/sweep/SampleOpenArgumentsParts.h"

#include <vector>

#include "activity/ActParam.h"
#include "activity/adventure/team/BambooSwordEventCells.h"
#include "activity/adventure/team/BambooSwordTeamScreens.h"
#include "config/SlgCentralCastleReward.h"
#include "mapscreens/SlgCommendationRewardDialogs.h"
#include "platform/uitk/GBasicControls.h"
#include "worldmap/model/SlgCommendationData.h"

namespace game::detail_SampleOpenArguments {

namespace {

// The team of the sample team hall that a search by number finds (testdata/server/teamadv-screens.json).
constexpr const char* kSearchedTeam = "31";

// The cues (testdata/server/sweep-cues.json) of what the server pushes once the player has created
// his team (its brief: number 960001, name "Ann's", the player its only member; its record with him
// as its leader), after a step of the exploration met the Moon bandit (event 1 of the season's event
// rows: the current event, a monster open to attack now), of the player's own exploration (full
// strength, the first layer, one of its three bandits defeated towards the next layer), and once he
// has left his team (a brief naming no team).
constexpr const char* kLeadOwnTeam = "team-own-led";
constexpr const char* kMeetMonster = "team-monster-met";
constexpr const char* kExploreFirstLayer = "team-first-layer";
constexpr const char* kLeaveTeam = "team-left";

// The entry of a team screen: given the season at the open, then `call` on the screen, with the
// season's nested tables loaded as its main page has them.
template <class View, class F>
SampleOpenArgument OfTheSeason(F call) {
  SampleOpenArgument entry = GivenThen<View>(activity::ActParam(kTeamSeason), call);
  entry.hostSeason = kTeamSeason;
  return entry;
}

}  // namespace

void AddTeamsSampleArguments(SampleArgumentMap& e) {
  // The captain's screens: the player has created his team (the server's pushes after his
  // creation) before its notice, its member map and its applications open.
  e["BambooSwordApplicationListDialog"] = Given(activity::ActParam(kTeamSeason));
  e["BambooSwordApplicationListDialog"].cues = {kLeadOwnTeam};
  e["BambooSwordCreatedSuccessfullyDialog"] = OfTheSeason<activity::BambooSwordCreatedSuccessfullyDialog>(
      [](activity::BambooSwordCreatedSuccessfullyDialog& d) { d.Assign(0); });
  e["BambooSwordCreatedSuccessfullyDialog"].cues = {kLeadOwnTeam};
  e["BambooSwordRegionalMapDialog"] = Given(activity::ActParam(kTeamSeason));
  e["BambooSwordRegionalMapDialog"].cues = {kLeadOwnTeam};
  e["BambooSwordMyTeamDialog"] = Given(activity::ActParam(kTeamSeason));
  e["BambooSwordMyTeamDialog"].cues = {kLeadOwnTeam};
  // The exploration explores with the team of the team phase (its area icon's map shows the
  // members) and holds the monster its last step met, which its event cell attacks, marks or skips.
  e["BambooSwordExploreDialog"].cues = {kLeadOwnTeam, kMeetMonster};
  // The move to the next layer, as the regional map opens it for the player's layer.
  e["BambooSwordNextAreaDialog"] = Given(activity::ActParam(kTeamSeason));
  e["BambooSwordNextAreaDialog"].cues = {kLeadOwnTeam, kExploreFirstLayer};
  // The mark's replacement, as the event cell's mark opens it: the current event beside the mark.
  e["BambooSwordSubstitutionMarkDialog"].cues = {kLeadOwnTeam, kMeetMonster};
  // The screens of a player without a team: he has left the team of an earlier screen first.
  for (const char* name : {"BambooSwordTeamHallDialog", "BambooSwordTeamTipsDialog"}) {
    e[name] = Given(activity::ActParam(kTeamSeason));
    e[name].cues = {kLeaveTeam};
  }
  // The search by number: the player types the number of a team of the hall and taps search.
  e["BambooSwordTeamInquiryDialog"] =
      OfTheSeason<activity::BambooSwordTeamInquiryDialog>([](activity::BambooSwordTeamInquiryDialog& d) {
        if (!d._input1) return;
        d._input1->SetText(kSearchedTeam);
        d.OnClickSearch();
      });
  e["BambooSwordTeamInquiryDialog"].cues = {kLeaveTeam};
  // The members popup of that team, as its hall row's tip button opens it.
  e["BambooSwordTipsDialog"] =
      OfTheSeason<activity::BambooSwordTipsDialog>([](activity::BambooSwordTipsDialog& d) { d.Assign(31, nullptr); });
  e["BambooSwordTipsDialog"].cues = {kLeaveTeam};
  // The popup of the first buff, as the turret bonus screen opens it.
  e["BambooSwordBuffTipsDialog"] = OfTheSeason<activity::BambooSwordBuffTipsDialog>(
      [](activity::BambooSwordBuffTipsDialog& d) { d.Assign(1, nullptr, -50, 10); });

  // The lord's announcement, with the lord's pop-up message the server pushed.
  e["SlgCommendationAdvertisementDialog"].cues = {"castle-lord-popup"};  // the lord: Cid of region 2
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
  // The lord's seat, the player's, and the castle's two clan members Cid and Dov.
  picker.cues = {"castle-lord-seat"};
}

}  // namespace game::detail_SampleOpenArguments
