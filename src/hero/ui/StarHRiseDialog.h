// The star rise by hero cards: the heroes at 4 or 5 stars that may rise (race tabs), and for
// the selected one its model, stars, power, cost and one material slot per card of the next
// step (the same-hero slot pre-filled with the weakest free copies). The up button sends one
// HeroStarUpRequest; the result opens a frame after the hero push that shows the new star.
// Opened by its UITemplate name, without arguments.
//
//   ui::UIHelper::OpenDialog<hero::StarHRiseDialog>().Forget();
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hero/data/StarRiseHelper.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace config {
class HeroStar;
}
namespace widget {
class MoneyResWidget;
class UnitConsumeAsset;
}  // namespace widget

namespace hero {

class HeroSkinLoader;
class UnitQualityLabel;
class UnitRoleSelect;
class UnitStarQuality;

class StarHRiseDialog : public ui::UIDialog {
 public:
  enum class REFRESH_MODE : std::int32_t { All = 0, ClickSelect = 1 };

  std::string BindClassName() const override { return "StarHRiseDialog"; }
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClose() override;

  void Refresh(REFRESH_MODE mode);
  // Negative: x first.
  static int Sort(const HeroStarCell& x, bool xCan, const HeroStarCell& y, bool yCan);
  void AutoFillHeroCards(StarRiseCard& card);
  void OpenHeroSelectDialog(std::size_t cardIndex);
  void UpCards();
  bool CheckCardFull() const;
  void OnUpClicked();
  void OnBatchClicked();
  void OneKeyClicked();
  void OpenResult();
  void OnRenderItem(int index, platform::GObject* item);
  void OnRenderRoleItem(int index, platform::GObject* item);
  void OnClickHero(const std::string& uid);

  std::shared_ptr<widget::MoneyResWidget> _money;
  std::shared_ptr<HeroSkinLoader> _loader;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _helpBtn = nullptr;
  platform::GButton* _upBtn = nullptr;
  platform::GButton* _batchBtn = nullptr;
  platform::GButton* _oneKeyBtn = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* level = nullptr;
  platform::GTextField* career = nullptr;
  platform::GTextField* _fight = nullptr;
  UnitStarQuality* _stars = nullptr;
  platform::GLoader* raceIcon = nullptr;
  UnitQualityLabel* _rank = nullptr;
  platform::Controller* _seat = nullptr;
  platform::Controller* _numItem = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _asset1;
  std::shared_ptr<widget::UnitConsumeAsset> _asset2;
  platform::Controller* _isMax = nullptr;
  platform::GList* _tabList = nullptr;
  UnitRoleSelect* _role = nullptr;
  platform::GList* _roleList = nullptr;
  platform::GList* _heroList = nullptr;

  std::int32_t _page = 0;
  std::vector<HeroStarCell> _heroWrapList;
  std::string _heroUID;
  HeroStarCell* _heroWrapInfo = nullptr;
  // Each card's inputs are shared with the material dialog, which edits them in place.
  std::vector<StarRiseCard> _cardList;
  std::vector<std::shared_ptr<std::vector<std::string>>> _cardInputs;
  const config::HeroStar* _heroStarCfg = nullptr;
  // The next step's cost, in the order the step's row names the items.
  std::vector<std::pair<std::int32_t, std::int64_t>> _needItems;
  bool _checkItemsOK = false;
  bool _isMaxStar = false;
  REFRESH_MODE _refreshMode = REFRESH_MODE::All;
  std::unique_ptr<CardStackTemp> _cardStack;

 private:
  void ShowEmpty();
  void ShowSelected();
  std::vector<StarRiseCard> CardsWithInputs() const;
  std::vector<HeroWrapInfo> _heroInfos;
  // Expires with the dialog, so that a choice or result finishing later finds it gone.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace hero
