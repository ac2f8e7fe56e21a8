// Police and thieves river crossing: three officers and three thieves start on the left bank;
// a two-seat boat carries them. A tap on a person on the boat's bank seats them, a tap on the
// boat crosses ("move" forward from the left, backward from the right) and everybody aboard
// lands on the lowest free places of the arrival bank. Lost as soon as two thieves sit in the
// boat or a bank holds only thieves; won when all six stand on the right bank.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "minigame/framework/MiniGameTemplateDialog.h"

namespace platform {
class Controller;
class GComponent;
class GLoader;
class GTextField;
class Transition;
}  // namespace platform

namespace minigame {

class MiniGame50Dialog : public MiniGameTemplateDialog {
 public:
  enum class role { police = 0, thief = 1 };

  class People {
   public:
    People(role r, std::string side, int slot, std::string url)
        : Role(r), Side(std::move(side)), Slot(slot), Url(std::move(url)) {}
    role Role;
    std::string Side;
    int Slot;
    std::string Url;
  };

  template <class A, class B>
  struct pair {
    pair(A a, B b) : first(a), second(b) {}
    A first;
    B second;
  };
  using Place = pair<platform::GLoader*, bool>;

  static constexpr const char* kPoliceUrl = "ui://MiniGame50/police";
  static constexpr const char* kThiefUrl = "ui://MiniGame50/thief";

  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  void Close() override;
  std::string BindClassName() const override { return "MiniGame50Dialog"; }

  void OnClickPeople(platform::GLoader* tapped);
  void GoToBoat(People& p);
  void BoatCanMove();
  void BoatOnShore();
  bool CheckGameLose();
  bool CheckBoat() const;
  bool CheckLeftSide() const;
  bool CheckRightSide() const;
  bool CheckGameWin() const;
  void SetGameResult(bool isWin);

  platform::GComponent* widget = nullptr;
  platform::GComponent* _boat = nullptr;
  platform::Transition* _move = nullptr;
  platform::Controller* _size = nullptr;
  platform::GTextField* _levelLabel = nullptr;
  bool _isGameOver = false;
  std::string _boatSide;
  std::vector<People> _people;
  std::vector<Place> _leftSide;
  std::vector<Place> _rightSide;
  std::vector<Place> _onBoat;

 private:
  bool OnlyThieves(const std::string& side) const;
  std::vector<Place>& Bank(const std::string& side) { return side == "left" ? _leftSide : _rightSide; }
};

}  // namespace minigame
