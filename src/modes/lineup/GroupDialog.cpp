/*
 * Edits a line-up through one shared object: taps and drags write seat changes into the
 * IGroupOperateData that GroupDialog owns and GroupOperateArea borrows, and both then redraw from
 * it. Assign creates that object, starts the camera move and fills the list; the seat slots come
 * alive later, when StartAreaCompleted runs _area.Init. From then on OnUpdate polls the object's
 * dirty flag each frame and refreshes slots, models, list and totals together. On close, EndArea
 * brings the scene's models up to date with the edit data and then gives the camera and the home
 * scene back.
 */
#include "modes/lineup/GroupDialog.h"

#include <algorithm>

#include "config/GroupAdditionTable.h"
#include "config/HeroTable.h"
#include "config/MapTable.h"
#include "config/SectionTable.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/HeroFakeStar.h"
#include "data/params/ModesLineup.h"
#include "hero/data/HeroBondHelper.h"
#include "hero/data/HeroData.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/UnitRole.h"
#include "item/ItemShowData.h"
#include "modes/ModeServices.h"
#include "modes/battle/BattleHelper.h"
#include "modes/chapter/ChapterData.h"
#include "modes/lineup/GroupAreaEntrance.h"
#include "modes/lineup/GroupDialogs.h"
#include "modes/lineup/GroupHelper.h"
#include "modes/lineup/IdleScene.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/battle.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/playervalue.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/Transition.h"
#include "player/PlayerData.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace modes {

