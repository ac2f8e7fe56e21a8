/*
 * Drives the controls laid over the world map: the position label, camp arrows, rank list, castle
 * banner, buff list, warning and peace states, and the combat result banner. The dialog loads its
 * tables in WaitReady, wires taps in InitComponent, takes the world and its data from the game
 * agent in OnOpen, and from then on polls in Update, redrawing a part when its data is marked
 * dirty or a remembered value differs. Camp arrows are instead refreshed through OnWorldUpdate and
 * their own observers, and combat results come in as an event. Callbacks that may outlive their
 * owner hold a weak alive flag and test it before touching the object.
 */
#include "mapscreens/SlgWorldDialog.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "camp/base/SLBDialogOpArea.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBLevelData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/buildings/SlgPlayerWidget.h"
#include "clan/ClanFlag.h"
#include "clan/UnionHelper.h"
#include "config/CampTable.h"
#include "config/SlgBuff.h"
#include "config/SlgBuffTable.h"
#include "config/SlgCastle.h"
#include "config/SlgCoachSpeedTable.h"
#include "config/SlgCombatAnimationTable.h"
#include "config/SlgMarkTagTable.h"
#include "config/SlgSkinTable.h"
#include "config/SlgUnitMonster.h"
#include "config/SlgUnitMonsterTable.h"
#include "config/SlgVersion.h"
#include "config/SystemTipID.h"
#include "config/rules/WorldMap.h"
#include "core/CompositeFormat.h"
#include "core/EventManager.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/CampBase.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "data/params/WorldmapScreens.h"
#include "mapscreens/ListRows.h"
#include "mapscreens/SlgMarkListDialog.h"
#include "mapscreens/UnitCoachIcon.h"
#include "mapscreens/WorldScreenServices.h"
#include "modes/chapter/ChapterHelper.h"
#include "net/messages/SlgUnitViews.h"
#include "net/messages/enums.pb.h"
#include "net/messages/slgcamp.pb.h"
#include "net/messages/slgcoach.pb.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/RichText.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIPackage.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "ui/ListRows.h"
#include "ui/TextFields.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "unlock/SystemUnlockHelper.h"
#include "view/scene/CameraManager.h"
#include "widget/GTweenerTool.h"
#include "widget/MoneyResWidget.h"
#include "widget/SystemFuncList.h"
#include "widget/TimeFields.h"
#include "worldmap/model/SlgCastleModel.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/model/SlgDataHelper.h"
#include "worldmap/model/SlgMarkData.h"
#include "worldmap/model/SlgSeasonStageHelper.h"
#include "worldmap/model/SlgWarningData.h"
#include "worldmap/model/SlgWorldEvents.h"
#include "worldmap/world/CameraHelper.h"
#include "worldmap/world/SlgEntities.h"
#include "worldmap/world/SlgTableHelper.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/SlgWorldDriver.h"
#include "worldmap/world/SlgWorldHelper.h"
#include "worldmap/world/TileHelper.h"
#include "worldmap/world/TilePosHelper.h"
#include "worldmap/world/hud/SlgHud.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace mapscreens {

