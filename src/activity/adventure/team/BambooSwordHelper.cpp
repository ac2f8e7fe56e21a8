/*
 * Works out what the player may do in the team adventure at this moment and sends the matching
 * requests. Phase, strength and the next time of change are computed afresh on each call from the
 * season's config, the server clock and the BambooSwordData of the default game agent. Sending
 * functions usually check phase, team, event and cost first, then either return silently, show a
 * tip, or pass the request to one shared helper that stamps it with the activity id. The red dot
 * checks reuse the same rules with tips switched off, and the broader dots are built from the
 * narrower ones.
 */
#include "activity/adventure/team/BambooSwordHelper.h"

#include <algorithm>
#include <charconv>

#include "activity/ActivitySend.h"
#include "activity/ActivityTemplateHelper.h"
#include "config/ActivityExtraDropTable.h"
#include "config/ActivityGiftTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivityTeamAdvBoxTable.h"
#include "config/ActivityTeamAdvEventTable.h"
#include "config/ActivityTeamAdvLayerTable.h"
#include "config/ItemTable.h"
#include "config/SystemTipID.h"
#include "config/activity_params/Adventure.h"
#include "core/GameAgent.h"
#include "item/BuyHelper.h"
#include "item/ItemHelper.h"
#include "net/ServerTimeHelper.h"
#include "net/TimeHelper.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/Stage.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace activity {

namespace detail_BambooSwordHelper {

// Null when there is no default agent, which is why callers test the result before use. The data
// belongs to the agent, so the pointer must not be deleted.
BambooSwordData* Data() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<BambooSwordData>() : nullptr;
}

const config::ActivityParameterTable* Params(std::int32_t seasonId) {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  return season ? season->ActivityParameterTable() : nullptr;
}

// Null at any missing step: no season, no layer table, or no row for that layer. Callers need just
// one check.
const config::ActivityTeamAdvLayer* Layer(std::int32_t seasonId, std::int32_t layer) {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  const config::ActivityTeamAdvLayerTable* table = season ? season->ActivityTeamAdvLayerTable() : nullptr;
  return table ? table->Get(layer) : nullptr;
}

// The test for an empty uid matters: without it an unknown player would count as leader of a team
// whose LeaderId is empty as well.
bool IsLeader(const BambooSwordData& d) {
  const std::string& own = BambooSwordHelper::OwnUid();
  return !own.empty() && d.Team().LeaderId == own;
}

std::int64_t Owned(std::int32_t itemId) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? item::BuyHelper::GetMoneyNum(*agent, itemId) : 0;
}

// Reads a config list without a range check at the caller. An absent entry counts as 0, so from a
// list {7} index 0 gives 7 and index 1 gives 0.
std::int32_t At(const std::vector<std::int32_t>& list, std::size_t i) { return i < list.size() ? list[i] : 0; }

bool InTeamOrExplore(std::int32_t seasonId) {
  const BambooSwordState s = BambooSwordHelper::GetState(seasonId);
  return s == BambooSwordState::Team || s == BambooSwordState::Explore;
}

// Works for any request type that has a TplID field. The field is written here, so callers fill in
// just what is special to their request.
template <class Request>
void Send(Request& req, std::int32_t seasonId) {
  req.TplID = BambooSwordHelper::GetActivityId(seasonId);
  SendOnMain(req);
}

// The flag lets one check serve both a tap, which should explain a refusal, and a red dot, which
// must stay quiet.
void Tip(config::SystemTipID id, bool show = true) {
  if (show) player::SystemTipHelper::Show(id);
}

}  // namespace detail_BambooSwordHelper

// ---- phase and time ----

BambooSwordState BambooSwordHelper::GetState(std::int32_t seasonId) {
  // Without configured periods there are no phases at all, so the activity counts as not running.
  const config::ActivityParameterTable* p = detail_BambooSwordHelper::Params(seasonId);
  if (!p || p->Adventures().TeamAdvPeriod.empty()) return BambooSwordState::None;
  const std::int64_t start = ActivityTemplateHelper::GetStartTime(seasonId);
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  // The start second itself still counts as not started.
  if (now <= start) return BambooSwordState::None;
  // Each entry is the end of a phase, as an offset from the start, and its index is cast straight
  // to the state. The first three enum values must therefore keep the order of the config. With
  // start 1000 and offsets {100, 300}, time 1099 gives index 0 and 1100 gives index 1; from 1300
  // on, the over time decides between Show and End.
  for (std::size_t i = 0; i < p->Adventures().TeamAdvPeriod.size() && i < 3; ++i) {
    if (now < start + p->Adventures().TeamAdvPeriod[i]) return static_cast<BambooSwordState>(i);
  }
  return now < ActivityTemplateHelper::GetOverTime(seasonId) ? BambooSwordState::Show : BambooSwordState::End;
}

