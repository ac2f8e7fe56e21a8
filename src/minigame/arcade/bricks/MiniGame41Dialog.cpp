/*
 * Runs a brick-breaking game: a dragged paddle keeps balls in play until the breakable blocks are
 * gone or no ball is left. Assign loads a level into the static state of MiniGame41Helper, which
 * balls, blocks, buffs and dialog share, and the first touch release launches the held ball. From
 * then on OnUpdate moves the balls, then the buffs, and then tests for the end. Balls and buffs
 * come from pools and are listed while in play; releasing one takes it off its list. The shared
 * state is cleared on closing, as it points at the dialog's components.
 */
#include "minigame/arcade/bricks/MiniGame41Dialog.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <vector>

#include "config/MiniGame41Level.h"
#include "config/MiniGame41LevelTable.h"
#include "config/MiniGameAwardTable.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "minigame/framework/MiniGameRandom.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIControlBinding.h"

namespace minigame::mg41 {

namespace detail_MiniGame41Dialog {

// The most cells a level's grid may have: each is a component of the list, so a count beyond it
// (table data) refuses the level before anything is made.
constexpr std::int64_t kMaxCells = 1000;

// The number of cells the (state, count) pairs of `panel` lay out; 0 for an odd list.
std::int64_t PanelCells(const std::vector<std::int32_t>& panel) {
  if (panel.size() % 2 != 0) return 0;
  std::int64_t cells = 0;
  // A negative count adds nothing, and the 64-bit sum keeps large table counts from wrapping: {0,
  // 10, 2, 5} gives 15.
  for (std::size_t i = 0; i + 1 < panel.size(); i += 2) cells += std::max(panel[i + 1], 0);
  return cells;
}

platform::Vector2 Normalized(platform::Vector2 v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y);
  return length > 0.00001f ? platform::Vector2(v.x / length, v.y / length) : platform::Vector2();
}

float Side() { return MiniGameRandom::Value() < 0.5 ? -1.0f : 1.0f; }

// The number of cells along one side for an extent of `extent` and blocks `mean` wide: one a
// block, within [1, 1024], and one for an extent or width that is not a usable number.
int GridCells(double extent, double mean) {
  // The upper limit is tested before the cast, as converting a double that does not fit an int is
  // undefined. A NaN, such as an empty level's mean of 0 / 0 leads to, fails both comparisons and
  // ends at 1. An extent of 875 with blocks 175 wide gives 5.
  const double cells = extent / mean;
  if (cells >= 1024) return 1024;
  if (cells >= 1) return static_cast<int>(cells);
  return 1;
}

platform::Vector2 PosOf(const platform::GObject* o) { return o ? platform::Vector2(o->X(), o->Y()) : platform::Vector2(); }

// A child's place on the paddle, in the paddle's parent.
platform::Vector2 OnBoard(const platform::GObject* part) {
  const platform::Vector2 board = PosOf(MiniGame41Helper::Board);
  const platform::Vector2 p = PosOf(part);
  return {board.x + p.x, board.y + p.y};
}

int TouchId(const platform::EventContext& ctx) {
  const int* id = std::any_cast<int>(&ctx.data);
  return id ? *id : 0;
}

platform::Vector2 TouchPos(const platform::EventContext& ctx) {
  const auto [x, y] = platform::Stage::Inst().TouchPosition(TouchId(ctx));
  return {x, y};
}

}  // namespace detail_MiniGame41Dialog

// ---- MiniGame41Bullet ----

platform::Vector2 MiniGame41Bullet::Reflect(platform::Vector2 d, platform::Vector2 n, float randomness) {
  // Mirrors d about a surface with unit normal n. The normal's sign cancels out, which is why
  // opposite walls can share one: (1, -1) against either (0, -1) or (0, 1) becomes (1, 1). Noise
  // is then mixed in and the length brought back to 1.
  const float dot = d.x * n.x + d.y * n.y;
  const platform::Vector2 r(d.x - 2 * dot * n.x, d.y - 2 * dot * n.y);
  return detail_MiniGame41Dialog::Normalized(AddRandomnessToReflection(r, randomness));
}

