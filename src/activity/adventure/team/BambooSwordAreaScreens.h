// The team adventure's areas: the regional map (the three areas, where the player and the team
// members stand, the way to the next area) and the promotion screen (the defeat way and the
// item way with their progress). Both close when the player's area changes.
//
//   ui::UIHelper::OpenDialog<activity::BambooSwordRegionalMapDialog>("BambooSwordRegionalMapDialog", std::any(actParam));
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "activity/adventure/team/BambooSwordDialogBase.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace platform {
class Controller;
class GList;
}  // namespace platform
namespace social {
class UnitHead;
}
namespace widget {
class MoneyResWidget;
}

namespace activity {

// A member's head on the map.
class BambooSwordPlayerItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://BambooSword/PlayerItem";
  static void Register(const std::string& url);
  // The cell is both arguments of the binding, and its pointers below are null until this has run.
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BambooSwordPlayerItem"; }
  const char* TypeName() const override { return "BambooSwordPlayerItem"; }

  social::UnitHead* head = nullptr;
  platform::GTextField* txtName = nullptr;
  // Page 0 marks the player's own head, page 1 another member's.
  platform::Controller* state = nullptr;
  int Index = 0;
};

// A tap on an area ahead of the player's opens BambooSwordNextAreaDialog: from area 1 both touch
// areas do, from area 2 only the third area's, from area 3 neither. Opening the map also sends one
// team detail request.
class BambooSwordRegionalMapDialog : public BambooSwordDialogBase {
 public:
  std::string BindClassName() const override { return "BambooSwordRegionalMapDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void Refresh();

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GObject* _touchArea2 = nullptr;
  platform::GObject* _touchArea3 = nullptr;
  platform::GTextField* _txtArea1 = nullptr;
  platform::GTextField* _txtArea2 = nullptr;
  platform::GTextField* _txtArea3 = nullptr;
  // The page is the area number less one, so area 2 selects page 1. An area at the int minimum
  // must not select a page past the first.
  platform::Controller* _area = nullptr;
  // Rests on page 0 in area 3, which has no area after it.
  platform::Controller* _redDot = nullptr;
  // Heads follow the order of the team's member list, and slots past the last member are hidden:
  // with three members, slot 3 is.
  std::array<BambooSwordPlayerItem*, 4> _arrHead{};
  // Indexed by zero-based area, then by head slot: the member at slot 2 with Layer 1 takes the
  // coordinates of [0][2]. A Layer at the int minimum counts as the first area, so a raw Layer
  // must not be used as an index.
  std::array<std::array<platform::GObject*, 4>, 3> _arrPos{};
  std::int32_t _areaId = 0;
};

// One way to the next area: row 0 defeating its events, row 1 paying its item.
class BambooSwordAreaTaskItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://BambooSword/AreaTaskItem";
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BambooSwordAreaTaskItem"; }
  const char* TypeName() const override { return "BambooSwordAreaTaskItem"; }
  void Assign(std::int32_t seasonId, std::int32_t areaId, std::int32_t index);
  void Refresh();

  platform::GTextField* txtName = nullptr;
  platform::GObject* item = nullptr;
  platform::GTextField* desc = nullptr;
  // A tap on a way not yet met shows a tip and sends nothing; on the item way, once met, it sends
  // TeamAdvLayerUpRequest with UseItem set.
  platform::GButton* btnGo = nullptr;
  // Number held over number needed, such as 1/1.
  platform::GTextField* costNum = nullptr;
  platform::GButton* btnUse = nullptr;
  platform::GLoader* costIcon = nullptr;
  platform::Controller* state = nullptr;
  // Page 0 when the way's condition is met, page 1 when it is not: 1 of 3 defeats gives page 1, 1
  // of 1 keys gives page 0.
  platform::Controller* meet = nullptr;
  std::int32_t _areaId = 0;
  std::int32_t _seasonId = 0;
  std::int32_t _index = 0;
};

class BambooSwordNextAreaDialog : public BambooSwordDialogBase {
 public:
  std::string BindClassName() const override { return "BambooSwordNextAreaDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void Refresh();
  void RefreshMoney();

  platform::GComponent* _widget = nullptr;
  // Shows the item the move costs. The forward declaration above is enough for a shared_ptr
  // member, but code that calls into the widget needs its header.
  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GButton* _backBtn = nullptr;
  platform::GList* _list = nullptr;
  std::int32_t _areaId = 0;
};

}  // namespace activity
