// The hero bag: the owned heroes by race tab with the count against the bag limit, leading to the
// hero detail screen; and the handbook of every hero up to the current season by quality group,
// with the claim of all pending handbook rewards. HeroBagMaxDialog and HeroBagMaxtipDialog are
// the two bag-full notices.
//
//   auto bag = co_await ui::UIHelper::OpenDialog<hero::HeroBagDialog1>();
//   if (bag) bag->Assgin(1);   // the handbook page
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hero/data/HeroWrapInfo.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace widget {
class ButtonWithRedDot;
class SysFuncButton;
}  // namespace widget

namespace hero {

class HeroBagDialog1 : public ui::UIDialog {
 public:
  // The five handbook lists.
  class Cell : public ui::UIObjectWrap<platform::GComponent> {
   public:
    void DescribeFields(ui::BindFieldList& f) override;
    std::string BindClassName() const override { return "HeroBagDialog1.Cell"; }
    platform::GList* list(int i) const { return lists_[static_cast<std::size_t>(i)]; }
    std::array<platform::GList*, 5> lists_{};
  };

  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HeroBagDialog1"; }
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;

  // Page button `Index` (0 bag, 1 handbook), race tab 0, refresh.
  void Assgin(int Index);
  void Refresh();
  void ShowHeroBag();
  void ShowHandBook();
  // Sends every pending handbook reward id; nothing when there is none.
  void ClaimAll();

  platform::GButton* _backBtn = nullptr;
  platform::GList* _btnList = nullptr;
  platform::Controller* _page = nullptr;
  platform::GList* _tabList = nullptr;
  platform::GList* _list = nullptr;
  platform::GTextField* _heroCount = nullptr;
  platform::GButton* _showCoachState = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _recommendBtn;
  std::shared_ptr<widget::ButtonWithRedDot> _heroBreakBtn;
  widget::SysFuncButton* _starHRiseBtn = nullptr;
  std::shared_ptr<Cell> _handbooklist;
  platform::GButton* _getBtn = nullptr;

  bool _isShowCoach = false;
  int selectedPageButton = 0;
  int selectedRaceTab = 0;
  std::vector<HeroWrapInfo> _wrapInfos;
  std::array<std::vector<HeroWrapInfo>, 5> _handbookGroups;
  std::vector<HeroWrapInfo> _allwrapInfos;
  std::vector<std::int32_t> _oneRewardHeroList;
  std::map<std::string, std::int32_t> idHeroInfos;

 private:
  void SelectPageButton(int index);
  void SelectRaceTab(int index);
  void RenderRaceTab(int index, platform::GObject* item);
  void RenderPageButton(int index, platform::GObject* item);
  void RenderBagCell(int index, platform::GObject* item);
  void RenderHandbookCell(int group, int index, platform::GObject* item);
  bool BagRedDot(const HeroWrapInfo& hero) const;
  void OpenDetail(int index);
};

// Shown when an action would take the hero count above the bag limit.
class HeroBagMaxDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HeroBagMaxDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  platform::GComponent* _break = nullptr;
  platform::GComponent* _starup = nullptr;
  platform::GButton* _backBtn = nullptr;
};

// Shown when the server reports the bag full.
class HeroBagMaxtipDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HeroBagMaxtipDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  platform::GButton* _backBtn = nullptr;
  platform::GButton* _enterBtn = nullptr;
};

}  // namespace hero
