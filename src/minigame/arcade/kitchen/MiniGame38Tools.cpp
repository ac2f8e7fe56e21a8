/*
 * Turns the end of a drag into a kitchen action and sends the dragged control home. A block tests
 * its own position against the bucket, the garbage can and the pots, and carries its copy of the
 * ingredient through washing and cutting, which take effect as their animations end. The tools
 * share one drop handler: knife, rag and shovel act at the finger's point, a bottle at its own
 * position. Init must run once a control stands in its place, because it records that as home, and
 * the lists it is given by pointer must outlive the control.
 */
#include "minigame/arcade/kitchen/MiniGame38Tools.h"

#include "minigame/arcade/kitchen/MiniGame38Pot.h"
#include "platform/uitk/GBasicControls.h"

namespace minigame::mg38 {

// --- work block -----------------------------------------------------------------------------

void MiniGame38DishesMaterial::DescribeFields(ui::BindFieldList& f) {
  f.Control("_icon", _icon, "GLoader");
  f.Control("_needWash", _needWash);
  f.Control("_needCut", _needCut);
  f.Transition("_cut", _cut);
  f.Transition("_cutIn", _cutIn);
  f.Transition("_cutOut", _cutOut);
  f.Transition("_washIn", _washIn);
  f.Transition("_washOut", _washOut);
  f.Transition("_shake", _shake);
}

void MiniGame38DishesMaterial::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // Hides the wash and cut marks for the drag; BackToInitPosition plays them in again.
  OnDragStart().Add([this](platform::EventContext&) {
    PlayThen(_cutOut);
    PlayThen(_washOut);
  });
  OnDragEnd().Add([this](platform::EventContext&) { CheckOperator(); });
}

void MiniGame38DishesMaterial::Init(const PotList* pots, platform::GObject* garbageCan) {
  _pots = pots;
  _garbageCan = garbageCan;
  initX_ = X();
  initY_ = Y();
  // The bucket is looked up among the block's siblings, so the block must already have its parent
  // here.
  _bucket = Parent() ? Parent()->GetChild("bucket") : nullptr;
  ClearMaterial();
}

void MiniGame38DishesMaterial::AssignMaterial(const DishesMaterial& material) {
  _empty = false;
  SetDraggable(true);
  _dishesMaterial = material;
  ShowTablePicture(_icon, material._name);
  if (_needWash) _needWash->SetVisible(material.CanWash);
  if (_needCut) _needCut->SetVisible(material.CanCut);
  PlayThen(_washIn);
  PlayThen(_cutIn);
}

void MiniGame38DishesMaterial::CheckOperator() {
  if (_empty) {
    BackToInitPosition();
    return;
  }
  const float x = X(), y = Y();
  // The first area that holds the point wins. An ingredient that needs no washing falls through to
  // the return home, still in the block.
  if (ContainsPoint(_bucket, x, y)) {
    if (WashMaterial()) return;  // stays in the bucket until the washing ends
  } else if (ContainsPoint(_garbageCan, x, y)) {
    ClearMaterial();
  } else if (_pots) {
    for (MiniGame38Pot* pot : *_pots) {
      if (!pot || !ContainsPoint(pot, x, y)) continue;
      // A full or cooked pot refuses the ingredient; the block is emptied all the same.
      pot->AddDishesMaterialToPot(_dishesMaterial);
      ClearMaterial();
      // Stops at one pot, so a drop where two overlap cannot add the portion twice.
      break;
    }
  }
  BackToInitPosition();
}

bool MiniGame38DishesMaterial::WashMaterial() {
  if (!_dishesMaterial.CanWash) return false;
  // Cleared at the start so that the ingredient cannot be washed twice; WashPoint rises only when
  // the shaking is over.
  _dishesMaterial.CanWash = false;
  SetDraggable(false);
  Shake(WashShakes);
  return true;
}

void MiniGame38DishesMaterial::Shake(int left) {
  if (left > 0) {
    // Chains through the end of each animation: Shake(2) and Shake(1) each play once, then
    // Shake(0) completes the wash.
    PlayThen(_shake, [this, left] { Shake(left - 1); });
    return;
  }
  // The block may have been emptied meanwhile, and an empty one must stay fixed.
  SetDraggable(!_empty);
  _dishesMaterial.WashPoint = 1.0f;
  PlayThen(_washOut, [this] {
    if (_needWash) _needWash->SetVisible(false);
  });
  BackToInitPosition();
}

