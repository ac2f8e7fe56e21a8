/*
 * Shows one pot's cooking state on its controls and passes player actions to the rules object
 * cooking_, which decides whether each one counts. ConstructFromResource binds the controls and
 * touch handlers, and Init must then supply the level, dish list and garbage can before update
 * does anything. Each update steps the rules first and then redraws fire, bars, burnt look and
 * finished dish from the result. Clearing runs through both layers: the rules empty their lists,
 * and the pictures, icons and completeShown_ are reset beside them. Delayed effects go through
 * timers_, barTween_ and transitions, so their callbacks can run after the pot's contents have
 * changed.
 */
#include "minigame/arcade/kitchen/MiniGame38Pot.h"

#include <any>
#include <cmath>

#include "config/MiniGame38Level.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "widget/GTweenerTool.h"

namespace minigame::mg38 {

namespace detail_MiniGame38Pot {

int TouchId(const platform::EventContext& ctx) {
  // The pointer form of any_cast gives null instead of throwing when the event carries no int, and
  // the touch then counts as id 0.
  const int* id = std::any_cast<int>(&ctx.data);
  return id ? *id : 0;
}

void SetBar(platform::GProgressBar* bar, double value) {
  if (bar) bar->SetValue(value);
}

}  // namespace detail_MiniGame38Pot

MiniGame38Pot::~MiniGame38Pot() {
  // Pending timers capture this or raw child pointers, so they must not outlive the pot.
  timers_.CancelAll();
  if (barTween_) barTween_->Kill();
}

void MiniGame38Pot::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_stainController", _stainController);
  f.Controller("_fireController", _fireController);
  f.Control("_gas", _gas, "GProgressBar");
  f.Control("_temperature", _temperature, "GProgressBar");
  f.Control("_dishes", _dishes, "GProgressBar");
  f.Control("_fireButton", _fireButton, "GButton");
  f.Control("_materialInPot", _materialInPot, "GComponent");
  f.Control("_materialIconList", _materialIconList, "GList");
  f.Control("_evaluate", _evaluate, "GLoader");
  f.Control("_rag", _rag);
  f.Control("_shovel", _shovel);
  f.Transition("_evlIn", _evlIn);
  f.Transition("_ragMove", _ragMove);
  f.Transition("_shovelMove", _shovelMove);
  f.Transition("_dishesProgressIn", _dishesProgressIn);
  f.Transition("_dishesProgressOut", _dishesProgressOut);
  f.Transition("_dishesDisappearByServing", _dishesDisappearByServing);
}

void MiniGame38Pot::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_fireButton) _fireButton->OnClick().Add([this](platform::EventContext&) { FireButtonOnClick(); });
  if (_materialInPot) {
    _materialInPot->OnTouchBegin().Add(
        [this](platform::EventContext& ctx) { MaterialsMoveBegin(detail_MiniGame38Pot::TouchId(ctx)); });
    _materialInPot->OnTouchMove().Add([this](platform::EventContext& ctx) { MaterialsMove(detail_MiniGame38Pot::TouchId(ctx)); });
    _materialInPot->OnTouchEnd().Add(
        [this](platform::EventContext& ctx) { MaterialsMoveEndCheck(detail_MiniGame38Pot::TouchId(ctx)); });
  }
}

void MiniGame38Pot::Dispose() {
  // Timers and the bar tween are stopped before the base class disposes, because their callbacks
  // write to child controls through raw pointers.
  timers_.CancelAll();
  if (barTween_) barTween_->Kill();
  barTween_.reset();
  platform::GComponent::Dispose();
}

