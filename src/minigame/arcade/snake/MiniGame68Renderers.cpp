/*
 * Draws the puzzle's terrain, apples and snake as components of the MiniGame68 package inside a
 * playfield, reading the logic without changing it. RegisterMiniGame68Items ties the package items
 * to their classes and has to run before anything is created. The map renderer builds its
 * components in Initialize and afterwards only takes apples away. The snake renderer is refreshed
 * through UpdateSnakeRender, which follows the segments' display positions and rebuilds the parts
 * when the length changes. Terrain lies at the bottom of the child order, apples above it and the
 * snake's head on top.
 */
#include "minigame/arcade/snake/MiniGame68Renderers.h"

#include "core/Log.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"

namespace minigame::mg68 {

namespace detail_MiniGame68Renderers {
// Gives null when the item cannot be created or is not a T; the renderers check for that, log a
// warning and go on without the component.
template <class T>
std::shared_ptr<T> Create(const char* item) {
  return std::dynamic_pointer_cast<T>(platform::UIPackage::CreateObject("MiniGame68", item));
}
// Takes the object off its parent before disposing of it and clears the caller's pointer, so a
// second call on the same pointer does nothing.
template <class T>
void Dispose(std::shared_ptr<T>& obj) {
  if (!obj) return;
  obj->RemoveFromParent();
  obj->Dispose();
  obj.reset();
}
// The basic facing from a to b.
SnakeDirection Basic(const SnakeSegment& a, const SnakeSegment& b) {
  // Rows are compared before columns, and y grows upward: from (2, 1) to (2, 2) is Up. Two equal
  // cells end as Right.
  if (b.y > a.y) return SnakeDirection::Up;
  if (b.y < a.y) return SnakeDirection::Down;
  if (b.x < a.x) return SnakeDirection::Left;
  return SnakeDirection::Right;
}
}  // namespace detail_MiniGame68Renderers

using namespace detail_MiniGame68Renderers;

// --- component classes ----------------------------------------------------------------------

std::shared_ptr<MiniGame68TerrainBlock> MiniGame68TerrainBlock::CreateTerrainBlock() {
  return Create<MiniGame68TerrainBlock>("TerrainBlock");
}

std::shared_ptr<MiniGame68Apple> MiniGame68Apple::CreateApple() { return Create<MiniGame68Apple>("Apple"); }

void MiniGame68Apple::MarkAsEaten() {
  isEaten = true;
  SetVisible(false);
}

void MiniGame68Apple::Reset() {
  isEaten = false;
  SetVisible(true);
}

void MiniGame68SnakePart::ConstructFromResource() { _direction = GetController("direction"); }

// A missing controller or a page it does not have leaves the shown page as it is.
void MiniGame68SnakePart::SelectPage(int page) {
  if (_direction && page >= 0 && page < _direction->PageCount()) _direction->SetSelectedIndex(page);
}

std::shared_ptr<MiniGame68SnakeHead> MiniGame68SnakeHead::CreateSnakeHead() { return Create<MiniGame68SnakeHead>("SnakeHead"); }
std::shared_ptr<MiniGame68SnakeBody> MiniGame68SnakeBody::CreateSnakeBody() { return Create<MiniGame68SnakeBody>("SnakeBody"); }
std::shared_ptr<MiniGame68SnakeTail> MiniGame68SnakeTail::CreateSnakeTail() { return Create<MiniGame68SnakeTail>("SnakeTail"); }

// The head has use for the four straight facings only; any other value shows the page of Right,
// while currentDirection keeps the value asked for.
void MiniGame68SnakeHead::SetDirection(SnakeDirection direction) {
  currentDirection = direction;
  const int d = static_cast<int>(direction);
  SelectPage(d >= 0 && d <= 3 ? d : static_cast<int>(SnakeDirection::Right));
}

void MiniGame68SnakeTail::SetDirection(SnakeDirection direction) {
  currentDirection = direction;
  const int d = static_cast<int>(direction);
  SelectPage(d >= 0 && d <= 3 ? d : static_cast<int>(SnakeDirection::Right));
}

// Corner values are passed on as they are, unlike for head and tail, since a middle part can sit
// in a bend.
void MiniGame68SnakeBody::SetDirection(SnakeDirection direction) {
  currentDirection = direction;
  SelectPage(static_cast<int>(direction));
}

// Each factory returns a new object of the item's class. Without these entries the casts in Create
// would not find the classes they ask for.
void RegisterMiniGame68Items() {
  using platform::UIObjectFactory;
  UIObjectFactory::SetPackageItemExtension(MiniGame68TerrainBlock::kUrl,
                                           [] { return std::make_shared<MiniGame68TerrainBlock>(); });
  UIObjectFactory::SetPackageItemExtension(MiniGame68Apple::kUrl, [] { return std::make_shared<MiniGame68Apple>(); });
  UIObjectFactory::SetPackageItemExtension(MiniGame68SnakeHead::kUrl, [] { return std::make_shared<MiniGame68SnakeHead>(); });
  UIObjectFactory::SetPackageItemExtension(MiniGame68SnakeBody::kUrl, [] { return std::make_shared<MiniGame68SnakeBody>(); });
  UIObjectFactory::SetPackageItemExtension(MiniGame68SnakeTail::kUrl, [] { return std::make_shared<MiniGame68SnakeTail>(); });
}

// --- map ------------------------------------------------------------------------------------------

MiniGame68MapRenderer::MiniGame68MapRenderer(platform::GComponent* area, MiniGame68Logic* logic)
    : gameArea(area), gameLogic(logic) {}

MiniGame68MapRenderer::~MiniGame68MapRenderer() { Dispose(); }

void MiniGame68MapRenderer::Initialize() {
  if (!gameArea || !gameLogic) {
    core::Log::Error("[MiniGame68] map renderer: no playfield or logic");
    return;
  }
  // Clears what an earlier call drew, so Initialize can be repeated for a new level. It also
  // resets isInitialized, which is why the flag is set after it.
  Dispose();
  DrawMap();
  isInitialized = true;
}

void MiniGame68MapRenderer::DrawMap() {
  const int w = gameLogic->MapWidth();
  const int h = gameLogic->MapHeight();
  if (gameLogic->CurrentMap().empty()) {
    core::Log::Error("[MiniGame68] map renderer: no map");
    return;
  }
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) {
      const GridCell* cell = gameLogic->GetCell(x, y);
      if (!cell) continue;
      const auto [px, py] = MiniGame68Helper::GridToScreenPositionFixed(x, y, w, h, gameArea->Width(), gameArea->Height());
      const GridPos pos{x, y};
      if (cell->height > 0) {
        if (auto it = terrainComponents.find(pos); it != terrainComponents.end()) {
          // The qualified name is needed because the class's own Dispose() hides the helper inside
          // its methods.
          detail_MiniGame68Renderers::Dispose(it->second);
          terrainComponents.erase(it);
        }
        auto block = MiniGame68TerrainBlock::CreateTerrainBlock();
        if (!block) {
          core::Log::Warn("[MiniGame68] TerrainBlock could not be created");
        } else {
          block->gridPosition = pos;
          block->terrainHeight = cell->height;
          block->SetXY(px, py);
          gameArea->AddChild(block);
          // Index 0 puts each block below all other children, so the blocks drawn so far fill the
          // lowest indices.
          gameArea->SetChildIndex(block.get(), 0);
          terrainComponents[pos] = block;
        }
      }
      // The model's own test for an open cell: height 0 in row 1 takes an apple, height 1 in row 0
      // is solid and takes none.
      if (cell->hasApple && cell->height <= y) {
        auto apple = MiniGame68Apple::CreateApple();
        if (!apple) {
          core::Log::Warn("[MiniGame68] Apple could not be created");
          continue;
        }
        apple->gridPosition = pos;
        apple->SetXY(px, py);
        gameArea->AddChild(apple);
        // The blocks placed so far hold the indices from 0 to size - 1, so this index is directly
        // above them. Blocks added later go in at 0 and push the apple up with the rest. Without
        // terrain the apple stays where AddChild put it.
        if (!terrainComponents.empty()) gameArea->SetChildIndex(apple.get(), static_cast<int>(terrainComponents.size()));
        appleComponents[pos] = apple;
      }
    }
  }
}

