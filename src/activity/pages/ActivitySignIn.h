// The day sign-in page of a season: a free line ("0") and paid lines (each named by the goods id
// that unlocks it), each a ladder of days with one reward a day and a gift of the line. Day k
// of a line is claimable from the start (00:00 UTC+8) of the k-th calendar day of the season.
// ActivitySignInDialog is the page with its day cell ActivityMonthSignInItem; the state it reads
// is ActivitySignData with ActivitySignInHelper (ActivitySignData.h). The page never marks
// anything claimed itself: it redraws from the sign-in, pay and player-value pushes in their frame.
//
//   activity::ActivityMonthSignInItem::Register(url);   // the day cell's resource
//   bool dot = activity::ActivitySignInHelper::CheckSignHighInRedDot(seasonId, {"0", "p1"});
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "activity/TemplateDialog.h"
#include "activity/pages/ActivitySignData.h"
#include "core/ServerNumber.h"
#include "ui/UIControlBinding.h"

namespace config {
class ActivityDaySignIn;
class ActivitySeason;
}  // namespace config
namespace platform {
class Controller;
class GList;
class GLoader;
class GTextField;
}  // namespace platform
namespace widget {
class ButtonWithRedDot;
class CommonCashBuyBtn;
}  // namespace widget

namespace activity {

// One day of a line: _state 0 not yet, 1 claimable, 2 claimed; _c1 the row's look.
class ActivityMonthSignInItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ActivityMonthSignInItem"; }
  const char* TypeName() const override { return "ActivityMonthSignInItem"; }

  void Assign(const config::ActivityDaySignIn* info, std::int32_t state, std::int32_t seasonId, const std::string& goodId,
              bool buyState);
  // The claim of the loader and the touch area: the row's day, only when claimable.
  void ClickDay();

  platform::GLoader* _item = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _c1 = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GObject* _click = nullptr;
  platform::GObject* _box = nullptr;

  // The drawn row's id in its season's sign-in table; the tap looks the row up, so a reload between
  // the drawing and the tap sends the new load's day (and a row the reload took away sends none).
  std::int32_t _infoId = 0;
  std::int32_t _stateValue = 0;
  std::int32_t _seasonId = 0;
  std::string _goodId;
};

class ActivitySignInDialog : public TemplateDialog {
 public:
  std::string BindClassName() const override { return "ActivitySignInDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnOpen() override;
  void OnUpdate() override;
  void InitComponent() override;

  // Selects line `index` of the season's lines and redraws.
  void Assign(std::int32_t index);
  void Refresh();
  void ClickIndex();
  void ClickGet();
  void ClickPay();
  void DailyGift();
  // The line shown: _type[_pageMenu], empty when the season has no such line.
  std::string CurrentLine() const;

  platform::GComponent* _widget = nullptr;
  platform::GList* _list = nullptr;
  platform::GList* _menu = nullptr;
  std::shared_ptr<widget::CommonCashBuyBtn> _pay;
  platform::GObject* _get = nullptr;
  platform::GObject* _backBtn = nullptr;
  platform::Controller* _page = nullptr;
  platform::Controller* _buy = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _gift;
  std::shared_ptr<widget::ButtonWithRedDot> _freeBtn;
  std::shared_ptr<widget::ButtonWithRedDot> _payBtn;
  std::shared_ptr<widget::ButtonWithRedDot> _payhighBtn;

  std::optional<std::vector<std::int32_t>> _keyLst;
  std::optional<std::vector<std::string>> _type;
  std::uint32_t _creatTime = 0;
  bool _buyState = false;
  std::vector<std::int32_t> _getAwardDay;
  std::vector<std::int32_t> _canGetDay;
  std::int32_t _pageMenu = 0;
  // The season's row as the season table holds it now, looked up on each use so a list render
  // after a reload reads the new load's sign-in rows.
  const config::ActivitySeason* SignInSeason() const;

 private:
  void SetData();
  void ShowList();
  void ShowBtn();
  void ShowRedDot();
  void RenderPassItem(int index, platform::GObject* cell);
};

}  // namespace activity