bool BambooSwordHelper::IsOpen(std::int32_t seasonId) {
  // Open is narrower than the Explore phase: the time must also lie inside the daily hours. The
  // opening moment is included and the closing moment is not.
  if (GetState(seasonId) != BambooSwordState::Explore) return false;
  const config::ActivityParameterTable* p = detail_BambooSwordHelper::Params(seasonId);
  if (!p || p->Adventures().TeamAdvExploreDayPeriod.size() < 2) return false;
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  return net::TimeHelper::BJTimeHour(p->Adventures().TeamAdvExploreDayPeriod[0]) <= now &&
         now < net::TimeHelper::BJTimeHour(p->Adventures().TeamAdvExploreDayPeriod[1]);
}

// Gives the moment at which the current situation next changes, as a target for a countdown.
// During Show that is the end of the activity, otherwise the end of the running period, refined by
// the daily hours while exploring.
std::int64_t BambooSwordHelper::GetCurTime(std::int32_t seasonId) {
  const config::ActivityParameterTable* p = detail_BambooSwordHelper::Params(seasonId);
  if (!p || p->Adventures().TeamAdvPeriod.empty()) return 0;
  const BambooSwordState state = GetState(seasonId);
  if (state == BambooSwordState::Show) return ActivityTemplateHelper::GetOverTime(seasonId);
  const std::int64_t start = ActivityTemplateHelper::GetStartTime(seasonId);
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  for (std::int32_t offset : p->Adventures().TeamAdvPeriod) {
    const std::int64_t t = start + offset;
    if (now >= t) continue;
    // Phases other than Explore have no daily hours, so the period's end is the answer. The size
    // check also protects the two reads below.
    if (state != BambooSwordState::Explore || p->Adventures().TeamAdvExploreDayPeriod.size() < 2) return t;
    const std::int64_t open = net::TimeHelper::BJTimeHour(p->Adventures().TeamAdvExploreDayPeriod[0]);
    const std::int64_t close = net::TimeHelper::BJTimeHour(p->Adventures().TeamAdvExploreDayPeriod[1]);
    if (now < open) return open;
    // With hours 10 to 22, 9 o'clock gives today's 10, noon gives 22, and 23 o'clock gives 10 on
    // the next day, which is the opening plus 86400 seconds.
    return now < close ? close : open + 86400;
  }
  // Reached when the configured offsets have passed. Returning the present time leaves a countdown
  // at zero.
  return now;
}

// The stored strength is as old as the last data received, so the points restored since then are
// added here from the clock, without asking the server.
std::int32_t BambooSwordHelper::GetStrength(std::int32_t seasonId) {
  const config::ActivityParameterTable* p = detail_BambooSwordHelper::Params(seasonId);
  BambooSwordData* d = detail_BambooSwordHelper::Data();
  if (!p || !d) return 0;
  const BambooSwordPlayerWrapInfo player = d->Player();
  const std::int64_t s = player.Strength;
  const std::int64_t r = player.NextRestoreTime;
  const std::int64_t m = p->Adventures().TeamAdvStaminaInit;
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  // A restore time of 0 means no recovery is counted. Strength at or above the maximum is returned
  // untouched, so an amount beyond it is not cut down by the min below.
  if (r == 0 || s >= m || now < r) return static_cast<std::int32_t>(s);
  const std::int64_t cd = p->Adventures().TeamAdvStaminaRestoreCD;
  // The extra 1 is the point due at r itself. With strength 3, maximum 10, r 1000 and a cooldown
  // of 60, time 1130 gives 130 / 60 + 1 = 3 points, so 6. A cooldown of zero or less adds a single
  // point and avoids the division.
  const std::int64_t gained = cd > 0 ? (now - r) / cd + 1 : 1;
  return static_cast<std::int32_t>(std::min(s + gained, m));
}

// Continues the calculation of GetStrength and must stay in step with it. A result of 0 means
// there is nothing to wait for, for example at full strength.
std::uint32_t BambooSwordHelper::GetNextRestoreTime(std::int32_t seasonId) {
  const config::ActivityParameterTable* p = detail_BambooSwordHelper::Params(seasonId);
  BambooSwordData* d = detail_BambooSwordHelper::Data();
  if (!p || !d || p->Adventures().TeamAdvStaminaInit <= 0 || GetStrength(seasonId) >= p->Adventures().TeamAdvStaminaInit)
    return 0;
  const std::uint32_t r = d->Player().NextRestoreTime;
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  if (now < r) return r;
  const std::uint32_t cd = static_cast<std::uint32_t>(p->Adventures().TeamAdvStaminaRestoreCD);
  if (cd == 0) return 0;
  const std::uint32_t passed = static_cast<std::uint32_t>(now) - r;
  // Moves on by whole cooldowns to the first restore after now. With r 1000, a cooldown of 60 and
  // time 1130, passed is 130 and the result is 1000 + 60 * 3 = 1180. At exactly 1060 it gives
  // 1120, since the point due at 1060 is already counted in GetStrength.
  return r + cd * (passed / cd + 1);
}

