/*
 * Runs the screens on which the player puts owned heroes into five seats. A list tap or a
 * formation drop shows no new hero by itself: it asks the line-up object for a seat change, and
 * OnUpdate polls that object and the hero data, then rebuilds the formation, list, totals and race
 * badges. The dialog shares ownership of the line-up while the formation holds a bare pointer to
 * it, so Assign replaces the two together. Before Assign, updates, refreshes and list taps return
 * early. The wall-skill variant follows the same path and redraws its slot buttons at the end of
 * Refresh.
 */
#include "modes/lineup/HeroGroupDialog.h"

#include <algorithm>
#include <stdexcept>

#include "config/CombatSkillTable.h"
#include "config/GroupAdditionTable.h"
#include "config/HeroTable.h"
#include "config/SkillTable.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/HeroFakeStar.h"
#include "hero/data/HeroBondHelper.h"
#include "hero/data/HeroData.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/UnitRole.h"
#include "item/ItemShowData.h"
#include "modes/ModeServices.h"
#include "modes/lineup/GroupDialogs.h"
#include "modes/lineup/GroupHelper.h"
#include "modes/lineup/GroupTabs.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/battle.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/playervalue.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace modes {

namespace detail_HeroGroupDialog {

constexpr const char* kAddNames[5] = {"_add1", "_add2", "_add3", "_add4", "_add5"};
// The order carries meaning: entry k binds _tabs[k], whose click selects page k, and Refresh
// passes that page on as the race type. Reordering the names would make the tabs filter by other
// races.
constexpr const char* kTabNames[6] = {"_tab1", "_tab2", "_tab3", "_tab4", "_tab5", "_tab6"};
constexpr const char* kSkillNames[3] = {"_skill1", "_skill2", "_skill3"};

// Null while the hero table is not loaded, so callers must test the row before reading it.
const config::Hero* HeroRow(std::int32_t id) {
  const config::HeroTable& t = config::HeroTable::Instance();
  return t.IsLoaded() ? t.Get(id) : nullptr;
}

bool Has(const std::vector<std::int32_t>& v, std::int32_t x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// The parameters are taken by value because the coroutine suspends while the dialog opens;
// references to the caller's uid or seat list could be gone by the time Assign runs.
platform::Task<> OpenChange(std::shared_ptr<IGroupOperateData> data, std::string uid, std::int32_t seat,
                            std::vector<HeroRef> seated) {
  auto dialog = co_await ui::UIHelper::OpenDialog<GroupChangeDialog>();
  if (dialog)
    dialog->Assign(data.get(), uid, seat, static_cast<std::int32_t>(pbproto::BattleType::BattleSection), std::move(seated));
}

platform::Task<> OpenAttr(std::vector<HeroRef> seated) {
  auto dialog = co_await ui::UIHelper::OpenDialog<GroupAttributeAddDialog>();
  if (dialog) dialog->Assign(seated);
}

}  // namespace detail_HeroGroupDialog

// ---- HeroGroupOpeArea ----

void HeroGroupOpeArea::BindComponent(platform::GComponent* component) {
  // A cell that is missing or of another type is stored as null, and the loops below skip it; a
  // null component leaves all five null.
  for (int i = 0; i < 5; ++i) {
    auto* cell = component ? dynamic_cast<RoleLevel*>(component->GetChild("role" + std::to_string(i + 1))) : nullptr;
    _cells[static_cast<std::size_t>(i)] = cell;
    if (!cell) continue;
    cell->SetDraggable(true);
    // These handlers look up the area's callback when they fire, so it may be set before or after
    // binding. They capture the area itself, which must therefore stay at its address while the
    // cells can still raise events.
    cell->OnClickHero = [this](const std::string& uid, std::int32_t seat) {
      if (OnClickHero) OnClickHero(uid, seat);
    };
    cell->OnClickSoldiersIcon = [this](RoleLevel& c, const std::string& uid, std::int32_t seat) {
      if (OnClickSoldiersIcon) OnClickSoldiersIcon(c, uid, seat);
    };
    cell->OnRenderHero = [this](RoleLevel& c, const std::string& uid, std::int32_t seat) {
      if (OnRenderHero) OnRenderHero(c, uid, seat);
    };
    // Captures the cell's position, 0 to 4, which is one less than its seat.
    cell->OnDragEnd().Add([this, i](platform::EventContext&) { OnDragEnd(i); });
  }
}

// Points the formation at a line-up and may be called again for another one. The pointer is not
// owned: the caller keeps the line-up alive until the next Init.
void HeroGroupOpeArea::Init(IGroupOperateData* data) {
  _data = data;
  for (int i = 0; i < 5; ++i) {
    RoleLevel* cell = _cells[static_cast<std::size_t>(i)];
    if (!cell) continue;
    cell->Index = i;
    cell->Seat = SEAT_MAP[static_cast<std::size_t>(i)];
    // Home positions are taken on the first call alone, before Refresh moves cells to them. Taken
    // again later, they could record a cell in the middle of a drag as its home.
    if (!_inited) cell->uiInitPos = {cell->X(), cell->Y()};
  }
  Refresh();
  _inited = true;
}

// Fills seat n from the line-up into cell n - 1, the same pairing as SEAT_MAP, and puts the cell
// back at its home. Without a line-up the cells get a null hero.
void HeroGroupOpeArea::Refresh() {
  for (std::int32_t seat = 1; seat <= 5; ++seat) {
    RoleLevel* cell = _cells[static_cast<std::size_t>(seat - 1)];
    if (!cell) continue;
    cell->SetInfo(_data ? _data->GetHeroBySeatID(nullptr, seat) : nullptr, seat);
    cell->SetXY(cell->uiInitPos.x, cell->uiInitPos.y);
  }
}

void HeroGroupOpeArea::RefresDraggable(bool canDrag) {
  for (RoleLevel* cell : _cells) {
    if (cell) cell->SetDraggable(canDrag);
  }
}

// A drag that starts from an empty seat has a null hero and changes nothing.
void HeroGroupOpeArea::SwitchTwoSeats(const HeroRef& fromInfo, std::int32_t targetSeatID) {
  if (fromInfo && _data) _data->DoSeatChange(fromInfo, targetSeatID, false);
}

// Returns the index of the cell under pos, or -1. The dragged cell is left out, since it would
// otherwise hit itself. pos is in the coordinates of the cells' own X and Y, not local to a cell.
int HeroGroupOpeArea::TestCollide(int butIndex, platform::Vector2 pos) const {
  int best = -1;
  float bestDist = 0;
  for (int i = 0; i < 5; ++i) {
    const RoleLevel* cell = _cells[static_cast<std::size_t>(i)];
    if (i == butIndex || !cell || !ui::UIHelper::ContainsPos(*cell, pos)) continue;
    const platform::Vector2 c = ui::UIHelper::GetLocalCenter(*cell);
    const float dx = cell->X() + c.x - pos.x;
    const float dy = cell->Y() + c.y - pos.y;
    const float d = dx * dx + dy * dy;
    // Where cells overlap, the nearest centre wins. Squared distances are enough to compare:
    // centres 30 and 40 away give 900 and 1600, so the first is taken. On a tie the lower index
    // stays.
    if (best < 0 || d < bestDist) {
      best = i;
      bestDist = d;
    }
  }
  return best;
}

void HeroGroupOpeArea::OnDragEnd(int index) {
  RoleLevel* cell = Cell(index);
  if (!cell) return;
  cell->SetSortingOrder(0);
  const platform::Vector2 c = ui::UIHelper::GetLocalCenter(*cell);
  // The centre of the dropped cell decides the target, not the pointer's position.
  hitIndex = TestCollide(index, {cell->X() + c.x, cell->Y() + c.y});
  // Cell(hitIndex) cannot be null here, because TestCollide passes over missing cells.
  if (hitIndex >= 0) SwitchTwoSeats(cell->Info(), Cell(hitIndex)->Seat);
  // The cell returns home whether or not it hit something. Cells stay with their seats; it is the
  // heroes in them that change, at the next Refresh.
  cell->SetXY(cell->uiInitPos.x, cell->uiInitPos.y);
}

// ---- HeroGroupDialog ----

void HeroGroupDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_totalLevel", _totalLevel);
  f.Control("_fight", _fight);
  f.Control("_help", _help);
  f.Control("_backBtn", _backBtn);
  f.Control("_widget", _widget);
  f.Control("_list", _list, "GList");
  f.Controller("_page", _page);
  for (std::size_t i = 0; i < _tabs.size(); ++i) f.Control(detail_HeroGroupDialog::kTabNames[i], _tabs[i]);
  for (std::size_t i = 0; i < _adds.size(); ++i) f.Control(detail_HeroGroupDialog::kAddNames[i], _adds[i]);
  f.Control("_btnGroupAttr", _btnGroupAttr);
  UIDialog::DescribeFields(f);
}

