/*
 * Shows a list either folded to a set count or in full, with a button that switches between the
 * two. SetShowParam and SetItemCount store the state, and ShowItems turns it into the list's item
 * count and height. SetShowParam does not redraw, so call it before SetItemCount.
 */
#include "widget/MoreExtList.h"

#include <algorithm>
#include <memory>

#include "platform/uitk/UIObjectFactory.h"
#include "widget/SysFuncButton.h"

namespace widget {

void MoreExtList::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<MoreExtList>(); });
}

void MoreExtList::ConstructFromResource() {
  list = platform::AsType<platform::GList>(GetChild("list"));
  btnMore = platform::AsType<MoreBtn>(GetChild("btnMore"));
  if (!btnMore) return;
  // The callback holds a weak pointer because the button is a child of this component; a strong
  // one would form a cycle and keep both alive.
  std::weak_ptr<platform::GObject> weak = weak_from_this();
  btnMore->SetClickCallback([weak] {
    if (auto self = std::dynamic_pointer_cast<MoreExtList>(weak.lock())) self->OnMoreBtnClick();
  });
}

void MoreExtList::SetItemProvider(platform::GList::ItemProvider itemProvider) {
  if (list) list->SetItemProvider(std::move(itemProvider));
}

void MoreExtList::SetBtnUrl(const std::string& btnUrl) {
  _itemBtnUrl = btnUrl;
  if (!list) return;
  if (_itemBtnUrl.empty()) {
    list->SetItemProvider(nullptr);
    return;
  }
  std::weak_ptr<platform::GObject> weak = weak_from_this();
  // The provider reads _itemBtnUrl on each call, so it follows the current address.
  list->SetItemProvider([weak](int index) {
    auto self = std::dynamic_pointer_cast<MoreExtList>(weak.lock());
    return self ? self->OnItemProvider(index) : std::string();
  });
}

std::string MoreExtList::OnItemProvider(int) const { return _itemBtnUrl; }

void MoreExtList::SetShowParam(bool showAll, int showCount) {
  _moreGoShowAll = showAll;
  _showCount = std::max(showCount, 0);
  if (btnMore) btnMore->SetGoShowAll(_moreGoShowAll);
}

// Folded at 3, a total of 10 shows 3 items and a total of 2 shows 2.
void MoreExtList::ShowItems() {
  if (!list) return;
  // A fold wider than the total shows the total: no item beyond the data.
  list->SetNumItems(_moreGoShowAll ? std::min(_showCount, _totalCount) : _totalCount);
  list->ResizeToFit();
}

void MoreExtList::SetItemCount(int totalCount) {
  _totalCount = std::max(totalCount, 0);
  ShowItems();
  if (btnMore) btnMore->SetVisible(_totalCount > 1);
  SetVisible(_totalCount > 0);
}

void MoreExtList::OnMoreBtnClick() {
  // True means folded, with the button offering to show all.
  _moreGoShowAll = !_moreGoShowAll;
  if (btnMore) btnMore->SetGoShowAll(_moreGoShowAll);
  ShowItems();
}

}  // namespace widget