namespace detail_SlgWorldDialog {

namespace ClientParameterFields = data::ClientParameterFields;

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

// A missing controller gives -1, which equals no real page, so a test such as "is on page 0" fails
// for it.
int PageOf(const platform::Controller* c) { return c ? c->SelectedIndex() : -1; }

using ui::SetText;

// A field's package text is the pattern of its "{name}" variable.
void SetVar(platform::GTextField* field, const std::string& name, std::string value) {
  // Callers pass fields straight from the binding, which may be null when the package has no such
  // control.
  if (!field) return;
  field->SetVar(name, std::move(value));
  field->FlushVars();
}

// Player-written text (player and clan names) goes into a markup field escaped.
std::string Plain(const platform::GTextField* field, const std::string& text) {
  // Only rich text fields parse markup, so a plain field must get the raw text or the escapes
  // would be shown. A null field also takes the raw path, since the cast of null gives null.
  return dynamic_cast<const platform::GRichTextField*>(field) ? platform::EscapeRichText(text) : text;
}

// Each call adds a further handler, so wiring the same button twice would run both actions on one
// tap. The action is kept by the button's listener, and whatever it captures has to live as long
// as the button can be tapped.
void OnTap(platform::GObject* button, std::function<void()> action) {
  if (button) button->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

// The one shared test of step "operation state": a visible dialog carries an operation tag.
const std::function<bool(const ui::UIDialog&)>& OperationPredicate() {
  // Built once and handed out by reference, because the dialog stack is tested with it on each
  // visible frame.
  static const std::function<bool(const ui::UIDialog&)> predicate = [](const ui::UIDialog& d) {
    const auto& tags = d.Params.Tag;
    return std::find(tags.begin(), tags.end(), ClientParameterFields::SlgOperationTag) != tags.end() ||
           std::find(tags.begin(), tags.end(), ClientParameterFields::SlgMovableOperationTag) != tags.end();
  };
  return predicate;
}

// "12", " -3 ", "+7": a 32-bit integer with blanks around it and an optional sign.
std::optional<std::int32_t> ParseInt(std::string_view text) {
  // Only blanks at the two ends are dropped; one inside the number, as in "1 2", makes the parse
  // stop early and fail.
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // from_chars accepts a minus but no plus, so one plus is removed by hand. "+7" gives 7, while
  // "+-7" keeps its plus and is refused instead of being read as -7. A lone "+" is refused as
  // well.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both tests are needed: ec catches text without digits and values beyond 32 bits, and the end
  // pointer catches trailing text, as in "12a".
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The world point of a tile's anchor, as the map draws it.
platform::Vector2 TilePoint(std::int32_t tileIndex) {
  // The index holds x in the high 16 bits and y in the low 16. Tile 327686 is x 5, y 6, which
  // lands at (5 - 6) * 1.3125 = -1.3125 across and (5 + 6) * 0.875 + 0.875 = 10.5 up from the
  // world centre.
  const auto tx = static_cast<float>(tileIndex >> 16);
  // The low half is cast to a signed 16-bit value so that a negative y survives: 0xFFFF means -1,
  // not 65535.
  const auto ty = static_cast<float>(static_cast<std::int16_t>(tileIndex & 0xFFFF));
  const platform::Vector2 c = worldmap::TilePosHelper::WorldCenter();
  return platform::Vector2(c.x + (tx - ty) * 1.3125f, c.y + (tx + ty) * 0.875f + 0.875f);
}

// The world camera's viewport point (0..1 each way) of a world point: its orthographic view.
platform::Vector2 WorldToViewport(worldmap::CameraEntity& camera, platform::Vector2 point) {
  const platform::Vector2 pos = camera.Transform().WorldPos;
  // The lower limit keeps the divisions below finite when the camera has no size yet.
  const float height = std::max(camera.Size().Height(), 1e-6f);
  const float width = std::max(camera.Size().Width(), 1e-6f);
  // The camera's own position maps to 0.5, 0.5, and a point a quarter of the view width to its
  // right to x 0.75. Points outside the view give values below 0 or above 1, which the arrows rely
  // on.
  return platform::Vector2((point.x - pos.x) / width + 0.5f, (point.y - pos.y) / height + 0.5f);
}

// Null when the version, its monster table or the row is absent; callers have to handle that.
const config::SlgUnitMonster* MonsterRow(std::int32_t unitId) {
  const config::SlgVersion* version = worldmap::SlgTableHelper::Version();
  const config::SlgUnitMonsterTable* table = version ? version->SlgUnitMonsterTable() : nullptr;
  return table ? table->Get(unitId) : nullptr;
}

// The mark list fills its rows only when its opener assigns it once it is open.
platform::Task<> OpenMarkList() {
  std::shared_ptr<mapscreens::SlgMarkListDialog> list =
      co_await ui::UIHelper::OpenDialog<mapscreens::SlgMarkListDialog>("SlgMarkListDialog");
  if (list) list->Assign();
}

}  // namespace detail_SlgWorldDialog

namespace worldui = detail_SlgWorldDialog;

// ---- SlgWorldLocation ----

void SlgWorldLocation::DescribeFields(ui::BindFieldList& f) {
  f.Control("_icon", _icon);
  f.Control("_name", _name, "GTextField");
  f.Control("_name2", _name2, "GTextField");
  f.Control("_unitIcon", _unitIcon, "GLoader");
  f.Control("_level", _level, "GTextField");
  f.Controller("_c1", _c1);
}

// A null castle means open ground: page 1 shows a fixed text in _name2 and the castle fields are
// left alone, as they are not filled on that path.
void SlgWorldLocation::Refresh(const worldmap::SlgCastleModel* castle) {
  if (!castle) {
    worldmap::SelectPage(_c1, 1);
    worldui::SetText(_name2, player::UITextHelper::GetStr(std::string_view("SlgLocationGround")));
    return;
  }
  worldmap::SelectPage(_c1, 0);
  // The label can hold names written by players, so it goes through Plain. It is then compared
  // with the current text, so an unchanged label is not set again.
  const std::string label = worldui::Plain(_name, castle->OverviewLabel().value_or(std::string()));
  if (_name && _name->Text() != label) _name->SetText(label);
  const config::SlgCastle* row = castle->Config();
  worldui::SetText(_level, row ? std::to_string(row->Level) : std::string());
  // Without a config row the level and icon are blanked, so those of the previous castle do not
  // stay behind.
  if (_unitIcon) _unitIcon->SetUrl(row ? row->Icon : std::string());
}

// ---- UnitRankItem, UnitRankComp ----

void UnitRankItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_rank", _rank, "GTextField");
  f.Control("_name", _name, "GTextField");
  f.Control("_num", _num, "GTextField");
  f.Wrap("_flag", _flag);
}

void UnitRankItem::Assign(const pbproto::RankInfo& info) {
  // The text of the key is looked up once.
  static const std::string numFormat = player::UITextHelper::GetStr(std::string_view("RankSlgFactionTip"));
  worldui::SetText(_rank, std::to_string(info.Rank));
  worldui::SetText(_name, worldui::Plain(_name, info.PlayerName));
  worldui::SetText(_num, core::CompositeFormat::Format(numFormat, info.Value));
  if (_flag) _flag->Assign(info.Decoration);
}

void UnitRankComp::DescribeFields(ui::BindFieldList& f) {
  f.Control("_clanRankBtn", _clanRankBtn, "GButton");
  f.Control("_clanRankList", _clanRankList, "GList");
  f.Controller("_showAll", _showAll);
}

void UnitRankComp::InitComponent() {
  // The button flips between pages 0 and 1; a page other than 1 leads to page 1.
  worldui::OnTap(_clanRankBtn, [this] { worldmap::SelectPage(_showAll, worldui::PageOf(_showAll) == 1 ? 0 : 1); });
  if (_clanRankList) _clanRankList->SetItemRenderer([this](int i, platform::GObject* item) { OnRender(i, item); });
}

// Starts a new round: page 0 again, old rows emptied and new data requested for RankType. The rows
// are not filled here; Update does that once the service reports a change.
void UnitRankComp::Assign() {
  worldmap::SelectPage(_showAll, 0);
  _rankList.clear();
  ListRows::SetNumItems(_clanRankList, _cells, 0);
  // Until this is set, Update ignores rank changes, so a component that has never been assigned
  // does not fill its rows.
  _assigned = true;
  if (const auto& request = WorldScreenServices::Get().requestRank) request(RankType);
}

void UnitRankComp::Update() {
  UIObjectWrap::Update();
  const auto& services = WorldScreenServices::Get();
  if (!_assigned || !services.rankChanged || !services.rankChanged()) return;
  // The data must be replaced before the item count, because OnRender reads _rankList by index
  // while the rows are drawn.
  _rankList = services.rankList ? services.rankList(RankType) : std::vector<pbproto::RankInfo>{};
  ListRows::SetNumItems(_clanRankList, _cells, static_cast<int>(_rankList.size()));
}

void UnitRankComp::OnRender(int index, platform::GObject* item) {
  // The index is checked against the data rather than the list control, so a row drawn while the
  // two differ in length is skipped.
  if (index < 0 || index >= static_cast<int>(_rankList.size()) || !item) return;
  std::shared_ptr<UnitRankItem>& cell = _cells[item];
  // Wrappers are cached by the item's address. The binding is checked as well, and a wrapper that
  // is not bound to this very item is replaced by a new one.
  if (!ui::ListRows::BoundTo(cell, item)) cell = ui::ListRows::Bound<UnitRankItem>(item);
  cell->Assign(_rankList[static_cast<std::size_t>(index)]);
}

// ---- BuffListItem, UnitBuffDetail ----

void BuffListItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_txtName", _txtName, "GTextField");
  f.Control("_txtDesc", _txtDesc, "GTextField");
  f.Wrap("_txtTime", _txtTime);
  f.Control("_icon", _icon, "GLoader");
}

