/*
 * Lists the heroes that can take a building's slot and draws them in rows whose buttons ask for a
 * change. The dialog's tabs set the all or idle choice and call the subclass's Show;
 * ShowWorkerList then sizes the list, and the renderer hands each cell and its uid to the
 * subclass's AssignRow. ShowRow draws the hero and picks the button page from the workplace and
 * slot the subclass reports. A button passes a uid to RequestSlot, with an empty one meaning that
 * the slot is to be cleared.
 */
#include "camp/buildings/BuildingHeroExchange.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "config/HeroTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/UnitRole.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"

namespace camp {

std::vector<std::string> ExchangeCandidates(core::GameAgentBase& agent, const std::map<std::string, std::int32_t>& workplaces,
                                            bool isAll, const std::string& heroUid) {
  std::vector<std::pair<std::int64_t, std::string>> candidates;
  for (const auto& hero : agent.Get<hero::HeroData>().heroList) {
    if (!hero) continue;
    // The slot's own hero is put at the front later, so it is skipped here to keep it from
    // appearing twice.
    if (!heroUid.empty() && hero->HeroUid == heroUid) continue;
    if (!isAll) {
      auto it = workplaces.find(hero->HeroUid);
      // A hero missing from the map counts as idle, the same as one entered with 0.
      if (it != workplaces.end() && it->second > 0) continue;
    }
    candidates.emplace_back(hero->Force, hero->HeroUid);
  }
  // Equal strength keeps the order of the hero list, so the rows do not change places between two
  // openings.
  std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::string> out;
  out.reserve(candidates.size() + 1);
  // Put first whatever its strength and even with `isAll` false, although it does work somewhere.
  if (!heroUid.empty()) out.push_back(heroUid);
  for (auto& [force, uid] : candidates) out.push_back(std::move(uid));
  return out;
}

std::string HeroRateText(double rate) { return core::CompositeFormat::Format("{0:0.00}%", rate * 100); }

const pbproto::HeroInfo* ShowOwnedHero(core::GameAgentBase& agent, hero::UnitRole* role, const std::string& heroUid) {
  const pbproto::HeroInfo* hero = heroUid.empty() ? nullptr : hero::HomeHeroHelper::GetHeroInfo(agent, heroUid);
  // The cell gets its own copy of the record, while the caller receives a pointer to the player's
  // record.
  if (hero && role) role->SetInfo(hero::HeroWrapInfo(std::make_shared<pbproto::HeroInfo>(*hero)));
  return hero;
}

// ---- BuildingHeroExchangeRow ----

void BuildingHeroExchangeRow::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void BuildingHeroExchangeRow::DescribeFields(ui::BindFieldList& f) {
  f.Control("_role", _role, "UnitRole");
  f.Control("_exchangeBtn", _exchangeBtn, "GButton");
  f.Control("_upBtn", _upBtn, "GButton");
  f.Control("_offBtn", _offBtn, "GButton");
  f.Controller("_state", _state);
  f.Control("_buildingName", _buildingName, "GTextField");
  f.Control("_name", _name, "GTextField");
  f.Control("_num", _num, "GTextField");
}

void BuildingHeroExchangeRow::ShowRow(std::int32_t slot, std::int32_t buildingId, const std::string& heroUid) {
  // Set before anything can return early, since the button handlers read this field at the moment
  // of the tap.
  _heroUid = heroUid;
  // List cells are reused, so ShowRow runs many times on one row; without the flag each run would
  // add another handler and one tap would send several requests.
  if (!clickHooked_) {
    clickHooked_ = true;
    if (_exchangeBtn) _exchangeBtn->OnClick().Add([this](platform::EventContext&) { RequestSlot(_heroUid); });
    if (_upBtn) _upBtn->OnClick().Add([this](platform::EventContext&) { RequestSlot(_heroUid); });
    if (_offBtn) _offBtn->OnClick().Add([this](platform::EventContext&) { RequestSlot(std::string()); });
  }
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  if (const pbproto::HeroInfo* hero = ShowOwnedHero(*agent, _role, heroUid)) {
    const config::Hero* row = config::HeroTable::Instance().Get(hero->HeroID);
    if (_name) _name->SetText(row ? row->Name : std::string());
    if (_num) _num->SetText(HeroRateText(AddRate(*agent, heroUid)));
  }
  const std::int32_t working = WorkplaceOf(*agent, heroUid);
  if (_buildingName) _buildingName->SetText(working >= 1 ? WorkplaceName(working) : std::string());
  // Page 1 remains for a hero who works in another building or in another slot of this one. For
  // slot 2 of building 5, a hero in slot 1 of building 5 gets page 1, one in slot 2 gets page 2,
  // and one working nowhere gets page 0.
  int page = 1;
  if (working < 1) {
    page = 0;
  } else if (working == buildingId && SlotOf(*agent, heroUid) == slot) {
    page = 2;
  }
  platform::uitk::SelectPage(_state, page);
}

// ---- BuildingHeroExchangeDialogBase ----

void BuildingHeroExchangeDialogBase::DescribeFields(ui::BindFieldList& f) {
  f.Control("_workerList", _workerList, "GList");
  f.Control("_tab1", _tab1, "GButton");
  f.Control("_tab2", _tab2, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void BuildingHeroExchangeDialogBase::InitComponent() {
  UIDialog::InitComponent();
  if (_workerList) {
    _workerList->SetItemRenderer([this](int index, platform::GObject* cell) {
      // The renderer looks the uid up by index when a cell is drawn, so an index outside the
      // current list is ignored.
      if (!cell || index < 0 || static_cast<std::size_t>(index) >= _allHeroUidList.size()) return;
      AssignRow(cell, _allHeroUidList[static_cast<std::size_t>(index)]);
    });
  }
  if (_tab1) {
    _tab1->OnClick().Add([this](platform::EventContext&) {
      // The choice has to be set before Show, which draws the list anew for the chosen tab.
      _isAll = true;
      Show();
    });
  }
  if (_tab2) {
    _tab2->OnClick().Add([this](platform::EventContext&) {
      _isAll = false;
      Show();
    });
  }
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
}

// Expects the uids to be in _allHeroUidList already. The number of items can be the same while the
// heroes differ, so the visible rows are refreshed as well.
void BuildingHeroExchangeDialogBase::ShowWorkerList() {
  if (!_workerList) return;
  _workerList->SetNumItems(static_cast<int>(_allHeroUidList.size()));
  _workerList->RefreshVirtualList();
}

}  // namespace camp
