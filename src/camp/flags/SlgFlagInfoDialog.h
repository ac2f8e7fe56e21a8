// The flag planted in one town-gate slot (SlgFlagInfoDialog): model, name, stars, the
// attributes and skill of its star, the cost of its next star; arrows browse the other
// planted flags, the replant button opens the planting page of the slot and the upgrade
// button raises the flag. SlgFlagInfoTop is the header of it and of the star-up screen
// SlgFlagUpgradeDialog, which shows the change from one star to the next.
//
//   auto info = co_await ui::UIHelper::OpenDialog<camp::SlgFlagInfoDialog>("SlgFlagInfoDialog");
//   if (info) info->Assign(slot);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "camp/flags/SlgFlagWidgets.h"
#include "net/messages/campflag.pb.h"
#include "platform/tasks/Task.h"
#include "ui/UIDialog.h"

namespace widget {
class MoneyResWidget;
}

namespace camp {

class SlgFlagInfoTop : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgFlagInfoTop"; }
  void InitComponent() override;

  void Assign(const pbproto::CampFlagInfo& flag, SlgFlagStarPopup* popup);
  void AssignUpgrade(const pbproto::CampFlagInfo& flag);
  void Refresh(const pbproto::CampFlagInfo& flag);
  void OnDetailClick();

  platform::Controller* _state = nullptr;
  platform::GLoader3D* _loader = nullptr;
  platform::GTextField* _nameLabel = nullptr;
  platform::GTextField* _nameLabel1 = nullptr;
  std::shared_ptr<SlgFlagStarComp> _starComp;
  std::shared_ptr<SlgFlagStarComp> _nextStarComp;
  platform::GButton* _detailBtn = nullptr;
  SlgFlagStarPopup* _popup = nullptr;
  pbproto::CampFlagInfo _flag;
};

class SlgFlagInfoDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgFlagInfoDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void OnClose() override;

  // Rebuilds the view for the slot; a flag without the row of its star keeps the view.
  void Assign(const pbproto::CampFlagSlotInfo& plantFlag);
  void UpdateMoney();
  void OnLeftClick();
  void OnRightClick();
  platform::Task<> OnReplantClick();
  void OnUpgradeClick();
  void SendRequest();

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _leftBtn = nullptr;
  platform::GButton* _rightBtn = nullptr;
  platform::GButton* _rePlantBtn = nullptr;
  platform::GButton* _upgradeBtn = nullptr;
  std::shared_ptr<SlgFlagAttrComp> _attrComp;
  std::shared_ptr<SlgFlagInfoTop> _topInfo;
  platform::Controller* _state = nullptr;
  platform::GTextField* _skillNameLabel = nullptr;
  platform::GTextField* _skillDescLabel = nullptr;
  SlgFlagSkillIcon* _skillIcon = nullptr;
  platform::GLoader* _costIcon = nullptr;
  platform::GTextField* _costLabel = nullptr;
  platform::Controller* _starMax = nullptr;
  SlgFlagStarPopup* _starPopup = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;

  const config::CampFlagStar* _cfg = nullptr;
  std::int32_t _index = -1;
  std::vector<pbproto::CampFlagSlotInfo> _plantSlots;
  pbproto::CampFlagSlotInfo _plantFlag;
  pbproto::CampFlagInfo _flag;
  bool _isEnough = false;
  std::int32_t _flagUniversalItemCount = 0;

 private:
  void Step(int by);
  FlagStep step_;
};

class SlgFlagUpgradeDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgFlagUpgradeDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  // Opens the screen by its row name and shows the step from the flag's star.
  static platform::Task<> Open(pbproto::CampFlagInfo flag);
  void Assign(const pbproto::CampFlagInfo& flag);
  void OnItemRender(int index, platform::GObject* item);

  platform::GComponent* _widget = nullptr;
  std::shared_ptr<SlgFlagInfoTop> _topInfo;
  platform::GList* _attrList = nullptr;
  SlgFlagSkillItem* _skillItemOld = nullptr;
  SlgFlagSkillItem* _skillItemNew = nullptr;
  // The flag and star shown; the list's lines look their two star rows up when they draw, so a
  // line drawn after a reload shows the new load's values.
  std::int32_t _flagId = 0;
  std::int32_t _star = 0;
};

}  // namespace camp
