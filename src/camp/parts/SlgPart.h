// The part tab of a march unit's building screen (a coach camp or the town gate): the unit's
// model and power, its five slots (one per AccessoryType), the unworn parts that fit the chosen
// slot, a one-key button that puts the best parts on or takes all off, the sum of the worn
// attributes (PartAllAttr), the compose panel (PartCompose) and the workshop entry. It holds no
// part state: every list comes from the part node, every change is a request, and the host calls
// Assign again on each frame the part node changed.
//
//   part->Assign(campId, 1, [](std::int32_t camp) { ... });   // the tab opens
//   part->Assign(campId, 0, nullptr);                          // a push changed the parts
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "camp/parts/PartCells.h"
#include "net/messages/accessory.pb.h"
#include "platform/uitk/GList.h"
#include "widget/PopupWindow.h"

namespace config {
class Camp;
}

namespace camp {

class PartCompose;

class PartSlotItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Slb_Common/Unit_PartSlot";
  static void Register(const std::string& url = Url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PartSlotItem"; }
  const char* TypeName() const override { return "PartSlotItem"; }

  // A worn part or none; the old icon stays in the cell when the slot is emptied.
  void Assign(const pbproto::AccessoryInfo* info, std::int32_t campID);
  // Replays the wear effect (page 0, then 1) or stops it.
  void WearState(bool wear);
  void SelectState(bool select);
  // Opens the detail of the worn part (not bound by the part tab).
  void Click();

  std::optional<pbproto::AccessoryInfo> _info;
  std::int32_t _campId = 0;
  PartItemComp* _equip = nullptr;
  platform::Controller* _hasEquip = nullptr;
  platform::Controller* _wear = nullptr;
  platform::Controller* _select = nullptr;
  // The tap handler that runs on an empty slot (removed when a part is worn).
  int emptyHandler = 0;
};

class PartAllAttr : public widget::PopupWindow, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Slb_Common/Unit_PartAllAttr";
  static void Register(const std::string& url = Url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PartAllAttr"; }

  void Assign(std::int32_t campId);

  platform::Controller* _type = nullptr;
  platform::GList* _baseAttrsLst = nullptr;
  platform::GList* _advAttrsLst = nullptr;
};

class SlgPart : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Slb_Common/Unit_Part";
  static constexpr std::int32_t kShopJump = 106;
  static constexpr const char* kUpEffect = "M:vfx_ui_employ_workers";
  static void Register(const std::string& url = Url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgPart"; }
  const char* TypeName() const override { return "SlgPart"; }

  void Assign(std::int32_t buildingID, std::int32_t freshShowState, std::function<void(std::int32_t)> changeBtnDone);

  PartSlotItem* Slot(std::int32_t type) const;
  // The one-key button: put the best parts on, or take every part off.
  void OnOneKey();
  bool PutOnMode() const;
  void OnExtend();
  void OnAllAttrs();
  // -1 the previous coach camp, +1 the next, wrapping.
  void StepCamp(int by);
  void ClearAllSlotEffects();
  void ClearSlotHighlights();
  // The empty-slot handler, also the put-off callback of the detail.
  void EmptySlotDo();
  void SlotChoiceDo(std::int32_t type);
  void WornSlotDo(const pbproto::AccessoryInfo& part);
  void RenderCandidate(int index, platform::GObject* cell);

  std::int32_t _campId = 0;
  std::optional<pbproto::AccessoryInfo> _curChooseInfo;
  std::int32_t _curChooseAccessoryType = 0;
  std::function<void(std::int32_t)> _changeBtnDone;
  const config::Camp* _campCfg = nullptr;
  double _curScore = 0;
  std::int64_t _curPower = 0;
  // The candidates shown, highest Score first.
  std::vector<pbproto::AccessoryInfo> _candidates;

  platform::GButton* _wearTab = nullptr;
  platform::GButton* _composeTab = nullptr;
  platform::GButton* _oneKeyPutOn = nullptr;
  platform::GButton* _onExtend = nullptr;
  platform::GButton* _allAttrsBtn = nullptr;
  platform::GButton* _leftBtn = nullptr;
  platform::GButton* _rightBtn = nullptr;
  platform::GButton* _shop = nullptr;
  platform::GList* _partList = nullptr;
  platform::GTextField* _fight = nullptr;
  platform::GLoader3D* _coachSpine = nullptr;
  platform::GLoader3D* _upShow = nullptr;
  platform::GLoader* _icon = nullptr;
  PartCompose* _compose = nullptr;
  PartAllAttr* _allPartAttr = nullptr;
  platform::Controller* _stateTips = nullptr;
  platform::Controller* _stateButton = nullptr;
  platform::Controller* _page = nullptr;
  platform::Controller* _page2 = nullptr;
  platform::Controller* _viewType = nullptr;
  platform::Controller* _showUpEffect = nullptr;
  platform::Controller* _skinType = nullptr;

 private:
  void RestoreChosenSlot();
  void ShowPower();
  void ShowModel();
  void FillCandidates();
  void FillSlots();
  void PlayWear(std::int32_t type);
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace camp
