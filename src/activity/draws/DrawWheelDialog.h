// The turntable screen and its grand-prize picker. DrawWheelDialog shows the wheel, the spin
// cost, the floor, the recharge track and the time left; a spin is sent through the turntable
// model, the wheel runs to the prize the server chose (DrawWheelSlots), the won slot's effect
// plays and the reward dialog opens with the spin's rewards. After DrawWheelSkipTimes spins the
// player may switch the wheel's run off ("DrawWheelSkip", kept per user). The reward list of a
// spin comes as its own push: when it is not there yet at the end of the win effect, the screen
// waits for it up to kRewardWaitSeconds. DrawWheelChooseDialog lists the floor's grand-prize
// candidates and sends the choice.
//
//   ui::UIHelper::OpenDialog<activity::DrawWheelDialog>("DrawWheelDialog", std::any(activity::ActParam(31, 1)));
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/draws/DrawWheelData.h"
#include "activity/draws/DrawWheelSlots.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace config {
class ActivityTurntableItem;
}
namespace item {
class UnitItem;
}
namespace widget {
class MoneyResItem;
class TimeFieldCountDown;
class UnitConsumeAsset;
}  // namespace widget

namespace activity {

class DrawWheelDialog : public ui::UIDialog {
 public:
  static constexpr int MaxSlots = DrawWheelSlots::kMaxSlots;
  static constexpr const char* SKipKey = "DrawWheelSkip";
  // How long the win sequence waits for a spin's reward push that has not come yet.
  static constexpr double kRewardWaitSeconds = 3.0;

  std::string BindClassName() const override { return "DrawWheelDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClose() override;

  void Refresh();
  void RefreshPay();
  void SetMoney();
  void SetSlots();
  void SetSkipBtn();
  void OnSkipChanged();
  void OnClickPayAward();
  void OnClickHelp();
  void OnClickChoose();
  void OnClickDraw();
  void OnDrawResult(std::optional<pbproto::TurntableSelectEnd> prize);
  void OnAnimationEnd(int resultIndex);
  void TimeOut();
  // The wheel runs or the win sequence plays: spin, picker and slot refresh wait.
  bool Busy() const;

  platform::GButton* _btnClose = nullptr;
  platform::GButton* _btnDraw = nullptr;
  platform::GButton* _btnHelp = nullptr;
  platform::GButton* _btnChoose = nullptr;
  platform::GButton* _btnSkip = nullptr;
  platform::GTextField* _txtSkipTips = nullptr;
  platform::GTextField* _txtTurn = nullptr;
  platform::GProgressBar* _progress = nullptr;
  platform::GTextField* _txtPayTips = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _txtTime;
  platform::GLoader* _awardIcon = nullptr;
  widget::MoneyResItem* _moneyRes = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _consumeAsset;
  DrawWheelSlotItem* _masterSlot = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _payState = nullptr;
  platform::Controller* _skipState = nullptr;
  platform::GLoader3D* _masterVFX = nullptr;
  platform::GLoader3D* _normalVFX = nullptr;
  platform::GLoader3D* _wheelVFX = nullptr;
  platform::Controller* _drawRedDot = nullptr;

  std::unique_ptr<DrawWheelSlots> _drawWheelSlots;
  std::int32_t _seasonId = 0;
  std::int32_t _subID = 0;
  DrawWheelData* _data = nullptr;
  std::optional<DrawWheelActivityWrap> _wrap;
  bool _skip = false;
  bool _playingVfx = false;
  bool _closed = false;

 private:
  static platform::Task<> PlayWin(std::weak_ptr<ui::UIDialog> weak, int resultIndex);
};

// One candidate of the picker.
class DrawWheelChooseItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Activity1007_DrawWheel/Unit_TreasureChooseItem";
  static void Register(const std::string& url);
  void ConstructFromResource() override { ConstructFromXML(); }
  void ConstructFromXML();
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "DrawWheelChooseItem"; }
  const char* TypeName() const override { return "DrawWheelChooseItem"; }
  // Locked below its NeedIndex ("DrawWheelMasterItemLock"), else its choices left
  // ("DrawWheelMasterItemCount"), used up at none.
  void Assign(const DrawWheelActivityWrap& wrap, const config::ActivityTurntableItem& config, bool selected);

  platform::Controller* _state = nullptr;
  item::UnitItem* _unitItem = nullptr;
  platform::GButton* _selectBtn = nullptr;
  platform::GTextField* _content = nullptr;
};

class DrawWheelChooseDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "DrawWheelChooseDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnClickMask() override { Close(); }

  void OnClickItem(int index);
  void RenderItem(int index, platform::GObject* item);
  void OnConfirm();

  platform::GButton* _btnClose = nullptr;
  platform::GButton* _btnConfirm = nullptr;
  platform::GList* _list = nullptr;
  DrawWheelActivityWrap _wrap{0, nullptr};
  // The ids of the floor's candidates in the floor's order, made on each opening; each row is
  // looked up in the season's table when it is drawn or tapped, so a reload is read afresh and a
  // candidate the reload took away does nothing.
  std::vector<std::int32_t> _ids;
  int _selectIndex = -1;
  // The season's row and its candidate row of that id as their tables hold them now; null when gone.
  const config::ActivitySeason* Season() const;
  const config::ActivityTurntableItem* Row(std::int32_t id) const;
};

}  // namespace activity
