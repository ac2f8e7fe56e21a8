/*
 * Runs the 2048 screen: it draws the selected board with pooled carrot views, turns swipes into
 * slides and reports them to the server. A swipe goes through CanSwipe to CarrotMove, which starts
 * the tweens and sends the move; the client then waits, and once the node is Going again with
 * NeedCheck set, OnUpdate matches the views to the server's tiles. The screen's _selectCost and
 * the node's SelectCost name the same board and are changed together. The pool is static and
 * outlives a screen, so InitComponent fills it and OnClose empties it after the carrots are
 * returned. Message boxes, timers and tweens can finish late, so they check that their target
 * still exists or are killed first.
 */
#include "activity/board/game2048/Carrot2048MainPlayDialog.h"

#include <algorithm>
#include <any>

#include "activity/ActivityTemplateHelper.h"
#include "activity/board/game2048/Carrot2048Views.h"
#include "activity/board/game2048/CarrotMove.h"
#include "config/Activity2048Input.h"
#include "config/Activity2048InputTable.h"
#include "config/Activity2048Table.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/Item.h"
#include "config/ItemTable.h"
#include "config/SystemTipID.h"
#include "config/activity_params/Boards.h"
#include "config/rules/Activity.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/params/ActivityBoard.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "net/ServerTimeHelper.h"
#include "net/TimeHelper.h"
#include "net/messages/playervalue.pb.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/SwipeGesture.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/MoneyData.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "ui/LiveDialog.h"
#include "ui/TextFields.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"

namespace activity {

namespace detail_Carrot2048MainPlayDialog {

// A button the layout does not have is skipped, so callers pass bound fields without a check of
// their own.
void OnClick(platform::GButton* button, std::function<void()> action) {
  if (button) button->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

using ui::SetText;

// Shows the effect and plays it once; it hides again after `seconds`.
platform::Task<> PlayOnceFor(std::weak_ptr<platform::GObject> vfx, double seconds) {
  // The weak pointer is locked separately before and after the wait, because the screen and its
  // effect may be gone by the time the delay ends.
  if (auto v = std::dynamic_pointer_cast<platform::GLoader3D>(vfx.lock())) {
    v->SetVisible(true);
    ui::UIHelper::PlayAction(v.get(), {""});
  }
  co_await platform::Delay(seconds);
  if (auto v = vfx.lock(); v && !v->IsDisposed()) v->SetVisible(false);
}

// The counter rises only when there is an effect to play, and it counts starts, not finished
// plays. The caller does not wait for the hiding.
void PlayVfx(platform::GLoader3D* vfx, double seconds, int& plays) {
  if (!vfx) return;
  ++plays;
  PlayOnceFor(vfx->shared_from_this(), seconds).Forget();
}

// After the vanish effect: the server is told and the view leaves the board, unless the view was
// taken off the board (or the screen closed) meanwhile. A carrot that slid away in that second (the
// player left erase mode and swiped) is erased by nobody: it shows again and the erase is given back.
platform::Task<> EraseAfterVanish(std::weak_ptr<Carrot2048> weak, std::int32_t index, std::int32_t id) {
  // One second is also the time ClickToErase gives the vanish effect, so the request goes out as
  // the effect ends.
  co_await platform::Delay(1.0);
  std::shared_ptr<Carrot2048> view = weak.lock();
  if (!view) co_return;
  // Index and id are those at the click. A carrot clicked on cell 5 that has since slid to cell 4
  // differs here, and so does one that was disposed, whose Index and Id are both -1; the disposed
  // one gets no repair below.
  if (view->Index != index || view->Id != id) {
    // Still on the board (the screen is open): it slid away.
    if (view->Index >= 0 && view->Comp && !view->Comp->IsDisposed()) {
      if (view->Comp->_item) view->Comp->_item->SetVisible(true);
      if (Carrot2048Data* node = Carrot2048Helper::Data()) node->EraseCount += 1;
    }
    co_return;
  }
  // The request must come before RemoveFun: that leads to DisposeCarrot, which sets Index and Id
  // to -1, and the server would then be sent those values.
  Carrot2048Helper::SendErase(view->Index, view->Id, view->SeasonId);
  if (view->RemoveFun) view->RemoveFun(view.get());
}

std::string Tip(config::SystemTipID id) { return player::UITextHelper::GetStr(id); }

template <class... A>
std::string TipWith(config::SystemTipID id, const A&... args) {
  return player::UITextHelper::GetStr(player::UITextHelper::TipKey(id), args...);
}

// One pool for the whole process, made at first use. Its views keep a callback into the screen
// that filled it, so they must not stay here after that screen closes.
std::vector<std::shared_ptr<Carrot2048>>& Pool() {
  static std::vector<std::shared_ptr<Carrot2048>> pool;
  return pool;
}

}  // namespace detail_Carrot2048MainPlayDialog

namespace dm = detail_Carrot2048MainPlayDialog;

// ---- the carrot component ----

void CarrotMainPlayItem::Register(const std::string& url) {
  // Must be done before carrot views are made: the Carrot2048 constructor casts the created object
  // to this class and is left with a null Comp if the factory made something else.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<CarrotMainPlayItem>(); });
}

void CarrotMainPlayItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item, "GComponent");
  f.Control("_background", _background);
  f.Control("_icon", _icon);
  f.Controller("_box", _box);
  f.Controller("_erase", _erase);
  f.Control("_text", _text);
  f.Control("_upVfx", _upVfx, "GLoader3D");
  f.Control("_disVfx", _disVfx, "GLoader3D");
}