// ShowAttrColor reads both tables, the hero rows for the race and the additions for the badges, so
// they are loaded before the screen is ready.
platform::Task<bool> HeroGroupDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::HeroTable, config::GroupAdditionTable>();
  co_return true;
}

void HeroGroupDialog::InitComponent() {
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_help) _help->OnClick().Add([this](platform::EventContext&) { Help(); });
  // Routed through the dialog's virtual methods, so a derived screen changes the reaction by
  // overriding them, without binding the cells again.
  _area.OnClickHero = [this](const std::string& uid, std::int32_t seat) { OnClickHero(uid, seat); };
  _area.OnClickSoldiersIcon = [this](RoleLevel& c, const std::string& uid, std::int32_t seat) {
    OnClickSoldiersIcon(c, uid, seat);
  };
  _area.OnRenderHero = [this](RoleLevel& c, const std::string& uid, std::int32_t seat) { OnRenderHero(c, uid, seat); };
  _area.BindComponent(_widget ? _widget : Content.get());
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* cell) { OnRenderItem(i, cell); });
  for (std::size_t k = 0; k < _tabs.size(); ++k) {
    if (!_tabs[k]) continue;
    _tabReds[k] = _tabs[k]->GetController("redDot");
    const int page = static_cast<int>(k);
    // A tab does no more than turn the page; the page controller's change event below then runs
    // Refresh, so a page changed by other means filters the list too.
    _tabs[k]->OnClick().Add([this, page](platform::EventContext&) { SetPage(_page, page); });
  }
  if (_page) _page->OnChanged().Add([this](platform::EventContext&) { Refresh(); });
  if (_btnGroupAttr) {
    _btnGroupAttr->OnClick().Add([this](platform::EventContext&) { detail_HeroGroupDialog::OpenAttr(_heroSeat).Forget(); });
  }
  for (std::size_t i = 0; i < _adds.size(); ++i) {
    if (_adds[i]) _attrColors[i] = ui::UIObjectWrap<platform::GComponent>::Create<RaceAttrColor>(_adds[i]);
  }
}

