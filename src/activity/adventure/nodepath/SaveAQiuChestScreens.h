// The node-path adventure's chest screens. SaveAQiuTreasureChestDialog shows the chest the player
// has just received (the box push's LastBoxId) with its rewards and its opening price, and opens
// it now or keeps it for later; SaveAQiuTreasureChestUseDialog opens several chests of one kind,
// as many as the player chooses up to what he owns and can pay. Only the server's box push
// changes what he holds.
//
//   auto use = co_await ui::UIHelper::OpenDialog<activity::SaveAQiuTreasureChestUseDialog>("SaveAQiuTreasureChestUseDialog");
//   use->Assgin(kind, icon, name, owned, award, costId, costNum, [](std::int32_t k, std::int32_t n) { ... });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
class GButton;
class GComponent;
class GGraph;
class GList;
class GLoader;
class GSlider;
class GTextField;
}  // namespace platform
namespace widget {
class IdNumItemList;
class MoneyResWidget;
}  // namespace widget

namespace activity {

// The received chest's panel inside SaveAQiuTreasureChestDialog.
class SaveAQiuTreasureChestItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  std::string BindClassName() const override { return "SaveAQiuTreasureChestItem"; }
  void DescribeFields(ui::BindFieldList& f) override;

  platform::GButton* backBtn = nullptr;
  platform::GButton* btnOpen = nullptr;
  platform::GButton* btnGo = nullptr;
  platform::Controller* _box = nullptr;
  std::shared_ptr<widget::IdNumItemList> _list;
  platform::GLoader* _costIcon = nullptr;
  platform::GTextField* _costName = nullptr;
  platform::GTextField* _costNum = nullptr;
  platform::Controller* _state = nullptr;
};

class SaveAQiuTreasureChestDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "SaveAQiuTreasureChestDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  // The currency bar, the chest's picture and rewards, and its price against what is held.
  void Refresh();
  void OnClickOpen();
  void OnClickGo();

  ActParam _actParam;
  std::int32_t _boxId = 0;
  std::shared_ptr<widget::MoneyResWidget> _money;
  std::shared_ptr<SaveAQiuTreasureChestItem> _widget;

 private:
  std::int32_t SeasonId() const;
};

class SaveAQiuTreasureChestUseDialog : public ui::UIDialog {
 public:
  using OnOk = std::function<void(std::int32_t boxId, std::int32_t count)>;

  std::string BindClassName() const override { return "SaveAQiuTreasureChestUseDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClose() override { _onClickOk = nullptr; }
  void OnClickMask() override { Close(); }

  void Assgin(std::int32_t boxId, const std::string& icon, const std::string& name, std::int32_t boxNum,
              const std::vector<std::int32_t>& boxReward, std::int32_t costId, std::int32_t costNum, OnOk onClickOk);
  void Refresh();
  void OnSliderChanged();
  void OnClickAdd();
  void OnClickMinus();
  void OnClickOk();

  std::int32_t _boxId = 0;
  std::int32_t _boxNum = 0;
  std::vector<std::int32_t> _boxReward;
  std::int32_t _costId = 0;
  std::int32_t _costNum = 0;
  std::int32_t _count = 0;
  std::int32_t _selectCount = 0;
  OnOk _onClickOk;

  platform::Controller* _key = nullptr;
  platform::GLoader* _loaderBoxIcon = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GObject* _graphCostBg = nullptr;
  platform::GLoader* _loaderCostIcon = nullptr;
  platform::GTextField* _txtCostNum = nullptr;
  platform::GList* _list1 = nullptr;
  platform::GSlider* _bar = nullptr;
  platform::GTextField* _barText = nullptr;
  platform::GButton* _addBtn = nullptr;
  platform::GButton* _minusBtn = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _backBtn = nullptr;

 private:
  void RenderReward(int index, platform::GObject* cell);
  void MoveSlider(std::int32_t value);
};

}  // namespace activity