// The name, text and icon come from the buff table by id; the message supplies only the id and the
// end time.
void BuffListItem::Assign(const pbproto::SlgBuffInfo& info) {
  const config::SlgBuff* row = config::SlgBuffTable::Instance().Get(info.BuffId);
  if (!row) return;
  worldui::SetText(_txtName, row->Name);
  worldui::SetText(_txtDesc, row->Desc);
  if (_icon) _icon->SetUrl(row->Icon);
  if (!_txtTime) return;
  // At the end the last text stays.
  _txtTime->SetCustomRender([](platform::GTextField* field, std::int64_t left) {
    if (left < 1) return;
    worldui::SetVar(field, "time",
                    core::CompositeFormat::FormatSpan(core::TimeSpan::FromSeconds(static_cast<double>(left)),
                                                      data::ClientParameterFields::FormatTimeHourMinuteSecond));
  });
  _txtTime->SetEndTime(info.ExpireTime, nullptr);
  _txtTime->Refresh(true);
}

// The countdown has no clock of its own: UnitBuffDetail::Update calls this for each row, and
// without that call the time would stand still.
void BuffListItem::Update() {
  UIObjectWrap::Update();
  if (_txtTime) _txtTime->Update();
}

void UnitBuffDetail::DescribeFields(ui::BindFieldList& f) { f.Control("_list", _list, "GList"); }

void UnitBuffDetail::InitComponent() {
  if (!_list) return;
  _list->SetItemRenderer([this](int i, platform::GObject* item) {
    if (i < 0 || i >= static_cast<int>(_buffList.size()) || !item) return;
    // One wrapper per row item, kept between renders, so a reused item is given new data without
    // binding its fields again.
    std::shared_ptr<BuffListItem>& cell = _cells[item];
    if (!ui::ListRows::BoundTo(cell, item)) cell = ui::ListRows::Bound<BuffListItem>(item);
    cell->Assign(_buffList[static_cast<std::size_t>(i)]);
  });
}

void UnitBuffDetail::Assign(std::vector<pbproto::SlgBuffInfo> buffList) {
  // Stored first, since the item renderer reads _buffList as soon as rows are drawn.
  _buffList = std::move(buffList);
  // A shorter list destroys its last rows: their wrappers go with them.
  ListRows::SetNumItems(_list, _cells, static_cast<int>(_buffList.size()));
}

void UnitBuffDetail::Update() {
  UIObjectWrap::Update();
  // This has to come before the loop, which follows the raw item pointers used as keys; an entry
  // whose item is gone would be read after its end.
  ListRows::DropGone(_cells);
  for (auto& [item, cell] : _cells) {
    // An item without a parent is not in the list at the moment, so its countdown is left alone.
    if (item->Parent()) cell->Update();
  }
}

// ---- SlgWorldDialog::UnitIndicator ----

SlgWorldDialog::UnitIndicator::~UnitIndicator() { _binder.Clear(); }

void SlgWorldDialog::UnitIndicator::Dispose() {
  // The observer is unbound first, so that a change of the camp data cannot call Refresh while the
  // members below are being cleared.
  _binder.Clear();
  _info = nullptr;
  _world = nullptr;
  UIObjectWrap::Dispose();
  SetContent(nullptr);
}

void SlgWorldDialog::UnitIndicator::DescribeFields(ui::BindFieldList& f) {
  f.Control("_unitIcon", _unitIcon);
  f.Control("_txtDistance", _txtDistance, "GTextField");
}

void SlgWorldDialog::UnitIndicator::InitComponent() {
  worldui::OnTap(Content(), [this] { OnClickSelf(); });
}

