/*
 * Keeps one card-flip board for each season from the server's pushes, answers questions about it
 * and sends its requests. A push marked isInit replaces the season's board whole; later pushes are
 * merged in a fixed order, new cards first, then the grand prize, then the round, because the last
 * two empty what the first filled. FlipCardHelper holds no state: it finds FlipCardData through
 * the default agent, reads the stored board or the season's tables, and gives a neutral value such
 * as false, 0 or an empty list when they are missing. Requests change nothing here; the outcome
 * arrives as another push.
 */
#include "activity/draws/FlipCardData.h"

#include <algorithm>

#include "activity/ActivitySend.h"
#include "activity/ActivityTemplateHelper.h"
#include "config/ActivityPainterFinalItemTable.h"
#include "config/ActivityPainterTable.h"
#include "config/ActivitySeason.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "item/BuyHelper.h"
#include "net/ProtoEvent.h"

namespace activity {

namespace detail_FlipCardData {

// The board starts again: no choice, no turned card, no line claimed (the claim lists keep their
// length; 0 matches no line).
void ClearBoard(pbproto::ActivitySpringPainterInfoNotify& state) {
  // The won prizes, the round and the level are left alone: a grand prize empties the board but
  // its win count must survive. HandleEvent empties FinalAwardList itself when the round changes.
  state.ResetSelectId();
  state.ReceivedList.clear();
  std::fill(state.ReceivedRowAwardList.begin(), state.ReceivedRowAwardList.end(), 0);
  std::fill(state.ReceivedColumnAwardList.begin(), state.ReceivedColumnAwardList.end(), 0);
}

// Null when the season, its table or the level's row is missing, so callers need just one check.
const config::ActivityPainter* Level(std::int32_t seasonId, std::int32_t level) {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  const config::ActivityPainterTable* rows = season ? season->ActivityPainterTable() : nullptr;
  return rows ? rows->Get(level) : nullptr;
}

// Reads a flat list as item and amount in turn: 900,1,900,2 gives two entries, and an equal item
// is not merged. A last number without a partner is dropped. Testing i + 1 keeps an empty list
// from wrapping the unsigned size.
std::vector<item::ItemWrapInfo> Pairs(const std::vector<std::int32_t>& list) {
  std::vector<item::ItemWrapInfo> out;
  for (std::size_t i = 0; i + 1 < list.size(); i += 2) out.emplace_back(list[i], list[i + 1]);
  return out;
}

std::int64_t Held(std::int32_t itemId) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? item::BuyHelper::GetMoneyNum(*agent, itemId) : 0;
}

}  // namespace detail_FlipCardData

