// The celebration box page: the season's box item (the first cost id of the season), its
// guaranteed reward with the count range and the extra pool, the boxes owned and the time left.
// The open button leads to the box's sources when none is held, else to the count chooser;
// the opening plays the box animation (unless skipped) and then sends the item use. The server
// opens the boxes; the rewards come through the shared reward display.
//
//   ui::UIHelper::OpenDialog<activity::CelebrationDialog>("CelebrationDialog").Forget();
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "item/ItemWrapInfo.h"
#include "ui/UIDialog.h"

namespace platform {
class GButton;
class GComponent;
class GList;
class GLoader3D;
class GSlider;
class GTextField;
}  // namespace platform

namespace widget {
class TimeFieldCountDown;
class UnitConsumeAsset;
}  // namespace widget

namespace item {
class UnitItem;
}

namespace activity {

class CelebrationDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "CelebrationDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  // The box's guaranteed rewards (must) or its extra pool.
  static std::vector<item::ItemWrapInfo> GetGiftList(std::int32_t itemId, bool must);
  void Refresh();
  void OnPay();
  void OpenUseItemDialog(const item::ItemWrapInfo& info);
  // The animated opening; nobody awaits it.
  platform::Task<> OpenDialog(std::string itemUid, std::int32_t itemId, std::int32_t itemNum, std::int32_t selectItemID);

  item::UnitItem* _item = nullptr;
  platform::GList* _giftlist = nullptr;
  platform::GButton* _pay = nullptr;
  platform::GButton* _chooseBtn = nullptr;
  platform::GButton* _rule = nullptr;
  platform::GLoader3D* _icon = nullptr;
  platform::GLoader3D* _vfx = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _cost;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  std::int32_t itemId = 0;
  std::int64_t Num = 0;
  std::vector<item::ItemWrapInfo> giftList;

 private:
  void ShowSpine();
  static void Send(const std::string& itemUid, std::int32_t id, std::int32_t num, std::int32_t selectItemID);
  bool _refreshed = false;
};

class CelebrationOpenBoxDialog : public ui::UIDialog {
 public:
  using GetAction =
      std::function<void(const std::string& itemUid, std::int32_t itemId, std::int32_t num, std::int32_t selectItemID)>;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "CelebrationOpenBoxDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnClose() override;
  void OnClickMask() override { Close(); }

  void Assign(const std::string& itemUid, std::int32_t itemId, std::int32_t num, GetAction getAct);
  void Show();
  void OnSliderChanged();
  void OnMinus();
  void OnAdd();
  void OnOk();

  platform::GButton* _okBtn = nullptr;
  platform::GButton* _addBtn = nullptr;
  platform::GButton* _minusBtn = nullptr;
  platform::GSlider* _bar = nullptr;
  platform::GTextField* _barText = nullptr;
  std::string _itemUid;
  std::int32_t _itemId = 0;
  std::int32_t _itemTotalNum = 0;
  std::int32_t _itemNum = 0;
  GetAction GetAct;

 private:
  void ShowBar();
};

}  // namespace activity