// Binding runs twice because the picture, text and effects may sit inside _item, which is itself
// known only after the first pass.
void CarrotMainPlayItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_item) ui::UIControlBinding::BindFields(this, _item);
  OnClick().Add([this](platform::EventContext&) { ClickToErase(); });
}

// Called again for each reuse and level change of a view. It therefore shows _item first, which an
// earlier erase or Reset may have hidden. Without a table row the old icon and text stay.
void CarrotMainPlayItem::Assign(std::int32_t id, std::int32_t seasonId, Carrot2048* view) {
  const config::ActivitySeason* season = Carrot2048Season(seasonId);
  const config::Activity2048Table* table = season ? season->Activity2048Table() : nullptr;
  const config::Activity2048* row = table ? table->Get(id) : nullptr;
  if (_item) _item->SetVisible(true);
  _info = view;
  // Page 1 shows the box and page 0 hides it; a controller with fewer than two pages is left
  // alone.
  if (view && _box && _box->PageCount() > 1) _box->SetSelectedIndex(view->Box ? 1 : 0);
  if (row && _icon) _icon->SetUrl(row->Icon);
  if (row) dm::SetText(_text, std::to_string(row->ID));
  if (view) RefreshPlayMode(view->playMode);
}

// The mode's number is used directly as the page index, so the order of PlayMode and the order of
// the controller's pages must stay the same.
void CarrotMainPlayItem::RefreshPlayMode(PlayMode mode) { platform::uitk::SelectPage(_erase, static_cast<int>(mode)); }

void CarrotMainPlayItem::PlayUpVfx() { dm::PlayVfx(_upVfx, 1.0, _upVfxPlays); }

// Works only in erase mode with an erase left. ChangePlayMode grants one erase and it is spent
// here at once, not when the server is told a second later, so a second tap during the effect
// finds a count of 0 and does nothing.
void CarrotMainPlayItem::ClickToErase() {
  Carrot2048Data* node = Carrot2048Helper::Data();
  if (!_info || _info->playMode != PlayMode::Erase || !node || node->EraseCount <= 0) return;
  node->EraseCount -= 1;
  if (_item) _item->SetVisible(false);
  dm::PlayVfx(_disVfx, 1.0, _disVfxPlays);
  dm::EraseAfterVanish(_info->weak_from_this(), _info->Index, _info->Id).Forget();
}

void CarrotMainPlayItem::Reset() {
  if (_item) _item->SetVisible(false);
}

// ---- the carrot view and its pool ----

Carrot2048::Carrot2048(std::function<void(Carrot2048*)> removeFun) : RemoveFun(std::move(removeFun)) {
  // Comp is null when the package item is missing or of another class; the methods below therefore
  // test it before each use.
  Comp = std::dynamic_pointer_cast<CarrotMainPlayItem>(platform::UIPackage::CreateObject(kGame2048Package, "Unit_Square2"));
}

void Carrot2048::Parse(std::int32_t index, std::int32_t id, std::int32_t seasonId, bool box) {
  // A level above the highest leaves the view as it was, its cell included. UpLevel on a carrot of
  // the highest level thus keeps that level.
  if (id > config::ClientParameterTable::Carrot2048MaxLevel) return;
  Index = index;
  Id = id;
  SeasonId = seasonId;
  Box = box;
  Type = Movement::Idle;
  playMode = PlayMode::Play;
  if (Comp) Comp->Assign(id, seasonId, this);
}

void Carrot2048::UpLevel() {
  // The merged carrot is given a box locally. The server's tile decides in the end:
  // RefreshGamePlayAdd parses the view again when its Box differs.
  Parse(Index, Id + 1, SeasonId, true);
  if (Comp) Comp->PlayUpVfx();
}

void Carrot2048::RefreshPlayState(PlayMode mode) {
  if (mode == playMode) return;
  playMode = mode;
  if (Comp) Comp->RefreshPlayMode(mode);
}

// The values of -1 tell late callbacks that the view has left the board: the tween's completion
// and EraseAfterVanish both test for them. Call this through DisposeCarrot, which also takes the
// view off _carrots; otherwise the same view would be on the board and in the pool at once.
void Carrot2048::Dispose() {
  if (Comp) Comp->SetVisible(false);
  Index = -1;
  Id = -1;
  Type = Movement::None;
  playMode = PlayMode::Play;
  CarrotPool::Return(shared_from_this());
}

// Adds to whatever the pool already holds and does not clear it first, so each Init needs a
// matching Dispose.
void CarrotPool::Init(int size, const std::function<void(Carrot2048*)>& remove) {
  for (int i = 0; i < size; ++i) dm::Pool().push_back(std::make_shared<Carrot2048>(remove));
}

// Hands out the view returned last, and null when none is idle. The view still has its hidden
// component, so the caller must show it and parse a tile into it.
std::shared_ptr<Carrot2048> CarrotPool::Get() {
  auto& pool = dm::Pool();
  if (pool.empty()) return nullptr;
  std::shared_ptr<Carrot2048> view = std::move(pool.back());
  pool.pop_back();
  return view;
}

void CarrotPool::Return(std::shared_ptr<Carrot2048> view) {
  if (view) dm::Pool().push_back(std::move(view));
}