// Apart from the level and the round, an empty or zero field in a merged push means "unchanged",
// so the blocks below run just for what the push carries. Several can run for one push, and their
// order matters.
void FlipCardData::HandleEvent(const pbproto::ActivitySpringPainterInfoNotify& notify) {
  namespace d = detail_FlipCardData;
  if (notify.TplID == 0) core::Log::Error("[ActivitySpringPainterInfoNotify]---> Flip Card Data Error");
  if (notify.ShouldSerializeisInit() && notify.isInit()) {
    // Also drops the old choice, cards and claims of that season. No dirty flag is raised and
    // NewFlipCardIds stays, so a full push does not count as a flip.
    _map.insert_or_assign(notify.TplID, notify);
    return;
  }
  auto it = _map.find(notify.TplID);
  // A partial push has nothing to merge into before the full one, and no empty board is made for
  // it.
  if (it == _map.end()) {
    core::Log::Error("[ActivitySpringPainterInfoNotify]---> flip card data not found");
    return;
  }
  pbproto::ActivitySpringPainterInfoNotify& state = it->second;
  if (notify.SelectId() >= 1) {
    state.SetSelectId(notify.SelectId());
    SetDirty(FlipCardDataFlag::ChooseFinalReward);
  }
  if (!notify.ReceivedList.empty()) {
    core::Log::Info([&] {
      return "[ActivitySpringPainterInfoNotify]---> flip card " + std::to_string(notify.ReceivedList.size()) + " times  -- " +
             std::to_string(notify.ReceivedList.front().Pos);
    });
    // One list serves all seasons and holds just the latest flip; it is separate from the board so
    // that the cards can still be shown after the board is emptied below.
    NewFlipCardIds.clear();
    // The positions become card and line indexes of the board: one off the board is dropped.
    for (const pbproto::ActivitySpringPainterInfo& card : notify.ReceivedList) {
      if (card.Pos >= 1 && card.Pos <= kCardCount) {
        NewFlipCardIds.push_back(card.Pos);
      } else if (card.Pos != 0) {
        core::Log::Warn("[ActivitySpringPainterInfoNotify]---> flip card position " + std::to_string(card.Pos) +
                        " is off the board");
      }
    }
    state.ReceivedList.insert(state.ReceivedList.end(), notify.ReceivedList.begin(), notify.ReceivedList.end());
    SetDirty(FlipCardDataFlag::FlipCard);
  }
  if (!notify.ReceivedRowAwardList.empty()) {
    core::Log::Info([&] {
      return "[ActivitySpringPainterInfoNotify]---> flip card received row reward :" +
             std::to_string(notify.ReceivedRowAwardList.size()) + " ";
    });
    // Claims are replaced whole, while cards are appended: with row 1 claimed, a push of rows 2
    // and 3 leaves row 1 unclaimed.
    state.ReceivedRowAwardList = notify.ReceivedRowAwardList;
    SetDirty(FlipCardDataFlag::ClaimReward);
  }
  if (!notify.ReceivedColumnAwardList.empty()) {
    core::Log::Info([&] {
      return "[ActivitySpringPainterInfoNotify]---> flip card received column reward :" +
             std::to_string(notify.ReceivedColumnAwardList.size()) + " ";
    });
    state.ReceivedColumnAwardList = notify.ReceivedColumnAwardList;
    SetDirty(FlipCardDataFlag::ClaimReward);
  }
  if (!notify.FinalAwardList.empty()) {
    core::Log::Info([&] {
      return "[ActivitySpringPainterInfoNotify]---> flip card final award list :" + std::to_string(notify.FinalAwardList.size()) +
             " ";
    });
    for (const pbproto::ActivitySpringPainterFinalAward& award : notify.FinalAwardList) {
      // Merged by prize id, since a push may name just some of the prizes. The count is the
      // server's total and overwrites the old one: 1 followed by 2 gives 2, not 3.
      auto known = std::find_if(state.FinalAwardList.begin(), state.FinalAwardList.end(),
                                [&](const pbproto::ActivitySpringPainterFinalAward& a) { return a.ID == award.ID; });
      if (known != state.FinalAwardList.end()) {
        *known = award;
      } else {
        state.FinalAwardList.push_back(award);
      }
    }
    // Must come after the cards were added: the push that wins the prize can also bring the last
    // cards, which then stay in NewFlipCardIds while the board itself ends empty.
    d::ClearBoard(state);
    SetDirty(FlipCardDataFlag::GetFinalReward);
  }
  // A round absent from the push reads 0, as on the state: after a named round it starts a new one.
  if (notify.Round() != state.Round()) {
    // Compared before SetRound below overwrites the old round. Cards and a choice that came in
    // this same push are cleared as well.
    d::ClearBoard(state);
    state.FinalAwardList.clear();
  }
  state.SetRound(notify.Round());
  state.SetLevel(notify.Level());
}

void FlipCardData::ItemShowNotifyEvent(const pbproto::ItemShowNotify& notify) {
  // Replaces the rewards of the previous flip; other show types leave them as they are.
  if (notify.showType == pbproto::ItemShowType::ItemShowSpringPainter) Rewards = notify.infoList;
}

void FlipCardData::OnReset() {
  GameDataNode::OnReset();
  _map.clear();
  NewFlipCardIds.clear();
  Rewards.clear();
}

// The pointer leads into _map. A later full push overwrites the same entry in place, so it stays
// valid until OnReset clears the map.
const pbproto::ActivitySpringPainterInfoNotify* FlipCardData::State(std::int32_t seasonId) const {
  auto it = _map.find(seasonId);
  return it == _map.end() ? nullptr : &it->second;
}

namespace detail_FlipCardData {

const pbproto::ActivitySpringPainterInfoNotify* State(std::int32_t seasonId) {
  const FlipCardData* data = FlipCardHelper::Data();
  return data ? data->State(seasonId) : nullptr;
}

// Activity id and turn come from the stored board, not from the caller, who knows just the season
// id; the two ids differ, such as season 51 of activity 1051.
void Send(const pbproto::ActivitySpringPainterInfoNotify& state, pbproto::ActivitySpringPainterDrawRequest& req) {
  req.ActivityID = state.ActivityID;
  req.Turn = state.Turn;
  SendOnMain(req);
}

}  // namespace detail_FlipCardData