// A cell without a drawn apple is ignored, so removing the same apple twice does no harm.
void MiniGame68MapRenderer::RemoveApple(GridPos position) {
  auto it = appleComponents.find(position);
  if (it == appleComponents.end()) return;
  if (it->second) it->second->MarkAsEaten();
  detail_MiniGame68Renderers::Dispose(it->second);
  appleComponents.erase(it);
}

void MiniGame68MapRenderer::Dispose() {
  // The helper leaves null pointers behind in both maps; the clear calls below drop those entries.
  for (auto& [pos, block] : terrainComponents) detail_MiniGame68Renderers::Dispose(block);
  for (auto& [pos, apple] : appleComponents) detail_MiniGame68Renderers::Dispose(apple);
  terrainComponents.clear();
  appleComponents.clear();
  isInitialized = false;
}

// --- snake ----------------------------------------------------------------------------------------

MiniGame68SnakeRenderer::MiniGame68SnakeRenderer(platform::GComponent* area, MiniGame68Logic* logic)
    : gameArea(area), gameLogic(logic) {}

MiniGame68SnakeRenderer::~MiniGame68SnakeRenderer() { Dispose(); }

void MiniGame68SnakeRenderer::Initialize() {
  if (!gameArea || !gameLogic) return;
  // Has to be set before UpdateSnakeRender, which returns at once while it is false. Removing the
  // parts first forces new ones even when the length is unchanged.
  isInitialized = true;
  RemoveParts();
  UpdateSnakeRender(gameLogic->CurrentSnake());
}

