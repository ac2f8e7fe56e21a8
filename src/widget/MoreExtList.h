// A plain list that folds to its first few items behind a "more" button (the
// base scene's building panel fills it); not tied to feature entries. The
// component class of "ui://Slb_Common/Unit_MoreExt_List".
//
//   widget::MoreExtList::Register();
//   ext->SetItemRenderer<platform::GButton>([](int i, platform::GButton* b) { b->SetTitle(names[i]); });
//   ext->SetShowParam(true, 3);   // folded: 3 items, the button offers the rest
//   ext->SetItemCount(10);
#pragma once

#include <functional>
#include <string>

#include "platform/uitk/GList.h"
#include "platform/uitk/GObject.h"

namespace widget {

class MoreBtn;

class MoreExtList : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://Slb_Common/Unit_MoreExt_List";
  static void Register(const std::string& url = kUrl);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "MoreExtList"; }

  // The inner list's renderer, called for items of class T only.
  template <class T>
  void SetItemRenderer(std::function<void(int, T*)> itemRenderer) {
    if (!list) return;
    list->SetItemRenderer([r = std::move(itemRenderer)](int index, platform::GObject* item) {
      if (auto* t = dynamic_cast<T*>(item)) r(index, t);
    });
  }
  void SetItemProvider(platform::GList::ItemProvider itemProvider);
  // Every item is made from `btnUrl`; the empty text goes back to the list's default item.
  void SetBtnUrl(const std::string& btnUrl);
  void SetShowParam(bool showAll, int showCount);
  // Folded: showCount items (at most the total); unfolded: all. The button shows
  // only for more than one item, the component only for at least one.
  void SetItemCount(int totalCount);
  std::string OnItemProvider(int index) const;
  void OnMoreBtnClick();
  bool Folded() const { return _moreGoShowAll; }

  platform::GList* list = nullptr;
  MoreBtn* btnMore = nullptr;

 private:
  void ShowItems();
  bool _moreGoShowAll = false;
  int _showCount = 1;
  int _totalCount = 0;
  std::string _itemBtnUrl;
};

}  // namespace widget
