/*
 * Draws the floating widgets over the world map: icons, labels, titles and the march buttons.
 * RegisterWidgets ties the component names of the HUD package to their classes, and
 * SlgHudRoot::Take hands out a pooled widget, cleared, bound to the world and attached to a panel.
 * After that a widget is filled through Assign or OnUnitInfoChange, and the ones with a countdown
 * or a bar are also driven by update calls that carry the current time in seconds. Many of them
 * remember what they drew last and skip equal values, so Clear has to forget those values before a
 * widget is used again. Actions that belong to other screens go through the callbacks in
 * SlgHudServices, which are tested before they are called.
 */
#include "worldmap/world/hud/SlgHud.h"

#include <algorithm>

#include "config/SlgCastle.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/SinglePkgGUIPool.h"
#include "data/params/Commerce.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "data/params/FormatTimeMinuteSecond.h"
#include "data/params/WorldmapWorld.h"
#include "net/messages/SlgInfoExtension.h"
#include "net/messages/slgcoach.pb.h"
#include "net/messages/slgworld.pb.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "widget/IconLoader.h"
#include "worldmap/model/SlgCastleModel.h"
#include "worldmap/model/SlgCoachModel.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/model/SlgDataHelper.h"
#include "worldmap/world/CameraHelper.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/hud/HudHelper.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace worldmap {

namespace detail_SlgHud {
// Null while there is no default game agent, so callers test the result before using it.
SlgData* Model() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<SlgData>() : nullptr;
}
// Gives null both when the child is missing and when it is of another type. The widgets below
// therefore test their pointers and simply skip a part that the component lacks.
template <class T>
T* Child(platform::GComponent& c, std::string_view name) {
  return dynamic_cast<T*>(c.GetChild(name));
}
// Compares first, so refreshing with an unchanged string does not touch the field. A null field is
// accepted.
void SetText(platform::GTextField* field, const std::string& text) {
  if (field && field->Text() != text) field->SetText(text);
}
// The enum's number is used directly as the page index of the faction controllers, so the order of
// pages in those components must match EnumAlignment. Without SlgData the answer is Neutral.
int Alignment(std::string_view playerUid, std::string_view clanUid) {
  SlgData* slg = Model();
  return slg ? static_cast<int>(slg->GetAlignment(playerUid, clanUid)) : static_cast<int>(EnumAlignment::Neutral);
}
CameraEntity* WorldCamera(ISlgWorld* world) { return world ? world->Camera() : nullptr; }
}  // namespace detail_SlgHud

using detail_SlgHud::Child;
using detail_SlgHud::SetText;

// One shared instance, created on the first call. Its callbacks may be empty, so test one before
// calling it, as the users below do.
SlgHudServices& SlgHudServices::Get() {
  static SlgHudServices services;
  return services;
}

void SelectPage(platform::Controller* controller, int page) { platform::uitk::SelectPage(controller, page); }

// ---- SlgHudRoot ----

SlgHudRoot::SlgHudRoot()
    : _pool(std::make_unique<core::SinglePkgGUIPool>(data::ClientParameterFields::SlgHudPkgName, nullptr, 30)) {}

SlgHudRoot::~SlgHudRoot() = default;

// Maps each component address, for instance the package prefix followed by "UnitIcon", to a
// factory for its class. This has to run before the first such component is created, since
// otherwise a plain component is built and the cast to the widget class fails. The strings must
// equal the component names in the package.
void SlgHudRoot::RegisterWidgets() {
  const std::string pkg = "ui://" + data::ClientParameterFields::SlgHudPkgName + "/";
  using platform::UIObjectFactory;
  UIObjectFactory::SetPackageItemExtension(pkg + data::ClientParameterFields::SlgHudRootName,
                                           [] { return std::make_shared<SlgHudRoot>(); });
  UIObjectFactory::SetPackageItemExtension(pkg + "UnitIcon", [] { return std::make_shared<UnitIcon>(); });
  UIObjectFactory::SetPackageItemExtension(pkg + "CastleLabel", [] { return std::make_shared<CastleLabel>(); });
  UIObjectFactory::SetPackageItemExtension(pkg + "CastleOverviewLabel", [] { return std::make_shared<CastleOverviewLabel>(); });
  UIObjectFactory::SetPackageItemExtension(pkg + "CastleTitle", [] { return std::make_shared<CastleTitle>(); });
  UIObjectFactory::SetPackageItemExtension(pkg + "CoachTitle", [] { return std::make_shared<CoachTitle>(); });
  UIObjectFactory::SetPackageItemExtension(pkg + "CoachOptions", [] { return std::make_shared<CoachOptions>(); });
  UIObjectFactory::SetPackageItemExtension(pkg + "HudButton", [] { return std::make_shared<HudButton>(); });
  UIObjectFactory::SetPackageItemExtension(pkg + "NpcLabel", [] { return std::make_shared<NpcLabel>(); });
  UIObjectFactory::SetPackageItemExtension(pkg + "CampLabel", [] { return std::make_shared<CampLabel>(); });
  UIObjectFactory::SetPackageItemExtension(pkg + "TempCampLabel", [] { return std::make_shared<TempCampLabel>(); });
  UIObjectFactory::SetPackageItemExtension(pkg + "StrongholdLabel", [] { return std::make_shared<StrongholdLabel>(); });
  UIObjectFactory::SetPackageItemExtension(pkg + "DefenseTitle", [] { return std::make_shared<DefenseTitle>(); });
  UIObjectFactory::SetPackageItemExtension(pkg + "InvincibleTitle", [] { return std::make_shared<InvincibleTitle>(); });
  UIObjectFactory::SetPackageItemExtension(pkg + "ResCollectingIcon", [] { return std::make_shared<ResCollectingIcon>(); });
  UIObjectFactory::SetPackageItemExtension(pkg + "MarkIcon", [] { return std::make_shared<MarkIcon>(); });
  UIObjectFactory::SetPackageItemExtension(pkg + "MarkLabel", [] { return std::make_shared<MarkLabel>(); });
  UIObjectFactory::SetPackageItemExtension(pkg + "CombatShowTitle", [] { return std::make_shared<CombatShowTitle>(); });
}