void MiniGame38DishesMaterial::CutMaterial(MiniGame38Knife* knife) {
  if (_empty || !_dishesMaterial.CanCut) return;
  _dishesMaterial.CanCut = false;
  SetDraggable(false);
  // The knife is hidden until the cut ends and held weakly, since it may be gone by then.
  std::weak_ptr<platform::GObject> blade = knife ? knife->weak_from_this() : std::weak_ptr<platform::GObject>();
  if (knife) knife->SetVisible(false);
  PlayThen(_cut, [this, blade] {
    SetDraggable(!_empty);
    _dishesMaterial.CutPoint = 1.0f;
    if (auto k = blade.lock()) k->SetVisible(true);
    PlayThen(_cutOut, [this] {
      ShowTablePicture(_icon, _dishesMaterial.CutType);
      if (_needCut) _needCut->SetVisible(false);
    });
  });
}

// Leaves the old values in _dishesMaterial, so _empty is what tells whether the block holds
// anything.
void MiniGame38DishesMaterial::ClearMaterial() {
  SetDraggable(false);
  _empty = true;
  if (_needWash) _needWash->SetVisible(false);
  if (_needCut) _needCut->SetVisible(false);
  if (_icon) _icon->SetUrl("");
}

void MiniGame38DishesMaterial::BackToInitPosition() {
  SetXY(initX_, initY_);
  PlayThen(_cutIn);
  PlayThen(_washIn);
}

// --- dragged tools --------------------------------------------------------------------------

void MiniGame38DraggedTool::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  OnDragEnd().Add([this](platform::EventContext&) { CheckOperator(DragTouchId()); });
}

void MiniGame38DraggedTool::TakePlace() {
  initX_ = X();
  initY_ = Y();
  SetDraggable(true);
}

MiniGame38Pot* MiniGame38DraggedTool::PotAt(float x, float y, int* index) const {
  // Set first, so that a caller reads −1 on every path without a pot. Null entries are skipped but
  // still counted, keeping the index equal to the list position.
  if (index) *index = -1;
  if (!_pots) return nullptr;
  for (std::size_t i = 0; i < _pots->size(); ++i) {
    MiniGame38Pot* pot = (*_pots)[i];
    if (pot && ContainsPoint(pot, x, y)) {
      if (index) *index = static_cast<int>(i);
      return pot;
    }
  }
  return nullptr;
}

void MiniGame38Knife::Init(const std::vector<MiniGame38DishesMaterial*>* blocks) {
  _materials = blocks;
  TakePlace();
}

void MiniGame38Knife::CheckOperator(int touchId) {
  const auto [x, y] = TouchPoint(touchId);
  if (_materials) {
    for (MiniGame38DishesMaterial* block : *_materials) {
      if (!block) continue;
      // The block's rectangle around its pivot.
      const float left = block->X() - block->Width() * block->PivotX();
      const float top = block->Y() - block->Height() * block->PivotY();
      if (x >= left && x <= left + block->Width() && y >= top && y <= top + block->Height()) {
        block->CutMaterial(this);
        break;
      }
    }
  }
  BackToInitPosition();
}

void MiniGame38Seasoning::Init(const std::string& name, const PotList* pots) {
  _name = name;
  _pots = pots;
  TakePlace();
  _icon = dynamic_cast<platform::GLoader*>(GetChild("icon"));
  if (_icon) _icon->SetUrl("ui://MiniGame38/" + _name);
  _transition = GetTransition("play");
}

void MiniGame38Seasoning::CheckOperator(int) {
  int index = -1;
  MiniGame38Pot* pot = PotAt(X(), Y(), &index);
  if (!pot) {
    BackToInitPosition();
    return;
  }
  // The first pot pours at 329, any other at 750.
  SetXY(PourX[index == 0 ? 0 : 1], PourY);
  std::weak_ptr<platform::GObject> target = pot->weak_from_this();
  PlayThen(_transition, [this, target, pot] {
    // The pot may be removed while the bottle pours, so the raw pointer is used only while the
    // weak one still locks. The bottle goes home either way.
    if (auto alive = target.lock(); alive && !alive->IsDisposed()) {
      if (_name == "salt") {
        pot->AddSalt();
      } else {
        pot->AddOil();
      }
    }
    BackToInitPosition();
  });
}

void MiniGame38PotTool::Init(const PotList* pots) {
  _pots = pots;
  TakePlace();
}

void MiniGame38PotTool::CheckOperator(int touchId) {
  const auto [x, y] = TouchPoint(touchId);
  // Acts before the tool is moved back, while it still lies where it was dropped.
  if (MiniGame38Pot* pot = PotAt(x, y)) ActOn(*pot);
  BackToInitPosition();
}

void MiniGame38Rag::ActOn(MiniGame38Pot& pot) { pot.PlayRagMove(this); }

void MiniGame38Shovel::ActOn(MiniGame38Pot& pot) { pot.PlayShovelMove(this); }

}  // namespace minigame::mg38
