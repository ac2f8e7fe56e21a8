// The 2048 board: the player slides carrots on a 4 x 4 board, two of one level merging into the
// next. The server keeps two boards (a move costs 1 or 4 stamina), checks every reported move,
// places new carrots and keeps the scores; Carrot2048Data is the client's copy of both boards,
// their scores and the finished rounds, Carrot2048Helper sends the moves and board operations,
// CarrotViewHelper holds the board geometry.
//
//   activity::Carrot2048Helper::SendMovement(activity::Dir::Left, tiles, seasonId);
//   if (data.IsDirty(activity::Carrot2048flag::playX4)) Rebuild(data.GetCarrot2048Infos(4));
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/game2048.pb.h"

namespace activity {

// The side the carrots move to.
enum class Dir : std::int32_t { None = -1, Up = 0, Down = 1, Left = 2, Right = 3 };

enum class Carrot2048ClientState : std::int32_t { Waiting = 0, Going = 1 };
enum class Carrot2048DataType : std::int32_t { None = 0, NeedCheck = 1 };

// The node's dirty flags: for the board of cost c the tiles are 1 << c, the score 1 << (c + 1).
enum class Carrot2048flag : std::int32_t { playX1 = 2, scoreX1 = 4, playX4 = 16, scoreX4 = 32, log = 64 };

// The board geometry: cell index = row * width + column, rows counted from the top.
struct CarrotViewHelper {
  static constexpr std::int32_t width = 4;
  static constexpr std::int32_t height = 4;
  // (row step, column step) by Dir: Up, Down, Left, Right.
  static constexpr std::array<std::pair<std::int32_t, std::int32_t>, 4> directions{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

  static constexpr std::int32_t Carrot2048Pos2Index(std::int32_t row, std::int32_t col) { return col + row * width; }
  // (row, column) of a cell.
  static constexpr std::pair<std::int32_t, std::int32_t> Carrot2048Index2Pos(std::int32_t index) {
    return {index / width, index % width};
  }
};

// One carrot: its cell, its level (a key of the season's Activity2048 table) and whether it
// carries a reward box.
struct Carrot2048Info {
  Carrot2048Info() = default;
  Carrot2048Info(std::int32_t index, std::int32_t id, bool box) : Index(index), Id(id), Box(box) {}
  bool operator==(const Carrot2048Info&) const = default;

  std::int32_t Index = 0;
  std::int32_t Id = 0;
  bool Box = false;
};

class Carrot2048Data : public core::GameDataNode, public core::IPreloadNode {
 public:
  using GameDataNode::SetDirty;

  // The costs of the two boards; every map below holds exactly these keys.
  static constexpr std::int32_t kCosts[2] = {1, 4};
  static bool IsCost(std::int32_t cost) { return cost == 1 || cost == 4; }

  Carrot2048Data();

  // Replaces the boards the push lists; a board of a cost other than 1 or 4 is logged and ignored.
  void OnCarrot2048Notify(const pbproto::Game2048Notify& notify);
  // Merges the finished rounds (replaced with IsInit, else appended).
  void OnCarrot2048ScoreNotify(const pbproto::Game2048LogNotify& notify);
  // Before each game login: both boards' tiles emptied and the client Waiting; the scores, flags,
  // finished rounds, board choice, reorder choice, erase count and data type stay until the
  // login's pushes replace them. A silent relogin runs no reset.
  void OnReset() override;

  // The tile list of a board (the node's own list); an empty list for another cost.
  std::vector<Carrot2048Info>& GetCarrot2048Infos(std::int32_t cost);
  // The first tile of the board on that cell; an empty tile and an error log when there is none.
  Carrot2048Info GetCarrot2048Infos(std::int32_t index, std::int32_t cost) const;
  bool isOccupied(std::int32_t index, std::int32_t cost) const;
  // Rebuilds a board from (index, level, box) carrots, in order; empty ones (level < 0) are skipped.
  void Parse(const std::vector<Carrot2048Info>& carrots, std::int32_t cost);

  void SetWaiting() { carrot2048ClientState = Carrot2048ClientState::Waiting; }
  void SetDataTypeNone() { carrot2048DataType = Carrot2048DataType::None; }
  // Either board is marked new.
  bool HaveNewGame() const;
  const std::vector<pbproto::Game2048Log>& Scores() const { return _carrot2048Scores; }
  // Sends on the main connection; nothing waits for an answer.
  void SendReq(const pbproto::Message& message) const;

  std::int32_t EraseCount = 0;
  Carrot2048DataType carrot2048DataType = Carrot2048DataType::None;
  Carrot2048ClientState carrot2048ClientState = Carrot2048ClientState::Waiting;
  std::map<std::int32_t, bool> GameOver;
  std::map<std::int32_t, std::int64_t> Score;
  std::map<std::int32_t, std::int64_t> HistoryMaxScore;
  std::map<std::int32_t, std::int64_t> AccumulateScore;
  std::map<std::int32_t, bool> IsNewGame;
  bool ReorderConfirmShow = true;
  std::int32_t SelectCost = 1;

 private:
  void Clear();

  std::map<std::int32_t, std::vector<Carrot2048Info>> _carrot2048Infos;
  std::vector<pbproto::Game2048Log> _carrot2048Scores;
};

// The board's requests; each carries the season id of the page in TplId and the selected board.
class Carrot2048Helper {
 public:
  // The board after the client's slide, with the direction; the client waits for the answer.
  static void SendMovement(Dir dir, const std::vector<pbproto::AsyncGame2048Tile>& tiles, std::int32_t seasonId);
  static void SendGameRestart(std::int32_t seasonId);
  // Reshuffles the tiles.
  static void SendReorder(std::int32_t seasonId);
  // Removes the carrot of level id at the cell.
  static void SendErase(std::int32_t index, std::int32_t id, std::int32_t actId);
  static void SendNewGame(std::int32_t seasonId);
  // Tells the server the selected board.
  static void SendCurCost(std::int32_t seasonId);
  // Before 22:00 of the current day in the server zone: a new game can be asked for.
  static bool CanHaveNewGame();
  // The node of the default agent; null without one.
  static Carrot2048Data* Data();
};

}  // namespace activity
