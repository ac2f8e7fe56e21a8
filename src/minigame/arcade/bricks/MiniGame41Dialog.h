// Mini-game 41, the brick breaker: a drag anywhere moves the paddle along the bottom, the first
// release launches the ball resting on it. Balls bounce off the side and top walls, the paddle
// and the blocks (never twice in a row off the same one, a little randomness each time);
// breakable blocks vanish and now and then drop a power-up (three balls from the paddle, or two
// more for each of up to ten balls). No breakable block left wins; the last ball out at the
// bottom loses; the result a second later. Balls and power-ups are pooled.
//
//   minigame::mg41::MiniGame41Dialog::RegisterItems();
//   dialog->Assign(41, 0);          // MiniGame41Level row 1
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ObjectPool.h"
#include "gridlib/BoxGrid.h"
#include "minigame/arcade/ArcadeGameDialog.h"
#include "platform/engine/Vector.h"
#include "platform/uitk/GObject.h"

namespace platform {
class Controller;
class GList;
class GTextField;
}  // namespace platform

namespace minigame::mg41 {

class MiniGame41Bullet final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame41/Unit_ball";
  static constexpr float kRandomness = 0.1f;
  void Update();
  // Out of the ball list, stopped and hidden (the pool's release).
  void DestroyBullet();
  // direction - 2 (direction . normal) normal, with randomness, at length 1.
  static platform::Vector2 Reflect(platform::Vector2 direction, platform::Vector2 normal, float randomness);
  static platform::Vector2 AddRandomnessToReflection(platform::Vector2 reflectedDirection, float randomness);
  // 0, 1: the vertical part flips; 2, 3: the horizontal part.
  void CollisionDirectionState(int direction);

  float moveSpeed = 500;
  platform::Vector2 moveDirection{-1, -1};
  bool isMove = false;
  std::string lastCollisionObj;

 private:
  void CheckMoveToTarget();
  // False when the ball left at the bottom.
  bool CheckCollisionWall();
  void CheckCollisionBlock();
  void CheckCollisionBoard();
};

class MiniGame41Block final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame41/Unit_Square";
  void ConstructFromResource() override;
  void Assign(std::int32_t state, std::int32_t index);
  std::int32_t GetState() const;
  // "Block<index>", kept from the last Assign: the balls compare it with their last contact
  // against every block each frame.
  const std::string& GetKey() const { return _key; }

 private:
  platform::Controller* _state = nullptr;
  std::int32_t _index = 0;
  std::string _key = "Block0";
};

class MiniGame41Buff final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame41/Unit_buff";
  void ConstructFromResource() override;
  void Update();
  void DestroyBuff();
  std::int32_t State() const;
  void SetState(std::int32_t state);

 private:
  void GetBuff();
  platform::Controller* _state = nullptr;
};