// Reaches only idle views. Carrots still on a board must be returned first, or their components
// are not disposed here.
void CarrotPool::Dispose() {
  auto& pool = dm::Pool();
  for (const auto& view : pool) {
    if (view && view->Comp) view->Comp->Dispose();
  }
  pool.clear();
}

std::size_t CarrotPool::Count() { return dm::Pool().size(); }

// ---- the buttons ----

void Carrot2048BtnWithNum::DescribeFields(ui::BindFieldList& f) { f.Control("_num", _num); }

void Carrot2048BtnWithNum::Assign(std::int32_t itemId) {
  _itemId = itemId;
  Refresh();
}

void Carrot2048BtnWithNum::Refresh() {
  core::GameAgent* agent = core::GameAgent::Default();
  // Without an agent the button shows a count of 0.
  const std::int64_t count = agent ? item::ItemHelper::GetItemNumByID(*agent, _itemId) : 0;
  dm::SetText(_num, player::UITextHelper::GetMoney(count));
}

void Carrot2048BtnWithSelectType::DescribeFields(ui::BindFieldList& f) { f.Controller("_select", _select); }

// Depends on ClickCostX4Btn having set unlock for this same click; a refused switch leaves the
// button's look unchanged.
void Carrot2048BtnWithSelectType::ClickBtn() {
  if (unlock) SetSelected(!isSelected);
}

void Carrot2048BtnWithSelectType::SetSelected(bool selected) {
  isSelected = selected;
  platform::uitk::SelectPage(_select, selected ? 1 : 0);
}

// ---- the screen ----

Carrot2048MainPlayDialog::Carrot2048MainPlayDialog() = default;
Carrot2048MainPlayDialog::~Carrot2048MainPlayDialog() {
  // The completion callbacks hold a plain pointer to this screen, so slides still running must be
  // killed even if OnClose did not run.
  for (const auto& slide : _slides) {
    if (slide) slide->Kill();
  }
}

void Carrot2048MainPlayDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_touch", _touch);
  f.Control("_tipsBtn", _tipsBtn);
  f.Wrap("_reorderBtn", _reorderBtn);
  f.Wrap("_eraseBtn", _eraseBtn);
  f.Control("_quitEraseBtn", _quitEraseBtn);
  f.Control("_scoreBoardBtn", _scoreBoardBtn);
  f.Control("_addBtn", _addBtn);
  f.Control("_bookBtn", _bookBtn);
  f.Wrap("_costX4Btn", _costX4Btn);
  f.Controller("_stateController", _stateController);
  f.Control("_score", _score);
  f.Control("_accScore", _accScore);
  f.Control("_historyMaxScore", _historyMaxScore);
  f.Control("_chargeText", _chargeText);
  f.Wrap("_time", _time);
  f.Wrap("_time2", _time2);
  f.Wrap("_rechargeText", _rechargeText);
  f.Control("_powerTip", _powerTip, "Unit_PowerTip");
  f.Control("_reorderVfx", _reorderVfx, "GLoader3D");
  f.Control("_changeVfx", _changeVfx, "GLoader3D");
  f.Control("_costIcon", _costIcon);
  UIDialog::DescribeFields(f);
}

void Carrot2048MainPlayDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  _actParam = ActParam::Parse(args);
  _seasonId = _actParam.seasonID;
}

platform::Task<bool> Carrot2048MainPlayDialog::WaitReady() {
  platform::Task<bool> ready = LoadCarrot2048Tables(_seasonId);
  co_return co_await std::move(ready);
}

const config::ActivityParameterTable* Carrot2048MainPlayDialog::Params() const {
  const config::ActivitySeason* season = Carrot2048Season(_seasonId);
  return season ? season->ActivityParameterTable() : nullptr;
}

std::int64_t Carrot2048MainPlayDialog::Stamina() const {
  core::GameAgent* agent = core::GameAgent::Default();
  const config::ActivityParameterTable* params = Params();
  // Without an agent or the season's parameters the stamina counts as 0, which makes CanSwipe
  // refuse.
  return agent && params ? agent->Get<player::MoneyData>().Get(params->Boards().Game2048CostItem) : 0;
}

