/*
 * Draws the expedition board and keeps it in step with GlacierData. Opening the dialog hands the
 * data to the cells panel, which builds one item per valid cell, places the walker and works out
 * the scroll target. From then on OnUpdate polls dirty flags, refreshes the season header and
 * sweep state, and steps the panel and the gift label. The panel holds a state change back until
 * the dialog is on top, then removes cells no longer valid with a timed effect. Component classes
 * are registered by url so that the UI package creates them in place of plain components.
 */
#include "contest/glacier/GlacierDialog.h"

#include <utility>

#include "commerce/MonthCardData.h"
#include "commerce/TimeGiftData.h"
#include "config/GlacierEvent.h"
#include "config/SystemUnlockTable.h"
#include "contest/glacier/GlacierCellHelper.h"
#include "contest/glacier/GlacierEventHandler.h"
#include "contest/glacier/GlacierHelper.h"
#include "contest/glacier/GlacierInfoScreens.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/ContestGlacier.h"
#include "data/params/FormatTimeDayHourMinute.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "item/SystemJumpHelper.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "unlock/SystemUnlockHelper.h"
#include "view/model/ModelRes.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/DurationFormat.h"
#include "widget/TimeFields.h"

namespace contest {

namespace detail_GlacierDialog {

constexpr float kGlacierDisappearSeconds = 3.0f;
constexpr float kGlacierScrollOffset = 960.0f;
constexpr float kGlacierWalkerScale = 0.3f;
constexpr std::int32_t kGlacierShopJump = 35;

// Registration has to come before the package builds the component. Otherwise the object is not a
// T, and casts such as the one in UpdateCells give null.
template <class T>
void GlacierBoardRegister(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<T>(); });
}

// Old handlers are cleared first, so binding a control again leaves one action and not two. A
// missing control is skipped, which lets callers pass the result of a failed lookup or cast.
void GlacierBoardTap(platform::GObject* control, std::function<void()> action) {
  if (!control) return;
  control->OnClick().Clear();
  control->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

void GlacierBoardShow(platform::GObject* object, bool visible) {
  if (object) object->SetVisible(visible);
}

template <class Dialog>
void GlacierBoardOpen() {
  ui::UIHelper::OpenDialog<Dialog>(Dialog::DialogName).Forget();
}

// Tests the type of the top dialog, so any dialog opened over the board makes this false and keeps
// the panel's refresh waiting.
bool GlacierBoardOnTop() {
  auto top = ui::UIDialogManager::Instance().GetUIStack().GetActiveStackTopDialog();
  return top && dynamic_cast<GlacierDialog*>(top.get()) != nullptr;
}

}  // namespace detail_GlacierDialog

// ---- GlacierCellItem ----

void GlacierCellItem::Register() {
  detail_GlacierDialog::GlacierBoardRegister<GlacierCellItem>(std::string("ui://") + Package + "/" + Component);
}

void GlacierCellItem::ConstructFromResource() {
  GComponent::ConstructFromResource();
  _state = GetController("state");
  _arrow = GetChild("arrow");
  _block = dynamic_cast<platform::GLoader*>(GetChild("block"));
  _icon = dynamic_cast<platform::GLoader*>(GetChild("icon"));
  _name = dynamic_cast<platform::GTextField*>(GetChild("name"));
  _nameBg = GetChild("nameBg");
  // The handler reads cellInfo at the moment of the tap, so it acts on the record from the latest
  // Assign and need not be bound again.
  detail_GlacierDialog::GlacierBoardTap(_block, [this] { GlacierEventHandler::TryHandle(cellInfo); });
}

