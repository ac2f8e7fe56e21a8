// The title screens: BeautyGoodNameDialog shows one companion's current and next title with the
// title and bonus change, the three requirements (intimacy, knowledge, companions obtained) and
// the bonus steps, and asks the server for the next title; it follows the companion's pushes.
// BeautyHandbookDialog lists every title from the highest down with the companions holding it.
//
//   titleScreen->Assign(12);          // the companion must have a record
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

namespace config {
class Beauty;
class BeautyGoodAddition;
}  // namespace config
namespace platform {
class Controller;
}
namespace widget {
class ButtonWithRedDot;
}

namespace companion {

class UnitBeautyQualityNameItem;
class UnitGoodNameValueTips;

class BeautyGoodNameDialog : public ui::UIDialog, public IBeautyCompanionView {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BeautyGoodNameDialog"; }
  void InitComponent() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Assign(std::int32_t beautyId) override;
  void RenderLine(int index, platform::GObject* item);
  void RenderRequirement(int index, platform::GObject* item);
  void RenderStep(int index, platform::GObject* item);
  void ShowBonusSteps();

  platform::GButton* _backBtn = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _btnUpgrade;
  platform::Controller* _tips = nullptr;
  platform::Controller* _state = nullptr;
  UnitGoodNameValueTips* _showProp = nullptr;
  UnitBeautyQualityNameItem* _curName = nullptr;
  UnitBeautyQualityNameItem* _nextName = nullptr;
  platform::GList* _list = nullptr;
  platform::GList* _propList = nullptr;

  std::int32_t beautyId = 0;
  // The companion's Beauty row and its title steps as the tables hold them now, looked up from
  // beautyId on each use: a reload between the drawing and the next line drawn is read afresh.
  const config::Beauty* Config() const;
  std::vector<const config::BeautyGoodAddition*> GoodAdditions() const;
  // The beauty's record, looked up at each use: a beauty push replaces the node's records.
  const pbproto::BeautyInfo* BeautyInfo() const;
  std::int32_t curLevel = 0;
  std::int32_t nextLevel = 0;
  bool isMaxLevel = false;
};

class BeautyHandbookDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BeautyHandbookDialog"; }
  void InitComponent() override;
  void OnShow() override;
  void OnClickMask() override { Close(); }

  platform::GButton* _backBtn = nullptr;
  platform::GList* _showList = nullptr;
};

}  // namespace companion
