/*
 * Runs a timed kitchen game in which order tickets slide into three places and are served from
 * pots until the score reaches a target or the clock runs out. Assign builds a level from its
 * tables, and OnUpdate then drives each frame: finished tickets are scored, the clock may bring a
 * new one, places are reassigned, and pots and tickets are stepped. A ticket watches the pots
 * through a pointer to the screen's list, offers its serving button when one matches, and plays
 * its way out. Blocks, bottles and tools share that screen's lists by pointer too, so those lists
 * must not move.
 */
#include "minigame/arcade/kitchen/MiniGame38Dialog.h"

#include <cmath>

#include "config/MiniGame38LevelTable.h"
#include "config/MiniGame38_FoodTable.h"
#include "config/MiniGame38_OrderTable.h"
#include "core/CompositeFormat.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/Login.h"
#include "minigame/arcade/kitchen/MiniGame38Pot.h"
#include "minigame/framework/MiniGameRandom.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "view/audio/AudioHelper.h"

namespace minigame::mg38 {

namespace detail_MiniGame38Dialog {

// The three ticket places, oldest first.
constexpr platform::Vector2 kDishesPositions[MiniGame38Dialog::MaxTickets] = {{185.5f, 218}, {453.5f, 218}, {723.5f, 218}};

// Cuts toward zero and does not round: 12.9 gives 12.
int Whole(float v) { return static_cast<int>(std::trunc(v)); }

template <class T>
T* Child(platform::GComponent* com, const std::string& name) {
  return com ? dynamic_cast<T*>(com->GetChild(name)) : nullptr;
}

// A component of the package "MiniGame38", or null with the creation's logged error.
std::shared_ptr<platform::GObject> Create(const char* name) { return platform::UIPackage::CreateObject("MiniGame38", name); }

}  // namespace detail_MiniGame38Dialog

// --- order ticket ---------------------------------------------------------------------------

MiniGame38DishesTable::~MiniGame38DishesTable() {
  // The tween's callbacks hold a bare this, so it must not run on after the ticket is gone.
  if (moveTween_) moveTween_->Kill();
}

std::shared_ptr<MiniGame38DishesTable> MiniGame38DishesTable::CreateDishesTable(const Dishes& dishes, const PotList* pots) {
  // The cast succeeds only if RegisterMiniGame38Items has tied the ticket class to its URL before.
  auto ticket = std::dynamic_pointer_cast<MiniGame38DishesTable>(detail_MiniGame38Dialog::Create("dishes"));
  if (!ticket) {
    core::Log::Error("[MiniGame38] \"dishes\" of MiniGame38 is no order ticket; no ticket made");
    return nullptr;
  }
  ticket->state_.emplace(dishes);
  // The list is borrowed, not copied: the ticket sees the pots as they are at each step, and the
  // list must outlive it.
  ticket->_pots = pots;
  ticket->SetXY(InitX, InitY);
  return ticket;
}

void MiniGame38DishesTable::DescribeFields(ui::BindFieldList& f) {
  f.Control("_materialsList", _materialsList, "GList");
  f.Control("_dishesname", _dishesname, "GTextField");
  f.Control("_time", _time, "GTextField");
  f.Control("_servingButton", _servingButton, "GButton");
  f.Control("_spices", _spices, "GList");
  f.Transition("_buttonIn", _buttonIn);
  f.Transition("_buttonOut", _buttonOut);
}

void MiniGame38DishesTable::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  _out = GetTransition("Out");  // transitions bind by their exact name
}