// Runs again for existing items on each board refresh, so every part is set both ways, shown or
// hidden. Nothing may be left over from the item's previous state.
void GlacierCellItem::Assign(GlacierData& glacierData, GlacierCellRef cell) {
  cellInfo = std::move(cell);
  if (!cellInfo) return;
  const pbproto::GlacierCellPos pos = cellInfo->GetCellPos();
  const bool accessible = glacierData.IsAccessibleCell(pos);
  const GlacierStateInfo& state = glacierData.StateInfo;
  const std::int32_t finishedRow = state.GetFinishedRow();
  platform::uitk::SelectPage(_state, accessible ? 1 : 0);
  bool arrow = false;
  // While an event is open, only its own cell carries the arrow. Otherwise the arrows mark the
  // reachable cells of the next row: 50002 / 10000 + 1 = 6, and before the first choice 0 / 10000
  // + 1 = 1. The row test is needed because cells in rows below the current one also count as
  // accessible.
  if (state.State == pbproto::GlacierStateType::GlacierStateSelected) {
    arrow = cellInfo->index == state.CurrentIndex;
  } else {
    arrow = accessible && pos.y == state.CurrentIndex / 10000 + 1;
  }
  detail_GlacierDialog::GlacierBoardShow(_arrow, arrow);
  const config::GlacierEvent* row = cellInfo->GetEventConfig();
  // Icon and name are shown only above the finished row. With 50002 open the finished row is 4 and
  // row 5 still shows them; once it is done the row becomes 5 and they vanish.
  const bool ahead = pos.y > finishedRow;
  detail_GlacierDialog::GlacierBoardShow(_icon, ahead);
  // Without an event row the url is set to empty, so an icon from an earlier event does not stay
  // on the item.
  if (_icon && ahead) _icon->SetUrl(row ? row->Icon : std::string());
  const bool named = ahead && row && !row->Name.empty();
  detail_GlacierDialog::GlacierBoardShow(_name, named);
  detail_GlacierDialog::GlacierBoardShow(_nameBg, named);
  if (_name && named) _name->SetText(row->Name);
}

// ---- GlacierRole ----

void GlacierRole::Register(const std::string& url) { detail_GlacierDialog::GlacierBoardRegister<GlacierRole>(url); }

void GlacierRole::ConstructFromResource() {
  GComponent::ConstructFromResource();
  _modelLoader = dynamic_cast<platform::GLoader3D*>(GetChild("modelLoader"));
  _state = GetController("state");
  platform::uitk::SelectPage(_state, 0);
}

// Called on each walker update, so the uid check avoids loading the same model again. The uid is
// stored before the model is resolved, so a hero without a model is not looked up anew every time.
// With no leading hero the current model stays.
void GlacierRole::LoadHero() {
  std::shared_ptr<pbproto::HeroInfo> hero = GlacierHelper::GetLeadingHero();
  if (!hero || hero->HeroUid == loadedUid) return;
  loadedUid = hero->HeroUid;
  const view::ModelResPtr res = view::ModelResHelper::ParseRes(hero::HomeHeroHelper::GetShowModel(hero->HeroID, hero->Skin()));
  if (res && !res->res.empty() && _modelLoader) {
    ui::UIHelper::LoadSpineModel(_modelLoader, res->res, detail_GlacierDialog::kGlacierWalkerScale).Forget();
  }
}

void GlacierRole::SetState(bool finished) { platform::uitk::SelectPage(_state, finished ? 1 : 0); }

// ---- GlacierGiftLabel ----

void GlacierGiftLabel::Register(const std::string& url) { detail_GlacierDialog::GlacierBoardRegister<GlacierGiftLabel>(url); }

// Tells a countdown callback that may still be waiting that the label is gone; Refresh tests this
// flag through a weak pointer.
GlacierGiftLabel::~GlacierGiftLabel() { *alive = false; }

void GlacierGiftLabel::ConstructFromResource() {
  GComponent::ConstructFromResource();
  if (auto* field = dynamic_cast<platform::GTextField*>(GetChild("txtTime"))) {
    _txtTime = std::make_shared<widget::TimeFieldCountDown>(field);
    _txtTime->SetFormat(config::ClientParameterTable::FormatTimeHourMinuteSecond, "");
  }
  detail_GlacierDialog::GlacierBoardTap(this, [] { hero::OpenDialogByName("PopGiftDialog").Forget(); });
  Refresh();
}

