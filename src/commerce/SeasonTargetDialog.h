// The season target screen of an activity season: the season liveness reward track (one page of
// boxes at a time against the player's season liveness, with page buttons that show claimable
// boxes on other pages), one tab per target quest sub type with its completion and red dot, the
// chosen tab's target quests, the radar of the tabs' completion, the liveness medal, the
// player's season and the season pass button. From the world-map season on it has six tabs
// and a world-map tab; from the companion season on the treasure tab is the companion tab.
//
//   ui::UIHelper::OpenDialog<commerce::SeasonTargetDialog>(activity::ActParam(seasonId));
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "config/IRewardCampData.h"
#include "net/messages/quest.pb.h"
#include "ui/UIDialog.h"

namespace config {
class ActivityQuest;
class SeasonRewardCampData;
}  // namespace config
namespace platform {
class GGraph;
class GList;
class GLoader;
class GTextField;
}  // namespace platform
namespace widget {
class ButtonWithRedDot;
}  // namespace widget

namespace commerce {

class SeasonCommonRewardCamp;
class SeasonTabItem;
class SeasonTargetItem;

class SeasonTargetDialog : public ui::UIDialog {
 public:
  static constexpr const char* kName = "SeasonTargetDialog";
  // The radar's fill, line and centre colour.
  static constexpr float kRadarColor[4] = {0.4f, 0.14f, 0.98f, 0.2f};
  // The wrappers of list cells, by cell.
  using CellWraps =
      std::unordered_map<const platform::GObject*, std::pair<std::weak_ptr<platform::GObject>, std::shared_ptr<void>>>;

  SeasonTargetDialog();
  ~SeasonTargetDialog() override;

  std::string BindClassName() const override { return kName; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override { Assign(); }
  void OnUpdate() override;

  // The full refresh: medal, liveness page, tabs, task list, season pass, season, radar.
  void Assign();
  void OnBtnLeftClicked();
  void OnBtnRightClicked();
  void OnBtnZhanLingClicked();
  void OnBtnHelpClicked() {}
  void OnChooseListClick(int index);
  // The box at a track index (the track's empty start counts) is the liveness quest
  // questInfos[index + livenessIndex * nPageTabCount - 1].
  bool IsRewardCampReceived(const config::IRewardCampData* data, int index) const;
  void OnOnReceiveRewardCamp(const config::IRewardCampData* data, int index);
  bool IsMoreThanSlgSeason() const;
  bool IsMoreThanBeautySeason() const;

  // The tab names of the player's layout.
  const std::vector<std::string>& TabNames() const;
  // The active tab list and its item count.
  platform::GList* ChooseList() const;
  int TabCount() const;
  // The tab title: name and completion, "养成(50%)".
  std::string TabTitle(int index) const;
  // The liveness quest of a track index; null past the list.
  const pbproto::QuestInfo* BoxQuest(int index) const;

  std::int32_t _seasonId = 0;
  std::vector<pbproto::QuestSubType> curSubTypeList;
  int chooseIndex = 0;
  std::vector<pbproto::QuestInfo> taskList;
  std::vector<pbproto::QuestInfo> questInfos;
  std::int32_t nPageTabCount = 0;
  std::int32_t livenessIndex = 0;
  std::vector<const config::ActivityQuest*> livenessList;
  bool isInit = false;

  platform::Controller* _state = nullptr;
  platform::GLoader* _icon = nullptr;
  platform::Controller* _Season4 = nullptr;
  platform::Controller* _zhanLingState = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _btnZhanLing;
  std::shared_ptr<widget::ButtonWithRedDot> _btnLeft;
  std::shared_ptr<widget::ButtonWithRedDot> _btnRight;
  platform::GList* _chooseList = nullptr;
  platform::GList* _chooseListS4 = nullptr;
  platform::GList* _taskList = nullptr;
  std::shared_ptr<SeasonCommonRewardCamp> _rewardCamp;
  platform::GGraph* _percentSprite = nullptr;
  platform::GGraph* _percentSpriteS4 = nullptr;
  platform::GTextField* _title1 = nullptr;
  platform::GObject* _btnHelp = nullptr;
  platform::GObject* _backBtn = nullptr;

 private:
  void RefreshIcon();
  void RefeshLivenessList();
  void RefreshLiveness(std::int32_t first, std::int32_t end);
  void RenderTab(int index, platform::GObject* item);
  void RefreshTaskList();
  void RenderTask(int index, platform::GObject* item);
  void RefreshZhanLing();
  void RefreshRadar();

  // The boxes the track shows; the previous page's are kept until the track has let them go.
  std::vector<std::unique_ptr<config::SeasonRewardCampData>> boxes_;
  CellWraps tabWraps_;
  CellWraps taskWraps_;
};

}  // namespace commerce
