// The draw-result reveal shared by the draw activities: GachaAwardDialog shows the result cells
// one by one, TenUpdateTime apart, and can be skipped (a first skip shows every cell, the next
// closes). What each cell, the summary part and the draw-again button show is left to three
// callbacks of the feature that opens it. AliceGetRewardDialog is the same dialog with its own
// row and package (the dream-tree draw opens it).
//
//   auto dialog = co_await ui::UIHelper::OpenDialog<activity::AliceGetRewardDialog>();
//   if (dialog) dialog->Assign(ids, fillCell, fillSummary, setDrawAgain);
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace commerce {
class DrawBtn;
class TenGoodItem;
}  // namespace commerce

namespace activity {

// Fills cell `item`, which shows result `index` whose id is `id`.
using ShowGachaAward = std::function<void(commerce::TenGoodItem& item, std::int32_t index, std::int32_t id)>;
// Fills the summary: `item` is the dialog's root component, `ids` every result id.
using ShowGachaDesc = std::function<void(platform::GComponent* item, const std::vector<std::int32_t>& ids)>;
// Sets up the draw-again button.
using ShowGachaDrawBtn = std::function<void(commerce::DrawBtn& btn)>;

class GachaAwardDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "GachaAwardDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { ClickSkip(); }

  // Stores the ids and the callbacks, plays the one- or ten-draw sound and starts the reveal
  // (again from the first cell when a reveal is running).
  void Assign(std::vector<std::int32_t> showInfos, ShowGachaAward showLoader, ShowGachaDesc showDesc,
              ShowGachaDrawBtn showDrawBtn);
  // Every cell at once; closes when every cell is already shown.
  void ClickSkip();

  ShowGachaAward _showLoader;
  ShowGachaDesc _showDesc;
  ShowGachaDrawBtn _showDrawBtn;
  float _updateTime = 0.6f;
  std::int32_t _showIndex = 0;
  float _updateRecord = 0;
  std::vector<std::int32_t> _ShowInfos;
  bool assigned = false;

  platform::GList* _list = nullptr;
  platform::GButton* _skipBtn = nullptr;
  std::shared_ptr<commerce::DrawBtn> _moreBtn;

 private:
  void BeginReveal();
  void ShowList();
  void RenderCell(int index, platform::GObject* cell);
  std::int32_t Count() const { return static_cast<std::int32_t>(_ShowInfos.size()); }
  std::map<platform::GObject*, std::shared_ptr<commerce::TenGoodItem>> cells_;
};

// The dream-tree draw's reveal: its own row and package, nothing else of its own.
class AliceGetRewardDialog : public GachaAwardDialog {
 public:
  std::string BindClassName() const override { return "AliceGetRewardDialog"; }
};

}  // namespace activity