void SlgHudRoot::ConstructFromResource() {
  _iconPanel = Child<platform::GComponent>(*this, "iconPanel");
  _labelPanel = Child<platform::GComponent>(*this, "labelPanel");
  _titlePanel = Child<platform::GComponent>(*this, "titlePanel");
  _movablePanel = Child<platform::GComponent>(*this, "movablePanel");
}

// Returns null when the pool cannot supply the component. A part that still has a parent stays
// where it is and the panel argument is ignored; a part without one goes to the panel, or to the
// root itself when the panel is null.
std::shared_ptr<HudPart> SlgHudRoot::Take(const std::string& componentName, platform::GComponent* panel) {
  std::shared_ptr<HudPart> part = _pool->Get<HudPart>(componentName, Visible());
  if (!part) return nullptr;
  // Clearing comes before the caller's Assign: a reused title that still held its old info or last
  // drawn values would take the new ones for unchanged and skip drawing them.
  part->Clear();
  part->SetVisible(Visible());
  part->Init(_world, _pool.get());
  // The panel keeps the widget alive while it is in use (the pool holds only idle ones).
  if (!part->Parent()) (panel ? panel : this)->AddChild(part);
  return part;
}

// The base class disposes of the component first, then the pool lets go of the idle widgets it
// still holds.
void SlgHudRoot::Dispose() {
  GComponent::Dispose();
  if (_pool) _pool->Clear();
}

// ---- UnitIcon ----

void UnitIcon::ConstructFromResource() { _icon = Child<platform::GLoader>(*this, "icon"); }

void UnitIcon::Assign(std::shared_ptr<const pbproto::ISlgUnitInfo> info) {
  _info = std::move(info);
  SetIcon();
}

// An empty _info leaves the current picture in place; only Clear blanks it.
void UnitIcon::SetIcon() {
  if (_info && _icon) _icon->SetUrl(_info->GetIconRes());
}

void UnitIcon::Clear() {
  if (_icon) _icon->SetUrl("");
}

// ---- CastleLabel ----

void CastleLabel::ConstructFromResource() {
  _name = Child<platform::GTextField>(*this, "name");
  _factionState = GetController("factionState");
}

void CastleLabel::Assign(std::shared_ptr<const SlgCastleModel> model) {
  _model = std::move(model);
  Refresh();
}

// Without a model the last drawn text stays. The same holds for the name when the model has no
// label to give.
void CastleLabel::Refresh() {
  if (!_model) return;
  if (auto label = _model->Label()) SetText(_name, *label);
  RefreshFaction();
}

// Passes an empty player uid, so the occupying clan alone decides the colour page. With no castle
// info the clan is empty as well.
void CastleLabel::RefreshFaction() {
  if (!_model) return;
  const pbproto::SlgCastleTinyInfoNotify* tiny = _model->Info();
  SelectPage(_factionState, detail_SlgHud::Alignment({}, tiny ? std::string_view(tiny->OccupyClanUid) : std::string_view()));
}

// A unit of another type casts to null: the model is dropped, while the label keeps what it last
// showed.
void CastleLabel::OnUnitInfoChange(const std::shared_ptr<const pbproto::ISlgUnitInfo>& info) {
  Assign(std::dynamic_pointer_cast<const SlgCastleModel>(info));
}

// ---- CastleOverviewLabel ----