// Runs for the plain screen alone, as the derived screens override it with an empty body and wait
// for their opener to call Assign.
void HeroGroupDialog::OnOpen() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (agent &&
      agent->Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValueSeatGuideHeroState, 0) == 1) {
    // Sent only while the stored guide value is 1; other values cause no message.
    pbproto::SeatGuideClearRequest req;
    req.Id = 0;
    net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
  }
  if (agent) agent->Get<item::ItemShowData>().ClearNewRed();
  Assign(std::make_shared<MainGroupOperateData>());
}

void HeroGroupDialog::Help() { ui::UIHelper::ShowHelp(*this); }

void HeroGroupDialog::Assign(std::shared_ptr<IGroupOperateData> data) {
  // Stored before the area gets its bare pointer, so the line-up is already kept alive by the
  // dialog. Init redraws the formation, which Refresh does not touch.
  operateData = std::move(data);
  _area.Init(operateData.get());
  Refresh();
}

// Polls for changes instead of being called back, so a seat change shows up on an update after the
// request, whichever screen caused it.
void HeroGroupDialog::OnUpdate() {
  if (!operateData) return;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const bool heroesChanged = agent && agent->Get<hero::HeroData>().IsDirty();
  // UpdateIsDirty stands on the left so that it is called on each update; on the right, changed
  // heroes would short-circuit past it.
  if (operateData->UpdateIsDirty() || heroesChanged) {
    _area.Refresh();
    Refresh();
  }
  const auto& contractChanged = ModeServices::Get().contractChanged;
  // A changed contract affects which taps are refused, not what is drawn, so rebuilding the link
  // lists is enough.
  if (contractChanged && contractChanged()) SetContractUids();
}