// Shows the first pop gift or hides the label. When the countdown runs out it calls Refresh again,
// which moves on to the next gift or hides the label if none is left.
void GlacierGiftLabel::Refresh() {
  const pbproto::PopPayInfo* gift = GlacierHelper::GetFirstPopGift();
  SetVisible(gift != nullptr);
  if (!gift || !_txtTime) return;
  std::weak_ptr<bool> living = alive;
  // The callback holds a bare this, so it checks two things before using it: that the label has
  // not been destroyed, by the flag, and that it has not been disposed while still in memory.
  _txtTime->SetEndTime(static_cast<std::int64_t>(gift->DurationTime), [this, living] {
    if (auto l = living.lock(); l && *l && !IsDisposed()) Refresh();
  });
}

// Driven by GlacierDialog::OnUpdate. The refresh comes before the tick, so the countdown already
// runs towards the new gift's end, and a label that was just hidden does not tick.
void GlacierGiftLabel::Step() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (agent && agent->Get<commerce::TimeGiftData>().IsDirty()) Refresh();
  if (_txtTime && Visible()) _txtTime->Update();
  if (agent) commerce::TimeGiftHelper::CheckPopGift(*agent, pbproto::PopGiftType::PopGiftGlacier);
}

// ---- GlacierCellsPanel ----

void GlacierCellsPanel::Register(const std::string& url) { detail_GlacierDialog::GlacierBoardRegister<GlacierCellsPanel>(url); }

void GlacierCellsPanel::ConstructFromResource() {
  GComponent::ConstructFromResource();
  _bg = dynamic_cast<platform::GComponent*>(GetChild("bg"));
  _bgImage = _bg ? _bg->GetChild("bg") : nullptr;
  _content = dynamic_cast<platform::GComponent*>(GetChild("content"));
  _role = dynamic_cast<GlacierRole*>(GetChild("role"));
  // The handler captures a bare this, so the subscription must end before the panel does. The
  // returned number is kept for that, with 0 meaning no subscription.
  effectSubscription_ =
      GlacierEventHandler::SubscribePlayEffect([this](const std::string& name, pbproto::GlacierCellPos pos, float duration,
                                                      bool lower) { PlayEffect(name, pos, duration, lower); });
}

GlacierCellsPanel::~GlacierCellsPanel() { LeaveEffects(); }

void GlacierCellsPanel::Dispose() {
  LeaveEffects();
  GComponent::Dispose();
}

// Reached from both Dispose and the destructor; setting the number to 0 makes the second call do
// nothing.
void GlacierCellsPanel::LeaveEffects() {
  if (effectSubscription_ != 0) GlacierEventHandler::UnsubscribePlayEffect(effectSubscription_);
  effectSubscription_ = 0;
}

// The order matters. UpdateCells fills rows, Layout turns the row count into panelHeight, and both
// the walker's position and the scroll target are measured from that height.
void GlacierCellsPanel::InitCells(GlacierData& glacierData) {
  data = &glacierData;
  UpdateCells();
  Layout();
  UpdateRole();
  MoveToCurrentCell(true);
}

// Rows are placed from the bottom up, so every position depends on the total height; ten rows give
// 2750. The background is made longer by the extension at both ends, hence twice the value in the
// height and a start at minus the value.
void GlacierCellsPanel::Layout() {
  panelHeight = GlacierCellHelper::GetPanelHeight(static_cast<std::int32_t>(rows.size()));
  const auto height = static_cast<float>(panelHeight);
  if (_content) _content->SetSize(_content->Width(), height);
  const float extend = config::ClientParameterTable::GlacierBgExtend;
  if (_bgImage) {
    _bgImage->SetSize(_bgImage->Width(), height + 2 * extend);
    _bgImage->SetXY(0, -extend);
  }
  for (const auto& [index, item] : cellItems) {
    const pbproto::GlacierCellPos pos = GlacierCellHelper::IndexToCellPos(index);
    const pbproto::GlacierViewPos at = GlacierCellHelper::CellPosToViewPos(pos.x, pos.y, height);
    item->SetXY(at.x, at.y);
  }
}

