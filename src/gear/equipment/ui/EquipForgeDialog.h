// The forge screen of one piece: the piece and its successor with their attributes, the food
// (same-type bag pieces) with plus, minus and a one-key fill, the experience bar and the cost.
// A star-up row (ForgeNeedExp ≥ 1) eats food and costs gold and iron per point of experience;
// a quality-up row takes no food and costs its ForgeNeedItems. The forge buttons send
// EquipForgeRequest; the screen recognises the answer by comparing the pushed record with the
// one it held, and tips the experience fed or the new piece.
//
//   hero::OpenDialogAs<hero::IUidAssignDialog>("EquipForgeDialog", [&](auto& d) { d.Assign(uid); });
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gear/equipment/EquipWrapInfo.h"
#include "gear/equipment/ui/EquipAwakeningDialog.h"
#include "hero/ui/HeroScreenCells.h"
#include "net/messages/equip.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/AttrConfigHelper.h"
#include "ui/UIDialog.h"

namespace widget {
class ButtonWithRedDot;
class MoneyResWidget;
class UnitConsumeAsset;
}  // namespace widget

namespace gear {

class UnitEquip;

class EquipForgeDialog : public ui::UIDialog, public hero::IUidAssignDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "EquipForgeDialog"; }
  void InitComponent() override;
  void OnUpdate() override;
  void OnClickMask() override { DoClose(); }

  void Assign(const std::string& uid) override;
  void Refresh();
  std::int64_t CalTotalConsumeExp(const std::string& skipUID) const;
  std::int64_t RemainExp(const std::string& skipUID) const;
  std::int32_t CalNeedItem(const std::string& skipUID, std::int32_t perExp) const;
  static std::int32_t CalNeedItem(std::int64_t exp, std::int32_t perExp) { return CeilFoodUnits(exp, perExp); }
  void OneKeyFillClick();
  void OnForgeClicked();
  void DoClose();
  void SendReq();
  void OnPlus(int index);
  void OnMinus(int index);

  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GButton* _backBtn = nullptr;
  UnitEquip* _item1 = nullptr;
  UnitEquip* _item2 = nullptr;
  platform::GList* _attrsList1 = nullptr;
  platform::GList* _attrsList2 = nullptr;
  platform::GList* _list = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _asset1, _asset2;
  platform::GButton* _upBtn = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _forgeBtn, _fastBtn;
  platform::GLoader3D* _vfx = nullptr;
  platform::GProgressBar* _bar = nullptr;
  platform::GTextField* _barNum = nullptr;
  platform::Controller* _numItem = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _isMax = nullptr;
  platform::Controller* _arrow = nullptr;

  std::string _equipUID;
  // The record as of the last refresh (a copy: pushes replace the node's records).
  std::shared_ptr<const pbproto::EquipInfo> _held;
  EquipWrapInfo _wrapInfo;
  std::vector<player::AttrCell> _attrDatas1, _attrDatas2;
  std::vector<pbproto::EquipInfo> _wrapInfos;
  ChoiceMap _selects;
  std::map<std::int32_t, std::int64_t> _needItems;
  bool _itemFullCanUp = false, _isQualityUp = false, _isAtMax = false, _showEffect = false;

 private:
  const pbproto::EquipInfo* Record() const;
  const pbproto::EquipInfo* Candidate(const std::string& uid) const;
  std::int64_t NeedExp() const;
  void SetProgress(double value, double max);
  void OnRenderItem(int index, platform::GObject* obj);
};

}  // namespace gear
