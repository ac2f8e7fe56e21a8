// The recommended hero teams, by tab: each row (RecommendItem) shows its heroes, greyed until
// ever owned, the collection bar, the collection reward with its claim button and red dot, and
// a description that the row expands. A tab shows a red dot while one of its teams can be
// claimed; tabs without teams for this season are hidden and the dialog opens on the first
// tab that has teams. The claim's reward and the claimed mark arrive by push.
//
//   hero::OpenDialogByName("RecommendDialog").Forget();   // the hero bag's recommend button
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace config {
struct HeroRecommend;
}

namespace hero {

// One team row ("ui://Role/Unit_GroupCamp").
class RecommendItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Role/Unit_GroupCamp";
  static constexpr float CollapsedWidth = 810;
  static constexpr float CollapsedHeight = 280;
  static void Register();
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RecommendItem"; }

  void Assign(std::int32_t id);
  void Init();
  void Show();
  void ShowRoleList();
  void ShowBar();
  void ShowReward();
  void ShowTitle();
  void ShowState();
  void ShowDesc();
  void ShowRewardIcon();
  void RenderRoleIcon(int index, platform::GObject* item);
  void ClickGet();
  void ClickArrow();

  // The progress of the row's team: heroes ever owned, all owned, claimed.
  std::size_t OwnedCount() const;
  bool IsComplete() const { return OwnedCount() >= _roleIdList.size(); }
  bool IsClaimed() const;

  platform::GList* roleList = nullptr;
  platform::GLoader* reddot = nullptr;
  platform::GTextField* barNum = nullptr;
  platform::GProgressBar* bar = nullptr;
  platform::GLoader* icon = nullptr;
  platform::GTextField* num = nullptr;
  platform::Controller* state = nullptr;
  platform::Controller* rewardState = nullptr;
  platform::GButton* btnReward = nullptr;
  platform::GTextField* title = nullptr;
  platform::GTextField* desc = nullptr;
  platform::GButton* btnArrow = nullptr;

  std::int32_t _recommendTeamId = 0;
  std::vector<std::int32_t> _roleIdList;
  // Belongs to the cell: a reused cell stays as the player left it.
  bool _isExpend = false;

 private:
  const config::HeroRecommend* Row() const;
};

class RecommendDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "RecommendDialog"; }
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { ClickClose(); }

  // The rows of the selected tab, in table order, then the list and the tabs drawn again.
  void OnClickTab();
  void ShowList();
  void ShowTab();
  void CheckRedDot();
  void RendererItem(int index, platform::GObject* item);
  void ClickClose() { Close(); }
  // Selects a tab (-1: none) and lists its rows, as a tap on its button does.
  void SelectTab(int index);
  int SelectedTab() const { return _selectedTab; }

  platform::GList* list = nullptr;
  platform::GList* btnList = nullptr;
  platform::GButton* backBtn = nullptr;

  // The ids of the selected tab's recommendation rows, made on each tab change; each cell looks its
  // row up by id, so a reload of the table is read afresh.
  std::vector<std::int32_t> _tableIds;
  platform::GButton* tabBtn = nullptr;
  int notEmptyIndex = -1;

 private:
  int _selectedTab = -1;
};

}  // namespace hero
