// Number tiles in five slots: the tiles 3, 3, 6, 6 and 12 are dragged into five slots; a
// tile dropped over a free slot (rectangles overlapping, touching edges not) snaps there for
// good, any other drop sends it back to its start. Five placed tiles are judged once, slot 1
// to 5 against 6, 3, 12, 3, 6: right wins, wrong loses; the result shows a second later.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "minigame/boards/BoardGameDialog.h"
#include "platform/engine/Vector.h"

namespace platform {
class GLoader;
}  // namespace platform

namespace minigame {

class MiniGame62Dialog : public BoardGameDialog {
 public:
  static constexpr std::array<int, 5> kExpected = {6, 3, 12, 3, 6};
  static constexpr double kResultSeconds = 1.0;

  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  std::string BindClassName() const override { return "MiniGame62Dialog"; }

  void OnDragEnd(platform::EventContext& context);
  // Overlap of the two rectangles (position minus size times pivot); touching edges do not.
  static bool CheckCollision(const platform::GObject* gobj1, const platform::GObject* gobj2);
  // The first slot (1 to 5) that differs from the expected value, 0 when all match.
  static int FirstWrongSlot(const std::map<int, int>& pos2Number);
  void SetGameResult(bool isWin);
  // The value a tile carries (its user data), 0 when none.
  static int TileValue(const platform::GObject* tile);

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _levelLabel = nullptr;
  platform::GObject* _3 = nullptr;
  platform::GObject* _3_1 = nullptr;
  platform::GObject* _6 = nullptr;
  platform::GObject* _6_1 = nullptr;
  platform::GObject* _12 = nullptr;
  std::array<platform::GLoader*, 5> _pos{};
  std::map<const platform::GObject*, platform::Vector2> _initPositions;
  std::map<int, int> _pos2Number;
  bool _isEnd = false;
};

}  // namespace minigame
