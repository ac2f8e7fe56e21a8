/*
 * Drives two line-up dialogs, one that sums up race bonuses and one that replaces a seated hero.
 * The bonus dialog turns hero ids into race counts, active rows and summed text each time it is
 * assigned, and its list renderers read those stored results. The change dialog keeps its state as
 * uids and rebuilds the whole view in Refresh after an assignment, a tab tap or an accepted
 * choice. Nothing is seated until OK, which looks the chosen uid up again and hands the hero to
 * the line-up data. In both, Assign must run before there is anything to show.
 */
#include "modes/lineup/GroupDialogs.h"

#include <algorithm>

#include "hero/data/HeroWrapInfo.h"
#include "hero/ui/UnitRole.h"

#include "config/AttribTable.h"
#include "config/GroupAdditionTable.h"
#include "config/HeroTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "data/params/HeroFakeStar.h"
#include "data/params/HeroRaceIconFormat.h"
#include "data/params/ModesLineup.h"
#include "hero/data/HeroBondHelper.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/data/HomeHeroHelper.h"
#include "modes/ModeServices.h"
#include "modes/lineup/GroupHelper.h"
#include "modes/lineup/GroupWidgets.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace modes {

namespace detail_GroupDialogs {

// Indexed in step with _addComs, so both must keep the same length of five.
constexpr const char* kAddNames[5] = {"_add1", "_add2", "_add3", "_add4", "_add5"};

// Gives null for a missing item, an item that is no component, a missing child or a child of
// another type, so callers test just the result.
template <class T>
T* Child(platform::GObject* item, const char* name) {
  return item && item->AsCom() ? dynamic_cast<T*>(item->AsCom()->GetChild(name)) : nullptr;
}

// Null while the hero table is not loaded, so callers must check before reading a race or name.
const config::Hero* HeroRow(std::int32_t id) {
  const config::HeroTable& t = config::HeroTable::Instance();
  return t.IsLoaded() ? t.Get(id) : nullptr;
}

}  // namespace detail_GroupDialogs

// ---- GroupAttributeAddDialog ----

void GroupAttributeAddDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list);
  f.Control("_attrList", _attrList);
  f.Control("_attrList2", _attrList2);
  f.Control("_addAttr", _addAttr);
  for (std::size_t i = 0; i < _addComs.size(); ++i) f.Control(detail_GroupDialogs::kAddNames[i], _addComs[i]);
  UIDialog::DescribeFields(f);
}

// The renderers capture this and read the column vectors when called, so a later Assign needs no
// new renderers, only new item counts.
void GroupAttributeAddDialog::InitComponent() {
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* item) { RenderRaceNum(i, item); });
  if (_attrList) _attrList->SetItemRenderer([this](int i, platform::GObject* item) { RenderAttr(_additionList1, i, item); });
  if (_attrList2) _attrList2->SetItemRenderer([this](int i, platform::GObject* item) { RenderAttr(_additionList2, i, item); });
  for (std::size_t i = 0; i < _addComs.size(); ++i) {
    // A badge missing from the package leaves its _attrColors entry null, which ShowAttrColor
    // checks for.
    if (!_addComs[i]) continue;
    _attrColors[i] = std::make_shared<RaceAttrColor>();
    _attrColors[i]->SetPayload(_addComs[i]);
  }
}

// Empty seats are dropped, so later heroes move up: seats holding 101, nothing, 103 become the ids
// 101, 103 and use the first two badges. The explicit optional selects the other overload.
void GroupAttributeAddDialog::Assign(const std::vector<HeroRef>& heroInfo) {
  std::vector<std::int32_t> ids;
  for (const HeroRef& h : heroInfo) {
    if (h) ids.push_back(h->HeroID);
  }
  Assign(std::optional<std::vector<std::int32_t>>(ids));
}

