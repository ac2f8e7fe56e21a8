// The town gate's row of flag slots (SlgTownGateFlag): every slot, locked or unlocked, empty
// or holding a flag, with a star button (red dot while a flag can be activated or raised)
// that opens the flag upgrade page. SlgPlantFlagItem is one slot's cell; the same class
// draws the flag icon inside the flag cards of the planting screen.
//
//   auto row = ui::UIObjectWrap<platform::GComponent>::Create<camp::SlgTownGateFlag>(component);
//   row->Assign(-1, 0, {});                        // the town-gate screen: nothing selected
//   row->Assign(3, 301, [](const pbproto::CampFlagSlotInfo& s) { ... });   // the planting page
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "camp/flags/SlgFlagWidgets.h"
#include "net/messages/campflag.pb.h"
#include "platform/tasks/Task.h"

namespace camp {

using FlagSlotCallback = std::function<void(const pbproto::CampFlagSlotInfo&)>;

class SlgPlantFlagItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register();
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgPlantFlagItem"; }

  // The slot form.
  void Assign(const pbproto::CampFlagSlotInfo& info, bool select);
  // The flag-icon form, inside a flag card.
  void Assign(const pbproto::CampFlagInfo& flag);
  void SetCallback(FlagSlotCallback callback) { _callback = std::move(callback); }
  void OnClicked();
  platform::Task<> DefaultHandler();

  platform::GLoader* _icon = nullptr;
  SlgFlagSkillIcon* _skillIcon = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _select = nullptr;
  platform::Controller* _page = nullptr;
  platform::Controller* _rank = nullptr;
  platform::Controller* _star = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _title2 = nullptr;
  platform::GTextField* _lockTip = nullptr;
  platform::GObject* _redDot = nullptr;
  std::shared_ptr<SlgFlagStarComp> _starComp;
  std::optional<pbproto::CampFlagSlotInfo> _plantFlag;
  FlagSlotCallback _callback;

 private:
  void ShowFlagFace(std::int32_t flagId, std::int32_t star);
  bool wired_ = false;
};

class SlgTownGateFlag : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgTownGateFlag"; }
  void InitComponent() override;

  void Assign(std::int32_t curPeek, std::int32_t preSelectFlagId, FlagSlotCallback callback);
  void ItemRender(int index, platform::GObject* cell);
  void JumpTo(int index);
  void OnStarClick();
  platform::Task<> StarClick();

  platform::GList* _list = nullptr;
  platform::GButton* _starBtn = nullptr;
  std::vector<pbproto::CampFlagSlotInfo> _flag;
  std::int32_t _curPeek = -1;
  std::int32_t _preSelectFlagId = 0;
  FlagSlotCallback _onClickSlot;
  platform::Controller* _starCtrl = nullptr;
};

// The tip of a locked slot: "TownGateFlagUnlockTip" with the main-city level that unlocks it.
void ShowFlagSlotLockedTip(std::int32_t slotId);

}  // namespace camp
