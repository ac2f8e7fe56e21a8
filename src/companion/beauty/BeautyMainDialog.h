// The companion hub: every companion the player's season lists (obtained ones with their values,
// the others with their unlock progress) in the chosen sort order, the three collection totals,
// the summed skill bonus, the talk-energy area and the talk itself. Opened without arguments by
// the companion feature entry and the encounter screen; redraws from BeautyData and the player's
// counters, currencies and items in its per-frame step.
//
//   ui::UIHelper::OpenDialog<companion::BeautyMainDialog>("BeautyMainDialog").Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/hero.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace config {
class Beauty;
}
namespace platform {
class Controller;
}
namespace widget {
class ButtonWithRedDot;
class MoneyResWidget;
class TimeFieldCountDown;
}  // namespace widget

namespace companion {

class UnitBeautyAllSkillTip;
class UnitBeautyTalkEffect;
class UnitBeautyTalkItem;

class BeautyMainDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BeautyMainDialog"; }
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;

  void Assign();
  void RefreshBeautyList();
  void RefreshEnergy();
  void RefreshSkills();
  void RenderBeauty(int index, platform::GObject* item);
  // The talk: at once, or after the full-slots notice unless its tick box was ticked.
  void OnClickTalk();
  void OnClickTips();
  void OnClickSkill();
  void OnClickItemShow();

  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _btnHelp = nullptr;
  platform::GButton* _btnTips = nullptr;
  platform::GButton* _btnSkill = nullptr;
  platform::GButton* _btnChoose = nullptr;
  platform::GButton* _btnHandBook = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _btnTalk;
  std::shared_ptr<widget::ButtonWithRedDot> _btnTravel;
  platform::GList* _showList = nullptr;
  platform::GList* _valueList = nullptr;
  platform::GObject* _talkVfx = nullptr;
  platform::GComboBox* _dropList = nullptr;
  platform::Controller* _tips = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _showTime = nullptr;
  platform::GTextField* _showCount = nullptr;
  UnitBeautyTalkItem* _itemShow = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _countDown;
  UnitBeautyTalkEffect* _talkEffect = nullptr;
  UnitBeautyAllSkillTip* _addValueShow = nullptr;

  std::int32_t sortType = 0;
  // The listed companions' ids in display order; each cell looks its companion up by id.
  std::vector<std::int32_t> beautyIds;
  std::vector<pbproto::AttributeInfo> allSkillsInfo;
};

}  // namespace companion
