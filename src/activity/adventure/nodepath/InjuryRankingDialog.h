// The stronghold monster's damage ranking: the first three players on crowns, the others in a
// list below, and the player's own row at the bottom, made up (rank -1, damage 0) when he is
// not ranked. The ranking comes whole from the monster's push; the screen neither asks for it
// nor sorts it. InjuryBossRankingDialog is the clan boss ranking screen under the adventure's
// own name.
//
//   auto d = co_await ui::UIHelper::OpenDialog<activity::InjuryRankingDialog>("InjuryRankingDialog");
//   d->Assign(&data.MonsterInfo->RankInfo);
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/saveaqiu.pb.h"
#include "social/rank/ClanBossRankDialog.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GButton;
class GComponent;
class GList;
class GObject;
}  // namespace platform
namespace social {
class ClanRankCrown;
class ClanRankItem;
}  // namespace social

namespace activity {

class InjuryRankingDialog : public ui::UIDialog {
 public:
  static constexpr const char* kRowUrl = "ui://Activity1023_SaveAQiu/Unit_SeasonPlayer";
  static constexpr const char* kSelfUrl = "ui://Activity1023_SaveAQiu/Unit_SeasonRankSelf";
  // The row classes of the ranking's package.
  static void RegisterComponents();

  std::string BindClassName() const override { return "InjuryRankingDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  // Keeps a copy of the ranking (none for null) and shows it.
  void Assign(const std::vector<pbproto::MonsterNodeAttackRankInfo>* ranking);

  std::vector<pbproto::MonsterNodeAttackRankInfo> _list;
  bool _hasList = false;
  int _topCount = 3;
  pbproto::MonsterNodeAttackRankInfo _myInfo;

  platform::GComponent* _widget = nullptr;
  social::ClanRankCrown* _player1 = nullptr;
  social::ClanRankCrown* _player2 = nullptr;
  social::ClanRankCrown* _player3 = nullptr;
  std::array<social::ClanRankCrown*, 3> _playerInfos{};
  platform::GList* _rankList = nullptr;
  social::ClanRankItem* _self = nullptr;
  platform::Controller* _isShow = nullptr;
  platform::Controller* _state = nullptr;
  platform::GButton* _btnBack = nullptr;

 private:
  void FindMyInfo();
  void ShowRanking();
  void RenderRankItem(int index, platform::GObject* item);
};

// Adds nothing to the clan boss ranking screen; nothing of the adventure opens it.
class InjuryBossRankingDialog : public social::ClanBossRankDialog {
 public:
  std::string BindClassName() const override { return "InjuryBossRankingDialog"; }
};

}  // namespace activity