platform::Vector2 MiniGame41Bullet::AddRandomnessToReflection(platform::Vector2 r, float randomness) {
  const platform::Vector2 noise = detail_MiniGame41Dialog::Normalized(platform::Vector2(
      static_cast<float>(MiniGameRandom::Value() * 2 - 1), static_cast<float>(MiniGameRandom::Value() * 2 - 1)));
  return detail_MiniGame41Dialog::Normalized(platform::Vector2(r.x + noise.x * randomness, r.y + noise.y * randomness));
}

void MiniGame41Bullet::CollisionDirectionState(int direction) {
  // Directions come from GetCollisionDirection: 0 and 1 are contacts from above or below and turn
  // y round, 2 and 3 are contacts from the side and turn x round.
  if (direction == 0 || direction == 1) moveDirection = Reflect(moveDirection, {0, -1}, kRandomness);
  if (direction == 2 || direction == 3) moveDirection = Reflect(moveDirection, {-1, 0}, kRandomness);
}

void MiniGame41Bullet::Update() {
  if (!isMove || MiniGame41Helper::IsGameOver) return;
  // Moving comes first, so the checks see this frame's position. A false from the wall check means
  // that the ball has gone back to the pool and must not touch blocks or paddle any more.
  CheckMoveToTarget();
  if (!CheckCollisionWall()) return;
  CheckCollisionBlock();
  CheckCollisionBoard();
}

void MiniGame41Bullet::CheckMoveToTarget() {
  const float step = moveSpeed * platform::Time::DeltaTime();
  SetXY(X() + moveDirection.x * step, Y() + moveDirection.y * step);
}

bool MiniGame41Bullet::CheckCollisionWall() {
  const float right = MiniGame41Helper::WidgetWidth - Width();
  // lastCollisionObj names the thing touched last, which is ignored until the ball has hit
  // something else. Without it a ball still at the wall in the next frame would be reflected
  // again, back towards the wall. One branch runs per call, so in a corner the second wall is left
  // to a later frame.
  if (X() <= MiniGame41Helper::WidgetOffset && lastCollisionObj != "LeftWall") {
    SetXY(MiniGame41Helper::WidgetOffset, Y());
    moveDirection = Reflect(moveDirection, {-1, 0}, kRandomness);
    lastCollisionObj = "LeftWall";
  } else if (X() >= right && lastCollisionObj != "RightWall") {
    SetXY(right, Y());
    moveDirection = Reflect(moveDirection, {-1, 0}, kRandomness);
    lastCollisionObj = "RightWall";
  } else if (Y() <= 0 && lastCollisionObj != "TopWall") {
    SetXY(X(), 0);
    moveDirection = Reflect(moveDirection, {0, -1}, kRandomness);
    lastCollisionObj = "TopWall";
  } else if (Y() >= MiniGame41Helper::WidgetHeight) {
    MiniGame41Helper::ReleaseBullet(this);
    return false;
  }
  return true;
}

void MiniGame41Bullet::CheckCollisionBlock() {
  const platform::Vector2 offset = MiniGame41Helper::BlockOffset;
  // The blocks are tried from the last, and the first one met that was not the last contact is
  // hit. Only the blocks near the ball can be met, so only those are tried, in the same order.
  const MiniGame41Helper::Box ball = MiniGame41Helper::BoxAt(this, platform::Vector2(X(), Y()));
  const MiniGame41Helper::BlockBoxes& boxes = MiniGame41Helper::CurrentBlockBoxes();
  // Near only narrows the choice; the overlap test below decides. The index list is a buffer that
  // Near reuses, so nothing in this loop may call it again.
  for (const std::uint32_t i : boxes.Near(ball)) {
    if (!ball.Overlaps(boxes.boxes[i])) continue;
    MiniGame41Block* block = boxes.blocks[i];
    const std::string& key = block->GetKey();
    if (key == lastCollisionObj) continue;
    const platform::Vector2 at(block->X() + offset.x, block->Y() + offset.y);
    if (block->GetState() == 0) {
      // The block leaves the collision data, but its component stays in the list and only turns
      // transparent, so the other cells keep their places.
      MiniGame41Helper::EraseBlock(i);
      block->SetAlpha(0);
      MiniGame41Helper::CheckCreateBuff(at);
    }
    lastCollisionObj = key;
    CollisionDirectionState(MiniGame41Helper::GetCollisionDirection(platform::Vector2(X(), Y()), at));
    return;
  }
}