// The price depends on the area the player is in. Without data or a layer row it is 0, and the
// strength checks that use it then pass.
std::int32_t BambooSwordHelper::GetExploerStrengthCost(std::int32_t seasonId) {
  BambooSwordData* d = detail_BambooSwordHelper::Data();
  const config::ActivityTeamAdvLayer* row = d ? detail_BambooSwordHelper::Layer(seasonId, d->Player().AreaId) : nullptr;
  return row ? row->Stamina : 0;
}

const std::string& BambooSwordHelper::OwnUid() {
  // The function returns a reference, so the empty fallback has to outlive the call. Callers read
  // an empty uid as an unknown player.
  static const std::string kNone;
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? agent->Get<player::PlayerData>().GetPlayerUID() : kNone;
}

bool BambooSwordHelper::HasTeam() {
  BambooSwordData* d = detail_BambooSwordHelper::Data();
  // The team id and the team details are separate fields, and either one being set is enough.
  return d && (d->TeamId >= 1 || d->Team().ID > 0);
}

bool BambooSwordHelper::HasExploreEvent() {
  BambooSwordData* d = detail_BambooSwordHelper::Data();
  // Looks at the type alone, so a completed event still counts. CanExplore therefore stays false
  // until the event is gone.
  return d && d->Event().EventType != pbproto::TeamAdvEventType::TeamAdvEventNone;
}

bool BambooSwordHelper::HasSelfMarkEvent(std::int32_t seasonId) {
  BambooSwordData* d = detail_BambooSwordHelper::Data();
  // Outside the open hours the answer is false even if the player has a mark. A mark that already
  // has a killer still counts, as KillerPid is not looked at.
  if (!d || !IsOpen(seasonId)) return false;
  const std::string& own = OwnUid();
  return !own.empty() && std::any_of(d->Marks.begin(), d->Marks.end(), [&](const auto& m) { return m.MarkPid == own; });
}

// The checks run in a fixed order, and at most one tip is shown. The wrong phase and a pending
// event refuse silently; closed hours and too little strength explain themselves if showTip is
// set.
bool BambooSwordHelper::CanExplore(std::int32_t seasonId, bool showTip) {
  if (GetState(seasonId) != BambooSwordState::Explore) return false;
  if (!IsOpen(seasonId)) {
    detail_BambooSwordHelper::Tip(config::SystemTipID::BambooSwordExploreTips, showTip);
    return false;
  }
  if (HasExploreEvent()) return false;
  if (GetStrength(seasonId) < GetExploerStrengthCost(seasonId)) {
    detail_BambooSwordHelper::Tip(config::SystemTipID::BambooSwordStrengthTips, showTip);
    return false;
  }
  return true;
}

bool BambooSwordHelper::CanHelp(const BambooSwordMarkWrapInfo& markInfo, std::int32_t seasonId, bool showTip) {
  // A usable mark names its owner and carries a monster or a player to fight.
  if (markInfo.MarkPid.empty() || (!markInfo.Monster && !markInfo.Player)) return false;
  if (!IsOpen(seasonId)) {
    detail_BambooSwordHelper::Tip(config::SystemTipID::BambooSwordExporeOptTips, showTip);
    return false;
  }
  // Somebody has already beaten this enemy, so there is nothing left to attack.
  if (!markInfo.KillerPid.empty()) return false;
  BambooSwordData* d = detail_BambooSwordHelper::Data();
  // Attacking one's own mark needs no help left. The count is checked just for marks of other
  // players.
  if (!markInfo.Self() && (!d || d->Player().HelpCount <= 0)) {
    detail_BambooSwordHelper::Tip(config::SystemTipID::BambooSwordHelpTips, showTip);
    return false;
  }
  // The cooldown must lie strictly in the past. A next attack time of 0 passes at once.
  if (net::ServerTimeHelper::unixTime() > static_cast<std::int64_t>(markInfo.NextAttackTime())) return true;
  detail_BambooSwordHelper::Tip(config::SystemTipID::BambooSwordAttackCDTips, showTip);
  return false;
}