void GroupAttributeAddDialog::Assign(const std::optional<std::vector<std::int32_t>>& heroList) {
  // A missing list returns before anything is touched, so an earlier assignment stays on screen.
  // An empty list goes on and clears the badges.
  if (!heroList) return;
  _heroIds = *heroList;
  _additionList1.clear();
  _additionList2.clear();
  const config::GroupAdditionTable& table = config::GroupAdditionTable::Instance();
  if (table.IsLoaded()) {
    for (const config::GroupAddition& row : table.RawData()) {
      // The first race of a row picks its column, so a row without races must be skipped before
      // front() is read. A row starting with race 2 goes to the first column, one starting with
      // race 4 to the second.
      if (row.Races.empty()) continue;
      (row.Races.front() < 4 ? _additionList1 : _additionList2).push_back(row.ID);
    }
  }
  _raceNum = GroupHelper::GetRaceNum(_heroIds);
  _raceKey.clear();
  for (const auto& [race, count] : _raceNum) _raceKey.push_back(race);
  // Sorting through reverse iterators gives descending order: races 1, 2, 4 are listed as 4, 2, 1.
  std::sort(_raceKey.rbegin(), _raceKey.rend());
  _activeList = GroupHelper::GetActiveGroup(_raceNum).value_or(std::vector<std::int32_t>{});
  // The counts are set only after the columns, race keys and active rows are complete, because the
  // renderers read them.
  if (_attrList) _attrList->SetNumItems(static_cast<int>(_additionList1.size()));
  if (_attrList2) _attrList2->SetNumItems(static_cast<int>(_additionList2.size()));
  if (_list) _list->SetNumItems(static_cast<int>(_raceKey.size()));
  ShowAttrColor();
  ShowAttrText();
}

void GroupAttributeAddDialog::RenderRaceNum(int index, platform::GObject* item) {
  if (index < 0 || static_cast<std::size_t>(index) >= _raceKey.size()) return;
  const std::int32_t race = _raceKey[static_cast<std::size_t>(index)];
  if (auto* icon = detail_GroupDialogs::Child<platform::GLoader>(item, "icon"))
    icon->SetUrl(core::CompositeFormat::Format(config::ClientParameterTable::HeroRaceIconFormat, race));
  if (auto* num = detail_GroupDialogs::Child<platform::GTextField>(item, "num")) num->SetText(std::to_string(_raceNum[race]));
}

void GroupAttributeAddDialog::RenderAttr(const std::vector<std::int32_t>& column, int index, platform::GObject* item) {
  if (index < 0 || static_cast<std::size_t>(index) >= column.size() || !item || !item->AsCom()) return;
  const std::int32_t id = column[static_cast<std::size_t>(index)];
  const bool active = std::find(_activeList.begin(), _activeList.end(), id) != _activeList.end();
  SetPage(item->AsCom()->GetController("state"), active ? 1 : 0);
  const config::GroupAddition* row = config::GroupAdditionTable::Instance().Get(id);
  if (auto* title = detail_GroupDialogs::Child<platform::GTextField>(item, "title"); title && row) title->SetText(row->Desc);
}

// Badge i belongs to the hero at position i of the id list. Heroes past the fifth get no badge,
// and badges past the last hero are cleared.
void GroupAttributeAddDialog::ShowAttrColor() {
  for (std::size_t i = 0; i < _heroIds.size() && i < _attrColors.size(); ++i) {
    const config::Hero* row = detail_GroupDialogs::HeroRow(_heroIds[i]);
    if (!row || !_attrColors[i]) continue;
    const auto race = static_cast<std::int32_t>(row->Race);
    _attrColors[i]->Assign(race, GroupHelper::IsRaceActive(race, _raceNum[race]));
  }
  for (std::size_t i = _heroIds.size(); i < _attrColors.size(); ++i) {
    if (_attrColors[i]) _attrColors[i]->AssignNull();
  }
}

// Adds up the attributes of the active rows by type, so two rows that each give 5 of one type show
// a single entry of 10.
void GroupAttributeAddDialog::ShowAttrText() {
  std::array<double, 64> sum{};
  const config::GroupAdditionTable& groups = config::GroupAdditionTable::Instance();
  const config::AttribTable& attribs = config::AttribTable::Instance();
  for (std::int32_t id : _activeList) {
    const config::GroupAddition* row = groups.IsLoaded() ? groups.Get(id) : nullptr;
    if (!row || !attribs.IsLoaded()) continue;
    for (std::int32_t attrId : row->Attributes) {
      const config::Attribute& add = attribs.GetAttrib(config::BattleRefType::Buff, attrId);
      for (int k = 0; k < 64; ++k) sum[static_cast<std::size_t>(k)] += add.GetValue(k);
    }
  }
  _attrText.clear();
  for (int type = 0; type < 64; ++type) {
    const double value = sum[static_cast<std::size_t>(type)];
    // Types whose total is zero or negative are left out of the text.
    if (value <= 0) continue;
    _attrText += core::CompositeFormat::Format(config::ClientParameterTable::HeroAttrFormat,
                                               player::UITextHelper::GetAttrName(type, false),
                                               player::UITextHelper::GetAttrValue(type, value));
  }
  if (_addAttr) _addAttr->SetText(_attrText);
}