namespace detail_GroupDialog {

// Bind names matched by index to _adds, so both must keep the same length.
constexpr const char* kAddNames[5] = {"_add1", "_add2", "_add3", "_add4", "_add5"};

// Null when the table is not loaded as well as when it has no such id, so the caller checks one
// result for both.
const config::Hero* HeroRow(std::int32_t id) {
  const config::HeroTable& t = config::HeroTable::Instance();
  return t.IsLoaded() ? t.Get(id) : nullptr;
}

bool Contains(const std::vector<std::int32_t>& v, std::int32_t x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// The uid and the seated list are taken by value because the coroutine outlives the call: the
// caller's strings and vectors may change while OpenDialog is awaited.
platform::Task<> OpenChange(IGroupOperateData* data, std::string uid, std::int32_t seat, std::int32_t battleType,
                            std::vector<HeroRef> seated) {
  auto dialog = co_await ui::UIHelper::OpenDialog<GroupChangeDialog>();
  if (dialog) dialog->Assign(data, uid, seat, battleType, std::move(seated));
}

platform::Task<> OpenAttr(std::vector<HeroRef> seated) {
  auto dialog = co_await ui::UIHelper::OpenDialog<GroupAttributeAddDialog>();
  if (dialog) dialog->Assign(seated);
}

}  // namespace detail_GroupDialog

// ---- GroupOperateArea ----

void GroupOperateArea::BindComponent(platform::GComponent* component) {
  // Clearing _inited makes Update and FlushToBattle do nothing until Init has filled the cells for
  // the new component.
  view = component;
  _inited = false;
  for (int i = 0; i < 5; ++i) {
    // Children are numbered from 1 and slots from 0: slot 0 is "role1", slot 4 is "role5". A
    // missing child leaves a null role, which the other methods check for.
    platform::GObject* slot = component ? component->GetChild("role" + std::to_string(i + 1)) : nullptr;
    _roles[static_cast<std::size_t>(i)] = slot ? ui::UIObjectWrap<platform::GComponent>::Create<GroupRole>(slot) : nullptr;
    if (_roles[static_cast<std::size_t>(i)]) _roles[static_cast<std::size_t>(i)]->SetInfo(nullptr);
  }
}

// With no "bounds" child the pointer is null and drags are not limited.
void GroupOperateArea::BindBounds(platform::GComponent* content) { _bounds = content ? content->GetChild("bounds") : nullptr; }

GroupRole* GroupOperateArea::GetRole(int index) const {
  return index >= 0 && index < 5 ? _roles[static_cast<std::size_t>(index)].get() : nullptr;
}

GroupUnitCell* GroupOperateArea::GetCell(int index) {
  return index >= 0 && index < 5 ? &_cells[static_cast<std::size_t>(index)] : nullptr;
}

// The area keeps the raw pointer and does not own it, so the data must stay alive as long as the
// area is refreshed, flushed or dragged.
void GroupOperateArea::Init(IGroupOperateData* data) {
  _inited = true;
  _data = data;
  for (int i = 0; i < 5; ++i) InitRole(i);
}

// Rebuilds one slot from nothing: the cell is reset, the handlers are attached again, the rest
// position and model offset are measured, and the hero's model is created anew. The camera must
// already be at its final place, since the offset is measured through it.
void GroupOperateArea::InitRole(int i) {
  GroupRole* role = GetRole(i);
  GroupUnitCell& cell = _cells[static_cast<std::size_t>(i)];
  cell = GroupUnitCell{};
  // The slot order differs from the seat order: slot 0 holds seat 4 and slot 2 holds seat 1. Scene
  // and data calls take the seat, while _roles and _cells take the slot index.
  cell.Seat = SEAT_MAP[static_cast<std::size_t>(i)];
  platform::GObject* slot = role ? role->Content() : nullptr;
  if (slot) {
    role->Index = i;
    // Each event is cleared before its handler is added, otherwise a second Init would make one
    // tap or drag run twice.
    slot->OnClick().Clear();
    slot->OnClick().Add([this, i](platform::EventContext&) { OnClicked(i); });
    slot->OnDragStart().Clear();
    slot->OnDragStart().Add([this, i](platform::EventContext&) { OnDragStart(i); });
    slot->OnDragMove().Clear();
    slot->OnDragMove().Add([this, i](platform::EventContext&) { OnDragMove(i); });
    slot->OnDragEnd().Clear();
    slot->OnDragEnd().Add([this, i](platform::EventContext&) { OnDragEnd(i); });
    // The slot's rest position. SetRole and a missed drop return the slot here, and the offset
    // below is measured from it, so it has to be stored first.
    cell.uiInitPos = {slot->X(), slot->Y()};
  }
  IdleScene& idle = IdleScene::Current();
  const platform::Vector3 world = idle.GetHeroPos(cell.Seat);
  cell.modelWorldPos = {world.x, world.y, 0};
  const platform::Vector2 local = WorldToLocal(world);
  // Gap between the slot's corner and the model's projected point. With the slot at (100, 200) and
  // the model at (150, 260) the offset is (50, 60); a slot dragged to (120, 200) then puts the
  // model at (170, 260).
  cell.uiOffset = {local.x - cell.uiInitPos.x, local.y - cell.uiInitPos.y};
  cell.Info = _data ? _data->GetHeroBySeatID(nullptr, cell.Seat) : nullptr;
  // Whatever model stood on the seat goes first, so that Init starts from an empty seat even when
  // the hero is the same.
  idle.RemoveHero(cell.Seat);
  if (cell.Info && !cell.Info->HeroUid.empty()) {
    idle.CreateHero(cell.Info, cell.Seat);
    // Remembers whose model stands on the seat. LoadModel and FlushToBattle compare against it to
    // decide whether a model must be replaced.
    cell.OriginHeroUID = cell.Info->HeroUid;
  }
  // SetModel: the model idles where its seat stands.
  idle.PlayIdle(cell.Seat);
  idle.PlaceModel(cell.Seat, cell.modelWorldPos, 0);
  SetRole(i);
}

void GroupOperateArea::SetRole(int i) {
  GroupRole* role = GetRole(i);
  if (!role) return;
  const GroupUnitCell& cell = _cells[static_cast<std::size_t>(i)];
  role->SetInfo(cell.Info);
  if (role->Content()) role->Content()->SetXY(cell.uiInitPos.x, cell.uiInitPos.y);
}

// All five seats are read again because a swap changes two of them, and because slots and models
// moved by a drag must return to their rest places.
void GroupOperateArea::Refresh() {
  for (int i = 0; i < 5; ++i) {
    GroupUnitCell& cell = _cells[static_cast<std::size_t>(i)];
    cell.Info = _data ? _data->GetHeroBySeatID(nullptr, cell.Seat) : nullptr;
    LoadModel(cell);
    SetRole(i);
  }
}

// Replaces the model only when the seat's hero uid differs from the one it was built for. From "a"
// to "b" the old model is removed and a new one created; from "a" to "a" it is just put back in
// place.
void GroupOperateArea::LoadModel(GroupUnitCell& cell) {
  IdleScene& idle = IdleScene::Current();
  if (!cell.Info) {
    idle.RemoveHero(cell.Seat);
    cell.OriginHeroUID.clear();
    return;
  }
  if (cell.Info->HeroUid != cell.OriginHeroUID) {
    if (!cell.OriginHeroUID.empty()) idle.RemoveHero(cell.Seat);
    cell.OriginHeroUID.clear();
    if (!cell.Info->HeroUid.empty()) {
      idle.CreateHero(cell.Info, cell.Seat);
      cell.OriginHeroUID = cell.Info->HeroUid;
    }
  }
  // Needed even when the hero is unchanged, since a drag may have left the model elsewhere with
  // the drag sort order.
  ResetModelPos(cell);
}

void GroupOperateArea::ResetModelPos(GroupUnitCell& cell) { IdleScene::Current().PlaceModel(cell.Seat, cell.modelWorldPos, 0); }

void GroupOperateArea::Update() {
  if (!_inited) return;
  IdleScene& idle = IdleScene::Current();
  for (const GroupUnitCell& cell : _cells) {
    if (idle.HasModel(cell.Seat)) idle.PlayIdle(cell.Seat);
  }
}

// Compares the edit data itself with the models, not cell.Info, so a seat change made after the
// last Refresh is still noticed on closing. Seats whose uid matches are skipped, and nothing
// happens if the area was never initialised.
void GroupOperateArea::FlushToBattle() {
  if (!_inited) return;
  IdleScene& idle = IdleScene::Current();
  for (GroupUnitCell& cell : _cells) {
    HeroRef now = _data ? _data->GetHeroBySeatID(nullptr, cell.Seat) : nullptr;
    const std::string uid = now ? now->HeroUid : std::string();
    if (uid == cell.OriginHeroUID) continue;
    if (!cell.OriginHeroUID.empty()) idle.RemoveHero(cell.Seat);
    if (!uid.empty()) idle.CreateHero(now, 0);
  }
}

void GroupOperateArea::OnClicked(int index) {
  const GroupUnitCell* cell = GetCell(index);
  if (cell && cell->Info && OnClickHero) OnClickHero(cell->Info->HeroUid, cell->Seat);
}

void GroupOperateArea::OnDragStart(int index) {
  if (GroupUnitCell* cell = GetCell(index)) {
    // The model stays where it is but gets the drag sort order, which it keeps until ResetModelPos
    // places it with order 0.
    IdleScene::Current().PlaceModel(cell->Seat, cell->modelWorldPos, kDragSortOrder);
  }
}

// Keeps the slot's centre inside the bounds, then moves the model to the point that matches the
// slot's new position.
void GroupOperateArea::OnDragMove(int index) {
  GroupRole* role = GetRole(index);
  GroupUnitCell* cell = GetCell(index);
  if (!role || !role->Content() || !cell) return;
  platform::GObject& slot = *role->Content();
  if (_bounds) {
    const platform::Vector2 center = CenterPos(slot);
    if (!Contains(*_bounds, center)) {
      const platform::Vector2 pinned = ConstraintPos(*_bounds, center);
      const platform::Vector2 half = Extend(slot);
      // The pinned point is a centre while SetXY takes the corner, hence the half size. With
      // bounds from x 0 to 600 and a slot 100 wide, a centre at 630 is pinned to 600 and the slot
      // goes to x 550.
      slot.SetXY(pinned.x - half.x, pinned.y - half.y);
      // The touch id is read before the drag is stopped, because the restart needs it to follow
      // the same finger from the pinned position.
      const int touch = slot.DragTouchId();
      slot.StopDrag();
      slot.StartDrag(touch);
    }
  }
  const platform::Vector3 world = LocalToWorld({slot.X() + cell->uiOffset.x, slot.Y() + cell->uiOffset.y});
  IdleScene::Current().PlaceModel(cell->Seat, {world.x, world.y, 0}, kDragSortOrder);
}

void GroupOperateArea::OnDragEnd(int index) {
  GroupRole* role = GetRole(index);
  GroupUnitCell* cell = GetCell(index);
  if (!role || !role->Content() || !cell) return;
  platform::GObject& slot = *role->Content();
  platform::Vector2 point = CenterPos(slot);
  if (_bounds) point = ConstraintPos(*_bounds, point);
  // The slot's centre decides the target, not the finger's position.
  hitIndex = TestCollide(index, point);
  // An empty seat has no hero to move: dropped on another slot it goes back like a miss, or it
  // would stay over that slot (no seat change follows to refresh the slots).
  if (hitIndex >= 0 && cell->Info && _data) {
    SwitchTwoSeats(cell->Info, _cells[static_cast<std::size_t>(hitIndex)].Seat);
    return;  // the next frame's refresh puts every slot back
  }
  slot.SetXY(cell->uiInitPos.x, cell->uiInitPos.y);
  ResetModelPos(*cell);
}

platform::Vector2 GroupOperateArea::CenterPos(const platform::GObject& obj) {
  return {obj.X() + obj.Width() / 2, obj.Y() + obj.Height() / 2};
}

platform::Vector2 GroupOperateArea::Extend(const platform::GObject& obj) { return {obj.Width() / 2, obj.Height() / 2}; }

bool GroupOperateArea::Contains(const platform::GObject& obj, platform::Vector2 pos) {
  return pos.x >= obj.X() && pos.x <= obj.X() + obj.Width() && pos.y >= obj.Y() && pos.y <= obj.Y() + obj.Height();
}

platform::Vector2 GroupOperateArea::ConstraintPos(const platform::GObject& obj, platform::Vector2 pos) {
  // std::clamp needs the low limit not to exceed the high one, so the rectangle's width and height
  // must not be negative.
  return {std::clamp(pos.x, obj.X(), obj.X() + obj.Width()), std::clamp(pos.y, obj.Y(), obj.Y() + obj.Height())};
}

// Screen y is flipped against the stage height and the view's own position is added; LocalToWorld
// undoes both. With height 1000, view y 50 and screen y 300 the local y is 750, and back again
// 1000 - (750 - 50) = 300.
platform::Vector2 GroupOperateArea::WorldToLocal(const platform::Vector3& world) const {
  const platform::Vector2 screen = IdleScene::Current().WorldToScreen({world.x, world.y, 0});
  const float h = platform::Stage::Inst().Height();
  return {screen.x + (view ? view->X() : 0.0f), h - screen.y + (view ? view->Y() : 0.0f)};
}

platform::Vector3 GroupOperateArea::LocalToWorld(platform::Vector2 local) const {
  const float h = platform::Stage::Inst().Height();
  const platform::Vector2 screen{local.x - (view ? view->X() : 0.0f), h - (local.y - (view ? view->Y() : 0.0f))};
  const platform::Vector3 world = IdleScene::Current().ScreenToWorld(screen);
  return {world.x, world.y, 0};
}

int GroupOperateArea::TestCollide(int index, platform::Vector2 pos) const {
  int best = -1;
  float bestDist = 0;
  for (int i = 0; i < 5; ++i) {
    GroupRole* role = GetRole(i);
    // The dragged slot is skipped because it contains its own centre and would otherwise win at
    // distance 0.
    if (i == index || !role || !role->Content()) continue;
    const platform::GObject& other = *role->Content();
    if (!Contains(other, pos)) continue;
    const platform::Vector2 c = CenterPos(other);
    // The squared distance is enough, as it is compared only with other squared distances.
    const float d = (c.x - pos.x) * (c.x - pos.x) + (c.y - pos.y) * (c.y - pos.y);
    if (best < 0 || d < bestDist) {
      best = i;
      bestDist = d;
    }
  }
  return best;
}

void GroupOperateArea::SwitchTwoSeats(const HeroRef& fromInfo, std::int32_t targetSeatID) {
  if (fromInfo && _data) _data->DoSeatChange(fromInfo, targetSeatID, false);
}

// ---- GroupDialog ----

GroupDialog::GroupDialog() = default;

// Also covers a dialog destroyed without OnClose. The tweens' callbacks hold weak pointers, so
// they do not keep the dialog alive.
GroupDialog::~GroupDialog() {
  if (_cameraTween) _cameraTween->Kill();
  if (_tipDelay) _tipDelay->Kill();
}

void GroupDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_help", _help);
  f.Control("_backBtn", _backBtn);
  f.Control("_widget", _widget);
  f.Control("_fight", _fight);
  f.Control("_totalLevel", _totalLevel);
  f.Control("_recommendBtn", _recommendBtn);
  f.Control("_list", _list, "GList");
  f.Controller("_page", _page);
  f.Control("_fightBtn", _fightBtn);
  f.Control("_btnGroupAttr", _btnGroupAttr);
  f.Controller("_showTip", _showTip);
  f.Transition("_tipFlash", _tipFlash);
  f.Transition("_up", _up);
  for (std::size_t i = 0; i < _adds.size(); ++i) f.Control(detail_GroupDialog::kAddNames[i], _adds[i]);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> GroupDialog::WaitReady() {
  // HeroRow and ShowAttrColor read these tables synchronously and give up when they are not
  // loaded, so they are awaited before the screen is ready.
  co_await data::TableHelper::LoadTable<config::HeroTable, config::GroupAdditionTable>();
  if (config::ClientParameterTable::GroupWaitIdleWorld) co_await IdleScene::Current().WaitWorld();
  co_return true;
}

void GroupDialog::InitComponent() {
  if (_help) _help->OnClick().Add([this](platform::EventContext&) { Help(); });
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  // When "_page" was not bound directly, the controller named "page" on the widget takes its
  // place.
  if (_widget && _page == nullptr) _page = _widget->GetController("page");
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* cell) { OnRenderItem(i, cell); });
  for (int i = 0; i < 7 && _widget; ++i) {
    auto* tab = dynamic_cast<platform::GButton*>(_widget->GetChild("tab" + std::to_string(i + 1)));
    if (!tab) continue;
    // The tab's index becomes the page index, which Refresh passes on as the race type: "tab1"
    // gives 0 and "tab7" gives 6. The list itself is rebuilt by the page's change handler below.
    tab->OnClick().Add([this, i](platform::EventContext&) { SetPage(_page, i); });
  }
  _area.BindComponent(_widget);
  _area.BindBounds(Content.get());
  if (_page) _page->OnChanged().Add([this](platform::EventContext&) { Refresh(); });
  if (_recommendBtn) {
    _recommendBtn->OnClick().Add([](platform::EventContext&) {
      if (const auto& open = ModeServices::Get().openRecommend) open();
    });
  }
  _area.OnClickHero = [this](const std::string& uid, std::int32_t seat) { UpOnClickHero(uid, seat); };
  if (_fightBtn) _fightBtn->OnClick().Add([this](platform::EventContext&) { OnFightClicked(); });
  if (_btnGroupAttr) _btnGroupAttr->OnClick().Add([this](platform::EventContext&) { ClickOpenAttr(); });
  for (std::size_t i = 0; i < _adds.size(); ++i) {
    if (_adds[i]) _attrColors[i] = ui::UIObjectWrap<platform::GComponent>::Create<RaceAttrColor>(_adds[i]);
  }
  if (_up) {
    // Started and stopped at once here; the run the player sees is started by EnterGroupArea.
    _up->Play();
    _up->Stop(false);
  }
}

