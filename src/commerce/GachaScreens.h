// The summoning screen: GachaCombineDialog shows a tab per pool of DefaultDrawPool; a standard
// pool shows in GachaComponent (single, multi, free and advert draws, the draw count and the
// point button), the race tab in GachaRaceComponent (one pool per hero race, chosen by the
// player). DrawBtn and DrawExtraBtn are its draw and point buttons, reused by the ten-draw
// results; DrawCardItem is the result cell with a second icon and count. Every draw sets
// DrawCardHelper.CurrentPool and PoolCount, plays the wish effect, locks input for
// GacheDisableInputTime and goes through DrawCardHelper.DrawCard.
//
//   auto screen = co_await ui::UIHelper::OpenDialog<commerce::GachaCombineDialog>();
//   screen->JumpIndex("999");     // the race tab
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "item/SystemJumpHelper.h"
#include "item/UnitItem.h"
#include "net/messages/enums.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace widget {
class ButtonWithRedDot;
class MoneyResWidget;
}  // namespace widget

namespace commerce {

// The advert component of a standard pool (the season activity framework's AdComponent),
// filled at start-up. Empty: the advert part shows nothing and never draws.
struct GachaServices {
  // AdComponent.Assign(adCount, adTimes, uid, award) on the component.
  std::function<void(platform::GComponent* adComp, std::int32_t adCount, std::int32_t adTimes, const std::string& uid,
                     std::function<void()> award)>
      assignAd;
  // AdComponent.SetTitle(text).
  std::function<void(platform::GComponent* adComp, const std::string& title)> setAdTitle;

  static GachaServices& Get();
  static void Reset() { Get() = GachaServices{}; }
};

class DrawBtn : public ui::UIObjectWrap<platform::GButton> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "DrawBtn"; }
  // Count and icon shown when num > 0; the title "JewelryCount" of title plus num in Chinese numerals.
  void Assign(std::int32_t num, const std::string& icon, const std::string& title);
  // _enough page 2 when free, else 0 when not enough, else 1.
  void NotEnough(bool notEnough, bool isFree);
  void RedDotShow(bool isShow);

  platform::GTextField* _num = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GLoader* _icon = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _enough = nullptr;
  platform::Controller* _redDot = nullptr;
};

class DrawExtraBtn : public ui::UIObjectWrap<platform::GButton> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  std::string BindClassName() const override { return "DrawExtraBtn"; }
  void Assign(const std::string& num, bool isRace, float progressValue);

  platform::GTextField* _num1 = nullptr;
  platform::GTextField* _num2 = nullptr;
  platform::Controller* _state = nullptr;
  platform::GProgressBar* _bar = nullptr;
  platform::GLoader3D* _vfx = nullptr;
};

// The draw result cell for drawn heroes turned into items and spare relic pieces.
class DrawCardItem : public item::UnitItem {
 public:
  static void Register(const std::string& url);
  void DescribeFields(ui::BindFieldList& f) override;
  item::ItemCellKind Kind() const override { return item::ItemCellKind::DrawCard; }
  void SetIcon2(std::int32_t id, std::int64_t num) override;

  platform::GLoader* _icon2 = nullptr;
  platform::GTextField* _numDraw = nullptr;
};

class GachaCombineDialog;

// What both sides share: the draw buttons, the wish effect and the sending of a draw.
class GachaSide : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  virtual void Show() = 0;

  std::int32_t _drawPoolId = 1;
  bool _first = true;
  std::shared_ptr<DrawBtn> _oneBtn;
  std::shared_ptr<DrawBtn> _tenBtn;
  platform::GButton* _infoBtn = nullptr;
  std::shared_ptr<DrawExtraBtn> _store;
  platform::GTextField* _num = nullptr;
  platform::GObject* _titleBg = nullptr;
  platform::Controller* _state = nullptr;
  platform::GLoader3D* _vfxwish = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _btnShop;
  // Seconds the wish effect was last started for (0: never).
  float wishPlayedFor = 0;

 protected:
  // Sets the draw context, plays the wish effect, locks input and sends the draw.
  void SendDraw(std::int32_t pool, std::int32_t count, pbproto::DrawUseType useType);
  static bool HasBagRoom(std::int32_t draws);
};

class GachaComponent : public GachaSide {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  std::string BindClassName() const override { return "GachaComponent"; }
  void Update() override;
  void Assign(std::int32_t poolId);
  void Show() override;
  void ClickOne();
  void ClickTen();
  void AdAward();

  double _MaxNum = 0;
  bool isMax = false;
  platform::Controller* _limit = nullptr;
  platform::GComponent* _adComp = nullptr;
};

class GachaRaceComponent : public GachaSide {
 public:
  GachaRaceComponent() { _drawPoolId = 0; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  std::string BindClassName() const override { return "GachaRaceComponent"; }
  void Update() override;
  void Assign(std::int32_t poolId);
  void Show() override;
  void ClickDraw(bool ten);

  platform::GList* _list = nullptr;
  platform::GLoader* _icon = nullptr;
  platform::Controller* _firstTen = nullptr;
  platform::GLoader3D* _vfxwater = nullptr;
  platform::GLoader3D* _vfxfire = nullptr;
  platform::GLoader3D* _vfxwood = nullptr;
  platform::GLoader3D* _vfxlightanddark = nullptr;
  std::vector<platform::GLoader3D*> _vfxs;

 private:
  // The row of the chosen race pool, else of the first race pool.
  std::int32_t ResolvedPool() const;
  void RenderRace(int index, platform::GObject* item);
};

class GachaCombineDialog : public ui::UIDialog, public item::IJumpIndexDialog {
 public:
  std::string BindClassName() const override { return "GachaCombineDialog"; }
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override { Show(); }
  void OnUpdate() override;

  void JumpIndex(const std::string& index) override;
  void Show();
  // The fly effect from the start marker to the end marker (the ten-draw results closing).
  void BeginEffect();

  std::int32_t _drawPoolId = 1;
  bool _startMove = false;
  float _moveTime = 0;
  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GButton* _backBtn = nullptr;
  platform::GList* _list = nullptr;
  platform::Controller* _state = nullptr;
  platform::GObject* _start = nullptr;
  platform::GObject* _end = nullptr;
  platform::GLoader3D* _vfx = nullptr;
  std::shared_ptr<GachaComponent> _gacha;
  std::shared_ptr<GachaRaceComponent> _gachaRace;

 private:
  void RenderTab(int index, platform::GObject* item);
  void ShowMoney();
  float startX_ = 0, startY_ = 0, midX_ = 0, midY_ = 0;
};

}  // namespace commerce
