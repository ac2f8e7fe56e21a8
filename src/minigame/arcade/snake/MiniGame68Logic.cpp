/*
 * Runs the rules of a snake under gravity on a grid, without drawing or reading input. Loading a
 * level builds the cells and a new snake, SetGameAreaSize places it on the screen, and StartGame
 * opens it for moves. TryMoveSnake checks a direction, changes the cells at once and starts a
 * slide, which UpdateAnimation plays frame by frame. The grid therefore runs ahead of the display
 * positions kept in the segments. A win, a loss or the check for a trapped snake is noted in flags
 * during the move and acted on when the slide ends.
 */
#include "minigame/arcade/snake/MiniGame68Logic.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Log.h"

namespace minigame::mg68 {

// --- segments and snake ---------------------------------------------------------------

void SnakeSegment::PlaceAtRest(float px, float py) {
  // Display, start and target become equal, so no earlier slide can pull the part away again.
  displayX = startX = targetX = px;
  displayY = startY = targetY = py;
  animationProgress = 1;
  isDisplayPositionInitialized = true;
}

// A segment that has no display position yet jumps to the target. Any other slides from where it
// is drawn now, which can be in the middle of an unfinished slide.
void SnakeSegment::SetAnimationTarget(float px, float py) {
  if (!isDisplayPositionInitialized) {
    displayX = px;
    displayY = py;
    isDisplayPositionInitialized = true;
  }
  startX = displayX;
  startY = displayY;
  targetX = px;
  targetY = py;
  // A distance of 0.1 or less counts as arrived. After a flat move from rest just the head has a
  // way to go, as it starts on the old head's place; after a drop each segment's row has changed,
  // so all of them slide.
  animationProgress = std::abs(startX - targetX) + std::abs(startY - targetY) > 0.1f ? 0.0f : 1.0f;
}

void SnakeSegment::UpdateAnimation(float deltaTime, float duration) {
  if (animationProgress >= 1) return;
  if (isDisplayPositionInitialized) {
    // With a duration of 0.3 s, a step of 0.15 s adds 0.5, half of the way. The clamp keeps a long
    // frame from running past the target.
    const float p = std::clamp(animationProgress + deltaTime / duration, 0.0f, 1.0f);
    animationProgress = p;
    displayX = startX + (targetX - startX) * p;
    displayY = startY + (targetY - startY) * p;
    return;
  }
  if (targetX == 0 || targetY == 0) return;
  displayX = targetX;
  displayY = targetY;
  animationProgress = 1;
  isDisplayPositionInitialized = true;
}

// The body extends to the left of the head: start (2, 1) with length 2 gives (2, 1) and (1, 1).
// Neither bounds nor terrain are checked, so the level has to leave room.
void Snake::Initialize(int startX, int startY, int initialLength) {
  body.clear();
  for (int i = 0; i < initialLength; ++i) body.emplace_back(startX - i, startY, i);
}

// The old segments are renumbered first, so that segmentIndex keeps matching the place in body,
// with the head at 0.
void Snake::AddHeadSegment(int x, int y) {
  for (SnakeSegment& s : body) ++s.segmentIndex;
  body.insert(body.begin(), SnakeSegment(x, y, 0));
}

void Snake::RemoveTailSegment() {
  if (!body.empty()) body.pop_back();
}

void Snake::AddTailSegment(int x, int y) { body.emplace_back(x, y, Length()); }

// The tail counts too, so a move onto the cell the tail is about to leave is refused.
bool Snake::IsCollisionWithSelf(int x, int y) const {
  return std::any_of(body.begin(), body.end(), [x, y](const SnakeSegment& s) { return s.x == x && s.y == y; });
}

void Snake::InitializeDisplayPositions(int mapWidth, int mapHeight, float gameAreaWidth, float gameAreaHeight) {
  for (SnakeSegment& s : body) {
    const auto [px, py] =
        MiniGame68Helper::GridToScreenPositionFixed(s.x, s.y, mapWidth, mapHeight, gameAreaWidth, gameAreaHeight);
    s.PlaceAtRest(px, py);
  }
}

void Snake::StartMoveAnimation(int mapWidth, int mapHeight, float gameAreaWidth, float gameAreaHeight) {
  for (SnakeSegment& s : body) {
    const auto [px, py] =
        MiniGame68Helper::GridToScreenPositionFixed(s.x, s.y, mapWidth, mapHeight, gameAreaWidth, gameAreaHeight);
    s.SetAnimationTarget(px, py);
  }
}

void Snake::UpdateAnimation(float deltaTime, float duration) {
  for (SnakeSegment& s : body) s.UpdateAnimation(deltaTime, duration);
}

// A segment without a display position doesn't hold up the end of the slide, and an empty body
// counts as complete.
bool Snake::IsAnimationComplete() const {
  return std::all_of(body.begin(), body.end(),
                     [](const SnakeSegment& s) { return !s.isDisplayPositionInitialized || s.animationProgress >= 1; });
}

// --- levels ------------------------------------------------------------------------------

LevelConfig::LevelConfig() : initialSnakeLength(MiniGame68GameConfig::InitialSnakeLength) {}

// Columns 0 and 13 are walls over all 12 rows, since height 12 exceeds rows 0 to 11. The finish
// position just marks its cell; the win depends on the apples alone.
LevelConfig MiniGame68GameConfig::CreateDefaultLevel() {
  LevelConfig level;
  level.mapWidth = 14;
  level.mapHeight = 12;
  level.startPosition = {2, 1};
  level.finishPosition = {10, 7};
  level.initialSnakeLength = 2;
  for (int y = 0; y < 12; ++y) {
    level.terrainHeights[{0, y}] = 12;
    level.terrainHeights[{13, y}] = 12;
  }
  for (int x = 1; x <= 8; ++x) level.terrainHeights[{x, 0}] = 1;
  // Each row needs its own entry, because a cell is solid through its own height. Without the
  // entry for row 1 the upper half of the step would be open.
  for (int x = 9; x <= 12; ++x) {
    level.terrainHeights[{x, 0}] = 2;
    level.terrainHeights[{x, 1}] = 2;
  }
  for (GridPos p : {GridPos{5, 1}, GridPos{6, 1}, GridPos{7, 1}, GridPos{10, 6}, GridPos{10, 7}, GridPos{9, 7}, GridPos{6, 8}})
    level.apples.emplace_back(p, 1);
  return level;
}

LevelConfig MiniGame68GameConfig::CreateLevel2() {
  LevelConfig level;
  level.mapWidth = 22;
  level.mapHeight = 12;
  level.startPosition = {6, 11};
  level.finishPosition = {4, 9};
  level.initialSnakeLength = 2;
  auto& t = level.terrainHeights;
  for (int x = 4; x <= 6; ++x) t[{x, 10}] = 11;
  for (int y = 0; y <= 8; ++y) t[{4, y}] = 9;
  for (int x = 5; x <= 8; ++x) t[{x, 0}] = 1;
  t[{9, 0}] = 2;
  t[{9, 1}] = 2;
  // Row 0 gets no entry here, so this is a ledge with open cells beneath it.
  for (int x = 11; x <= 15; ++x) t[{x, 1}] = 2;
  for (int y = 1; y <= 9; ++y) t[{16, y}] = 10;
  // No cell is named twice by the calls below, so applesLeft starts at 135.
  auto apple = [&level](int x, int y) { level.apples.emplace_back(GridPos{x, y}, x == 13 ? 9 : y); };
  for (int x = 0; x <= 3; ++x)
    for (int y = 0; y < 12; ++y) apple(x, y);
  apple(5, 9);
  apple(6, 9);
  for (int y = 4; y <= 7; ++y) apple(13, y);
  apple(14, 3);
  apple(14, 4);
  for (int x = 9; x <= 21; ++x) {
    apple(x, 10);
    apple(x, 11);
  }
  for (int x = 17; x <= 21; ++x)
    for (int y = 0; y <= 9; ++y) apple(x, y);
  for (int x = 14; x <= 16; ++x) apple(x, 0);
  return level;
}

// --- helper --------------------------------------------------------------------------------

GridPos MiniGame68Helper::GetNewHeadPosition(GridPos p, Direction direction) {
  switch (direction) {
    case Direction::Up:
      return {p.x, p.y + 1};
    case Direction::Down:
      return {p.x, p.y - 1};
    case Direction::Left:
      return {p.x - 1, p.y};
    case Direction::Right:
      return {p.x + 1, p.y};
  }
  return p;
}

// Before the first move there is no last direction, and nothing counts as opposite.
bool MiniGame68Helper::IsOppositeDirection(Direction dir1, std::optional<Direction> dir2) {
  if (!dir2) return false;
  const auto pair = [&](Direction a, Direction b) { return (dir1 == a && *dir2 == b) || (dir1 == b && *dir2 == a); };
  return pair(Direction::Up, Direction::Down) || pair(Direction::Left, Direction::Right);
}

bool MiniGame68Helper::IsPositionBlockedByTerrain(int x, int y, const std::vector<GridCell>& gameMap, int mapWidth,
                                                  int mapHeight) {
  if (x < 0 || y < 0 || x >= mapWidth || y >= mapHeight) return false;
  // Cells are stored column by column, as in MiniGame68Logic::Cell: with 12 rows, (2, 1) is at 2 *
  // 12 + 1 = 25. The size check is needed because the map and its dimensions arrive as separate
  // arguments.
  const std::size_t i = static_cast<std::size_t>(x) * static_cast<std::size_t>(mapHeight) + static_cast<std::size_t>(y);
  return i < gameMap.size() && gameMap[i].height > y;
}

bool MiniGame68Helper::IsSnakeInBounds(const Snake* snake, int mapWidth, int mapHeight) {
  if (!snake) return true;
  return std::all_of(snake->body.begin(), snake->body.end(),
                     [&](const SnakeSegment& s) { return s.x >= 0 && s.y >= 0 && s.x < mapWidth && s.y < mapHeight; });
}

// Centres the map in the area and flips the rows, since grid rows grow upwards and screen y
// downwards. In a map of 12 rows, row 11 is at the top margin and row 0 eleven cells below it.
std::pair<float, float> MiniGame68Helper::GridToScreenPositionFixed(int gridX, int gridY, int mapWidth, int mapHeight,
                                                                    float gameAreaWidth, float gameAreaHeight) {
  const float x = (gameAreaWidth - CellSize * static_cast<float>(mapWidth)) / 2 + CellSize * static_cast<float>(gridX);
  const float y =
      (gameAreaHeight - CellSize * static_cast<float>(mapHeight)) / 2 + CellSize * static_cast<float>(mapHeight - 1 - gridY);
  return {x, y};
}

std::optional<Direction> MiniGame68Helper::GestureToDirection(float startX, float startY, float endX, float endY,
                                                              float minDistance) {
  const float dx = endX - startX;
  const float dy = endY - startY;
  if (std::sqrt(dx * dx + dy * dy) < minDistance) return std::nullopt;
  // The longer axis decides, and a tie goes to the vertical one: (40, 40) is Down.
  if (std::abs(dx) > std::abs(dy)) return dx > 0 ? Direction::Right : Direction::Left;
  return dy > 0 ? Direction::Down : Direction::Up;
}

// --- logic ---------------------------------------------------------------------------------

MiniGame68Logic& MiniGame68Logic::Instance() {
  static MiniGame68Logic* logic = new MiniGame68Logic();  // lives until the process ends
  return *logic;
}

// Level number 1 loads the second layout; any other number loads the default one.
void MiniGame68Logic::InitLevel(int levelNumber) {
  currentLevel = levelNumber == 1 ? MiniGame68GameConfig::CreateLevel2() : MiniGame68GameConfig::CreateDefaultLevel();
  InitializeGame();
}

void MiniGame68Logic::InitLevelConfig(LevelConfig level) {
  currentLevel = std::move(level);
  InitializeGame();
}

// Resets grid, snake, flags and state, but leaves the event subscribers alone. The new snake has
// no display positions until SetGameAreaSize or the first slide sets them.
void MiniGame68Logic::InitializeGame() {
  if (!currentLevel) {
    core::Log::Error("[MiniGame68] InitializeGame: no level");
    return;
  }
  const LevelConfig& level = *currentLevel;
  const int w = std::max(level.mapWidth, 0);
  const int h = std::max(level.mapHeight, 0);
  gameMap.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), GridCell{});
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      GridCell* c = Cell(x, y);
      c->x = x;
      c->y = y;
    }
  // Cell returns null outside the map, so terrain, start, finish and apples placed there are
  // skipped.
  for (const auto& [pos, height] : level.terrainHeights)
    if (GridCell* c = Cell(pos.x, pos.y)) c->height = height;
  if (GridCell* c = Cell(level.startPosition.x, level.startPosition.y)) c->isStartPoint = true;
  if (GridCell* c = Cell(level.finishPosition.x, level.finishPosition.y)) c->isFinishPoint = true;
  applesLeft = 0;
  for (const AppleConfig& a : level.apples) {
    GridCell* c = Cell(a.position.x, a.position.y);
    // An apple listed twice is counted once; otherwise applesLeft could never reach zero.
    if (!c || c->hasApple) continue;
    c->hasApple = true;
    ++applesLeft;
  }
  snake.emplace();
  snake->Initialize(level.startPosition.x, level.startPosition.y, level.initialSnakeLength);
  currentState = GameState::Ready;
  lastMoveDirection.reset();
  isAnimating = false;
  animationTimer = 0;
  isFallAnimation = willFailAfterAnimation = willWinAfterAnimation = shouldCheckTrappedAfterAnimation = false;
}

