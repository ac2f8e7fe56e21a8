// The relic summoning screen: one relic draw pool per season, drawn once (free, for an advert or
// paid) or UpTimes times, or from the accumulated points, with a box-opening effect whose colour
// follows the best relic quality among the rewards. The draws go through DrawCardHelper with
// CurrentPool set, so the ten-draw results reveal them; the skip box (_chooseBtn) turns the box
// effect and the result wait off. The chances open "RelicProbabilityDialog" by row name
// through IDrawChanceView.
//
//   hero::OpenDialogAs<commerce::IRelicDrawView>("RelicDrawDialog", [](auto& d) { d.Assign(71); });
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "commerce/RelicDialog.h"
#include "net/messages/enums.pb.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"

namespace platform {
class TimerHandle;
}
namespace widget {
class MoneyResWidget;
}

namespace commerce {

class DrawBtn;
class DrawExtraBtn;

// A chance list as the draw screens open it: one row per desc entry, an item cell of the item id
// written in desc[i] titled desc2[i] followed by "%".
class IDrawChanceView {
 public:
  virtual ~IDrawChanceView() = default;
  virtual void Assgin(const std::vector<std::string>& desc, const std::vector<std::string>& desc2) = 0;
};

class RelicDrawDialog : public ui::UIDialog, public IRelicDrawView {
 public:
  static constexpr const char* kChanceDialog = "RelicProbabilityDialog";

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RelicDrawDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClose() override;

  // Shows the pool with the season marker.
  void Assign(std::int32_t poolId) override;
  void Show();
  void ShowSeason();
  void ClickOne();
  void ClickTen();
  void AdAward();
  void ClickStore();
  void ClickRules();
  void ClickChances();
  // The box-opening effect of the latest rewards.
  void PlayBox();
  // The highest Quality among relic and relic chip rewards of the latest push; 1 without any.
  static std::int32_t BestRelicQuality(core::GameAgentBase& agent);
  bool SkipEffect() const { return _chooseBtn && _chooseBtn->Selected(); }

  std::int32_t _drawPoolId = 1;
  double _MaxNum = 0;
  bool isMax = false;
  // The box effect resource last loaded ("" when the quality named none).
  std::string _vfxRes;

  platform::GButton* _chooseBtn = nullptr;
  platform::GObject* _box = nullptr;
  platform::GLoader3D* _vfx = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  std::shared_ptr<DrawBtn> _oneBtn;
  std::shared_ptr<DrawBtn> _tenBtn;
  std::shared_ptr<DrawExtraBtn> _store;
  platform::GTextField* _num = nullptr;
  platform::Controller* _limit = nullptr;
  platform::GComponent* _adComp = nullptr;
  platform::GButton* _infoBtn = nullptr;
  platform::GButton* _btnInfo = nullptr;
  platform::Controller* _season = nullptr;

 private:
  void SendDraw(std::int32_t count, pbproto::DrawUseType useType);
  std::shared_ptr<platform::TimerHandle> _boxTimer;
};

std::vector<ui::DialogType> RelicDrawDialogTypes();

}  // namespace commerce