void Carrot2048MainPlayDialog::InitComponent() {
  UIDialog::InitComponent();
  const config::ActivityParameterTable* params = Params();
  if (_touch) {
    _swipe = std::make_unique<platform::SwipeGesture>(_touch);
    _swipe->OnEnd().Add([this](platform::EventContext&) { OnSwipeEnd(); });
  }
  // The cells are the children grid0 to grid15, numbered by the board's cell index: row 2, column
  // 3 is 2 * 4 + 3 = 11, so grid11. A missing child stays null, and the placing and sliding code
  // skips it.
  _grids.assign(CarrotViewHelper::width * CarrotViewHelper::height, nullptr);
  for (std::size_t i = 0; i < _grids.size() && _widget; ++i) {
    platform::GObject* cell = _widget->GetChild(core::CompositeFormat::Format("grid{0}", static_cast<std::int32_t>(i)));
    _grids[i] = cell ? cell->AsCom() : nullptr;
  }
  if (_reorderBtn) {
    dm::OnClick(_reorderBtn->Content(), [this] { ClickReorderBtn(); });
    _reorderBtn->Assign(params ? params->Boards().Game2048ReorderItem : 0);
  }
  if (_costX4Btn) {
    // The order matters: ClickCostX4Btn reads isSelected as it was before the click and sets
    // unlock, then ClickBtn flips the selection. Flipping first would choose the board being left.
    dm::OnClick(_costX4Btn->Content(), [this] {
      ClickCostX4Btn();
      _costX4Btn->ClickBtn();
    });
  }
  if (_eraseBtn) {
    dm::OnClick(_eraseBtn->Content(), [this] { ClickEraseBtn(); });
    _eraseBtn->Assign(params ? params->Boards().Game2048EraseItem : 0);
  }
  dm::OnClick(_bookBtn, [this] {
    ui::UIHelper::OpenDialog<Carrot2048BookDialog>(Carrot2048BookDialog::DialogName, std::any(_actParam)).Forget();
  });
  dm::OnClick(_quitEraseBtn, [this] { ChangePlayMode(PlayMode::Play); });
  dm::OnClick(_tipsBtn, [this] { ui::UIHelper::ShowHelp(*this); });
  dm::OnClick(_scoreBoardBtn, [this] {
    ui::UIHelper::OpenDialog<Carrot2048ScoreBoardDialog>(Carrot2048ScoreBoardDialog::DialogName, std::int32_t{_seasonId})
        .Forget();
  });
  dm::OnClick(_addBtn, [this] {
    if (!_powerTip) return;
    _powerTip->Refresh();
    _powerTip->SetVisible(true);
  });
  if (_rechargeText) _rechargeText->SetBaseFormat(dm::Tip(config::SystemTipID::Game2048StaminaRecoverText));
  if (_time) _time->SetBaseFormat("");
  if (_time2) _time2->SetBaseFormat("");
  if (_powerTip) _powerTip->Assign(params ? params->Boards().Game2048PowerLimitText : "");
  // One view for each of the 16 cells. The callback holds this screen by plain pointer, which is
  // why OnClose empties the pool.
  CarrotPool::Init(CarrotViewHelper::width * CarrotViewHelper::height, [this](Carrot2048* view) { DisposeCarrot(view); });
  if (_costIcon && params && config::ItemTable::Instance().IsLoaded()) {
    if (const config::Item* row = config::ItemTable::Instance().Get(params->Boards().Game2048CostItem))
      _costIcon->SetUrl(row->Icon);
  }
  if (_time) {
    // A second entry other than 0 is a number of days from the season's start: 7 gives start + 7 *
    // 86400 = start + 604800 seconds. Otherwise the countdown runs to the season's end.
    const bool byDay = params && params->Boards().Game2048Day.size() > 1 && params->Boards().Game2048Day[1] != 0;
    const std::int64_t end =
        byDay ? ActivityTemplateHelper::GetStartTime(_seasonId) + std::int64_t{params->Boards().Game2048Day[1]} * 86400
              : ActivityTemplateHelper::GetEndTime(_seasonId);
    _time->SetEndTime(end, {});
  }
  // The same midnight that OnShow stores in nextDay for DailyCheck.
  if (_time2) _time2->SetEndTime(net::TimeHelper::BJZeroTimeNextDay(), {});
}

void Carrot2048MainPlayDialog::OnShow() {
  UIDialog::OnShow();
  // The selected board must be known before the refreshes below, which read the tiles, game-over
  // flag and score of _selectCost.
  if (Carrot2048Data* node = Carrot2048Helper::Data()) _selectCost = node->SelectCost;
  // Sets the look directly rather than through ClickBtn, which would need unlock.
  if (_selectCost == 4 && _costX4Btn) _costX4Btn->SetSelected(true);
  // The board is drawn at once from the client's copy; the server's answer comes later and is
  // picked up by OnUpdate.
  if (Carrot2048Helper::CanHaveNewGame()) Carrot2048Helper::SendNewGame(_seasonId);
  RefreshGamePlayAdd(false);
  RefreshScore();
  RefreshCost();
  RefreshBtn();
  nextDay = net::TimeHelper::BJZeroTimeNextDay();
}

void Carrot2048MainPlayDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgent* agent = core::GameAgent::Default();
  Carrot2048Data* node = Carrot2048Helper::Data();
  if (!agent || !node) return;
  if (agent->Get<player::MoneyData>().IsDirty()) RefreshCost();
  if (agent->Get<item::ItemData>().IsDirty()) RefreshBtn();
  // The score flag of the selected board: cost 1 gives 1 << 2 = 4, scoreX1, and cost 4 gives 1 <<
  // 5 = 32, scoreX4.
  if (node->IsDirty(static_cast<Carrot2048flag>(1 << (_selectCost + 1)))) RefreshScore();
  if (_time) _time->Update();
  if (_time2) _time2->Update();
  if (_rechargeText) _rechargeText->Update();
  // Costs, score and clocks above run in any state, but the board is compared only when no carrot
  // slides, erase mode is off and the server has answered. NeedCheck stays set meanwhile, so a
  // push that arrives during a slide is handled in a later frame.
  if (!CheckCanMove() || DailyCheck() || node->carrot2048DataType != Carrot2048DataType::NeedCheck) return;
  // Cleared before the work so that one push is handled once; otherwise the game-over box would be
  // opened again frame after frame.
  node->SetDataTypeNone();
  // Must come before the test below, because it refreshes _isGameOver from the node.
  CheckCarrotPosition();
  if (_isGameOver) {
    GameOverOper();
  } else {
    ChangePlayMode(PlayMode::Play);
  }
}

void Carrot2048MainPlayDialog::OnHide() {
  UIDialog::OnHide();
  // The server's saved choice replaces the local one at the next board push, so a board picked
  // here has to be reported or it would be lost.
  Carrot2048Helper::SendCurCost(_seasonId);
}