// Finds the rewards to show for an event; the event type decides which table is asked. An empty
// optional means that a table or row is missing, which is different from a reward list that is
// present but empty.
std::optional<std::vector<std::int32_t>> BambooSwordHelper::GetEventRewards(std::int32_t eventId, std::int32_t seasonId) {
  using pbproto::TeamAdvEventType;
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  const config::ActivityTeamAdvEventTable* events = season ? season->ActivityTeamAdvEventTable() : nullptr;
  const config::ActivityTeamAdvEvent* row = events ? events->Get(eventId) : nullptr;
  if (!row) return std::nullopt;
  switch (row->Type) {
    case TeamAdvEventType::TeamAdvEventAward:
    case TeamAdvEventType::TeamAdvEventMonster:
    case TeamAdvEventType::TeamAdvEventPlayer: {
      const config::ActivityExtraDropTable* drops = season->ActivityExtraDropTable();
      if (!drops) return std::nullopt;
      // One drop id can stand for several rows. They are flattened into pairs of item id and
      // minimum count, so rows (3, 2) and (5, 1) become {3, 2, 5, 1}. Readers must step by two.
      const auto& rows = drops->Get(row->AwardDropId);
      if (rows.empty()) return std::nullopt;
      std::vector<std::int32_t> out;
      for (const config::ActivityExtraDrop* drop : rows) {
        out.push_back(drop->ItemID);
        out.push_back(drop->MinNum);
      }
      return out;
    }
    // Boxes and gifts both use AwardId, but as a key into different tables, so the id means
    // nothing without the event type.
    case TeamAdvEventType::TeamAdvEventBox: {
      const config::ActivityTeamAdvBoxTable* boxes = season->ActivityTeamAdvBoxTable();
      const config::ActivityTeamAdvBox* box = boxes ? boxes->Get(row->AwardId) : nullptr;
      if (!box) return std::nullopt;
      return box->Award;
    }
    case TeamAdvEventType::TeamAdvEventGift: {
      const config::ActivityGiftTable* gifts = season->ActivityGiftTable();
      const config::ActivityGift* gift = gifts ? gifts->Get(row->AwardId) : nullptr;
      if (!gift) return std::nullopt;
      return gift->Award;
    }
    default:
      return std::nullopt;
  }
}

std::optional<std::string> BambooSwordHelper::GetTributeIconUrl() {
  const config::ItemTable& table = config::ItemTable::Instance();
  // The table is asked whether it is loaded before the row is looked up, so an early call gives an
  // empty optional.
  const config::Item* row = table.IsLoaded() ? table.Get(kTributeItemId) : nullptr;
  if (!row) return std::nullopt;
  return row->Icon;
}

void BambooSwordHelper::UpdateMyTempMember(std::int32_t seasonId) {
  ui::UIDialogManager& dialogs = ui::UIDialogManager::Instance();
  // Member details matter just to these two dialogs. With neither open, no request is spent on
  // them.
  if (!dialogs.IsOpeningOrOpend("BambooSwordMyTeamDialog") && !dialogs.IsOpeningOrOpend("BambooSwordRegionalMapDialog")) return;
  BambooSwordData* d = detail_BambooSwordHelper::Data();
  if (!d) return;
  const BambooSwordTeamWrapInfo team = d->Team();
  if (team.ID <= 0) return;
  // Compares the uids with the member details already held. With uids 1001 and 1002, details for
  // 1001, 1002 and 1003 are enough, as somebody merely left. If 1004 joins, its details are
  // missing and the whole team is requested. An entry without PlayerInfo counts as missing.
  const bool allKnown = team.Members.size() >= d->TeamMemberUids.size() &&
                        std::all_of(d->TeamMemberUids.begin(), d->TeamMemberUids.end(), [&](const std::string& uid) {
                          return std::any_of(team.Members.begin(), team.Members.end(), [&](const auto& m) {
                            return m.PlayerInfo.has_value() && m.PlayerInfo->PlayerUid == uid;
                          });
                        });
  if (allKnown) {
    d->KeepTeamMembers(d->TeamMemberUids);
    return;
  }
  SendRequestTeamDelail(seasonId);
}

// ---- requests ----

void BambooSwordHelper::SendCreateTeam(const std::string& teamName, std::int32_t seasonId) {
  DebugLog("SendCreateTeam " + teamName);
  const config::ActivityParameterTable* p = detail_BambooSwordHelper::Params(seasonId);
  BambooSwordData* d = detail_BambooSwordHelper::Data();
  if (!d || HasTeam() || !detail_BambooSwordHelper::InTeamOrExplore(seasonId) || !p) return;
  // The cost is looked at once the free creations are used up. With one free creation, a count of
  // 0 skips the check and a count of 1 needs the price in hand.
  if (d->Player().TeamCreateTimes >= p->Adventures().TeamAdvTeamCreateFreeTimes &&
      !ActivityTemplateHelper::IsEnoughBuy(p->Adventures().TeamAdvTeamCreateCost, 1)) {
    return;
  }
  // Set after the last check, so an attempt refused above leaves the flag as it was.
  ClickCreateTeam = true;
  pbproto::TeamAdvTeamCreateRequest req;
  req.Name = teamName;
  detail_BambooSwordHelper::Send(req, seasonId);
}

void BambooSwordHelper::SendExitTeam(std::int32_t seasonId) {
  if (!HasTeam()) return;
  // A team can be left in the Team phase and in no other; the player is told so by a tip.
  if (GetState(seasonId) != BambooSwordState::Team) {
    detail_BambooSwordHelper::Tip(config::SystemTipID::BambooSwordExitTeamTips);
    return;
  }
  pbproto::TeamAdvTeamQuitRequest req;
  detail_BambooSwordHelper::Send(req, seasonId);
}