// ---- GroupChangeDialog ----

void GroupChangeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn);
  f.Control("_cancelBtn", _cancelBtn);
  f.Control("_okBtn", _okBtn);
  f.Controller("_state", _state);
  f.Controller("_page", _page);
  f.Control("_list", _list);
  f.Control("_role1", _role1);
  f.Control("_role2", _role2);
  UIDialog::DescribeFields(f);
}

void GroupChangeDialog::InitComponent() {
  for (platform::GButton* close : {_backBtn, _cancelBtn}) {
    if (close) close->OnClick().Add([this](platform::EventContext&) { Close(); });
  }
  if (_okBtn) _okBtn->OnClick().Add([this](platform::EventContext&) { OnClickOK(); });
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* cell) { OnRenderItem(i, cell); });
  // Children tab1 to tab7 stand for pages 0 to 6, so tab3 selects page 2. Missing tabs are
  // skipped.
  for (int i = 0; i < 7 && Content; ++i) {
    auto* tab = dynamic_cast<platform::GButton*>(Content->GetChild("tab" + std::to_string(i + 1)));
    if (!tab) continue;
    tab->OnClick().Add([this, i](platform::EventContext&) {
      // The page is switched first because Refresh reads the selected index to filter the heroes.
      SetPage(_page, i);
      Refresh();
    });
  }
}

// Keeps the data pointer without owning it, so the line-up data must outlive the dialog's use of
// it. The earlier choice is cleared so that it cannot be confirmed for the new seat.
void GroupChangeDialog::Assign(IGroupOperateData* data, const std::string& heroUID, std::int32_t seatID, std::int32_t battleType,
                               std::vector<HeroRef> heroSeat) {
  _data = data;
  _heroUID = heroUID;
  _seatID = seatID;
  _battleType = battleType;
  _heroSeat = std::move(heroSeat);
  _targetUID.clear();
  Refresh();
}

void GroupChangeDialog::OnUpdate() {
  const auto& contractChanged = ModeServices::Get().contractChanged;
  // The callback is optional, so it is tested before it is called. Only the refusal lists are
  // rebuilt; the cells do not show them and need no redraw.
  if (contractChanged && contractChanged()) SetContractUids();
}

void GroupChangeDialog::SetContractUids() {
  GroupHelper::SeatLinks(_heroSeat, &_heroUID, _contractUids, _mutexHeroIds, _bondsHeroIds);
}

void GroupChangeDialog::Refresh() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  const HeroRef replaced = OwnedHero(*agent, _heroUID);
  // Without an owned hero to replace, the view stays as it was.
  if (!replaced) return;
  if (_role1) _role1->SetInfo(hero::HeroWrapInfo(replaced));
  SetContractUids();
  const HeroRef target = OwnedHero(*agent, _targetUID);
  // Page 1 needs a chosen hero that is still owned; an empty or unknown uid falls back to page 0.
  SetPage(_state, target ? 1 : 0);
  if (target && _role2) _role2->SetInfo(hero::HeroWrapInfo(target));
  const int page = _page ? _page->SelectedIndex() : 0;
  _wrapInfos.clear();
  for (const auto& h : agent->Get<hero::HeroData>().heroList) {
    const config::Hero* row = detail_GroupDialogs::HeroRow(h->HeroID);
    // The limit itself is excluded: with HeroFakeStar at 3, a 3 star hero is hidden and a 4 star
    // one is listed.
    if (!row || h->Star <= config::ClientParameterTable::HeroFakeStar) continue;
    // Page 0 lists every race, while page n keeps just the heroes of race n.
    if (page != 0 && static_cast<std::int32_t>(row->Race) != page) continue;
    _wrapInfos.push_back(h);
  }
  // A stable sort keeps heroes that compare equal in their heroList order, so they do not trade
  // places between refreshes.
  std::stable_sort(_wrapInfos.begin(), _wrapInfos.end(), [](const HeroRef& a, const HeroRef& b) {
    return hero::HomeHeroHelper::Sort(hero::HeroWrapInfo(a), hero::HeroWrapInfo(b)) < 0;
  });
  if (_list) _list->SetNumItems(static_cast<int>(_wrapInfos.size()));
}