void Carrot2048MainPlayDialog::OnClose() {
  Carrot2048Helper::SendCurCost(_seasonId);
  // Slides are stopped first, as their completion uses _carrots. The carrots then go back to the
  // pool, one per pass of the loop, and only after that is the pool disposed, so that it holds
  // their components too.
  for (const auto& slide : _slides) {
    if (slide) slide->Kill();
  }
  _slides.clear();
  while (!_carrots.empty()) DisposeCarrot(_carrots.back().get());
  CarrotPool::Dispose();
  UIDialog::OnClose();
}

// Used both to accept a swipe or board switch and to let OnUpdate compare the board. During erase
// mode the comparison waits until the mode is left.
bool Carrot2048MainPlayDialog::CheckCanMove() const {
  const Carrot2048Data* node = Carrot2048Helper::Data();
  const bool sliding = std::any_of(_carrots.begin(), _carrots.end(), [](const auto& v) { return v->Type == Movement::OnMove; });
  return !sliding && _playMode != PlayMode::Erase && node && node->carrot2048ClientState == Carrot2048ClientState::Going;
}

// Matches views to the server's tiles by cell and touches only what differs. With views on cells
// 0, 5 and 9 and tiles on 0, 5 and 11, where only the level on 5 changed, the view on 0 is kept,
// the one on 5 parsed again, one added on 11 and the one on 9 disposed.
void Carrot2048MainPlayDialog::RefreshGamePlayAdd(bool showVfx) {
  Carrot2048Data* node = Carrot2048Helper::Data();
  if (!node) return;
  _isGameOver = node->GameOver[_selectCost];
  const std::vector<Carrot2048Info> tiles = node->GetCarrot2048Infos(_selectCost);
  // A copy, because AddCarrot and DisposeCarrot change _carrots while this list is worked through.
  std::vector<std::shared_ptr<Carrot2048>> left = _carrots;
  for (const Carrot2048Info& tile : tiles) {
    auto found = std::find_if(left.begin(), left.end(), [&](const auto& v) { return v->Index == tile.Index; });
    if (found != left.end()) {
      std::shared_ptr<Carrot2048> view = *found;
      left.erase(found);
      if (view->Id != tile.Id || view->Box != tile.Box) view->Parse(tile.Index, tile.Id, _seasonId, tile.Box);
    } else if (showVfx) {
      AddNewCarrot(tile.Index, tile.Id, tile.Box);
    } else {
      AddCarrot(tile.Index, tile.Id, tile.Box);
    }
  }
  for (const auto& view : left) DisposeCarrot(view.get());
}

void Carrot2048MainPlayDialog::RefreshGamePlayAll() {
  Carrot2048Data* node = Carrot2048Helper::Data();
  if (!node) return;
  _isGameOver = node->GameOver[_selectCost];
  // Makes a later OnUpdate check the newly chosen board too, so that a finished game on it brings
  // up its game-over box.
  node->carrot2048DataType = Carrot2048DataType::NeedCheck;
  while (!_carrots.empty()) DisposeCarrot(_carrots.back().get());
  const std::vector<Carrot2048Info> tiles = node->GetCarrot2048Infos(_selectCost);
  for (const Carrot2048Info& tile : tiles) AddCarrot(tile.Index, tile.Id, tile.Box);
}

void Carrot2048MainPlayDialog::CheckCarrotPosition() {
  RefreshGamePlayAdd(true);
  // Puts the views exactly on their cells. OnUpdate comes here only when no slide runs, so this
  // does not pull against a tween.
  for (const auto& view : _carrots) PlaceCarrotIn(*view, view->Index);
}

void Carrot2048MainPlayDialog::AddCarrot(std::int32_t index, std::int32_t id, bool box) {
  std::shared_ptr<Carrot2048> view = CarrotPool::Get();
  if (!view) {
    core::Log::Error("[2048] no idle carrot view for cell " + std::to_string(index));
    return;
  }
  // Dispose hid the component when the view went back to the pool.
  if (view->Comp) view->Comp->SetVisible(true);
  view->Parse(index, id, _seasonId, box);
  if (_widget && view->Comp) {
    _widget->AddChild(view->Comp);
    // Keeps the carrots below the overlay children. With 20 children, the new one included, and 3
    // overlays the index is 20 - 1 - 3 = 16, leaving 17 to 19 above it; max keeps the index from
    // going negative.
    _widget->SetChildIndex(view->Comp.get(), std::max(0, _widget->NumChildren() - 1 - kOverlayChildren));
  }
  PlaceCarrotIn(*view, index);
  _carrots.push_back(std::move(view));
}

void Carrot2048MainPlayDialog::AddNewCarrot(std::int32_t index, std::int32_t id, bool box) {
  AddCarrot(index, id, box);
  // AddCarrot may have added nothing, when the pool was empty, or a view whose Parse refused the
  // level; the cell test keeps the effect off a wrong carrot.
  if (!_carrots.empty() && _carrots.back()->Index == index && _carrots.back()->Comp) _carrots.back()->Comp->PlayUpVfx();
}