// Call once per ticket: each call adds another click handler and another set of icons and rows.
void MiniGame38DishesTable::Init() {
  if (!state_) return;
  const Dishes& dish = state_->Dish();
  if (_dishesname) _dishesname->SetText(dish.Name);
  ShowTime();
  if (_servingButton) _servingButton->OnClick().Add([this](platform::EventContext&) { Serving(); });
  if (_spices) {
    // A need of exactly 1 shows no icon; any other value, 0 included, does. Salt follows the same
    // rule.
    if (dish.NeedOil != 1.0f) {
      if (auto icon = detail_MiniGame38Dialog::Create("oilIcon")) _spices->AddChild(icon);
    }
    if (dish.NeedSalt != 1.0f) {
      if (auto icon = detail_MiniGame38Dialog::Create("saltIcon")) _spices->AddChild(icon);
    }
  }
  for (const auto& [material, count] : dish.Materials) {
    std::shared_ptr<platform::GObject> row = detail_MiniGame38Dialog::Create("material");
    platform::GComponent* com = row ? row->AsCom() : nullptr;
    if (!com) continue;
    ShowTablePicture(detail_MiniGame38Dialog::Child<platform::GLoader>(com, "icon"), material._name);
    if (auto* number = detail_MiniGame38Dialog::Child<platform::GTextField>(com, "requestNumber"))
      number->SetText(core::CompositeFormat::Format("x{0}", count));
    // Both lists get one entry per row made, null where the row lacks the part, so an index means
    // the same row in both.
    _materialsTypeControllers.push_back(com->GetController("typeController"));
    _tickOutList.push_back(com->GetTransition("In"));
    if (_materialsList) _materialsList->AddChild(row);
  }
}

void MiniGame38DishesTable::ShowTime() {
  if (_time && state_) _time->SetText(std::to_string(detail_MiniGame38Dialog::Whole(state_->_timeRemain)));
}

std::vector<PotCooking*> MiniGame38DishesTable::Cookings() const {
  std::vector<PotCooking*> out;
  if (!_pots) return out;
  // A missing pot keeps its place as null, so a position in the result is also the pot's index in
  // _pots. Serving relies on this when it clears the matched pot.
  for (MiniGame38Pot* pot : *_pots) out.push_back(pot ? &pot->Cooking() : nullptr);
  return out;
}

void MiniGame38DishesTable::update(float dt) {
  // The order's time does not run while the ticket is still on its first slide, nor while it waits
  // for a serving result or leaves.
  if (!state_ || _finished || _leaving || state_->_waitResult || !state_->_started) return;
  state_->update(dt, Cookings());
  ShowTime();
  if (state_->_finished) {  // the time ran out: the ticket leaves with 0
    LeaveFromGamePos();
    return;
  }
  // A negative index means that no pot holds this dish. The button is toggled until its state
  // agrees with the match, so it also goes away when the pot's content stops matching.
  const bool matched = state_->_dishesInWhichPots >= 0;
  if (matched != _isServingButtonAppear) ChangeButtonType();
}

void MiniGame38DishesTable::ChangeButtonType() {
  // A change that comes during an animation is not lost: the flag flips only when the animation
  // ends, and update compares again on the next frame.
  if (IsPlaying(_buttonIn) || IsPlaying(_buttonOut)) return;
  if (_isServingButtonAppear) {
    PlayThen(_buttonOut, [this] { _isServingButtonAppear = false; });
  } else {
    PlayThen(_buttonIn, [this] { _isServingButtonAppear = true; });
  }
}

void MiniGame38DishesTable::MoveToPosition(float x, float y) {
  // The screen calls this every frame, so a running slide must not be restarted. If the place
  // changes meanwhile, the ticket first ends its slide and then starts a new one.
  if (_isMoving || !state_) return;
  if (X() == x && Y() == y) {
    if (!state_->_started) state_->Start();
    return;
  }
  const platform::Vector2 from(X(), Y());
  const platform::Vector2 to(x, y);
  // Only the horizontal distance sets the time: from 453.5 to 185.5 is 268 pixels' worth. A purely
  // vertical move takes no time and is done as a jump below.
  const double seconds = std::abs(X() - x) * SlideSecondsPerPixel;
  if (seconds <= 0) {
    SetXY(x, y);
    state_->Start();
    return;
  }
  _isMoving = true;
  // Eased in quadratically: the share of the way is the square of the share of the time.
  moveTween_ = platform::GTween::To(0.0f, 1.0f, seconds);
  moveTween_->OnUpdate([this, from, to](platform::Vector2 v) {
    // At half the time u is 0.25, so a slide from 453.5 to 185.5 has reached 386.5.
    const float u = v.x * v.x;
    SetXY(from.x + (to.x - from.x) * u, from.y + (to.y - from.y) * u);
  });
  moveTween_->OnComplete([this, to] {
    // Set the exact target, as the interpolated value may differ in the last bits and the equality
    // test above would then see another move to make.
    SetXY(to.x, to.y);
    _isMoving = false;
    if (state_) state_->Start();
  });
}