// A finished game stays finished: it has to be initialized again before it can start.
void MiniGame68Logic::StartGame() {
  if (currentState == GameState::Ready) currentState = GameState::Playing;
}

void MiniGame68Logic::SetGameAreaSize(float width, float height) {
  // If either side is zero or negative, both are replaced, so the defaults are used as a pair.
  if (width <= 0 || height <= 0) {
    width = MiniGame68GameConfig::DefaultAreaWidth;
    height = MiniGame68GameConfig::DefaultAreaHeight;
  }
  gameAreaWidth = width;
  gameAreaHeight = height;
  // Puts the segments at rest on their cells, which also cuts short a running slide.
  if (snake) snake->InitializeDisplayPositions(MapWidth(), MapHeight(), gameAreaWidth, gameAreaHeight);
}

GridCell* MiniGame68Logic::Cell(int x, int y) {
  if (!InMap(x, y)) return nullptr;
  return &gameMap[static_cast<std::size_t>(x) * static_cast<std::size_t>(MapHeight()) + static_cast<std::size_t>(y)];
}

const GridCell* MiniGame68Logic::GetCell(int x, int y) const {
  if (!InMap(x, y)) return nullptr;
  return &gameMap[static_cast<std::size_t>(x) * static_cast<std::size_t>(MapHeight()) + static_cast<std::size_t>(y)];
}