void Carrot2048MainPlayDialog::DisposeCarrot(Carrot2048* view) {
  if (!view) return;
  auto found = std::find_if(_carrots.begin(), _carrots.end(), [&](const auto& v) { return v.get() == view; });
  // A view that is not on the board is ignored, so a second call cannot put it into the pool
  // twice.
  if (found == _carrots.end()) return;
  std::shared_ptr<Carrot2048> keep = *found;
  keep->Dispose();
  // The component is only taken off its parent, not disposed, because the pooled view will use it
  // again.
  if (_widget && keep->Comp) _widget->RemoveChild(keep->Comp.get());
  _carrots.erase(std::find(_carrots.begin(), _carrots.end(), keep));
  // Ends erase mode after a successful erase, and applies to any other removal as well, such as
  // the carrot used up in a merge.
  ChangePlayMode(PlayMode::Play);
}

void Carrot2048MainPlayDialog::ChangePlayMode(PlayMode mode) {
  _playMode = mode;
  const int pages = _stateController ? _stateController->PageCount() : 0;
  if (mode == PlayMode::Play && pages > 0) _stateController->SetSelectedIndex(0);
  if (mode == PlayMode::Erase) {
    if (pages > 1) _stateController->SetSelectedIndex(1);
    // Set to 1, not added to: each entry into erase mode allows one erase, and unused ones do not
    // pile up.
    if (Carrot2048Data* node = Carrot2048Helper::Data()) node->EraseCount = 1;
  }
  if (mode == PlayMode::Final && pages > 2) _stateController->SetSelectedIndex(2);
  for (const auto& view : _carrots) view->RefreshPlayState(mode);
}

void Carrot2048MainPlayDialog::RefreshScore() {
  Carrot2048Data* node = Carrot2048Helper::Data();
  if (!node) return;
  dm::SetText(_score, dm::TipWith(config::SystemTipID::Game2048ScoreText, node->Score[_selectCost]));
  // The record is the better of the two boards and the total is their sum, whichever board is
  // selected: records of 64 and 90 show 90, totals of 100 and 7 show 107.
  dm::SetText(_historyMaxScore, std::to_string(std::max(node->HistoryMaxScore[1], node->HistoryMaxScore[4])));
  dm::SetText(_accScore, std::to_string(node->AccumulateScore[1] + node->AccumulateScore[4]));
}

void Carrot2048MainPlayDialog::RefreshCost() {
  const config::ActivityParameterTable* params = Params();
  const std::int64_t stamina = Stamina();
  // Without parameters the plain number is shown.
  dm::SetText(_chargeText, core::CompositeFormat::Format(params ? params->Boards().Game2048PowerLimitText : std::string("{0}"),
                                                         player::UITextHelper::GetMoney(stamina)));
  if (!_rechargeText) return;
  const std::vector<std::int32_t>& recover = config::ParameterTable::Game2048StaminaRecover;
  // The third value is the stamina from which the recovery countdown is hidden; the first, added
  // to the last recovery time below, gives the moment it runs to.
  if (recover.size() > 2 && stamina >= recover[2]) {
    _rechargeText->SetVisible(false);
    return;
  }
  _rechargeText->SetVisible(true);
  core::GameAgent* agent = core::GameAgent::Default();
  const std::int64_t last = agent ? static_cast<std::int64_t>(agent->Get<player::PlayerValueData>().GetValue(
                                        pbproto::PlayerValueType::PlayerValueGame2048RecoverTime, 0))
                                  : 0;
  // The last recovery time is the server's: the next one is held at the end of the range.
  _rechargeText->SetEndTime(core::ServerNumber::HeldSum(last, std::int64_t{recover.empty() ? 0 : recover[0]}), {});
}

void Carrot2048MainPlayDialog::RefreshBtn() {
  if (_reorderBtn) _reorderBtn->Refresh();
  if (_eraseBtn) _eraseBtn->Refresh();
}

void Carrot2048MainPlayDialog::ClickCostX4Btn() {
  Carrot2048Data* node = Carrot2048Helper::Data();
  if (!node || !_costX4Btn) return;
  const config::ActivitySeason* season = Carrot2048Season(_seasonId);
  const config::Activity2048InputTable* inputs = season ? season->Acivity2048InputTable() : nullptr;
  const config::Activity2048Input* row4 = inputs ? inputs->Get(4) : nullptr;
  const std::int32_t unlockAt = row4 ? row4->UnlockStamina : 0;
  if (unlockAt > node->SelectCost) {
    ui::UIHelper::ShowTip(dm::TipWith(config::SystemTipID::Game2048NeedMoreStaminaCost, unlockAt - node->SelectCost)).Forget();
    // Stops the ClickBtn that follows in the click handler from flipping the button although the
    // board did not change.
    _costX4Btn->unlock = false;
    return;
  }
  // Switching rebuilds the views, so it is refused while carrots slide, in erase mode or while an
  // answer is awaited.
  if (!CheckCanMove()) {
    _costX4Btn->unlock = false;
    return;
  }
  _costX4Btn->unlock = true;
  // isSelected still shows the state before this click: selected means the cost 4 board is being
  // left for cost 1.
  ChangeSelectCost(_costX4Btn->isSelected ? 1 : 4);
}

void Carrot2048MainPlayDialog::ChangeSelectCost(std::int32_t cost) {
  Carrot2048Data* node = Carrot2048Helper::Data();
  if (!node) return;
  // Both copies change before the rebuild: drawing reads the screen's, requests take the node's.
  _selectCost = cost;
  node->SelectCost = cost;
  dm::PlayVfx(_changeVfx, 2.0, _changeVfxPlays);
  RefreshGamePlayAll();
  if (cost == 1) ui::UIHelper::ShowTipWithKey(config::SystemTipID::Game2048ChangeCost1);
  if (cost == 4) ui::UIHelper::ShowTipWithKey(config::SystemTipID::Game2048ChangeCost4);
  RefreshScore();
}

