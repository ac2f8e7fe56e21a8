// The mode line-up screens: the line-up screen with another edit data, hero
// source and fight for the glacier expedition (saved only when the fight is
// confirmed), the season's hero test (refused once the activity is about to
// close), mini-game 74's hero test (a local battle, no request) and the trial
// tower (its next floor's enemy buffs, the skip by power). Every one refuses
// to fight while a seat is empty.
//
//   auto trial = co_await ui::UIHelper::OpenDialog<modes::TrialGroupDialog>();
//   if (trial) trial->Assign(pbproto::BattleType::BattleTrial);
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modes/lineup/GroupDialog.h"
#include "net/messages/glacier.pb.h"

namespace modes {

class GlacierGroupDialog : public GroupDialog {
 public:
  std::string BindClassName() const override { return "GlacierGroupDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitView() override {}
  std::unique_ptr<IGroupOperateData> GenOperateData() override;
  void OnFightClicked() override;
  using GroupDialog::Assign;
  // The board cell whose battle event is fought.
  void Assign(const pbproto::GlacierCellInfo& cellInfo);
  void OnConfirm();

  std::optional<pbproto::GlacierCellInfo> _cellInfo;
};

class HeroTestGroupDialog : public GroupDialog {
 public:
  std::string BindClassName() const override { return "HeroTestGroupDialog"; }
  void InitView() override;
  std::unique_ptr<IGroupOperateData> GenOperateData() override;
  void OnFightClicked() override;
  std::vector<hero::HeroWrapInfo> GetWrapInfosWhenRefresh(std::int32_t raceType) override;
};

class MiniGameGroupDialog : public GroupDialog {
 public:
  static constexpr std::int32_t kMiniGameId = 74;

  std::string BindClassName() const override { return "MiniGameGroupDialog"; }
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void InitView() override;
  std::unique_ptr<IGroupOperateData> GenOperateData() override;
  void OnFightClicked() override;
  std::vector<hero::HeroWrapInfo> GetWrapInfosWhenRefresh(std::int32_t raceType) override;
  using GroupDialog::Assign;
  // The mini-game dialog entry (IMiniGameIn): the game and level, then the line-up.
  virtual void Assign(std::int32_t gameId, std::int32_t level);
  void OnBtnBackClicked();

  platform::GButton* _btnBack = nullptr;
  platform::GComponent* _resultPanel = nullptr;
  std::int32_t miniGameId = 0;
  std::int32_t miniGameLevel = 0;
  // The passed levels of mini-game 74.
  std::int32_t Level = 0;

 private:
  // The MapID of the next level's MiniGame74Level row; none (logged) without the row.
  std::optional<std::int32_t> NextLevelMap() const;
};

class TrialGroupDialog : public GroupDialog {
 public:
  std::string BindClassName() const override { return "TrialGroupDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Help() override;
  void InitView() override;
  std::unique_ptr<IGroupOperateData> GenOperateData() override;
  void OnFightClicked() override;
  void Refresh() override;
  void ShowTrial();
  void OnRenderBuff(int index, UnitBuff& item);

  platform::GList* _bufflist = nullptr;
  platform::GTextField* _trialname = nullptr;
  std::vector<std::int32_t> _buffIds;
  UnitBuff* _curShowItem = nullptr;

 private:
  std::vector<std::shared_ptr<UnitBuff>> _buffCells;
};

}  // namespace modes