void MiniGame38Pot::Init(const config::MiniGame38Level& level, const std::vector<Dishes>* dishes, platform::GObject* garbageCan) {
  // The rules come first: the bars below take their maxima and the starting gas from cooking_.
  cooking_.Init(level);
  _dishesList = dishes;
  _garbageCan = garbageCan;
  if (_gas) {
    _gas->SetMax(cooking_._gasMax);
    _gas->SetValue(cooking_._curGas);
  }
  if (_temperature) {
    _temperature->SetMax(cooking_._temperatureMax);
    _temperature->SetValue(0);
    // The cooking range's bounds are shares of the bar, in percent, from its bottom.
    const float h = _temperature->Height();
    // Y grows downwards, so a share measured from the bottom is subtracted from the height: on a
    // bar 200 high, a bound of 40 puts the marker at 200 - 80 = 120.
    const auto place = [this, h](const char* name, float bound) {
      if (platform::GObject* marker = _temperature->GetChild(name)) marker->SetXY(marker->X(), h - h * bound / 100.0f);
    };
    if (level.HeatInterval.size() >= 2) {
      place("top", level.HeatInterval[1]);
      place("button", level.HeatInterval[0]);
    }
  }
  if (_dishes) {
    _dishes->SetMax(100);
    _dishes->SetValue(0);
  }
  // Maps child names to the pictures inside the pot, so that ingredients, "flash" and "burnt" can
  // be switched by name. With duplicate names, emplace keeps the first child. All of them start
  // hidden.
  _materialsDictionary.clear();
  if (_materialInPot) {
    // The resting place, to which MaterialsMoveEndCheck returns the contents after a drag.
    initX_ = _materialInPot->X();
    initY_ = _materialInPot->Y();
    for (int i = 0; i < _materialInPot->NumChildren(); ++i) {
      platform::GObject* child = _materialInPot->GetChildAt(i);
      _materialsDictionary.emplace(child->Name(), child);
      child->SetVisible(false);
    }
    ChangeDishesMaterialState(0);
  }
  _inferenceDishesName.clear();
  completeShown_ = false;
  ShowFire();
}

void MiniGame38Pot::update(float dt) {
  if (!_dishesList) return;
  // Read before the step, so that the frame in which the dish finishes still refreshes the
  // inferred name. Later frames skip it, since the rules stop inferring once a dish is done.
  const bool wasFinished = cooking_._isDishesFinish;
  cooking_.update(dt, *_dishesList);
  if (!wasFinished) {
    const int inferred = cooking_._inferredDish;
    // An index of -1, meaning no dish fits, becomes an empty name, which hides the old dish's
    // picture and shows none.
    const std::string name =
        inferred >= 0 && static_cast<std::size_t>(inferred) < _dishesList->size() ? (*_dishesList)[inferred].Name : "";
    if (name != _inferenceDishesName) {
      if (_dishes) {
        if (platform::GObject* old = _dishes->GetChild(_inferenceDishesName); old && !_inferenceDishesName.empty())
          old->SetVisible(false);
        if (platform::GObject* now = _dishes->GetChild(name); now && !name.empty()) now->SetVisible(true);
        _dishes->SetGrayed(false);
      }
      _inferenceDishesName = name;
    }
  }
  ShowFire();
  ShowProgress();
  // The burnt look goes on in the frames the pot burns, not in every frame after: a pot that
  // has cooled keeps its burnt contents, and the rag's cleaning of the stain holds.
  if (cooking_._burnsThisFrame) DishesBurned();
  // completeShown_ makes this run once per dish, although _isDishesFinish stays true until the pot
  // is cleared.
  if (cooking_._isDishesFinish && !completeShown_) DishesComplete();
}

void MiniGame38Pot::ShowFire() {
  // The two controllers run opposite ways: a lit fire is page 1 on the pot but page 0 on the
  // button. This is refreshed every frame because the rules also put the fire out themselves when
  // the gas runs dry.
  platform::uitk::SelectPage(_fireController, cooking_._onFire ? 1 : 0);
  if (_fireButton) platform::uitk::SelectPage(_fireButton->GetController("type"), cooking_._onFire ? 0 : 1);
}

void MiniGame38Pot::ShowProgress() {
  detail_MiniGame38Pot::SetBar(_gas, cooking_._curGas);
  detail_MiniGame38Pot::SetBar(_temperature, cooking_._curTemperature);
  // Once a dish is finished its progress type is Constant and the bar is left alone here;
  // DishesComplete sets the last value.
  if (!_dishes || cooking_._dishesProgressType != PotCooking::DishesProgressType::Changed) return;
  const double target = cooking_._dishesProgress;
  // A running ease is left to finish. Progress made meanwhile is picked up by the first frame
  // after it, so the bar may trail the rules for up to a second.
  if (barTween_ && !barTween_->Completed() && !barTween_->Killed()) return;
  // Going from 60 to 0 after a clearing is eased, while 60 to 62 is set directly.
  if (std::abs(_dishes->Value() - target) >= 10) {
    // A jump of 10 or more eases over a second; smaller changes show at once.
    platform::GProgressBar* bar = _dishes;
    barTween_ = platform::GTween::To(static_cast<float>(bar->Value()), static_cast<float>(target), 1.0);
    barTween_->OnUpdate([bar](platform::Vector2 v) { bar->SetValue(v.x); });
  } else {
    _dishes->SetValue(target);
  }
}