void HeroGroupDialog::Refresh() {
  if (!operateData) return;
  // Must come first: the link lists, both totals and the badges below read _heroSeat. Its entries
  // are dereferenced without a test, so the line-up must return no null heroes.
  _heroSeat = operateData->GetSortedInfos();
  SetContractUids();
  std::int64_t force = 0;
  std::int64_t level = 0;
  for (const HeroRef& h : _heroSeat) {
    // HeldSum stops at the end of the range instead of overflowing, because the forces come from
    // the server and may be as large as an int64 allows.
    force = core::ServerNumber::HeldSum<std::int64_t>(force, h->Force);
    level = core::ServerNumber::HeldSum<std::int64_t>(level, h->Level);
  }
  if (_fight) _fight->SetText(player::UITextHelper::GetFight(force));
  if (_totalLevel) _totalLevel->SetText(std::to_string(level));
  // Without a page controller the race type is 0, the same as on the first tab.
  _wrapInfos = GetWrapInfosWhenRefresh(_page ? _page->SelectedIndex() : 0);
  SortWrapInfosWhenRefresh(_wrapInfos);
  // The count is set after the list is filled and sorted, because the item renderer reads
  // _wrapInfos by index.
  if (_list) _list->SetNumItems(static_cast<int>(_wrapInfos.size()));
  ShowAttrColor();
}

// Rebuilds the three lists that OnClickListHero checks from the heroes now seated, so _heroSeat
// has to be current.
void HeroGroupDialog::SetContractUids() {
  GroupHelper::SeatLinks(_heroSeat, nullptr, _contractUids, _mutexHeroIds, _bondsHeroIds);
}

std::vector<hero::HeroWrapInfo> HeroGroupDialog::GetWrapInfosWhenRefresh(std::int32_t raceType) {
  return GroupHelper::Candidates(raceType);
}

void HeroGroupDialog::SortWrapInfosWhenRefresh(std::vector<hero::HeroWrapInfo>& list) {
  // The comparison gives a negative number when x belongs first. The stable sort keeps candidates
  // that compare equal in the order they came.
  std::stable_sort(list.begin(), list.end(), [](const auto& x, const auto& y) { return hero::HomeHeroHelper::Sort(x, y) < 0; });
}

void OtherHeroGroupDialog::SortWrapInfosWhenRefresh(std::vector<hero::HeroWrapInfo>& list) {
  const IGroupOperateData* data = operateData.get();
  std::stable_sort(list.begin(), list.end(),
                   [data](const auto& x, const auto& y) { return hero::HomeHeroHelper::OtherBattleSort(data, x, y) < 0; });
}

// Null when the wrapped record is not a HeroInfo; such a hero can be listed but OnClickListHero
// does not seat it. The const is cast away because HeroRef points to a mutable record, which is
// still shared and not a copy.
HeroRef HeroGroupDialog::RecordOf(const hero::HeroWrapInfo& wrap) {
  return std::const_pointer_cast<pbproto::HeroInfo>(std::dynamic_pointer_cast<const pbproto::HeroInfo>(wrap.InfoPtr()));
}

void HeroGroupDialog::OnRenderItem(int index, platform::GObject* cell) {
  if (index < 0 || static_cast<std::size_t>(index) >= _wrapInfos.size() || !cell) return;
  const hero::HeroWrapInfo& wrap = _wrapInfos[static_cast<std::size_t>(index)];
  if (auto* role = dynamic_cast<hero::UnitRoleSelect*>(cell)) {
    role->SetInfo(wrap);
    role->SetHasName(true);
    const std::int32_t seat = operateData ? operateData->GetSeateID(wrap.UID()) : 0;
    // Seat 0 means not seated. A hero marked Must is drawn unselected even while it sits in the
    // line-up.
    role->SetSelected(seat >= 1 && !wrap.Must ? 1 : 0);
    OtherHeroState(*role, wrap);
  }
  // List cells are rendered again for other rows, so the old handler has to go first; otherwise
  // one tap would also act on earlier indexes.
  cell->OnClick().Clear();
  cell->OnClick().Add([this, index](platform::EventContext&) { OnClickListHero(index); });
}

