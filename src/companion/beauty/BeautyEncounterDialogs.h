// Three small companion screens: BeautyGetDialog announces a companion just obtained and leads
// to its cultivation screen (over the companion hub, closing the travel board); the pastime
// screen BeautyAmuseOneselfDialog offers the travel and the building pastime, whose prices follow
// the companion's pushes; BeautyConfideDialog shows each companion a talk reached with the
// knowledge it gained.
//
//   BeautyHelper::OpenBeautyGetDialog(12);          // opens BeautyGetDialog, then Assign(12)
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "companion/beauty/BeautyScreens.h"
#include "net/messages/beauty.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
}
namespace widget {
class MoneyResWidget;
}

namespace companion {

class UnitBeautyQualityItem;
class UnitBeautyTravelPlayItem;
class UnitBeautyTravelTips;

class BeautyGetDialog : public ui::UIDialog, public IBeautyGetView {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BeautyGetDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  void Assign(std::int32_t beautyId) override;
  // Closes the travel board, shows the hub when it is not shown, opens the cultivation screen.
  platform::Task<> OnClickSend();

  platform::Controller* _wholeShow = nullptr;
  platform::GLoader* _beautyLoader = nullptr;
  platform::GLoader3D* _beautySpine = nullptr;
  UnitBeautyQualityItem* _beautyName = nullptr;
  platform::GTextField* _aptitude = nullptr;
  platform::GButton* _btnSend = nullptr;
  platform::GObject* _click = nullptr;
  std::int32_t beautyId = 0;
};

class BeautyAmuseOneselfDialog : public ui::UIDialog, public IBeautyCompanionView {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BeautyAmuseOneselfDialog"; }
  void InitComponent() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void Assign(std::int32_t beautyId) override;

  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GButton* _backBtn = nullptr;
  platform::Controller* _tips = nullptr;
  UnitBeautyTravelTips* _prop = nullptr;
  UnitBeautyTravelPlayItem* _travel = nullptr;
  UnitBeautyTravelPlayItem* _building = nullptr;
  std::int32_t beautyId = 0;
};

class BeautyConfideDialog : public ui::UIDialog, public IBeautyConspireView {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BeautyConfideDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  void Assign(const std::vector<pbproto::BeautyConspireResult>& list) override;

  platform::GList* _list = nullptr;
  std::vector<pbproto::BeautyConspireResult> conspireList;
};

}  // namespace companion
