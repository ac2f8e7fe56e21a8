// The pop-ups that show a companion action's outcome the moment its push arrives: what gifts
// raised (BeautyPromoteDialog), a companion's total aptitude before and after it rose with the
// quality of each (BeautyQualityImprovementDialog), and the one companion a talk reached with the
// knowledge it gained (BeautyRevealDialog). None sends anything; each closes on a tap outside.
//
//   BeautyHelper::OpenBeautyQualityImprovementDialog(12, 3, 5);   // then Assign(12, 3, 5)
#pragma once

#include <cstdint>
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

namespace companion {

class UnitBeautyQualityItem;

class BeautyPromoteDialog : public ui::UIDialog, public IBeautyPromoteView {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BeautyPromoteDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  void Assign(const std::vector<pbproto::BeautyGivingGiftResult>& results) override;

  platform::GList* _showList = nullptr;
  std::vector<pbproto::BeautyGivingGiftResult> info;
};

class BeautyQualityImprovementDialog : public ui::UIDialog, public IBeautyQualityImprovementView {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BeautyQualityImprovementDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  // The two values are extra aptitudes; the screen keeps them as totals with the base added.
  void Assign(std::int32_t beautyId, std::int32_t lastValue, std::int32_t currentValue) override;

  platform::GList* _list = nullptr;
  platform::GTextField* _attrValue = nullptr;
  platform::GTextField* _nextValue = nullptr;
  std::int32_t beautyId = 0;
  std::int32_t lastValue = 0;
  std::int32_t currentValue = 0;
};

class BeautyRevealDialog : public ui::UIDialog, public IBeautyConspireView {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BeautyRevealDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  // Only the first entry is shown.
  void Assign(const std::vector<pbproto::BeautyConspireResult>& list) override;

  platform::Controller* _wholeShow = nullptr;
  platform::GTextField* _showText = nullptr;
  platform::GLoader* _beautyLoader = nullptr;
  platform::GLoader3D* _beautySpine = nullptr;
  platform::GObject* _heartVfx = nullptr;
  platform::GObject* _click = nullptr;
  UnitBeautyQualityItem* _beautyName = nullptr;
};

}  // namespace companion
