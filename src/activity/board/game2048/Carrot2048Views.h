// The small views around the 2048 play screen: the carrot book (every level of the season with
// its picture, name and three description lines), the score board (the finished rounds of the
// cost-1 or cost-4 board with their scores) and the stamina popup (the stamina and the two
// stamina items, each with a button that uses one or leads to where it comes from). They only
// read state; the one request is the item use.
//
//   ui::UIHelper::OpenDialog<activity::Carrot2048BookDialog>("Carrot2048BookDialog", std::any(actParam)).Forget();
//   ui::UIHelper::OpenDialog<activity::Carrot2048ScoreBoardDialog>("Carrot2048ScoreBoardDialog",
//   std::int32_t{seasonId}).Forget(); powerTip->Assign(params->Game2048PowerLimitText); powerTip->Refresh();
//   powerTip->SetVisible(true);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "config/Activity2048.h"
#include "net/messages/game2048.pb.h"
#include "net/messages/item.pb.h"
#include "platform/tasks/Task.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "widget/PopupWindow.h"

namespace commerce {
class MonthCardAwardItem;
}
namespace config {
class ActivitySeason;
}
namespace platform {
class Controller;
class GButton;
class GList;
class GLoader;
class GTextField;
}  // namespace platform

namespace activity {

// The package of the 2048 screens.
inline constexpr const char* kGame2048Package = "Activity1027_Space2048";
// The activity's stamina (a currency) and its two stamina items (ItemDefine of the wire).
inline constexpr std::int32_t kGame2048StaminaMoney = 2514;
inline constexpr std::int32_t kGame2048StaminaItem = 2515;
inline constexpr std::int32_t kGame2048StaminaMaxItem = 2516;

// The season row of the page (a season id of 0 or less: the current season); null without one.
const config::ActivitySeason* Carrot2048Season(std::int32_t seasonId);
// The season table, then the season row's nested tables; true once both are loaded.
platform::Task<bool> LoadCarrot2048Tables(std::int32_t seasonId);

// One level of the book.
class Carrot2048BookItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "Carrot2048BookItem"; }
  std::string BindClassName() const override { return "Carrot2048BookItem"; }
  void DescribeFields(ui::BindFieldList& f) override;

  // The row's picture and name; each description line missing or empty shows "无".
  void Assign(const config::Activity2048& book);

  platform::GLoader* _icon = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _desc0 = nullptr;
  platform::GTextField* _desc1 = nullptr;
  platform::GTextField* _desc2 = nullptr;
};

class Carrot2048BookDialog : public ui::UIDialog {
 public:
  static constexpr const char* DialogName = "Carrot2048BookDialog";

  std::string BindClassName() const override { return "Carrot2048BookDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  // The season table, then the season row's nested tables.
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  // Every Activity2048 row of the season, in table order.
  void OnShow() override;
  void OnClickMask() override { Close(); }

  platform::GComponent* _widget = nullptr;
  platform::GButton* _closeBtn = nullptr;
  platform::GList* _list = nullptr;
  std::vector<config::Activity2048> _books;
  ActParam _actParam;
};

// One finished round.
class ScoreText : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "ScoreText"; }
  std::string BindClassName() const override { return "ScoreText"; }
  void DescribeFields(ui::BindFieldList& f) override;

  // The score (a negative one as 0) and the season's round name with the round number.
  void SetScore(std::int32_t round, std::int64_t score, std::int32_t seasonId, std::int32_t input);

  platform::GTextField* _score = nullptr;
  platform::GTextField* _name = nullptr;
};

// The rounds of one board; its two buttons choose the board. It does not redraw itself while
// open: a score push shows at the next SelectCost.
class Carrot2048ScoreBoard : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "Carrot2048ScoreBoard"; }
  std::string BindClassName() const override { return "Carrot2048ScoreBoard"; }
  void DescribeFields(ui::BindFieldList& f) override;

  // Visible, on the board the player is on.
  void Show(std::int32_t seasonId);
  // The rounds played on that board, in history order; the empty page without any.
  void SelectCost(std::int32_t cost);

  platform::GList* _list = nullptr;
  std::int32_t _seasonId = 0;
  platform::Controller* _state = nullptr;
  platform::Controller* _page = nullptr;
  platform::GButton* _btn1 = nullptr;
  platform::GButton* _btn4 = nullptr;
  std::vector<pbproto::Game2048Log> data;
};

class Carrot2048ScoreBoardDialog : public ui::UIDialog {
 public:
  static constexpr const char* DialogName = "Carrot2048ScoreBoardDialog";

  std::string BindClassName() const override { return "Carrot2048ScoreBoardDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  // The season id (a boxed int).
  void OnCreate(const Args& args) override;
  void OnShow() override;
  void OnClickMask() override { Close(); }

  Carrot2048ScoreBoard* _widget = nullptr;
  std::int32_t _seasonId = 0;
  std::int32_t _cost = 0;
};

// One stamina item: the owned count, its picture, name and text, and the use button.
class PowerItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "PowerItem"; }
  std::string BindClassName() const override { return "PowerItem"; }
  void DescribeFields(ui::BindFieldList& f) override;

  void Assign(std::int32_t itemId);
  // Owned: one item used per click, whatever the count; else the item's source dialog.
  void OnClickUse();
  // ItemUseRequest (open) of one item of that uid.
  static void ReqUseItem(const std::string& uid);

  platform::GTextField* _num = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GButton* _useBtn = nullptr;
  commerce::MonthCardAwardItem* _icon = nullptr;
  std::int32_t _itemId = 0;
};

// The stamina popup; it hides itself on a tap outside it and redraws when the bag changes.
class Unit_PowerTip : public widget::PopupWindow {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "Unit_PowerTip"; }

  void Assign(const std::string& strFormat) { _strFormat = strFormat; }
  // The two items again, and the stamina through the format.
  void Refresh();
  void Update() override;

  platform::GTextField* _num = nullptr;
  std::string _strFormat;
  platform::GList* _list = nullptr;
  std::vector<std::int32_t> _itemsId{kGame2048StaminaItem, kGame2048StaminaMaxItem};
};

}  // namespace activity