// Outside the map nothing is solid, so a snake that drops below row 0 finds no ground.
bool MiniGame68Logic::IsSolid(int x, int y) const {
  const GridCell* c = GetCell(x, y);
  return c && c->height > y;
}

bool MiniGame68Logic::IsSupported(const SnakeSegment& s) const { return s.y >= 1 && IsSolid(s.x, s.y - 1); }

bool MiniGame68Logic::HasAnySupport() const {
  if (!snake) return false;
  return std::any_of(snake->body.begin(), snake->body.end(), [this](const SnakeSegment& s) { return IsSupported(s); });
}

// The snake can raise its head as far as its length reaches from its lowest supported segment.
// With length 2 on row 1 the limit is row 1 + 2 - 1 = 2. Without support the limit is row 0.
int MiniGame68Logic::CalculateMaxReachableHeight() const {
  if (!snake) return 0;
  std::optional<int> lowest;
  for (const SnakeSegment& s : snake->body)
    if (IsSupported(s) && (!lowest || s.y < *lowest)) lowest = s.y;
  return lowest ? *lowest + snake->Length() - 1 : 0;
}

// TryMoveSnake and IsSnakeTrapped share these rules, so a snake counts as trapped exactly when
// each direction would be refused.
bool MiniGame68Logic::CanMoveInDirection(Direction direction) const {
  const SnakeSegment* head = snake ? snake->Head() : nullptr;
  if (!head) return false;
  if (snake->Length() > 1 && MiniGame68Helper::IsOppositeDirection(direction, lastMoveDirection)) return false;
  const GridPos next = MiniGame68Helper::GetNewHeadPosition({head->x, head->y}, direction);
  if (!InMap(next.x, next.y)) return false;
  if (snake->IsCollisionWithSelf(next.x, next.y)) return false;
  if (IsSolid(next.x, next.y)) return false;
  return next.y <= CalculateMaxReachableHeight();
}