// An object's pivot-corrected box: left, top, right, bottom.
struct MiniGame41Box {
  float left = 0, top = 0, right = 0, bottom = 0;
  MiniGame41Box() = default;
  MiniGame41Box(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}
  // Strict overlap: boxes that only touch do not meet.
  bool Overlaps(const MiniGame41Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

// The blocks' boxes and the grid library's box grid over them (gridlib::BoxGrid), so that a ball
// tries only the blocks near it. A box keeps its place when its block leaves (Remove), so a
// level's grid is made once and loses its blocks one by one.
class MiniGame41BlockBoxes {
 public:
  std::vector<MiniGame41Box> boxes;
  // The block at each box's place, when the boxes were made from the block list; null once it
  // left.
  std::vector<MiniGame41Block*> blocks;
  // Places of `boxes` that may overlap `ball`, from the last to the first: every box still in
  // whose box overlaps it is among them.
  const std::vector<std::uint32_t>& Near(const MiniGame41Box& ball) const;
  // The grid made again over `boxes`, every one in.
  void Index();
  // The box at `place` leaves the grid (and its block the places); the others keep theirs.
  void Remove(std::uint32_t place);
  // The boxes still in.
  std::size_t Count() const { return boxes.size() - removed_; }
  // How often the grid was made.
  int Indexes() const { return indexes_; }

 private:
  gridlib::BoxGrid grid_;
  std::vector<gridlib::Box> filed_;
  std::size_t removed_ = 0;
  int indexes_ = 0;
  mutable std::vector<std::uint32_t> near_;
};

struct MiniGame41Helper {
  static inline std::int32_t CurLevel = -1;
  static inline std::int32_t MiniGameAward = 0;
  static inline float WidgetOffset = 0;
  static inline float WidgetWidth = 0;
  static inline float WidgetHeight = 0;
  static inline float BuffSpeed = 100;
  static inline bool IsStartGame = false;
  static inline bool IsGameOver = false;
  static inline std::vector<std::int32_t> BlockData;
  static inline std::vector<std::shared_ptr<MiniGame41Bullet>> BulletList;
  static inline std::vector<std::shared_ptr<MiniGame41Buff>> BuffList;
  static inline std::vector<MiniGame41Block*> BlockList;
  static inline platform::GObject* Board = nullptr;
  static inline platform::GObject* BoardLeft = nullptr;
  static inline platform::GObject* BoardMid = nullptr;
  static inline platform::GObject* BoardRight = nullptr;
  static inline platform::GComponent* ResRoot = nullptr;
  static inline platform::Vector2 BlockOffset;
  using Box = MiniGame41Box;
  using BlockBoxes = MiniGame41BlockBoxes;
  // The box of `o` placed at `pos`.
  static Box BoxAt(const platform::GObject* o, platform::Vector2 pos);
  // The blocks' boxes at BlockOffset in BlockList order, with their grid: made once the level's
  // blocks are in (at the first ask), and again only after BlocksChanged, when the offset is no
  // longer the one they were made for, or when BlockList no longer holds the blocks still boxed.
  static const BlockBoxes& CurrentBlockBoxes();
  // BlockList was changed (blocks added, removed or replaced): the boxes are made again.
  static void BlocksChanged() { blocksChanged_ = true; }
  // A hit block leaves: the block at `place` of CurrentBlockBoxes goes from BlockList and its box
  // from the grid.
  static void EraseBlock(std::uint32_t place);

  static core::ObjectPool<std::shared_ptr<MiniGame41Bullet>>& BulletPool();
  static core::ObjectPool<std::shared_ptr<MiniGame41Buff>>& BuffPool();
  static MiniGame41Bullet* SpawnBullet(platform::Vector2 initPos, platform::Vector2 initDirection, bool move);
  static MiniGame41Buff* SpawnBuff(platform::Vector2 initPos, std::int32_t state);
  static void ReleaseBullet(MiniGame41Bullet* bullet);
  static void ReleaseBuff(MiniGame41Buff* buff);
  // Overlap of the boxes of `a` and of `b` taken at `bPos`.
  static bool CheckCollision(const platform::GObject* a, const platform::GObject* b, platform::Vector2 bPos);
  // 3 / 2 for a side hit (b right / left of a), else 0 / 1 (b below / above).
  static int GetCollisionDirection(platform::Vector2 centerA, platform::Vector2 centerB);
  static void CheckCreateBuff(platform::Vector2 pos);
  // No block of state 0 left.
  static bool CheckDestroyAllBlock();
  static void ClearAllObjects();

 private:
  static inline BlockBoxes boxes_;
  static inline bool blocksChanged_ = true;
  static inline platform::Vector2 boxedOffset_;
};

class MiniGame41Dialog final : public ArcadeGameDialog {
 public:
  static void RegisterItems();

  ~MiniGame41Dialog() override;
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  void OnClose() override;
  std::string BindClassName() const override { return "MiniGame41Dialog"; }

  void OnTouchBegin(platform::Vector2 pos);
  void OnTouchMove(platform::Vector2 pos);
  void OnTouchEnd();
  MiniGame41Bullet* InitBullet() const { return _initBullet; }

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _levelLabel = nullptr;
  platform::GComponent* _resRoot = nullptr;
  platform::GComponent* _board = nullptr;
  platform::GList* _list = nullptr;

 private:
  void CreateInitBullet();
  void CreateBlocks();
  void RendererItem(int index, platform::GObject* item);
  void CheckIsGameOver();
  void SetGameResult(bool isWin);
  void Unsubscribe();

  std::int32_t _curLevel = 0;
  platform::Vector2 _lastPos;
  bool _isDragging = false;
  MiniGame41Bullet* _initBullet = nullptr;
  int touchBegin_ = 0, touchMove_ = 0, touchEnd_ = 0;
};

}  // namespace minigame::mg41