void MiniGame41Bullet::CheckCollisionBoard() {
  platform::GObject* board = MiniGame41Helper::Board;
  if (!board || lastCollisionObj == "Board") return;
  if (!MiniGame41Helper::CheckCollision(this, board, detail_MiniGame41Dialog::PosOf(board))) return;
  moveDirection = Reflect(moveDirection, {0, -1}, kRandomness);
  lastCollisionObj = "Board";
}

// Runs as the pool's release hook. The reference held by ReleaseBullet keeps the object alive when
// its list entry goes.
void MiniGame41Bullet::DestroyBullet() {
  auto& list = MiniGame41Helper::BulletList;
  list.erase(std::remove_if(list.begin(), list.end(), [this](const auto& b) { return b.get() == this; }), list.end());
  isMove = false;
  SetVisible(false);
}

// ---- MiniGame41Block ----

void MiniGame41Block::ConstructFromResource() { _state = GetController("state"); }

void MiniGame41Block::Assign(std::int32_t state, std::int32_t index) {
  _index = index;
  // The key is what a ball remembers as its last contact, so it has to differ from block to block
  // and from the wall and paddle names; index 7 gives "Block7".
  _key = "Block" + std::to_string(index);
  if (_state && state >= 0 && state < _state->PageCount()) _state->SetSelectedIndex(state);
  // States 0 and 1 can be hit; a cell with a higher state is not listed, so balls pass through it.
  if (state <= 1) {
    MiniGame41Helper::BlockList.push_back(this);
    MiniGame41Helper::BlocksChanged();
  }
}

std::int32_t MiniGame41Block::GetState() const { return _state ? _state->SelectedIndex() : 0; }

// ---- MiniGame41Buff ----

void MiniGame41Buff::ConstructFromResource() { _state = GetController("state"); }

std::int32_t MiniGame41Buff::State() const { return _state ? _state->SelectedIndex() : 0; }

void MiniGame41Buff::SetState(std::int32_t state) {
  if (_state && state >= 0 && state < _state->PageCount()) _state->SetSelectedIndex(state);
}

void MiniGame41Buff::Update() {
  if (MiniGame41Helper::IsGameOver) return;
  SetXY(X(), Y() + platform::Time::DeltaTime() * MiniGame41Helper::BuffSpeed);
  platform::GObject* board = MiniGame41Helper::Board;
  if (board && MiniGame41Helper::CheckCollision(this, board, detail_MiniGame41Dialog::PosOf(board))) {
    GetBuff();
    MiniGame41Helper::ReleaseBuff(this);
  }
}

void MiniGame41Buff::GetBuff() {
  using detail_MiniGame41Dialog::OnBoard;
  if (State() != 1) {
    MiniGame41Helper::SpawnBullet(OnBoard(MiniGame41Helper::BoardLeft), {-1, -1}, true);
    MiniGame41Helper::SpawnBullet(OnBoard(MiniGame41Helper::BoardMid), {-0.5f, -1}, true);
    MiniGame41Helper::SpawnBullet(OnBoard(MiniGame41Helper::BoardRight), {1, -1}, true);
    return;
  }
  // At most ten balls are split and each adds two, so 4 balls become 12 and 15 become 35. The
  // positions are copied first because SpawnBullet appends to BulletList, which would otherwise
  // grow under the loop.
  const std::size_t n = std::min<std::size_t>(MiniGame41Helper::BulletList.size(), 10);
  std::vector<platform::Vector2> from;
  for (std::size_t i = 0; i < n; ++i) from.push_back(detail_MiniGame41Dialog::PosOf(MiniGame41Helper::BulletList[i].get()));
  for (const platform::Vector2 p : from) {
    MiniGame41Helper::SpawnBullet(p, {detail_MiniGame41Dialog::Side(), -1}, true);
    MiniGame41Helper::SpawnBullet(p, {detail_MiniGame41Dialog::Side(), -1}, true);
  }
}