// Points the arrow at a camp. The info is passed as a function and called anew on every refresh
// and tap, so the arrow follows data that is replaced and hides when the function returns null.
void SlgWorldDialog::UnitIndicator::AssignSource(worldmap::ISlgWorld* world, core::IObservable* observable,
                                                 std::function<const pbproto::ISlgCampInfo*()> info) {
  _world = world;
  _info = std::move(info);
  // Dropping the earlier binding keeps a second assignment from leaving the arrow subscribed to
  // the former source as well.
  _binder.Clear();
  if (observable) _binder.Bind(observable, core::Observer::Bind<&UnitIndicator::Refresh>(this));
  const platform::GComponent* parent = Content() ? Content()->Parent() : nullptr;
  // The parent's size is read here and not in Refresh. The rectangle the arrow moves along, and
  // its centre, are as they were at the last assignment.
  _rectSize = parent ? platform::Vector2(parent->Width(), parent->Height()) : platform::Vector2();
  _center = platform::Vector2(_rectSize.x * 0.5f, _rectSize.y * 0.5f);
  // Real distances are never negative, so -1 makes the first SetDistance write its text, even for
  // a distance of 0.
  _lastUpdateDistance = -1;
}

void SlgWorldDialog::UnitIndicator::SetVisibleSafe(bool visible) { SetVisible(visible); }

void SlgWorldDialog::UnitIndicator::OnWorldUpdate() {
  worldmap::CameraEntity* camera = _world ? _world->Camera() : nullptr;
  worldmap::AoiEntity* aoi = _world ? _world->Aoi() : nullptr;
  if (!camera || !aoi) {
    SetVisibleSafe(false);
    return;
  }
  // Called on the world's view mark only: the camera moved or zoomed or the area bounds changed.
  Refresh();
}

void SlgWorldDialog::UnitIndicator::SetDistance(std::int32_t distance) {
  // A camera movement causes many refreshes with the same rounded distance; the text is rebuilt
  // only when the number changes.
  if (distance == _lastUpdateDistance) return;
  _lastUpdateDistance = distance;
  worldui::SetVar(_txtDistance, "distance", std::to_string(distance));
}

// Places the arrow on the edge of its parent, on the line from the parent's centre to the camp,
// and turns it to point there. Each early return hides it, so an arrow is seen only when all
// inputs exist and the camp is out of view.
void SlgWorldDialog::UnitIndicator::Refresh() {
  const pbproto::ISlgCampInfo* info = _info ? _info() : nullptr;
  worldmap::CameraEntity* camera = _world ? _world->Camera() : nullptr;
  worldmap::AoiEntity* aoi = _world ? _world->Aoi() : nullptr;
  platform::GButton* button = Content();
  if (!info || !camera || !aoi || !button || !button->Parent()) {
    SetVisibleSafe(false);
    return;
  }
  const std::int32_t tile = info->TileIndex();
  const platform::Vector2 point = worldui::TilePoint(tile);
  platform::Camera* worldCamera = camera->Camera;
  platform::Camera* uiCamera = view::CameraManager::Instance().GetActiveCameraByName("Stage");
  // A camp inside the area bounds can be seen on the map itself and needs no arrow. The two
  // cameras are needed for the conversion that follows.
  if (aoi->Bounds().Contains(point) || !worldCamera || !uiCamera) {
    SetVisibleSafe(false);
    return;
  }
  // World point -> world camera's viewport -> the UI camera's screen (y turned over) -> the parent.
  const platform::Vector2 viewport = worldui::WorldToViewport(*camera, point);
  const auto screenW = static_cast<float>(platform::Screen::Width());
  const auto screenH = static_cast<float>(platform::Screen::Height());
  // Viewport y grows upwards and screen y downwards: on a screen 1000 high, a viewport y of 0.75
  // becomes 1000 - 750 = 250.
  const platform::Vector2 screen(viewport.x * screenW, screenH - viewport.y * screenH);
  const platform::Vector2 target = widget::GTweenerTool::GlobalToLocal(button->Parent(), screen);
  const worldmap::SlgRect rect{0, 0, _rectSize.x, _rectSize.y};
  platform::Vector2 hit;
  // The hit point is where the line from the centre meets the edge. Without one there is no place
  // for the arrow, so it is hidden.
  if (!worldmap::GeometryHelper::IsLineIntersectingRect(_center, target, rect, hit)) {
    SetVisibleSafe(false);
    return;
  }
  SetVisibleSafe(true);
  const worldmap::SlgTilePos cam = camera->Transform().TilePos();
  const double dx = static_cast<double>(tile >> 16) - cam.x;
  const double dy = static_cast<double>(static_cast<std::int16_t>(tile & 0xFFFF)) - cam.y;
  // Straight-line distance in tiles, rounded up: from camera tile 2:3 to camp tile 5:6 it is the
  // root of 18, about 4.24, shown as 5.
  SetDistance(static_cast<std::int32_t>(std::ceil(std::sqrt(dx * dx + dy * dy))));
  button->SetXY(hit.x, hit.y);
  // The angle between the up axis and the way from the target to the arrow.
  const platform::Vector2 d(hit.x - target.x, hit.y - target.y);
  const double length = std::sqrt(static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y);
  double angle = 0;
  // With no usable length there is no direction, and the angle stays 0 instead of dividing by
  // zero. The clamp keeps rounding from pushing the cosine just past 1, where acos has no result.
  if (length >= 1e-15)
    angle = std::acos(std::clamp(static_cast<double>(d.y) / length, -1.0, 1.0)) * 180.0 / 3.14159265358979323846;
  // The sign of d.x picks the side, as acos covers only 0 to 180. A target straight above gives d
  // = (0, positive) and 0 degrees, one to the right gives d.x below 0 and 90, one to the left -90,
  // and one straight below 180.
  if (_unitIcon) _unitIcon->SetRotation(static_cast<float>(d.x <= 0 ? angle : -angle));
}

// Moves the camera to the camp's tile point, the same point the arrow is computed from.
void SlgWorldDialog::UnitIndicator::OnClickSelf() {
  const pbproto::ISlgCampInfo* info = _info ? _info() : nullptr;
  if (!info || !_world) return;
  const platform::Vector2 point = worldui::TilePoint(info->TileIndex());
  worldmap::CameraHelper::MoveTo(_world->Camera(), platform::Vector3(point.x, point.y, 0));
}

