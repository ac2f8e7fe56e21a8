/*
 * Keeps the open dialogs in one list, bottom to top, and makes the stage match it. Push gives a
 * dialog its stack and Depth, and the closing calls only set IsShouldRemove; the real work waits
 * for SortDepth, requested through sortDepthDirty_. Update runs that sort, then steps the dialogs
 * from a copy of the list. The sort disposes marked dialogs, puts the masks back, decides what is
 * shown and copies the list order to the container's children.
 */
#include "ui/UIStack.h"

#include <algorithm>
#include <exception>
#include <map>
#include <set>

#include "core/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/uitk/Stage.h"
#include "ui/UIDialogManager.h"
#include "ui/UIMaskDialogs.h"

namespace ui {

namespace detail_UIStack {
// The dialog each stack's pass is stepping now; a stack is here only while its pass runs.
std::map<const UIStack*, std::shared_ptr<UIDialog>>& Stepping() {
  static std::map<const UIStack*, std::shared_ptr<UIDialog>> stepping;
  return stepping;
}

bool InPass(const UIStack* stack) { return Stepping().contains(stack); }

// Whether the scene a dialog was opened in is still loaded: a scene added over it (a replay's
// combat scene over a stage battle or over home) leaves it, and its screens, in place.
bool SceneStillLoaded(const std::string& sceneName) {
  return !sceneName.empty() && platform::SceneManager::GetSceneByName(sceneName).IsLoaded();
}

// The stacks whose sort runs now: a dialog disposed by the sort may ask for another (its close
// callback opens the next reward box), which waits for the next pass.
std::set<const UIStack*>& Sorting() {
  static std::set<const UIStack*> sorting;
  return sorting;
}

// Null when no pass runs, and also during the sort that opens a pass, since no dialog has been
// stepped yet.
const UIDialog* SteppingOf(const UIStack* stack) {
  auto it = Stepping().find(stack);
  return it == Stepping().end() ? nullptr : it->second.get();
}

// Marks the stack's pass for its length, and forgets it however the pass ends.
class Pass {
 public:
  explicit Pass(const UIStack* stack) : stack_(stack) { Stepping()[stack_]; }
  ~Pass() { Stepping().erase(stack_); }
  Pass(const Pass&) = delete;
  Pass& operator=(const Pass&) = delete;
  void Step(std::shared_ptr<UIDialog> dialog) { Stepping()[stack_] = std::move(dialog); }