void MiniGame41Buff::DestroyBuff() {
  auto& list = MiniGame41Helper::BuffList;
  list.erase(std::remove_if(list.begin(), list.end(), [this](const auto& b) { return b.get() == this; }), list.end());
  SetVisible(false);
}

// ---- MiniGame41Helper ----

core::ObjectPool<std::shared_ptr<MiniGame41Bullet>>& MiniGame41Helper::BulletPool() {
  // Made once for the process and never destroyed (the pool registry outlives no static).
  static auto* pool = new core::ObjectPool<std::shared_ptr<MiniGame41Bullet>>(
      "createMini41BulletPool",
      [] {
        auto made = std::dynamic_pointer_cast<MiniGame41Bullet>(platform::UIPackage::CreateObjectFromURL(MiniGame41Bullet::kUrl));
        return made ? made : std::make_shared<MiniGame41Bullet>();
      },
      [](std::shared_ptr<MiniGame41Bullet>& b) { b->DestroyBullet(); });
  return *pool;
}

core::ObjectPool<std::shared_ptr<MiniGame41Buff>>& MiniGame41Helper::BuffPool() {
  static auto* pool = new core::ObjectPool<std::shared_ptr<MiniGame41Buff>>(
      "createMini41BuffPool",
      [] {
        auto made = std::dynamic_pointer_cast<MiniGame41Buff>(platform::UIPackage::CreateObjectFromURL(MiniGame41Buff::kUrl));
        return made ? made : std::make_shared<MiniGame41Buff>();
      },
      [](std::shared_ptr<MiniGame41Buff>& b) { b->DestroyBuff(); });
  return *pool;
}

MiniGame41Bullet* MiniGame41Helper::SpawnBullet(platform::Vector2 initPos, platform::Vector2 initDirection, bool move) {
  std::shared_ptr<MiniGame41Bullet> bullet = BulletPool().Get();
  if (ResRoot) ResRoot->AddChild(bullet);
  // OnUpdate walks this list, and ReleaseBullet looks balls up in it. The fields below are set on
  // each spawn because a pooled ball still carries the values of its last use. With move false the
  // ball waits where it is put.
  BulletList.push_back(bullet);
  bullet->SetVisible(true);
  bullet->moveDirection = initDirection;
  bullet->SetXY(initPos.x, initPos.y);
  bullet->isMove = move;
  return bullet.get();
}

MiniGame41Buff* MiniGame41Helper::SpawnBuff(platform::Vector2 initPos, std::int32_t state) {
  std::shared_ptr<MiniGame41Buff> buff = BuffPool().Get();
  if (ResRoot) ResRoot->AddChild(buff);
  BuffList.push_back(buff);
  buff->SetVisible(true);
  buff->SetXY(initPos.x, initPos.y);
  buff->SetState(state);
  return buff.get();
}

void MiniGame41Helper::ReleaseBullet(MiniGame41Bullet* bullet) {
  for (const auto& b : BulletList) {
    if (b.get() != bullet) continue;
    // The copy keeps the ball alive while the release hook erases its entry from BulletList. That
    // erase invalidates b and the loop's iterators, hence the return straight after. A ball no
    // longer listed is ignored, so a second release does nothing.
    std::shared_ptr<MiniGame41Bullet> keep = b;
    BulletPool().Release(std::move(keep));
    return;
  }
}

void MiniGame41Helper::ReleaseBuff(MiniGame41Buff* buff) {
  for (const auto& b : BuffList) {
    if (b.get() != buff) continue;
    std::shared_ptr<MiniGame41Buff> keep = b;
    BuffPool().Release(std::move(keep));
    return;
  }
}