void BambooSwordHelper::SendRequestTeamList(std::int32_t page, std::int32_t seasonId) {
  if (HasTeam()) return;
  pbproto::TeamAdvTeamListRequest req;
  req.Page = page;
  detail_BambooSwordHelper::Send(req, seasonId);
}

void BambooSwordHelper::SendSearchTeam(std::int32_t teamId, std::int32_t seasonId) {
  if (HasTeam()) return;
  pbproto::TeamAdvTeamSearchRequest req;
  req.TeamID = teamId;
  detail_BambooSwordHelper::Send(req, seasonId);
}

void BambooSwordHelper::SendApply(std::int32_t teamId, std::int32_t seasonId, bool cancel) {
  // Applying and withdrawing share one request and the same conditions, so a withdrawal is also
  // dropped once the player has a team.
  if (HasTeam() || !detail_BambooSwordHelper::InTeamOrExplore(seasonId)) return;
  pbproto::TeamAdvTeamApplyRequest req;
  req.TeamID = teamId;
  req.Cancel = cancel;
  detail_BambooSwordHelper::Send(req, seasonId);
}

void BambooSwordHelper::SendRequestApplys(std::int32_t seasonId) {
  BambooSwordData* d = detail_BambooSwordHelper::Data();
  if (!d || !HasTeam() || !detail_BambooSwordHelper::IsLeader(*d)) return;
  pbproto::TeamAdvTeamApplyListRequest req;
  detail_BambooSwordHelper::Send(req, seasonId);
}

void BambooSwordHelper::SendOptApply(const std::string& playerUID, pbproto::TeamAdvApplyHandleType optType,
                                     std::int32_t seasonId) {
  BambooSwordData* d = detail_BambooSwordHelper::Data();
  if (!d || !HasTeam() || !detail_BambooSwordHelper::IsLeader(*d)) return;
  // The member limit concerns agreeing alone; other answers go through for a full team too.
  // Without config the limit is 0, which refuses every agreement.
  if (optType == pbproto::TeamAdvApplyHandleType::TeamAdvApplyHandleAgree) {
    const config::ActivityParameterTable* p = detail_BambooSwordHelper::Params(seasonId);
    const std::int32_t limit = p ? p->Adventures().TeamAdvTeamMemberLimit : 0;
    if (static_cast<std::int64_t>(d->Team().Members.size()) >= limit) {
      detail_BambooSwordHelper::Tip(config::SystemTipID::BambooSwordMemberMax);
      return;
    }
  }
  pbproto::TeamAdvTeamApplyHandleRequest req;
  req.Type = optType;
  req.SetPid(playerUID);
  detail_BambooSwordHelper::Send(req, seasonId);
}

void BambooSwordHelper::SendKick(const std::string& playerUID, std::int32_t seasonId) {
  BambooSwordData* d = detail_BambooSwordHelper::Data();
  if (!d || !HasTeam()) return;
  // The phase is checked before the leadership, so a member who is not the leader also gets the
  // tip outside the Team phase.
  if (GetState(seasonId) != BambooSwordState::Team) {
    detail_BambooSwordHelper::Tip(config::SystemTipID::BambooSwordKickTips);
    return;
  }
  if (!detail_BambooSwordHelper::IsLeader(*d)) return;
  pbproto::TeamAdvTeamKickRequest req;
  req.Pid = playerUID;
  detail_BambooSwordHelper::Send(req, seasonId);
}

void BambooSwordHelper::SendRequestTeamDelail(std::int32_t seasonId) {
  if (!HasTeam()) return;
  pbproto::TeamAdvTeamDetailRequest req;
  detail_BambooSwordHelper::Send(req, seasonId);
}

// Unlike the team detail request, this takes a team id and does not ask for a team of one's own,
// so it can be used while still choosing one.
void BambooSwordHelper::SendRequestTeamMembers(std::int32_t teamId, std::int32_t seasonId) {
  pbproto::TeamAdvTeamMemberListRequest req;
  req.TeamId = teamId;
  detail_BambooSwordHelper::Send(req, seasonId);
}

void BambooSwordHelper::SendExplore(std::int32_t seasonId) {
  if (!CanExplore(seasonId, true)) return;
  pbproto::TeamAdvExploreRequest req;
  req.Skip = false;
  detail_BambooSwordHelper::Send(req, seasonId);
  // Comes after the send, so a refused attempt does not block input. While the block lasts,
  // further taps cannot send a second exploration.
  ui::UIHelper::SetDisableInput(true, 10);
}

// Gives up the current event. It uses the same request as exploring, with Skip set, but needs the
// opposite situation: an event that is present and not complete. The result tells the caller
// whether a request went out.
bool BambooSwordHelper::SendSkip(std::int32_t seasonId) {
  BambooSwordData* d = detail_BambooSwordHelper::Data();
  if (!d || !HasExploreEvent() || d->Event().Complete) return false;
  // A skip needs as much strength as an exploration in the current area.
  if (GetStrength(seasonId) < GetExploerStrengthCost(seasonId)) {
    detail_BambooSwordHelper::Tip(config::SystemTipID::BambooSwordStrengthTips);
    return false;
  }
  pbproto::TeamAdvExploreRequest req;
  req.Skip = true;
  detail_BambooSwordHelper::Send(req, seasonId);
  ui::UIHelper::SetDisableInput(true, 10);
  return true;
}