// ---- SlgWorldDialog::UnitCombatBanner ----

SlgWorldDialog::UnitCombatBanner::~UnitCombatBanner() { *alive_ = false; }

std::shared_ptr<SlgWorldDialog::UnitCombatBanner> SlgWorldDialog::UnitCombatBanner::Create() {
  std::shared_ptr<platform::GObject> root = platform::UIPackage::CreateObject("Slg", "Unit_CombatBanner");
  // A missing package item or one that is not a component yields null, which the dialog treats as
  // no banner for this result.
  if (!root || !root->AsCom()) return nullptr;
  auto banner = UIObjectWrap<platform::GComponent>::Create<UnitCombatBanner>(root.get());
  // The wrapper is bound to a raw pointer, so the banner has to keep the object itself alive
  // through _root.
  banner->_root = std::move(root);
  return banner;
}

void SlgWorldDialog::UnitCombatBanner::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_content", _content, "GTextField");
  f.Transition("_victory", _victory);
  f.Transition("_defeat", _defeat);
}

void SlgWorldDialog::UnitCombatBanner::Assign(const pbproto::SlgCombatResultNotify& notify) {
  worldmap::SelectPage(_state, notify.IsWin ? 0 : 1);
  // Both animations are stopped, not only the one about to play, because the previous result may
  // have had the other outcome and still be running.
  for (platform::Transition* t : {_victory, _defeat}) {
    if (t) t->Stop(false);
  }
  SetVisible(true);
  platform::Transition* play = notify.IsWin ? _victory : _defeat;
  std::weak_ptr<bool> alive = alive_;
  if (play) {
    play->Play([this, alive] {
      // The end of the animation hides the banner. Besides the flag, the content is checked, since
      // the control can be disposed before its wrapper.
      if (auto a = alive.lock(); a && *a && Content() && !Content()->IsDisposed()) SetVisible(false);
    });
  }
  std::string name;
  // Monster names come from the config table and are used as they are; a player's name is free
  // text and is escaped for the field. An unknown monster gives an empty name.
  if (notify.CombatType == pbproto::CombatType::SLGMonster) {
    const config::SlgUnitMonster* row = worldui::MonsterRow(notify.MonsterUnitId());
    name = row ? row->Name : std::string();
  } else {
    name = worldui::Plain(_content, notify.PlayerName());
  }
  worldui::SetVar(_content, "name", std::move(name));
}

// ---- SlgWorldDialog ----

SlgWorldDialog::SlgWorldDialog() {
  if (core::GameAgentBase* agent = worldui::Agent()) {
    _playerData = &agent->Get<player::PlayerValueData>();
    _warningData = &agent->Get<worldmap::SlgWarningData>();
    _slbLevelData = &agent->Get<camp::SlgBLevelData>();
  }
}

// Covers a dialog destroyed without OnClose: the event manager would otherwise keep a handler
// bound to this dead object. After a normal close _subscribed is already false.
SlgWorldDialog::~SlgWorldDialog() {
  *alive_ = false;
  if (_subscribed) {
    core::EventManager::UnSubscribe(
        core::EventHandler<worldmap::SlgCombatResultEvent>::Bind<&SlgWorldDialog::OnCombatResultEvent>(this));
  }
}

void SlgWorldDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_currentPos", _currentPos, "GTextField");
  f.Control("_btnBack", _btnBack, "GButton");
  f.Control("_btnPos", _btnPos, "GButton");
  f.Control("_posJumpBtn", _posJumpBtn, "GButton");
  f.Control("_btnPeace", _btnPeace, "GButton");
  f.Control("_btnWarning", _btnWarning, "GButton");
  f.Wrap("_btnCamp", _btnCamp);
  f.Wrap("_btnTempCamp", _btnTempCamp);
  f.Wrap("_btnListTop", _btnListTop);
  f.Wrap("_btnListRight", _btnListRight);
  f.Wrap("_btnListBottom", _btnListBottom);
  f.Wrap("_money", _money);
  f.Wrap("_player", _player);
  f.Control("_chatItem", _chatItem);
  f.Control("_slgChapter", _slgChapter);
  f.Control("_coachList", _coachList, "GList");
  f.Wrap("_buffDetail", _buffDetail);
  f.Control("_clickClose", _clickClose);
  f.Wrap("_location", _location);
  f.Wrap("_rankComp", _rankComp);
  f.Controller("_warningState", _warningState);
  f.Controller("_c1", _c1);
  f.Controller("_showRank", _showRank);
  f.Controller("_c2", _c2);
  f.Controller("_c3", _c3);
  UIDialog::DescribeFields(f);
}

// Runs before the dialog opens. Later code reads the tables through Instance() and pointers
// without waiting, so they are loaded here first. A failed base step or version load returns
// false; the results of the other loads are not examined.
platform::Task<bool> SlgWorldDialog::WaitReady() {
  const bool base = co_await UIDialog::WaitReady();
  if (!base) co_return false;
  const bool version = co_await worldmap::SlgTableHelper::LoaTables();
  if (!version) co_return false;
  co_await data::TableHelper::LoadTable<config::SlgSkinTable, config::SlgBuffTable, config::SlgCoachSpeedTable,
                                        config::SlgMarkTagTable, config::CampTable>();
  co_await camp::SlgPlayerWidget::LoadConfig();
  co_await data::TableHelper::LoadTable<config::SlgCombatAnimationTable>();
  co_return true;
}