MiniGame41Helper::Box MiniGame41Helper::BoxAt(const platform::GObject* o, platform::Vector2 pos) {
  // The position refers to the pivot: an object 100 wide with pivot 0.5 at x 200 covers 150 to
  // 250.
  const float left = pos.x - o->Width() * o->PivotX(), top = pos.y - o->Height() * o->PivotY();
  return Box(left, top, left + o->Width(), top + o->Height());
}

void MiniGame41BlockBoxes::Index() {
  // The blocks' mean size gives the cells: about one a block, and no more than about four cells
  // a block.
  filed_.clear();
  filed_.reserve(boxes.size());
  double width = 0, height = 0;
  for (const MiniGame41Box& b : boxes) {
    filed_.emplace_back(b.left, b.top, b.right, b.bottom);
    width += static_cast<double>(b.right) - b.left;
    height += static_cast<double>(b.bottom) - b.top;
  }
  const gridlib::Box bounds = gridlib::BoxGrid::Bounds(filed_);
  const double n = static_cast<double>(boxes.size());
  const double spanX = static_cast<double>(bounds.right) - bounds.left;
  const double spanY = static_cast<double>(bounds.bottom) - bounds.top;
  int columns = detail_MiniGame41Dialog::GridCells(spanX, width / n);
  int rows = detail_MiniGame41Dialog::GridCells(spanY, height / n);
  // Halved, rounding up, until the limit holds. With 100 blocks the limit is 416, so 40 by 40
  // cells become 20 by 20. The added 16 leaves room for a small grid when there are few blocks.
  while (static_cast<double>(columns) * rows > 4 * n + 16) {
    columns = (columns + 1) / 2;
    rows = (rows + 1) / 2;
  }
  grid_.Build(filed_, bounds, columns, rows);
  removed_ = 0;
  ++indexes_;
}

void MiniGame41BlockBoxes::Remove(std::uint32_t place) {
  if (place >= filed_.size() || !grid_.Remove(place, filed_[place])) return;
  ++removed_;
  // The entry is set to null and not erased, because the grid refers to blocks by place and the
  // later places must not shift.
  if (place < blocks.size()) blocks[place] = nullptr;
}

const std::vector<std::uint32_t>& MiniGame41BlockBoxes::Near(const MiniGame41Box& ball) const {
  // The grid answers in list order; the balls try the blocks from the last to the first.
  const std::vector<std::uint32_t>& near = grid_.Near(gridlib::Box(ball.left, ball.top, ball.right, ball.bottom));
  // Candidates 3, 7 and 12 are returned as 12, 7, 3. The returned buffer is overwritten by the
  // next call.
  near_.assign(near.rbegin(), near.rend());
  return near_;
}

const MiniGame41Helper::BlockBoxes& MiniGame41Helper::CurrentBlockBoxes() {
  // The blocks stand still once laid out: a level's boxes are made once, and a hit takes its
  // block out (EraseBlock).
  if (!blocksChanged_ && boxedOffset_.x == BlockOffset.x && boxedOffset_.y == BlockOffset.y && boxes_.Count() == BlockList.size())
    return boxes_;
  // Reached when the blocks were laid out anew, the list has moved or the count no longer matches
  // BlockList.
  blocksChanged_ = false;
  boxedOffset_ = BlockOffset;
  boxes_.boxes.clear();
  boxes_.boxes.reserve(BlockList.size());
  for (const MiniGame41Block* b : BlockList) {
    boxes_.boxes.push_back(BoxAt(b, platform::Vector2(b->X() + BlockOffset.x, b->Y() + BlockOffset.y)));
  }
  boxes_.blocks = BlockList;
  boxes_.Index();
  return boxes_;
}