// A running slide doesn't block a move; the caller has to pace the calls.
bool MiniGame68Logic::TryMoveSnake(Direction direction) {
  if (currentState != GameState::Playing || !snake || !snake->Head()) return false;
  if (!CanMoveInDirection(direction)) return false;
  const SnakeSegment& head = *snake->Head();
  ExecuteLogicalMove(MiniGame68Helper::GetNewHeadPosition({head.x, head.y}, direction), direction);
  StartMoveAnimation();
  return true;
}

std::pair<float, float> MiniGame68Logic::ScreenOf(int x, int y) const {
  return MiniGame68Helper::GridToScreenPositionFixed(x, y, MapWidth(), MapHeight(), gameAreaWidth, gameAreaHeight);
}

void MiniGame68Logic::ExecuteLogicalMove(GridPos newHeadPos, Direction direction) {
  // The display position is copied before AddHeadSegment, because inserting at the front can move
  // the elements that oldHead points to.
  const SnakeSegment* oldHead = snake->Head();
  const bool oldHeadShown = oldHead && oldHead->isDisplayPositionInitialized;
  const float oldX = oldHead ? oldHead->displayX : 0;
  const float oldY = oldHead ? oldHead->displayY : 0;
  snake->AddHeadSegment(newHeadPos.x, newHeadPos.y);
  if (DisplayReady()) {
    SnakeSegment& head = *snake->Head();
    // The new head starts where the old one is drawn, so it slides into its cell instead of
    // jumping there.
    if (oldHeadShown) {
      head.displayX = oldX;
      head.displayY = oldY;
      head.animationProgress = 0;
      head.isDisplayPositionInitialized = true;
    } else {
      const auto [px, py] = ScreenOf(head.x, head.y);
      head.PlaceAtRest(px, py);
    }
  }
  std::optional<GridPos> oldTail;
  if (snake->Length() >= 2) {
    // The cell is remembered because GrowAfterApple tries it first for the new tail.
    oldTail = GridPos{snake->Tail()->x, snake->Tail()->y};
    snake->RemoveTailSegment();
  }
  ApplyGravity();
  const SnakeSegment& head = *snake->Head();
  // A head that has left the map ends the move here, without apple, last direction or
  // OnSnakeMoved. The caller still starts the slide, and its frames send the event.
  if (!InMap(head.x, head.y)) {
    willFailAfterAnimation = true;
    return;
  }
  const GridPos headPos{head.x, head.y};
  // Gravity has already run, so the apple eaten is the one in the cell where the head lands, not
  // one passed on the way down.
  if (GridCell* cell = Cell(headPos.x, headPos.y); cell && cell->hasApple) {
    GrowAfterApple(oldTail);
    // Flag and counter change before the event, so listeners see the apple as gone.
    cell->hasApple = false;
    --applesLeft;
    OnAppleEaten.Invoke(headPos);
  }
  // A tail added by an apple has no display position yet and is placed on its cell at once, so it
  // doesn't slide.
  if (DisplayReady()) {
    for (std::size_t i = 1; i < snake->body.size(); ++i) {
      SnakeSegment& s = snake->body[i];
      if (s.isDisplayPositionInitialized) continue;
      const auto [px, py] = ScreenOf(s.x, s.y);
      s.PlaceAtRest(px, py);
    }
  }
  lastMoveDirection = direction;
  willFailAfterAnimation = !MiniGame68Helper::IsSnakeInBounds(&*snake, MapWidth(), MapHeight());
  // Eating the last apple sets the win even if part of the snake is outside the map;
  // UpdateAnimation looks at the win first.
  if (applesLeft <= 0) {
    willWinAfterAnimation = true;
  } else if (!willFailAfterAnimation && !willWinAfterAnimation) {
    shouldCheckTrappedAfterAnimation = true;
  }
  OnSnakeMoved.Invoke(*snake);
}

