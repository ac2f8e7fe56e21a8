// The break screen: spare low-star heroes the server marks as breakable and hero cards (one
// entry per card), filtered by a race tab; the player picks up to HeroBreakChooseMax entries,
// sees the summed return items of the HeroDecompose rows, and confirms one HeroDecomposeRequest.
// Picks last until the next refresh (a tab, a hero or item push, reopening).
//
//   co_await ui::UIHelper::OpenDialog<hero::HeroBreakDialog>();   // from the hero bag
//   UnitHeroBreakSelect is the candidate cell (also used by the clan tech hero dialog).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hero/data/HeroWrapInfo.h"
#include "item/ItemWrapInfo.h"
#include "platform/tasks/Task.h"
#include "ui/UIDialog.h"
#include "widget/MoneyResWidget.h"

namespace platform {
class Controller;
class GButton;
class GList;
class GLoader;
class GTextField;
}  // namespace platform

namespace hero {

// The candidate cell: a hero or item cell in its loader, a state line and the picked look.
class UnitHeroBreakSelect : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "UnitHeroBreakSelect"; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitHeroBreakSelect"; }

  void SetUrl(const std::string& url);
  void SetInfo(const HeroWrapInfo& wrapInfo);
  void SetStated(bool value);
  void SetText(const std::string& desc);
  void SetItem(const item::ItemWrapInfo& info, bool showNum, bool canClick);
  void SetSelected(bool value);

  platform::GLoader* _role = nullptr;
  platform::GTextField* _updesc = nullptr;
  platform::Controller* _choose = nullptr;
  platform::Controller* _state = nullptr;
};

class HeroBreakDialog : public ui::UIDialog {
 public:
  static constexpr std::int32_t costId = 47;
  // Tab 0 shows every race; tabs 1 to 5 the HeroRaceType values.
  static constexpr int kRaceTabs = 6;
  // The most entries one card stack gives the list (one a card): a larger count from the server
  // is refused and the stack left out.
  static constexpr std::int32_t kMaxCardsOfAStack = 9999;

  // One candidate: a hero, or a single card of a stack.
  struct Data {
    bool IsHero = false;
    HeroWrapInfo heroWrapInfo;
    item::ItemWrapInfo itemWrapInfo;
    std::string UID() const { return IsHero ? heroWrapInfo.UID() : itemWrapInfo.UID(); }
    std::int32_t TypeSort() const { return IsHero ? 1 : 0; }
    std::int32_t Star() const { return IsHero ? heroWrapInfo.Star() : 3; }
    std::int32_t Level() const { return IsHero ? heroWrapInfo.Level() : 0; }
    std::int64_t Force() const { return IsHero ? heroWrapInfo.Force() : 0; }
  };

  platform::Task<bool> WaitReady() override;
  void OnClickMask() override { Close(); }
  void OnOpen() override;
  void OnUpdate() override;
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HeroBreakDialog"; }

  void Refresh();
  void SelectRace(int tab);
  int SelectedRace() const { return selectedTab_; }
  void OnClickCandidate(int position);
  void ChooseHero(UnitHeroBreakSelect* cell, const std::string& uid, int position);
  void QuickPick();
  void ClearPicks();
  void Confirm();

  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::Controller* _itemcount = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _quick = nullptr;
  platform::GComponent* _widget = nullptr;
  platform::GList* _listHero = nullptr;
  platform::GList* _listItem = nullptr;
  platform::GList* _tabList = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _helpBtn = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _batchBtn = nullptr;
  platform::GButton* _abandonBtn = nullptr;
  platform::GButton* _quitBtn = nullptr;
  platform::GButton* _chooseBtn = nullptr;
  platform::GTextField* _num = nullptr;

  std::vector<Data> _dataList;
  std::vector<int> _selectIndex;
  std::vector<std::string> _selectUIDs;
  std::vector<item::ItemWrapInfo> _returnItems;
  std::map<std::string, std::int64_t> _cardNum;

 private:
  void SetData();
  void RefreshNums();
  void ShowReturn();
  void RenderCandidate(int index, platform::GObject* cell);
  void RenderTab(int index, platform::GObject* tab);
  void RenderReturn(int index, platform::GObject* cell);
  void RedrawCandidates();
  bool IsPicked(int position) const;
  int selectedTab_ = 0;
};

}  // namespace hero