void MiniGame41Helper::EraseBlock(std::uint32_t place) {
  if (place >= boxes_.blocks.size() || !boxes_.blocks[place]) return;
  const auto at = std::find(BlockList.begin(), BlockList.end(), boxes_.blocks[place]);
  // The block is taken out of BlockList as well as the boxes, because CurrentBlockBoxes compares
  // their counts and rebuilds on a difference.
  if (at != BlockList.end()) BlockList.erase(at);
  boxes_.Remove(place);
}

bool MiniGame41Helper::CheckCollision(const platform::GObject* a, const platform::GObject* b, platform::Vector2 bPos) {
  if (!a || !b) return false;
  return BoxAt(a, detail_MiniGame41Dialog::PosOf(a)).Overlaps(BoxAt(b, bPos));
}

int MiniGame41Helper::GetCollisionDirection(platform::Vector2 a, platform::Vector2 b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  // The larger distance decides, and a tie counts as vertical. A ball at (100, 300) and a block at
  // (120, 200) give dx 20 and dy -100, so the result is 1: the block is above the ball.
  if (std::fabs(dx) > std::fabs(dy)) return dx > 0 ? 3 : 2;
  return dy > 0 ? 0 : 1;
}

void MiniGame41Helper::CheckCreateBuff(platform::Vector2 pos) {
  // With even draws from 0 to 1, one broken block in twenty drops a buff, and one buff in five has
  // state 1, the kind that splits balls.
  if (MiniGameRandom::Value() >= 0.05) return;
  SpawnBuff(pos, MiniGameRandom::Value() < 0.2 ? 1 : 0);
}

bool MiniGame41Helper::CheckDestroyAllBlock() {
  // Blocks of state 1 do not break and so do not hold up the win. An empty list also counts as
  // cleared.
  return std::none_of(BlockList.begin(), BlockList.end(), [](const MiniGame41Block* b) { return b->GetState() == 0; });
}

// BlockList is left to the callers, Assign and OnClose, which clear it themselves; boxes_ holds
// raw block pointers and is dropped here.
void MiniGame41Helper::ClearAllObjects() {
  BulletList.clear();
  BuffList.clear();
  BulletPool().Clear();
  BuffPool().Clear();
  // The boxes of the blocks the game had (their blocks go with the board).
  boxes_ = BlockBoxes{};
  blocksChanged_ = true;
}

// ---- MiniGame41Dialog ----

void MiniGame41Dialog::RegisterItems() {
  platform::UIObjectFactory::SetPackageItemExtension(MiniGame41Bullet::kUrl, [] { return std::make_shared<MiniGame41Bullet>(); });
  platform::UIObjectFactory::SetPackageItemExtension(MiniGame41Block::kUrl, [] { return std::make_shared<MiniGame41Block>(); });
  platform::UIObjectFactory::SetPackageItemExtension(MiniGame41Buff::kUrl, [] { return std::make_shared<MiniGame41Buff>(); });
}

MiniGame41Dialog::~MiniGame41Dialog() { Unsubscribe(); }

platform::Task<bool> MiniGame41Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  if (!config::MiniGame41LevelTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGame41LevelTable>();
  co_return true;
}

void MiniGame41Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_levelLabel", _levelLabel, "GTextField");
  f.Control("_resRoot", _resRoot, "GComponent");
  f.Control("_board", _board, "GComponent");
  f.Control("_list", _list, "GList");
  ArcadeGameDialog::DescribeFields(f);
}

void MiniGame41Dialog::InitComponent() {
  ArcadeGameDialog::InitComponent();
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (Content) {
    // The drag covers the whole screen: the dialog's root takes the touches.
    Content->SetTouchable(true);
    using detail_MiniGame41Dialog::TouchPos;
    touchBegin_ = Content->OnTouchBegin().Add([this](platform::EventContext& ctx) { OnTouchBegin(TouchPos(ctx)); });
    touchMove_ = Content->OnTouchMove().Add([this](platform::EventContext& ctx) { OnTouchMove(TouchPos(ctx)); });
    touchEnd_ = Content->OnTouchEnd().Add([this](platform::EventContext&) { OnTouchEnd(); });
  }
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* item) { RendererItem(index, item); });
}