void GroupChangeDialog::OnRenderItem(int index, platform::GObject* cell) {
  if (index < 0 || static_cast<std::size_t>(index) >= _wrapInfos.size() || !cell || !cell->AsCom()) return;
  const HeroRef& h = _wrapInfos[static_cast<std::size_t>(index)];
  if (auto* role = dynamic_cast<hero::UnitRoleSelect*>(cell)) {
    role->SetInfo(hero::HeroWrapInfo(h));
    role->SetHasName(true);
    role->SetSelected(h->Seat != 0 ? 1 : 0);
  } else {
    SetPage(cell->AsCom()->GetController("choose"), h->Seat != 0 ? 1 : 0);
    if (const config::Hero* row = detail_GroupDialogs::HeroRow(h->HeroID)) {
      if (auto* name = detail_GroupDialogs::Child<platform::GTextField>(cell, "name")) name->SetText(row->Name);
    }
  }
  // A cell can be rendered more than once, so the old handler is removed first; otherwise one tap
  // would also act on an earlier index.
  cell->OnClick().Clear();
  cell->OnClick().Add([this, index](platform::EventContext&) { OnClickItem(index); });
}

// The first refusal that applies shows its tip and ends the tap, leaving the previous choice in
// place. Seated heroes come first, then contract, bond and mutex links.
void GroupChangeDialog::OnClickItem(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _wrapInfos.size()) return;
  const HeroRef h = _wrapInfos[static_cast<std::size_t>(index)];
  if (h->Seat != 0) {
    ModeServices::ShowTip("CannotSelectSeatedHero");
    return;
  }
  // Contracts are matched by uid, so they refuse one particular hero. The bond and mutex checks
  // below compare HeroID and so refuse every copy of that kind.
  if (std::find(_contractUids.begin(), _contractUids.end(), h->HeroUid) != _contractUids.end()) {
    ui::UIHelper::ShowTipArtifactContract(shared_from_this());
    return;
  }
  if (std::find(_bondsHeroIds.begin(), _bondsHeroIds.end(), h->HeroID) != _bondsHeroIds.end()) {
    ModeServices::ShowTip("HeroBondWantSeatTip");
    return;
  }
  if (std::find(_mutexHeroIds.begin(), _mutexHeroIds.end(), h->HeroID) != _mutexHeroIds.end()) {
    ModeServices::ShowTip("HeroMutexSeatTip");
    return;
  }
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const pbproto::HeroInfo* replaced = agent ? hero::HomeHeroHelper::GetHeroInfo(*agent, _heroUID) : nullptr;
  const std::int32_t partner = hero::HeroBondHelper::GetHeroBondId(*h);
  // The tapped hero's own bond partner must not be seated, unless it is the hero being replaced,
  // which gives up its seat. When replacing 102, a hero bonded to 102 passes, but one bonded to a
  // seated 103 is refused. Ids below 1 mean no partner.
  if (partner >= 1 && partner != (replaced ? replaced->HeroID : 0) && _data && _data->GetSeatedHero(agent, partner)) {
    ModeServices::ShowTip("HeroBondWantSeatTip");
    return;
  }
  _targetUID = h->HeroUid;
  Refresh();
}

HeroRef GroupChangeDialog::OwnedHero(core::GameAgentBase& agent, const std::string& uid) {
  if (uid.empty()) return nullptr;
  const auto& heroes = agent.Get<hero::HeroData>().heroDict;
  const auto found = heroes.find(uid);
  return found == heroes.end() ? nullptr : found->second;
}

void GroupChangeDialog::OnClickOK() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // The uid is looked up again here, so a chosen hero no longer owned counts as no choice, and the
  // dialog stays open with a tip.
  const HeroRef target = agent ? OwnedHero(*agent, _targetUID) : nullptr;
  if (!target || !_data) {
    ModeServices::ShowTip("GroupSelectReplaceHero");
    return;
  }
  HeroRef atSeat = _data->GetHeroBySeatID(agent, _seatID);
  // A kind that is already seated may only go to the seat it holds. With 102 in this seat and 103
  // in another, a second 102 is accepted here and a second 103 is refused.
  if ((!atSeat || atSeat->HeroID != target->HeroID) && _data->GetSeatedHero(agent, target->HeroID)) {
    ModeServices::ShowTip("CannotSeatSameHero");
    return;
  }
  _data->DoSeatChange(target, _seatID, true);
  Close();
}

}  // namespace modes
