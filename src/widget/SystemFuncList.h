// The feature buttons of one layout group in a toolkit list, optionally ended
// by a "more" button that folds the list to its main entries. Every render binds
// the cell to the handler of its position (and only that one);
// SysFuncList_MainLeft is the main screen's left column, folded to 13 buttons.
//
//   auto list = ui::UIObjectWrap<platform::GList>::Create<widget::SystemFuncList>(glist);
//   list->Setup(2, nullptr);
//   list->Refresh(false);
//   list->Update();   // each frame: a lock change in the group refreshes
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/SystemUnlockID.h"
#include "platform/uitk/GList.h"
#include "ui/UIObjectWrap.h"
#include "unlock/DefaultSysFunc.h"

namespace widget {

class MoreBtn;
class SysFuncButton;

class SystemFuncList : public ui::UIObjectWrap<platform::GList> {
 public:
  using Handler = std::shared_ptr<unlock::DefaultSysFunc>;

  void Setup(std::int32_t groupID, std::function<void(SystemFuncList&)> onRefresh);
  virtual void Refresh(bool loadConfigRightNow);
  void FetchData(bool loadConfigRightNow);
  std::string OnProviderItem(int index) const;
  void OnRenderItem(int index, platform::GObject* item);
  void SetItemFunc(std::function<void(SysFuncButton&)> action) { _itemFunc = std::move(action); }
  void SetMoreBtn(bool showAll, const std::string& url);
  virtual void OnMoreCallback();
  void RefreshMoreBtn();
  bool IsDirty() const;
  virtual bool HasRedPoint() const;
  void Update() override;
  SysFuncButton* GetButton(config::SystemUnlockID unlockID) const;
  // The position of the first shown entry whose SystemUnlock row names the dialog on top of the
  // active dialog stack; -1 when none does (or nothing is on top).
  int IndexOfTopDialog() const;
  std::string BindClassName() const override { return "SystemFuncList"; }

  const std::vector<Handler>& FinaList() const { return _finals; }
  int Count() const { return static_cast<int>(_finals.size()); }
  bool HasMoreButton() const { return _hasMoreBtn; }
  bool MoreGoShowAll() const { return _moreGoShowAll; }
  // The rendered "more" button while the list still shows it, else null.
  MoreBtn* RenderedMoreBtn() const;

  std::function<void(SystemFuncList&)> OnRefresh;

 protected:
  void SetItemCount();

  std::int32_t _groupID = 0;
  std::vector<Handler> _data;
  std::vector<Handler> _finals;
  std::function<void(SysFuncButton&)> _itemFunc;
  bool _hasMoreBtn = false;
  std::string _moreBtnUrl;
  bool _moreGoShowAll = false;
  std::weak_ptr<platform::GObject> _moreBtn;
};

class SysFuncList_MainLeft : public SystemFuncList {
 public:
  static constexpr int ShowMiniBtnCount = 13;
  static constexpr const char* Key = "MainLeftMoreBtn";

  void Refresh(bool loadConfigRightNow) override;
  void SetMoreBtn();
  void DispposeMoreBtn();
  void OnMoreCallback() override;
  bool HasRedPoint() const override;
  std::string BindClassName() const override { return "SysFuncList_MainLeft"; }

  std::vector<Handler> ShowFunc;
  bool isInitMoreBtn = false;
};

}  // namespace widget