void SlgWorldDialog::InitComponent() {
  UIDialog::InitComponent();
  // shared_from_this requires the dialog to be held by a shared_ptr.
  worldui::OnTap(_btnBack, [this] { ui::UIDialogManager::Instance().Close(shared_from_this()); });
  worldui::OnTap(_btnPeace, [] { ui::UIHelper::ShowHelp(data::ClientParameterFields::SlgPeaceHelpKey); });
  worldui::OnTap(_btnPos, [] { detail_SlgWorldDialog::OpenMarkList().Forget(); });
  worldui::OnTap(_btnWarning,
                 [] { ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("SlgWarningDialog"), {}).Forget(); });
  worldui::OnTap(_posJumpBtn, [this] { OnClickPosJump(); });
  // The array holds pointers to the members, not copies, and the rows missing from the package are
  // skipped in the loop.
  const std::pair<std::shared_ptr<widget::SystemFuncList>*, std::int32_t> rows[] = {
      {&_btnListTop, 32}, {&_btnListRight, 33}, {&_btnListBottom, 34}};
  for (const auto& [row, group] : rows) {
    if (*row)
      (*row)->Setup(group, [](widget::SystemFuncList& list) {
        if (list.Content()) list.Content()->ResizeToFit();
      });
  }
  // The buff button and the closing area share one toggle: whichever is tapped, the page decides
  // between opening and closing.
  if (_player) _player->OnClickBuff = [this] { ToggleBuffDetail(); };
  worldui::OnTap(_clickClose, [this] { ToggleBuffDetail(); });
  if (_money) {
    _money->SetShowList(data::ClientParameterFields::SlgWorldMoneyList);
    _money->SetMax(config::ParameterTable::HornId, config::ParameterTable::HornMaxCount);
  }
  if (_coachList) {
    // Rows 0 to 2 are coach icons and the last of the four is the gate. OnCoachItemRender splits
    // at the same index, and OnOpen sets the count, so the three places have to change together.
    _coachList->SetItemProvider([](int index) { return std::string(index < 3 ? UnitCoachIcon::Url : UnitTownGateIcon::Url); });
    _coachList->SetItemRenderer([this](int i, platform::GObject* item) { OnCoachItemRender(i, item); });
  }
  if (_widget) {
    _transitionIn = _widget->GetTransition("in");
    _transitionOut = _widget->GetTransition("out");
  }
}

// Without a game agent the dialog stays open but unconnected: _world and _slgData are not set
// here, and the methods that use them check for null.
void SlgWorldDialog::OnOpen() {
  UIDialog::OnOpen();
  core::GameAgentBase* agent = worldui::Agent();
  if (!agent) return;
  _slgWorldDriver = &agent->Get<worldmap::SlgWorldDriver>();
  _slgData = &agent->Get<worldmap::SlgData>();
  _world = &_slgWorldDriver->GetWorld();
  // Comes after _world and _slgData are set, as rendering the coach rows reads both.
  if (_coachList) _coachList->SetNumItems(4);
  if (_btnCamp) _btnCamp->Assign(_world, _slgData->SelfCampInfo);
  if (_btnTempCamp) _btnTempCamp->Assign(_world, _slgData->SelfTempCampInfo);
  RefreshWarning();
  // The flag keeps the event at one subscription, so a combat result is not handled twice.
  if (!_subscribed) {
    _subscribed = core::EventManager::Subscribe(
        core::EventHandler<worldmap::SlgCombatResultEvent>::Bind<&SlgWorldDialog::OnCombatResultEvent>(this));
  }
  RefreshPeace();
  RefreshMarkRedDot();
}

void SlgWorldDialog::OnShow() {
  UIDialog::OnShow();
  // The map itself is shown and hidden with this dialog; OnHide does the reverse.
  if (_slgWorldDriver) _slgWorldDriver->SetVisible(true);
  for (const auto& row : {_btnListTop, _btnListRight, _btnListBottom}) {
    if (row) row->Refresh(false);
  }
  if (_player) _player->Refresh();
  if (_money) _money->Refresh(true);
  if (_chatItem && camp::CampServices::Get().showLobbyChat) camp::CampServices::Get().showLobbyChat(*_chatItem);
  if (_btnCamp) _btnCamp->Refresh();
  if (_btnTempCamp) _btnTempCamp->Refresh();
  // Update fills these only in later frames, so the label and chapter are brought up to date now.
  UpdatePosLabel();
  RefreshChapter();
  // The alliance state is asked only while the world map runs in alliance mode.
  core::GameAgentBase* agent = worldui::Agent();
  if (agent && worldmap::SlgSeasonStageHelper::UseUnion()) clan::UnionHelper::RequestFullUnion(*agent);
}

void SlgWorldDialog::Update() {
  UIDialog::Update();
  // Nothing is polled while the dialog is opening, hidden or closing. Changes made in that time
  // are caught by comparing values or through the refreshes in OnOpen and OnShow.
  if (state != ui::State::Visible) return;
  UpdatePosLabel();
  UpdateOperationState();
  UpdateRank();
  UpdateLocation();
  const auto& questChanged = WorldScreenServices::Get().questChanged;
  if ((_playerData && _playerData->IsDirty()) || (questChanged && questChanged())) RefreshChapter();
  // The building data matters too, because the camp level decides whether warnings are shown at
  // all.
  if ((_warningData && _warningData->IsDirty()) || (_slbLevelData && _slbLevelData->IsDirty())) RefreshWarning();
  if (_slgData && _slgData->ModData.isDirty()) RefreshPeace();
  if (core::GameAgentBase* agent = worldui::Agent();
      agent && agent->Get<worldmap::SlgMarkData>().IsDirty(worldmap::SlgMarkData::SlgMarkDataDirty::RedDot)) {
    RefreshMarkRedDot();
  }
  if (_coachList) {
    for (int i = 0; i < _coachList->NumChildren(); ++i) {
      // The cast picks out the coach rows; the gate row is a different type and is passed over.
      if (auto* icon = dynamic_cast<UnitCoachIcon*>(_coachList->GetChildAt(i))) icon->OnUpdate();
    }
  }
}

