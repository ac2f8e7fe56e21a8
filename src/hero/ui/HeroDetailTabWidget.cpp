/*
 * Keeps four tab buttons in step with the hero selected in HeroData and opens the page behind the
 * chosen one. RefreshBtn works out the marks and caches the artifact and gemstone flags;
 * ClickIndex decides from those cached flags, so a refresh must come before tabs 2 and 3 can open.
 * A tap or a jump moves the highlight first and then runs ClickIndex, which records the opened tab
 * in curPage or puts the highlight back on it. While the bar is visible, OnUpdate refreshes again
 * when data it depends on has changed.
 */
#include "hero/ui/HeroDetailTabWidget.h"

#include <charconv>

#include "config/ArtifactTable.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "data/params/GearGems.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroServices.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/HeroScreenCells.h"
#include "hero/ui/HeroScreenServices.h"
#include "hero/ui/HeroStarUpDialog.h"
#include "hero/ui/HeroUpgradeDialog.h"
#include "item/ItemData.h"
#include "item/RedDotHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIHelper.h"
#include "unlock/SystemUnlockHelper.h"

namespace hero {

namespace detail_HeroDetailTabWidget {

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

// Null has two causes: no hero is selected, or the selected UID has no record any more. RefreshBtn
// answers both by closing the screens.
const pbproto::HeroInfo* SelectedRecord(core::GameAgentBase& agent) {
  const std::optional<HeroWrapInfo> selected = agent.Get<HeroData>().GetSelectWrapInfo();
  return selected ? HomeHeroHelper::GetHeroInfo(agent, selected->UID()) : nullptr;
}

}  // namespace detail_HeroDetailTabWidget

void HeroDetailTabWidget::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("upgrade", upgrade);
  f.Wrap("starup", starup);
  f.Wrap("artifact", artifact);
  f.Wrap("gemstone", gemstone);
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_tabList", _tabList, "GList");
  UIDialog::DescribeFields(f);
}

widget::ButtonWithRedDot* HeroDetailTabWidget::Tab(int index) const {
  switch (index) {
    case 0:
      return upgrade.get();
    case 1:
      return starup.get();
    case 2:
      return artifact.get();
    case 3:
      return gemstone.get();
    default:
      return nullptr;
  }
}

// Tabs without a bound button are skipped, and if several are selected the lowest index wins.
int HeroDetailTabWidget::SelectedTab() const {
  for (int i = 0; i < kTabs; ++i) {
    widget::ButtonWithRedDot* tab = Tab(i);
    if (tab && tab->Content() && tab->Content()->Selected()) return i;
  }
  return -1;
}

// Writes all the tabs, so an index outside 0 to 3 clears the highlight. It neither opens a page
// nor changes curPage.
void HeroDetailTabWidget::SelectTab(int index) {
  for (int i = 0; i < kTabs; ++i) {
    widget::ButtonWithRedDot* tab = Tab(i);
    if (tab && tab->Content()) tab->Content()->SetSelected(i == index);
  }
}

void HeroDetailTabWidget::InitComponent() {
  UIDialog::InitComponent();
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { CloseAll(); });
  for (int i = 0; i < kTabs; ++i) {
    widget::ButtonWithRedDot* tab = Tab(i);
    if (tab && tab->onClick()) {
      // The index is captured by value, so each handler keeps its own tab number. SelectTab has to
      // run first: ClickIndex may move the highlight back, and the reverse order would leave a
      // refused tab lit.
      tab->onClick()->Add([this, i](platform::EventContext&) {
        SelectTab(i);
        ClickIndex(i);
      });
    }
  }
}

void HeroDetailTabWidget::OnShow() {
  UIDialog::OnShow();
  const int selected = SelectedTab();
  // Both -1 (none selected) and 0 end on tab 0, while a selected tab from 1 to 3 is kept. This
  // sets the highlight without opening a page.
  if (selected <= 0) SelectTab(0);
  RefreshBtn();
}

void HeroDetailTabWidget::RefreshBtn() {
  core::GameAgentBase* agent = detail_HeroDetailTabWidget::Agent();
  if (!agent) return;
  const pbproto::HeroInfo* record = detail_HeroDetailTabWidget::SelectedRecord(*agent);
  if (!record) {
    CloseAll();
    return;
  }
  // GetHeroInfo gives a raw pointer that this code does not own, so the record is copied into a
  // shared_ptr of its own for HeroWrapInfo.
  const HeroWrapInfo hero(std::make_shared<pbproto::HeroInfo>(*record));
  if (upgrade) upgrade->SetMode(HomeHeroHelper::CalCanUpgrade(hero));
  if (starup) starup->SetMode(HomeHeroHelper::CanStarUp(*agent, hero));
  _artifactUnlock = unlock::SystemUnlockHelper::CheckUnlock(agent, config::SystemUnlockID::Artifact, false);
  // IsLoaded is tested before Get. Until the table is loaded the hero counts as having no
  // artifact, which keeps tab 2 locked.
  _haveArtifact = config::ArtifactTable::Instance().IsLoaded() && config::ArtifactTable::Instance().Get(hero.ID()) != nullptr;
  if (artifact) {
    artifact->SetMode(item::RedDotHelper::CheckHeroArtifact(*agent, hero.UID(), true));
    artifact->SetUnlock(_artifactUnlock && _haveArtifact);
  }
  _gemstoneUnlock = unlock::SystemUnlockHelper::CheckUnlock(agent, config::SystemUnlockID::Gemstone, false);
  if (gemstone) {
    const bool red = HeroScreenServices::Gemstone(*agent, hero.UID(), false);
    gemstone->SetMode(red);
    gemstone->SetVisible(_gemstoneUnlock);
    if (gemstone->upgrade) {
      // The red dot takes precedence: the upgrade mark is looked up only when there is no red dot.
      const bool up = !red && HeroScreenServices::Gemstone(*agent, hero.UID(), true);
      // The page is set only if the controller has it: page 1 needs at least two pages, page 0 at
      // least one.
      if (gemstone->upgrade->PageCount() > (up ? 1 : 0)) gemstone->upgrade->SetSelectedIndex(up ? 1 : 0);
    }
  }
}