void FlipCardHelper::SendFlipCardRequest(std::int32_t seasonId, std::int32_t times) {
  const auto* state = detail_FlipCardData::State(seasonId);
  if (!state) return;
  pbproto::ActivitySpringPainterDrawRequest req;
  // Any count other than 1 is sent as the ten draw.
  req.DrawType = times == 1 ? pbproto::ActivitySpringPainterDrawType::SpringPainterSingleDraw
                            : pbproto::ActivitySpringPainterDrawType::SpringPainterTenDraw;
  detail_FlipCardData::Send(*state, req);
}

void FlipCardHelper::SendRowColumnClaimRequest(std::int32_t seasonId, bool isRow, std::int32_t index) {
  const auto* state = detail_FlipCardData::State(seasonId);
  if (!state) return;
  pbproto::ActivitySpringPainterDrawRequest req;
  req.DrawType = pbproto::ActivitySpringPainterDrawType::SpringPainterReceiveRowColumnAward;
  req.SetIsRow(isRow);
  req.SetRowColumnIdx(index);
  detail_FlipCardData::Send(*state, req);
}

void FlipCardHelper::SendSelectFinalReward(std::int32_t seasonId, std::int32_t rewardId) {
  const auto* state = detail_FlipCardData::State(seasonId);
  if (!state) return;
  pbproto::ActivitySpringPainterDrawRequest req;
  req.DrawType = pbproto::ActivitySpringPainterDrawType::SpringPainterReqSelectFinalAward;
  req.SetFinalAwardIdx(rewardId);
  detail_FlipCardData::Send(*state, req);
}

std::int32_t FlipCardHelper::GetCurrentLevel(std::int32_t seasonId) {
  const auto* state = detail_FlipCardData::State(seasonId);
  return state ? state->Level() : 0;
}

std::string FlipCardHelper::GetLevelBg(std::int32_t seasonId, std::int32_t level) {
  const config::ActivityPainter* row = detail_FlipCardData::Level(seasonId, level);
  return row ? row->Bg : std::string();
}

bool FlipCardHelper::IsFlip(std::int32_t seasonId, std::int32_t index) {
  const auto* state = detail_FlipCardData::State(seasonId);
  if (!state) return false;
  return std::any_of(state->ReceivedList.begin(), state->ReceivedList.end(),
                     [&](const pbproto::ActivitySpringPainterInfo& c) { return c.Pos == index; });
}

std::pair<std::int32_t, std::int32_t> FlipCardHelper::GetFlipConsumption(std::int32_t seasonId, std::int32_t level) {
  const config::ActivityPainter* row = detail_FlipCardData::Level(seasonId, level);
  if (!row || row->Cost.size() < 2) {
    core::Log::Error("Cost config is wrong");
    return {0, kBadCost};
  }
  return {row->Cost[0], row->Cost[1]};
}

bool FlipCardHelper::IsEnoughFlip(std::int32_t seasonId, std::int32_t level, std::int32_t times) {
  const auto [id, amount] = GetFlipConsumption(seasonId, level);
  // Multiplied in 64 bits: ten flips at kBadCost are 21474836470, past the 32-bit range, where a
  // wrapped product could pass as affordable. With 9 held and a cost of 2, four flips pass (8) and
  // five do not (10).
  return detail_FlipCardData::Held(id) >= static_cast<std::int64_t>(times) * amount;
}

bool FlipCardHelper::IsRedDot(std::int32_t seasonId) {
  const std::int32_t level = GetCurrentLevel(seasonId);
  // Leaving at level 0 also keeps GetFlipConsumption from logging a cost error for a board that
  // has not started.
  if (ActivityTemplateHelper::IsOutTime(seasonId) || level < 1) return false;
  if (IsEnoughFlip(seasonId, level, 1)) return true;
  for (std::int32_t r = 1; r <= 6; ++r) {
    // Row r starts at 6 * (r - 1) + 1 and runs by 1: row 2 is 7 to 12. Below, column c starts at c
    // and runs by 6: column 3 is 3, 9, 15, 21, 27, 33.
    if (!IsRowOrColumnRewardClaimed(seasonId, true, r) && IsRowOrColumnFlip(seasonId, 6 * (r - 1) + 1, 1, 6)) return true;
  }
  for (std::int32_t c = 1; c <= 6; ++c) {
    if (!IsRowOrColumnRewardClaimed(seasonId, false, c) && IsRowOrColumnFlip(seasonId, c, 6, 6)) return true;
  }
  return false;
}