// Applies the seat rules in a fixed order, and the first that matches ends the tap, so the order
// decides which tip the player sees.
void HeroGroupDialog::OnClickListHero(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _wrapInfos.size() || !operateData) return;
  // A copy, because Refresh replaces _wrapInfos and a reference into it would dangle.
  const hero::HeroWrapInfo wrap = _wrapInfos[static_cast<std::size_t>(index)];
  if (std::find(_contractUids.begin(), _contractUids.end(), wrap.UID()) != _contractUids.end()) {
    ui::UIHelper::ShowTipArtifactContract(shared_from_this());
    return;
  }
  if (detail_HeroGroupDialog::Has(_bondsHeroIds, wrap.ID()) || detail_HeroGroupDialog::Has(_mutexHeroIds, wrap.ID())) {
    // A hero found in both lists gets the bond tip.
    ModeServices::ShowTip(detail_HeroGroupDialog::Has(_bondsHeroIds, wrap.ID()) ? "HeroBondWantSeatTip" : "HeroMutexSeatTip");
    return;
  }
  const HeroRef record = RecordOf(wrap);
  // The same rule from the other side: here the tapped hero's own record names a partner, and that
  // partner is already seated.
  const std::int32_t partner = record ? hero::HeroBondHelper::GetHeroBondId(*record) : 0;
  if (partner >= 1 && operateData->GetSeateID(partner) != 0) {
    ModeServices::ShowTip("HeroBondWantSeatTip");
    return;
  }
  // Comes before the seated check, so a mode's refusal also keeps the change dialog from opening.
  if (OtherCheck(wrap) >= 0) return;
  const std::int32_t seat = operateData->GetSeateID(wrap.UID());
  if (seat >= 1) {
    OnClickHero(wrap.UID(), seat);
    return;
  }
  // With seats 1 to 4 taken this gives 5; a result below 1 means the line-up is full.
  const std::int32_t empty = operateData->GetEmptySeatID();
  if (empty < 1) {
    ModeServices::ShowTip("SeatedFull");
    return;
  }
  // Looks up by hero id, where the call above used the uid: a second copy of a seated hero has its
  // own uid but the same id.
  if (operateData->GetSeateID(wrap.ID()) != 0) {
    ModeServices::ShowTip("CannotSeatSameHero");
    return;
  }
  if (record) operateData->DoSeatChange(record, empty, true);
}

void HeroGroupDialog::OnClickHero(const std::string& heroUID, std::int32_t seatID) {
  detail_HeroGroupDialog::OpenChange(operateData, heroUID, seatID, _heroSeat).Forget();
}

// Badge i belongs to the i-th hero of the sorted line-up, not to seat i + 1. If the addition table
// is not loaded, the badges stay as they are.
void HeroGroupDialog::ShowAttrColor() {
  std::vector<std::int32_t> ids;
  for (const HeroRef& h : _heroSeat) ids.push_back(h->HeroID);
  const auto raceNum = GroupHelper::GetRaceNum(ids);
  if (!config::GroupAdditionTable::Instance().IsLoaded()) return;
  for (std::size_t i = 0; i < _heroSeat.size() && i < 5; ++i) {
    const config::Hero* row = detail_HeroGroupDialog::HeroRow(_heroSeat[i]->HeroID);
    if (!row || !_attrColors[i]) continue;
    const auto race = static_cast<std::int32_t>(row->Race);
    auto it = raceNum.find(race);
    // Activity depends on the race's total: with two heroes of race 2 seated, both badges ask
    // IsRaceActive(2, 2) and light up or stay dark together.
    _attrColors[i]->Assign(race, it != raceNum.end() && GroupHelper::IsRaceActive(race, it->second));
  }
  // Clears the badges past the last hero: with four seated, only index 4.
  for (std::size_t i = _heroSeat.size(); i < 5; ++i) {
    if (_attrColors[i]) _attrColors[i]->AssignNull();
  }
}

