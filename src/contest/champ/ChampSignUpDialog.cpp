/*
 * Drives the championship tab bar and the sign-up screen from the shared ChampData node and the
 * server clock. The tab bar asks ChampViewHelper::NeedRefreshTab on each update and swaps the
 * screens when the answer is true; its selection lives in _selected, which RefreshIndex alone
 * writes. The sign-up screen wires its controls and picks its rewards in InitComponent, then
 * redraws through Refresh, on opening and in frames where a watched node is dirty. Taps on the
 * sign-up screen only send requests, open dialogs or show tips; the new state comes back through
 * the nodes.
 */
#include "contest/champ/ChampSignUpDialog.h"

#include <any>

#include "config/SystemTipID.h"
#include "contest/champ/ChampData.h"
#include "contest/champ/ChampHelper.h"
#include "core/GameAgentBase.h"
#include "data/params/Commerce.h"
#include "data/params/ContestChamp.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroPlanHelper.h"
#include "home/DialogByName.h"
#include "home/wall/WallData.h"
#include "item/UnitItem.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/plan.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/SysFuncButton.h"
#include "widget/SystemFuncList.h"
#include "widget/TimeFields.h"

namespace contest {

namespace detail_ChampSignUpDialog {

std::int64_t Now() { return net::ServerTimeHelper::unixTime(); }

// Null while there is no default agent, so each caller has its own fallback: end time 0 in
// ShowEndTime, start time 0 in OnClickGo, both flags false in ShowButton.
ChampData* Champ() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<ChampData>() : nullptr;
}

template <class Node>
bool Dirty() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent && agent->Get<Node>().IsDirty();
}

// A null button is skipped, so InitComponent can pass controls the layout may lack.
void Click(platform::GButton* button, std::function<void()> action) {
  if (button) button->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

}  // namespace detail_ChampSignUpDialog

// ---- ChampTabWidget ----

void ChampTabWidget::DescribeFields(ui::BindFieldList& f) {
  f.Control("backBtn", backBtn);
  f.Wrap("tabList", tabList);
  UIDialog::DescribeFields(f);
}

void ChampTabWidget::InitComponent() {
  detail_ChampSignUpDialog::Click(backBtn, [] { ChampViewHelper::CloseAllDialog(); });
  if (tabList) {
    tabList->Setup(TabGroupId, [this](widget::SystemFuncList& l) { OnRefresh(l); });
    if (platform::GList* glist = tabList->Content()) {
      glist->OnClickItem().Add([this](platform::EventContext& context) { ClickItem(context); });
    }
  }
  // Stores the current time as the last refresh. A bar created before the end of sign-up thus gets
  // one swap when the end comes, and a bar created after it gets none.
  ChampViewHelper::NeedRefreshTab(true);
}

void ChampTabWidget::OnOpen() {
  // Tab 0 is the fallback: SelectTopDialog leaves _selected alone when the list gives no tab for
  // the screen on top.
  if (_selected < 0) RefreshIndex(0);
  if (tabList) tabList->Refresh(false);
  ChampViewHelper::AutoSetGroup();
}

void ChampTabWidget::OnUpdate() {
  // The call itself records the refresh, so asking a second time in the same frame would return
  // false.
  if (ChampViewHelper::NeedRefreshTab(false)) {
    // Only a bar on the first tab swaps screens. On another tab the end of sign-up just refreshes
    // the list, and the screen being viewed stays.
    if (_selected == 0) {
      home::DialogByName::Open("ChampBattleDialog").Forget();
      ui::UIDialogManager::Instance().Close("ChampSignUpDialog");
    }
    if (tabList) tabList->Refresh(false);
  }
  if (tabList) tabList->Update();
}

void ChampTabWidget::OnRefresh(widget::SystemFuncList& /*list*/) { SelectTopDialog(); }

void ChampTabWidget::SelectTopDialog() {
  const int index = tabList ? tabList->IndexOfTopDialog() : -1;
  if (index >= 0) RefreshIndex(index);
}