// Created on first use rather than in the constructor, because GenOperateData is virtual and a
// derived screen's version could not be reached from there. Later calls return the same object.
IGroupOperateData* GroupDialog::GetGroupOperateData() {
  if (!_data) _data = GenOperateData();
  return _data.get();
}

std::unique_ptr<IGroupOperateData> GroupDialog::GenOperateData() { return std::make_unique<MainGroupOperateData>(); }

void GroupDialog::Help() { ui::UIHelper::ShowHelp(*this); }

// The order matters: the battle type is set before Refresh sorts by it, and the edit data exists
// before InitView and Refresh, which returns at once without it.
void GroupDialog::Assign(pbproto::BattleType battleType) {
  _battleType = battleType;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // The clear request goes out only while the stored state is 1; a value that was never set reads
  // as 0 and sends nothing.
  if (agent &&
      agent->Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValueSeatGuideHeroState, 0) == 1) {
    pbproto::SeatGuideClearRequest req;
    req.Id = 0;
    net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
  }
  if (agent) agent->Get<item::ItemShowData>().ClearNewRed();
  GetGroupOperateData();
  InitView();
  StartArea();
  Refresh();
}

void GroupDialog::StartArea() {
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  EnterGroupArea(*this, [weak] {
    if (auto self = std::dynamic_pointer_cast<GroupDialog>(weak.lock())) self->StartAreaCompleted();
  });
}