// Refused cases return before the last line, so curPage still names the last opened page. With
// curPage 1, a tap on a locked tab 3 lights 3, then goes back to 1.
void HeroDetailTabWidget::ClickIndex(int index) {
  core::GameAgentBase* agent = detail_HeroDetailTabWidget::Agent();
  if (!agent) return;
  // The gem first-look mark: the seat-1 hero's gem red dot lasts until this is stored.
  const std::string& gemKey = config::ClientParameterTable::GemFirstCheck;
  if (unlock::SystemUnlockHelper::CheckUnlock(agent, config::SystemUnlockID::Gemstone, false) &&
      player::UserLocalStorageHelper::GetInt(gemKey, 0) < 1) {
    const pbproto::HeroInfo* record = detail_HeroDetailTabWidget::SelectedRecord(*agent);
    if (record && record->Seat == 1) {
      player::UserLocalStorageHelper::SetInt(gemKey, 1, core::DataValidityType::Permanent);
      // Marks the hero data as changed so that code polling IsDirty, such as OnUpdate here, draws
      // its dots again.
      agent->Get<HeroData>().SetDirty();
    }
  }
  switch (index) {
    case 0:
      ui::UIHelper::OpenDialog<HeroUpgradeDialog>().Forget();
      break;
    case 1:
      ui::UIHelper::OpenDialog<HeroStarUpDialog>().Forget();
      break;
    case 2:
      if (_artifactUnlock && _haveArtifact) {
        OpenDialogByName("HeroArtifactDialog", {}).Forget();
      } else {
        SelectTab(curPage);
        if (_artifactUnlock) {
          HeroServices::ShowTip("NoArtifact");
        } else {
          unlock::SystemUnlockHelper::CheckUnlock(agent, config::SystemUnlockID::Artifact, true);
        }
        return;
      }
      break;
    case 3:
      if (_gemstoneUnlock) {
        OpenDialogByName("GemDialog", {}).Forget();
      } else {
        SelectTab(curPage);
        unlock::SystemUnlockHelper::CheckUnlock(agent, config::SystemUnlockID::Gemstone, true);
        return;
      }
      break;
    default:
      core::Log::Error("[HeroDetailTabWidget] no tab " + std::to_string(index));
      return;
  }
  curPage = index;
}

void HeroDetailTabWidget::CloseAll() {
  // Only the offer needs the agent; the closing calls below run without one too.
  if (core::GameAgentBase* agent = detail_HeroDetailTabWidget::Agent()) {
    const std::optional<HeroWrapInfo> selected = agent->Get<HeroData>().GetSelectWrapInfo();
    if (selected && HeroServices::Get().heroArtifact) {
      if (auto artifactOf = HeroServices::Get().heroArtifact(*agent, selected->UID())) {
        // The last decimal digit decides: 28 gives 8 and triggers the offer, 30 gives 0 and does
        // not.
        const std::int32_t step = artifactOf->second % 10;
        if (step == 8 || step == 9) HeroScreenServices::TriggerPop(*agent, PopGiftArtifact, 0);
      }
    }
  }
  ui::UIHelper::CloseDialog<HeroUpgradeDialog>();
  ui::UIHelper::CloseDialog("HeroStarUpDialog");
  ui::UIHelper::CloseDialog("HeroArtifactDialog");
  ui::UIHelper::CloseDialog("GemDialog");
  ui::UIHelper::CloseDialog<HeroDetailTabWidget>();
}

void HeroDetailTabWidget::JumpIndex(const std::string& index) {
  int value = 0;
  const char* end = index.data() + index.size();
  const auto [ptr, ec] = std::from_chars(index.data(), end, value);
  // The whole string must be a number from 0 to 3. "1x" stops before the end, "4" is out of range,
  // and an overflowing number sets ec; each is logged and leaves the tabs alone.
  if (index.empty() || ec != std::errc() || ptr != end || value < 0 || value >= kTabs) {
    core::Log::Error("[HeroDetailTabWidget] JumpIndex: not a tab number: \"" + index + "\"");
    return;
  }
  SelectTab(value);
  ClickIndex(value);
  RefreshBtn();
}

void HeroDetailTabWidget::OnUpdate() {
  // Changes that arrive while the bar is hidden are picked up by the refresh in OnShow.
  if (state != ui::State::Visible) return;
  core::GameAgentBase* agent = detail_HeroDetailTabWidget::Agent();
  if (!agent) return;
  if (agent->Get<HeroData>().IsDirty() || agent->Get<item::ItemData>().IsDirty() || agent->Get<player::MoneyData>().IsDirty() ||
      HeroScreenServices::NodeChanged(HeroScreenNode::Equip) || HeroScreenServices::NodeChanged(HeroScreenNode::Jewelry)) {
    RefreshBtn();
  }
}

}  // namespace hero
