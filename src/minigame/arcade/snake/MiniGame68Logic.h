// The gravity snake puzzle's model and rules: a side-view grid (x to the right, y upward from
// row 0 at the bottom), a snake steered one cell per move that then falls as one rigid body
// until a segment rests on terrain, apples that make it longer, and the two built-in levels.
// A move's outcome (won, lost, or the trapped test) is decided when the move runs and applied
// when its slide ends. Nothing here knows the screen; the display fields of the segments are
// kept for the renderers.
//
//   MiniGame68Logic& logic = MiniGame68Logic::Instance();
//   logic.InitLevel(0);
//   logic.StartGame();
//   logic.TryMoveSnake(Direction::Right);
//   logic.UpdateAnimation(dt);   // every frame; OnGameComplete fires when a slide ends the level
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/engine/Event.h"

namespace minigame::mg68 {

// A cell of the grid.
struct GridPos {
  int x = 0;
  int y = 0;
  GridPos() = default;
  GridPos(int x_, int y_) : x(x_), y(y_) {}
  friend bool operator==(const GridPos& a, const GridPos& b) { return a.x == b.x && a.y == b.y; }
  friend bool operator<(const GridPos& a, const GridPos& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; }
};

enum class Direction : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };
enum class GameState : std::int32_t { Ready = 0, Playing = 1, Victory = 2, Failed = 3 };

struct GridCell {
  int x = 0;
  int y = 0;
  // Solid terrain exactly when height > y; only the cell's own value counts.
  int height = 0;
  bool hasApple = false;
  bool isFinishPoint = false;
  bool isStartPoint = false;
};

struct SnakeSegment {
  int x = 0;
  int y = 0;
  int segmentIndex = 0;
  // Where the part is drawn now, where its slide began and where it ends, in playfield units.
  float displayX = 0, displayY = 0, startX = 0, startY = 0, targetX = 0, targetY = 0;
  // 0 to 1; 1 is at rest.
  float animationProgress = 1;
  bool isDisplayPositionInitialized = false;

  SnakeSegment() = default;
  SnakeSegment(int x_, int y_, int index) : x(x_), y(y_), segmentIndex(index) {}

  // At rest on (x, y) of the playfield.
  void PlaceAtRest(float px, float py);
  // Starts a slide from the current display position to the point.
  void SetAnimationTarget(float px, float py);
  // Advances the slide by deltaTime / duration.
  void UpdateAnimation(float deltaTime, float duration);
};

class Snake {
 public:
  std::vector<SnakeSegment> body;

  SnakeSegment* Head() { return body.empty() ? nullptr : &body.front(); }
  const SnakeSegment* Head() const { return body.empty() ? nullptr : &body.front(); }
  SnakeSegment* Tail() { return body.empty() ? nullptr : &body.back(); }
  const SnakeSegment* Tail() const { return body.empty() ? nullptr : &body.back(); }
  int Length() const { return static_cast<int>(body.size()); }

  // Flat, head on the start cell, body to the left.
  void Initialize(int startX, int startY, int initialLength);
  void AddHeadSegment(int x, int y);
  void RemoveTailSegment();
  void AddTailSegment(int x, int y);
  // Any segment, the tail included, on (x, y).
  bool IsCollisionWithSelf(int x, int y) const;

  // Display of the segments (playfield units).
  void InitializeDisplayPositions(int mapWidth, int mapHeight, float gameAreaWidth, float gameAreaHeight);
  void StartMoveAnimation(int mapWidth, int mapHeight, float gameAreaWidth, float gameAreaHeight);
  void UpdateAnimation(float deltaTime, float duration);
  // Every initialized segment at rest.
  bool IsAnimationComplete() const;
};

struct AppleConfig {
  GridPos position;
  // Carried by the level data; no rule reads it.
  int height = 0;
  AppleConfig() = default;
  AppleConfig(GridPos p, int h) : position(p), height(h) {}
};

struct LevelConfig {
  int mapWidth = 0;
  int mapHeight = 0;
  GridPos startPosition;
  GridPos finishPosition;
  int initialSnakeLength;
  std::vector<AppleConfig> apples;
  std::map<GridPos, int> terrainHeights;

  LevelConfig();
};

struct MiniGame68GameConfig {
  static constexpr float MoveCooldown = 0.3f;
  static constexpr int InitialSnakeLength = 2;
  static constexpr int MaxGravityIterations = 20;
  static constexpr int MaxInputBufferSize = 3;
  static constexpr float MoveDuration = 0.3f;
  static constexpr float FallDuration = 0.5f;
  // Playfield size used when the given one is empty.
  static constexpr float DefaultAreaWidth = 880;
  static constexpr float DefaultAreaHeight = 1920;

