// The two-of-four card choice over a paused battle: an offer of four cards of
// which the player marks two and confirms them (auto battle marks its two and
// takes them after its delay), the row of opening-offer steps whose last step
// is the extra offer a privilege card grants (with a shortcut to buy it), the
// panel's own auto-battle toggle, the advert re-roll block of the one-card
// panel and, in clan-boss battles, a button that takes every offered card.
// It opens on an offer exactly when the mode's setting asks for two of four.
//
//   f.Wrap("_towerSkillBuildPanel", _towerSkillBuildPanel);   // in the battle dialog
//   _towerSkillBuildPanel->SetWorld(world);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/WorldRef.h"
#include "battle/skill/SkillCard.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GObject.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
class GButton;
class GList;
class GLoader3D;
class GTextField;
class Transition;
}  // namespace platform

namespace battle {

class BattleWorld;
class SkillAdCom;

// One step of the opening offers ("ui://Battle/Unit_TowerPart"). Pages: 0 ahead,
// 1 the current offer, 2 done; the last step 3 (trial, extra offer not granted:
// a tap buys it), 4 (granted, or another mode), 5 (temple, not granted: a tap
// opens the privilege card).
class UnitTowerPart : public platform::GComponent, public ui::IBindable {
 public:
  static void RegisterAll();
  void ConstructFromResource() override;
  const char* TypeName() const override { return "UnitTowerPart"; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitTowerPart"; }

  void ShowState(BattleWorld& world, int index, std::int32_t curIndex, std::int32_t count);
  platform::Task<> BuyCard();
  void JumpToTemplePrivilegeCard();

  platform::Controller* _state = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GTextField* _num2 = nullptr;
  platform::GLoader3D* _activation = nullptr;
};

class TowerSkillBuildPanel : public ui::UIObjectWrap<platform::GComponent> {
 public:
  ~TowerSkillBuildPanel() override { *_alive = false; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TowerSkillBuildPanel"; }
  void InitComponent() override;
  void Update() override;

  void SetWorld(BattleWorld* world) { _world = WorldRef(world); }
  void DoOpen();
  void FlushList();
  void RefreshList2();
  void RefreshBuildTimes();
  void SetState();
  void SetBattleState();
  void SetAutoBtn();
  void RefreshADBtn();
  void OnADBtnClicked();
  void DoAction();
  void TryAutoSelect();
  void OnSelect(const SkillCard& skillCard);
  void ConfirmCard();
  std::int32_t GetMaxChooseCount() const;
  void UpgradePlayerLevel();
  bool IsInitBuild() const;
  // The best card and the best of the rest (up to two ids).
  std::vector<std::int32_t> GetListRecommendCard(bool powerPrior);
  std::int32_t CalRecommendCard(const std::vector<SkillCard>& cardList, bool powerPrior);
  void OnRender(int index, platform::GObject* item);
  void OnRenderPart(int index, platform::GObject* item);
  void OnAutoClick();
  platform::Task<> OpenAutoBattleDialog();
  void OnClanBossRougeUseClick();

  const std::vector<std::int32_t>& RecommendCards() const { return _recommendCard; }
  const std::vector<std::int32_t>& AutoRecommendCards() const { return _autoRecommendCard; }
  const std::vector<SkillCard>& ChosenCards() const { return _chooseCard; }
  std::int32_t ProgressCount() const { return _progressCount; }

  platform::Transition* _in = nullptr;
  platform::GButton* _btnAuto = nullptr;
  platform::Controller* _autoController = nullptr;
  platform::Controller* _progress = nullptr;
  platform::Controller* _page = nullptr;
  platform::GButton* _clanBossRougeUseBtn = nullptr;
  platform::GTextField* _clanBossRougeUse = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GList* list = nullptr;
  platform::GList* list2 = nullptr;
  platform::Controller* _state = nullptr;
  platform::GTextField* _title = nullptr;
  std::shared_ptr<SkillAdCom> adComp;

 private:
  void RefreshOkBtn();

  WorldRef _world;
  std::vector<std::int32_t> _recommendCard;
  std::vector<std::int32_t> _autoRecommendCard;
  std::int32_t _progressCount = 0;
  std::vector<SkillCard> _chooseCard;
  // Cleared when the panel goes: its callbacks and tasks stop.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace battle