bool BambooSwordHelper::SendAttack(std::int32_t seasonId) {
  BambooSwordData* d = detail_BambooSwordHelper::Data();
  if (!d || !HasExploreEvent()) return false;
  const BambooSwordEventWrapInfo event = d->Event();
  if (event.Complete) return false;
  if (net::ServerTimeHelper::unixTime() < static_cast<std::int64_t>(event.NextAttackTime())) {
    detail_BambooSwordHelper::Tip(config::SystemTipID::BambooSwordAttackCDTips);
    return false;
  }
  pbproto::TeamAdvAttackRequest req;
  // An empty pid stands for the player's own event. SendHelp fills the same request with the uid
  // of the mark's owner.
  req.SetPid("");
  detail_BambooSwordHelper::Send(req, seasonId);
  return true;
}

void BambooSwordHelper::SendHelp(const BambooSwordMarkWrapInfo& mark, std::int32_t seasonId) {
  // CanHelp holds all the conditions and shows the tip itself, so nothing is repeated here.
  if (!CanHelp(mark, seasonId, true)) return;
  pbproto::TeamAdvAttackRequest req;
  req.SetPid(mark.MarkPid);
  detail_BambooSwordHelper::Send(req, seasonId);
}

bool BambooSwordHelper::SendMark(bool replace, std::int32_t seasonId) {
  using pbproto::TeamAdvEventType;
  BambooSwordData* d = detail_BambooSwordHelper::Data();
  if (!d || !HasExploreEvent()) return false;
  // Replacing is the answer to the substitution dialog, which is closed even if a later check
  // stops the request. Without replace, an existing mark of one's own ends the call, and the
  // caller learns it from the false result.
  if (replace) {
    ui::UIHelper::CloseDialog("BambooSwordSubstitutionMarkDialog");
  } else if (HasSelfMarkEvent(seasonId)) {
    return false;
  }
  const BambooSwordEventWrapInfo event = d->Event();
  // Just an unfinished fight can be marked, so award, box and gift events are turned away.
  if (event.Complete ||
      (event.EventType != TeamAdvEventType::TeamAdvEventMonster && event.EventType != TeamAdvEventType::TeamAdvEventPlayer)) {
    return false;
  }
  pbproto::TeamAdvMarkRequest req;
  req.Replace = replace;
  detail_BambooSwordHelper::Send(req, seasonId);
  return true;
}

void BambooSwordHelper::SendGetEevetReward(bool isMark, std::int32_t seasonId) {
  BambooSwordData* d = detail_BambooSwordHelper::Data();
  if (!d) return;
  if (!IsOpen(seasonId)) {
    detail_BambooSwordHelper::Tip(config::SystemTipID::BambooSwordExporeOptTips);
    return;
  }
  // There are two separate rewards. The one for a mark needs the player's own mark to have a
  // killer; the one for the event needs the event to be complete.
  if (isMark) {
    const std::string& own = OwnUid();
    // The uid must not be empty, or a mark without an owner would be taken for the player's own.
    auto mine = std::find_if(d->Marks.begin(), d->Marks.end(), [&](const auto& m) { return !own.empty() && m.MarkPid == own; });
    if (mine == d->Marks.end() || mine->KillerPid.empty()) return;
  } else if (!HasExploreEvent() || !d->Event().Complete) {
    return;
  }
  pbproto::TeamAdvReceiveRequest req;
  req.IsMark = isMark;
  detail_BambooSwordHelper::Send(req, seasonId);
}

void BambooSwordHelper::SendOpenBox(std::int32_t boxId, std::int32_t seasonId) {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  const config::ActivityTeamAdvBoxTable* boxes = season ? season->ActivityTeamAdvBoxTable() : nullptr;
  const config::ActivityTeamAdvBox* row = boxes ? boxes->Get(boxId) : nullptr;
  // An unknown box and an unaffordable one both end here; the price is checked for opening one
  // box.
  if (!row || !ActivityTemplateHelper::IsEnoughBuy(row->Cost, 1)) return;
  pbproto::TeamAdvBoxOpenRequest req;
  req.BoxId = boxId;
  detail_BambooSwordHelper::Send(req, seasonId);
}