// The part stays owned by the map, so the pointer holds only until RemoveParts; null for an index
// that has no part.
MiniGame68SnakePart* MiniGame68SnakeRenderer::Part(int index) const {
  auto it = snakePartComponentsByIndex.find(index);
  return it == snakePartComponentsByIndex.end() ? nullptr : it->second.get();
}

void MiniGame68SnakeRenderer::RemoveParts() {
  for (auto& [i, part] : snakePartComponentsByIndex) detail_MiniGame68Renderers::Dispose(part);
  snakePartComponentsByIndex.clear();
}

// Directions run from head to tail: a head on (3, 1) with its neck on (2, 1) gets Left, although
// the snake faces right. A lone segment or an index out of range gives Right.
SnakeDirection MiniGame68SnakeRenderer::CalculateSegmentDirection(const Snake& snake, int index) {
  const int n = snake.Length();
  if (n <= 1 || index < 0 || index >= n) return SnakeDirection::Right;
  const auto& b = snake.body;
  const auto at = [&b](int i) -> const SnakeSegment& { return b[static_cast<std::size_t>(i)]; };
  if (index == 0) return Basic(at(0), at(1));
  if (index == n - 1) return Basic(at(n - 2), at(n - 1));
  const SnakeSegment& prev = at(index - 1);
  const SnakeSegment& self = at(index);
  const SnakeSegment& next = at(index + 1);
  const int d1x = self.x - prev.x, d1y = self.y - prev.y;
  const int d2x = next.x - self.x, d2y = next.y - self.y;
  if (d1x == d2x && d1y == d2y) return Basic(prev, self);
  // A corner is named after the two sides its neighbours lie on, whichever of them comes first.
  // With prev (3, 2), self (3, 1) and next (2, 1) the steps are (0, -1) and (-1, 0): one neighbour
  // above, one to the left, so UpLeft.
  if ((d1y < 0 && d2x > 0) || (d1x < 0 && d2y > 0)) return SnakeDirection::UpRight;
  if ((d1y < 0 && d2x < 0) || (d1x > 0 && d2y > 0)) return SnakeDirection::UpLeft;
  if ((d2x > 0 && d1y > 0) || (d1x < 0 && d2y < 0)) return SnakeDirection::DownRight;
  if ((d2x < 0 && d1y > 0) || (d2y < 0 && d1x > 0)) return SnakeDirection::DownLeft;
  // Reached when the steps are neither equal nor a bend, for example when next lies on the same
  // cell as prev.
  return Basic(prev, self);
}