void MiniGame38DishesTable::Serving() {
  if (!state_ || _leaving || _finished || state_->_waitResult || state_->_dishesInWhichPots < 0) return;
  if (IsPlaying(_buttonOut)) return;
  const int potIndex = state_->_dishesInWhichPots;
  // A refused serving changes nothing on screen. When accepted, the rows are marked first, their
  // ticks play one by one, and only then is the pot emptied and the ticket sent away.
  if (!state_->Serving(Cookings())) return;
  PlayThen(_buttonOut, [this] { _isServingButtonAppear = false; });
  for (std::size_t i = 0; i < _materialsTypeControllers.size(); ++i) {
    platform::Controller* c = _materialsTypeControllers[i];
    // A row beyond the end of the results counts as wrong. Page 1 marks a right row and page 2 a
    // wrong one, hence the need for more than two pages.
    const bool right = i < state_->_rowsRight.size() && state_->_rowsRight[i];
    if (c && c->PageCount() > 2) c->SetSelectedIndex(right ? 1 : 2);
  }
  PlayTicketTrans(0, [this, potIndex] {
    // The index is checked again because the ticks take time, and Assign may have emptied the pot
    // list since.
    if (_pots && potIndex >= 0 && static_cast<std::size_t>(potIndex) < _pots->size() && (*_pots)[potIndex]) {
      (*_pots)[potIndex]->ClearByServing();
    }
    LeaveFromGamePos();
  });
}

void MiniGame38DishesTable::PlayTicketTrans(std::size_t row, std::function<void()> done) {
  // Each row's end starts the next one: with three rows, the call for row 3 runs done. With no
  // rows done runs at once.
  if (row >= _tickOutList.size()) {
    done();
    return;
  }
  // Without mutable the captured done would be const, and std::move would copy it.
  PlayThen(_tickOutList[row], [this, row, done = std::move(done)]() mutable { PlayTicketTrans(row + 1, std::move(done)); });
}

void MiniGame38DishesTable::LeaveFromGamePos() {
  if (_leaving || _finished) return;
  // Set before the animation starts, so that neither a second call nor a step of update can start
  // the exit again.
  _leaving = true;
  PlayThen(_out, [this] { Dispose(); });
}

void MiniGame38DishesTable::Dispose() {
  // The slide is stopped before the component is disposed, since its callbacks would still move
  // it.
  if (moveTween_) moveTween_->Kill();
  moveTween_.reset();
  _isMoving = false;
  _finished = true;
  platform::GComponent::Dispose();
}

// --- screen ---------------------------------------------------------------------------------

MiniGame38Dialog::~MiniGame38Dialog() = default;