void ChampTabWidget::ClickItem(platform::EventContext& context) {
  // The pointer form of any_cast gives null instead of throwing when the event carries no int. The
  // range check then covers the FinaList access below, which uses the same index as the cell.
  const int* index = std::any_cast<int>(&context.data);
  if (!index || !tabList || *index < 0 || *index >= tabList->Count()) return;
  platform::GList* glist = tabList->Content();
  platform::GObject* cell = glist ? glist->GetChildAt(*index) : nullptr;
  if (!dynamic_cast<widget::SysFuncButton*>(cell)) return;
  // Runs for locked tabs too, since the lock is looked at only afterwards.
  ChampViewHelper::AutoSetGroup();
  const auto& entry = tabList->FinaList()[static_cast<std::size_t>(*index)];
  // An open feature's button opens its screen itself; a locked one shows its tip, and the
  // selection goes back to the screen on top.
  if (entry && entry->CheckUnlock()) {
    RefreshIndex(*index);
    return;
  }
  SelectTopDialog();
}

void ChampTabWidget::RefreshIndex(int index) {
  // Stored before the list check, so the selection is kept even while there is no list to paint.
  _selected = index;
  platform::GList* glist = tabList ? tabList->Content() : nullptr;
  if (!glist) return;
  // Sets every button, not just the new one, so the tab selected before is cleared in the same
  // pass.
  for (int i = 0; i < glist->NumChildren(); ++i) {
    if (auto* button = dynamic_cast<platform::GButton*>(glist->GetChildAt(i))) button->SetSelected(i == index);
  }
}

// ---- ChampSignUpDialog ----

void ChampSignUpDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("time", time);
  f.Control("serverbtn", serverbtn);
  f.Control("help", help);
  f.Wrap("btnSet", btnSet);
  f.Wrap("gobtn", gobtn);
  f.Wrap("tabList", tabList);
  f.Control("list", list);
  f.Controller("state", stateCtrl);
  f.Control("moneyRes", moneyRes);
  UIDialog::DescribeFields(f);
}

// Ranges are half open: with {3, 6, 9}, season 5 gives 0 and season 6 gives 1. Season 9 and later
// fall through to the last index, 2, and so does season 1, below the first boundary. Writing i + 1
// < size instead of i < size - 1 avoids the unsigned wrap for an empty list, which gives 0.
std::size_t ChampSignUpDialog::PreviewIndex(const std::vector<std::int32_t>& b, std::int32_t season) {
  for (std::size_t i = 0; i + 1 < b.size(); ++i) {
    if (b[i] <= season && season < b[i + 1]) return i;
  }
  return b.empty() ? 0 : b.size() - 1;
}

void ChampSignUpDialog::InitComponent() {
  namespace Params = config::ClientParameterTable;
  ChampPreviewAwardListDict = {{0, Params::ChampPreviewAward1},
                               {1, Params::ChampPreviewAward2},
                               {2, Params::ChampPreviewAward3},
                               {3, Params::ChampPreviewAward4}};
  // Picked here only; Refresh does not look at the season again. An index above 3, from more than
  // four boundaries, finds no key and leaves the preview empty.
  const auto index = static_cast<std::int32_t>(PreviewIndex(Params::ChampPreviewSeasons, ChampHelper::SeasonId()));
  const auto found = ChampPreviewAwardListDict.find(index);
  previewAward = found != ChampPreviewAwardListDict.end() ? found->second : std::vector<std::int32_t>{};

  if (list) list->SetItemRenderer([this](int i, platform::GObject* item) { OnRendererItem(i, item); });
  if (tabList) tabList->Setup(FuncGroupId, nullptr);
  using detail_ChampSignUpDialog::Click;
  if (gobtn) Click(gobtn->Content(), [this] { OnClickGo(); });
  Click(help, [this] { ui::UIHelper::ShowHelp(*this); });
  Click(serverbtn, [this] { OnClickServer(); });
  if (btnSet) Click(btnSet->Content(), [this] { OnSet(); });
  // This controller belongs to the button's content, not to the dialog, so it is fetched here,
  // after gobtn has been bound.
  btnState = gobtn && gobtn->Content() ? gobtn->Content()->GetController("state") : nullptr;
  if (time) time->SetBaseStrFormat("buff");
}

