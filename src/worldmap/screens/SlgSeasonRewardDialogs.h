// The map season's settlement: the settlement screen (SlgSeasonStageRewardDialog: before the
// settlement time the clan's summary and the conditions; after it the condition reached, the four
// reward classes with their members, the player's own reward to claim, and the leader's placing of
// members), the reward popup of one condition (SlgSeasonRewardDialog), the clan's summary widget
// (SlgSeasonClanInfo) and its popup of held castles by level (FactionTip).
//
//   ui::UIHelper::OpenDialog<mapscreens::SlgSeasonStageRewardDialog>().Forget();
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/messages/slgterritory.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace clan {
class ClanFlag;
}
namespace config {
class SlgFinalizationAward;
class SlgFinalizationCondition;
}  // namespace config
namespace pbproto {
class ClanInfo;
}
namespace platform {
class Controller;
}
namespace widget {
class IdNumItemList;
class MoneyResWidget;
class TimeFieldCountDown;
}  // namespace widget

namespace mapscreens {

// A reached condition with its award rows, in table order: page i shows row i, class c is row c - 1.
struct SeasonConditionRows {
  const config::SlgFinalizationCondition* condition = nullptr;
  std::vector<const config::SlgFinalizationAward*> awards;
  // The row of class `cls`; none for a class outside 1 to 4 or past the last row.
  const config::SlgFinalizationAward* OfClass(std::int32_t cls) const;
  // The row of page `page`; none past the last row.
  const config::SlgFinalizationAward* OfPage(int page) const;
  // The condition and its rows from the current world-map version; none for an unknown id.
  static std::optional<SeasonConditionRows> Read(std::int32_t conditionId);
};

// The popup of held castles by level: one row per level, "LevelCastle" with the count of castles
// and their summed influence.
class FactionTip : public ui::UIObjectWrap<platform::GComponent> {
 public:
  struct factionData {
    std::string title;
    std::int32_t count = 0;
    std::int64_t factionCount = 0;
  };
  void DescribeFields(ui::BindFieldList& f) override { f.Control("_list", _list, "GList"); }
  std::string BindClassName() const override { return "FactionTip"; }
  void InitComponent() override;
  // Castles without influence are left out.
  void Assign(const std::vector<pbproto::SlgTerritoryCastleUnitDetailInfo>& castles);

  platform::GList* _list = nullptr;
  std::map<std::int32_t, factionData> _data;
  std::vector<std::int32_t> keyLst;
};

// The summary of the player's clan: flag, name, influence, the player's grade and whether a
// central castle is held; `_tip` opens the castles' popup.
class SlgSeasonClanInfo : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgSeasonClanInfo"; }
  void InitComponent() override;
  // clanInfo null: no clan (page 1).
  void Assign(const pbproto::ClanInfo* clanInfo, const std::vector<pbproto::SlgTerritoryCastleUnitDetailInfo>& castles);

  std::shared_ptr<clan::ClanFlag> _Flag;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _power = nullptr;
  platform::GTextField* _pos = nullptr;
  platform::GTextField* _occupy = nullptr;
  platform::GButton* _tip = nullptr;
  platform::Controller* _clan = nullptr;
  std::shared_ptr<FactionTip> _tips;
  std::vector<pbproto::SlgTerritoryCastleUnitDetailInfo> _list;
};

// The rewards of one condition, by class.
class SlgSeasonRewardDialog : public ui::UIDialog {
 public:
  static constexpr int PageCount = 4;

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgSeasonRewardDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  // An unknown condition leaves the popup unfilled.
  void Assgin(std::int32_t conditionId);
  void ShowPage();

  platform::GComponent* _widget = nullptr;
  platform::Controller* _page = nullptr;
  platform::GObject* _item = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GButton* _backBtn = nullptr;
  std::shared_ptr<widget::IdNumItemList> _listReward;
  platform::GButton* pages[PageCount] = {};
  const config::SlgFinalizationCondition* _conditionCfg = nullptr;
  std::vector<const config::SlgFinalizationAward*> _awardCfg;
};

// The settlement screen of clan seasons.
class SlgSeasonStageRewardDialog : public ui::UIDialog {
 public:
  static constexpr int PageCount = 4;
  // The periods (pages of `_state`).
  enum class Period : int { Before = 0, Open = 1, NoClan = 2, NoCondition = 3, Closed = 4 };

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgSeasonStageRewardDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void Refresh();
  // The period now; the countdown is pointed at the next time.
  Period SetTime();
  void ShowData();
  void Allocate();
  void Claim();

  platform::Controller* _state = nullptr;
  platform::Controller* _page = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _Time;
  platform::GList* _list = nullptr;
  std::shared_ptr<SlgSeasonClanInfo> _tribe;
  platform::GComponent* _widget = nullptr;
  platform::GObject* _item = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GButton* _allocationBtn = nullptr;
  std::shared_ptr<widget::IdNumItemList> _reaward;
  platform::GList* _playList = nullptr;
  platform::GTextField* _myPostxt = nullptr;
  platform::GButton* _get = nullptr;
  std::shared_ptr<widget::IdNumItemList> _award;
  platform::GComponent* _myPos = nullptr;
  platform::Controller* _myState = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GButton* pages[PageCount] = {};
  const config::SlgFinalizationCondition* _conditionCfg = nullptr;
  std::vector<const config::SlgFinalizationAward*> _awardCfg;
  std::vector<const config::SlgFinalizationCondition*> _conditions;
  std::vector<pbproto::SlgFinalizationPlayer> _showPlayer;
  std::optional<pbproto::SlgFinalizationPlayer> meInfo;
  std::int32_t curClass = 0;

 private:
  std::optional<Period> _shown;
};

// Binds the settlement screen's cells to the package items of "SlgSeason".
void RegisterSeasonRewardCells();

}  // namespace mapscreens
