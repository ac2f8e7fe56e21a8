// Every dialog the manager has built, in display order (the start of the list
// is the back of the screen): depths and stack ids by layer, one active stack
// (each Root dialog starts one), the shared modal, transparent and blur masks
// under the right dialogs, which dialogs are shown, two-phase removal and the
// per-frame step of every shown dialog.
//
//   stack.Push(dialog);        // depth, stack id, container; sorted next frame
//   stack.Pop(dialog);         // marked; disposed at the next sort
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "ui/UIDialog.h"

namespace ui {

class InternalMaskDialog;
class BlurMaskDialog;

class UIStack {
 public:
  static std::function<void()> OnRootClose;
  static constexpr int RootDepth = 10;
  static constexpr int PopopIncrementalDepth = 10;
  static constexpr int TopMostDepth = 1000;

  UIStack();
  ~UIStack();

  void Push(const std::shared_ptr<UIDialog>& dialog, int customDepth = 0);
  void Pop(const std::shared_ptr<UIDialog>& dialog);
  void InternalPop(const std::shared_ptr<UIDialog>& dialog, bool switchScene);
  std::shared_ptr<UIDialog> GetDialog(std::string_view name) const;
  std::shared_ptr<UIDialog> GetStackTopDialog(int stackID, int* stackIndex = nullptr) const;
  std::shared_ptr<UIDialog> GetActiveStackTopDialog() const { return GetStackTopDialog(activeStackID_); }
  int GetStackTopDepth(int stackID) const;
  std::shared_ptr<UIDialog> GetMaskTop(int stackID, int* stackIndex, bool onlyOrBut, int spMaskType) const;
  std::vector<std::shared_ptr<UIDialog>> GetActiveDialogs() const;
  bool IsVisible(const std::function<bool(const UIDialog&)>& predicate) const;
  const std::vector<std::shared_ptr<UIDialog>>& GetDialogList() const { return dialogs_; }
  bool PopAllTag(std::string_view tag);
  void PopExcept(UILayer butLayer);
  void PopAllLayer(UILayer layer);
  void Refresh() { sortDepthDirty_ = true; }
  bool SortDirty() const { return sortDepthDirty_; }
  void SetBlurTarget(const std::shared_ptr<UIDialog>& dialog);
  const std::shared_ptr<UIDialog>& BlurTarget() const { return blurTargetDialog_; }
  void SetMaskDialog(std::shared_ptr<InternalMaskDialog> mask);
  void SortDepth();
  void Update();
  void OnAppExit();
  int ActiveStackID() const { return activeStackID_; }
  platform::GComponent* Container() const { return stackContainer_.get(); }
  const std::shared_ptr<InternalMaskDialog>& MaskDialog() const { return maskDialog_; }
  const std::shared_ptr<InternalMaskDialog>& TransparentMask() const { return transparentMask_; }
  const std::shared_ptr<BlurMaskDialog>& BlurMask() const { return blurMaskDialog_; }

 private:
  int GetDialogOrder(const UIDialog& d) const;
  void InsertBelow(const std::shared_ptr<UIDialog>& mask, const std::shared_ptr<UIDialog>& above);
  void Remove(const std::shared_ptr<UIDialog>& d);

  std::shared_ptr<InternalMaskDialog> maskDialog_;
  std::shared_ptr<InternalMaskDialog> transparentMask_;
  std::shared_ptr<BlurMaskDialog> blurMaskDialog_;
  std::shared_ptr<UIDialog> blurTargetDialog_;
  std::vector<std::shared_ptr<UIDialog>> dialogs_;
  int genID_ = 0;
  int activeStackID_ = 0;
  std::shared_ptr<platform::GComponent> stackContainer_;
  bool sortDepthDirty_ = false;
  std::vector<platform::GObject*> cachedObjs_;
};

}  // namespace ui