platform::Task<bool> MiniGame38Dialog::WaitReady() {
  // Assign reads the level table without waiting, so loading has to be over by then. Tables
  // already loaded are skipped.
  if (!config::MiniGame38LevelTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGame38LevelTable>();
  if (!config::MiniGame38_FoodTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGame38_FoodTable>();
  if (!config::MiniGame38_OrderTable::Instance().IsLoaded())
    co_await data::TableHelper::LoadTable<config::MiniGame38_OrderTable>();
  co_return true;
}

void MiniGame38Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_levelLabel", _levelLabel, "GTextField");
  f.Control("_scoreLabel", _scoreLabel, "GTextField");
  f.Control("_scoreBar", _scoreBar, "GProgressBar");
  f.Control("_timer", _timer, "GTextField");
  f.Control("_garbageCan", _garbageCan);
  f.Control("_knife", _knife, "MiniGame38Knife");
  f.Control("_rag", _rag, "MiniGame38Rag");
  f.Control("_shovel", _shovel, "MiniGame38Shovel");
  ArcadeGameDialog::DescribeFields(f);
}

void MiniGame38Dialog::InitComponent() {
  ArcadeGameDialog::InitComponent();
  // Second binding pass, with the playfield as the root, for the fields that live inside it;
  // _widget itself must be bound first.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (!_widget) {
    core::Log::Error("[MiniGame38] no playfield \"widget\"");
    return;
  }
  // Looked up before the blocks are set up, as each is handed this pointer.
  _garbageCan = _widget->GetChild("garbageCan");
  _blocksList.clear();
  for (int i = 0; i < BlockSize; ++i) {
    const std::string name = core::CompositeFormat::Format("block{0}", i);
    auto* block = detail_MiniGame38Dialog::Child<MiniGame38DishesMaterial>(_widget, name);
    if (!block) {
      core::Log::Error("[MiniGame38] no work block " + name + " in the playfield");
      continue;
    }
    // The pot list is still empty here. Its address is passed, so the blocks see the pots that
    // Assign adds later; the bottles, rag and shovel work the same way.
    block->Init(&_pots, _garbageCan);
    // A missing block is logged and left out, so a position in the list need not equal the number
    // in the block's name.
    _blocksList.push_back(block);
  }
  for (const char* name : {"salt", "oil"}) {
    if (auto* bottle = detail_MiniGame38Dialog::Child<MiniGame38Seasoning>(_widget, name)) {
      bottle->Init(bottle->Name(), &_pots);
    } else {
      core::Log::Error(std::string("[MiniGame38] no bottle ") + name + " in the playfield");
    }
  }
  if (_knife) _knife->Init(&_blocksList);
  if (_rag) _rag->Init(&_pots);
  if (_shovel) _shovel->Init(&_pots);
  if (!_knife || !_rag || !_shovel) core::Log::Error("[MiniGame38] the knife, the rag or the shovel is missing");
  _role = detail_MiniGame38Dialog::Child<platform::GComponent>(_widget, "role");
  if (_role) {
    MiniGame38Cook::Set(_role->GetChild("sp"));
    _role->SetXY(RoleX, RoleY);
    _role->SetScale(-RoleScale, RoleScale);  // mirrored
  }
}

void MiniGame38Dialog::OnShow() {
  ArcadeGameDialog::OnShow();
  // For a random value from 0 to 1 the product stays below 3, so even 1.0 gives track 2; 0.5 gives
  // 1.
  const int track = detail_MiniGame38Dialog::Whole(static_cast<float>(MiniGameRandom::Value() * 2.9999));
  view::AudioHelper::SwitchBGM(core::CompositeFormat::Format("bgm_MiniGame38_{0}", track), "");
}

void MiniGame38Dialog::OnClose() {
  // Stops OnUpdate from stepping the game, and the cook's figure is released before the base class
  // closes the screen.
  started_ = false;
  _dishesTableList.clear();
  MiniGame38Cook::Set(nullptr);
  ArcadeGameDialog::OnClose();
  view::AudioHelper::SwitchBGM(config::ClientParameterTable::HomeBgm, "");
}