// ---- OtherHeroWallGroupDialog ----

platform::Task<bool> OtherHeroWallGroupDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::SkillTable, config::CombatSkillTable>();
  co_return true;
}

void OtherHeroWallGroupDialog::DescribeFields(ui::BindFieldList& f) {
  for (std::size_t i = 0; i < _skills.size(); ++i) f.Control(detail_HeroGroupDialog::kSkillNames[i], _skills[i]);
  OtherHeroGroupDialog::DescribeFields(f);
}

void OtherHeroWallGroupDialog::InitComponent() {
  OtherHeroGroupDialog::InitComponent();
  for (std::size_t i = 0; i < _skills.size(); ++i) {
    if (!_skills[i]) continue;
    // Slots are numbered from 1 for the choice screen, while _skills and the line-up's skill list
    // count from 0.
    const auto slot = static_cast<std::int32_t>(i + 1);
    _skills[i]->OnClick().Add([this, slot](platform::EventContext&) { OnClickSkill(slot); });
  }
}

void OtherHeroWallGroupDialog::Assign(std::shared_ptr<IGroupOperateData> data) {
  // Checked before the base class stores anything, so a refused line-up leaves the current one in
  // place. A null pointer fails the cast and throws as well.
  if (!dynamic_cast<IWallSkillGroupOperateData*>(data.get())) throw std::logic_error("data is not WallSkillGroupOperateData");
  OtherHeroGroupDialog::Assign(std::move(data));
}

void OtherHeroWallGroupDialog::Refresh() {
  OtherHeroGroupDialog::Refresh();
  RefreshSkillBtn();
}

// The line-up stores wall ids, and the wallSkillOf service turns each into a skill id, whose
// number is the icon name. Skill 0 shows the empty page and no icon, as does a missing service.
void OtherHeroWallGroupDialog::RefreshSkillBtn() {
  IWallSkillGroupOperateData* wall = Wall();
  if (!wall) return;
  const std::vector<std::int32_t> list = wall->GetWallSkills();
  const auto& skillOf = ModeServices::Get().wallSkillOf;
  for (std::size_t i = 0; i < _skills.size() && i < list.size(); ++i) {
    platform::GButton* button = _skills[i];
    if (!button) continue;
    const std::int32_t skill = skillOf ? skillOf(list[i]) : 0;
    SetPage(button->GetController("empty"), skill == 0 ? 1 : 0);
    button->SetIcon(skill == 0 ? std::string() : std::to_string(skill));
  }
}

void OtherHeroWallGroupDialog::UnloadSkill(std::int32_t seat) {
  // The seat counts from 1 and the stored list from 0; wall id 0 marks the slot as empty.
  if (IWallSkillGroupOperateData* wall = Wall()) wall->SetWallSkill(seat - 1, 0);
}

void OtherHeroWallGroupDialog::EquipSkill(std::int32_t wallId, std::int32_t seat) {
  if (IWallSkillGroupOperateData* wall = Wall()) wall->SetWallSkill(seat - 1, wallId);
}

// Changes nothing itself: the choice screen answers through the two callbacks, which write to the
// line-up.
void OtherHeroWallGroupDialog::OnClickSkill(std::int32_t slot) {
  const ModeServices& services = ModeServices::Get();
  if (!services.hasActiveWallSkill || !services.hasActiveWallSkill()) {
    ModeServices::ShowTip("NoSkillTip");
    return;
  }
  if (!services.openWallSkillSelect) return;
  // The choice screen may outlive this dialog. Weak pointers avoid keeping it alive, and a late
  // answer is dropped once it is gone.
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  services.openWallSkillSelect(
      slot, _ohterSkill, isPvp,
      [weak](std::int32_t seat) {
        if (auto self = std::dynamic_pointer_cast<OtherHeroWallGroupDialog>(weak.lock())) self->UnloadSkill(seat);
      },
      [weak](std::int32_t wallId, std::int32_t seat) {
        if (auto self = std::dynamic_pointer_cast<OtherHeroWallGroupDialog>(weak.lock())) self->EquipSkill(wallId, seat);
      },
      operateData);
}

}  // namespace modes