  // The first level, played for every level number but 1.
  static LevelConfig CreateDefaultLevel();
  // The second level (level number 1).
  static LevelConfig CreateLevel2();
};

class MiniGame68Helper {
 public:
  static constexpr float CellSize = 58;

  static GridPos GetNewHeadPosition(GridPos currentPos, Direction direction);
  // False without a last move; true for Up/Down and Left/Right in either order.
  static bool IsOppositeDirection(Direction dir1, std::optional<Direction> dir2);
  static bool IsPositionBlockedByTerrain(int x, int y, const std::vector<GridCell>& gameMap, int mapWidth, int mapHeight);
  static bool IsSnakeInBounds(const Snake* snake, int mapWidth, int mapHeight);
  // The playfield position (top-left, y downward) of a cell, the grid centred in the playfield.
  static std::pair<float, float> GridToScreenPositionFixed(int gridX, int gridY, int mapWidth, int mapHeight, float gameAreaWidth,
                                                           float gameAreaHeight);
  // The direction of a swipe in stage pixels (y downward), none below `minDistance`.
  static std::optional<Direction> GestureToDirection(float startX, float startY, float endX, float endY, float minDistance);
};

class MiniGame68Logic {
 public:
  // The one logic of the process.
  static MiniGame68Logic& Instance();

  void InitLevel(int levelNumber);
  // Builds map and snake from the current level; Ready. Without a level: an error, nothing changes.
  void InitializeGame();
  // Starts a level built from `level` (tests and tools).
  void InitLevelConfig(LevelConfig level);
  void StartGame();
  void SetGameAreaSize(float width, float height);
  // One step; false when refused (nothing changed).
  bool TryMoveSnake(Direction direction);
  void UpdateAnimation(float deltaTime);
  void CheckTrappedImmediately() { CheckIfSnakeIsTrapped(); }
  void SetShouldCheckTrappedAfterAnimation(bool shouldCheck) { shouldCheckTrappedAfterAnimation = shouldCheck; }
  // The cell, or null outside the map.
  const GridCell* GetCell(int x, int y) const;

  const Snake* CurrentSnake() const { return snake ? &*snake : nullptr; }
  const std::vector<GridCell>& CurrentMap() const { return gameMap; }
  GameState CurrentState() const { return currentState; }
  bool IsAnimating() const { return isAnimating; }
  int MapWidth() const { return currentLevel ? currentLevel->mapWidth : 0; }
  int MapHeight() const { return currentLevel ? currentLevel->mapHeight : 0; }
  float GameAreaWidth() const { return gameAreaWidth; }
  float GameAreaHeight() const { return gameAreaHeight; }
  std::optional<Direction> LastMoveDirection() const { return lastMoveDirection; }
  int ApplesLeft() const { return applesLeft; }

  // The level's lowest supported row + Length - 1; 0 without support or snake.
  int CalculateMaxReachableHeight() const;
  bool HasAnySupport() const;
  bool IsSnakeTrapped() const;

  platform::Event<bool> OnGameComplete;
  platform::Event<GridPos> OnAppleEaten;
  platform::Event<const Snake&> OnSnakeMoved;

 private:
  bool InMap(int x, int y) const { return x >= 0 && y >= 0 && x < MapWidth() && y < MapHeight(); }
  GridCell* Cell(int x, int y);
  bool IsSolid(int x, int y) const;
  bool IsSupported(const SnakeSegment& s) const;
  // Checks 3 to 7 of a move.
  bool CanMoveInDirection(Direction direction) const;
  void ExecuteLogicalMove(GridPos newHeadPos, Direction direction);
  void StartMoveAnimation();
  void ApplyGravity();
  bool IsValidTailPosition(int x, int y) const;
  GridPos CalculateValidTailPosition(GridPos oldTail) const;
  std::optional<GridPos> FindValidTailPositionNearSegment(const SnakeSegment& last) const;
  void GrowAfterApple(std::optional<GridPos> oldTail);
  void CheckIfSnakeIsTrapped();
  void GameOver(bool isVictory);
  bool DisplayReady() const { return gameAreaWidth > 0 && gameAreaHeight > 0; }
  std::pair<float, float> ScreenOf(int x, int y) const;

  std::vector<GridCell> gameMap;  // [x * mapHeight + y]
  std::optional<Snake> snake;
  GameState currentState = GameState::Ready;
  std::optional<LevelConfig> currentLevel;
  std::optional<Direction> lastMoveDirection;
  bool isAnimating = false;
  float animationTimer = 0;
  bool isFallAnimation = false;
  bool willFailAfterAnimation = false;
  bool willWinAfterAnimation = false;
  bool shouldCheckTrappedAfterAnimation = false;
  float gameAreaWidth = 0;
  float gameAreaHeight = 0;
  int applesLeft = 0;
};

}  // namespace minigame::mg68
