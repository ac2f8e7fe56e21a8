// Three small championship screens on the "ChampAward" package: the season's rewards in three tabs
// (ChampAwardPreviewDialog: score rank, knock-out placing, bet win-rate rank, each a list of
// RankAwardItemTemplate rows), every degree of the season with its score and reward
// (ChampDegreePreviewDialog, rows of UnitDegreeItem, highest score first) and the invitation shown
// before the knock-out to a player in the bracket (ChampInviteDialog: the own score rank, go to
// system jump 57). Each closes on its back or close button and on a tap outside it.
//
//   home::DialogByName::Open("ChampAwardPreviewDialog").Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/tasks/Task.h"
#include "ui/UIDialog.h"

namespace config {
class ChampDegreeReward;
class ChampRoundReward;
class RankAward;
}  // namespace config
namespace platform {
class GButton;
class GComponent;
class GList;
class GObject;
class GTextField;
}  // namespace platform
namespace widget {
class TimeFieldCountDown;
}

namespace contest {

// The pages of the award preview's tabs.
enum class ChampRankType : std::int32_t { Degree = 0, Round = 1, BetWinRate = 2 };

class ChampAwardPreviewDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "ChampAwardPreviewDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnClickMask() override { Close(); }

  // A tab tap: the page named by that tab's entry of ChampAwardPreviewPage.
  void OnTabClick(int index);
  void RenderItem(int index, platform::GObject* item);
  // The rows of the page on show.
  int PageCount() const;

  platform::GComponent* _witget = nullptr;
  platform::GList* _rankList = nullptr;
  platform::GList* _btnList = nullptr;
  platform::GButton* _btnBack = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  // The season whose rows the pages show; each page's rows are looked up in their table when
  // counted and when a row is drawn, so a reload between the two is read afresh.
  std::int32_t _season = 0;
  ChampRankType _currPage = ChampRankType::Degree;

 private:
  const std::vector<const config::RankAward*>& RankRows(ChampRankType page) const;
  const std::vector<const config::ChampRoundReward*>& RoundRows() const;
};

class ChampDegreePreviewDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "ChampDegreePreviewDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnClickMask() override { Close(); }

  platform::GComponent* _widget = nullptr;
  platform::GButton* _btnBack = nullptr;
  platform::GList* _rankList = nullptr;
  // The season and the ids of its degrees, highest score first; each row is looked up when drawn,
  // so a reload of the degree table between the counting and the drawing is read afresh.
  std::int32_t _season = 0;
  std::vector<std::int32_t> _ids;
};

class ChampInviteDialog : public ui::UIDialog {
 public:
  static constexpr std::int32_t kGoJump = 57;

  std::string BindClassName() const override { return "ChampInviteDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnClickMask() override { Close(); }
  void Go();

  platform::GComponent* _widget = nullptr;
  platform::GButton* _close = nullptr;
  platform::GButton* _goBtn = nullptr;
  platform::GTextField* _rank = nullptr;
  // Lives with the screen: a rank answer after it is gone is not shown.
  std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace contest
