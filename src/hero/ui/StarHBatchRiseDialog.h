// The batch star rise: every hero that can rise one star from the chosen star (4, else 5) gets
// its own share of material heroes and hero-card items; at 5 stars stacks of 5-star hero cards
// may also be composed. Each plan entry and composition is a row with a toggle; the player sees
// the summed cost of the rows switched on and sends one HeroStarUpRequest (IsBatch), which
// closes the dialog. Opened without arguments by the star rise's batch button.
//
//   ui::UIHelper::OpenDialog<hero::StarHBatchRiseDialog>().Forget();
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hero/data/StarRiseHelper.h"
#include "item/ItemWrapInfo.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace widget {
class UnitConsumeAsset;
}

namespace hero {

class StarHBatchRiseDialog : public ui::UIDialog {
 public:
  // One composition: `Compose` cards of one stack of hero-card items.
  class ItemCell {
   public:
    explicit ItemCell(item::ItemWrapInfo info) : WrapInfo(std::move(info)) {}
    item::ItemWrapInfo WrapInfo;
    bool willRise = true;
    std::optional<pbproto::CardStarUpParam> Request() const;
  };

  // A row of the list: the hero (or stack) before and after, its material, its toggle.
  class Item : public platform::GComponent, public ui::IBindable {
   public:
    static void Register(const std::string& url);
    void ConstructFromResource() override;
    const char* TypeName() const override { return "StarHBatchRiseDialog.Item"; }
    void DescribeFields(ui::BindFieldList& f) override;
    std::string BindClassName() const override { return "StarHBatchRiseDialog.Item"; }

    // A plan entry: a row that never showed one fills (index + 1) frames later.
    void Assign(int index, StarRiseCell* cell, std::function<void()> action);
    void Assign(ItemCell* itemCell, std::function<void()> action);
    void OnClicked();

    platform::GLoader* _from = nullptr;
    platform::GLoader* _to = nullptr;
    platform::GList* _list = nullptr;
    platform::GButton* _btn = nullptr;
    std::function<void()> OnClickAction;
    StarRiseCell* _cell = nullptr;
    ItemCell* _itemCell = nullptr;
    std::vector<std::string> _datas;

   private:
    void FillCell();
    void FillItemCell();
    void RenderMaterial(int index, platform::GObject* obj);
    bool filledOnce_ = false;
    int generation_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  };

  std::string BindClassName() const override { return "StarHBatchRiseDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override { Refresh(); }
  void OnClickMask() override { DoClose(); }
  void DoClose() { Close(); }

  void Refresh();
  void RefreshData();
  void RefreshItemData();
  void RefreshNeedItems();
  void CalNeedItems();
  int SetConsumeItems();
  void OnRenderItem(int index, platform::GObject* item);
  void OnClicked();

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _helpBtn = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GTextField* _title = nullptr;
  platform::Controller* _numItem = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _asset1;
  std::shared_ptr<widget::UnitConsumeAsset> _asset2;
  platform::Controller* _isMax = nullptr;
  platform::GList* _list = nullptr;
  platform::GList* _tabList = nullptr;

  std::int32_t _page = 0;
  std::int32_t _star = 0;
  std::unique_ptr<StarRiseData> _data;
  std::vector<StarRiseCell*> _dataList;
  std::vector<std::unique_ptr<ItemCell>> _cardList;
  std::map<std::int32_t, std::int64_t> _needItems;
  bool _checkItemsOK = false;
  int _finalItemCount = 0;

 private:
  std::unique_ptr<StarRiseData> Plan(std::int32_t star);
};

}  // namespace hero