void SlgWorldDialog::OnHide() {
  UIDialog::OnHide();
  if (_slgWorldDriver) _slgWorldDriver->SetVisible(false);
}

void SlgWorldDialog::OnClose() {
  UIDialog::OnClose();
  if (_subscribed) {
    core::EventManager::UnSubscribe(
        core::EventHandler<worldmap::SlgCombatResultEvent>::Bind<&SlgWorldDialog::OnCombatResultEvent>(this));
    // Cleared so that the destructor does not unsubscribe again and a later OnOpen subscribes
    // anew.
    _subscribed = false;
  }
}

// Passes the world's view change on to the two arrows, whose place on the edge depends on the
// camera.
void SlgWorldDialog::OnWorldUpdate() {
  if (_btnCamp) _btnCamp->OnWorldUpdate();
  if (_btnTempCamp) _btnTempCamp->OnWorldUpdate();
}

// The tile under the camera, or nothing while there is no world or no camera, so callers can tell
// that apart from tile 0:0.
std::optional<worldmap::SlgTilePos> SlgWorldDialog::CameraTilePos() const {
  worldmap::CameraEntity* camera = _world ? _world->Camera() : nullptr;
  if (!camera) return std::nullopt;
  return camera->Transform().TilePos();
}

void SlgWorldDialog::UpdatePosLabel() {
  const std::optional<worldmap::SlgTilePos> pos = CameraTilePos();
  // Called each frame, but the text is formatted only when the camera has reached another tile.
  if (!pos || (_lastUpdatePosLabel && *_lastUpdatePosLabel == *pos)) return;
  _lastUpdatePosLabel = pos;
  worldui::SetVar(_currentPos, "pos", worldmap::SlgViewHelper::FormatPos(*pos));
}

void SlgWorldDialog::UpdateOperationState() {
  if (!_widget) return;
  const bool hidden = ui::UIDialogManager::Instance().GetUIStack().IsVisible(worldui::OperationPredicate());
  // Only _widget is hidden, not the dialog: the dialog stays in its visible state, so Update keeps
  // running and brings the widget back once no operation dialog is visible.
  _widget->SetVisible(!hidden);
}

void SlgWorldDialog::UpdateRank() {
  worldmap::CameraEntity* camera = _world ? _world->Camera() : nullptr;
  if (!camera) return;
  if (camera->Size().OrthographicSize >= data::ClientParameterFields::SlgCameraZoomRangeRank) {
    // Page 0 means the camera has only now crossed the zoom limit. Assign sends a request, so it
    // must run before the page changes to 1, which then keeps later frames from asking again.
    // Zooming back in returns to page 0 and readies the next request.
    if (_rankComp && worldui::PageOf(_showRank) == 0) _rankComp->Assign();
    if (_showRank && _showRank->PageCount() >= 2) _showRank->SetSelectedIndex(1);
  } else {
    worldmap::SelectPage(_showRank, 0);
  }
}

void SlgWorldDialog::UpdateLocation() {
  if (!_world || !_slgData) return;
  // Above detail level 3 the location is not updated, and the last tile is not remembered either,
  // so the check resumes when the level drops.
  if (worldmap::AoiEntity* aoi = _world->Aoi(); aoi && static_cast<std::int32_t>(aoi->DetailLevel().Value) > 3) {
    return;
  }
  worldmap::CameraEntity* camera = _world->Camera();
  if (!camera) return;
  const std::int32_t index = camera->Transform().TileIndex();
  // Two filters keep this cheap and the banner quiet. An unchanged tile skips the castle search,
  // and a new tile of the same castle, or a step from open ground to open ground, ends at the next
  // comparison without replaying the banner.
  if (index == _lastLocationIndex) return;
  _lastLocationIndex = index;
  auto castle = _slgData->CastleStore.FindOwningCastleForTile(index);
  if (castle.get() == _locationCastleModel) return;
  _locationCastleModel = castle.get();
  // The shared pointer is kept so that the raw pointer compared above stays valid and its address
  // cannot be taken by another castle.
  _locationCastleHold = castle;
  if (_c2 && _c2->PageCount() > 1) _c2->SetSelectedIndex(1);
  if (_transitionIn) {
    _transitionIn->Stop(false);
    std::weak_ptr<bool> alive = alive_;
    // The animations form a chain: "in" ends and starts "out", and "out" ends and sets _c2 back to
    // page 0. Each step checks the alive flag again, since the dialog can be destroyed between
    // them.
    _transitionIn->Play([this, alive] {
      if (auto a = alive.lock(); !a || !*a || !_transitionOut) return;
      _transitionOut->Stop(false);
      _transitionOut->Play([this, alive] {
        if (auto a2 = alive.lock(); a2 && *a2) worldmap::SelectPage(_c2, 0);
      });
    });
  }
  // Also called with null, when the camera leaves a castle for open ground; the banner then shows
  // the ground text.
  if (_location) _location->Refresh(_locationCastleModel);
}

void SlgWorldDialog::RefreshChapter() {
  if (!_slgChapter) return;
  // The panel needs the system unlocked and at least one chapter still to pass; otherwise it is
  // hidden and gets no chapter.
  const bool shown = unlock::SystemUnlockHelper::CheckUnlock(worldui::Agent(), config::SystemUnlockID::SlgChapter, false) &&
                     !modes::ChapterHelper::CheckIsPassAllChapter();
  _slgChapter->SetVisible(shown);
  if (!shown) return;
  if (auto* panel = dynamic_cast<camp::SlgChapterPanel*>(_slgChapter)) panel->Assign(modes::ChapterHelper::GetSlgChapterId());
}