void CastleOverviewLabel::ConstructFromResource() {
  CastleLabel::ConstructFromResource();
  _level = Child<platform::GTextField>(*this, "level");
  _unitIcon = Child<platform::GLoader>(*this, "unitIcon");
  _clanTag = Child<platform::GLoader>(*this, "clanTag");
  _state = GetController("state");
}

// Does not go through CastleLabel::Assign, because that would write the plain label into the name
// field where RefreshOverview puts the overview label. The page is set as well, since a widget
// fresh from the pool has not heard of the current detail level.
void CastleOverviewLabel::Assign(std::shared_ptr<const SlgCastleModel> model) {
  _model = std::move(model);
  RefreshOverview();
  OnLevelChange();
}

// Leaves the state page alone: it depends on the camera's detail level and not on the castle.
void CastleOverviewLabel::OnUnitInfoChange(const std::shared_ptr<const pbproto::ISlgUnitInfo>& info) {
  _model = std::dynamic_pointer_cast<const SlgCastleModel>(info);
  RefreshOverview();
}

void CastleOverviewLabel::RefreshOverview() {
  if (!_model) return;
  if (auto label = _model->OverviewLabel()) SetText(_name, *label);
  const config::SlgCastle* row = _model->Config();
  SetText(_level, row ? std::to_string(row->Level) : std::string());
  if (_unitIcon && detail_SlgHud::Model()) _unitIcon->SetUrl(_model->GetIconRes());
  if (_clanTag) _clanTag->SetVisible(_model->SameClan);
  RefreshFaction();
}

// Page 1 is for the Global detail level. Page 0 is for the other levels, and also for when there
// is no world or no AOI entity to ask.
void CastleOverviewLabel::OnLevelChange() {
  AoiEntity* aoi = World ? World->Aoi() : nullptr;
  const bool global = aoi && aoi->DetailLevel().Value == EnumAoiDetailLevel::Global;
  SelectPage(_state, global ? 1 : 0);
}

// A click on a label with a model counts as handled even if the tile position has fewer than two
// coordinates; the camera just does not move then.
bool CastleOverviewLabel::OnClick() {
  if (!_model) return false;
  const std::vector<std::int32_t> tile = _model->TilePos();
  if (tile.size() >= 2) CameraHelper::MoveTo(detail_SlgHud::WorldCamera(World), SlgTilePos{tile[0], tile[1]});
  return true;
}

// ---- CastleTitle ----

void CastleTitle::ConstructFromResource() {
  _state = GetController("state");
  _hpBar = Child<platform::GProgressBar>(*this, "hpBar");
  _defendersBar = Child<platform::GProgressBar>(*this, "defendersBar");
  _barValue = Child<platform::GTextField>(*this, "barValue");
  _time = Child<platform::GTextField>(*this, "time");
  _txtGiveUp = Child<platform::GTextField>(*this, "txtGiveUp");
}

// None of these values can match a real update, so the first UpdateToRefresh and SetProgress after
// reuse draw in full.
void CastleTitle::Clear() {
  _lastRefreshTime = -1;
  _lastBarMax = -1;
  _lastBarValue = -1;
  _lastBar = nullptr;
}

int CastleTitle::Page() const { return _state ? _state->SelectedIndex() : -1; }

// Returns a reference, so the case without a field needs a string that outlives the call.
const std::string& CastleTitle::TimeText() const {
  static const std::string none;
  return _time ? _time->Text() : none;
}

