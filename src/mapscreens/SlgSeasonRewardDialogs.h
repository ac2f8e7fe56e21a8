// The map season's settlement: the settlement screen (SlgSeasonStageRewardDialog: before the
// settlement time the clan's summary and the conditions; after it the condition reached, the four
// reward classes with their members, the player's own reward to claim, and the leader's placing of
// members; SlgSeasonStageRewardDialogUnion the same for alliance seasons, with the members placed
// by the server and their ranks), the reward popup of one condition (SlgSeasonRewardDialog, by
// class; SlgSeasonRewardDialogUnion, by rank range), the summary widget of the clan or alliance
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
class SlgUnionDetailInfo;
}  // namespace pbproto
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
  // unionInfo null: no alliance or no details yet (page 1).
  void Assign(const pbproto::SlgUnionDetailInfo* unionInfo,
              const std::vector<pbproto::SlgTerritoryCastleUnitDetailInfo>& castles);

  std::shared_ptr<clan::ClanFlag> _Flag;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _power = nullptr;
  platform::GTextField* _pos = nullptr;
  platform::GTextField* _occupy = nullptr;
  platform::GButton* _tip = nullptr;
  platform::Controller* _clan = nullptr;
  std::shared_ptr<FactionTip> _tips;
  std::vector<pbproto::SlgTerritoryCastleUnitDetailInfo> _list;

 private:
  // Page 0 with the flag and name (keeps the castles); page 1 and false without a clan or alliance.
  bool ShowHead(bool has, const std::string& decoration, const std::string& name,
                const std::vector<pbproto::SlgTerritoryCastleUnitDetailInfo>& castles);
  // Influence, the player's grade and whether a central castle is held.
  void ShowFigures(const std::string& gradeName);
};

// What the two reward popups of one condition share: the condition's head and its award rows.
class SlgSeasonRewardPopupBase : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  // An unknown condition leaves the popup unfilled.
  void Assgin(std::int32_t conditionId);

  platform::GComponent* _widget = nullptr;
  platform::GObject* _item = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GButton* _backBtn = nullptr;
  const config::SlgFinalizationCondition* _conditionCfg = nullptr;
  std::vector<const config::SlgFinalizationAward*> _awardCfg;

 protected:
  virtual void ShowAwards() = 0;
};

// The rewards of one condition, by class (clan seasons).
class SlgSeasonRewardDialog : public SlgSeasonRewardPopupBase {
 public:
  static constexpr int PageCount = 4;

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgSeasonRewardDialog"; }
  void InitComponent() override;
  void ShowPage();

  platform::Controller* _page = nullptr;
  std::shared_ptr<widget::IdNumItemList> _listReward;
  platform::GButton* pages[PageCount] = {};

 protected:
  void ShowAwards() override;
};

// The rewards of one condition by rank range (alliance seasons): one rank-award row per award row.
class SlgSeasonRewardDialogUnion : public SlgSeasonRewardPopupBase {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgSeasonRewardDialogUnion"; }
  void InitComponent() override;

  platform::GList* _list = nullptr;

 protected:
  void ShowAwards() override;
};

// What the two settlement screens share: the periods, the condition list, the own entry and its claim.
class SlgSeasonSettlementBase : public ui::UIDialog {
 public:
  // The periods (pages of `_state`).
  enum class Period : int { Before = 0, Open = 1, NoClan = 2, NoCondition = 3, Closed = 4 };

  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void Refresh();
  // The period now; the countdown is pointed at the next time.
  Period SetTime();
  void Claim();

  platform::Controller* _state = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _Time;
  platform::GList* _list = nullptr;
  std::shared_ptr<SlgSeasonClanInfo> _tribe;
  platform::GComponent* _widget = nullptr;
  platform::GObject* _item = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GList* _playList = nullptr;
  platform::GTextField* _myPostxt = nullptr;
  platform::GButton* _get = nullptr;
  std::shared_ptr<widget::IdNumItemList> _award;
  platform::GComponent* _myPos = nullptr;
  platform::Controller* _myState = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  const config::SlgFinalizationCondition* _conditionCfg = nullptr;
  std::vector<const config::SlgFinalizationAward*> _awardCfg;
  // The conditions' ids in table order; the list looks each row up when it draws it, so a reload
  // of the version's condition table is read afresh.
  std::vector<std::int32_t> _conditions;
  std::vector<pbproto::SlgFinalizationPlayer> _showPlayer;
  std::optional<pbproto::SlgFinalizationPlayer> meInfo;

 protected:
  // The player is in the clan (alliance) of the variant.
  virtual bool InGroup() const = 0;
  // The clan (alliance) node changed this frame.
  virtual bool GroupChanged() const = 0;
  virtual void AskMembers() = 0;
  virtual void ShowSummary() = 0;
  virtual void ShowData() = 0;
  virtual void OpenConditionPopup(std::int32_t conditionId) = 0;
  virtual void RenderPlayer(const pbproto::SlgFinalizationPlayer& p, platform::GObject* cell);
  // The reached condition's head, meInfo, `_myState` and the own award; none without a condition row.
  std::optional<SeasonConditionRows> ShowSettledHead();

 private:
  std::optional<Period> _shown;
};

// The settlement screen of clan seasons: the leader places the clan's members into classes.
class SlgSeasonStageRewardDialog : public SlgSeasonSettlementBase {
 public:
  static constexpr int PageCount = 4;

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgSeasonStageRewardDialog"; }
  void InitComponent() override;
  void ShowData() override;
  void Allocate();

  platform::Controller* _page = nullptr;
  platform::GButton* _allocationBtn = nullptr;
  std::shared_ptr<widget::IdNumItemList> _reaward;
  platform::GButton* pages[PageCount] = {};
  std::int32_t curClass = 0;

 protected:
  bool InGroup() const override;
  bool GroupChanged() const override;
  void AskMembers() override;
  void ShowSummary() override;
  void OpenConditionPopup(std::int32_t conditionId) override;
};

// The settlement screen of alliance seasons: the server places the members; each shows its rank.
class SlgSeasonStageRewardDialogUnion : public SlgSeasonSettlementBase {
 public:
  std::string BindClassName() const override { return "SlgSeasonStageRewardDialogUnion"; }
  void ShowData() override;

 protected:
  bool InGroup() const override;
  bool GroupChanged() const override;
  void AskMembers() override;
  void ShowSummary() override;
  void OpenConditionPopup(std::int32_t conditionId) override;
  void RenderPlayer(const pbproto::SlgFinalizationPlayer& p, platform::GObject* cell) override;
};

// Binds the settlement screen's cells to the package items of "SlgSeason".
void RegisterSeasonRewardCells();

}  // namespace mapscreens
