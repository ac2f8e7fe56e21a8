// The pass page of a season whose pass sells two paid lines, one by one or together: per level
// a free reward and one reward of each paid line, three buy buttons in the background item
// (second line, third line, both) and an idling model. A single line bought while neither is
// asks for confirmation first. MultiBattlePassDialog is its pop-up form. Rows and records are
// those of BattlePassTemplate; the lines open when the server pushes the pass record.
//
//   ui::UIHelper::OpenDialog<activity::BattlePassMultiTemplate>("BattlePassMultiTemplate", std::any(activity::ActParam(11, 1)));
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/ActivityTemplateHelper.h"
#include "activity/TemplateDialog.h"
#include "activity/pages/BattlePassTemplate.h"
#include "net/messages/enums.pb.h"
#include "ui/UIControlBinding.h"

namespace config {
class ActivityBattlePass;
class ActivitySystemUnlock;
}  // namespace config
namespace platform {
class Controller;
class GList;
class GLoader3D;
class GTextField;
}  // namespace platform

namespace activity {

// The row cell of TemplateBattlePassItem with the third line in the third cell.
class TemplateBattlePassMultiItem : public TemplateBattlePassItem {
 public:
  static void Register(const std::string& url);
  std::string BindClassName() const override { return "TemplateBattlePassMultiItem"; }
  const char* TypeName() const override { return "TemplateBattlePassMultiItem"; }

  void Assign(const config::ActivityBattlePass& row, std::int32_t index, std::int32_t colorState);
  void Init();
  void Show();
  // Claim every reached, unclaimed level of the free, second or third line.
  void ClickFree();
  void ClickAward1();
  void ClickAward2();

  std::int32_t _colorState = 1;
  std::int32_t _index = 0;

 private:
  std::int32_t State(BattlePassRewardType line) const;
  void ShowCell(const std::shared_ptr<commerce::BpUnitItem>& cell, const std::vector<std::int32_t>& award,
                BattlePassRewardType line, std::int32_t paidLine);
  void ShowProList();
};

class BattlePassMultiTemplate : public TemplateDialog {
 public:
  std::string BindClassName() const override { return "BattlePassMultiTemplate"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void OnOpen() override;
  void OnUpdate() override;
  void InitComponent() override;

  void Assign();
  void Refresh();
  void OnClickBuy(widget::CommonCashBuyBtn* button, BattlePassRewardType line);
  platform::Task<> OpenBuyDialog(widget::CommonCashBuyBtn* button, BattlePassRewardType line);
  // The goods of a buy button; empty when it has none.
  std::string GoodsOf(const widget::CommonCashBuyBtn* button) const;

  platform::GLoader3D* _modelLoader = nullptr;
  std::shared_ptr<widget::CommonCashBuyBtn> _buyBtn1, _buyBtn2, _buyAllBtn;
  platform::GComponent* _widget = nullptr;
  platform::GObject* _closeBtn = nullptr;
  platform::GList* _list = nullptr;
  platform::GTextField* _price = nullptr;
  platform::GTextField* _discount = nullptr;
  platform::Controller* _buyState = nullptr;
  std::int32_t _id = 0;
  std::int64_t _nextRelax = 0;
  // The keys of the season's pass rows in table order; each row is looked up when used.
  std::vector<pass_parts::PassKey> _passKeys;
  pbproto::BattlePassType _type = pbproto::BattlePassType::BattlePassActivity;
  // Button -> goods, in insertion order.
  std::vector<std::pair<widget::CommonCashBuyBtn*, std::string>> _BuyBtnDic;

 private:
  void InitBtn();
  void SetGoods(widget::CommonCashBuyBtn* button, const std::string& goods);
  void ShowList();
  void ShowBuyBtn();
  void ShowState();
  void InitBuyBtn(TemplateBgItem& bgItem);
  void RenderPassItem(int index, platform::GObject* cell);
};

class MultiBattlePassDialog : public BattlePassMultiTemplate {
 public:
  std::string BindClassName() const override { return "MultiBattlePassDialog"; }
  void OnClickMask() override;
};

}  // namespace activity