void Carrot2048MainPlayDialog::ClickEraseBtn() {
  Carrot2048Data* node = Carrot2048Helper::Data();
  core::GameAgent* agent = core::GameAgent::Default();
  if (!node || !agent) return;
  if (node->carrot2048ClientState != Carrot2048ClientState::Going) {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::Game2048WaitSecond);
    return;
  }
  if (item::ItemHelper::GetItemNumByID(*agent, kGame2048RemoveTileItem) <= 0) {
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, kGame2048RemoveTileItem, 0).Forget();
    return;
  }
  // Erasing needs at least two carrots, so the board cannot be emptied. Pressing the button again
  // in erase mode leaves it.
  if (_carrots.size() > 1) {
    ChangePlayMode(_playMode == PlayMode::Erase ? PlayMode::Play : PlayMode::Erase);
  } else {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::Game2048EraseDenyByLastOne);
  }
}

void Carrot2048MainPlayDialog::ClickReorderBtn() {
  Carrot2048Data* node = Carrot2048Helper::Data();
  core::GameAgent* agent = core::GameAgent::Default();
  if (!node || !agent) return;
  if (item::ItemHelper::GetItemNumByID(*agent, kGame2048ResetTileItem) <= 0) {
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, kGame2048ResetTileItem, 0).Forget();
    return;
  }
  // The box can outlive this screen: its OK reaches a live screen only.
  auto reorder = [weak = std::weak_ptr<ui::UIDialog>(weak_from_this())] {
    auto self = ui::LiveDialog<Carrot2048MainPlayDialog>(weak);
    if (!self) return;
    Carrot2048Helper::SendReorder(self->_seasonId);
    dm::PlayVfx(self->_reorderVfx, 5.0, self->_reorderVfxPlays);
  };
  if (!node->ReorderConfirmShow) {
    reorder();
    return;
  }
  ui::UIHelper::ShowMsgDialogWithHook(
      dm::Tip(config::SystemTipID::Game2048ReorderDoubleCheckTitle),
      dm::Tip(config::SystemTipID::Game2048ReorderDoubleCheckContent),
      dm::Tip(config::SystemTipID::Game2048NoShowAgainInThisLogin), reorder, [] {},
      [](bool) {
        // Flips the setting instead of taking the box's value, so ticking and unticking ends where
        // it began. The node is fetched anew because the box can outlive the screen.
        if (Carrot2048Data* n = Carrot2048Helper::Data()) n->ReorderConfirmShow = !n->ReorderConfirmShow;
      })
      .Forget();
}

bool Carrot2048MainPlayDialog::CanSwipe() {
  // Erase and Final modes refuse silently; a wait for the server or a running slide gets a tip.
  if (_playMode != PlayMode::Play) return false;
  if (!CheckCanMove()) {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::Game2048WaitSecond);
    return false;
  }
  const std::int64_t stamina = Stamina();
  // A move needs the full cost of the selected board: 3 stamina is enough for cost 1 but not for
  // cost 4.
  if (stamina != 0 && stamina >= _selectCost) return true;
  ui::UIHelper::ShowTip("体力不够咯").Forget();
  return false;
}

// One answer leads to the Final mode in both cases. The other, before 22:00, restarts the game and
// asks for a new one; later it closes the screen.
void Carrot2048MainPlayDialog::GameOverOper() {
  const bool early = Carrot2048Helper::CanHaveNewGame();
  const std::string title =
      dm::Tip(early ? config::SystemTipID::Game2048GameOverMsgBtnText : config::SystemTipID::Game2048GameOver10MsgBtnText);
  const std::string content = dm::TipWith(
      early ? config::SystemTipID::Game2048GameOverMsgText : config::SystemTipID::Game2048GameOver10MsgText, _selectCost);
  // The box can outlive this screen: both answers reach a live screen only.
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  auto toFinal = [weak] {
    if (auto self = ui::LiveDialog<Carrot2048MainPlayDialog>(weak)) self->ChangePlayMode(PlayMode::Final);
  };
  std::function<void()> cancel;
  if (early) {
    cancel = [weak] {
      auto self = ui::LiveDialog<Carrot2048MainPlayDialog>(weak);
      if (!self) return;
      self->EndGame();
      Carrot2048Helper::SendNewGame(self->_seasonId);
    };
  } else {
    cancel = [weak] {
      if (auto self = ui::LiveDialog<Carrot2048MainPlayDialog>(weak)) self->Close();
    };
  }
  ui::UIHelper::ShowMsgDialog(title, content, toFinal, cancel).Forget();
}

void Carrot2048MainPlayDialog::EndGame() {
  // Holds only until the next board refresh, which reads the flag from the node again.
  _isGameOver = true;
  Carrot2048Helper::SendGameRestart(_seasonId);
}

bool Carrot2048MainPlayDialog::DailyCheck() {
  // nextDay is fixed when the screen is shown, so a screen left open over midnight sees it pass.
  // Returning true makes OnUpdate leave the board alone.
  if (nextDay == 0 || net::ServerTimeHelper::unixTime() < nextDay) return false;
  // The box can outlive this screen (a push may close it first): its OK reaches a live screen only.
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  ui::UIHelper::ShowMsgDialog(dm::Tip(config::SystemTipID::Game2048DaliyBlockTitle),
                              dm::Tip(config::SystemTipID::Game2048DaliyBlockText),
                              [weak] {
                                auto self = ui::LiveDialog<Carrot2048MainPlayDialog>(weak);
                                if (!self) return;
                                self->EndGame();
                                self->Close();
                              })
      .Forget();
  return true;
}