void ChampSignUpDialog::OnOpen() {
  if (tabList) tabList->Refresh(false);
  Refresh();
}

void ChampSignUpDialog::OnUpdate() {
  using detail_ChampSignUpDialog::Dirty;
  // A change in any one of the three nodes redraws all parts of the screen.
  if (Dirty<ChampData>() || Dirty<hero::HeroData>() || Dirty<home::WallData>()) Refresh();
}

void ChampSignUpDialog::Refresh() {
  ShowEndTime();
  ShowAward();
  ShowButton();
}

void ChampSignUpDialog::ShowEndTime() {
  const ChampData* champ = detail_ChampSignUpDialog::Champ();
  // Without data the end is 0, which lies before now, so the state controller goes to page 1.
  const std::int64_t end = champ ? champ->signUpEndTime : 0;
  const std::int64_t now = detail_ChampSignUpDialog::Now();
  if (stateCtrl && stateCtrl->PageCount() > 1) stateCtrl->SetSelectedIndex(end < now ? 1 : 0);
  if (!time) return;
  // Less than a day left takes the format with seconds: 3600 seconds left uses the first, 90000
  // the second. A past end gives a negative difference and uses the first as well.
  time->SetFormat(end - now < 86400 ? config::ClientParameterTable::FormatTimeHourMinuteSecond
                                    : config::ClientParameterTable::FormatTimeDayHour,
                  "");
  time->SetEndTime(end, nullptr);
}

void ChampSignUpDialog::ShowAward() {
  // Two numbers make one cell, so four values give two cells; the division drops an unpaired last
  // value.
  if (list) list->SetNumItems(static_cast<int>(previewAward.size() / 2));
}

void ChampSignUpDialog::OnRendererItem(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<item::UnitItem*>(item);
  // Cell 1 reads values 2 and 3. The bound is checked on i + 1, the second of the pair, before
  // either is read.
  const auto i = static_cast<std::size_t>(index) * 2;
  if (!cell || index < 0 || i + 1 >= previewAward.size()) return;
  cell->SetInfo(previewAward[i], previewAward[i + 1]);
  cell->SetClickDefault(true);
  cell->SetHasNum(false);
}

void ChampSignUpDialog::ShowButton() {
  const ChampData* champ = detail_ChampSignUpDialog::Champ();
  if (gobtn) gobtn->SetMode(ChampViewHelper::CheckSignUp());
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (btnSet) {
    btnSet->SetMode(agent && hero::HeroPlanHelper::CheckGroupNum(*agent, {pbproto::PlanDefine::PlaneDefineChampQualifier}));
  }
  const bool signedUp = champ && champ->isSignUp;
  const bool ended = champ && champ->signUpEndTime < detail_ChampSignUpDialog::Now();
  // Signed up wins over ended: a player who signed up keeps page 1 after the end, and page 2 is
  // left for those who did not.
  platform::uitk::SelectPage(btnState, signedUp ? 1 : ended ? 2 : 0);
}

void ChampSignUpDialog::OnClickGo() {
  const ChampData* champ = detail_ChampSignUpDialog::Champ();
  const std::int64_t start = champ ? champ->startTime : 0;
  // A start below 1 gets the same tip as one still ahead. A null champ lands here too, which is
  // why the next branch may dereference it.
  if (start < 1 || detail_ChampSignUpDialog::Now() < start) {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::SignUpTimeNotReach);
  } else if (!champ->isSignUp) {
    ChampHelper::SendSignUpRequest();
  } else {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::SignUpComplete);
  }
}

void ChampSignUpDialog::OnClickServer() { ChampHelper::ReqServerList(); }

// Naming one plan makes the group dialog show that line-up instead of its default ones.
void ChampSignUpDialog::OnSet() { ChampViewHelper::OpenChampGroupDialog(0, {pbproto::PlanDefine::PlaneDefineChampQualifier}); }

}  // namespace contest