void MiniGame38Pot::PlayCook(const char* animation, bool loop) { MiniGame38Cook::Play(animation, loop); }

void MiniGame38Pot::DishesComplete() {
  // Set before the timers start, because AfterFlash checks it to learn whether this dish is still
  // in the pot.
  completeShown_ = true;
  // An ease still under way would overwrite the final value set next.
  if (barTween_) barTween_->Kill();
  if (_dishes) _dishes->SetValue(cooking_._dishesProgress);
  PlayCook("relax", false);
  timers_.Later(RelaxSeconds, [] { MiniGame38Cook::Play("idle", true); });
  auto it = _materialsDictionary.find("flash");
  if (it != _materialsDictionary.end()) {
    platform::GObject* flash = it->second;
    flash->SetVisible(true);
    timers_.Later(FlashSeconds, [flash] { flash->SetVisible(false); });
  }
  // AfterFlashSeconds is shorter than FlashSeconds, so the dish appears at 0.8 s under a flash
  // that goes at 1.2 s.
  timers_.Later(AfterFlashSeconds, [this] { AfterFlash(); });
}

void MiniGame38Pot::AfterFlash() {
  if (!cooking_._isDishesFinish || !completeShown_ || !_dishesList) return;  // emptied meanwhile
  ChangeDishesMaterialState(1);
  const int inferred = cooking_._inferredDish;
  if (inferred < 0 || static_cast<std::size_t>(inferred) >= _dishesList->size()) return;
  // The finished dish's picture is looked up by the dish's name among the same children as the
  // ingredients; without such a child nothing is shown.
  SetMaterialIconType((*_dishesList)[inferred].Name, true);
  if (_evaluate) _evaluate->SetUrl("ui://MiniGame38/" + cooking_._rating);
  PlayThen(_evlIn);
}

// Runs again in each burning frame, so an ingredient added while the pot is at full heat also has
// its picture replaced by the burnt one.
void MiniGame38Pot::DishesBurned() {
  platform::uitk::SelectPage(_stainController, 1);
  for (const DishesMaterial& m : cooking_._materialsInPots) SetMaterialIconType(m._name, false);
  SetMaterialIconType("burnt", true);
}

bool MiniGame38Pot::AddDishesMaterialToPot(const DishesMaterial& material) {
  // The rules decide first; a refused ingredient leaves no picture or icon behind.
  if (!cooking_.AddDishesMaterialToPot(material)) return false;
  SetMaterialIconType(material._name, true);
  AddMaterialIcon(KitchenItemUrl(material._name));
  // A size of 1 after adding means the pot was empty, so the progress display comes in only with
  // the first ingredient.
  if (cooking_._materialsInPots.size() == 1) {
    PlayThen(_dishesProgressIn);
    if (_materialInPot) _materialInPot->SetScale(1, 1);
  }
  return true;
}

void MiniGame38Pot::AddMaterialIcon(const std::string& url) {
  if (!_materialIconList) return;
  std::shared_ptr<platform::GObject> icon = platform::UIPackage::CreateObject("MiniGame38", "materialIcon");
  if (!icon) return;
  if (auto* com = icon->AsCom()) {
    if (auto* loader = dynamic_cast<platform::GLoader*>(com->GetChild("icon"))) loader->SetUrl(url);
  }
  _materialIconList->AddChild(icon);
}

bool MiniGame38Pot::AddSalt() {
  if (!cooking_.AddSalt()) return false;
  AddMaterialIcon("ui://MiniGame38/salt");
  return true;
}

bool MiniGame38Pot::AddOil() {
  if (!cooking_.AddOil()) return false;
  AddMaterialIcon("ui://MiniGame38/oil");
  return true;
}