bool FlipCardHelper::IsRowOrColumnRewardClaimed(std::int32_t seasonId, bool isRow, std::int32_t index) {
  const auto* state = detail_FlipCardData::State(seasonId);
  if (!state) return false;
  const std::vector<std::int32_t>& list = isRow ? state->ReceivedRowAwardList : state->ReceivedColumnAwardList;
  // Lines count from 1, so the zeros left by ClearBoard match none of them.
  return std::find(list.begin(), list.end(), index) != list.end();
}

// Here offset is the distance between positions and step is how many are checked. One unturned
// card ends the check.
bool FlipCardHelper::IsRowOrColumnFlip(std::int32_t seasonId, std::int32_t start, std::int32_t offset, std::int32_t step) {
  for (std::int32_t i = 0; i < step; ++i) {
    if (!IsFlip(seasonId, start + i * offset)) return false;
  }
  return true;
}

std::vector<item::ItemWrapInfo> FlipCardHelper::GetRowRewardList(std::int32_t seasonId, std::int32_t level) {
  const config::ActivityPainter* row = detail_FlipCardData::Level(seasonId, level);
  return row ? detail_FlipCardData::Pairs(row->RowAward) : std::vector<item::ItemWrapInfo>{};
}

std::vector<item::ItemWrapInfo> FlipCardHelper::GetColumnRewardList(std::int32_t seasonId, std::int32_t level) {
  const config::ActivityPainter* row = detail_FlipCardData::Level(seasonId, level);
  return row ? detail_FlipCardData::Pairs(row->ColumnAward) : std::vector<item::ItemWrapInfo>{};
}

std::int32_t FlipCardHelper::GetFinalRewardSelectId(std::int32_t seasonId) {
  const auto* state = detail_FlipCardData::State(seasonId);
  return state ? state->SelectId() : 0;
}

item::ItemWrapInfo FlipCardHelper::GetFinalReward(std::int32_t seasonId, std::int32_t selectIndex) {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  const config::ActivityPainterFinalItemTable* rows = season ? season->ActivityPainterFinalItemTable() : nullptr;
  // Despite its name, selectIndex is looked up as the prize's row id, not as a place in a list.
  const config::ActivityPainterFinalItem* row = rows ? rows->Get(selectIndex) : nullptr;
  if (!row || row->Award.size() < 2) return {};
  return item::ItemWrapInfo(row->Award[0], row->Award[1]);
}

std::int32_t FlipCardHelper::GetFinalRewardClaimedCount(std::int32_t seasonId, std::int32_t rewardId) {
  const auto* state = detail_FlipCardData::State(seasonId);
  if (!state) return 0;
  for (const pbproto::ActivitySpringPainterFinalAward& a : state->FinalAwardList) {
    if (a.ID == rewardId) return a.Num;
  }
  // Also the answer for a prize not won yet: the server's list need not name it.
  return 0;
}

bool FlipCardHelper::IsFinalRewardClaimable(std::int32_t seasonId) {
  const auto* state = detail_FlipCardData::State(seasonId);
  // When the last cards and the grand prize arrive in one push, HandleEvent has already emptied
  // the board and this stays false.
  return state && state->ReceivedList.size() == 36;
}

std::vector<const config::ActivityPainterFinalItem*> FlipCardHelper::GetFinalRewardList(std::int32_t seasonId,
                                                                                        std::int32_t level) {
  std::vector<const config::ActivityPainterFinalItem*> out;
  const config::ActivityPainter* row = detail_FlipCardData::Level(seasonId, level);
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  const config::ActivityPainterFinalItemTable* items = season ? season->ActivityPainterFinalItemTable() : nullptr;
  if (!row || !items) return out;
  // The order is that of the level's RareID list, not of the prize table, and ids without a row
  // are skipped: 12,99,11 gives 12 and 11 when 99 is unknown. The rows still belong to the table.
  for (std::int32_t id : row->RareID) {
    if (const config::ActivityPainterFinalItem* item = items->Get(id)) out.push_back(item);
  }
  return out;
}

FlipCardData* FlipCardHelper::Data() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<FlipCardData>() : nullptr;
}

}  // namespace activity

// Registers both handlers for the server's pushes. It stands outside the namespace, hence the full
// names.
NET_PROTO_EVENTS(activity::FlipCardData, &activity::FlipCardData::HandleEvent, &activity::FlipCardData::ItemShowNotifyEvent)