// The index must lie within the body; both callers keep it below the length.
void MiniGame68SnakeRenderer::Place(MiniGame68SnakePart& part, const Snake& snake, int index) const {
  const SnakeSegment& s = snake.body[static_cast<std::size_t>(index)];
  // During a slide the display position lies between two cells; before the first one is set, the
  // part goes straight to its cell.
  if (s.isDisplayPositionInitialized) {
    part.SetXY(s.displayX, s.displayY);
  } else {
    const auto [px, py] = MiniGame68Helper::GridToScreenPositionFixed(s.x, s.y, gameLogic->MapWidth(), gameLogic->MapHeight(),
                                                                      gameArea->Width(), gameArea->Height());
    part.SetXY(px, py);
  }
  const SnakeDirection d = CalculateSegmentDirection(snake, index);
  const int last = snake.Length() - 1;
  const bool head = index == 0;
  const bool tail = !head && index == last;
  // The facing is set only when the part's class fits its place in the snake, as head, tail and
  // body parts choose their pages differently.
  if ((head && dynamic_cast<MiniGame68SnakeHead*>(&part)) || (tail && dynamic_cast<MiniGame68SnakeTail*>(&part)) ||
      (!head && !tail && dynamic_cast<MiniGame68SnakeBody*>(&part)))
    part.SetDirection(d);
}

void MiniGame68SnakeRenderer::UpdateSnakeRender(const Snake* snake) {
  if (!snake || snake->body.empty() || !isInitialized || !gameArea) return;
  const int n = snake->Length();
  // The length decides which index is the tail, so growth replaces all parts: the former tail's
  // index now needs a body part.
  if (PartCount() != n) {
    RemoveParts();
    for (int i = 0; i < n; ++i) {
      std::shared_ptr<MiniGame68SnakePart> part;
      // Tested before the tail, so a snake of one segment is drawn as a head.
      if (i == 0) {
        part = MiniGame68SnakeHead::CreateSnakeHead();
      } else if (i == n - 1) {
        part = MiniGame68SnakeTail::CreateSnakeTail();
      } else {
        part = MiniGame68SnakeBody::CreateSnakeBody();
      }
      if (!part) {
        core::Log::Warn("[MiniGame68] snake part " + std::to_string(i) + " could not be created");
        continue;
      }
      part->segmentIndex = i;
      // Placed before it joins the playfield, so it does not appear at a default position first.
      Place(*part, *snake, i);
      gameArea->AddChild(part);
      snakePartComponentsByIndex[i] = part;
    }
  }
  // With an unchanged length this is the whole refresh, moving the existing parts along the slide.
  for (auto& [i, part] : snakePartComponentsByIndex)
    if (part && i < n) Place(*part, *snake, i);
  // New parts are added head first, which would leave the head under the others; the last index
  // draws it over them.
  if (MiniGame68SnakePart* head = Part(0)) gameArea->SetChildIndex(head, gameArea->NumChildren() - 1);
}

// Updates do nothing after this until Initialize is called again.
void MiniGame68SnakeRenderer::Dispose() {
  RemoveParts();
  isInitialized = false;
}

}  // namespace minigame::mg68
