// The season gift page of the new-hero promotion: one star-gift cell per Group of the season's
// hero gift table (the free gift of that star level and its paid gift), drawn again when the pay
// counts change and filled again when the page is reopened.
//
//   ui::UIHelper::OpenDialog<activity::NewHeroGiftTemplate>("NewHeroGiftTemplate", std::any(activity::ActParam(11))).Forget();
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activity/TemplateDialog.h"
#include "config/ActivityHeroGift.h"

namespace platform {
class GComponent;
class GList;
class GObject;
}  // namespace platform

namespace activity {

class TemplateHeroGiftItem;

class NewHeroGiftTemplate : public TemplateDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "NewHeroGiftTemplate"; }
  // Loads the goods table the gift cells price from, then the template step.
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void ReOpen(const Args& args) override;
  void OnUpdate() override;

  // Fills the page from the current season's hero gift table: the rows of each Group, groups in
  // the order the table first names them.
  void Assign();

  // The tier the first showing after an opening scrolls to: the first whose paid gift (the
  // group's second row) is unbought and whose star value is reached; none: tier 0.
  // `bought(row)` answers how often the row's goods were bought.
  static int TargetTier(const std::vector<std::vector<config::ActivityHeroGift>>& groups, std::int32_t heroStar,
                        const std::function<std::int32_t(const config::ActivityHeroGift&)>& bought);

  platform::GComponent* _widget = nullptr;
  platform::GList* _list = nullptr;
  // Copies of each group's rows: a reload of the season tables under the open page leaves them whole.
  std::vector<std::vector<config::ActivityHeroGift>> _groups;
  // The first scroll after opening or reopening was done.
  bool _init = false;

 private:
  void RenderGroup(int index, platform::GObject* cell);
  std::map<platform::GObject*, std::shared_ptr<TemplateHeroGiftItem>> _cells;
};

}  // namespace activity
