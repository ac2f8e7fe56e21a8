// The team adventure's handbook: the help tab (the events team members marked for help, with the
// helps left), the event book (the events of each area with their rewards) and the fight
// history fetched when its tab is shown.
//
//   ui::UIHelper::OpenDialog<activity::BambooSwordHandbookDialog>("BambooSwordHandbookDialog", std::any(actParam));
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity/adventure/team/BambooSwordDialogBase.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
class GList;
}  // namespace platform
namespace social {
class UnitHead;
}
namespace widget {
class ButtonWithRedDot;
}

namespace activity {

class BambooSwordHelpPage : public ui::UIObjectWrap<platform::GComponent> {
 public:
  std::string BindClassName() const override { return "BambooSwordHelpPage"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(const ActParam& actParam);
  // Every frame: the list on a mark push or once a second, the helps left on their push, and
  // the result dialog when a result waits.
  void Update() override;
  void RefreshEventList();
  void RefreshHelpCount();

  platform::GButton* BtnTip = nullptr;
  platform::GTextField* _helpCount = nullptr;
  platform::GList* _enemyList = nullptr;
  ActParam _actParam;
  float _preTime = 0;
  // The rules button shows this dialog's help.
  ui::UIDialog* owner = nullptr;
};

class BambooSwordHandboolItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://BambooSword/HandbookItem";
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BambooSwordHandboolItem"; }
  const char* TypeName() const override { return "BambooSwordHandboolItem"; }
  void Assign(std::int32_t eventId, std::int32_t seasonID);
  void Refresh();

  platform::GTextField* txtTitle = nullptr;
  platform::GTextField* txtName = nullptr;
  platform::GTextField* txtDesc = nullptr;
  platform::GLoader* loaderIcon = nullptr;
  platform::GLoader3D* gLoader3DPlayer = nullptr;
  platform::GList* rewardList = nullptr;
  platform::Controller* iconType = nullptr;
  std::int32_t _eventId = 0;
  std::int32_t _seasonID = 0;
  std::vector<std::int32_t> _reward;
};

class BambooSwordBookPage : public ui::UIObjectWrap<platform::GComponent> {
 public:
  std::string BindClassName() const override { return "BambooSwordBookPage"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t seasonID);
  void Refresh();

  platform::GList* _list = nullptr;
  platform::GTextField* _txtDesc = nullptr;
  platform::GButton* _btnTab0 = nullptr;
  platform::GButton* _btnTab1 = nullptr;
  platform::GButton* _btnTab2 = nullptr;
  platform::Controller* _page = nullptr;
  std::int32_t _seasonID = 0;
  std::int32_t _areaId = 1;
  std::vector<std::int32_t> _events;
};

class BambooSwordHistoryItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://BambooSword/HistoryItem";
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BambooSwordHistoryItem"; }
  const char* TypeName() const override { return "BambooSwordHistoryItem"; }
  void Assign(const pbproto::TeamAdvHistory& info, const ActParam& actParam);

  social::UnitHead* head = nullptr;
  platform::GTextField* targetName = nullptr;
  platform::GTextField* ownerName = nullptr;
  platform::GList* listReward = nullptr;
  platform::GList* listReward2 = nullptr;
  platform::Controller* state = nullptr;
  platform::Controller* buff = nullptr;
  std::string _playerUid;
  std::int32_t _regionID = 0;
  pbproto::TeamAdvHistory _info;
  ActParam _actParam;
  // Flat pairs of 64-bit values: item id, count.
  std::vector<std::int64_t> _reward;
};

class BambooSwordHistoryList : public ui::UIObjectWrap<platform::GList> {
 public:
  std::string BindClassName() const override { return "BambooSwordHistoryList"; }
  void InitComponent() override;
  // Empties the list and asks the server for the history (sent only while exploring).
  void Refresh(const ActParam& actParam);
  void Update() override;
  ActParam _actParam;
};

class BambooSwordHandbookDialog : public BambooSwordDialogBase {
 public:
  std::string BindClassName() const override { return "BambooSwordHandbookDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void ShowTab();

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GButton* _backBtn = nullptr;
  std::shared_ptr<BambooSwordHelpPage> _helpPage;
  std::shared_ptr<BambooSwordBookPage> _bookPage;
  std::shared_ptr<BambooSwordHistoryList> _list;
  platform::Controller* _page = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _btnTab0;
  platform::GButton* _btnTab1 = nullptr;

 protected:
  void OnActStateChanged() override;
};

}  // namespace activity
