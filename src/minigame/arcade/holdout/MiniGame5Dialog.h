// Mini-game 5: a scene plays while money grows every second of server time; three tools may be
// bought with it (a tip either way). The level is won `GameOverTime` ms after `Assign`, whatever
// was bought; it cannot be lost, and leaving before the end reports nothing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "minigame/arcade/ArcadeGameDialog.h"

namespace platform {
class GButton;
class GList;
class GLoader;
class GLoader3D;
class GTextField;
class Transition;
}  // namespace platform

namespace minigame {

class MiniGame5Choose : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame5/MiniGame5_Choose";
  void ConstructFromResource() override;
  void Assign(std::int32_t money, const std::string& resUrl);

  platform::GTextField* _money = nullptr;
  platform::GLoader* _image = nullptr;
  platform::GButton* _upBtn = nullptr;
};

class MiniGame5Dialog : public ArcadeGameDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  std::string BindClassName() const override { return "MiniGame5Dialog"; }

  void RenderTool(int index, platform::GObject* cell);
  void Buy(int index);
  void RefreshMoney();

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _level = nullptr;
  platform::GTextField* _money = nullptr;
  platform::GList* _listChoose = nullptr;
  platform::GLoader* _bottom = nullptr;
  platform::GLoader* _middle = nullptr;
  platform::GLoader* _top = nullptr;
  platform::GLoader3D* _Pig = nullptr;
  platform::GLoader3D* _Bullet1 = nullptr;
  platform::GLoader3D* _Bullet2 = nullptr;
  platform::Transition* _t1 = nullptr;
  std::int32_t gameOverTime = 10000;
  std::int32_t allMoney = 0;
  std::int32_t oneSecond = 1;
  std::int64_t curTime = 0;
  bool isWin = false;
  std::int32_t oneSecondGetMoney = 0;
  std::array<std::int32_t, 3> moneyArray{0, 0, 0};
  std::array<std::string, 3> resArray;

 private:
  void Win();
  std::uint64_t play_ = 0;  // the play whose win timer may fire
};

void RegisterMiniGame5Items();

}  // namespace minigame