void MiniGame41Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignLevel(gameId, level, _levelLabel);
  _curLevel = level + 1;
  MiniGame41Helper::ClearAllObjects();
  MiniGame41Helper::CurLevel = _curLevel;
  MiniGame41Helper::IsStartGame = false;
  MiniGame41Helper::IsGameOver = false;
  MiniGame41Helper::MiniGameAward = miniGameAward();
  // These shared values have to stand before CreateInitBullet and CreateBlocks run: the first ball
  // needs ResRoot and BoardMid, and the renderer needs BlockData.
  MiniGame41Helper::ResRoot = _resRoot;
  MiniGame41Helper::Board = _board;
  MiniGame41Helper::BoardLeft = _board ? _board->GetChild("left") : nullptr;
  MiniGame41Helper::BoardMid = _board ? _board->GetChild("mid") : nullptr;
  MiniGame41Helper::BoardRight = _board ? _board->GetChild("right") : nullptr;
  MiniGame41Helper::WidgetOffset = _list ? _list->X() : 0;
  MiniGame41Helper::WidgetWidth = _list ? _list->Width() : 0;
  MiniGame41Helper::WidgetHeight = _widget ? _widget->Height() : 0;
  MiniGame41Helper::BlockOffset = _list ? platform::Vector2(_list->X(), _list->Y()) : platform::Vector2();
  MiniGame41Helper::BlockData.clear();
  MiniGame41Helper::BlockList.clear();
  MiniGame41Helper::BlocksChanged();
  _initBullet = nullptr;
  const config::MiniGame41Level* row = config::MiniGame41LevelTable::Instance().Get(_curLevel);
  if (!row) {
    // Nothing starts: the first release launches nothing and the game never ends.
    MiniGame41Helper::IsGameOver = true;
    return LevelRowMissing("MiniGame41Level");
  }
  // Checked on the sum, before any cell is written out, so that an oversized count in the table
  // does not fill memory.
  if (!core::ServerNumber::To<std::int64_t>(detail_MiniGame41Dialog::PanelCells(row->Panel), "brick grid cells", 0,
                                            detail_MiniGame41Dialog::kMaxCells)) {
    MiniGame41Helper::IsGameOver = true;
    return LevelRowMissing("MiniGame41Level with a Panel of at most 1000 cells");
  }
  if (row->Panel.size() % 2 == 0) {
    // The pairs are expanded to one state a cell: {0, 3, 2, 1} becomes 0, 0, 0, 2.
    for (std::size_t i = 0; i + 1 < row->Panel.size(); i += 2) {
      for (std::int32_t n = 0; n < row->Panel[i + 1]; ++n) MiniGame41Helper::BlockData.push_back(row->Panel[i]);
    }
  }
  CreateInitBullet();
  CreateBlocks();
}

void MiniGame41Dialog::CreateInitBullet() {
  if (!MiniGame41Helper::BoardMid) return;
  _initBullet = MiniGame41Helper::SpawnBullet(detail_MiniGame41Dialog::OnBoard(MiniGame41Helper::BoardMid),
                                              {detail_MiniGame41Dialog::Side(), -1}, false);
}

void MiniGame41Dialog::CreateBlocks() {
  // Setting the count makes the list run RendererItem, and it is there that the blocks enter
  // BlockList.
  if (_list) _list->SetNumItems(static_cast<int>(MiniGame41Helper::BlockData.size()));
}

void MiniGame41Dialog::RendererItem(int index, platform::GObject* item) {
  auto* block = dynamic_cast<MiniGame41Block*>(item);
  if (!block || index < 0 || index >= static_cast<int>(MiniGame41Helper::BlockData.size())) return;
  // The list's grid: cells in rows as wide as the list.
  const float w = std::max(block->Width(), 1.0f), h = std::max(block->Height(), 1.0f);
  const int columns = std::max(1, static_cast<int>(_list->Width() / w));
  block->SetXY(static_cast<float>(index % columns) * w, static_cast<float>(index / columns) * h);
  block->Assign(MiniGame41Helper::BlockData[static_cast<std::size_t>(index)], index);
}

