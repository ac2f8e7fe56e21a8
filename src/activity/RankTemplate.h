// The season ranking page: asks the server for the ranking of the page's rank type (the extra id
// picks it), then shows the top three on podium crowns, the whole list with empty places for the
// top places nobody holds (Top3Limit), the player's own row and rank, the reward tiers of the
// rank type, the reward of the player's own place (else the participation reward) and, once play
// is over by the server clock, the claim button. Every list comes from the pushes.
// RankTemplate2 is the same page under a second dialog name.
//
//   ui::UIHelper::OpenDialog<RankTemplate>("RankTemplate", std::any(ActParam(11, 0, 2)));
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/TemplateDialog.h"
#include "net/messages/rank.pb.h"

namespace config {
class ActivityRankAward;
class Rank;
}  // namespace config

namespace platform {
class GList;
}

namespace activity {

class TemplateRankCrown;
class TemplateRankItem;

class RankTemplate : public TemplateDialog {
 public:
  std::string BindClassName() const override { return "RankTemplate"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  platform::Task<bool> WaitReady() override;
  void OnOpen() override;
  void ReOpen(const Args& args) override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void InitData();
  void Show();
  void InitRankInfoList();
  void ShowRankCrown();
  void ShowList();
  void ShowMyRank();
  void ShowRankAward();
  void ShowMyRankAward();
  void ShowDefaultRank();
  void ShowGetBtn();
  void ShowTitle();
  void RefreshTab2();
  void ChangePage();
  void ClickGet();

  // The countdown end of a pawn-shop ranking: the close time T less "CloseAheadTime" while now
  // is before it, else less "EndAheadTime" while before that; nullopt keeps the host's.
  static std::optional<std::int64_t> PawnShopDeadline(std::int64_t closeTime, std::int64_t now,
                                                      std::optional<std::int64_t> closeAhead,
                                                      std::optional<std::int64_t> endAhead);

  pbproto::RankType RankType() const { return _rankType; }
  const std::vector<pbproto::RankInfo>& List() const { return _list; }
  // The ids of the reward tiers of the page's rank type in table order; the tier list looks each
  // row up when it draws it.
  const std::vector<std::int32_t>& AwardIds() const { return _awardIds; }
  // The season's reward tier of that id as its table holds it now; none when gone.
  static const config::ActivityRankAward* TierRow(std::int32_t seasonId, std::int32_t id);
  // The tier shown as the player's own reward, null for the participation reward or none.
  const config::ActivityRankAward* MyTier() const { return _myTier; }
  const std::vector<std::int32_t>& MyAward() const { return _myAward; }

  platform::GList* _rankList = nullptr;
  platform::GList* _rankAwardList = nullptr;
  std::shared_ptr<TemplateRankCrown> _player1, _player2, _player3;
  std::shared_ptr<TemplateRankCrown> _playerInfos[3];
  TemplateRankItem* _self = nullptr;
  platform::GTextField* _rank = nullptr;
  platform::Controller* _isShow = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _page = nullptr;
  platform::Controller* _page2 = nullptr;
  platform::GTextField* _txtHuntNum = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _tab2;
  platform::GButton* _getBtn = nullptr;
  platform::GList* _myAwardList = nullptr;

  std::int32_t ActivityId = 0;
  std::map<std::int32_t, std::string> ActivityTitles;

 private:
  std::vector<pbproto::RankInfo> _list;
  std::vector<std::int32_t> _awardIds;
  std::optional<pbproto::RankInfo> _myInfo;
  pbproto::RankType _rankType{};
  const config::Rank* _rankData = nullptr;
  std::int32_t _limitCount = 0;
  std::string _Top3LimitTip;
  const config::ActivityRankAward* _myTier = nullptr;
  std::vector<std::int32_t> _myAward;
};

class RankTemplate2 : public RankTemplate {
 public:
  std::string BindClassName() const override { return "RankTemplate2"; }
};

}  // namespace activity
