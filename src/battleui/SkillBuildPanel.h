// The skill-card choice over a paused battle: one offer of cards (the world's
// skillCardResult), the recommended card marked, one card taken by a tap or by
// auto battle after its delay, and re-rolls of the offer paid by rewarded video
// (free with the month card). Also the card cell, its level badges, the re-roll
// button block the revive and tower panels share, and the dialog that shows the
// cards a lucky chest granted.
//
//   f.Wrap("_skillBuildPanel", _skillBuildPanel);   // in the battle dialog
//   _skillBuildPanel->SetWorld(world);
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/WorldRef.h"
#include "battle/loot/ProcessScreenServices.h"
#include "battle/skill/SkillCard.h"
#include "platform/uitk/GObject.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
class GButton;
class GList;
class GLoader;
class GTextField;
class Transition;
}  // namespace platform

namespace battle {

class AutoBattleData;
class BattleWorld;

// A level badge: the level as text and a colour band of HeroLevelColorDiv levels.
class HeroSkillLevelItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HeroSkillLevelItem"; }
  void SetLevel(std::int32_t value);

  platform::GTextField* num = nullptr;
  platform::GTextField* num1 = nullptr;
  platform::GTextField* num2 = nullptr;
  platform::Controller* level = nullptr;
};

class SkillIconWrap : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SkillIconWrap"; }
  platform::GLoader* icon = nullptr;
};

// The card cell ("ui://Battle/Unit_SkillReward", "Unit_SkillPanelSmall", "Unit_SkillPanel").
class SkillBuildItem : public platform::GComponent, public ui::IBindable, public ui::IUIUpdate {
 public:
  static void RegisterAll();

  void ConstructFromResource() override;
  const char* TypeName() const override { return "SkillBuildItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SkillBuildItem"; }
  void Update() override { RefreshAutoSeconds(); }

  void Assign(AutoBattleData* autoBattleData, const SkillCard& card, std::int32_t skillLevel, bool recommendCard,
              bool autoSelect);
  void SetChoose(bool choose);
  void RefreshAutoSeconds();

  // The card this cell shows (the item's data).
  SkillCard card;

  platform::Controller* state = nullptr;
  platform::Controller* choose = nullptr;
  platform::Controller* newSkill = nullptr;
  platform::Controller* ultimate = nullptr;
  platform::Controller* recommend = nullptr;
  platform::Controller* target = nullptr;
  platform::GTextField* name = nullptr;
  platform::GTextField* desc = nullptr;
  platform::GTextField* type = nullptr;
  platform::GTextField* txtAutoSeconds = nullptr;
  std::shared_ptr<SkillIconWrap> skillIcon;
  platform::GLoader* roleIcon = nullptr;
  std::shared_ptr<HeroSkillLevelItem> level1;
  std::shared_ptr<HeroSkillLevelItem> level2;

 private:
  AutoBattleData* _autoBattleData = nullptr;
  bool _autoSelect = false;
};

// The pages of the re-roll block for its counts (shared by the card, revive and tower panels).
struct AdBlockPages {
  std::int32_t adState = 0;
  std::int32_t adTip = 4;
};
AdBlockPages AdBlockPagesFor(double remain, double total, double base, bool freeAd, bool extraCnt);
// MonthCardHelper's month card (free re-rolls) and forever card (extra re-rolls) are active.
bool MonthCardActive();
bool ForeverCardActive();

// The advert button block ("ui://Battle/SkillAdComponent", "ui://Battle/ReviveAdComponent").
class SkillAdCom : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SkillAdCom"; }
  void ShowBtn(const std::string& btnTitle, double adRemainCnt, double adTotalCnt, double adBaseCnt, std::function<void()> click);

  static inline bool OP_FREE_AD = false;
  static inline bool OP_EXTRA_CNT = false;

  platform::GButton* _adBtn = nullptr;
  platform::GButton* _refreshBtn = nullptr;
  platform::Controller* _adState = nullptr;
  platform::Controller* _adTip = nullptr;
};

