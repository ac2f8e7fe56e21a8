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
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/AttrConfigHelper.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"
#include "hero/ui/StarUpAwakePage.h"
#include "hero/ui/StarUpHighLevelPage.h"

namespace config {
class HeroStar;
}
namespace widget {
class ButtonWithRedDot;
class MoneyResWidget;
class SysFuncButton;
}  // namespace widget

namespace hero {

class StarUpPage : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "StarUpPage"; }
  void InitComponent() override;

  void Refresh(const HeroWrapInfo& wrapInfo);
  // Opens the result when the shown hero's record has risen a star since the page showed it.
  void OpenResult();
  void OnUpClicked();
  bool CheckCardFull() const;
  int SetConsumeItems();
  void AutoFillHeroCards(StarRiseCard& card);
  void OnRenderRoleItem(int index, platform::GObject* item);
  std::string ListItemProvider(int index) const;
  void OpenHeroSelectDialog(std::size_t cardIndex);
  void UpCards();
  void ClickExchange();

  platform::Controller* _isMax = nullptr;
  platform::Controller* _itemNum = nullptr;
  platform::Controller* _page = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _upBtn;
  platform::GButton* _exchangeBtn = nullptr;
  platform::GObject* _jiantou = nullptr;
  platform::GComponent* _stats = nullptr;
  platform::GComponent* _asset1 = nullptr;
  platform::GComponent* _asset2 = nullptr;
  platform::GComponent* _skill1 = nullptr;
  platform::GComponent* _skill2 = nullptr;
  platform::GList* _list = nullptr;
  platform::GList* _roleList = nullptr;
  platform::GComponent* _role1 = nullptr;
  platform::GComponent* _role2 = nullptr;

  std::vector<HeroWrapInfo> _heroInfos;
  // Each card's inputs are shared with the selection dialog, which edits them in place.
  std::vector<StarRiseCard> _cardList;
  std::vector<std::shared_ptr<std::vector<std::string>>> _cardInputs;
  std::map<std::int32_t, std::int64_t> _needItems;
  bool _checkItemsOK = false;
  bool _isMaxStar = false;
  std::string _heroUID;
  HeroWrapInfo _heroWrapInfo;
  const config::HeroStar* _heroStarCfg = nullptr;
  std::vector<player::AttrCell> _attrDatas;

 private:
  void SetSkill(platform::GComponent* cell, std::int32_t heroID, std::int32_t baseID, std::int32_t star, bool pvp);
  void SetUpButtonState();
  void RenderAttrLine(int index, platform::GObject* item);
  // Expires with the page, so that a selection finishing later finds it gone.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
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
  platform::GComponent* _stars = nullptr;
  platform::GComponent* _rank = nullptr;
  platform::GLoader* _raceIcon = nullptr;
  std::shared_ptr<StarUpPage> _starUp;
  std::shared_ptr<StarUpHighLevelPage> _starUpHL;
  std::shared_ptr<StarUpAwakePage> _starUpAwake;
  platform::Controller* _starupType = nullptr;
  HeroWrapInfo _heroWrapInfo;
};

}  // namespace hero