void GroupDialog::StartAreaCompleted() {
  // The camera tween can finish when the dialog is no longer visible, and the area must not create
  // models then.
  if (state != ui::State::Visible) return;
  // Runs once the camera has arrived, because InitRole measures the slot offsets through the
  // camera. Setting init afterwards lets OnUpdate begin.
  _area.Init(_data.get());
  init = true;
}

void GroupDialog::EndArea() {
  _area.FlushToBattle();
  // Killed before the position is restored, or a running tween's next step would move the camera
  // away again.
  if (_cameraTween) _cameraTween->Kill();
  IdleScene& idle = IdleScene::Current();
  // Without a camera on entry, bakCameraPos is just a zero vector and must not be applied.
  if (_hasCamera && idle.CameraPosition()) idle.SetCameraPosition(bakCameraPos);
  idle.SetCollectorVisible(true);
  idle.SetGameVisible(IdleScene::kGroupDialogTag, false);
}

void GroupDialog::OnClose() {
  if (_tipDelay) _tipDelay->Kill();
  EndArea();
}

void GroupDialog::OnUpdate() {
  if (!init || !_data) return;
  // Seat changes from drags and list taps reach the screen here: the area redraws its slots and
  // models, and Refresh the list and totals.
  if (_data->UpdateIsDirty()) {
    _area.Refresh();
    Refresh();
  }
  const auto& contractChanged = ModeServices::Get().contractChanged;
  // Recomputes just the blocked heroes; the visible list does not depend on them.
  if (contractChanged && contractChanged()) SetContractUids();
  _area.Update();
}

