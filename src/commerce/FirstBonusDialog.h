// The first-purchase bonus screen: one tab per bonus open by server days, the days of the
// chosen bonus with their rewards, the buy button while the goods is not bought and the day
// claim once it is; the hero the bonus pays is shown beside it. BonusItem is its reward cell.
//
//   ui::UIHelper::OpenDialog<commerce::FirstBonusDialog>().Forget();   // opened without arguments
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "item/ItemWrapInfo.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace widget {
class CommonCashBuyBtn;
}

namespace commerce {

// A reward cell of the bonus screen: the item and a state page.
class BonusItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  std::string BindClassName() const override { return "BonusItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void SetItem(const item::ItemWrapInfo& info, bool ShowNum, bool canClick);
  void ShowState(int rewardState);

  platform::Controller* _state = nullptr;
  platform::GLoader* _item = nullptr;
};

class FirstBonusDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "FirstBonusDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Refresh();
  void ClickBonus();
  void ClickGetAward();
  // The claim state of a day as its reward cells show it; a claimable day becomes the
  // selected one.
  std::int32_t OneDayCanAward(std::int32_t day);

  std::vector<std::int32_t> _GoodIds;
  std::int32_t _CurGoodIdIndex = 0;
  std::string _CurGoodId;
  std::int32_t _btnCount = 0;
  std::int32_t _curDay = 1;
  std::int32_t _canAward = 0;
  std::vector<std::int32_t> _awardData;
  std::vector<item::ItemWrapInfo> _itemWrapInfos;

  platform::Controller* _page = nullptr;
  platform::Controller* _state = nullptr;
  platform::GList* _goodlist = nullptr;
  platform::GList* _btnList = nullptr;
  platform::GList* _awardList = nullptr;
  platform::GList* _stars = nullptr;
  platform::GList* _stars2 = nullptr;
  platform::GButton* _close = nullptr;
  std::shared_ptr<widget::CommonCashBuyBtn> _get;
  platform::GButton* _geted = nullptr;
  platform::GObject* _tips = nullptr;
  platform::GObject* _red = nullptr;
  platform::GTextField* _heroname = nullptr;
  platform::GTextField* _heroname2 = nullptr;
  platform::GTextField* _discount = nullptr;
  platform::GLoader3D* _role = nullptr;
  platform::GLoader3D* _role1 = nullptr;
  platform::GLoader3D* _role3 = nullptr;
  platform::GLoader3D* _role4 = nullptr;
  platform::GLoader3D* _snowman = nullptr;
  platform::GLoader3D* _vfxaorun = nullptr;
  platform::GLoader3D* _vfxxuenv = nullptr;
  platform::GLoader3D* _vfxluxiya = nullptr;

 private:
  void BaseInfo();
  void ShowList();
  void ShowOneAward(std::int32_t index);
  void CheckBtn(std::int32_t Day);
  void ShowHero();
  void RenderReward(int index, platform::GObject* item);
  void RenderBtnItem(int index, platform::GObject* item);
  void RenderDrawItem(int index, platform::GObject* item);
  void SelectDayButton(int index);

  std::map<platform::GObject*, std::shared_ptr<BonusItem>> cells_;
};

}  // namespace commerce
