// The draw results: TenGoodsDialog reveals the results of ItemShowData one cell at a time
// (TenUpdateTime apart), stops for the new-hero notice on a result marked new, and offers to
// draw again with the same count. A skip jumps to the end; the next closes the dialog and
// starts the summoning screen's fly effect. TenGoodItem is the result cell.
//
//   auto results = co_await ui::UIHelper::OpenDialog<commerce::TenGoodsDialog>();
//   results->Assign(rewardCount, commerce::DrawCardHelper::PoolCount);
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "item/ItemWrapInfo.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace item {
class ItemShowData;
}

namespace commerce {

class DrawBtn;
class TenGoodsDialog;

// What the results need of the season activities, filled at start-up. Empty: a draw pool
// without a DrawPool row (an activity pool) neither shows a draw-again cost nor draws again.
struct TenGoodsServices {
  // The first draw pool of the running season (ActivityTemplateHelper.GetDrawPoolTable): the
  // activity whose season it is, the pool's cost pair and its draw limit.
  struct ActivityPool {
    std::int32_t activityId = 0;
    std::vector<std::int32_t> cost;
    std::int32_t maxNum = 0;
  };
  std::function<std::optional<ActivityPool>()> activityPool;
  // ActivityTemplateHelper.IsEnoughBuy: false after opening the purchase or item source dialog.
  std::function<bool(const std::vector<std::int32_t>& cost, std::int32_t count)> activityEnoughBuy;
  // ActivityTemplateHelper.DrawCard(activityId, pool, count, DrawUseNormal).
  std::function<void(std::int32_t activityId, std::int32_t pool, std::int32_t count)> activityDrawCard;

  static TenGoodsServices& Get();
  static void Reset() { Get() = TenGoodsServices{}; }
};

class TenGoodItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  std::string BindClassName() const override { return "TenGoodItem"; }
  void SetItem(const item::ItemWrapInfo& info, bool ShowNum, bool firstIn);
  void SetController(std::int32_t type);
  void IsNew(bool isNew);

  std::int32_t _itemId = 0;
  std::int32_t _itemNum = 1;
  platform::Controller* _state = nullptr;
  platform::GLoader* _item = nullptr;
};

class TenGoodsDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "TenGoodsDialog"; }
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { ClickSkip(); }

  void Assign(std::int32_t showNum, std::int32_t showNum2);
  void ClickSkip();
  void ClickMore();
  void ClickDefine();
  // Empties the reveal (the results of the next push start from the first cell).
  void Reset();
  void ShowMoreBtn();

  item::ItemShowData* _data = nullptr;
  std::int32_t _showIndex = 0;
  std::vector<std::int32_t> showIndex;
  float _updateTime = 0.6f;
  float _updateRecord = 0;
  std::int32_t _showNum = 0;
  std::int32_t _showNum2 = 0;
  bool _isPause = false;
  // Cells revealed so far (their "in" transition played), in order.
  std::vector<std::int32_t> revealed;

  platform::GList* _list = nullptr;
  platform::GButton* _skipBtn = nullptr;
  platform::GButton* _defineBtn = nullptr;
  std::shared_ptr<DrawBtn> _moreBtn;
  platform::Controller* _descShow = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::Controller* _poolType = nullptr;
  platform::Controller* _poolEnough = nullptr;

 private:
  void Show();
  void ShowList();
  void ShowDesc();
  void ShowPoolType();
  void JumpToEnd();
  void RenderCell(int index, platform::GObject* cell);
  std::size_t ResultCount() const;
  // The new-hero notice for a result; the reveal goes on (and the follow-up runs) when it closes.
  platform::Task<> ShowNewResult(std::int32_t itemId, std::function<void()> followUp, bool wait);
  // Opens the notices of the results still marked new, one after another.
  void ShowPendingNew();
  std::map<platform::GObject*, std::shared_ptr<TenGoodItem>> cells_;
};

}  // namespace commerce