// Rebuilds everything outside the slots from the edit data. _heroSeat comes first because the seat
// links, the totals and the race badges are all taken from it.
void GroupDialog::Refresh() {
  if (!_data) return;
  _heroSeat = _data->GetSortedInfos();
  SetContractUids();
  std::int64_t force = 0;
  std::int64_t level = 0;
  for (const HeroRef& h : _heroSeat) {
    force = core::ServerNumber::HeldSum<std::int64_t>(force, h->Force);
    level += hero::HomeHeroHelper::GetLevel(*h);
  }
  if (_fight) _fight->SetText(player::UITextHelper::GetFight(force));
  if (_totalLevel) _totalLevel->SetText(std::to_string(level));
  _wrapInfos = GetWrapInfosWhenRefresh(_page ? _page->SelectedIndex() : 0);
  SortWrapInfosWhenRefresh(_wrapInfos);
  // The row renderer indexes into _wrapInfos, so the list is filled and sorted before its count is
  // set.
  if (_list) _list->SetNumItems(static_cast<int>(_wrapInfos.size()));
  ShowAttrColor();
}

void GroupDialog::SetContractUids() { GroupHelper::SeatLinks(_heroSeat, nullptr, _contractUids, _mutexHeroIds, _bondsHeroIds); }

std::vector<hero::HeroWrapInfo> GroupDialog::GetWrapInfosWhenRefresh(std::int32_t raceType) {
  return GroupHelper::Candidates(raceType);
}

