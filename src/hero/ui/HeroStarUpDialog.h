// The star tab of the hero detail area: the hero selected in the hero data node, stepping to the
// previous or next hero, and one of three pages: the normal star-up page (StarUpPage, below) for
// stars below StarUpHL, the high-level star page and the awakening page. StarUpPage shows the
// gains and cost of the next star and one slot per material card, pre-fills the same-hero card
// and sends HeroStarUpRequest; the result opens only when the server's hero push shows the star.
//
//   auto tab = co_await ui::UIHelper::OpenDialog<hero::HeroStarUpDialog>();   // reads HeroData's selection
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hero/data/HeroWrapInfo.h"
#include "hero/data/StarRiseHelper.h"
#include "hero/ui/StarUpAwakePage.h"
#include "hero/ui/StarUpHighLevelPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/AttrConfigHelper.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace config {
class HeroStar;
}
namespace widget {
class ButtonWithRedDot;
class MoneyResWidget;
class SysFuncButton;
}  // namespace widget

namespace hero {

class UnitQualityLabel;
class UnitStarQuality;

class StarUpPage : public StarRisePage {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "StarUpPage"; }
  void InitComponent() override;

  void Refresh(const HeroWrapInfo& wrapInfo);
  // Opens the result when the shown hero's record has risen a star since the page showed it.
  void OpenResult();
  void OnUpClicked();
  // Both cost cells (_asset1, _asset2); the number of costs shown.
  int SetConsumeItems();
  void OnRenderRoleItem(int index, platform::GObject* item);
  std::string ListItemProvider(int index) const;
  void ClickExchange();

  platform::Controller* _page = nullptr;
  platform::GButton* _exchangeBtn = nullptr;
  platform::GObject* _jiantou = nullptr;
  platform::GComponent* _stats = nullptr;
  platform::GComponent* _asset2 = nullptr;
  platform::GComponent* _skill1 = nullptr;
  platform::GComponent* _skill2 = nullptr;
  platform::GComponent* _role1 = nullptr;
  platform::GComponent* _role2 = nullptr;

  bool _isMaxStar = false;
  const config::HeroStar* _heroStarCfg = nullptr;

 protected:
  // The page's button always shows its red dot with its grey state.
  void SetUpButtonState(bool withRedDot) override;

 private:
  void SetSkill(platform::GComponent* cell, std::int32_t heroID, std::int32_t baseID, std::int32_t star, bool pvp);
  void RenderAttrLine(int index, platform::GObject* item);
  // The cost cells over _asset1 and _asset2, made when first shown.
  std::shared_ptr<widget::UnitConsumeAsset> costCell1_;
  std::shared_ptr<widget::UnitConsumeAsset> costCell2_;
};

class HeroStarUpDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HeroStarUpDialog"; }
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;

  void Refresh();
  void RefreshHeroInfo();
  void OnLeftClick();
  void OnRightClick();
  void OneKeyClicked();

  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GButton* _leftBtn = nullptr;
  platform::GButton* _rightBtn = nullptr;
  platform::GButton* _oneKeyBtn = nullptr;
  widget::SysFuncButton* _starHRiseBtn = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _fight = nullptr;
  platform::GTextField* _level = nullptr;
  UnitStarQuality* _stars = nullptr;
  UnitQualityLabel* _rank = nullptr;
  platform::GLoader* _raceIcon = nullptr;
  std::shared_ptr<StarUpPage> _starUp;
  std::shared_ptr<StarUpHighLevelPage> _starUpHL;
  std::shared_ptr<StarUpAwakePage> _starUpAwake;
  platform::Controller* _starupType = nullptr;
  HeroWrapInfo _heroWrapInfo;
};

}  // namespace hero