// Picks the page by the first case that fits: temporary occupation (4), still locked (0, or 5 when
// far off), fight time over (3), then defenders left (1) or none left (2). With unlock at 1000 and
// combat end at 4600, now = 400 gives page 0 with 600 s left, now = 1600 gives page 1 or 2 with
// 3000 s left, and now = 4600 already gives page 3. A second call within the same second does
// nothing unless forced, which is needed when the model changed in between.
void CastleTitle::UpdateToRefresh(const SlgCastleModel* model, std::int64_t now, bool force) {
  if (!model || (!force && now == _lastRefreshTime)) return;
  _lastRefreshTime = now;
  if (model->IsTempOccupy()) {
    SelectPage(_state, 4);
    // Cast to signed before subtracting, so that an end time already past gives a negative number,
    // which the test below turns away.
    const std::int64_t left = static_cast<std::int64_t>(model->TempOccupyEndTime()) - now;
    // The last second is not drawn again: the text stays.
    if (_txtGiveUp && left >= 1) {
      SetText(_txtGiveUp, core::CompositeFormat::FormatSpan(core::TimeSpan::FromSeconds(left),
                                                            data::ClientParameterFields::FormatTimeMinuteSecond));
    }
    return;
  }
  std::int64_t remaining = 0;
  if (now < static_cast<std::int64_t>(model->UnlockTime())) {
    remaining = static_cast<std::int64_t>(model->UnlockTime()) - now;
    // The wait is in seconds and the limit is 365 days of 86,400 s. Exactly 365 days still counts
    // down on page 0; one second more shows page 5 and leaves the time text untouched.
    if (remaining > 31'536'000) {
      SelectPage(_state, 5);
      return;
    }
    SelectPage(_state, 0);
  } else if (now >= static_cast<std::int64_t>(model->CombatEndTime())) {
    SelectPage(_state, 3);
    // Returns without writing the time, because nothing is left to count down once the fight is
    // over.
    SetProgress(_hpBar, model->ProsperityValue(), model->ProsperityMax());
    return;
  } else {
    if (model->Defenders() >= 1) {
      SelectPage(_state, 1);
      SetProgress(_defendersBar, model->Defenders(), model->DefendersMax());
    } else {
      SelectPage(_state, 2);
      // The defence value is worked out for the given moment, so it can change from second to
      // second although the model stays the same.
      SetProgress(_hpBar, pbproto::SlgInfoExtension::GetCurrentDefenseValue(*model, now), model->DefenseMax());
    }
    remaining = static_cast<std::int64_t>(model->CombatEndTime()) - now;
  }
  SetText(_time, SlgViewHelper::FormatDuration(static_cast<double>(remaining)));
}

// The bar is part of the comparison because both bars share one number field and one set of
// remembered values. Going from 100 of 100 defenders to 100 of 100 defence has equal numbers but a
// different bar, which must still be filled.
void CastleTitle::SetProgress(platform::GProgressBar* bar, std::int64_t value, std::int64_t max) {
  if (bar == _lastBar && max == _lastBarMax && value == _lastBarValue) return;
  if (bar) {
    bar->SetMax(static_cast<double>(max));
    bar->SetValue(static_cast<double>(value));
  }
  SetText(_barValue, player::UITextHelper::GetFight(value));
  _lastBar = bar;
  _lastBarMax = max;
  _lastBarValue = value;
}

// ---- CoachTitle ----

void CoachTitle::ConstructFromResource() {
  _name = Child<platform::GTextField>(*this, "name");
  _power = Child<platform::GTextField>(*this, "power");
  _time = Child<platform::GTextField>(*this, "time");
  _progress = Child<platform::GProgressBar>(*this, "progress");
  _factionState = GetController("factionState");
}

// Compares the pointer, not the content, so a changed march must arrive as a new object to be
// drawn. Null is ignored and keeps the current march.
void CoachTitle::Assign(std::shared_ptr<const pbproto::SlgCoachInfoNotify> info) {
  if (!info || info == _info) return;
  _info = std::move(info);
  RefreshFaction();
  SetText(_name, _info->TitleName());  // plain text: names are never markup here
  SetText(_power, player::UITextHelper::GetFight(_info->Power));
  if (_progress) {
    // The maximum is kept at 1 or more, so a march that reports 0 soldiers at most shows 0 of 1
    // instead of a bar with an empty range.
    _progress->SetMax(static_cast<double>(std::max<std::int64_t>(1, _info->SoliderNumMax)));
    _progress->SetValue(_info->SoliderNum);
  }
}

void CoachTitle::RefreshFaction() {
  if (_info) SelectPage(_factionState, detail_SlgHud::Alignment(_info->PlayerUid, _info->ClanUid));
}

// Remembers the remaining seconds rather than the time of the call, so a march whose end moves is
// redrawn even within the same second. With an end at 1000, now = 940 shows 60 s; from 1000 on the
// value stays 0 and is drawn once.
void CoachTitle::UpdateTime(std::int64_t now, const pbproto::SlgCoachInfoNotify* info) {
  if (!info) return;
  const std::int64_t remaining = std::max<std::int64_t>(0, static_cast<std::int64_t>(info->MoveEndTime) - now);
  if (remaining == _lastUpdateTime) return;
  _lastUpdateTime = remaining;
  SetText(_time, SlgViewHelper::FormatDuration(static_cast<double>(remaining)));
}

// Only the player's own marches can be followed. For others the click is reported as not handled.
bool CoachTitle::OnClick() {
  SlgData* slg = detail_SlgHud::Model();
  if (!_info || !slg || _info->PlayerUid != slg->GetSelfPlayerUid()) return false;
  CameraHelper::Follow(detail_SlgHud::WorldCamera(World), _info);
  return true;
}

// A unit that is not a march casts to null, which Assign ignores, so the title keeps its current
// march.
void CoachTitle::OnUnitInfoChange(const std::shared_ptr<const pbproto::ISlgUnitInfo>& info) {
  Assign(std::dynamic_pointer_cast<const pbproto::SlgCoachInfoNotify>(info));
}

