// Sliding merge board: a swipe slides the chosen tile until the edge or another tile; two
// identical aligned tiles merge into the next tile of their chain where it fits. Making the
// level's target tile wins (the panel a second later, once). One slide at a time; the board
// lives in MiniGame14Helper and is emptied when the dialog closes.
//
//   minigame::MoveItem::RegisterItems();   // "small", "middle", "big" of "MiniGame14"
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "minigame/framework/MiniGameTemplateDialog.h"
#include "minigame/logic/MergeBoard.h"
#include "platform/uitk/GObject.h"

namespace platform {
class GLoader;
class GTextField;
class GTweener;
class Transition;
}  // namespace platform

namespace config {
struct MiniGame14Chequer;
struct MiniGame14Level;
}  // namespace config

namespace minigame {

class MoveItem : public platform::GComponent, public MoveTile {
 public:
  static void RegisterItems();

  void ConstructFromResource() override;
  void Assign(int side, int id);
  // Empties the board cells registered for the tile.
  void clearPosInQiPan();

  const config::MiniGame14Chequer* cfg = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GLoader* _load = nullptr;
};

struct MiniGame14Helper {
  static constexpr int XIdxlen = MergeGrid::XIdxlen;
  static constexpr int YIdxlen = MergeGrid::YIdxlen;
  static constexpr float XUnit = 106;
  static constexpr float YUnit = 141;
  static constexpr double MoveTime = 0.24;
  static constexpr double WinDelay = 1;

  static inline MergeGrid QiPan;
  static inline std::map<const MoveItem*, std::vector<std::int32_t>> map;
  static inline platform::GComponent* QiPanUI = nullptr;
  static inline std::vector<MoveItem*> AllItem;
  static inline std::vector<std::shared_ptr<platform::GTweener>> AllGTweeners;
  static inline MoveItem* ChooseItem = nullptr;
  static inline bool CanDrag = true;
  static inline std::int32_t CurLevel = 0;
  static inline const config::MiniGame14Level* LevelCfg = nullptr;
  static inline bool IsFinish = false;
  static inline bool IsWin = false;
  static inline bool IsPlayTips = false;

  // The tile of that id at (x, y), or null for a size other than 1 to 3 or an unknown id.
  static MoveItem* CreatMoveItem(int mergeID, int x, int y);
  static void SetInQiPanByPos(MoveItem* item);
  // The side of the tile of an id; MergeGrid::kNoRow without a row.
  static int SizeOf(int id);
  // Empties the board and ends the level: tiles destroyed, slides stopped without completing.
  static void Clear();
  // As Clear, for a board whose component tree is already gone: the tiles are only forgotten.
  static void Forget();
};

class MiniGame14Dialog : public MiniGameTemplateDialog {
 public:
  ~MiniGame14Dialog() override;
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void OnOpen() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  void Close() override;
  void OnClose() override;
  std::string BindClassName() const override { return "MiniGame14Dialog"; }

  // The stage touch events (stage positions).
  void OnTouchBegin();
  void OnTouchEnd(float x, float y);

  platform::GComponent* _widget = nullptr;
  platform::GComponent* _qipan = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GTextField* _level = nullptr;
  platform::Transition* _t0 = nullptr;
  std::pair<float, float> _lastPos{0, 0};

 private:
  void MoveEnd(MoveItem* item, MoveItem* target);
  void DropListeners();
  int beginId_ = 0;
  int endId_ = 0;
  std::shared_ptr<platform::GTweener> winCall_;
};

}  // namespace minigame
