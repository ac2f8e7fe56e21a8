// The totem collection's draw page: the pool's cost, the single and multi draw buttons, the daily
// draw count against its cap, the advert draw, a countdown to the season's end and the album
// button. A draw plays the figure's attack and the wish effect for CollectionAniTime seconds with
// input locked, then sends the request; the result push opens the reveal dialog, whose cells,
// summary and draw-again button this page fills. The draw again repeats the draw's count as a
// paid draw, through the same cost, cap and season-end gates. Activity8ADDialog is the activity's
// pop-up poster.
//
//   ui::UIHelper::OpenDialog<activity::ActivityCollectionDialog>("ActivityCollectionDialog", std::any(actParam));
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/ads/AdPopups.h"
#include "net/messages/totem.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GTween.h"
#include "ui/UIDialog.h"

namespace commerce {
class DrawBtn;
class TenGoodItem;
}  // namespace commerce
namespace config {
class ActivitySeason;
class ActivityTotemDraw;
}  // namespace config
namespace widget {
class ButtonWithRedDot;
class MoneyResWidget;
class TimeFieldCountDown;
}  // namespace widget

namespace activity {

class AdComponent;

class ActivityCollectionDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "ActivityCollectionDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;

  // A: the season row and pool, the buttons, the count, the advert and the album dot.
  void Assgin();
  void RefreshButtons();
  void RefreshCount();
  void RefreshAd();
  void OnClickOne();
  void OnClickTen();
  // E3: the season-end test, the figure, sound and effect, the input lock, then the request.
  void DrawCallSer(std::int32_t times, pbproto::TotemReqType type);
  // The reveal's cell: the totem's icon, score and quality effects.
  void ShowLoader(commerce::TenGoodItem& item, std::int32_t index, std::int32_t Id);
  // The reveal's summary: the summed score of every result.
  void ShowDesc(platform::GComponent* item, const std::vector<std::int32_t>& array);
  // One button for `Num` draws: cost, short mark and red dot.
  void ShowBtn(commerce::DrawBtn& btn, std::int32_t Num);
  // The draw again of `Num` draws: a paid draw through the cost, cap and season-end gates.
  void DrawAgain(std::int32_t Num);
  void OnClickHelp();
  void OnClickServer();
  void OnClickAward();

  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::Controller* _limit = nullptr;
  platform::Controller* _state = nullptr;
  platform::GButton* _helpbtn = nullptr;
  platform::GButton* _serverbtn = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GLoader3D* _vfxwish = nullptr;
  platform::GLoader3D* _item = nullptr;
  std::shared_ptr<commerce::DrawBtn> _oneBtn;
  std::shared_ptr<commerce::DrawBtn> _tenBtn;
  platform::GComponent* _adCompRoot = nullptr;
  std::shared_ptr<AdComponent> _adComp;
  std::shared_ptr<widget::ButtonWithRedDot> _award;
  std::shared_ptr<widget::TimeFieldCountDown> _time;

  // The season's row and its first pool's row as their tables hold them now (null when gone):
  // looked up on each use, so a tap after a reload of the tables reads the new load, and a pool
  // the reload took away draws nothing.
  const config::ActivitySeason* Season() const;
  const config::ActivityTotemDraw* DrawPool() const;
  // The pool's id, taken from the season's first pool row on each refresh.
  std::int32_t _poolId = 0;
  std::int32_t _seasonId = 0;
  bool isMax = false;
  std::int32_t currentNum = 0;
  std::int32_t maxNum = 0;
  std::int32_t upTimes = 0;
  std::int32_t ActivityId = 0;
  std::int32_t Turn = 0;
  ActParam _actParam;

 private:
  // The owned amount of the pool's cost item and the amount of one draw; 0 without a cost.
  std::int64_t Owned() const;
  std::int32_t PerDraw() const;
  // The server's counters of the pool; null before its push.
  const pbproto::TotemDrawInfo* PoolInfo() const;
  // Some pair of the season row's Cost asks `amount` and the player holds it (season running).
  bool SeasonCostMatches(std::int64_t amount) const;
};

class Activity8ADDialog : public ActivityAdBaseDialog {
 public:
  std::string BindClassName() const override { return "Activity8ADDialog"; }
};

}  // namespace activity