void SlgWorldDialog::RefreshWarning() {
  // A warning alone is not enough: the camp must have reached the unlock level too. At one level
  // below it, page 0 stays even with warnings present.
  const bool shown = _warningData && _warningData->HasAnyWarning() &&
                     camp::SlgBuildingHelper::GetCampLevel(data::ClientParameterFields::SlgWarningUnlockCampId) >=
                         data::ClientParameterFields::SlgWarningUnlockLevel;
  worldmap::SelectPage(_warningState, shown ? 1 : 0);
}

void SlgWorldDialog::RefreshPeace() { worldmap::SelectPage(_c1, _slgData && _slgData->ModData.IsPeace() ? 1 : 0); }

void SlgWorldDialog::RefreshMarkRedDot() {
  core::GameAgentBase* agent = worldui::Agent();
  // The red dot is a controller inside the position button, so without the button there is nothing
  // to set.
  if (!agent || !_btnPos) return;
  worldmap::SelectPage(_btnPos->GetController("redDot"), agent->Get<worldmap::SlgMarkData>().HaveRedDot ? 1 : 0);
}

void SlgWorldDialog::OnCoachItemRender(int index, platform::GObject* item) {
  if (index > 2) {
    if (auto* gate = dynamic_cast<UnitTownGateIcon*>(item)) gate->GateRefresh();
    return;
  }
  auto* icon = dynamic_cast<UnitCoachIcon*>(item);
  // List rows count from 0 and the coach store is asked from 1, so rows 0, 1 and 2 show coaches 1,
  // 2 and 3.
  if (icon && _slgData) icon->Assign(_slgData->CoachStore.GetElement(index + 1), _world, nullptr);
}

// Reads "x:y" as typed by the player. "5:6" gives tile 5, 6; "5" has one part and "1:2:3" three,
// and both are refused, as is "5:", whose second part is empty. Numbers outside the map are
// refused too.
std::optional<worldmap::SlgTilePos> SlgWorldDialog::ParsePos(const std::string& text) {
  std::vector<std::string_view> parts;
  std::string_view rest(text);
  for (;;) {
    const std::size_t colon = rest.find(':');
    // Without a colon, find returns npos and substr takes the whole rest, so the last part is
    // stored before the loop ends. The parts are views into the text and must not outlive it.
    parts.push_back(rest.substr(0, colon));
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  if (parts.size() != 2) return std::nullopt;
  const std::optional<std::int32_t> x = worldui::ParseInt(parts[0]);
  const std::optional<std::int32_t> y = worldui::ParseInt(parts[1]);
  if (!x || !y) return std::nullopt;
  const worldmap::SlgTilePos pos{*x, *y};
  if (!worldmap::CameraHelper::InMapBounds(pos)) return std::nullopt;
  return pos;
}

std::string SlgWorldDialog::DefaultPosText() const {
  // With no camera the input starts at tile 0, 0. The text is made by the same formatter as the
  // position label.
  return worldmap::SlgViewHelper::FormatPos(CameraTilePos().value_or(worldmap::SlgTilePos{0, 0}));
}

void SlgWorldDialog::OnConfirmPos(const std::string& text) {
  const std::optional<worldmap::SlgTilePos> pos = ParsePos(text);
  // Wrong input shows a tip and leaves the camera where it is.
  if (!pos) {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::SlgWrongPosInput);
    return;
  }
  worldmap::SlgWorldHelper::MoveTo(*pos).Forget();
}

void SlgWorldDialog::OnClickPosJump() {
  std::weak_ptr<bool> alive = alive_;
  ui::UIHelper::ShowMsgWithInputDialog(data::ClientParameterFields::SlgPosJumpMsgBoardTitle,
                                       data::ClientParameterFields::SlgPosJumpMsgBoardTip, DefaultPosText(), nullptr,
                                       [this, alive](const std::string& text) {
                                         // The input box can outlast this dialog, so the flag is
                                         // checked before the typed text is used.
                                         if (auto a = alive.lock(); a && *a) OnConfirmPos(text);
                                       })
      .Forget();
}

void SlgWorldDialog::ToggleBuffDetail() {
  if (!_c3) return;
  const int target = _c3->SelectedIndex() == 1 ? 0 : 1;
  // A package without the second page leaves the toggle without effect instead of selecting a page
  // that does not exist.
  if (target >= _c3->PageCount()) return;
  _c3->SetSelectedIndex(target);
  if (target != 1 || !_buffDetail) return;
  std::vector<pbproto::SlgBuffInfo> buffs;
  // The buffs are read at the moment of opening; while the panel is open only its countdowns move
  // on, and the next opening reads the list again.
  if (_player) buffs = _player->BuffList();
  _buffDetail->Assign(std::move(buffs));
}

void SlgWorldDialog::OnCombatResultEvent(const worldmap::SlgCombatResultEvent& e) { OnCombatResult(e.Notify); }

void SlgWorldDialog::OnCombatResult(const std::shared_ptr<const pbproto::SlgCombatResultNotify>& notify) {
  if (!notify) return;
  // The banner is built at the first result and reused afterwards. If building fails, the member
  // stays null and the next result tries again.
  if (!_combatBanner) {
    _combatBanner = UnitCombatBanner::Create();
    if (!_combatBanner) return;
    if (Content) {
      Content->AddChild(_combatBanner->Root()->shared_from_this());
      // Half the width and a quarter of the height: in a content of 1000 by 800 the banner goes to
      // 500, 200.
      _combatBanner->Root()->SetXY(Content->Width() * 0.5f, Content->Height() * 0.25f);
    }
  }
  _combatBanner->Assign(*notify);
}

}  // namespace mapscreens
