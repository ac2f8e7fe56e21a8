// The jewelry skill re-roll screen: a jewel's skills beside the pending result of its last
// re-roll, the re-rolls left until the guaranteed result, the cost, and re-roll, make and save
// buttons. A re-roll that would throw away a pending best result asks first (lucky texts after a
// lucky roll), unless the player ticked not to be asked again. Its help opens
// JewelryRemakeDetailTip: every kind with the chances of its skill pools (rows RemakeDetailItem).
//
//   hero::OpenDialogAs<gear::IJewelryInfoDialog>("JewelryRemakeDialog", [&](auto& d) { d.Assign(info); });
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gear/jewelry/ui/JewelryTips.h"
#include "net/messages/jewelry.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace config {
class JewelryQuality;
}
namespace widget {
class MoneyResWidget;
class UnitConsumeAsset;
}  // namespace widget

namespace gear {

class UnitJewelry;

class JewelryRemakeDialog : public ui::UIDialog, public IJewelryInfoDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "JewelryRemakeDialog"; }
  void InitComponent() override;
  platform::Task<bool> WaitReady() override;
  void OnUpdate() override;

  // The jewel shown (copied); null shows none.
  void Assign(const pbproto::JewelryInfo* info) override;
  void Refresh();
  void OnRemakeClicked();
  void OnMakeClicked();
  void OnSaveClicked();

  UnitJewelry* _item = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GList* _list1 = nullptr;
  platform::GList* _list2 = nullptr;
  platform::GTextField* _count = nullptr;
  platform::GTextField* _tip = nullptr;
  platform::Controller* _hadSkill = nullptr;
  platform::Controller* _state = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _cost;
  std::shared_ptr<widget::UnitConsumeAsset> _cost2;
  platform::GLoader3D* _vfx = nullptr;
  platform::GLoader3D* _vfx2 = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GButton* _remakeBtn = nullptr;
  platform::GButton* _makeBtn = nullptr;
  platform::GButton* _saveBtn = nullptr;
  platform::GButton* _skillBtn = nullptr;
  platform::GButton* _helpBtn = nullptr;
  platform::GButton* _backBtn = nullptr;

  std::shared_ptr<const pbproto::JewelryInfo> _info;
  std::string _uid;

 private:
  // A re-roll of the shown jewel: asks before replacing a best result; `costTest` checks the
  // first cost pair (missing: the item source screen).
  void Reroll(bool costTest, platform::GLoader3D* vfx, bool luckyTexts);
  const config::JewelryQuality* Kind() const;
};

// One kind in the re-roll rules: its name and one row per skill pool with its chance.
class RemakeDetailItem : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  const char* TypeName() const override { return "RemakeDetailItem"; }
  std::string BindClassName() const override { return "RemakeDetailItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(const config::JewelryQuality& row);

  platform::GTextField* _title = nullptr;
  platform::GList* _list = nullptr;
  // The kind's id; its pool rows are looked up on each draw, so a reload is read afresh.
  std::int32_t _qualityId = 0;
};

class JewelryRemakeDetailTip : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "JewelryRemakeDetailTip"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  platform::Task<bool> WaitReady() override;
  void OnOpen() override;

  platform::GTextField* _desc = nullptr;
  platform::GList* _list = nullptr;
  platform::GButton* _backBtn = nullptr;
  // The kinds' ids in table order, made on opening; the list looks each kind up when it draws it.
  std::vector<std::int32_t> _qualityIds;
};

}  // namespace gear
