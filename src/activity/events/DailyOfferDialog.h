// The daily offers: the free daily gift, the single packs and the bundle of them bought in one
// purchase, counting down to the next server midnight; from the configured season on the packs
// follow the hero season the player chose (DailyOfferChooseDialog, one DailyOfferSelectRequest).
// The screens hold nothing across openings: they redraw from the purchase counters and the
// chosen season in the frame of their pushes.
//
//   ui::UIHelper::OpenDialog<activity::DailyOfferDialog>("DailyOfferDialog").Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "item/ItemWrapInfo.h"
#include "net/messages/pay.pb.h"
#include "platform/uitk/GObject.h"
#include "ui/UIDialog.h"

namespace config {
class DailyOffer;
class PayStore;
}  // namespace config

namespace hero {
class HeroWrapInfo;
}  // namespace hero

namespace platform {
class Controller;
class GButton;
class GList;
class GLoader;
class GLoader3D;
class GTextField;
}  // namespace platform

namespace widget {
class TimeFieldCountDown;
}

namespace activity {

// One goods of the daily offers: its rewards, what is left of its limit, its price or name.
class Dailyitem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "Dailyitem"; }
  const char* TypeName() const override { return "Dailyitem"; }

  void Assign(const config::PayStore* config, const pbproto::PayInfo* info, const config::DailyOffer* dailyOffer);
  void ClickBuy();

  platform::GList* _list = nullptr;
  platform::GTextField* _freeContent = nullptr;
  platform::GTextField* _costNum = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _dy = nullptr;
  platform::GObject* _click = nullptr;
  platform::GLoader3D* _vfx = nullptr;
  std::vector<item::ItemWrapInfo> _itemWrapInfos;
  const config::PayStore* _config = nullptr;
  const config::DailyOffer* _dailyOffer = nullptr;
  bool _buyState = false;
};

class DailyOfferDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "DailyOfferDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Show();
  void ClickPay();
  void ClickSwitch();

  platform::GButton* _close = nullptr;
  platform::GButton* _pay = nullptr;
  platform::GButton* _btnSwitch = nullptr;
  platform::Controller* _switchRedDot = nullptr;
  platform::GList* _list = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _page = nullptr;
  platform::GObject* _red = nullptr;
  platform::GTextField* _price = nullptr;
  platform::GTextField* _discount = nullptr;
  platform::GTextField* _giftName = nullptr;
  platform::GLoader* _hero = nullptr;
  platform::GObject* _box = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::Controller* _dy = nullptr;

  std::vector<std::string> _ids;
  std::vector<std::optional<pbproto::PayInfo>> _buyStates;
  bool _canOneKeyBug = true;
  // The season whose offer rows the cells show, taken on each showing; the cells read the rows
  // from the table when they are drawn.
  std::int32_t _offerSeason = 0;
  std::int32_t _curSelectSeason = 0;
  std::int32_t _curSeason = 0;

 private:
  void ShowSwitchRedDot();
  void RenderItem(int index, platform::GObject* cell);
};

// One entry of the hero choice: an item (the "no hero" entry) or a hero picture.
class DailyChooseItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "DailyChooseItem"; }
  const char* TypeName() const override { return "DailyChooseItem"; }

  // The item cell with the item (count shown or hidden), the item's uid kept as the loader's data.
  void SetInfo(const item::ItemWrapInfo& itemInfo, bool isSelect, bool showNum);
  // The hero cell with the hero (count shown or hidden), without its level tag.
  void SetInfo(const hero::HeroWrapInfo& heroInfo, bool isSelect, bool showNum);
  void SetNewHero(bool isNew);

  platform::GLoader* item = nullptr;
  platform::Controller* state = nullptr;
  platform::Controller* newHero = nullptr;
};

class DailyOfferChooseDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "DailyOfferChooseDialog"; }
  void InitComponent() override;
  void OnShow() override;

  void Select(int index);
  void ClickOk();

  platform::GLoader* _item = nullptr;
  platform::GTextField* _heroName = nullptr;
  platform::GTextField* _raceName = nullptr;
  platform::GList* _list = nullptr;
  platform::GButton* _btnCheck = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _cancelBtn = nullptr;
  platform::GButton* _okBtn = nullptr;
  std::int32_t _curSeason = 0;
  int _selectIndex = 0;
  std::vector<std::int32_t> _seasons;

 private:
  void RenderSeason(int index, platform::GObject* cell);
  void ShowBig();
};

}  // namespace activity
