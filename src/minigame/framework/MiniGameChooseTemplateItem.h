// One line of a mini-game's level choice: the poster, the level's reward items, its name, the
// lock text, the entry button that starts the game at that level and the button that draws a
// passed level's reward. Line states (pages of "_state"): 0 locked, 1 the next level to play,
// 2 passed and drawn, 3 passed and not drawn.
//
//   item.BindButton(component);
//   item.Assgin(row, curLevel, curDrawLevel, gameId, awardId, onGoPack);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace config {
struct MiniGameAward;
}
namespace platform {
class Controller;
class GButton;
class GComponent;
class GLoader;
class GTextField;
}  // namespace platform
namespace widget {
class IdNumItemList;
}

namespace minigame {

class MiniGameChooseTemplateItem {
 public:
  using GoPack = std::function<void(std::int32_t level)>;

  // Binds the line's controls by child name; entry and draw clicks call Go and Get.
  void BindButton(platform::GComponent* component);
  void Go();
  // A draw request, sent only when the stored DrawLevel is below this level.
  void Get();
  void Assgin(const config::MiniGameAward* cfgOne, std::int32_t curLevel, std::int32_t curDrawLevel, std::int32_t gameID,
              std::int32_t awardId, GoPack onGoPack);
  // LevelIcon of the row, or "ui://<first package of the UIName's dialog>/imgposter" without one.
  static std::string GetBackgroundImage(std::int32_t gameID);
  // The award row of `level` among the rows of `awardId`, looked up in the loaded table.
  static const config::MiniGameAward* AwardRow(std::int32_t awardId, std::int32_t level);

  int State() const { return state_; }

  platform::GComponent* _component = nullptr;
  platform::GLoader* _imgPoster = nullptr;
  std::shared_ptr<widget::IdNumItemList> _list;
  platform::GTextField* _txtName = nullptr;
  platform::GTextField* _txtLockDesc = nullptr;
  platform::GButton* _btnEntry = nullptr;
  platform::GButton* _get = nullptr;
  platform::Controller* _state = nullptr;
  // The line's level (0: none); the taps look its award row up, so a level a reload took away
  // neither starts nor draws.
  std::int32_t _level = 0;
  std::int32_t _gameAwardId = 0;
  GoPack _onGoPack;

 private:
  int state_ = 0;
};

}  // namespace minigame