// The helpers return a negative number when x comes before y, which "< 0" turns into the ordering
// the standard sort expects. Equal heroes keep the order the hero source gave them. Battle types
// other than BattleSection are also ordered by the edit data.
void GroupDialog::SortWrapInfosWhenRefresh(std::vector<hero::HeroWrapInfo>& list) const {
  if (_battleType == pbproto::BattleType::BattleSection) {
    std::stable_sort(list.begin(), list.end(), [](const auto& x, const auto& y) { return hero::HomeHeroHelper::Sort(x, y) < 0; });
    return;
  }
  const IGroupOperateData* data = _data.get();
  std::stable_sort(list.begin(), list.end(),
                   [data](const auto& x, const auto& y) { return hero::HomeHeroHelper::OtherBattleSort(data, x, y) < 0; });
}

// Null when the wrap carries something other than a HeroInfo record. The const is cast away
// because the edit data takes a HeroRef.
HeroRef GroupDialog::RecordOf(const hero::HeroWrapInfo& wrap) {
  auto owned = std::dynamic_pointer_cast<const pbproto::HeroInfo>(wrap.InfoPtr());
  return std::const_pointer_cast<pbproto::HeroInfo>(owned);
}

// Searches the list as last refreshed, so a hero filtered out by the race tab is not found. The
// pointer is valid only until Refresh replaces _wrapInfos.
const hero::HeroWrapInfo* GroupDialog::FindWrap(const std::string& uid) const {
  for (const auto& w : _wrapInfos) {
    if (w.HasUID() && w.UID() == uid) return &w;
  }
  return nullptr;
}