// The snake falls as one rigid body until at least one segment has ground: (4, 2), (3, 2) above a
// floor in row 0 needs one pass. Rows may turn negative, and the iteration limit ends a fall that
// meets no ground.
void MiniGame68Logic::ApplyGravity() {
  for (int i = 0; i < MiniGame68GameConfig::MaxGravityIterations; ++i) {
    if (HasAnySupport()) return;
    for (SnakeSegment& s : snake->body) --s.y;
  }
}

bool MiniGame68Logic::IsValidTailPosition(int x, int y) const {
  return InMap(x, y) && !snake->IsCollisionWithSelf(x, y) && !IsSolid(x, y) && y >= 1 && IsSolid(x, y - 1);
}

// Lets the old tail's cell sink in its column to the first row with solid ground beneath. From (4,
// 3) above a floor in row 0 the result is (4, 1).
GridPos MiniGame68Logic::CalculateValidTailPosition(GridPos oldTail) const {
  if (oldTail.y <= 0) return oldTail;
  for (int r = oldTail.y; r >= 1; --r)
    if (IsSolid(oldTail.x, r - 1)) return {oldTail.x, r};
  // No ground in this column; IsValidTailPosition rejects row 0, so the caller looks elsewhere.
  return {oldTail.x, 0};
}

// Tries below, left, right and above, in this order, and takes the first free cell with ground
// beneath it.
std::optional<GridPos> MiniGame68Logic::FindValidTailPositionNearSegment(const SnakeSegment& last) const {
  for (GridPos p :
       {GridPos{last.x, last.y - 1}, GridPos{last.x - 1, last.y}, GridPos{last.x + 1, last.y}, GridPos{last.x, last.y + 1}})
    if (IsValidTailPosition(p.x, p.y)) return p;
  return std::nullopt;
}

