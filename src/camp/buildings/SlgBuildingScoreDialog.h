// The camp's building score: SlgBuildingScoreDialog shows the server's total with two lists of
// three rows (what the score is made of, and three capacity counts), and its march-team row opens
// SlgBuildingScoreTipsDialog with the power of each march-team barracks. Neither takes an argument
// nor refreshes itself while open.
//
//   ui::UIHelper::OpenDialog<ui::UIDialog>("SlgBuildingScoreDialog").Forget();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/tasks/Task.h"
#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GButton;
class GList;
class GTextField;
}  // namespace platform

namespace camp {

// One row of the score lists: a name, a value in the power format and, on page 1 of `_state`, a
// detail button that opens the march-team tips.
class UnitScoreListItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Slb_Common/UnitScoreListItem";
  static void Register(const std::string& url = Url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitScoreListItem"; }

  void Assign(const std::string& name, std::int64_t score, bool showDetail);
  void OnDetailBtnClick();

  platform::GTextField* _name = nullptr;
  platform::GTextField* _score = nullptr;
  platform::GButton* _detailBtn = nullptr;
  platform::Controller* _state = nullptr;
};

class SlgBuildingScoreDialog : public ui::UIDialog {
 public:
  SlgBuildingScoreDialog();
  std::string BindClassName() const override { return "SlgBuildingScoreDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  void OnShow() override;

  void Show();
  void ShowScore();
  void OnUnitScoreList1ItemRenderer(int index, platform::GObject* item);
  void OnUnitScoreList2ItemRenderer(int index, platform::GObject* item);

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GList* _scoreList1 = nullptr;
  platform::GList* _scoreList2 = nullptr;
  platform::GTextField* _score = nullptr;
  platform::GTextField* _name = nullptr;
  std::vector<std::string> strScores;
  std::vector<std::string> strQueuen;
};

class SlgBuildingScoreTipsDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "SlgBuildingScoreTipsDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  void OnShow() override;

  void ShowScore();

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _score1 = nullptr;
  platform::GTextField* _score2 = nullptr;
  platform::GTextField* _score3 = nullptr;
};

}  // namespace camp
