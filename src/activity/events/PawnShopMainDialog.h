// The pawn shop's play screen: the merchant at the counter with a typed-out greeting and its
// patience, the goods on offer, the trade options, the shop's funds, the stamina with its recovery
// countdown and the time left. The page follows the node only: a finished visit beats everything,
// then a blind-box offer, a haggle, and the idle counter. Each choice is a request; what changes
// arrives as pushes.
//
//   ui::UIHelper::OpenDialog<activity::PawnShopMainDialog>("PawnShopMainDialog", std::any(ActParam(seasonId))).Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "net/messages/pawnshop.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace item {
class ItemData;
}

namespace platform {
class Controller;
class GList;
class GTweener;
}  // namespace platform

namespace widget {
class MoneyResItem;
class TimeFieldCountDown;
}  // namespace widget

namespace activity {

class PawnShopData;
class PawnShopGoodsItem;
class PawnShopLabel;

// The merchant's kind and patience; a fall in patience floats the difference first.
class PawnShopTitle : public ui::UIObjectWrap<platform::GComponent> {
 public:
  ~PawnShopTitle() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PawnShopTitle"; }
  void Assign(const pbproto::PawnShopMerchant* merchant);

  platform::GTextField* _txtFavorability = nullptr;
  platform::GTextField* _txtFavorability2 = nullptr;
  platform::GTextField* _txtName = nullptr;
  std::int32_t _curvalue = 0;
  std::shared_ptr<platform::GTweener> _float;
};

// The details of the goods on the counter: offered to the player or asked of them.
class PawnShopInformation : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PawnShopInformation"; }
  void InitComponent() override;
  void Assign(const pbproto::PawnShopItem* item, bool isSell);
  void SetDetailVisible(bool v);

  PawnShopLabel* _rare = nullptr;
  PawnShopLabel* _state = nullptr;
  platform::GLoader* _icon = nullptr;
  platform::GTextField* _txtPrice = nullptr;
  platform::GTextField* _txtPrice2 = nullptr;
  platform::GTextField* _txtDetail = nullptr;
  platform::GTextField* _txtName = nullptr;
  platform::GLoader* _clickarea = nullptr;
  platform::Controller* _c1 = nullptr;
  pbproto::PawnShopItem _item;
  bool _hasItem = false;
};

// One trade option: its success rate, patience cost and price.
class PawnShopListItem : public platform::GButton, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PawnShopListItem"; }
  const char* TypeName() const override { return "PawnShopListItem"; }
  void Assign(const pbproto::PawnShopTradeOption& option);

  platform::GTextField* _txtRate = nullptr;
  platform::GTextField* _txtFavoribility = nullptr;
  platform::GTextField* _txtPrice = nullptr;
  platform::GLoader* _icon = nullptr;
  pbproto::PawnShopTradeOption _op;
};

class PawnShopMainDialog : public ui::UIDialog {
 public:
  PawnShopMainDialog();
  void OnCreate(const Args& args) override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PawnShopMainDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void ReOpen(const Args& args) override;
  void OnUpdate() override;
  void OnClose() override;

  void RefreshView();
  void RefreshTime();
  void RefreshEnd();
  void RefreshEmpty();
  void RefreshFigures();
  void RefreshTrinkets();
  void RefreshMerchant();
  void RefreshOptions();
  void RefreshStamina();
  void RefreshMoney();
  void RefreshBlindBoxDesc();
  void OnListRender(int index, platform::GObject* item);
  void OnClickStart();
  void OnClickStamina();
  void OnClickAccept();
  void OnClickShelf();
  void OnClickAuto();
  void OnClickNews();
  void OnClickServer();
  // A tap on blind box 1 or 2.
  void SelectBlindBox(int box);

  platform::GComponent* _widget = nullptr;
  platform::Controller* _stage = nullptr;
  platform::GTextField* _talk = nullptr;
  platform::GTextField* _staminanum = nullptr;
  platform::GTextField* _cd = nullptr;
  platform::GButton* _btnStamina = nullptr;
  platform::GTextField* _txtCost = nullptr;
  widget::MoneyResItem* _money = nullptr;
  widget::MoneyResItem* _money2 = nullptr;
  platform::GButton* _btnClose = nullptr;
  platform::GButton* _btnStart = nullptr;
  std::shared_ptr<PawnShopTitle> _title;
  PawnShopGoodsItem* _goods = nullptr;
  PawnShopGoodsItem* _goods2 = nullptr;
  PawnShopGoodsItem* _goods3 = nullptr;
  platform::GButton* _btnShelf = nullptr;
  platform::GList* _list = nullptr;
  platform::GButton* _btnAuto = nullptr;
  platform::GButton* _serverbtn = nullptr;
  platform::GButton* _tipsBtn = nullptr;
  platform::GButton* _btnNews = nullptr;
  platform::GTextField* _timeTitle = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  std::shared_ptr<PawnShopInformation> _info;
  platform::GButton* _btnAccept = nullptr;
  platform::GButton* _btnAccept2 = nullptr;
  platform::GLoader3D* _model = nullptr;
  PawnShopData* _data = nullptr;
  item::ItemData* _itemData = nullptr;
  ActParam _prm;
  std::int32_t _selectBlindBoxId = 0;
  std::shared_ptr<platform::GTweener> _tweener;
  std::int64_t _endTime = 0;
  std::int32_t _talkIndex = 0;
  std::string _talkContent;
  std::vector<pbproto::PawnShopTradeOption> _options;

 private:
  std::vector<std::shared_ptr<platform::GTweener>> _slides;
};

}  // namespace activity