// There are two ways to the next area: enough progress in the present one, or paying with an item.
// Both end in the same request, told apart by UseItem.
void BambooSwordHelper::SendGotoArea(bool useItem, std::int32_t seasonId) {
  BambooSwordData* d = detail_BambooSwordHelper::Data();
  if (!d) return;
  const BambooSwordPlayerWrapInfo player = d->Player();
  const config::ActivityTeamAdvLayer* row = detail_BambooSwordHelper::Layer(seasonId, player.AreaId);
  if (!row) return;
  if (!useItem) {
    // The second entry is the progress required, and the size is checked before it is read. With
    // {2, 5}, a progress of 4 shows the tip and 5 sends the request.
    if (row->PromoteMonster.size() < 2 || player.LayerPromoteProgress < row->PromoteMonster[1]) {
      detail_BambooSwordHelper::Tip(config::SystemTipID::BambooSwordAreaTaskTips);
      return;
    }
  } else if (row->PromoteItem.size() < 2 || !ActivityTemplateHelper::IsEnoughBuy(row->PromoteItem, 1)) {
    return;
  }
  pbproto::TeamAdvLayerUpRequest req;
  req.UseItem = useItem;
  detail_BambooSwordHelper::Send(req, seasonId);
}

void BambooSwordHelper::SendHistory(std::int32_t seasonId) {
  // Asks for the phase and not for IsOpen, so the history can also be read during the closed hours
  // of the day.
  if (GetState(seasonId) != BambooSwordState::Explore) return;
  pbproto::TeamAdvHistoryRequest req;
  detail_BambooSwordHelper::Send(req, seasonId);
}

void BambooSwordHelper::SendUseStrengthItem(const std::string& itemUid, std::int32_t num, std::int32_t itemId) {
  core::GameAgent* agent = core::GameAgent::Default();
  // Strength items go through the general item code and not through an activity request, so no
  // season is needed. Without an agent nothing happens.
  if (agent) item::ItemHelper::ClickGetItem(*agent, itemUid, itemId, num, num);
}

// ---- red dots ----

bool BambooSwordHelper::CheckBambooSwordRedNum(std::int32_t seasonId) {
  // Stops at the first dot that is lit. The dot for the next area is not part of this sum and has
  // to be asked for separately.
  return CheckTeamRedNum(seasonId) || CheckExploreEnterRedNum(seasonId) || CheckMarkRedNum(seasonId) ||
         CheckTreasureBoxRedNum(seasonId);
}

bool BambooSwordHelper::CheckTeamRedNum(std::int32_t seasonId) {
  if (!detail_BambooSwordHelper::InTeamOrExplore(seasonId)) return false;
  BambooSwordData* d = detail_BambooSwordHelper::Data();
  // Having no team lights the dot, since the player should still find one.
  if (!d || !HasTeam()) return true;
  // Stays lit until the locally stored id equals the present team id, so another team lights it
  // again.
  if (d->TeamId != player::UserLocalStorageHelper::GetInt(kCreatedKey, 0)) return true;
  return CheckApplyRedNum(seasonId);
}

bool BambooSwordHelper::CheckApplyRedNum(std::int32_t seasonId) {
  if (!detail_BambooSwordHelper::InTeamOrExplore(seasonId)) return false;
  const config::ActivityParameterTable* p = detail_BambooSwordHelper::Params(seasonId);
  BambooSwordData* d = detail_BambooSwordHelper::Data();
  // New applications count just while there is room. With a limit of 5, a team of 5 shows no dot
  // however many have applied.
  return p && d && static_cast<std::int64_t>(d->TeamMemberUids.size()) < p->Adventures().TeamAdvTeamMemberLimit &&
         !d->AddApplys.empty();
}

bool BambooSwordHelper::CheckExploreEnterRedNum(std::int32_t seasonId) {
  if (!IsOpen(seasonId) || !HasTeam()) return false;
  if (CheckExploreRedNum(seasonId)) return true;
  // The time is kept as text because it needs 64 bits. A missing entry reads as 0, older than any
  // opening, and so lights the dot.
  const std::string text = player::UserLocalStorageHelper::GetString(kExploreTimeKey, "0");
  std::int64_t last = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), last);
  // The whole text must be a number; with "12a" the parse stops early and the dot stays off.
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  const config::ActivityParameterTable* p = detail_BambooSwordHelper::Params(seasonId);
  if (!p || p->Adventures().TeamAdvExploreDayPeriod.size() < 2) return false;
  // Lights once per day: with an opening at 10, a time stored yesterday evening is older and
  // lights the dot, while one stored today at 10:05 does not.
  return last < net::TimeHelper::BJTimeHour(p->Adventures().TeamAdvExploreDayPeriod[0]);
}

bool BambooSwordHelper::CheckExploreRedNum(std::int32_t seasonId) {
  const config::ActivityParameterTable* p = detail_BambooSwordHelper::Params(seasonId);
  // Lit when strength is full and nothing is pending, the point at which further restoring would
  // be lost. The test for a positive maximum matters, because otherwise 0 strength would count as
  // full.
  return p && IsOpen(seasonId) && HasTeam() && !HasExploreEvent() && p->Adventures().TeamAdvStaminaInit > 0 &&
         GetStrength(seasonId) >= p->Adventures().TeamAdvStaminaInit;
}