void MiniGame38Pot::PlayToolMove(platform::GObject* dragged, platform::GObject* own, platform::Transition* move,
                                 std::function<void()> then) {
  // The pot's own picture of the tool works while the dragged one is hidden, then they swap back.
  std::weak_ptr<platform::GObject> tool = dragged ? dragged->weak_from_this() : std::weak_ptr<platform::GObject>();
  if (dragged) dragged->SetVisible(false);
  if (own) own->SetVisible(true);
  PlayThen(move, [own, tool, then = std::move(then)] {
    if (own) own->SetVisible(false);
    if (auto t = tool.lock()) t->SetVisible(true);
    then();
  });
}

void MiniGame38Pot::PlayRagMove(platform::GObject* rag) {
  // The stain goes only when the wiping move has ended. This changes the picture alone, not the
  // rules' burnt flag.
  PlayToolMove(rag, _rag, _ragMove, [this] { platform::uitk::SelectPage(_stainController, 0); });
}

void MiniGame38Pot::PlayShovelMove(platform::GObject* shovel) {
  PlayToolMove(shovel, _shovel, _shovelMove, [this] {
    // The cooling takes effect at the end of the move, and the bar is set at once instead of
    // waiting for the next update.
    cooking_.ShovelUsed();
    detail_MiniGame38Pot::SetBar(_temperature, cooking_._curTemperature);
  });
}

void MiniGame38Pot::ClearByServing() {
  // Contents and rules are cleared together in the callback, so the dish stays visible while the
  // transition plays. Clearing the rules also lifts the reservation, after which the pot accepts
  // ingredients again.
  PlayThen(_dishesDisappearByServing, [this] {
    cooking_.ClearByServing();
    ClearDishesInPots();
    ChangeDishesMaterialState(0);
  });
}

void MiniGame38Pot::ClearByDispose() {
  // The rules refuse this case too, but without the check here the pictures would be cleared while
  // the rules kept the contents.
  if (cooking_._reserved) return;  // being served: the ticket empties it when its rows have played
  cooking_.ClearByDispose();
  ClearDishesInPots();
  SetMaterialIconType("burnt", false);
  ChangeDishesMaterialState(0);
}

void MiniGame38Pot::ClearDishesInPots() {
  // Makes a pending AfterFlash return early, and lets the next finished dish be shown.
  completeShown_ = false;
  for (auto& [name, child] : _materialsDictionary) child->SetVisible(false);
  if (_materialIconList) _materialIconList->RemoveChildren(true);
  PlayThen(_dishesProgressOut);
}

void MiniGame38Pot::FireButtonOnClick() {
  cooking_.FireButtonOnClick();
  // The click may be refused while the gas refills, so the display follows the resulting state,
  // not the click.
  ShowFire();
}

void MiniGame38Pot::MaterialsMoveBegin(int) { dragging_ = true; }

void MiniGame38Pot::MaterialsMove(int touchId) {
  // Moves without a preceding touch begin are ignored.
  if (!dragging_ || !_materialInPot) return;
  const auto [x, y] = TouchPoint(touchId);
  // The touch point is in global coordinates and is converted to the pot's own before the contents
  // are placed there.
  const platform::Vector2 local = widget::GTweenerTool::GlobalToLocal(this, {x, y});
  _materialInPot->SetXY(local.x, local.y);
}

void MiniGame38Pot::MaterialsMoveEndCheck(int touchId) {
  if (!dragging_) return;
  dragging_ = false;
  const auto [x, y] = TouchPoint(touchId);
  // The finger's position decides, not that of the dragged picture. The contents go back to their
  // resting place whether or not they were dumped.
  if (ContainsPoint(_garbageCan, x, y)) ClearByDispose();
  if (_materialInPot) _materialInPot->SetXY(initX_, initY_);
}

void MiniGame38Pot::SetMaterialIconType(const std::string& name, bool visible) {
  auto it = _materialsDictionary.find(name);
  if (it != _materialsDictionary.end()) it->second->SetVisible(visible);
}

void MiniGame38Pot::ChangeDishesMaterialState(int page) {
  if (_materialInPot) platform::uitk::SelectPage(_materialInPot->GetController("stateController"), page);
}

}  // namespace minigame::mg38