void GlacierCellsPanel::UpdateCells() {
  if (!data) return;
  const GlacierSeasonInfo& season = data->SeasonInfo;
  // Doomed indexes are collected first because RemoveCell erases from cellItems, which would break
  // the loop walking it. A cell goes when the season dropped it or its row was finished by another
  // cell: once 50002 is done, 50001 is removed.
  removeScratch.clear();
  for (const auto& [index, item] : cellItems) {
    if (!season.HasCell(index) || !data->IsValidCell(GlacierCellHelper::IndexToCellPos(index))) removeScratch.insert(index);
  }
  for (std::int32_t index : removeScratch) RemoveCell(index);
  for (std::int32_t index : season.GetSortedCells()) {
    GlacierCellRef cell = season.GetCell(index);
    if (!cell || !data->IsValidCell(cell->GetCellPos())) continue;
    auto it = cellItems.find(index);
    if (it == cellItems.end()) {
      auto object = platform::UIPackage::CreateObject(GlacierCellItem::Package, GlacierCellItem::Component);
      auto* item = dynamic_cast<GlacierCellItem*>(object.get());
      if (!item || !_content) {
        core::Log::Error("[Glacier] the board's cell component " + std::string(GlacierCellItem::Component) + " is missing");
        return;
      }
      _content->AddChild(object);
      // Each new item is put at the very back. Since the sorted list climbs by row, items of
      // higher rows end up behind those of lower rows.
      _content->SetChildIndex(item, 0);
      it = cellItems.emplace(index, item).first;
      ++rows[cell->GetCellPos().y];
    }
    // Existing items are assigned as well, because a state push changes arrows and reachability
    // without touching the cell's record.
    it->second->Assign(*data, cell);
  }
}

// The item pointer is copied out before its map entry is erased. A row leaves rows with its last
// item, so the size of rows stays the number of rows that have cells. Two effects then play at the
// cell's place, one low in the panel and one in front.
void GlacierCellsPanel::RemoveCell(std::int32_t index) {
  auto it = cellItems.find(index);
  if (it == cellItems.end()) return;
  GlacierCellItem* item = it->second;
  cellItems.erase(it);
  const pbproto::GlacierCellPos pos = GlacierCellHelper::IndexToCellPos(index);
  auto row = rows.find(pos.y);
  if (row != rows.end() && --row->second <= 0) rows.erase(row);
  item->Dispose();
  PlayEffect(config::ClientParameterTable::GlacierBlockDisappearBackEffect, pos, detail_GlacierDialog::kGlacierDisappearSeconds,
             true);
  PlayEffect(config::ClientParameterTable::GlacierBlockDisappearFrontEffect, pos, detail_GlacierDialog::kGlacierDisappearSeconds,
             false);
}

