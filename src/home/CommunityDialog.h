// The community (game club) dialog: four pages (the club, a publishing subscription, a
// survey and an official group), each tied to quests of the game-club family; its tab
// dots, its claim button and the platform's club button on the club page. The
// neighbouring small entries: the online-reward claim and test (OnlineRewardHelper),
// the hero altar's and the artifact contract's entry handlers.
//
//   auto club = co_await ui::UIHelper::OpenDialog<home::CommunityDialog>();
//   bool show = home::OnlineRewardHelper::CanShowOnlineAward(agent);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "item/ItemWrapInfo.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"
#include "unlock/DefaultSysFunc.h"
#include "widget/ButtonWithRedDot.h"

namespace core {
class GameAgentBase;
}

namespace home {

// What these screens need of later features; empty slots answer neutrally.
struct CommunityServices {
  // BonusItem: the reward cell shows the item with its number and the state (2 claimable, 1 claimed, 0 other).
  std::function<void(platform::GObject& cell, const item::ItemWrapInfo& reward, int state)> showBonus;
  // ArtifactContractHelper.CheckAltarRedPoint(), and the contract node changed this frame.
  std::function<bool()> contractRedPoint;
  std::function<bool()> contractChanged;

  static CommunityServices& Get();
  static void Reset() { Get() = CommunityServices{}; }
};

class CommunityDialog : public ui::UIDialog {
 public:
  static constexpr const char* Key = "GameClub";

  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { ReClose(); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "CommunityDialog"; }

  void ReClose();
  void Refresh() { Show(); }
  void Show();
  void ClickGet();
  // The platform reports a visit to the club: the day's mark, the GameClub entry's dot, the page.
  void OnClubVisited();

  platform::GComponent* _widget = nullptr;
  platform::Controller* _page = nullptr;
  platform::GList* _clublist = nullptr;
  platform::GList* _questlist = nullptr;
  platform::GComponent* _item = nullptr;
  platform::GButton* _close = nullptr;
  platform::GButton* _get = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _clubbtn;
  std::shared_ptr<widget::ButtonWithRedDot> _subbtn;
  std::shared_ptr<widget::ButtonWithRedDot> _quesbtn;
  platform::GObject* _getedimg = nullptr;
  platform::GObject* _getedtext = nullptr;
  platform::Controller* _getRedDot = nullptr;
  bool _canGet = false;
  std::vector<std::int32_t> _questList;
  // The sub-type of the quests the current page shows.
  std::int32_t _questSubType = 0;
  bool _isTrack = false;

 private:
  void ShowClub();
  void ShowSub();
  void ShowQuest();
  void ShowRedDot();
  void RenderQuest(int index, platform::GObject* cell);
  void RenderReward(int index, platform::GObject* cell);
  // The first quest's reward; nothing (logged) for a row without a full (id, count) pair.
  std::optional<item::ItemWrapInfo> FirstReward() const;
  void ClaimOrTip();
  void Track(const char* goodId);
};

class OnlineRewardHelper {
 public:
  static void SendOnlineRewardRequest(core::GameAgentBase& agent, std::int32_t id);
  // Some day-1 online award is not claimed yet (its counter reads 0).
  static bool CanShowOnlineAward(core::GameAgentBase& agent);
};

// The hero altar (HeroAltar, HeroAltar2): the altar table before its screen, the altar's red dot.
class HeroAltarSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  void UpdateRedPoint(bool force) override;
};

// The artifact contract: open from the season ContractUnlockSeason on, whatever its row says
// (the row neither locks it nor keeps its configuration from loading).
class ArtifactContractSysFunc : public unlock::DefaultSysFunc {
 public:
  bool CheckUnlockBase() override;
  void UpdateRedPoint(bool force) override;
};

}  // namespace home
