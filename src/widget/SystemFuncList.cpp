/*
 * Shows the features of one layout group as list cells, optionally ending in an extra cell that
 * folds and unfolds the rest. FetchData fills _data with handlers, a visibility and fold filter
 * copies some into _finals, and the list then asks OnProviderItem and OnRenderItem for cells by
 * index into _finals. So _finals must be complete before SetItemCount runs, and Setup must come
 * before the first Refresh. SysFuncList_MainLeft folds by entry count instead of HideWay and
 * stores the fold state.
 */
#include "widget/SystemFuncList.h"

#include "ui/UIDialogManager.h"

#include <algorithm>

#include "config/SystemUnlock.h"
#include "core/LocalStorage.h"
#include "player/UserLocalStorageHelper.h"
#include "unlock/PlatformTagHelper.h"
#include "unlock/SysFuncHelper.h"
#include "unlock/SystemUnlockHelper.h"
#include "widget/SysFuncButton.h"

namespace widget {

namespace detail_SystemFuncList {
// A null handler or one without a config row counts as not visible, so code working on filtered
// entries reads Config() without checking again.
bool Visible(const SystemFuncList::Handler& h) {
  const config::SystemUnlock* row = h ? h->Config() : nullptr;
  if (!row) return false;
  return unlock::PlatformTagHelper::CheckPlatformTag(static_cast<std::int32_t>(row->Tag()), true) && !h->IsHide();
}
}  // namespace detail_SystemFuncList

void SystemFuncList::Setup(std::int32_t groupID, std::function<void(SystemFuncList&)> onRefresh) {
  _groupID = groupID;
  OnRefresh = std::move(onRefresh);
  if (!Content()) return;
  Content()->SetItemRenderer([this](int index, platform::GObject* item) { OnRenderItem(index, item); });
  Content()->SetItemProvider([this](int index) { return OnProviderItem(index); });
}

void SystemFuncList::FetchData(bool loadConfigRightNow) {
  _data.clear();
  for (const config::SystemUnlock* row : unlock::SystemUnlockHelper::GetLayoutGroupDatas(_groupID)) {
    auto handler = unlock::SysFuncHelper::GetFuncImplt(row);
    if (!handler) continue;
    if (loadConfigRightNow) handler->LoadConfig(true);
    _data.push_back(std::move(handler));
  }
}

void SystemFuncList::SetItemCount() {
  if (!Content()) return;
  // The extra cell sits at index _finals.size() and has its own component, so its place moves with
  // the entry count; the list is emptied first rather than resized in place.
  if (_hasMoreBtn) Content()->SetNumItems(0);
  Content()->SetNumItems(static_cast<int>(_finals.size()) + (_hasMoreBtn ? 1 : 0));
}

void SystemFuncList::Refresh(bool loadConfigRightNow) {
  FetchData(loadConfigRightNow);
  // FetchData replaced _data but not _finals, so the handlers shown until now can still be reached
  // here to release their buttons.
  for (const Handler& h : _finals) {
    if (h) h->BindButton(nullptr);
  }
  _finals.clear();
  for (const Handler& h : _data) {
    // _moreGoShowAll true means folded: the next press shows all. Folded, an entry with HideWay 0
    // stays and one with HideWay 1 is left out.
    const bool unfolded = !_hasMoreBtn || !_moreGoShowAll || h->Config()->HideWay < 1;
    if (unfolded && detail_SystemFuncList::Visible(h)) _finals.push_back(h);
  }
  SetItemCount();
  if (OnRefresh) OnRefresh(*this);
}

std::string SystemFuncList::OnProviderItem(int index) const {
  // With 5 entries, index 5 is the extra cell and 0 to 4 are features; OnRenderItem relies on the
  // same split.
  if (_hasMoreBtn && index == static_cast<int>(_finals.size())) return _moreBtnUrl;
  if (index >= 0 && index < static_cast<int>(_finals.size())) {
    const config::SystemUnlock* row = _finals[static_cast<std::size_t>(index)]->Config();
    if (row && !row->BtnComp.empty()) return row->BtnComp;
  }
  return Content() ? Content()->DefaultItem() : std::string();
}

void SystemFuncList::OnRenderItem(int index, platform::GObject* item) {
  if (_hasMoreBtn && index == static_cast<int>(_finals.size())) {
    _moreBtn.reset();
    if (auto* more = dynamic_cast<MoreBtn*>(item)) {
      _moreBtn = more->weak_from_this();
      more->SetClickCallback([this] { OnMoreCallback(); });
      more->SetGoShowAll(_moreGoShowAll);
    }
    return;
  }
  auto* button = dynamic_cast<SysFuncButton*>(item);
  if (!button || index < 0 || index >= static_cast<int>(_finals.size())) return;
  // Bind unbinds the cell's previous handler: a recycled cell serves one feature.
  button->Bind(_finals[static_cast<std::size_t>(index)]);
  if (_itemFunc) _itemFunc(*button);
}

void SystemFuncList::SetMoreBtn(bool showAll, const std::string& url) {
  _hasMoreBtn = true;
  _moreGoShowAll = showAll;
  _moreBtnUrl = url;
}

void SystemFuncList::OnMoreCallback() {
  // The flag flips before Refresh, which filters by it; the red point comes last so that it lands
  // on the button rendered by then.
  _moreGoShowAll = !_moreGoShowAll;
  Refresh(false);
  RefreshMoreBtn();
}

MoreBtn* SystemFuncList::RenderedMoreBtn() const {
  auto more = _moreBtn.lock();
  return more && !more->IsDisposed() ? dynamic_cast<MoreBtn*>(more.get()) : nullptr;
}

void SystemFuncList::RefreshMoreBtn() {
  if (MoreBtn* more = RenderedMoreBtn()) more->SetRedPoint(_moreGoShowAll && HasRedPoint());
}

bool SystemFuncList::IsDirty() const {
  // Checks _data, not _finals, so a change in a hidden or folded entry also triggers a refresh.
  return std::any_of(_data.begin(), _data.end(), [](const Handler& h) { return h && h->IsDirty; });
}

bool SystemFuncList::HasRedPoint() const {
  return std::any_of(_data.begin(), _data.end(), [](const Handler& h) { return h && !h->IsHide() && h->RedPointValue(); });
}

void SystemFuncList::Update() {
  UIObjectWrap::Update();
  if (IsDirty()) {
    Refresh(false);
    RefreshMoreBtn();
  }
}

SysFuncButton* SystemFuncList::GetButton(config::SystemUnlockID unlockID) const {
  if (!Content()) return nullptr;
  for (std::size_t i = 0; i < _finals.size(); ++i) {
    const config::SystemUnlock* row = _finals[i]->Config();
    if (row && row->ID() == unlockID) return dynamic_cast<SysFuncButton*>(Content()->GetItemAt(static_cast<int>(i)));
  }
  return nullptr;
}

// ---- SysFuncList_MainLeft ----

void SysFuncList_MainLeft::Refresh(bool loadConfigRightNow) {
  FetchData(loadConfigRightNow);
  // Fills ShowFunc and settles the fold flag, both read below. With 20 visible entries, a folded
  // list gets 13 feature cells plus the extra one, 14 in all.
  SetMoreBtn();
  _finals = ShowFunc;
  if (_hasMoreBtn && _moreGoShowAll && _finals.size() > static_cast<std::size_t>(ShowMiniBtnCount))
    _finals.resize(ShowMiniBtnCount);
  SetItemCount();
  if (OnRefresh) OnRefresh(*this);
}

void SysFuncList_MainLeft::SetMoreBtn() {
  ShowFunc.clear();
  for (const Handler& h : _data) {
    if (detail_SystemFuncList::Visible(h)) ShowFunc.push_back(h);
  }
  bool wish = player::UserLocalStorageHelper::GetInt(Key, 0) == 1;
  for (std::size_t i = ShowMiniBtnCount - 1; i < ShowFunc.size(); ++i) {
    const std::string seenKey = std::string(Key) + "_" + ShowFunc[i]->Config()->Name;
    // An entry reached here without a seen mark turns wish off, so a new feature makes the list
    // start unfolded. The mark written next limits this to one time.
    if (player::UserLocalStorageHelper::GetInt(seenKey, 0) == 0) wish = false;
    player::UserLocalStorageHelper::SetInt(seenKey, 1, core::DataValidityType::Permanent);
  }
  // wish counts only when the button is first set up; later refreshes keep the current fold state
  // unless 13 or fewer entries remain.
  if (isInitMoreBtn) {
    if (ShowFunc.size() <= static_cast<std::size_t>(ShowMiniBtnCount)) DispposeMoreBtn();
  } else if (ShowFunc.size() > static_cast<std::size_t>(ShowMiniBtnCount)) {
    SystemFuncList::SetMoreBtn(wish, "ui://Common/Btn_More");
    isInitMoreBtn = true;
  }
}

void SysFuncList_MainLeft::DispposeMoreBtn() {
  _hasMoreBtn = false;
  _moreGoShowAll = false;
  _moreBtnUrl.clear();
  _moreBtn.reset();
}

void SysFuncList_MainLeft::OnMoreCallback() {
  // The base call flips the flag, so the value is saved after it.
  SystemFuncList::OnMoreCallback();
  player::UserLocalStorageHelper::SetInt(Key, _moreGoShowAll ? 1 : 0, core::DataValidityType::Permanent);
}

bool SysFuncList_MainLeft::HasRedPoint() const {
  // The first 13 entries stay on screen when folded, so only later ones can have a red point out
  // of sight.
  for (std::size_t i = ShowMiniBtnCount; i < ShowFunc.size(); ++i) {
    if (ShowFunc[i]->RedPointValue()) return true;
  }
  return false;
}

int SystemFuncList::IndexOfTopDialog() const {
  const std::shared_ptr<ui::UIDialog> top = ui::UIDialogManager::Instance().GetUIStack().GetActiveStackTopDialog();
  if (!top) return -1;
  for (std::size_t i = 0; i < _finals.size(); ++i) {
    const config::SystemUnlock* row = _finals[i] ? _finals[i]->Config() : nullptr;
    if (row && row->Dialog == top->dialogName) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace widget