// ---- the slide ----

void Carrot2048MainPlayDialog::OnSwipeEnd() {
  if (!_swipe || !CanSwipe()) return;
  const platform::Vector2 delta = _swipe->Delta();
  _opDir = CarrotSlide::SwipeDir(delta.x, delta.y);
  CarrotMove();
}

bool Carrot2048MainPlayDialog::IsLocalOccupied(std::int32_t index) const { return GetLocalCarrotByIndex(index) != nullptr; }

Carrot2048* Carrot2048MainPlayDialog::GetLocalCarrotByIndex(std::int32_t index) const {
  // Gives the first view on the cell. While a merge slides, two views can share one Index, so
  // callers should look up cells before the slide starts.
  auto found = std::find_if(_carrots.begin(), _carrots.end(), [&](const auto& v) { return v->Index == index; });
  return found == _carrots.end() ? nullptr : found->get();
}

void Carrot2048MainPlayDialog::CarrotMove() {
  const config::ActivitySeason* season = Carrot2048Season(_seasonId);
  const config::Activity2048Table* table = season ? season->Activity2048Table() : nullptr;
  auto value = [table](std::int32_t level) {
    const config::Activity2048* row = table ? table->Get(level) : nullptr;
    return row ? row->Value : 0;
  };
  CarrotSlide::Levels levels{};
  // -1 marks an empty cell; occupied cells get the level, not the value, of their carrot.
  levels.fill(-1);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (const Carrot2048* view = GetLocalCarrotByIndex(static_cast<std::int32_t>(i))) levels[i] = view->Id;
  }
  CarrotSlide slide(value, value(config::ClientParameterTable::Carrot2048MaxLevel));
  const CarrotSlideResult result = slide.CarrotMove(levels, _opDir);
  // The views to move are taken first: a view's Index changes as it starts to slide.
  std::vector<std::pair<Carrot2048*, CarrotStep>> moves;
  // If 2 to 1 were started before 1 to 0, cell 1 would briefly hold two views and a late lookup
  // could return the wrong one.
  for (const CarrotStep& step : result.moves) moves.emplace_back(GetLocalCarrotByIndex(step.from), step);
  for (const auto& [view, step] : moves) {
    if (view) MoveCarrotTo(*view, step.to, step.merge);
  }
  // A swipe that moves nothing is not sent, so the client stays Going and the player can swipe
  // again at once. A sent move sets the client waiting, which blocks the next swipe until the
  // answer.
  if (!result.moves.empty() && _opDir != Dir::None) Carrot2048Helper::SendMovement(_opDir, result.Tiles(), _seasonId);
  _opDir = Dir::None;
}

void Carrot2048MainPlayDialog::PlaceCarrotIn(Carrot2048& view, std::int32_t index) {
  if (!view.Comp || index < 0 || static_cast<std::size_t>(index) >= _grids.size() || !_grids[index]) return;
  view.Comp->SetXY(_grids[index]->X(), _grids[index]->Y());
}

void Carrot2048MainPlayDialog::MoveCarrotTo(Carrot2048& view, std::int32_t index, bool isMerge) {
  if (index == view.Index) return;
  // The view belongs to the new cell from the start, before its picture gets there. From here to
  // the end of the tween the OnMove type keeps swipes and board checks away.
  view.Index = index;
  if (!view.Comp || index < 0 || static_cast<std::size_t>(index) >= _grids.size() || !_grids[index]) return;
  const platform::Vector2 from{view.Comp->X(), view.Comp->Y()};
  const platform::Vector2 to{_grids[index]->X(), _grids[index]->Y()};
  view.Type = Movement::OnMove;
  std::weak_ptr<Carrot2048> weak = view.weak_from_this();
  auto tween = platform::GTween::To(from, to, 0.2);
  tween->SetEase(platform::EaseType::QuadOut).SetIgnoreEngineTimeScale(true);
  tween->OnUpdate([weak](platform::Vector2 p) {
    if (auto v = weak.lock(); v && v->Comp) v->Comp->SetXY(p.x, p.y);
  });
  tween->OnComplete([this, weak, isMerge] {
    std::shared_ptr<Carrot2048> arriving = weak.lock();
    // Disposed during the slide: the view may already lie in the pool and must not be changed.
    if (!arriving || arriving->Index < 0) return;
    arriving->Type = Movement::Idle;
    if (!isMerge) return;
    // The partner already has this cell as its Index. With level 1 on cells 0 and 1 slid left, the
    // carrot from cell 1 arrives on 0, the one there is disposed and the arriving one becomes
    // level 2. A partner that was sliding too is stopped by the Index test above.
    auto other = std::find_if(_carrots.begin(), _carrots.end(),
                              [&](const auto& v) { return v != arriving && v->Index == arriving->Index; });
    if (other != _carrots.end()) DisposeCarrot(other->get());
    arriving->UpLevel();
  });
  // Finished slides are dropped whenever a new one starts, so the list does not grow with each
  // move; running ones stay so that closing can kill them.
  std::erase_if(_slides, [](const auto& t) { return !t || t->Completed() || t->Killed(); });
  _slides.push_back(std::move(tween));
}

}  // namespace activity
