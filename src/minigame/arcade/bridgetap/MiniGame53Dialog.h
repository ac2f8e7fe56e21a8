// Mini-game 53, the bridge tap: every tap on the playfield shows the next hidden plank of the
// bridge; once the last plank is in place the car drives across and the level is won. No timer
// and no way to lose; every level plays the planks of the package. The run state lives in
// MiniGame53Helper.
#pragma once

#include <cstdint>
#include <string>

#include "minigame/arcade/ArcadeGameDialog.h"

namespace platform {
class GLoader;
class GTextField;
}  // namespace platform

namespace minigame::mg53 {

class MiniGame53Dialog : public ArcadeGameDialog {
 public:
  static constexpr int kPlanks = 8;

  ~MiniGame53Dialog() override;
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  void OnClose() override;
  std::string BindClassName() const override { return "MiniGame53Dialog"; }

  // The planks "bridge1" .. "bridge8" that the package has, hidden, in number order.
  void InitData();
  void OnClickBg();

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _levelLabel = nullptr;
  platform::GLoader* _click = nullptr;
  platform::GObject* _car = nullptr;
  std::int32_t _curLevel = 0;

 private:
  void ReleaseHelper();
  bool holdsHelper_ = false;
};

}  // namespace minigame::mg53
