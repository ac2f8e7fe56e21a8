// The one shape of a building's hero exchange, shared by the home buildings' screen and the camp
// factories': a candidate row (the hero's cell, name and output rate, the building it works in,
// and the put-in / move-here / take-off buttons on pages 0 / 1 / 2 of "_state"), and a dialog with
// the candidates' list, the all / idle tabs and the back button. What differs, the building
// tables and the slot requests, is the subclasses'.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace core {
class GameAgentBase;
}
namespace platform {
class Controller;
}
namespace hero {
class UnitRole;
}
namespace pbproto {
class HeroInfo;
}

namespace camp {

// The candidates of a building's hero slot: the slot's own hero `heroUid` first (when set), then
// every other owned hero (with `isAll` false, only those that work nowhere by `workplaces`,
// hero uid to building, 0 none) strongest first.
std::vector<std::string> ExchangeCandidates(core::GameAgentBase& agent, const std::map<std::string, std::int32_t>& workplaces,
                                            bool isAll, const std::string& heroUid);

// A working hero's output rate as the building screens write it ("12.34%" for 0.1234).
std::string HeroRateText(double rate);
// Draws owned hero `heroUid` in `role` (when bound) and answers its record, for this frame only;
// null, nothing drawn, when the uid names no hero of the player.
const pbproto::HeroInfo* ShowOwnedHero(core::GameAgentBase& agent, hero::UnitRole* role, const std::string& heroUid);

class BuildingHeroExchangeRow : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;

  hero::UnitRole* _role = nullptr;
  platform::GButton* _exchangeBtn = nullptr;
  platform::GButton* _upBtn = nullptr;
  platform::GButton* _offBtn = nullptr;
  platform::Controller* _state = nullptr;
  platform::GTextField* _buildingName = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _num = nullptr;
  std::string _heroUid;

 protected:
  // Takes `heroUid` as the row's hero for slot `slot` of building `buildingId` and draws it; the
  // buttons are hooked once (a reused row's handlers read its current binding).
  void ShowRow(std::int32_t slot, std::int32_t buildingId, const std::string& heroUid);
  // The slot request: `heroUid` into the edited slot, empty to take its hero off.
  virtual void RequestSlot(const std::string& heroUid) = 0;
  virtual double AddRate(core::GameAgentBase& agent, const std::string& heroUid) const = 0;
  // The building the hero works in (below 1: none) and its slot there.
  virtual std::int32_t WorkplaceOf(core::GameAgentBase& agent, const std::string& heroUid) const = 0;
  virtual std::int32_t SlotOf(core::GameAgentBase& agent, const std::string& heroUid) const = 0;
  virtual std::string WorkplaceName(std::int32_t buildingId) const = 0;

 private:
  bool clickHooked_ = false;
};

class BuildingHeroExchangeDialogBase : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  virtual void Show() = 0;

  platform::GList* _workerList = nullptr;
  platform::GButton* _tab1 = nullptr;
  platform::GButton* _tab2 = nullptr;
  platform::GButton* _backBtn = nullptr;
  bool _isAll = true;
  std::vector<std::string> _allHeroUidList;

 protected:
  // Draws candidate `heroUid` in a row of the list.
  virtual void AssignRow(platform::GObject* cell, const std::string& heroUid) = 0;
  void ShowWorkerList();
};

}  // namespace camp