// A dirty flag seen while another dialog covers the board is remembered in refreshPending, since
// the flag itself may be cleared before the board is on top again. Several pushes in that time
// lead to one refresh.
void GlacierCellsPanel::Step() {
  if (data && data->StateInfo.IsDirty) refreshPending = true;
  if (refreshPending && detail_GlacierDialog::GlacierBoardOnTop()) {
    refreshPending = false;
    UpdateCells();
    UpdateRole();
    MoveToCurrentCell(false);
  }
  const float now = platform::Time::CurrentTime();
  // Walks backwards so that an erase shifts only entries already visited. The check before the
  // decrement ends the loop at 0 without wrapping: for three effects i is 2, 1, 0.
  for (std::size_t i = playingEffects.size(); i-- > 0;) {
    if (playingEffects[i].EndTime <= now) {
      if (playingEffects[i].Effect) playingEffects[i].Effect->Dispose();
      playingEffects.erase(playingEffects.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void GlacierCellsPanel::UpdateRole() {
  if (!data || !_role) return;
  const pbproto::GlacierCellPos pos = data->StateInfo.GetRolePos();
  GlacierCellRef cell = data->SeasonInfo.GetCell(pos);
  // Before the first choice the walker's position is (0, 0), which has no cell, so the walker is
  // hidden.
  if (!cell) {
    _role->SetVisible(false);
    return;
  }
  _role->SetVisible(true);
  _role->LoadHero();
  const pbproto::GlacierViewPos at = cell->GetViewPos(static_cast<float>(panelHeight));
  _role->SetXY(at.x, at.y);
  _role->SetState(data->IsFinishAllCells());
}

// Only a change of row moves the view, except on the first call, which sets the target without
// animation. In a board 2750 high, row 5 lies at 2750 − 500 − 4 × 195 = 1470, so the target is
// 1470 − 960 = 510.
void GlacierCellsPanel::MoveToCurrentCell(bool first) {
  if (!data) return;
  const pbproto::GlacierCellPos pos = data->StateInfo.GetRolePos();
  if (!first && pos.y == currentLocation) return;
  const pbproto::GlacierViewPos at = GlacierCellHelper::CellPosToViewPos(pos.x, pos.y, static_cast<float>(panelHeight));
  scrollY = at.y - detail_GlacierDialog::kGlacierScrollOffset;
  scrollAnimated = !first;
  currentLocation = pos.y;
}

// Builds a loader at the cell's place and records it with its end time; Step disposes of it once
// that time has come. The lower layer is child index 1, just above the panel's bottom child.
void GlacierCellsPanel::PlayEffect(const std::string& effectName, pbproto::GlacierCellPos cellPos, float duration,
                                   bool lowerLayer) {
  auto loader = std::make_shared<platform::GLoader3D>();
  AddChild(loader);
  if (lowerLayer) SetChildIndex(loader.get(), 1);
  loader->SetPivot(0.5f, 0.5f, true);
  const pbproto::GlacierViewPos at = GlacierCellHelper::CellPosToViewPos(cellPos.x, cellPos.y, static_cast<float>(panelHeight));
  loader->SetXY(at.x, at.y + config::ClientParameterTable::GlacierEffectOffset);
  ui::UIHelper::LoadVFX(loader.get(), effectName, true, 0);
  playingEffects.push_back({platform::Time::CurrentTime() + duration, loader});
}

// ---- GlacierDialog ----

platform::Task<bool> GlacierDialog::WaitReady() {
  // Assign takes each cell's icon and name from its GlacierEvent row, so the tables are awaited
  // here.
  const std::vector<std::string> tables = {"GlacierLevel", "GlacierEvent", "Buff", "Skill"};
  co_await data::TableHelper::LoadTables(tables);
  co_return true;
}

void GlacierDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_btnBack", _btnBack, "GButton");
  f.Control("_btnShop", _btnShop, "GButton");
  f.Control("_btnFormation", _btnFormation, "GButton");
  f.Control("_btnInfo", _btnInfo, "GButton");
  f.Control("_btnHelp", _btnHelp, "GButton");
  f.Control("_btnMopUp", _btnMopUp, "GButton");
  f.Wrap("_btnCard", _btnCard);
  f.Control("_txtSeason", _txtSeason, "GTextField");
  f.Control("_cellsPanel", _cellsPanel, "GlacierCellsPanel");
  f.Wrap("_txtTime", _txtTime);
  f.Control("_giftLabel", _giftLabel, "GlacierGiftLabel");
  f.Controller("_mopup", _mopup);
  f.Controller("_showCard", _showCard);
  UIDialog::DescribeFields(f);
}

void GlacierDialog::InitComponent() {
  using detail_GlacierDialog::GlacierBoardOpen;
  using detail_GlacierDialog::GlacierBoardTap;
  GlacierBoardTap(_btnBack, [this] { Close(); });
  GlacierBoardTap(_btnInfo, [] { GlacierBoardOpen<GlacierInfoDialog>(); });
  GlacierBoardTap(_btnMopUp, [] { GlacierBoardOpen<GlacierMopUpDialog>(); });
  GlacierBoardTap(_btnShop, [] {
    if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
      item::SystemJumpHelper::Jump(*agent, detail_GlacierDialog::kGlacierShopJump).Forget();
    }
  });
  GlacierBoardTap(_btnFormation, [this] { OnFormation(); });
  GlacierBoardTap(_btnHelp, [this] { ui::UIHelper::ShowHelp(*this); });
  if (_btnCard) {
    // The card button is a wrapper and not a plain control, so it cannot go through
    // GlacierBoardTap; the same clear-then-add is repeated here.
    if (platform::EventListener* click = _btnCard->onClick()) {
      click->Clear();
      click->Add([](platform::EventContext&) { GlacierBoardOpen<GlacierVIPBuyDialog>(); });
    }
  }
  if (_txtTime) {
    _txtTime->SetFormat(widget::TimeType::Day, config::ClientParameterTable::FormatTimeDayHourMinute, "");
    _txtTime->SetFormat(widget::TimeType::Hour, config::ClientParameterTable::FormatTimeHourMinuteSecond, "");
  }
}

// Without data the method stops here, and OnUpdate returns early on the same null pointer. The
// board is built before the sweep check, which may open a further dialog.
void GlacierDialog::OnOpen() {
  data = GlacierHelper::Data();
  if (!data) return;
  data->IsChecked.SetValue(true);
  if (_cellsPanel) _cellsPanel->InitCells(*data);
  CheckMopUpState();
  SetFormationButton();
  RefreshSeason();
}

void GlacierDialog::CheckMopUpState() {
  const bool mopUp = GlacierHelper::IsMopUpState();
  const bool left = GlacierHelper::HasMopUpNum();
  // Page 0 is the normal board, 1 the sweep state with sweeps left and 2 the sweep state with
  // none. The sweep dialog opens by itself only for page 1.
  platform::uitk::SelectPage(_mopup, !mopUp ? 0 : (left ? 1 : 2));
  if (mopUp && left) detail_GlacierDialog::GlacierBoardOpen<GlacierMopUpDialog>();
}

void GlacierDialog::SetFormationButton() {
  if (!_btnFormation) return;
  _btnFormation->SetVisible(unlock::SystemUnlockHelper::CheckUnlock(core::GameAgentBase::Default(),
                                                                    config::SystemUnlockID::ArtifactContractFormation, false));
}

void GlacierDialog::OnFormation() {
  // The button's visibility is set when the dialog opens, so the unlock is checked again at the
  // tap. The dialog to open comes from the unlock table, and an empty name there opens nothing.
  if (!unlock::SystemUnlockHelper::CheckUnlock(core::GameAgentBase::Default(), config::SystemUnlockID::ArtifactContractFormation,
                                               true)) {
    return;
  }
  const config::SystemUnlock* row = config::SystemUnlockTable::Instance().Get(config::SystemUnlockID::ArtifactContractFormation);
  if (row && !row->Dialog.empty()) hero::OpenDialogByName(row->Dialog).Forget();
}

void GlacierDialog::RefreshSeason() {
  if (!data) return;
  if (_txtTime) _txtTime->SetEndTime(data->SeasonInfo.EndTime, nullptr);
  if (_txtSeason) {
    _txtSeason->SetVar("num", std::to_string(data->SeasonInfo.Season));
    // SetVar only stores the number; the text changes when the variables are flushed.
    _txtSeason->FlushVars();
  }
  platform::uitk::SelectPage(_showCard, GlacierHelper::IsOpenGlacierCard() ? 1 : 0);
  if (_btnCard) _btnCard->SetMode(GlacierHelper::CheckGlacierCardRedDot());
}

void GlacierDialog::OnUpdate() {
  if (!data) return;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // A month card push also counts, because the card button's red dot set in RefreshSeason depends
  // on the card and not only on the season.
  if (data->SeasonInfo.IsDirty || (agent && agent->Get<commerce::MonthCardData>().IsDirty())) RefreshSeason();
  if (data->IsDirty()) CheckMopUpState();
  if (_cellsPanel) _cellsPanel->Step();
  if (_giftLabel) _giftLabel->Step();
}

}  // namespace contest