void MiniGame38Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignLevel(gameId, level, _levelLabel);
  // Stays false until the last line, so a missing level row or pot leaves a screen that is shown
  // but not stepped.
  started_ = false;
  _currentScore = 0;
  _materialsList.clear();
  _dishesList.clear();
  _orderHeavy.clear();
  _pots.clear();
  // Disposing stops the slides and takes the old tickets down; clearing the list alone would only
  // drop this reference. Their scores are not counted.
  for (auto& ticket : _dishesTableList) ticket->Dispose();
  _dishesTableList.clear();

  const config::MiniGame38Level* row = config::MiniGame38LevelTable::Instance().Get(curLevel());
  if (!row) return LevelRowMissing("MiniGame38Level");
  _purposeScore = row->TargetScore;
  clock_.Init(row->Time, row->OrderCd);
  if (_scoreBar) _scoreBar->SetMax(row->TargetScore);
  _potsNumber = row->IsHaveSecondPot ? 2 : 1;

  _materialsList = LoadMaterials();
  for (const DishesMaterial& m : _materialsList) {
    _nameToMaterials.emplace(m._name, m);  // the first one seen stays
    auto* icon = _widget ? _widget->GetChild(m._name) : nullptr;
    if (!icon) {
      core::Log::Error("[MiniGame38] no menu icon " + m._name + " in the playfield");
      continue;
    }
    // Assign can run again on the same icons. The set lets each be wired once; a second handler
    // would fill two blocks with one tap.
    if (wiredIcons_.insert(icon).second) icon->OnClick().Add([this](platform::EventContext& ctx) { IconOnClick(ctx); });
  }
  // Dishes are built from the materials, so the materials must be loaded first.
  _dishesList = LoadDishes(_materialsList);
  _orderHeavy = BuildOrderHeavy(row->OrderHeavy);

  if (_widget) {
    // Page 0 shows one pot and page 1 shows two; a controller without the page is left as it is.
    if (platform::Controller* c = _widget->GetController("pot"); c && _potsNumber - 1 < c->PageCount())
      c->SetSelectedIndex(_potsNumber - 1);
  }
  for (int i = 0; i < _potsNumber; ++i) {
    const std::string name = core::CompositeFormat::Format("pot{0}", i);
    auto* pot = detail_MiniGame38Dialog::Child<MiniGame38Pot>(_widget, name);
    if (!pot) {
      core::Log::Error("[MiniGame38] no " + name + " in the playfield; the game cannot start");
      // One missing pot gives up the whole start, and those already added are dropped.
      _pots.clear();
      return;
    }
    // The pot receives the address of the dish list, which is already filled at this point.
    pot->Init(*row, &_dishesList, _garbageCan);
    _pots.push_back(pot);
  }
  if (_timer) _timer->SetText(ClockText(clock_.TimeLeft()));
  ShowScore();
  started_ = true;
}

void MiniGame38Dialog::OnUpdate() {
  ArcadeGameDialog::OnUpdate();
  if (!started_ || IsFinished() || IsClosed()) return;
  const float dt = platform::Time::DeltaTime();
  // The order matters. Scoring first frees places, so an order arriving in the same frame can take
  // one; placing comes after arrivals, so a new ticket starts to slide at once; and pots step
  // before tickets, which then match against this frame's contents.
  RefreshScore();
  TimeUpdate(dt);
  RefreshDishesTablePosition();
  for (MiniGame38Pot* pot : _pots) pot->update(dt);
  // A ticket may leave during its step; the list is walked over a copy.
  const auto tickets = _dishesTableList;
  for (const auto& ticket : tickets) ticket->update(dt);
}

void MiniGame38Dialog::ShowScore() {
  const int whole = detail_MiniGame38Dialog::Whole(_currentScore);
  if (_scoreLabel) _scoreLabel->SetText(core::CompositeFormat::Format(ScoreText, whole, _purposeScore));
  if (_scoreBar) _scoreBar->SetValue(whole);
}

