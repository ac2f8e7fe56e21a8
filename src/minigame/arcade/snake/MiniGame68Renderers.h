// The gravity snake drawn on the playfield: the component classes of the package "MiniGame68"
// (terrain block, apple, head, body and tail parts), the map renderer that places a block for
// every cell with a height and an apple on every free apple cell, and the snake renderer that
// places one part per segment at the segment's display position and turns it to follow the
// body. Children of the playfield, bottom to top: blocks, apples, body and tail, the head.
#pragma once

#include <map>
#include <memory>

#include "minigame/arcade/snake/MiniGame68Logic.h"
#include "platform/uitk/GObject.h"

namespace minigame::mg68 {

// The facing of a part, in grid terms (up is toward higher rows).
enum class SnakeDirection : std::int32_t {
  Up = 0,
  Right = 1,
  Down = 2,
  Left = 3,
  UpRight = 4,
  DownRight = 5,
  DownLeft = 6,
  UpLeft = 7
};

class MiniGame68TerrainBlock : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame68/TerrainBlock";
  static std::shared_ptr<MiniGame68TerrainBlock> CreateTerrainBlock();
  int terrainHeight = 0;
  GridPos gridPosition;
};

class MiniGame68Apple : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame68/Apple";
  static std::shared_ptr<MiniGame68Apple> CreateApple();
  void MarkAsEaten();
  void Reset();
  GridPos gridPosition;
  bool isEaten = false;
};

// What the three snake parts share: the "direction" controller and the segment shown.
class MiniGame68SnakePart : public platform::GComponent {
 public:
  void ConstructFromResource() override;
  virtual void SetDirection(SnakeDirection direction) = 0;
  platform::Controller* _direction = nullptr;
  SnakeDirection currentDirection = SnakeDirection::Right;
  int segmentIndex = 0;

 protected:
  void SelectPage(int page);
};

class MiniGame68SnakeHead : public MiniGame68SnakePart {
 public:
  static constexpr const char* kUrl = "ui://MiniGame68/SnakeHead";
  static std::shared_ptr<MiniGame68SnakeHead> CreateSnakeHead();
  // Pages 0 to 3; any other facing shows page 1.
  void SetDirection(SnakeDirection direction) override;
};

class MiniGame68SnakeBody : public MiniGame68SnakePart {
 public:
  static constexpr const char* kUrl = "ui://MiniGame68/SnakeBody";
  static std::shared_ptr<MiniGame68SnakeBody> CreateSnakeBody();
  // All eight pages.
  void SetDirection(SnakeDirection direction) override;
};

class MiniGame68SnakeTail : public MiniGame68SnakePart {
 public:
  static constexpr const char* kUrl = "ui://MiniGame68/SnakeTail";
  static std::shared_ptr<MiniGame68SnakeTail> CreateSnakeTail();
  void SetDirection(SnakeDirection direction) override;
};

// The package item classes, once per process.
void RegisterMiniGame68Items();

class MiniGame68MapRenderer {
 public:
  MiniGame68MapRenderer(platform::GComponent* gameArea, MiniGame68Logic* gameLogic);
  ~MiniGame68MapRenderer();
  void Initialize();
  void RemoveApple(GridPos position);
  void Dispose();
  bool IsInitialized() const { return isInitialized; }
  const std::map<GridPos, std::shared_ptr<MiniGame68TerrainBlock>>& Terrain() const { return terrainComponents; }
  const std::map<GridPos, std::shared_ptr<MiniGame68Apple>>& Apples() const { return appleComponents; }

 private:
  void DrawMap();
  platform::GComponent* gameArea;
  MiniGame68Logic* gameLogic;
  std::map<GridPos, std::shared_ptr<MiniGame68TerrainBlock>> terrainComponents;
  std::map<GridPos, std::shared_ptr<MiniGame68Apple>> appleComponents;
  bool isInitialized = false;
};

class MiniGame68SnakeRenderer {
 public:
  MiniGame68SnakeRenderer(platform::GComponent* gameArea, MiniGame68Logic* gameLogic);
  ~MiniGame68SnakeRenderer();
  void Initialize();
  void UpdateSnakeRender(const Snake* snake);
  void Dispose();
  bool IsInitialized() const { return isInitialized; }
  // The part shown for segment index i, or null.
  MiniGame68SnakePart* Part(int index) const;
  int PartCount() const { return static_cast<int>(snakePartComponentsByIndex.size()); }

  // The facing of segment `index`.
  static SnakeDirection CalculateSegmentDirection(const Snake& snake, int index);

 private:
  void Place(MiniGame68SnakePart& part, const Snake& snake, int index) const;
  void RemoveParts();
  platform::GComponent* gameArea;
  MiniGame68Logic* gameLogic;
  std::map<int, std::shared_ptr<MiniGame68SnakePart>> snakePartComponentsByIndex;
  bool isInitialized = false;
};

}  // namespace minigame::mg68