void GroupDialog::OnRenderItem(int index, platform::GObject* cell) {
  if (index < 0 || static_cast<std::size_t>(index) >= _wrapInfos.size() || !cell) return;
  const hero::HeroWrapInfo& wrap = _wrapInfos[static_cast<std::size_t>(index)];
  if (auto* role = dynamic_cast<hero::UnitRoleSelect*>(cell)) {
    role->SetInfo(wrap);
    role->SetHasName(true);
    const std::int32_t seat = _data ? _data->GetSeateID(wrap.UID()) : 0;
    // A Must hero is marked through the state and not as selected, even when seated.
    role->SetSelected(seat >= 1 && !wrap.Must ? 1 : 0);
    role->SetState(wrap.Must ? 1 : 0);
  }
  // List cells are reused for other rows, so the handler of the earlier row has to go.
  cell->OnClick().Clear();
  cell->OnClick().Add([this, index](platform::EventContext&) { OnClickListHero(index); });
}

// A seated hero goes to UpOnClickHero. Any other has to pass the checks in turn, and the first
// that fails shows its tip and ends the tap, so their order decides which tip the player sees.
void GroupDialog::OnClickListHero(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _wrapInfos.size() || !_data) return;
  // Copied on purpose: UpOnClickHero can call Refresh, which replaces _wrapInfos and would leave a
  // reference dangling.
  const hero::HeroWrapInfo wrap = _wrapInfos[static_cast<std::size_t>(index)];
  if (wrap.Must) return;
  const std::int32_t seat = _data->GetSeateID(wrap.UID());
  if (seat >= 1) {
    UpOnClickHero(wrap.UID(), seat);
    return;
  }
  const std::int32_t emptySeat = _data->GetEmptySeatID();
  if (emptySeat <= 0) {
    ModeServices::ShowTip("SeatedFull");
    return;
  }
  // Contracts are matched by the uid of one hero record, while the bond and mutex lists below are
  // matched by hero id.
  if (std::find(_contractUids.begin(), _contractUids.end(), wrap.UID()) != _contractUids.end()) {
    ui::UIHelper::ShowTipArtifactContract(shared_from_this());
    return;
  }
  if (detail_GroupDialog::Contains(_bondsHeroIds, wrap.ID())) {
    ModeServices::ShowTip("HeroBondWantSeatTip");
    return;
  }
  if (detail_GroupDialog::Contains(_mutexHeroIds, wrap.ID())) {
    ModeServices::ShowTip("HeroMutexSeatTip");
    return;
  }
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const HeroRef record = RecordOf(wrap);
  const std::int32_t partner = record ? hero::HeroBondHelper::GetHeroBondId(*record) : 0;
  const auto battleType = static_cast<std::int32_t>(_battleType);
  const bool mainLine = _battleType == pbproto::BattleType::BattleSection;
  // The partner is looked for among the heroes seated for the battle type (its setting's line-up).
  if (partner >= 1 && agent && hero::HomeHeroHelper::GetSeatedHero(*agent, partner, battleType) != nullptr) {
    ModeServices::ShowTip("HeroBondWantSeatTip");
    return;
  }
  // Looks for another copy of the hero by hero id, not uid. The main line asks the agent's seated
  // heroes, the other battle types ask the edit data.
  const bool sameHero = mainLine ? agent && hero::HomeHeroHelper::GetSeatedHero(*agent, wrap.ID(), battleType) != nullptr
                                 : _data->GetSeateID(wrap.ID()) != 0;
  if (sameHero) {
    ModeServices::ShowTip("CannotSeatSameHero");
    return;
  }
  if (record) _data->DoSeatChange(record, emptySeat, true);
}