class SkillBuildPanel : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SkillBuildPanel"; }
  void InitComponent() override;
  void Update() override;

  ~SkillBuildPanel() override { *_alive = false; }
  void SetWorld(BattleWorld* world) { _world = WorldRef(world); }
  void DoOpen();
  void TryAutoSelect();
  void OnSelect(const SkillCard& skillCard);
  void FlushList();
  std::int32_t CalRecommendCard(bool powerPrior);
  std::int32_t GetSkillScore(std::int32_t id) const;
  void OnRender(int index, platform::GObject* item);
  void OnADBtnClicked();
  void DoAction();
  void RefreshADBtn();
  bool IsFirstUltimate(const SkillCard& card) const;
  // Puts the graphs of the offered skills into their pools, the recommended card first,
  // one card every two frames while the panel stays visible.
  platform::Task<> PreloadFSMSkills(std::vector<SkillCard> cards);

  std::int32_t RecommendCard() const { return _recommendCard; }
  std::int32_t AutoRecommendCard() const { return _autoRecommendCard; }

  static inline bool OP_FREE_AD = false;
  static inline bool OP_EXTRA_CNT = false;

  platform::Transition* _in = nullptr;
  platform::Transition* _out = nullptr;
  platform::GButton* _refreshBtn = nullptr;
  platform::GButton* _adBtn = nullptr;
  platform::Controller* _adState = nullptr;
  platform::Controller* _adTip = nullptr;
  platform::Controller* _adBtnCotrl = nullptr;
  platform::Controller* _refreshBtnBtnCotrl = nullptr;
  platform::GList* list = nullptr;

 private:
  WorldRef _world;
  std::int32_t _recommendCard = 0;
  std::int32_t _autoRecommendCard = -1;
  bool _selected = false;
  // Cleared when the panel goes: its frame tasks stop.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// The card rule both card panels recommend by: first ultimates of a first level,
// then the hero's level and power (power first with powerPrior), then the
// SkillBuild score, then a draw over the first n-1 of n tied cards. -1 for no card.
std::int32_t RecommendCardAmong(BattleWorld& world, std::vector<SkillCard> cards, bool powerPrior);
bool IsFirstUltimateCard(BattleWorld& world, const SkillCard& card);
// The SkillBuild row's Score, 0 without a row.
std::int32_t SkillBuildScore(std::int32_t id);

// The card re-rolls the card panels share through the wall: the first opening of
// a battle sets the counts; a click re-rolls at once with the month card (the
// auto-pick clock restarts), else after a watched video (auto battle off first),
// and tells "AdExtraCntTip" when none is left and no extra card is held.
void SetupRerollCounts(BattleWorld& world);
// The card list's renderer, and a tap on a cell selects the cell's card.
void BindCardList(platform::GList* list, std::function<void(int, platform::GObject*)> render,
                  std::function<void(const SkillCard&)> onSelect);
// Steps every card cell of the list (their auto-pick countdowns).
void StepCardCells(platform::GList* list);
// An offer waits for the panel of that kind (two of four, or one card).
bool OfferWaitsFor(BattleWorld& world, bool chooseTwoOfFour);
void OnRerollClicked(BattleWorld& world, bool freeAd, bool extraCnt, std::function<void()> doAction);
// One re-roll: counted, one fewer left, a fresh offer built.
void RerollCards(BattleWorld& world);

// Preloads one card's graphs: the skill's, then its linked buffs' and bullets'.
void PreloadCardGraphs(BattleWorld& world, const SkillCard& card);

// The cards a lucky chest has just granted; OK or a tap outside closes it.
class SkillBuildBoxDialog : public ui::UIDialog, public ISkillBuildBoxDialog {
 public:
  void Assign(BattleWorld& world, const std::vector<SkillCard>& cards) override { Assign(&world, cards); }
  bool IsClosed() const override { return state == ui::State::Close; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SkillBuildBoxDialog"; }
  void InitComponent() override;
  void OnClickMask() override { DoClose(); }

  void Assign(BattleWorld* world, std::vector<SkillCard> skillCard);
  void Refresh();
  void DoClose();
  void OnClicked() { DoClose(); }
  void OnRenderItem(int index, platform::GObject* item);
  platform::Task<> PreloadFSMSkills(std::vector<SkillCard> cards);

  std::vector<std::function<void()>> OnFinish;

  platform::GList* _list = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _saveBtn = nullptr;
  platform::GTextField* _title = nullptr;

 private:
  std::vector<SkillCard> _cards;
  WorldRef _world;
};

}  // namespace battle
