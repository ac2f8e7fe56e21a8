// The championship's front screens. ChampTabWidget is the tab bar beside every championship
// screen (a widget of their UITemplate rows): one feature button per screen, a back button that
// closes them all, the tab of the screen on top kept selected, and at the end of sign-up the
// sign-up screen swapped for the qualifier screen. ChampSignUpDialog is the sign-up screen: the
// countdown to the end of sign-up, the season's reward preview, the sign-up button with its checks,
// the qualifier line-up and the regions taking part.
//
//   home::DialogByName::Open("ChampSignUpDialog").Forget();
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "contest/champ/ChampViewHelper.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GButton;
class GComponent;
class GList;
class GObject;
struct EventContext;
}  // namespace platform
namespace widget {
class ButtonWithRedDot;
class MoneyResWidget;
class SystemFuncList;
class TimeFieldCountDown;
}  // namespace widget

namespace contest {

class ChampTabWidget : public ui::UIDialog, public IChampTabWidget {
 public:
  // The championship tabs' layout group.
  static constexpr std::int32_t TabGroupId = 21;

  std::string BindClassName() const override { return "ChampTabWidget"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;

  // A tab tap: a locked feature's tab gives the selection back to the screen on top.
  void ClickItem(platform::EventContext& context);
  void OnRefresh(widget::SystemFuncList& list);
  // Selects tab `index` without opening anything.
  void RefreshIndex(int index) override;
  // The selected tab, -1 before any.
  int SelectedIndex() const { return _selected; }

  platform::GButton* backBtn = nullptr;
  std::shared_ptr<widget::SystemFuncList> tabList;

 private:
  void SelectTopDialog();
  int _selected = -1;
};

class ChampSignUpDialog : public ui::UIDialog {
 public:
  // The sign-up screen's own feature buttons.
  static constexpr std::int32_t FuncGroupId = 22;

  std::string BindClassName() const override { return "ChampSignUpDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;

  void Refresh();
  void ShowEndTime();
  void ShowAward();
  void ShowButton();
  void OnClickGo();
  void OnClickServer();
  void OnSet();
  void OnRendererItem(int index, platform::GObject* item);
  // The preview array's index for a season: the first i with b[i] <= season < b[i + 1], else the last.
  static std::size_t PreviewIndex(const std::vector<std::int32_t>& boundaries, std::int32_t season);

  std::shared_ptr<widget::TimeFieldCountDown> time;
  platform::GButton* serverbtn = nullptr;
  platform::GButton* help = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> btnSet;
  std::shared_ptr<widget::ButtonWithRedDot> gobtn;
  std::shared_ptr<widget::SystemFuncList> tabList;
  platform::GList* list = nullptr;
  platform::Controller* stateCtrl = nullptr;
  platform::GComponent* moneyRes = nullptr;
  platform::Controller* btnState = nullptr;
  std::map<std::int32_t, std::vector<std::int32_t>> ChampPreviewAwardListDict;
  std::vector<std::int32_t> previewAward;
};

}  // namespace contest
