// The high-level star page of the star tab: from StarUpHL upward a hero rises by sub-star steps
// (HeroStar rows of a star, one per sub-star). A row of five star buttons joined by four lines
// shows the steps of the current star; the page shows the next step's gains, star skill (PvE or
// PvP), cost and material cards, and sends HeroStarUpRequest for that one step. A tap on a later
// button previews its step (nothing can be sent then); after a step's result closes the line
// into the finished button fills while input is held off, and the page redraws.
//
//   page->Refresh(hero, -1, -1);   // the host, when it shows the page for another hero
//   page->OpenResult();            // the host, when the hero push lands
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hero/data/HeroWrapInfo.h"
#include "hero/data/StarRiseHelper.h"
#include "hero/ui/StarRisePage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/AttrConfigHelper.h"
#include "ui/UIControlBinding.h"
#include "ui/UIObjectWrap.h"

namespace config {
class HeroStar;
}
namespace platform {
class GTweener;
}
namespace widget {
class ButtonWithRedDot;
}

namespace hero {

class Skill_HighLevel_Panel;
class UnitStarQuality;

// A star button: _state page 0 ahead, 1 selected, 2 done; _vfx holds its completion effect.
class Btn_Star : public platform::GButton, public ui::IBindable {
 public:
  static void Register();
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "Btn_Star"; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "Btn_Star"; }

  void SetState(int index);
  // Shows the completion effect and plays it once.
  void PlayVfx();

  platform::Controller* _state = nullptr;
  platform::GLoader3D* _vfx = nullptr;
  int vfxPlays = 0;
};

// A line between two star buttons: a bar from 0 to 100 with _state page 0 unlit, 1 lit.
class Line_Star : public platform::GProgressBar, public ui::IBindable {
 public:
  static void Register();
  ~Line_Star() override;
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "Line_Star"; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "Line_Star"; }

  // To 100 for page 1, else 0; then the page is selected and the callback runs.
  void SetState(int index, bool fast, std::function<void()> callback);
  // At once when fast (the callback too); else over aniTime seconds, the callback at the end.
  void SetValue(int value, bool fast, float aniTime, std::function<void()> callback);

  platform::Controller* _state = nullptr;

 private:
  std::shared_ptr<platform::GTweener> tween_;
};

class StarUpHighLevelPage : public StarRisePage {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "StarUpHighLevelPage"; }
  void InitComponent() override;

  void Refresh(const HeroWrapInfo& wrapInfo, std::int32_t preStar, std::int32_t preSubStar);
  // Opens the star or sub-star result when the hero's record has passed the page's copy.
  void OpenResult();
  void OnUpClicked();
  void ClickExchange();
  void ShowTop(bool isInit);
  void OnStarTapped(std::size_t index);
  void CountCardList();
  std::string ListItemProvider(int index) const;
  void OnRenderAttrLine(int index, platform::GObject* row);
  void OnRenderAttrUpLine(int index, platform::GObject* row);
  void OnRenderAttrUpNoStarLine(int index, platform::GObject* row);
  // The step after the hero's own star and sub-star.
  std::pair<std::int32_t, std::int32_t> NextStep() const;

  platform::Controller* _page = nullptr;
  platform::GButton* _exchangeBtn = nullptr;
  platform::GTextField* _name = nullptr;
  UnitStarQuality* _stars1 = nullptr;
  UnitStarQuality* _stars2 = nullptr;
  Skill_HighLevel_Panel* _skillpanel = nullptr;
  platform::GComponent* _role2 = nullptr;
  std::vector<Btn_Star*> _btnStar;
  std::vector<Line_Star*> _lineStar;

  bool _isMaxStar = false;
  bool isPre = false;
  bool _hasStarRow = false;
  std::int32_t nextStar = 0;
  std::int32_t nextSubStar = 0;
  const config::HeroStar* _heroStarCfg = nullptr;
  Btn_Star* _curBtn = nullptr;
  int curIndex = -1;

 protected:
  bool CardTapAllowed() override;

 private:
  void ShowSkill(std::int32_t star, std::int32_t subStar);
  void AfterResult(const HeroWrapInfo& after);
};

}  // namespace hero