// Remaining time is never below 0, so -1 forces the next draw. Dropping _info matters too: if the
// same object were assigned after reuse, Assign would otherwise return early.
void CoachTitle::Clear() {
  _lastUpdateTime = -1;
  _info = nullptr;
}

// ---- CoachOptions ----

void CoachOptions::ConstructFromResource() {
  _btnDetail = Child<HudButton>(*this, "btnDetail");
  _btnBack = Child<HudButton>(*this, "btnBack");
  _state = GetController("state");
  // Both handlers capture a bare this, so the buttons must not fire once this component is gone.
  if (_btnDetail) _btnDetail->OnClickEvent = [this] { return OnClickDetail(); };
  if (_btnBack) _btnBack->OnClickEvent = [this] { return OnClickBack(); };
}

// The page is chosen here and nowhere else in this class, so SetCoach has to be called again when
// the march changes state. Page 1 means returning; no march gives page 0.
void CoachOptions::SetCoach(std::shared_ptr<SlgCoachModel> coach) {
  _coach = std::move(coach);
  const bool returning = _coach && _coach->State() == pbproto::SlgCoachState::SlgCoachStateReturning;
  SelectPage(_state, returning ? 1 : 0);
}

bool CoachOptions::OnClickDetail() {
  // Without a march the group with index 1 is opened.
  if (auto& open = SlgHudServices::Get().openCoachGroup) open(_coach ? _coach->Index : 1);
  return true;
}

// Reads the state afresh instead of trusting the page, since the march may have turned round after
// SetCoach. A returning march asks for the immediate return through the service, a moving one is
// called back; in other states nothing happens and the sweep goes on.
bool CoachOptions::OnClickBack() {
  if (!_coach) return false;
  const pbproto::SlgCoachState state = _coach->State();
  if (state == pbproto::SlgCoachState::SlgCoachStateReturning) {
    if (auto& back = SlgHudServices::Get().immediatelyBack) back(_coach->Index);
  } else if (state == pbproto::SlgCoachState::SlgCoachStateMoving) {
    SlgDataHelper::CoachBack(_coach->Index);
  } else {
    return false;
  }
  // Reached from both branches: without this a sweeping march that was called back would still
  // count as sweeping.
  _coach->StopSweep();
  return true;
}

}  // namespace worldmap

// ---- the area units' widgets ----

#include "config/SlgMarkTagTable.h"
#include "config/SlgUnitMonster.h"
#include "config/SlgUnitMonsterTable.h"
#include "config/SlgUnitResource.h"
#include "config/SlgUnitResourceTable.h"
#include "config/SlgVersion.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/slgaoi.pb.h"
#include "net/messages/slgmark.pb.h"
#include "worldmap/world/SlgTableHelper.h"