// In the main line a tap opens the change dialog and leaves the seat alone. In other battle types
// it empties the seat, unless the hero is a Must one.
void GroupDialog::UpOnClickHero(const std::string& heroUID, std::int32_t seatID) {
  if (_battleType == pbproto::BattleType::BattleSection) {
    detail_GroupDialog::OpenChange(_data.get(), heroUID, seatID, static_cast<std::int32_t>(_battleType), _heroSeat).Forget();
    return;
  }
  const hero::HeroWrapInfo* wrap = FindWrap(heroUID);
  if (wrap && wrap->Must) return;
  if (!_data) return;
  _data->RemoveSeat(seatID);
  // Updates the list and totals at once; the slots and models are redrawn by _area.Refresh from
  // OnUpdate.
  Refresh();
}

void GroupDialog::ClickOpenAttr() { detail_GroupDialog::OpenAttr(_heroSeat).Forget(); }

// Badges follow seat order without gaps. With heroes in seats 5, 1 and 3, badges 0, 1 and 2 show
// seats 1, 3 and 5, and badges 3 and 4 are cleared. The sort reorders _heroSeat itself, so later
// readers see it by seat.
void GroupDialog::ShowAttrColor() {
  std::stable_sort(_heroSeat.begin(), _heroSeat.end(), [](const HeroRef& a, const HeroRef& b) { return a->Seat < b->Seat; });
  std::vector<std::int32_t> ids;
  for (const HeroRef& h : _heroSeat) ids.push_back(h->HeroID);
  const auto raceNum = GroupHelper::GetRaceNum(ids);
  const config::GroupAdditionTable& groups = config::GroupAdditionTable::Instance();
  // Heroes are seated but no race could be counted, so the badges stay as they were.
  if (raceNum.empty() && _heroSeat.size() > 0) return;
  if (!groups.IsLoaded()) return;
  for (std::size_t i = 0; i < _heroSeat.size() && i < 5; ++i) {
    const config::Hero* row = detail_GroupDialog::HeroRow(_heroSeat[i]->HeroID);
    if (!row || !_attrColors[i]) continue;
    const auto race = static_cast<std::int32_t>(row->Race);
    auto it = raceNum.find(race);
    _attrColors[i]->Assign(race, it != raceNum.end() && GroupHelper::IsRaceActive(race, it->second));
  }
  for (std::size_t i = _heroSeat.size(); i < 5; ++i) {
    if (_attrColors[i]) _attrColors[i]->AssignNull();
  }
}

bool GroupDialog::RefuseEmptySeat() {
  // A seat id of 0 means that no seat is empty. Without edit data nothing is refused.
  if (!_data || _data->GetEmptySeatID() == 0) return false;
  ModeServices::ShowTip("GroupLack");
  return true;
}

// Skips the fight when the player's force reaches the section's SkipForce times a factor,
// otherwise requests a normal battle. With SkipForce 1000 and a map Ratio of 0.2 the limit is
// 1200: force 1300 skips, force 1100 fights.
void GroupDialog::OnFightClicked() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  const ChapterData& chapters = agent->Get<ChapterData>();
  const std::int32_t section = chapters.currentSectionId;
  const config::SectionTable& sections = config::SectionTable::Instance();
  const config::Section* row = sections.IsLoaded() ? sections.Get(section) : nullptr;
  const config::MapTable& maps = config::MapTable::Instance();
  const config::Map* map = maps.IsLoaded() ? maps.Get(section) : nullptr;
  const float ratio = agent->Get<player::PlayerData>().GetBattleRatio(pbproto::BattleType::BattleSection);
  // The map's ratio counts only when the player's battle ratio is not 0; otherwise the factor is 1
  // and SkipForce applies as it stands.
  const float factor = map && ratio != 0 ? map->Ratio + 1.0f : 1.0f;
  const std::int64_t skipForce = row ? row->SkipForce : 0;
  const std::int64_t force = agent->Get<player::PlayerData>().info.force;
  // Without a section row there is no limit to compare with, so the normal battle is requested.
  if (row && factor * static_cast<float>(skipForce) <= static_cast<float>(force)) {
    Close();
    BattleHelper::OpenSkip(pbproto::BattleType::BattleSection, section, 0);
    return;
  }
  BattleHelper::ReqStartBattle(*agent, pbproto::BattleType::BattleSection, section, 0);
}

}  // namespace modes