void MiniGame38Dialog::RefreshScore() {
  for (std::size_t i = 0; i < _dishesTableList.size();) {
    if (_dishesTableList[i]->Finished()) {
      _currentScore += _dishesTableList[i]->FinalScore();
      // After an erase the next ticket has moved to index i, so i stays. The tickets behind also
      // move up one place and slide there.
      _dishesTableList.erase(_dishesTableList.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  ShowScore();
  // The full score is compared, not the whole number on the label: 99.6 of 100 shows 99 and does
  // not win yet.
  if (_currentScore >= static_cast<float>(_purposeScore)) SetGameResult(true);
}

void MiniGame38Dialog::TimeUpdate(float dt) {
  const KitchenClock::StepResult step = clock_.Step(dt);
  if (_timer) _timer->SetText(ClockText(clock_.TimeLeft()));
  if (step.timeUp) SetGameResult(false);
  // An arrival that finds every place taken is skipped, not postponed.
  if (step.arrival && static_cast<int>(_dishesTableList.size()) < MaxTickets) CreateDishes();
}

void MiniGame38Dialog::RefreshDishesTablePosition() {
  for (std::size_t i = 0; i < _dishesTableList.size() && i < MaxTickets; ++i) {
    // A ticket's index is its place, and new tickets are added at the end, so the oldest stands
    // first.
    const platform::Vector2 at = detail_MiniGame38Dialog::kDishesPositions[i];
    _dishesTableList[i]->MoveToPosition(at.x, at.y);
  }
}

void MiniGame38Dialog::CreateDishes() {
  const int key = GenerateNextDishesIndex(_orderHeavy);
  // A bad draw is logged and that arrival is lost; the next one comes with the clock.
  if (key < 0 || static_cast<std::size_t>(key) >= _dishesList.size()) {
    core::Log::Error("Wrong index generated");
    return;
  }
  std::shared_ptr<MiniGame38DishesTable> ticket =
      MiniGame38DishesTable::CreateDishesTable(_dishesList[static_cast<std::size_t>(key)], &_pots);
  if (!ticket || !_widget) return;
  _dishesTableList.push_back(ticket);
  _widget->AddChild(ticket);
  // The count already includes the ticket: with 10 children before, it is now 11, and index 9 puts
  // the ticket just under the old topmost child.
  _widget->SetChildIndex(ticket.get(), _widget->NumChildren() - 2);  // below the topmost child
  ticket->Init();
}

void MiniGame38Dialog::SetGameResult(bool isWin) { Finish(isWin, ResultDelay::AwaitThenTween(0.5, 0.5)); }

void MiniGame38Dialog::IconOnClick(platform::EventContext& context) {
  if (!context.sender) return;
  // Icons are found by material name in Assign, so the sender's name is the key to the material.
  DistributeMaterialBlock(context.sender->Name());
}

void MiniGame38Dialog::DistributeMaterialBlock(const std::string& name) {
  auto it = _nameToMaterials.find(name);
  if (it == _nameToMaterials.end()) {
    core::Log::Error("unknow name " + name);
    return;
  }
  for (MiniGame38DishesMaterial* block : _blocksList) {
    // The first empty block in list order takes the material. When all are in use the tap has no
    // effect and no message.
    if (block->_empty) {
      block->AssignMaterial(it->second);
      return;
    }
  }
}

void RegisterMiniGame38Items() {
  using platform::UIObjectFactory;
  // These must be registered before the playfield is created. Otherwise the typed lookups give
  // null, and blocks, pots and tickets are reported as missing.
  UIObjectFactory::SetPackageItemExtension(MiniGame38DishesTable::kUrl, [] { return std::make_shared<MiniGame38DishesTable>(); });
  UIObjectFactory::SetPackageItemExtension(MiniGame38Pot::kUrl, [] { return std::make_shared<MiniGame38Pot>(); });
  UIObjectFactory::SetPackageItemExtension(MiniGame38DishesMaterial::kUrl,
                                           [] { return std::make_shared<MiniGame38DishesMaterial>(); });
  UIObjectFactory::SetPackageItemExtension(MiniGame38Seasoning::kUrl, [] { return std::make_shared<MiniGame38Seasoning>(); });
  UIObjectFactory::SetPackageItemExtension(MiniGame38Knife::kUrl, [] { return std::make_shared<MiniGame38Knife>(); });
  UIObjectFactory::SetPackageItemExtension(MiniGame38Rag::kUrl, [] { return std::make_shared<MiniGame38Rag>(); });
  UIObjectFactory::SetPackageItemExtension(MiniGame38Shovel::kUrl, [] { return std::make_shared<MiniGame38Shovel>(); });
}

}  // namespace minigame::mg38
