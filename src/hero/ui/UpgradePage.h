// The level block of the hero detail screen: the one-key level-up (up to five levels a tap),
// the grade-up entry at a grade's level cap, the limits of the altar and of the seated heroes'
// level sum, and the cost cells. HeroLevelState is the level rule both this page and the hero
// list rows apply. Nothing here decides a level-up: taps send HeroRequest and the screens
// redraw from the hero push.
//
//   auto page = ui::UIObjectWrap<platform::GComponent>::Create<hero::UpgradePage>(component);
//   page->Refresh(wrapper, vfxLoader);          // on every detail refresh
//   page->OpenResult();                         // when the hero node changed, before the refresh
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hero/data/HeroWrapInfo.h"
#include "ui/UIObjectWrap.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/UnitConsumeAsset.h"

namespace platform {
class Controller;
class GLoader;
class GLoader3D;
class GTextField;
}  // namespace platform

namespace hero {

// Item id and count, in the order the cost rows first list them.
using HeroNeedItems = std::vector<std::pair<std::int32_t, std::int64_t>>;

// The level state of one hero (from its wrapper) at one refresh.
struct HeroLevelState {
  static constexpr std::int32_t ONE_KEY_LEVEL_UP = 5;

  bool isMaxGradeLevel = false;   // the record's own level is at the grade's level cap
  bool isMaxLevel = false;        // the hero is at the player's level cap
  bool canLvOfMaxLevel = false;   // the seated heroes' level sum allows the next level
  bool inAltar = false;           // the record sits in an altar cell
  bool canGradeUp = false;        // the next grade's cost is owned in full
  std::int32_t canLvUpCount = 0;  // levels the next tap asks for
  std::int32_t level = 0;         // the record's own level
  HeroNeedItems needItems;

  // Computes every field from the wrapper (the grade and level-up costs only below the level cap).
  void Compute(const HeroWrapInfo& hero);
  // The first cost entry the player cannot pay, or 0.
  std::int32_t FirstShortItem() const;
  // The NeedSumLevel of the next level.
  std::int32_t NextNeedSumLevel() const;
};

// The grade-up cost of grade + 1 (HomeHeroHelper.CalCanGradeUpCount) in listed order; true when owned.
bool HeroGradeUpCost(std::int32_t grade, HeroNeedItems& needItems);

class UpgradePage : public ui::UIObjectWrap<platform::GComponent> {
 public:
  static constexpr std::int32_t ONE_KEY_LEVEL_UP = HeroLevelState::ONE_KEY_LEVEL_UP;

  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UpgradePage"; }

  void Refresh(const HeroWrapInfo& wrapInfo, platform::GLoader3D* vfx);
  void OpenResult();
  void OnUpClicked();
  // The cost cells; answers the number of entries shown.
  int SetConsumeItems();

  platform::Controller* _canGradeUp = nullptr;
  platform::Controller* _isMax = nullptr;
  platform::Controller* _numItem = nullptr;
  platform::Controller* _limit = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _upBtn;
  platform::GObject* _stats = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _asset1;
  std::shared_ptr<widget::UnitConsumeAsset> _asset2;
  platform::GLoader* _gostarUp = nullptr;
  platform::GTextField* _limitDesc = nullptr;
  platform::GLoader3D* _vfx = nullptr;

  HeroLevelState state;
  std::string _heroUID;
  HeroWrapInfo _heroWrapInfo;
};

// Shared by the level screens: selects a page when the controller has it.
void SelectHeroPage(platform::Controller* controller, int page);
// Opens RoleUpGradeResultDialog one frame later with the hero as it was before the grade-up.
void OpenGradeUpResultNextFrame(const HeroWrapInfo& previous);
// Opens HeroGradeUpDialog for the hero.
void OpenHeroGradeUpDialog(const std::string& heroUid);
// Sends HeroRequest(HeroReqLevelUp, heroUid, levels) through the hero node.
void SendHeroLevelUp(const std::string& heroUid, std::int32_t levels);
// The shortfall of a level-up tap: HeroLvNeedMaxTip when the seated-sum rule blocks, else the
// item source of the first short item.
void ShowLevelUpShortfall(const HeroLevelState& state);

}  // namespace hero