namespace worldmap {

namespace detail_SlgHud {
// Finds the kind of unit by its message type and reads the title from that kind's table. No
// version, table or row, or a unit of another kind, gives an empty title.
std::string NpcTitle(const pbproto::ISlgUnitInfo& info) {
  const config::SlgVersion* version = SlgTableHelper::Version();
  if (!version) return {};
  if (const auto* monster = dynamic_cast<const pbproto::SlgAoiMonsterUnitInfoNotify*>(&info)) {
    const config::SlgUnitMonster* row =
        version->SlgUnitMonsterTable() ? version->SlgUnitMonsterTable()->Get(monster->UnitId) : nullptr;
    return row ? row->HudTitle() : std::string();
  }
  if (const auto* res = dynamic_cast<const pbproto::SlgAoiResourceUnitInfoNotify*>(&info)) {
    const config::SlgUnitResource* row =
        version->SlgUnitResourceTable() ? version->SlgUnitResourceTable()->Get(res->UnitId) : nullptr;
    return row ? row->HudTitle() : std::string();
  }
  return {};
}
// These overloads let PlayerLabel be written once for three message types. A level of -1 says that
// the type has none, and Refresh then leaves the level field alone.
std::int32_t GateLevelOf(const pbproto::SlgAoiCampUnitInfoNotify& i) { return i.GateLevel; }
std::int32_t GateLevelOf(const pbproto::SlgAoiTempCampUnitInfoNotify& i) { return i.GateLevel; }
std::int32_t GateLevelOf(const pbproto::SlgAoiStrongholdUnitInfoNotify&) { return -1; }
std::string DecorationOf(const pbproto::SlgAoiCampUnitInfoNotify& i) { return i.Decoration(); }
std::string DecorationOf(const pbproto::SlgAoiTempCampUnitInfoNotify& i) { return i.Decoration(); }
std::string DecorationOf(const pbproto::SlgAoiStrongholdUnitInfoNotify&) { return {}; }
const std::string& TextOf(const platform::GTextField* field) {
  static const std::string none;
  return field ? field->Text() : none;
}
}  // namespace detail_SlgHud

void NpcLabel::ConstructFromResource() {
  _name = Child<platform::GTextField>(*this, "name");
  _c1 = GetController("c1");
}

const std::string& NpcLabel::Name() const { return detail_SlgHud::TextOf(_name); }

void NpcLabel::Assign(std::shared_ptr<const pbproto::ISlgUnitInfo> info) {
  if (!info || info == _info) return;
  _info = std::move(info);
  SetText(_name, detail_SlgHud::NpcTitle(*_info));
  if (const auto* res = dynamic_cast<const pbproto::SlgAoiResourceUnitInfoNotify*>(_info.get())) RefreshProtected(res);
}

// Page 1 needs both flags: a protected resource that nobody is collecting stays on page 0, and so
// does null.
void NpcLabel::RefreshProtected(const pbproto::SlgAoiResourceUnitInfoNotify* resInfo) {
  SelectPage(_c1, resInfo && resInfo->IsProtecting && resInfo->IsCollecting ? 1 : 0);
}

template <class Info>
void PlayerLabel<Info>::ConstructFromResource() {
  _level = Child<platform::GTextField>(*this, "level");
  _name = Child<platform::GTextField>(*this, "name");
  // The wrapper is made only when the loader exists, so _frame stays null otherwise and Refresh
  // checks it.
  if (auto* frame = Child<platform::GLoader>(*this, "frame"))
    _frame = ui::UIObjectWrap<platform::GLoader>::Create<widget::IconLoader>(frame);
  _factionState = GetController("factionState");
}

template <class Info>
std::string PlayerLabel<Info>::FrameIcon() const {
  return _frame && _frame->Content() ? _frame->Content()->Url() : std::string();
}

template <class Info>
const std::string& PlayerLabel<Info>::Name() const {
  return detail_SlgHud::TextOf(_name);
}

template <class Info>
void PlayerLabel<Info>::Assign(std::shared_ptr<const Info> info) {
  if (!info || info == _info) return;
  _info = std::move(info);
  Refresh();
}

// Level and decoration are redrawn only when they differ from the last ones, which saves looking
// up and loading the frame on each refresh. The faction page is set every time, because the
// alignment also depends on SlgData and can change while the unit's info does not.
template <class Info>
void PlayerLabel<Info>::Refresh() {
  if (!_info) return;
  // Names are players' own text: set as plain text, never as markup.
  SetText(_name, _info->Label());
  const std::int32_t level = detail_SlgHud::GateLevelOf(*_info);
  // The first test also protects the fixed "1" of StrongholdLabel, whose level is -1.
  if (level >= 0 && level != _refreshedLevel) {
    _refreshedLevel = level;
    SetText(_level, std::to_string(level));
  }
  const std::string decoration = detail_SlgHud::DecorationOf(*_info);
  if (decoration != _refreshedDecoration) {
    _refreshedDecoration = decoration;
    if (_frame) {
      const auto& cardFrame = SlgHudServices::Get().cardFrame;
      const std::string frame = cardFrame ? cardFrame(decoration) : std::string();
      // No frame (no decoration, or none in its row): the loader shows nothing rather than the model preset.
      if (frame.empty()) {
        if (_frame->Content()) _frame->Content()->SetUrl("");
      } else {
        _frame->SetIcon(frame);
      }
    }
  }
  RefreshFaction();
}

template <class Info>
void PlayerLabel<Info>::RefreshFaction() {
  if (_info) SelectPage(_factionState, detail_SlgHud::Alignment(_info->PlayerUid, _info->ClanUid));
}

// The template bodies live in this source file, so each info type used elsewhere must be
// instantiated here. A new type also needs its own GateLevelOf and DecorationOf overloads.
template class PlayerLabel<pbproto::SlgAoiCampUnitInfoNotify>;
template class PlayerLabel<pbproto::SlgAoiTempCampUnitInfoNotify>;
template class PlayerLabel<pbproto::SlgAoiStrongholdUnitInfoNotify>;

void StrongholdLabel::ConstructFromResource() {
  // Has to come first, as it finds the level field that the next line writes.
  PlayerLabel::ConstructFromResource();
  SetText(_level, "1");
}

void DefenseTitle::ConstructFromResource() {
  _hpBar = Child<platform::GProgressBar>(*this, "hpBar");
  _barValue = Child<platform::GTextField>(*this, "barValue");
  _time = Child<platform::GTextField>(*this, "time");
  _controller = GetController("state");
}

// The time passed in limits the work to once per second and sets the defence value, while building
// is judged by the server clock read here. The unit may be null or of another type; then only the
// defence is shown.
void DefenseTitle::UpdateToRefresh(const pbproto::ISlgDefenseInfo* defenseInfo, const pbproto::ISlgUnitInfo* unit,
                                   std::int64_t now) {
  if (!defenseInfo || now == _lastRefreshTime) return;
  _lastRefreshTime = now;
  const auto* temp = dynamic_cast<const pbproto::SlgAoiTempCampUnitInfoNotify*>(unit);
  const std::int64_t serverNow = net::ServerTimeHelper::unixTime();
  // A camp under construction shows its build time instead of the bar. The remembered defence
  // values are left as they are, which matches the bar, since that is not touched either.
  if (temp && pbproto::SlgInfoExtension::IsBuilding(*temp, serverNow)) {
    SelectPage(_controller, 1);
    const std::int64_t left = pbproto::SlgInfoExtension::GetBuildLeftDuration(*temp, serverNow);
    SetText(_time, core::CompositeFormat::FormatSpan(core::TimeSpan::FromSeconds(left),
                                                     data::ClientParameterFields::FormatTimeHourMinuteSecond));
    return;
  }
  SelectPage(_controller, 0);
  const std::int64_t value = pbproto::SlgInfoExtension::GetCurrentDefenseValue(*defenseInfo, now);
  const std::int64_t max = defenseInfo->DefenseMax();
  if (value == _lastValue && max == _lastMax) return;
  if (_hpBar) {
    _hpBar->SetMax(static_cast<double>(max));
    _hpBar->SetValue(static_cast<double>(value));
  }
  // A change of the maximum alone, say from 500 of 1000 to 500 of 1200, moves the bar but leaves
  // the number as it is.
  if (value != _lastValue) SetText(_barValue, std::to_string(value));
  _lastValue = value;
  _lastMax = max;
}

void InvincibleTitle::ConstructFromResource() { _time = Child<platform::GTextField>(*this, "time"); }

// Draws at most once per distinct second; null info leaves the text and the remembered second
// unchanged.
void InvincibleTitle::UpdateToRefresh(const pbproto::SlgAoiCampUnitInfoNotify* info, std::int64_t now) {
  if (!info || now == _lastRefreshTime) return;
  _lastRefreshTime = now;
  SetText(_time, SlgViewHelper::FormatDuration(static_cast<double>(static_cast<std::int64_t>(info->InvincibleEndTime()) - now)));
}

void MarkIcon::ConstructFromResource() { _icon = Child<platform::GLoader>(*this, "icon"); }

// A missing mark, or a tag without a row, clears the picture, so a reused icon does not keep the
// previous one.
void MarkIcon::Assign(const pbproto::SlgMarkInfo* markInfo) {
  if (!_icon) return;
  const config::SlgMarkTag* tag = markInfo ? config::SlgMarkTagTable::Instance().Get(2, markInfo->Tag) : nullptr;
  _icon->SetUrl(tag ? tag->Icon : std::string());
}

void MarkLabel::ConstructFromResource() {
  _desc = Child<platform::GTextField>(*this, "desc");
  _time = Child<platform::GTextField>(*this, "time");
}

const std::string& MarkLabel::Desc() const { return detail_SlgHud::TextOf(_desc); }

// The time left is worked out once per call and does not tick by itself; a new Assign is needed to
// bring it up to date.
void MarkLabel::Assign(const pbproto::SlgMarkInfo* markInfo) {
  if (!markInfo) return;
  SetText(_desc, markInfo->Desc);  // the player's text, plain
  const std::int64_t left = static_cast<std::int64_t>(markInfo->MarkTime()) - net::ServerTimeHelper::unixTime();
  if (left <= 0) {
    SetText(_time, "");
    return;
  }
  namespace ClientParameterFields = data::ClientParameterFields;
  // The format follows the largest unit that fits, with the limits included: 90,000 s uses days
  // and hours, 3600 s hours and minutes, 60 s minutes and seconds, 59 s seconds only.
  const std::string& format = left >= 86400  ? ClientParameterFields::FormatTimeDayHour
                              : left >= 3600 ? ClientParameterFields::LocalFormatTimeHourMinute
                              : left >= 60   ? ClientParameterFields::LocalFormatTimeMinuteSecond
                                             : ClientParameterFields::LocalFormatTimeSecond;
  SetText(_time, core::CompositeFormat::FormatSpan(core::TimeSpan::FromSeconds(left), format));
}

// ---- CombatShowTitle ----

void HudCombatTitle::Bind(platform::GComponent* view) {
  // Keeps bare pointers into the title's component tree, so they hold only as long as that tree
  // does. A null view sets them all to null, and the other methods then skip the drawing.
  _view = view;
  _txtName = view ? detail_SlgHud::Child<platform::GTextField>(*view, "txtName") : nullptr;
  _hpBar = view ? detail_SlgHud::Child<platform::GProgressBar>(*view, "hpBar") : nullptr;
  _unitHead = view ? view->GetChild("unitHead") : nullptr;
}

void HudCombatTitle::Assign(const pbproto::SlgCombatTinyShowPlayerInfo* info) {
  if (!info) return;
  detail_SlgHud::SetText(_txtName, info->Name);
  if (_unitHead) {
    if (auto& assignHead = SlgHudServices::Get().assignCombatHead) assignHead(*_unitHead, info->Decoration);
  }
  // Health before the fight is taken as the full bar and kept as the base for the later hits.
  _maxValue = info->HpBefore;
  if (_hpBar) {
    _hpBar->SetMax(static_cast<double>(info->HpBefore));
    _hpBar->SetValue(static_cast<double>(info->HpBefore));
  }
}

// The argument is a fraction of the starting health: with 8000 before the fight, 0.25 sets the bar
// to 2000.
void HudCombatTitle::RefreshHpBar(double pct) {
  if (_hpBar) _hpBar->SetValue(static_cast<double>(_maxValue) * pct);
}

void CombatShowTitle::ConstructFromResource() {
  _left.Bind(detail_SlgHud::Child<platform::GComponent>(*this, "left"));
  _right.Bind(detail_SlgHud::Child<platform::GComponent>(*this, "right"));
}

// The turn lists are kept as pointers, not copied, so they must outlive their use here. Null info
// changes nothing, not even the lists.
void CombatShowTitle::Assign(const pbproto::SlgCombatTinyShowInfoNotify* info,
                             const std::vector<SlgCombatTurnDamageInfo>* atkTurnList,
                             const std::vector<SlgCombatTurnDamageInfo>* defTurnList) {
  if (!info) return;
  _left.Assign(info->Attacker.get());
  _right.Assign(info->Defender.get());
  _atkTurnList = atkTurnList;
  _defTurnList = defTurnList;
  // Makes hits still waiting from the previous fight stale: HitLater compares the number it was
  // started with to this one.
  ++_assigned;
  RefreshHaveCombat();
  _dt = static_cast<double>(net::ServerTimeHelper::unixTime());
}

// A null list and an empty one count the same; one side with turns is enough.
void CombatShowTitle::RefreshHaveCombat() {
  _haveCombat = (_atkTurnList && !_atkTurnList->empty()) || (_defTurnList && !_defTurnList->empty());
}

// Starts the delayed hit and does not wait for it. The current assignment number goes along, so
// the hit can later tell whether it still belongs to this fight.
void CombatShowTitle::RefreshHpBar(const SlgCombatTurnDamageInfo& info, bool isAttacker) {
  HitLater(weak_from_this(), _assigned, info, isAttacker).Forget();
}

// The hit and the weak pointer are taken by value because the coroutine goes on after the caller
// has returned, when a reference to the caller's data could dangle. No member may be touched after
// the wait until the lock has succeeded.
platform::Task<void> CombatShowTitle::HitLater(std::weak_ptr<platform::GObject> self, std::uint32_t assigned,
                                               SlgCombatTurnDamageInfo info, bool isAttacker) {
  co_await platform::Delay(HitDelaySeconds);
  // The widget may have been destroyed, or gone back to its pool (and out again for another
  // fight), while waiting: the hit then belongs to no title shown.
  std::shared_ptr<platform::GObject> alive = self.lock();
  // The order matters: IsReleased and _assigned read this object, so the lock is tested first. A
  // hit started under assignment 3 is dropped if the title has reached 4 by now. Holding the
  // locked pointer keeps the widget alive to the end of the function.
  if (!alive || IsReleased() || assigned != _assigned) co_return;
  HudCombatTitle& side = isAttacker ? _left : _right;
  side.RefreshHpBar(info.CurHpPercent);
  platform::GComponent* view = side.View();
  if (!view) co_return;
  // The middle of the side's box (sized as the left one), in world units: the panel stands on
  // the world centre and the title's scale is the HUD's.
  const float leftWidth = _left.View() ? _left.View()->Width() : 0.0f;
  const float leftHeight = _left.View() ? _left.View()->Height() : 0.0f;
  // With the side at (200, 10) and a left box of 120 by 40, the middle is (260, 30) inside the
  // title. At a title scale of 0.5 that becomes (130, 15), which is added to the title's own
  // position and the world centre.
  const platform::Vector2 inTitle(view->X() + leftWidth / 2, view->Y() + leftHeight / 2);
  const platform::Vector2 world =
      TilePosHelper::WorldCenter() + platform::Vector2(X(), Y()) + platform::Vector2(inTitle.x * ScaleX(), inTitle.y * ScaleY());
  HudNumberHelper::ShowNumber(world, static_cast<double>(info.Dmg));
}

}  // namespace worldmap
