// The rank screens of the home game. RankEntryDialog is the hub: three pages (challenge, hero
// race, world map) of first-place cards, one per rank type; a card opens RankListDialog on its
// rank type: the podium with the first place's hero, skin or pet on display, the following
// places, the player's own row, the rewards and titles, and one tab per temple for the temple
// rankings. Place numbers come from list positions, not from the entries' Rank.
//
//   social::RankHelper::ReqList(agent, pbproto::RankType::RankForce);
//   auto list = co_await ui::UIHelper::OpenDialog<social::RankListDialog>("RankListDialog");
//   list->Assign(pbproto::RankType::RankForce);
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/enums.pb.h"
#include "net/messages/rank.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "social/rank/RankData.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
}
namespace hero {
class HeroSkinLoader;
}

namespace social {

class PlayRankCamp;
class RaceRankCamp;
class RankItem;
class RaceRankItem;
class RankTitlePopup;

// The package items the rank widgets are built for.
void RegisterRankWidgets();

class RankEntryDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "RankEntryDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override { Show(); }
  void OnUpdate() override;

  void Show();
  void ShowCounts();
  void ShowRedDots();
  // The page buttons: the rank types they ask the first places of.
  static std::vector<pbproto::RankType> ChallengeTypes();
  void ClickChallenge();
  void ClickRace();
  void ClickSlg();
  void ShowHelp();

  platform::Controller* _page = nullptr;
  platform::GList* _playRankList = nullptr;
  platform::GList* _raceRankList = nullptr;
  platform::GList* _slgRankList = nullptr;
  platform::GButton* _challengeBtn = nullptr;
  platform::GButton* _evolutionBtn = nullptr;
  platform::GButton* _slgBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _infoBtn = nullptr;
  platform::Controller* _state = nullptr;
  std::vector<pbproto::RankTopInfo> _list;

 private:
  void RenderCard(int index, platform::GObject* cell);
};

class RankListDialog : public ui::UIDialog {
 public:
  static constexpr int TopCount = 3;

  RankListDialog();
  ~RankListDialog() override;
  std::string BindClassName() const override { return "RankListDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnUpdate() override;
  void OnClose() override;

  void Assign(pbproto::RankType type);
  void Show();
  void ShowListCounts();
  void ShowPage();
  void ShowTop();
  void ShowMyRank();
  void ShowRedDots();
  void ShowFirstPlace();
  void ShowTitleButton();
  void ShowTabs();
  void ClickTab(int index);
  void OpenAward();

  pbproto::RankType _rankType{};
  RankListPtr<pbproto::RankInfo> _list;
  std::shared_ptr<const pbproto::RankInfo> _myInfo;
  int _topCount = TopCount;
  std::array<PlayRankCamp*, 3> _playRankCamps{};
  std::array<RaceRankCamp*, 3> _raceRankCamps{};
  platform::GList* _rankList = nullptr;
  platform::GList* _raceList = nullptr;
  RankItem* _myRank = nullptr;
  RaceRankItem* _myRaceRank = nullptr;
  platform::Controller* _page = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _race = nullptr;
  platform::Controller* _myRankState = nullptr;
  platform::Controller* _skinType = nullptr;
  platform::Controller* _empty = nullptr;
  std::shared_ptr<hero::HeroSkinLoader> _loader;
  platform::GLoader* _bg = nullptr;
  platform::GLoader* _warframeIconTitle = nullptr;
  platform::GButton* _rewardBtn = nullptr;
  platform::GButton* _rewardBtn2 = nullptr;
  platform::GButton* _titleBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  RankTitlePopup* _rankTitlePopup = nullptr;
  platform::GComponent* _tabList = nullptr;
  static constexpr std::array<pbproto::HeroRaceType, 5> _raceMap = {
      pbproto::HeroRaceType::HeroRaceLight, pbproto::HeroRaceType::HeroRaceWood, pbproto::HeroRaceType::HeroRaceFire,
      pbproto::HeroRaceType::HeroRaceDark, pbproto::HeroRaceType::HeroRaceWater};

 private:
  void DefaultDisplay();
};

}  // namespace social
