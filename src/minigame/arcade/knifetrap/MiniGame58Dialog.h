// Mini-game 58, the knife trap: ten monsters are spawned one after another at a fixed point and
// walk across the playfield in a straight line; whenever the knife's cutting point comes within
// reach of the trap point, every monster standing within reach of it is cut. When the tenth
// monster has been spawned and none is left walking, the level is won (it cannot be lost; the
// cuts do not count). The steps and the spawn waits come from client parameters.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "minigame/arcade/ArcadeGameDialog.h"
#include "platform/engine/Vector.h"

namespace platform {
class GTextField;
}  // namespace platform

namespace minigame::mg58 {

class MiniGame58Dialog : public ArcadeGameDialog {
 public:
  static constexpr const char* kPackage = "MiniGame58";
  static constexpr const char* kMonster = "Unit_monster";
  static constexpr int kMonsters = 10;
  // Monsters at or past these lines have left the playfield.
  static constexpr float kLeftX = -186;
  static constexpr float kBottomY = 1824;

  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnShow() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  std::string BindClassName() const override { return "MiniGame58Dialog"; }

  // Both client parameters are long enough: two steps, a wait for each of the ten monsters.
  static bool ParametersUsable();
  // The knife's cutting point in the root's coordinates.
  platform::Vector2 KnifePoint() const;
  const std::vector<std::shared_ptr<platform::GObject>>& Walking() const { return _itemMove; }
  // The parameters were refused at Assign: nothing walks, nothing is decided.
  bool Refused() const { return _refused; }

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _levelLabel = nullptr;
  platform::GComponent* _knife = nullptr;
  platform::GObject* _knifePoint = nullptr;
  platform::GObject* _colliderPoint = nullptr;
  bool _isGameOver = false;
  double _eps = 120;
  platform::Vector2 start{1191, 232};
  platform::Vector2 end{-188, 1825};
  int _tot = kMonsters;

 private:
  void SpawnNext();
  void KnifeTest();
  void RemoveLeft();
  void Walk();

  std::vector<std::shared_ptr<platform::GObject>> _itemMove;
  bool _usable = false;
  bool _refused = false;
  bool _spawnStarted = false;
};

}  // namespace minigame::mg58
