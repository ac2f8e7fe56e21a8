// The base of every screen, popup, tip and HUD panel: its state, its place in
// the dialog stack, the UI packages it holds, its per-frame children and the
// lifecycle steps a subclass overrides. Dialogs are created and opened by the
// dialog manager (UIDialogManager.h), never by hand.
//
//   class BagDialog : public ui::UIDialog {
//     void InitComponent() override { _btnClose->OnClick().Add([this](auto&) { Close(); }); }
//     void DescribeFields(ui::BindFieldList& f) override { f.Control("_btnClose", _btnClose); UIDialog::DescribeFields(f); }
//     std::string BindClassName() const override { return "BagDialog"; }
//     platform::GButton* _btnClose = nullptr;
//   };
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/tasks/Task.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIConfig.h"
#include "ui/UIControlBinding.h"

namespace ui {

enum class State { None = 0, Close = 1, Hide = 2, LoadingPkg = 3, UIReady = 4, Visible = 5 };

class UIDialog : public IBindable, public std::enable_shared_from_this<UIDialog> {
 public:
  using Args = std::any;
  UIDialog() = default;
  ~UIDialog() override;
  UIDialog(const UIDialog&) = delete;
  UIDialog& operator=(const UIDialog&) = delete;

  // Raised whenever a dialog becomes visible through opening / is disposed.
  static std::function<void(UIDialog&)> OnOpenDialog;
  static std::function<void(UIDialog&)> OnCloseDialog;

  State state = State::LoadingPkg;
  UIConfig Params;
  int Depth = 0;
  int StackID = 0;
  bool IsShouldRemove = false;
  // Closed because a dialog of the root layer opened (a new stack closes the pop-ups and the
  // other scenes' dialogs), not by a close of its own or its owner's.
  bool ClosedForRoot = false;
  std::string dialogName;
  // Raised once while the dialog is disposed, then cleared.
  std::function<void(UIDialog&)> OnDispose;
  std::shared_ptr<platform::GComponent> Content;

  // ---- Steps a subclass overrides ----
  virtual bool OverrideAni() const { return overrideAni_; }
  // A subclass waits for its data here; false aborts the open.
  virtual platform::Task<bool> WaitReady();
  virtual void ReOpen(const Args& args) {}
  virtual void OnCreate(const Args& args) {}
  // Begins closing: the "out" transition, then the manager's close.
  virtual void Close();
  virtual void OnAppExit() {}
  virtual void OnClickMask() {}
  // Steps the children, then OnUpdate.
  virtual void Update();
  virtual void OnOpen() {}
  virtual void OnClose() {}
  virtual void OnShow() {}
  virtual void OnHide() {}
  virtual void OnUpdate() {}
  virtual void InitComponent() {}
  virtual void RegisterEvent() {}
  // Mask dialogs (the stack's shared masks) answer true.
  virtual bool IsMaskDialog() const { return false; }
  // A screen that cannot show without its open argument answers true and calls
  // OpenArgumentGiven() from the call that hands it over (its Assign, run right after the
  // open); open Args count as given. The stack refuses such a screen that reaches its first
  // frame with none: one log line, closed, never updated.
  virtual bool NeedsOpenArgument() const { return false; }
  void OpenArgumentGiven() { openArgumentGiven_ = true; }
  bool HasOpenArgument() const { return openArgumentGiven_; }

  std::string BindClassName() const override { return dialogName; }

  // ---- Operations ----
  void SetConfig(const UIConfig& config);
  void SetUIReady(std::shared_ptr<platform::GComponent> component);
  void VisibleWhenOpen();
  void Show();
  void Hide();
  void AddChild(std::shared_ptr<IUIUpdate> child);
  void AddWidget(std::shared_ptr<UIDialog> widget);
  void AddPackage(std::shared_ptr<platform::UIPackage> handle);
  bool IsAllAssetsLoaded() const;
  void ReleaseAsset();
  void ReloadAsset();
  void ReleasePackages();
  void CloseMask();
  // Run by the stack only.
  void Dispose();

  const std::vector<std::shared_ptr<platform::UIPackage>>& packages() const { return packages_; }
  const std::vector<std::shared_ptr<UIDialog>>& widgets() const { return widgets_; }
  const std::vector<std::shared_ptr<IUIUpdate>>& children() const { return children_; }
  bool IsAniOpening = false;
  bool isLoadAsset() const { return isLoadAsset_; }
  // The open of this dialog failed after its packages were loaded: at dispose
  // the packages nobody counts any more (and not common) are let go.
  void SetReleaseUnusedOnDispose() { releaseUnusedOnDispose_ = true; }
  // Unloads and drops from the registry every handle whose use count is 0
  // and whose package is not common.
  static void ReleaseUnusedPackages(const std::vector<std::shared_ptr<platform::UIPackage>>& handles);

 protected:
  void SetOverrideAni(bool on) { overrideAni_ = on; }
  void OpenAni();

 private:
  static platform::Task<> FinishClose(std::weak_ptr<UIDialog> weak);
  void CountDown();

  std::vector<std::shared_ptr<IUIUpdate>> children_;
  std::vector<std::shared_ptr<UIDialog>> widgets_;
  // A set in order of adding: a handle is held once.
  std::vector<std::shared_ptr<platform::UIPackage>> packages_;
  bool overrideAni_ = false;
  bool isLoadAsset_ = false;
  bool holdsCount_ = false;  // the dialog holds one use count on each package
  bool releaseUnusedOnDispose_ = false;
  bool openArgumentGiven_ = false;
  bool openArgumentRefused_ = false;
  friend class UIStack;
  std::shared_ptr<platform::Task<>> closing_;
};

}  // namespace ui