void MiniGame68Logic::GrowAfterApple(std::optional<GridPos> oldTail) {
  std::optional<GridPos> place;
  if (oldTail) {
    const GridPos dropped = CalculateValidTailPosition(*oldTail);
    if (IsValidTailPosition(dropped.x, dropped.y)) place = dropped;
  }
  if (!place && snake->Length() >= 2) place = FindValidTailPositionNearSegment(*snake->Tail());
  // The apple is still used up by the caller, even though the snake doesn't grow.
  if (!place) {
    core::Log::Warn("[MiniGame68] no free cell for the new tail; the snake keeps its length");
    return;
  }
  snake->AddTailSegment(place->x, place->y);
}

void MiniGame68Logic::StartMoveAnimation() {
  isAnimating = true;
  // The fall duration applies when the move loses the game; a drop that lands inside the map keeps
  // the move duration.
  isFallAnimation = willFailAfterAnimation;
  animationTimer = 0;
  snake->StartMoveAnimation(MapWidth(), MapHeight(), gameAreaWidth, gameAreaHeight);
}

void MiniGame68Logic::UpdateAnimation(float deltaTime) {
  if (!isAnimating || !snake) return;
  animationTimer += deltaTime;
  const float duration = isFallAnimation ? MiniGame68GameConfig::FallDuration : MiniGame68GameConfig::MoveDuration;
  snake->UpdateAnimation(deltaTime, duration);
  OnSnakeMoved.Invoke(*snake);
  // The timer also ends the slide when rounding leaves a segment's progress just below 1.
  if (!snake->IsAnimationComplete() && animationTimer < duration) return;
  // Cleared before GameOver, so listeners of the result find the slide already finished.
  isAnimating = false;
  animationTimer = 0;
  if (willWinAfterAnimation) {
    GameOver(true);
    willWinAfterAnimation = false;
  } else if (willFailAfterAnimation) {
    GameOver(false);
    willFailAfterAnimation = false;
  } else if (currentState == GameState::Playing && shouldCheckTrappedAfterAnimation) {
    CheckIfSnakeIsTrapped();
    shouldCheckTrappedAfterAnimation = false;
  }
}

bool MiniGame68Logic::IsSnakeTrapped() const {
  if (!snake || !snake->Head() || currentState != GameState::Playing) return false;
  // One possible direction is enough to go on.
  for (Direction d : {Direction::Up, Direction::Down, Direction::Left, Direction::Right})
    if (CanMoveInDirection(d)) return false;
  return true;
}

void MiniGame68Logic::CheckIfSnakeIsTrapped() {
  if (currentState == GameState::Playing && IsSnakeTrapped()) GameOver(false);
}

// The state changes before the event, so moves are already refused while listeners handle the
// result.
void MiniGame68Logic::GameOver(bool isVictory) {
  currentState = isVictory ? GameState::Victory : GameState::Failed;
  OnGameComplete.Invoke(isVictory);
}

}  // namespace minigame::mg68
