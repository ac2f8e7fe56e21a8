// The team adventure's chest screen (every chest kind of the season with the number held, its
// rewards and its opening price; one chest per tap, until the activity ends) and its turret bonus
// screen (the buffs collected in fights and the four attribute bonuses they add up to).
//
//   ui::UIHelper::OpenDialog<activity::BambooSwordTreasureChestDialog>("BambooSwordTreasureChestDialog", std::any(actParam));
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity/adventure/team/BambooSwordDialogBase.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace platform {
class Controller;
class GList;
}  // namespace platform
namespace widget {
class IdNumItemList;
class MoneyResWidget;
}  // namespace widget

namespace activity {

class BambooSwordTreasureBoxItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://BambooSword/TreasureBoxItem";
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BambooSwordTreasureBoxItem"; }
  const char* TypeName() const override { return "BambooSwordTreasureBoxItem"; }
  void Assign(std::int32_t seasonID, std::int32_t index);
  void Refresh();
  void OnClickOpen();

  platform::GLoader* dailyAward = nullptr;
  platform::GTextField* txtBoxName = nullptr;
  std::shared_ptr<widget::IdNumItemList> rewardList;
  platform::GTextField* txtBoxNum = nullptr;
  platform::GTextField* txtCostNum = nullptr;
  platform::GButton* btnOpen = nullptr;
  platform::GLoader* loaderCostIcon = nullptr;
  platform::Controller* state = nullptr;
  platform::Controller* box = nullptr;
  std::int32_t _seasonID = 0;
  std::int32_t _index = 0;
  std::int32_t _boxId = 0;
  std::int32_t _boxCount = 0;
};

class BambooSwordTreasureChestDialog : public BambooSwordDialogBase {
 public:
  std::string BindClassName() const override { return "BambooSwordTreasureChestDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void RefreshMoney();

  platform::GComponent* _widget = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GButton* _backBtn = nullptr;
  platform::GList* _list = nullptr;
  std::vector<std::int32_t> _costIds;

 private:
  int ChestCount() const;
};

class BambooSwordTurretBonusDialog : public BambooSwordDialogBase {
 public:
  std::string BindClassName() const override { return "BambooSwordTurretBonusDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void Refresh();

  platform::GComponent* _widget = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GTextField* _title = nullptr;
  platform::GList* _list_icon = nullptr;
  platform::GList* _list_txt = nullptr;
  platform::GButton* _backBtn = nullptr;
  double _addPct = 0;
  std::int64_t _add = 0;
  std::vector<pbproto::TeamAdvPlayerBuff> _buffs;

 private:
  // The buttons whose tap is attached (a list reuses its buttons).
  std::vector<platform::GButton*> _boundButtons;
};

}  // namespace activity