bool BambooSwordHelper::CheckMarkRedNum(std::int32_t seasonId) {
  BambooSwordData* d = detail_BambooSwordHelper::Data();
  if (!d || !IsOpen(seasonId)) return false;
  for (const auto& record : d->Marks) {
    const BambooSwordMarkWrapInfo mark(record);
    // There are two reasons for the dot: an enemy that can be attacked now, or one's own mark with
    // a killer, whose reward can be collected. CanHelp must be called without tips here, or a mere
    // refresh would show messages.
    if (CanHelp(mark, seasonId, false) || (mark.Self() && !mark.KillerPid.empty())) return true;
  }
  return false;
}

bool BambooSwordHelper::CheckTreasureBoxRedNum(std::int32_t seasonId) {
  const BambooSwordState s = GetState(seasonId);
  // Show is included, so boxes still light the dot after exploring has ended.
  if (s != BambooSwordState::Team && s != BambooSwordState::Explore && s != BambooSwordState::Show) return false;
  BambooSwordData* d = detail_BambooSwordHelper::Data();
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  const config::ActivityTeamAdvBoxTable* boxes = season ? season->ActivityTeamAdvBoxTable() : nullptr;
  if (!d || !boxes) return false;
  for (const auto& box : d->Boxs) {
    if (box.Count <= 0) continue;
    const config::ActivityTeamAdvBox* row = boxes->Get(box.BoxId);
    if (!row) continue;
    const std::int32_t itemId = detail_BambooSwordHelper::At(row->Cost, 0);
    // Cost holds the item id and then the amount. One box that can be paid for is enough.
    if (detail_BambooSwordHelper::Owned(itemId) >= detail_BambooSwordHelper::At(row->Cost, 1)) return true;
  }
  return false;
}

bool BambooSwordHelper::CheckGotoNextAreaRedNum(std::int32_t seasonId, std::int32_t areaId) {
  BambooSwordData* d = detail_BambooSwordHelper::Data();
  if (!d || !IsOpen(seasonId)) return false;
  const BambooSwordPlayerWrapInfo player = d->Player();
  // An areaId of 0 stands for the area the player is in. Areas above 2 give no dot.
  if (areaId == 0) areaId = player.AreaId;
  if (areaId > 2) return false;
  const config::ActivityTeamAdvLayer* row = detail_BambooSwordHelper::Layer(seasonId, areaId);
  if (!row) return false;
  // Progress belongs to the player's present area, so for another area just the item below can
  // light the dot.
  if (areaId == player.AreaId && player.LayerPromoteProgress >= detail_BambooSwordHelper::At(row->PromoteMonster, 1)) return true;
  const std::int32_t itemId = detail_BambooSwordHelper::At(row->PromoteItem, 0);
  // A row without an item reads as id 0 and amount 0; the check for a positive id keeps that from
  // lighting the dot.
  return itemId > 0 && detail_BambooSwordHelper::Owned(itemId) >= detail_BambooSwordHelper::At(row->PromoteItem, 1);
}

// Places o next to target and then pushes it back inside the visible band. The result is in root
// coordinates, so o should sit in a parent whose origin matches the root's.
void BambooSwordHelper::FollowTarget(platform::GObject* o, platform::GObject* target, float distanceX, float distanceY,
                                     float edgeDistance) {
  if (!o || !target) return;
  // The target's top-left corner in the root's coordinates.
  float px = 0;
  float py = 0;
  platform::GComponent& root = platform::Stage::Inst().Root();
  // Adds up the offsets of target and its parents below the root. Where the pivot is the anchor, X
  // names the pivot and not the left edge: X 100 with width 40 and pivot 0.5 means an edge at 80.
  // Scaling is not taken into account.
  for (const platform::GObject* t = target; t && t != &root; t = t->Parent()) {
    px += t->X() - (t->PivotAsAnchor() ? t->Width() * t->PivotX() : 0);
    py += t->Y() - (t->PivotAsAnchor() ? t->Height() * t->PivotY() : 0);
  }
  float w = target->Width();
  float f = 1;
  if (target->PivotAsAnchor()) {
    w = target->Width() * (1 - target->PivotX());
    f = 1 - target->PivotY();
  }
  float x = px + w + distanceX;
  float y = py + target->Height() * f + distanceY;
  const float centre = root.Width() / 2;
  // The horizontal limits depend on the root's height, not its width, so on a wide screen o stays
  // in a centred band. With height 2167.043 and width 1200, half is 500 and the band runs from 100
  // to 1100.
  const float half = root.Height() / 2.167043f / 2;
  x = std::max(x, centre - half + edgeDistance);
  // The upper limit is applied last and wins if o is too wide for the band. With that band, an
  // edge of 10 and o 200 wide, x ends at 890 at most. The vertical limits work the same way.
  x = std::min(x, centre + half - edgeDistance - o->Width());
  y = std::max(y, edgeDistance);
  y = std::min(y, root.Height() - edgeDistance - o->Height());
  o->SetXY(x, y);
}

}  // namespace activity