 private:
  const UIStack* stack_;
};
}  // namespace detail_UIStack

std::function<void()> UIStack::OnRootClose;

UIStack::UIStack() { cachedObjs_.reserve(8); }
UIStack::~UIStack() = default;

// The sort key: dialogs of inactive stacks count as 0 and so sink below the active one, while
// TopMost ones keep their Depth whichever stack is active.
int UIStack::GetDialogOrder(const UIDialog& d) const {
  return d.Params.Layer == UILayer::TopMost || d.StackID == activeStackID_ ? d.Depth : 0;
}

void UIStack::Push(const std::shared_ptr<UIDialog>& dialog, int) {
  if (!dialog) return;
  if (!stackContainer_) {
    stackContainer_ = std::make_shared<platform::GComponent>("Stacks");
    stackContainer_->MakeFullScreen();
    platform::Stage::Inst().Root().AddChild(stackContainer_);
  }
  switch (dialog->Params.Layer) {
    case UILayer::TopMost:
      dialog->Depth = TopMostDepth + dialog->Params.TopLayerOffset;
      dialog->StackID = 0;
      break;
    case UILayer::Popup: {
      dialog->StackID = activeStackID_;
      auto top = GetStackTopDialog(activeStackID_);
      // Each popup goes one increment above the current top: the first over a Root dialog gets
      // RootDepth plus one increment, the second RootDepth plus two.
      dialog->Depth = top ? top->Depth + PopopIncrementalDepth : RootDepth + PopopIncrementalDepth;
      // Done before Push attaches the Content below, so that the snapshot shows the screen without
      // the new dialog.
      if (dialog->Params.MaskType == 3) SetBlurTarget(dialog);
      break;
    }
    case UILayer::Root: {
      activeStackID_ = ++genID_;
      dialog->StackID = activeStackID_;
      dialog->Depth = RootDepth;
      for (int i = static_cast<int>(dialogs_.size()) - 1; i >= 0; --i) {
        auto other = dialogs_[static_cast<std::size_t>(i)];
        if (other == dialog || other->StackID == activeStackID_ || other->Params.Layer == UILayer::TopMost ||
            other->IsMaskDialog())
          continue;
        // The screens of a scene that is gone go with it; those of a scene still loaded under the
        // new one stay below it as the older screens of its own scene do, so that the way out
        // they hold (a stage battle's result and its way home) is still there when the scene
        // over them closes.
        if (other->Params.SceneName != dialog->Params.SceneName && !detail_UIStack::SceneStillLoaded(other->Params.SceneName)) {
          other->ClosedForRoot = !other->IsShouldRemove;
          InternalPop(other, true);
        } else if (other->state == State::Visible && other->Params.Layer == UILayer::Root) {
          SetBlurTarget(dialog);
        }
        if (other->Params.Layer == UILayer::Popup) {
          // For a popup of a gone scene the block above has already set both flags, so the right
          // side is false here and the or keeps ClosedForRoot true.
          other->ClosedForRoot = other->ClosedForRoot || !other->IsShouldRemove;
          InternalPop(other, false);
        }
      }
      break;
    }
    default:
      break;
  }
  if (std::find(dialogs_.begin(), dialogs_.end(), dialog) == dialogs_.end()) dialogs_.push_back(dialog);
  if (dialog->Content && !dialog->Content->Parent() && !dialog->Content->IsDisposed()) {
    dialog->Content->MakeFullScreen();
    stackContainer_->AddChild(dialog->Content);
  }
  sortDepthDirty_ = true;
}

void UIStack::Pop(const std::shared_ptr<UIDialog>& dialog) {
  InternalPop(dialog, false);
  sortDepthDirty_ = true;
}

void UIStack::InternalPop(const std::shared_ptr<UIDialog>& dialog, bool switchScene) {
  if (!dialog || std::find(dialogs_.begin(), dialogs_.end(), dialog) == dialogs_.end()) return;
  if (!switchScene && dialog->Params.MaskType == 3) SetBlurTarget(dialog);
  dialog->IsShouldRemove = true;
  // Marks the widgets to go with their dialog, then unmarks those that a staying dialog also
  // lists. If A and B both list W, popping A marks W and the loop clears it on reaching B, so the
  // two steps can't be swapped.
  for (auto& w : dialog->widgets()) w->IsShouldRemove = true;
  for (int i = static_cast<int>(dialogs_.size()) - 1; i >= 0; --i) {
    const auto& d = dialogs_[static_cast<std::size_t>(i)];
    if (d->IsShouldRemove) continue;
    for (auto& w : d->widgets()) w->IsShouldRemove = false;
  }
}

std::shared_ptr<UIDialog> UIStack::GetDialog(std::string_view name) const {
  for (const auto& d : dialogs_) {
    if (d->dialogName == name) return d;
  }
  return nullptr;
}

// Compares depths instead of trusting the list order, so it also holds between sorts, when Push
// calls it. On equal Depth the earlier entry wins; without a match the index is -1.
std::shared_ptr<UIDialog> UIStack::GetStackTopDialog(int stackID, int* stackIndex) const {
  std::shared_ptr<UIDialog> best;
  int bestIndex = -1;
  for (std::size_t i = 0; i < dialogs_.size(); ++i) {
    const auto& d = dialogs_[i];
    if (d->StackID != stackID || d->IsMaskDialog() || d->Params.Layer == UILayer::Widget) continue;
    // A reward box without a mask is passed over, so a popup pushed right after it gets the same
    // Depth as the box, and the stable sort leaves the later one above.
    if (d->Params.GetCodeName() == "GetRewardDialog" && d->Params.MaskType == 0) continue;
    if (d->Depth > 0 && (!best || d->Depth > best->Depth)) {
      best = d;
      bestIndex = static_cast<int>(i);
    }
  }
  if (stackIndex) *stackIndex = bestIndex;
  return best;
}

int UIStack::GetStackTopDepth(int stackID) const {
  auto top = GetStackTopDialog(stackID);
  return top ? top->Depth : RootDepth;
}

// Walks from the end, so it finds the topmost only while the list is sorted. spMaskType 0 turns
// the filter off. With a MaskType 1 dialog under a MaskType 2 one and spMaskType 2, onlyOrBut true
// finds the upper dialog and false the lower.
std::shared_ptr<UIDialog> UIStack::GetMaskTop(int stackID, int* stackIndex, bool onlyOrBut, int spMaskType) const {
  for (int i = static_cast<int>(dialogs_.size()) - 1; i >= 0; --i) {
    const auto& d = dialogs_[static_cast<std::size_t>(i)];
    if (d->StackID != stackID || d->Params.Layer == UILayer::TopMost || d->Params.Layer == UILayer::Widget || d->IsMaskDialog() ||
        d->Params.MaskType == 0)
      continue;
    if (spMaskType != 0 && (d->Params.MaskType == spMaskType) != onlyOrBut) continue;
    if (stackIndex) *stackIndex = i;
    return d;
  }
  if (stackIndex) *stackIndex = -1;
  return nullptr;
}

std::vector<std::shared_ptr<UIDialog>> UIStack::GetActiveDialogs() const {
  std::vector<std::shared_ptr<UIDialog>> out;
  for (auto it = dialogs_.rbegin(); it != dialogs_.rend(); ++it) {
    if ((*it)->StackID == activeStackID_ && (*it)->Params.Layer != UILayer::TopMost) out.push_back(*it);
  }
  return out;
}

bool UIStack::IsVisible(const std::function<bool(const UIDialog&)>& predicate) const {
  return std::any_of(dialogs_.begin(), dialogs_.end(),
                     [&](const auto& d) { return d->state == State::Visible && predicate(*d); });
}

// Sets the flag directly instead of going through InternalPop, so no blur snapshot is taken and
// the matching dialogs' widgets are not marked with them.
bool UIStack::PopAllTag(std::string_view tag) {
  bool any = false;
  for (auto& d : dialogs_) {
    if (std::find(d->Params.Tag.begin(), d->Params.Tag.end(), tag) != d->Params.Tag.end()) {
      d->IsShouldRemove = true;
      any = true;
    }
  }
  if (any) sortDepthDirty_ = true;
  return any;
}

void UIStack::PopExcept(UILayer butLayer) {
  for (auto it = dialogs_.rbegin(); it != dialogs_.rend(); ++it) {
    if ((*it)->Params.Layer != butLayer) (*it)->IsShouldRemove = true;
  }
  sortDepthDirty_ = true;
}

void UIStack::PopAllLayer(UILayer layer) {
  for (auto it = dialogs_.rbegin(); it != dialogs_.rend(); ++it) {
    if ((*it)->Params.Layer == layer) (*it)->IsShouldRemove = true;
  }
  sortDepthDirty_ = true;
}

// Does nothing before SortDepth has made the blur mask, and takes no second snapshot when the
// dialog is already the target.
void UIStack::SetBlurTarget(const std::shared_ptr<UIDialog>& dialog) {
  if (!UIDialogManager::Setting.UseUIBlurMask || !blurMaskDialog_ || !dialog || dialog->Params.MaskType != 3 ||
      blurTargetDialog_ == dialog)
    return;
  blurMaskDialog_->Capture();
  blurTargetDialog_ = dialog;
  sortDepthDirty_ = true;
}

void UIStack::SetMaskDialog(std::shared_ptr<InternalMaskDialog> mask) {
  if (maskDialog_) {
    Remove(maskDialog_);
    maskDialog_->Dispose();
  }
  maskDialog_ = std::move(mask);
  maskDialog_->Depth = 0;
  maskDialog_->Hide();
}

void UIStack::Remove(const std::shared_ptr<UIDialog>& d) {
  auto it = std::find(dialogs_.begin(), dialogs_.end(), d);
  if (it != dialogs_.end()) dialogs_.erase(it);
}

void UIStack::InsertBelow(const std::shared_ptr<UIDialog>& mask, const std::shared_ptr<UIDialog>& above) {
  auto it = std::find(dialogs_.begin(), dialogs_.end(), above);
  dialogs_.insert(it == dialogs_.end() ? dialogs_.begin() : it, mask);
}

void UIStack::SortDepth() {
  if (detail_UIStack::Sorting().contains(this)) {
    sortDepthDirty_ = true;
    return;
  }
  detail_UIStack::Sorting().insert(this);
  // The destructor lifts the mark on an exception too; otherwise every later sort of this stack
  // would stop at the check above.
  struct SortEnd {
    const UIStack* stack;
    ~SortEnd() { detail_UIStack::Sorting().erase(stack); }
  } sortEnd{this};
  // Cleared at the start, not the end, so that requests raised while the sort runs survive it.
  sortDepthDirty_ = false;
  bool keptForNextSort = false;
  bool rootRemoved = false;
  bool activeRootRemoved = false;
  for (int i = static_cast<int>(dialogs_.size()) - 1; i >= 0; --i) {
    // Held by value, because the erase below drops the list's reference and the dialog must live
    // on until Dispose returns.
    auto d = dialogs_[static_cast<std::size_t>(i)];
    if (!d->IsShouldRemove || d->IsMaskDialog()) continue;
    if (d.get() == detail_UIStack::SteppingOf(this)) {
      // Sorted from inside its own step: its controls stay until the step returns, it goes at the next sort.
      keptForNextSort = true;
      continue;
    }
    d->IsShouldRemove = false;
    if (d == blurTargetDialog_) blurTargetDialog_.reset();
    dialogs_.erase(dialogs_.begin() + i);
    if (d->Params.Layer == UILayer::Root) {
      rootRemoved = true;
      if (d->StackID == activeStackID_) activeRootRemoved = true;
    }
    d->Dispose();
  }
  // Closing the active stack's Root dialog makes the newest remaining stack
  // active again, so that its top dialog is shown instead of an empty screen.
  if (activeRootRemoved) {
    // With Root dialogs in stacks 3, 5 and 7 and 7 active, removing 7's only Root makes newest 5,
    // and stack 5 becomes active. When no Root is left, the id stays.
    bool stillHasRoot = false;
    int newest = 0;
    for (const auto& d : dialogs_) {
      if (d->Params.Layer != UILayer::Root || d->IsMaskDialog()) continue;
      if (d->StackID == activeStackID_) stillHasRoot = true;
      newest = std::max(newest, d->StackID);
    }
    if (!stillHasRoot && newest > 0) activeStackID_ = newest;
  }
  auto takeOut = [this](const std::shared_ptr<UIDialog>& m) {
    if (m) Remove(m);
  };
  // The masks come out first because they are put back by position below; left in, they would be
  // listed twice.
  takeOut(maskDialog_);
  takeOut(transparentMask_);
  takeOut(blurMaskDialog_);
  std::stable_sort(dialogs_.begin(), dialogs_.end(),
                   [this](const auto& a, const auto& b) { return GetDialogOrder(*a) < GetDialogOrder(*b); });
  if (!maskDialog_) SetMaskDialog(std::make_shared<InternalMaskDialog>());
  if (!transparentMask_) {
    transparentMask_ = std::make_shared<InternalMaskDialog>("TransparentMask");
    transparentMask_->Hide();
    transparentMask_->SetMaskType(2);
  }
  if (!blurMaskDialog_ && UIDialogManager::Setting.UseUIBlurMask) {
    blurMaskDialog_ = std::make_shared<BlurMaskDialog>();
    blurMaskDialog_->Hide();
  }
  auto top = GetActiveStackTopDialog();
  if (top) {
    auto masked = GetMaskTop(activeStackID_, nullptr, false, 2);
    if (masked) {
      maskDialog_->StackID = activeStackID_;
      // With the dialog at Depth 300 the mask gets 295, which keeps it below the dialog when the
      // list is sorted again for the widgets.
      maskDialog_->Depth = masked->Depth - 5;
      InsertBelow(maskDialog_, masked);
      maskDialog_->SetMaskType(masked->Params.MaskType);
    } else {
      maskDialog_->Depth = 0;
      dialogs_.insert(dialogs_.begin(), maskDialog_);
      maskDialog_->SetMaskType(0);
    }
    auto transparent = GetMaskTop(activeStackID_, nullptr, true, 2);
    // A MaskType 2 dialog gets the transparent mask only while it is itself the top of the stack.
    if (transparent && transparent == top) {
      transparentMask_->StackID = activeStackID_;
      transparentMask_->Depth = top->Depth - 5;
      InsertBelow(transparentMask_, top);
      transparentMask_->SetMaskType(2);
    } else {
      transparentMask_->Depth = 0;
      dialogs_.insert(dialogs_.begin(), transparentMask_);
      transparentMask_->SetMaskType(0);
    }
    const auto& widgets = top->widgets();
    for (std::size_t i = 0; i < widgets.size(); ++i) {
      // Widgets sit directly above their dialog: a top at Depth 200 with three widgets gives them
      // 201, 202 and 203. The list was sorted by their old depths, hence the second sort.
      widgets[i]->Depth = top->Depth + 1 + static_cast<int>(i);
      widgets[i]->StackID = activeStackID_;
    }
    if (!widgets.empty())
      std::stable_sort(dialogs_.begin(), dialogs_.end(),
                       [this](const auto& a, const auto& b) { return GetDialogOrder(*a) < GetDialogOrder(*b); });
  } else {
    maskDialog_->Depth = 0;
    dialogs_.insert(dialogs_.begin(), maskDialog_);
    maskDialog_->SetMaskType(0);
    transparentMask_->Depth = 0;
    dialogs_.insert(dialogs_.begin(), transparentMask_);
    transparentMask_->SetMaskType(0);
  }
  // Shown or not, the blur mask goes in at the bottom, after the last sort by Depth in this call.
  if (blurMaskDialog_) {
    if (blurTargetDialog_) {
      blurMaskDialog_->Depth = blurTargetDialog_->Depth - 5;
      dialogs_.insert(dialogs_.begin(), blurMaskDialog_);
      blurMaskDialog_->Show();
    } else {
      blurMaskDialog_->Depth = 0;
      dialogs_.insert(dialogs_.begin(), blurMaskDialog_);
      blurMaskDialog_->Hide();
    }
  }
  std::shared_ptr<UIDialog> cover;
  // Goes from top to bottom; the first loaded MaskType 3 dialog of the active stack hides what
  // lies beneath it. With a type 1 popup over two loaded type 3 dialogs, the popup and the upper
  // one are shown, the lower one hidden. Without a cover, dialogs of other stacks keep their
  // state.
  for (int i = static_cast<int>(dialogs_.size()) - 1; i >= 0; --i) {
    const auto& d = dialogs_[static_cast<std::size_t>(i)];
    if (d->Content && !d->Content->IsDisposed() && d->Content->Parent() != stackContainer_.get() && stackContainer_)
      stackContainer_->AddChild(d->Content);
    if (d->Params.Layer == UILayer::TopMost || d == blurMaskDialog_) continue;
    if (cover) {
      d->Hide();
    } else if (d->StackID == activeStackID_) {
      d->Show();
      // Until its assets are loaded the dialog covers nothing, so the screens beneath stay up, and
      // the raised flag makes the next pass sort again.
      if (d->Params.MaskType == 3) {
        if (d->IsAllAssetsLoaded())
          cover = d;
        else
          sortDepthDirty_ = true;
      }
    }
  }
  if (stackContainer_) {
    // Only Contents that sit in the container are counted, so the indices have no gaps: if one of
    // five dialogs has no Content, the others get 0 to 3.
    cachedObjs_.clear();
    for (const auto& d : dialogs_) {
      if (d->Content && d->Content->Parent() == stackContainer_.get()) cachedObjs_.push_back(d->Content.get());
    }
    for (std::size_t i = 0; i < cachedObjs_.size(); ++i) stackContainer_->SetChildIndex(cachedObjs_[i], static_cast<int>(i));
  }
  if (keptForNextSort) sortDepthDirty_ = true;
  // Called last, with the order and the active stack settled but the sort's mark still set, so a
  // sort asked for by the callback waits for the next pass.
  if (rootRemoved && OnRootClose) OnRootClose();
}

void UIStack::Update() {
  // Asked for again from inside a dialog's step (a reward box closed to make room for the next): the
  // closed dialogs leave the stack now, but no dialog is stepped a second time or inside another's step.
  if (detail_UIStack::InPass(this)) {
    if (sortDepthDirty_) SortDepth();
    return;
  }
  detail_UIStack::Pass pass(this);
  if (sortDepthDirty_) SortDepth();
  // The blur is needed only until its dialog has loaded and finished opening. This pass has
  // already sorted, so the blur mask is hidden at the next sort.
  if (blurTargetDialog_ && blurTargetDialog_->IsAllAssetsLoaded() && !blurTargetDialog_->IsAniOpening) {
    blurTargetDialog_.reset();
    sortDepthDirty_ = true;
  }
  // A copy: a dialog's step may open or close others.
  const auto list = dialogs_;
  for (const auto& d : list) {
    const bool run = d->state == State::Visible || (d->Params.UpdateWhenHide && d->state == State::Hide);
    if (!run) continue;
    if (d->NeedsOpenArgument() && !d->HasOpenArgument()) {
      // Opened by name with nothing to show: refused once, closed, never stepped.
      if (!d->openArgumentRefused_) {
        // The closed dialog stays in the list until a sort erases it; the flag keeps later passes
        // from warning and closing again.
        d->openArgumentRefused_ = true;
        core::Log::Warn("[UIStack] Open refused : " + d->dialogName + " needs an open argument and got none");
        UIDialogManager::Instance().Close(d);
      }
      continue;
    }
    // One dialog's failure must not stop the others' steps this frame.
    pass.Step(d);
    try {
      d->Update();
    } catch (const std::exception& e) {
      core::Log::Error("[UIStack] Update " + d->dialogName + " Error : " + e.what());
    } catch (...) {
      core::Log::Error("[UIStack] Update " + d->dialogName + " Error : unknown exception");
    }
  }
}

void UIStack::OnAppExit() {
  // Copied because a dialog's exit handling may change the list.
  const auto list = dialogs_;
  for (const auto& d : list) d->OnAppExit();
}

}  // namespace ui
