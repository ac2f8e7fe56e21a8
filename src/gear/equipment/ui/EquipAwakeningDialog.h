// The awakening screen of one piece: its step, one star per level, the attributes now and
// after the next level, the food (same-type bag pieces, then awakening-experience items) with
// plus, minus and a one-key fill, the gold feeding costs, and the break-through cost. It sends
// the feed (EquipAwakeEatRequest), break-through and viewed-step requests (EquipAwakeRequest),
// and opens the success screen with the piece as it was when a push changes its step.
//
//   hero::OpenDialogAs<hero::IUidAssignDialog>("EquipAwakeningDialog", [&](auto& d) { d.Assign(uid); });
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gear/equipment/EquipWrapInfo.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/ItemWrapInfo.h"
#include "net/messages/equip.pb.h"
#include "net/messages/item.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/AttrConfigHelper.h"
#include "ui/UIDialog.h"

namespace config {
class EquipAwake;
}
namespace widget {
class ButtonWithRedDot;
class MoneyResWidget;
class UnitConsumeAsset;
}  // namespace widget

namespace gear {

class UnitEquipSelect;

// A choice map kept in the order of the first choice (the request lists follow it).
class ChoiceMap {
 public:
  std::int32_t Get(const std::string& uid) const;
  bool Contains(const std::string& uid) const { return Find(uid) != entries_.end(); }
  // A count below 1 removes the entry.
  void Set(const std::string& uid, std::int32_t count);
  void Clear() { entries_.clear(); }
  bool Empty() const { return entries_.empty(); }
  const std::vector<std::pair<std::string, std::int32_t>>& Entries() const { return entries_; }

 private:
  std::vector<std::pair<std::string, std::int32_t>>::const_iterator Find(const std::string& uid) const;
  std::vector<std::pair<std::string, std::int32_t>> entries_;
};

// The success screen's view: the piece as it was before the push that changed its step.
class IEquipAwakenSuccessView {
 public:
  virtual ~IEquipAwakenSuccessView() = default;
  virtual void Assign(std::shared_ptr<const pbproto::EquipInfo> before) = 0;
};

// ⌈exp ÷ perExp⌉ in single precision as the screens count food; 0 for food worth nothing.
std::int32_t CeilFoodUnits(std::int64_t exp, std::int32_t perExp);

class EquipAwakeningDialog : public ui::UIDialog, public hero::IUidAssignDialog {
 public:
  EquipAwakeningDialog();
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "EquipAwakeningDialog"; }
  void InitComponent() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Assign(const std::string& uid) override;
  void RefreshEquipInfo();
  void PlayBoomVfx();

  std::int64_t CalTotalConsumeExp(const std::string& skipUID) const;
  std::int64_t RemainExp(const std::string& skipUID) const;
  static std::int32_t CalNeedItem(std::int64_t exp, std::int32_t perExp) { return CeilFoodUnits(exp, perExp); }
  std::int32_t CalNeedItem(const std::string& skipUID, std::int32_t perExp) const;

  void OnFastClicked();
  void OnForgeClicked();
  void OnAwakeClicked();
  void OnAwakeningClicked();
  void OnSmeltingClicked();
  // The plus and minus taps of the food cell at a list index.
  void OnPlus(int index);
  void OnMinus(int index);

  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GTextField* _level = nullptr;
  platform::GProgressBar* _bar = nullptr;
  platform::GTextField* _barNum = nullptr;
  platform::GLoader3D* _boomVfx = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _asset1, _asset2, _asset3;
  platform::GList* _itemList = nullptr;
  platform::GList* _starList = nullptr;
  platform::GList* _attrList = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _fastBtn, _forgeBtn, _awakeBtn, _btnAwakening;
  platform::GButton* _btnSmelting = nullptr;
  platform::GButton* _btnHelp = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _isMax = nullptr;
  platform::Controller* _weapon = nullptr;

  std::string equipUID;
  EquipWrapInfo wrapInfo;
  EquipWrapInfo lastWrapInfo;
  // The records the wraps point at, copied: a push replaces the node's records.
  std::shared_ptr<const pbproto::EquipInfo> held, lastHeld;
  std::int32_t curStep = 0, curLevel = 0, curType = 0, rememberStep = 0;
  bool isInBreak = false, isMaxStage = false, showLightVfx = false;
  // The awakening row of the shown step, level and type as the table holds it now (looked up on
  // each use, so a reload between the drawing and a tap is read afresh); none when gone.
  const config::EquipAwake* CurEquipAwakeInfo() const;
  std::vector<std::int32_t> curBaseAttrNamesList, curAllAttrNamesList;
  std::vector<player::AttrCell> curAttrCells;
  // Food candidates: bag records (or the stack's other copies) and experience items.
  std::vector<pbproto::EquipInfo> equipWrapItems;
  std::vector<pbproto::ItemInfo> itemWrapItems;
  ChoiceMap selectEquipItems, selectItemItems;
  std::map<std::int32_t, std::int64_t> needItems;

 private:
  void RefreshCurrentEquipWrapInfo();
  void RefreshEquipStarList();
  void RefreshEquipAttrList();
  void RefreshEquipBreakThroughInfo();
  void RefreshEquipSelectItemList();
  void RefreshWeaponShow();
  void RefreshSpecialRedDotShow();
  void RefreshNeedItems();
  void RefreshProgress();
  void TryToClearselectEquipItems();
  void SendEatRequest();
  void SetProgress(double value, double max);
  std::int64_t NeedExp() const;
  const pbproto::EquipInfo* Record() const;
  const pbproto::EquipInfo* Candidate(const std::string& uid) const;
  const pbproto::ItemInfo* ItemCandidate(const std::string& uid) const;
  void OnRenderFood(int index, platform::GObject* obj);
};

}  // namespace gear
