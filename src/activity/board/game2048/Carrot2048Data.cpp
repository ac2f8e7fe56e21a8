/*
 * Keeps the state of the 2048 boards, one per cost, and sends the player's moves and operations
 * for the chosen board. Two server pushes feed it: one replaces the tiles, scores and round flags
 * of the boards it carries, the other merges score log entries. Both raise dirty flags for what
 * they touched and set the client state to Going, while a reset sets it to Waiting. The request
 * helpers look up the node, put its SelectCost into the message and send it, so the choice has to
 * be right before a request is made.
 */
#include "activity/board/game2048/Carrot2048Data.h"

#include <string>

#include "activity/ActivitySend.h"
#include "core/GameAgent.h"
#include "core/GameDataNodeHelper.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "net/ProtoEvent.h"
#include "net/ServerTimeHelper.h"
#include "net/TimeHelper.h"

namespace activity {

namespace detail_Carrot2048Data {

// The cost itself is the bit number of a board's flag, and the next bit up is its score flag. Cost
// 1 gives 2 and 4, cost 4 gives 16 and 32, so the two boards never share a bit.
void MarkBoard(Carrot2048Data& node, std::int32_t cost, bool score) {
  const std::int32_t bit = 1 << (score ? cost + 1 : cost);
  node.SetDirty(static_cast<Carrot2048flag>(bit));
}

}  // namespace detail_Carrot2048Data

Carrot2048Data::Carrot2048Data() { Clear(); }

// Gives each cost an entry in every per-cost map, which HaveNewGame relies on. SelectCost, the
// client state and the data type are not touched.
void Carrot2048Data::Clear() {
  _carrot2048Infos.clear();
  for (std::int32_t cost : kCosts) {
    _carrot2048Infos[cost];
    GameOver[cost] = false;
    Score[cost] = 0;
    HistoryMaxScore[cost] = 0;
    AccumulateScore[cost] = 0;
    IsNewGame[cost] = false;
  }
  _carrot2048Scores.clear();
}

void Carrot2048Data::OnCarrot2048Notify(const pbproto::Game2048Notify& notify) {
  core::Log::Info("[2048] Receive 2048 Notify");
  // Returns before anything is changed, so the client state and the boards stay as they were.
  if (!notify.Info) {
    core::Log::Error("[2048] a board push without its boards, dropped");
    return;
  }
  const pbproto::Game2048Info& info = *notify.Info;
  carrot2048ClientState = Carrot2048ClientState::Going;
  if (IsCost(info.InputID)) {
    SelectCost = info.InputID;
  } else {
    core::Log::Error("[2048] server save an unknown board " + std::to_string(info.InputID) + ", the choice stays");
  }
  core::Log::Info("[2048] server save " + std::to_string(SelectCost));
  for (const pbproto::Game2048Board& board : info.board) {
    const std::int32_t c = board.input;
    if (!IsCost(c)) {
      // Only the boards of cost 1 and 4 exist here: another one would miss every map and its
      // flags (1 << c) would run past the flag bits.
      core::Log::Error("[2048] Board " + std::to_string(c) + " is no board of this client, ignored");
      continue;
    }
    std::vector<Carrot2048Info>& tiles = _carrot2048Infos[c];
    // A push carries the whole board: tiles it doesn't list are gone afterwards.
    tiles.clear();
    core::Log::Info("[2048] Board " + std::to_string(c) + " ------------------------");
    for (const pbproto::Game2048Tile& tile : board.TileInfo) {
      // A tile off the board is refused: its index would land outside the board (or overflow).
      const auto row = core::ServerNumber::Index(tile.Row, CarrotViewHelper::height, "2048 tile row");
      const auto col = core::ServerNumber::Index(tile.Col, CarrotViewHelper::width, "2048 tile column");
      // Only this tile is skipped; the rest of the board still loads.
      if (!row || !col) continue;
      tiles.emplace_back(CarrotViewHelper::Carrot2048Pos2Index(static_cast<std::int32_t>(*row), static_cast<std::int32_t>(*col)),
                         tile.ID, tile.AwardId() > 0);
      core::Log::Info([&] {
        return "[2048] Carrot2048Info: " + std::to_string(tile.ID) + " at " + std::to_string(tile.Row) + ", " +
               std::to_string(tile.Col) + " , " + std::to_string(tile.AwardId());
      });
    }
    GameOver[c] = board.GameOver;
    HistoryMaxScore[c] = board.MaxScore;
    IsNewGame[c] = board.IsNew;
    AccumulateScore[c] = static_cast<std::int64_t>(board.TotalScore);
    detail_Carrot2048Data::MarkBoard(*this, c, false);
    // The board flag is raised on every push, the score flag only when the score differs from the
    // stored one.
    if (Score[c] != board.Score) {
      Score[c] = board.Score;
      detail_Carrot2048Data::MarkBoard(*this, c, true);
    }
    core::Log::Info("-----------------------END-----------------------------");
  }
  // Set once after the loop, even when the push held no usable board.
  carrot2048DataType = Carrot2048DataType::NeedCheck;
}

void Carrot2048Data::OnCarrot2048ScoreNotify(const pbproto::Game2048LogNotify& notify) {
  core::Log::Info("[2048] Receive 2048Score Notify");
  carrot2048ClientState = Carrot2048ClientState::Going;
  core::GameDataNodeHelper::AddOrUpdate(_carrot2048Scores, notify.LogList, notify.IsInit);
  SetDirty(Carrot2048flag::log);
}

void Carrot2048Data::OnReset() {
  GameDataNode::OnReset();
  // Only the boards' tiles go: the login's first board push brings them again. The scores, the
  // flags, the finished rounds, the board choice, the reorder question's choice, the erase count
  // and the data type stay until the pushes replace them.
  for (std::int32_t cost : kCosts) _carrot2048Infos[cost].clear();
  carrot2048ClientState = Carrot2048ClientState::Waiting;
}

// Hands out the live list, so edits through it change the board without raising a flag. An unknown
// cost gets one shared list, emptied on each call so that nothing written by an earlier caller
// shows up, and no entry is added to the map.
std::vector<Carrot2048Info>& Carrot2048Data::GetCarrot2048Infos(std::int32_t cost) {
  static std::vector<Carrot2048Info> none;
  if (!IsCost(cost)) {
    none.clear();
    return none;
  }
  return _carrot2048Infos[cost];
}

// Returns a copy. A miss logs an error and yields a default tile, so ask isOccupied first where an
// empty cell is normal.
Carrot2048Info Carrot2048Data::GetCarrot2048Infos(std::int32_t index, std::int32_t cost) const {
  auto board = _carrot2048Infos.find(cost);
  if (board != _carrot2048Infos.end()) {
    for (const Carrot2048Info& tile : board->second) {
      if (tile.Index == index) return tile;
    }
  }
  core::Log::Error("Carrot2048Info not found for index: " + std::to_string(index));
  return Carrot2048Info();
}

bool Carrot2048Data::isOccupied(std::int32_t index, std::int32_t cost) const {
  auto board = _carrot2048Infos.find(cost);
  if (board == _carrot2048Infos.end()) return false;
  for (const Carrot2048Info& tile : board->second) {
    if (tile.Index == index) return true;
  }
  return false;
}

// Replaces the board's tiles, leaving out those with a negative index or id, and raises no flag.
// Don't pass the board's own list from GetCarrot2048Infos: it would be cleared before it is read.
void Carrot2048Data::Parse(const std::vector<Carrot2048Info>& carrots, std::int32_t cost) {
  if (!IsCost(cost)) return;
  std::vector<Carrot2048Info>& tiles = _carrot2048Infos[cost];
  tiles.clear();
  for (const Carrot2048Info& carrot : carrots) {
    if (carrot.Index >= 0 && carrot.Id >= 0) tiles.push_back(carrot);
  }
}

// at() throws on a missing key; the entries for 1 and 4 come from Clear, which the constructor
// runs.
bool Carrot2048Data::HaveNewGame() const { return IsNewGame.at(1) || IsNewGame.at(4); }

void Carrot2048Data::SendReq(const pbproto::Message& message) const { SendOnMain(message); }

// ---- requests ----

namespace detail_Carrot2048Data {

// The list starts with the chosen cost, followed by the extras: erasing id 3 at row 2, column 1 on
// board 4 sends 4, 2, 1, 3. SetWaiting runs before the send, so it can't undo the state set by the
// answer.
void Operation(pbproto::Game2048Operation op, std::int32_t seasonId, bool wait, std::vector<std::int32_t> extra = {}) {
  Carrot2048Data* node = Carrot2048Helper::Data();
  if (!node) return;
  if (wait) node->SetWaiting();
  pbproto::Game2048OperationRequest req;
  req.Operation = op;
  req.TplId = seasonId;
  req.Int32List.push_back(node->SelectCost);
  req.Int32List.insert(req.Int32List.end(), extra.begin(), extra.end());
  node->SendReq(req);
}

}  // namespace detail_Carrot2048Data

void Carrot2048Helper::SendMovement(Dir dir, const std::vector<pbproto::AsyncGame2048Tile>& tiles, std::int32_t seasonId) {
  Carrot2048Data* node = Data();
  if (!node || dir == Dir::None) return;
  node->SetWaiting();
  pbproto::Game2048DecorationRequest req;
  // The request's values lie one above Dir's: a direction of value 2 goes out as 3.
  req.Decoration = static_cast<pbproto::Game2048Decoration>(static_cast<std::int32_t>(dir) + 1);
  req.TileList = tiles;
  req.InputId = node->SelectCost;
  req.TplId = seasonId;
  node->SendReq(req);
}

void Carrot2048Helper::SendGameRestart(std::int32_t seasonId) {
  detail_Carrot2048Data::Operation(pbproto::Game2048Operation::Game2048OperationResetGame, seasonId, true);
}

void Carrot2048Helper::SendReorder(std::int32_t seasonId) {
  detail_Carrot2048Data::Operation(pbproto::Game2048Operation::Game2048OperationResetTile, seasonId, true);
}

// The server is told row and column, so the flat tile index is split again first.
void Carrot2048Helper::SendErase(std::int32_t index, std::int32_t id, std::int32_t actId) {
  const auto [row, col] = CarrotViewHelper::Carrot2048Index2Pos(index);
  detail_Carrot2048Data::Operation(pbproto::Game2048Operation::Game2048OperationRemoveTile, actId, true, {row, col, id});
}

void Carrot2048Helper::SendNewGame(std::int32_t seasonId) {
  detail_Carrot2048Data::Operation(pbproto::Game2048Operation::Game2048OperationNewGame, seasonId, false);
}

// Needs no extras, as the chosen cost is already the first list entry. Like SendNewGame, it
// doesn't put the node into waiting.
void Carrot2048Helper::SendCurCost(std::int32_t seasonId) {
  detail_Carrot2048Data::Operation(pbproto::Game2048Operation::Game2048OperationLoadInput, seasonId, false);
}

// The comparison is strict: at the limit itself the answer is already false.
bool Carrot2048Helper::CanHaveNewGame() { return net::ServerTimeHelper::unixTime() < net::TimeHelper::BJTimeHour(22); }

// Null while there is no default agent; the senders then drop their request silently.
Carrot2048Data* Carrot2048Helper::Data() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<Carrot2048Data>() : nullptr;
}

}  // namespace activity

// Stands outside the namespace, hence the full names. The push handlers are reached through this
// registration, not by direct calls here.
NET_PROTO_EVENTS(activity::Carrot2048Data, &activity::Carrot2048Data::OnCarrot2048Notify,
                 &activity::Carrot2048Data::OnCarrot2048ScoreNotify)
