// The arena's main screen: the countdown of the arena state, the free challenges or the ticket
// cost, the ticket counter, the score ranking with the player's own row, the daily milestone
// track, the fight records with their red dot and the buttons to the challenge list, line-up,
// rewards, pass, shop and servers. It polls the arena, money, hero and pass nodes each frame.
//
//   ui::UIHelper::OpenDialog<contest::ArenaDialog>("ArenaDialog").Forget();
//   dialog->JumpIndex("1");   // the challenge list, when the check passes without a question
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "contest/arena/CommonRewardCamp.h"
#include "item/SystemJumpHelper.h"
#include "net/messages/combat.pb.h"
#include "net/messages/rank.pb.h"
#include "platform/tasks/Task.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GButton;
class GList;
class GTextField;
}  // namespace platform
namespace widget {
class ButtonWithRedDot;
class MoneyResItem;
class TimeFieldCountDown;
class UnitConsumeAsset;
}  // namespace widget

namespace contest {

class ArenaData;

class ArenaDialog : public ui::UIDialog, public item::IJumpIndexDialog {
 public:
  static constexpr const char* DialogName = "ArenaDialog";

  std::string BindClassName() const override { return "ArenaDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  // "1": the challenge list when the check passes with no tips; "2": the fight records.
  void JumpIndex(const std::string& index) override;

  void RefreshInfo();
  void RequestRank();
  void OnRankAnswer();
  void RequestRecords();
  void OnRecords(const std::vector<pbproto::CombatRecordInfo>& list);
  void SetBattlePassRedDot();
  void SetGroupRedDot();
  void OnClickChallenge();
  platform::Task<> OpenRecords();
  platform::Task<> OpenGroup();
  platform::Task<> OpenAwards();

  platform::GButton* _btnBack = nullptr;
  platform::GButton* _btnHelp = nullptr;
  platform::GButton* _btnChallenge = nullptr;
  platform::GButton* _btnAwards = nullptr;
  platform::GButton* _btnGroup = nullptr;
  platform::GButton* _btnPass = nullptr;
  platform::GButton* _btnShop = nullptr;
  platform::GButton* _serverbtn = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _btnRecord;
  platform::GTextField* _txtFreeCount = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  std::shared_ptr<widget::UnitConsumeAsset> _challengeCost;
  widget::MoneyResItem* _moneyRes = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _ctrlChallenge = nullptr;
  platform::Controller* _challengeRedDot = nullptr;
  platform::Controller* _groupRedDot = nullptr;
  platform::Controller* _battlePassRedDot = nullptr;
  platform::GList* _rankList = nullptr;
  platform::GObject* _myRankItem = nullptr;
  std::shared_ptr<CommonRewardCamp> _rewardCamp;

  ArenaData* arenaData = nullptr;
  pbproto::RankType rankType = pbproto::RankType::RankArenaScore;
  std::vector<pbproto::RankInfo> rankListData;
  std::shared_ptr<const pbproto::RankInfo> myRankData;
  std::vector<pbproto::CombatRecordInfo> combatRecordInfos;
  // Ranking answers shown (the demo waits for the first).
  int rankAnswers = 0;

 private:
  std::vector<const config::IRewardCampData*> _milestones;
};

}  // namespace contest