void MiniGame41Dialog::OnTouchBegin(platform::Vector2 pos) {
  _isDragging = true;
  _lastPos = pos;
}

void MiniGame41Dialog::OnTouchMove(platform::Vector2 pos) {
  if (!_isDragging || !_board) return;
  // The paddle follows the finger's movement, not its position, so it does not jump when a drag
  // starts beside it.
  const float dx = pos.x - _lastPos.x;
  _lastPos = pos;
  float x = _board->X() + dx;
  if (x <= MiniGame41Helper::WidgetOffset) x = MiniGame41Helper::WidgetOffset;
  if (x >= MiniGame41Helper::WidgetWidth - _board->Width()) x = MiniGame41Helper::WidgetWidth - _board->Width();
  _board->SetXY(x, _board->Y());
  if (!MiniGame41Helper::IsStartGame && _initBullet) _initBullet->SetXY(_initBullet->X() + dx, _initBullet->Y());
}

void MiniGame41Dialog::OnTouchEnd() {
  _isDragging = false;
  // Only the first release launches; later ones just end the drag. Assign sets IsGameOver when the
  // level row is unusable, which blocks the launch as well.
  if (MiniGame41Helper::IsStartGame || MiniGame41Helper::IsGameOver || !_initBullet) return;
  MiniGame41Helper::IsStartGame = true;
  _initBullet->isMove = true;
}

void MiniGame41Dialog::OnUpdate() {
  ArcadeGameDialog::OnUpdate();
  if (!MiniGame41Helper::IsStartGame || MiniGame41Helper::IsGameOver) return;
  // Copies, because updating a ball can remove it from the list and catching a buff can add balls.
  // Balls added in this frame move from the next one; a buff dropped in this frame already falls,
  // as its list is copied after the balls have moved.
  const std::vector<std::shared_ptr<MiniGame41Bullet>> bullets = MiniGame41Helper::BulletList;
  for (const auto& b : bullets) b->Update();
  const std::vector<std::shared_ptr<MiniGame41Buff>> buffs = MiniGame41Helper::BuffList;
  for (const auto& b : buffs) b->Update();
  CheckIsGameOver();
}

void MiniGame41Dialog::CheckIsGameOver() {
  // The win is tested first: breaking the last block in the frame that loses the last ball still
  // counts as a win.
  if (MiniGame41Helper::CheckDestroyAllBlock()) {
    SetGameResult(true);
  } else if (MiniGame41Helper::BulletList.empty()) {
    SetGameResult(false);
  }
}

void MiniGame41Dialog::SetGameResult(bool isWin) {
  // Stops OnUpdate from testing again, so that Finish is called once for a level.
  MiniGame41Helper::IsGameOver = true;
  Finish(isWin, ResultDelay::Tween(1));
}

void MiniGame41Dialog::Unsubscribe() {
  if (Content) {
    if (touchBegin_) Content->OnTouchBegin().Remove(touchBegin_);
    if (touchMove_) Content->OnTouchMove().Remove(touchMove_);
    if (touchEnd_) Content->OnTouchEnd().Remove(touchEnd_);
  }
  // Cleared ids make a second call, from the destructor after OnClose, do nothing.
  touchBegin_ = touchMove_ = touchEnd_ = 0;
}

void MiniGame41Dialog::OnClose() {
  ArcadeGameDialog::OnClose();
  MiniGame41Helper::ClearAllObjects();
  MiniGame41Helper::BlockList.clear();
  MiniGame41Helper::BlocksChanged();
  MiniGame41Helper::BlockData.clear();
  // The static pointers refer to this dialog's children, so they are reset before those components
  // go.
  MiniGame41Helper::ResRoot = nullptr;
  MiniGame41Helper::Board = MiniGame41Helper::BoardLeft = MiniGame41Helper::BoardMid = MiniGame41Helper::BoardRight = nullptr;
  _initBullet = nullptr;
  Unsubscribe();
}

}  // namespace minigame::mg41
