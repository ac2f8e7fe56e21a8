// The tour's daily pages: the seven-day pages, the sign-in, the dream tree's draw, the idle award,
// chat and mail, the arena, the quest screen's claims, the friend invite, the temple's
// achievements, the guide followed from the main screen's quest tip and the home music.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "DemoScriptWaits.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/ads/AdPopups.h"
#include "activity/draws/ActivityButterflyDreamTreeDialog.h"
#include "activity/draws/GachaAwardDialog.h"
#include "activity/events/BonusTabWidget.h"
#include "activity/events/Day7RankCells.h"
#include "activity/events/Day7RankDialog.h"
#include "activity/events/MonthSignInDialog.h"
#include "clan/ClanRankAward.h"
#include "commerce/BattlePassItem.h"
#include "commerce/GachaScreens.h"
#include "commerce/SignInData.h"
#include "config/ActivitySeason.h"
#include "config/QuestTable.h"
#include "config/SevenRankGift.h"
#include "config/SystemUnlock.h"
#include "config/SystemUnlockID.h"
#include "config/Temple.h"
#include "contest/arena/ArenaChallengeListDialog.h"
#include "contest/arena/ArenaData.h"
#include "contest/arena/ArenaDialog.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/Login.h"
#include "hero/ui/HeroBreakDialog.h"
#include "hero/ui/HeroSelectDialog.h"
#include "home/GetRewardDialog.h"
#include "home/HomeServices.h"
#include "home/MainDialog.h"
#include "home/building/BuildingData.h"
#include "home/idle/TrainingData.h"
#include "home/idle/TrainingDialog.h"
#include "item/ItemSourceDialog.h"
#include "modes/AssistNavDialog.h"
#include "modes/temple/TempleDialog.h"
#include "net/messages/enums.pb.h"
#include "platform/engine/AudioSource.h"
#include "platform/native/DesktopNativeSdk.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "quest/MsgDialog.h"
#include "quest/NoticeDialog.h"
#include "quest/guide/GuideStrong.h"
#include "quest/guide/GuideUIData.h"
#include "quest/guide/GuideUIHelper.h"
#include "quest/model/QuestHelper.h"
#include "quest/ui/QuestDialog.h"
#include "quest/ui/QuestItem.h"
#include "quest/ui/TempleAchieveDialog.h"
#include "replay/ui/CombatGameOverDialog.h"
#include "social/chat/ChatDialog.h"
#include "social/friends/FriendInviteDialog.h"
#include "social/mail/MailScreens.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "view/audio/AudioHelper.h"
#include "view/audio/EngineAudioPlayer.h"
#include "view/scene/AssetHelper.h"
#include "view/scene/SceneHelper.h"
#include "widget/UnitConsumeAsset.h"

namespace client {

// Follows one tutorial group to its end. The tip starts the group, the overlay tells when a step
// is ready to be tapped, and the guide data tells which group and step are running. The loop reads
// the step, taps the mask and waits for the step to move on; a missing overlay, a mask that takes
// no tap or a step that does not end makes the result false.
platform::Task<bool> DemoScript::FollowGuide() {
  using namespace detail_DemoScript;
  // The main screen shows its quest tip again, as on every return home: the tip starts its
  // quest's tutorial group unless that group is running.
  auto main = Visible<home::MainDialog>("MainDialog");
  // The hook is a callable that may be unset, so it is tested together with the main screen and
  // its quest tip. When one of them is missing nothing is shown here, and the wait below can still
  // succeed on a tutorial that is already running.
  const auto& showTip = home::HomeServices::Get().panels.showMainTask;
  if (main && main->_mainTask && showTip) showTip(*main->_mainTask);
  std::shared_ptr<quest::GuideStrong> overlay;
  // Ready means four things at once: the overlay is visible, it is running a group, the widget it
  // points at still exists, and the guide is on top of the dialogs. The overlay is looked up again
  // on each poll, so after a successful wait `overlay` is the one that passed the test.
  const auto pointing = [&] {
    overlay = Visible<quest::GuideStrong>("GuideStrong");
    return overlay && overlay->_isPreview && overlay->_target.lock() && quest::GuideUIHelper::IsGuideDialogTop();
  };
  if (!co_await WaitFor(pointing, "the tutorial overlay")) co_return false;
  auto* guide = quest::GuideUIHelper::Data();
  // Read once, after the overlay points, because the loop follows this group alone. A tutorial of
  // another group that starts later does not prolong the loop.
  const std::int32_t group = guide ? guide->curGuideGroup : 0;
  std::vector<std::string> steps;
  // Each step of the group: the player taps the overlay's mask. A normal step ends on that tap; a
  // strong one passes the tap on to the widget it points at.
  while (quest::GuideUIHelper::IsGuiding(group)) {
    // On the first round this repeats the wait just done. On later rounds it is needed: the
    // previous round ended on the step's id, which says nothing of whether the overlay already
    // points at the next widget.
    if (!co_await WaitFor(pointing, "the tutorial overlay")) co_return false;
    guide = quest::GuideUIHelper::Data();
    const std::int32_t step = guide ? guide->curGuideId : 0;
    // The target is held weakly by the overlay, so it is locked for this round and its name copied
    // before the tap. The name is used again after the step has ended, when the overlay may point
    // elsewhere.
    auto target = overlay->_target.lock();
    const std::string name = target ? target->Name() : std::string();
    core::Log::Info("[Demo] the tutorial group " + std::to_string(group) + " step " + std::to_string(step) + " points at \"" +
                    name + "\" (strong " + std::to_string(overlay->_isStrong) + ")");
    core::Log::Info("[Demo] dialog stack with the tutorial:" + DialogStack());
    // Copied before the tap for the same reason: once the step moves on, the overlay's field may
    // describe the next step, and the summary would then call this one strong or normal wrongly.
    const bool strong = overlay->_isStrong == 1;
    if (!TapControl(overlay->_background, strong ? "the tutorial's mask over the pointed widget" : "the tutorial's mask")) {
      co_return false;
    }
    // A step has ended when the group stops or when the current id differs from the one tapped.
    // The first test covers the last step, which has no successor. Missing guide data alone does
    // not count as an end while the group still runs.
    const auto ended = [&] {
      auto* now = quest::GuideUIHelper::Data();
      return !quest::GuideUIHelper::IsGuiding(group) || (now && now->curGuideId != step);
    };
    if (!co_await WaitFor(ended, "the end of the tutorial step")) co_return false;
    steps.push_back(std::to_string(step) + (strong ? " strong on \"" : " normal on \"") + name + "\"");
  }
  // The overlay's own flag is awaited after the group has ended in the guide data, so the next
  // loop does not start under a running overlay. The shared pointer keeps the overlay readable
  // even if it has been closed by then.
  const auto finished = [&] { return !overlay->_isPreview; };
  if (!co_await WaitFor(finished, "the end of the tutorial group")) co_return false;
  std::string list;
  // Joins the steps with commas and puts none before the first: steps 3 and 4 come out as: 3
  // normal on "a", 4 strong on "b".
  for (const auto& s : steps) list += (list.empty() ? "" : ", ") + s;
  core::Log::Info("[Demo] the tutorial group " + std::to_string(group) + " ended; it is " +
                  (quest::GuideUIHelper::IsInGuideCache(group) ? "stored as started" : "not stored"));
  core::Log::Info("[Demo] reach: tutorial group " + std::to_string(group) + " followed by the mask's taps: steps " + list);
  co_return true;
}

// Goes from the advert to the ranking, then through the target, gift and reward pages, and home by
// the back button. Dialogs that the buy taps raise are closed before the reward tab, as they would
// stand between the player and the ranking.
platform::Task<bool> DemoScript::OpenSevenDayPages() {
  using namespace detail_DemoScript;
  // The ranking has no place on the main screen: the player meets it through the advert the
  // main screen's pop-up pass shows at home while an event of its group runs, whose go button
  // jumps to it. The loop runs first: once the player leaves the main tab the pass offers no
  // adverts for the rest of the play period.
  std::shared_ptr<activity::Day7RankAdDialog> advert =
      co_await WaitVisible<activity::Day7RankAdDialog>("Day7RankAdDialog", "the main screen's seven-day ranking pop-up");
  if (!advert) co_return false;
  if (!Click(advert->_goBtn, "the seven-day ranking pop-up's go button")) co_return false;
  advert.reset();
  std::shared_ptr<activity::Day7RankDialog> ranking =
      co_await WaitVisible<activity::Day7RankDialog>("Day7RankDialog", "the seven-day ranking");
  if (!ranking) co_return false;
  // These three are used without further tests below, so their absence ends the loop here. The
  // reward list is not among them; its own wait tests it.
  if (!ranking->tabList2 || !ranking->targetList || !ranking->giftList) co_return Shows(false, "the seven-day ranking's pages");
  // A page tab, tapped as the finger taps it, and the page's list once it has rows.
  auto openPage = [&](int tab, platform::GList* list, const char* what) -> platform::Task<int> {
    // The lambda is a coroutine that captures by reference, so it and the captured `ranking` must
    // outlive the await. Both are locals of this coroutine, and each call is awaited at once. It
    // returns the number of rows, or -1 when the tab takes no tap or the rows do not come.
    platform::GObject* button = ranking->tabList2->GetChildAt(tab);
    core::Log::Info(std::string("[Demo] tap the seven-day ranking's ") + what + " tab");
    if (!button || !button->FireClick()) {
      core::Log::Error(std::string("[Demo] the seven-day ranking's ") + what + " tab took no tap");
      co_return -1;
    }
    if (!co_await WaitFor([&] { return list->NumChildren() > 0; }, what)) co_return -1;
    // The rows are counted one frame after the first was seen, so the number returned is the later
    // one, not the one that ended the wait.
    co_await platform::Yield();
    co_return list->NumChildren();
  };
  // Below 1 covers both the -1 of a page that failed and a list that became empty again in the
  // extra frame.
  const int targets = co_await openPage(activity::Day7RankDialog::kPageTarget, ranking->targetList, "target page");
  if (targets < 1) co_return false;
  std::string target;
  // A first row of another class leaves `target` empty and skips the taps and the purchase; the
  // page still counts as opened by its number of rows.
  if (auto* cell = dynamic_cast<activity::Day7RankTargetItem*>(ranking->targetList->GetChildAt(0))) {
    // The id list is tested before its front is taken, since the front of an empty vector is
    // undefined. Without an id or a table row the draw limit is logged as 0.
    const config::SevenRankGift* first = cell->_giftIds.empty() ? nullptr : activity::Day7GiftRow(cell->_giftIds.front());
    target = "draw limit " + std::to_string(first ? first->DrawLimit : 0) + ", " + std::to_string(cell->itemWraps.size()) +
             " free items, limit \"" + Text(cell->_limit) + "\"";
    // The rewards are tapped before the purchase, and their tips are closed again by the callee,
    // so the buy button is reached with the ranking in front.
    target += ", " + co_await TapSevenDayTargetRewards(*cell);
    // The platform's pay limit refuses this purchase, as a minor's account meets it: the local
    // peer answers the limit check "limited", and nothing is paid. Later purchases pass it.
    auto* peer = dynamic_cast<platform::DesktopNativeSdk*>(platform::QZSDKBridge::Current().get());
    // The peer's record of calls grows over the whole run, so the counts before the tap are kept
    // and compared later. With 2 payments on record beforehand, a refused purchase must leave 2,
    // while the limit check's own count must rise.
    const std::size_t checksBefore = peer ? peer->CallsTo("QZAntiAddiction", "limitPay").size() : 0;
    const std::size_t paysBefore = peer ? peer->CallsTo("QZCombine", "doPay").size() : 0;
    // "1" makes the peer answer the limit check with a refusal. It holds for this one purchase and
    // has to return to "0" on each path below, or the later purchases of the tour would be refused
    // as well.
    if (peer) peer->settings.limitPayStatus = "1";
    // The peer is tested last on purpose of order: the button is pressed even without the desktop
    // peer, and what is then skipped is the check of the refusal, which needs the peer's record.
    if (cell->_buyBtn && cell->_buyBtn->Content() && Click(cell->_buyBtn->Content(), "the first target's buy button") && peer) {
      auto checked = [&] { return peer->CallsTo("QZAntiAddiction", "limitPay").size() > checksBefore; };
      const bool limited = co_await WaitFor(checked, "the pay limit's check of the target's purchase");
      // Put back before the result of the wait is looked at, so that a check that never came does
      // not leave the refusal switched on when the function returns.
      peer->settings.limitPayStatus = "0";
      if (!limited) co_return false;
      // The wait ends as soon as the check is on record, which is before a payment could follow
      // it. Two frames are given for one to appear; comparing at once would prove nothing.
      co_await platform::Yield();
      co_await platform::Yield();
      if (peer->CallsTo("QZCombine", "doPay").size() != paysBefore)
        co_return Shows(false, "the purchase the pay limit refused unpaid");
      target += ", its purchase refused by the pay limit";
    }
    // Covers the path where the button is missing or took no tap, which does not reach the reset
    // above. After that reset it writes the same value again.
    if (peer) peer->settings.limitPayStatus = "0";
  }
  co_await platform::Yield();
  const int gifts = co_await openPage(activity::Day7RankDialog::kPageGift, ranking->giftList, "gift page");
  if (gifts < 1) co_return false;
  std::string gift;
  // The first gift is described and its buy button tapped as an extra. The click's result is not
  // tested, so a gift that cannot be bought does not fail the loop, and a row of another class
  // leaves the description empty.
  if (auto* cell = dynamic_cast<activity::Day7RankUnitHuntBox*>(ranking->giftList->GetChildAt(0))) {
    gift = "\"" + Text(cell->_title) + "\", left \"" + Text(cell->_costNum) + "\"";
    if (cell->_btnBuy && cell->_btnBuy->Content()) Click(cell->_btnBuy->Content(), "the first gift's buy button");
  }
  co_await platform::Yield();
  core::Log::Info(
      "[Demo] reach: seven-day ranking's target and gift pages opened from its page tabs: " + std::to_string(targets) +
      " target rows (the first: " + target + "), " + std::to_string(gifts) + " gifts (the first: " + gift + ")");
  // What the buy buttons opened closes first; then the ranking's back button.
  auto& dialogs = ui::UIDialogManager::Instance();
  // Which of these opens depends on how the two purchases went, so each is looked up and closed if
  // it is there. The frame after the loop lets the closing take effect before the reward tab is
  // tapped.
  for (const char* name : {"MsgDialog", "ItemSourceDialog", "GetRewardDialog"})
    if (auto d = dialogs.GetDialog(name)) d->Close();
  co_await platform::Yield();
  // The reward page: the rank rewards' steps of the event's ranking.
  platform::GObject* awardTab = ranking->tabList2->GetChildAt(activity::Day7RankDialog::kPageAward);
  // This page does not go through `openPage`, because a row count is not enough here: the log
  // needs the first row as a reward step, which the wait below checks by its class.
  if (!Click(awardTab, "the seven-day ranking's reward tab")) co_return false;
  clan::ClanRankAward* firstAward = nullptr;
  auto listed = [&] {
    // Looked up again on each poll, so `firstAward` stays null until the list exists, has a row
    // and that row is of the expected class. It is a plain pointer into the list and is read
    // before the back button closes the screen.
    firstAward = ranking->awardlist && ranking->awardlist->NumChildren() > 0
                     ? dynamic_cast<clan::ClanRankAward*>(ranking->awardlist->GetChildAt(0))
                     : nullptr;
    return firstAward != nullptr;
  };
  if (!co_await WaitFor(listed, "the seven-day ranking's reward rows")) co_return false;
  core::Log::Info("[Demo] reach: seven-day ranking's reward tab listed " + std::to_string(ranking->awardlist->NumChildren()) +
                  " reward steps, the first for \"" + Text(firstAward->_rank) + "\"");
  if (!Click(ranking->backBtn, "the seven-day ranking's back button")) co_return false;
  // The script's own reference is dropped before the wait for home, so it does not keep the closed
  // ranking alive while the wait looks for it to go.
  ranking.reset();
  auto home = detail_DemoScript::WaitHome({"Day7RankDialog"}, "the seven-day ranking");
  co_return co_await std::move(home);
}

// Returns a text for the caller's log line, not a success flag: a reward that is missing or takes
// no tap lowers the count and fails nothing. The row is held by reference over several frames, so
// it must outlive the task; the caller awaits it at once while it holds the ranking.
platform::Task<std::string> DemoScript::TapSevenDayTargetRewards(activity::Day7RankTargetItem& cell) {
  using namespace detail_DemoScript;
  // A target row's rewards as the finger taps them: the free reward's icon, the free list's first
  // cell and the paid list's first cell; each opens the reward's tip (or the collect's purchase),
  // closed again before the next tap.
  auto& dialogs = ui::UIDialogManager::Instance();
  // The tap's outcome decides which dialog comes up, so the four possible ones are tried by name
  // and those that are not open are skipped.
  auto closeTips = [&dialogs] {
    for (const char* name : {"ItemDetailTipDialog", "MsgDialog", "ItemSourceDialog", "GetRewardDialog"})
      if (auto d = dialogs.GetDialog(name)) d->Close();
  };
  // Counts the taps that were accepted, so the result runs from 0 to 3.
  int taken = 0;
  // The three controls are looked up once, before the first tap, so the row must not be rebuilt
  // while the loop runs. A list is asked for its first child after its count is known to be above
  // zero; an absent reward becomes null and is passed over.
  const std::pair<platform::GObject*, const char*> taps[] = {
      {cell._item1 ? cell._item1->Content() : nullptr, "the first target's free reward"},
      {cell._giftlist2 && cell._giftlist2->NumChildren() > 0 ? cell._giftlist2->GetChildAt(0) : nullptr,
       "the first target's first free-list reward"},
      {cell._giftlist && cell._giftlist->NumChildren() > 0 ? cell._giftlist->GetChildAt(0) : nullptr,
       "the first target's first paid reward"},
  };
  for (const auto& [control, what] : taps) {
    if (!control) continue;
    if (TapControl(control, what)) ++taken;
    // One frame lets the tapped reward's dialog appear so that it can be found and closed; the
    // frame after the closing keeps it from taking the next tap.
    co_await platform::Yield();
    closeTips();
    co_await platform::Yield();
  }
  co_return std::to_string(taken) + " reward taps taken";
}

// Opens the welfare screen, turns to the sign-in tab, claims, and waits until both the account's
// data and the page show the claim. The top-up tabs are tapped afterwards on the same host, which
// is why the host is closed last.
platform::Task<bool> DemoScript::ClaimSignIn() {
  using namespace detail_DemoScript;
  core::Log::Info("[Demo] opening the welfare screen from its main-screen entry");
  std::shared_ptr<activity::BonusTabWidget> host =
      co_await OpenFromFeature<activity::BonusTabWidget>(config::SystemUnlockID::Bonus, "BonusTabWidget", "the welfare screen");
  if (!host) co_return false;
  // The host may open with the sign-in already chosen, and then the tap is left out. Tab numbers
  // are child positions in the tab list, counted from 0, so this is the second button.
  if (host->SelectedTab() != 1) {
    // The sign-in tab is tapped as the finger taps its button in the tab list.
    platform::GObject* tab = host->_tabList ? host->_tabList->GetChildAt(1) : nullptr;
    if (!Click(tab, "the welfare screen's sign-in tab")) co_return false;
  }
  std::shared_ptr<activity::MonthSignInDialog> page;
  // The page can be visible before its data is there, so the wait also asks for the day list and
  // at least one claimable day. An account that has already claimed today therefore ends here with
  // false.
  auto signIn = [&] {
    page = Visible<activity::MonthSignInDialog>("MonthSignInDialog");
    return page && page->_keyLst && !page->_canGetDay.empty();
  };
  if (!co_await WaitFor(signIn, "the month sign-in page with a claimable day")) co_return false;
  core::Log::Info("[Demo] the month sign-in shows " + std::to_string(page->_keyLst->size()) + " days, " +
                  std::to_string(page->_canGetDay.size()) + " claimable; claiming them");
  if (!Click(page->_get, "the sign-in claim button")) co_return false;
  // Two signs are needed. The draw list in the account's data shows the server's record, but could
  // hold earlier days; the page's emptied claimable list shows that the page has taken the answer.
  // The page is still held here, so reading it is valid while the wait runs.
  auto claimed = [&] {
    core::GameAgent* agent = core::GameAgent::Default();
    const pbproto::SignInInfo* track = agent ? agent->Get<commerce::SignInData>().GetValue(2) : nullptr;
    return track && !track->DrawList.empty() && page->_canGetDay.empty();
  };
  if (!co_await WaitFor(claimed, "the server's sign-in push")) co_return false;
  core::Log::Info("[Demo] the server took day 1 of the month sign-in; dialog stack:" + DialogStack());
  // The page is let go before the other tabs are opened, while `host` is kept, because the next
  // call works on it by reference.
  page.reset();
  if (!co_await TapWelfarePayTabs(*host)) co_return false;
  host->DoClose();
  host.reset();
  auto home = detail_DemoScript::WaitHome({"BonusTabWidget", "MonthSignInDialog"}, "the welfare screen");
  co_return co_await std::move(home);
}

// Tries each top-up tab and returns true even if none shows; false means a missing tab list, a
// showing tab that took no tap, or a page that did not come. The caller keeps the host alive for
// the whole task.
platform::Task<bool> DemoScript::TapWelfarePayTabs(activity::BonusTabWidget& host) {
  using namespace detail_DemoScript;
  // The welfare screen's top-up tabs (the day's, the total's and the season's), each tapped as the
  // finger taps its button in the tab list while it shows, then its page awaited.
  if (!host._tabList) co_return Shows(false, "the welfare screen's tab list");
  // Each pair is a child position in the tab list and the name of the dialog its tab brings up.
  // The two must stay matched: a wrong position would tap one tab and wait for the page of
  // another.
  const std::pair<int, const char*> tabs[] = {{2, "DayPriceDialog"}, {3, "TotalPriceDialog"}, {4, "TotalPriceSeasonDialog"}};
  std::string shown;
  for (const auto& [tab, page] : tabs) {
    platform::GObject* button = host._tabList->GetChildAt(tab);
    // Tabs can be hidden by the state of the account or season, so a missing or hidden one is
    // passed over and is absent from the log line.
    if (!button || !button->Visible()) continue;
    if (!Click(button, (std::string("the welfare screen's tab ") + std::to_string(tab)).c_str())) co_return false;
    if (!co_await WaitFor([page] { return Visible<ui::UIDialog>(page) != nullptr; }, page)) co_return false;
    shown += std::string(shown.empty() ? "" : ", ") + page;
  }
  core::Log::Info("[Demo] reach: welfare screen's top-up tabs tapped: " + (shown.empty() ? std::string("none showing") : shown));
  co_return true;
}

// Draws once and checks the outcome by the reward dialog alone; the items won are not compared
// with anything. Afterwards three dialogs are closed by the script: the reward, the tree and the
// tab widget around it.
platform::Task<bool> DemoScript::DrawDreamTree() {
  using namespace detail_DemoScript;
  constexpr std::int32_t kActivity = 1015;
  core::Log::Info("[Demo] opening the dream-tree activity " + std::to_string(kActivity) + " from its main-screen entry");
  // The season's screen opens from its main-screen entry, which asks for the season first.
  std::shared_ptr<activity::ActivityButterflyDreamTreeDialog> tree =
      co_await OpenFromFeature<activity::ActivityButterflyDreamTreeDialog>(
          config::SystemUnlockID::ActivityTemplate3, "ActivityButterflyDreamTreeDialog", "the dream-tree screen");
  if (!tree) co_return false;
  // Used for the log line; the draw itself goes through the button and does not need the season
  // id.
  const std::int32_t season = activity::ActivityTemplateHelper::FindSeasonId(kActivity);
  // The screen was found already, but its draw button and that button's content may come later,
  // and the tap needs both. The pointer is renewed on each poll, so a screen that was replaced
  // meanwhile is not tapped.
  auto shown = [&] {
    tree = Visible<activity::ActivityButterflyDreamTreeDialog>("ActivityButterflyDreamTreeDialog");
    return tree && tree->_get && tree->_get->Content();
  };
  if (!co_await WaitFor(shown, "the dream-tree screen")) co_return false;
  core::Log::Info("[Demo] the dream-tree screen of season " + std::to_string(season) + " shows " +
                  std::to_string(tree->Post.size()) + " tiers; drawing once");
  if (!Click(tree->_get->Content(), "the dream-tree draw button")) co_return false;
  auto reward = [&] { return Visible<activity::AliceGetRewardDialog>("AliceGetRewardDialog") != nullptr; };
  if (!co_await WaitFor(reward, "the dream-tree reward dialog")) co_return false;
  core::Log::Info("[Demo] the dream-tree draw ended in its reward dialog; dialog stack:" + DialogStack());
  // The wait above tested for the dialog without keeping it, so it is looked up again, and the
  // test covers its having gone in between. It lies over the tree and is closed first.
  if (auto shownReward = Visible<activity::AliceGetRewardDialog>("AliceGetRewardDialog")) shownReward->Close();
  tree->Close();
  tree.reset();
  if (auto host = Visible<ui::UIDialog>("ActivityTemplateTabWidget")) host->Close();
  auto home = detail_DemoScript::WaitHome(
      {"ActivityButterflyDreamTreeDialog", "AliceGetRewardDialog", "ActivityTemplateTabWidget"}, "the dream-tree screen");
  co_return co_await std::move(home);
}

// Claims the idle drops from the main screen's chest. There is no closing by the script: the claim
// itself is expected to close the screen, and that closing is part of what is checked.
platform::Task<bool> DemoScript::ClaimIdle() {
  using namespace detail_DemoScript;
  ui::UIDialogManager& dialogs = ui::UIDialogManager::Instance();
  std::shared_ptr<home::MainDialog> main = Visible<home::MainDialog>("MainDialog");
  if (!main || !Click(main->_chest, "the idle chest")) co_return false;
  std::shared_ptr<home::TrainingDialog> screen;
  auto shown = [&] {
    screen = Visible<home::TrainingDialog>("TrainingDialog");
    return screen && screen->_getBtn;
  };
  if (!co_await WaitFor(shown, "the idle reward screen")) co_return false;
  std::string drops;
  // Taken from the account's data before the claim, as the claim empties this list. Two drops read
  // like "101 x5, 102 x1" in the log, and an empty list is logged as "none".
  for (const pbproto::TrainingDropInfo& drop : core::GameAgent::Default()->Get<home::TrainingData>().itemList) {
    drops += (drops.empty() ? "" : ", ") + std::to_string(drop.itemID) + " x" + std::to_string(drop.num);
  }
  core::Log::Info("[Demo] the idle reward screen lists " + std::to_string(screen->_list ? screen->_list->NumItems() : 0) +
                  " drops (" + (drops.empty() ? std::string("none") : drops) + "); dialog stack:" + DialogStack());
  if (!Click(screen->_getBtn, "the idle claim button")) co_return false;
  // Nothing of the screen is read after the tap, so the reference is dropped and cannot keep the
  // dialog alive during the wait for its closing.
  screen.reset();
  // The screen's closing and the server's answer may come in either order, so both are asked for
  // at once. When there were no drops to begin with, the emptied list is true from the start and
  // the closing is what the wait is for.
  auto claimed = [&] {
    return Visible<home::MainDialog>("MainDialog") && !dialogs.GetDialog("TrainingDialog") &&
           core::GameAgent::Default()->Get<home::TrainingData>().itemList.empty();
  };
  if (!co_await WaitFor(claimed, "the main screen after the idle claim")) co_return false;
  core::Log::Info("[Demo] the idle claim closed its screen and the server emptied the drops; dialog stack:" + DialogStack());
  co_return true;
}

// The idle reward screen's camp page: the login's camp box (session.json's `BuildingBoxNotify`,
// filling for an hour) is claimed from the main screen's chest, the page's camp tab and its claim
// button; the server's answer starts the box again.
platform::Task<bool> DemoScript::ClaimBuildingBox() {
  using namespace detail_DemoScript;
  std::shared_ptr<home::MainDialog> main = Visible<home::MainDialog>("MainDialog");
  if (!main || !Click(main->_chest, "the idle chest")) co_return false;
  std::shared_ptr<home::TrainingDialog> screen;
  // The camp tab is waited for along with the claim button, as both are tapped below. The same
  // claim button serves both pages, so the page shown decides what is claimed.
  auto shown = [&] {
    screen = Visible<home::TrainingDialog>("TrainingDialog");
    return screen && screen->_tab2 && screen->_getBtn;
  };
  if (!co_await WaitFor(shown, "the idle reward screen")) co_return false;
  if (!Click(screen->_tab2, "the idle reward screen's camp tab")) co_return false;
  // Read directly after the tap, without a frame between, so the tab must switch the page within
  // its click handler. Going on with the battle page shown would claim the idle drops instead of
  // the camp box.
  if (screen->_showType != home::TrainingShowType::Building) {
    core::Log::Error("[Demo] the idle reward screen's camp tab left the battle page shown");
    co_return false;
  }
  // Optional: the chain stops at the first missing part, and the result changes the final log
  // line, nothing else. The tip's visibility is read in the same frame as the tap.
  const bool produceShown = screen->_campInfoBtn && Click(screen->_campInfoBtn, "the camp page's produce button") &&
                            screen->_campItem && screen->_campItem->visible();
  // `box` is a reference into the account's data, so the waiting lambda sees the server's answer
  // arrive through it. The start time and the amount are copied before the claim, because the
  // answer overwrites them.
  const home::BuildingData& box = core::GameAgent::Default()->Get<home::BuildingData>();
  const std::int64_t filledFrom = box.startTime;
  const std::int32_t produced = box.totalProduce;
  if (!Click(screen->_getBtn, "the camp page's claim button")) co_return false;
  screen.reset();
  ui::UIDialogManager& dialogs = ui::UIDialogManager::Instance();
  // The start time must be strictly later than the copied one: if the box had filled from 1000, it
  // still reads 1000 until the answer comes and 4600, say, afterwards. The screen's closing alone
  // would not show that the server restarted the box.
  auto claimed = [&] {
    return Visible<home::MainDialog>("MainDialog") && !dialogs.GetDialog("TrainingDialog") && box.startTime > filledFrom;
  };
  if (!co_await WaitFor(claimed, "the main screen after the camp box's claim")) co_return false;
  core::Log::Info("[Demo] the camp box's claim (" + std::to_string(produced) + " produced" +
                  (produceShown ? ", its produce tip shown" : "") +
                  ") closed the idle reward screen and the server started the box again");
  co_return true;
}

// Two visits in a row: a line is sent in the chat and followed back to the chat screen and the
// main screen's ticker, then the mailbox is opened and listed. The mailbox is not opened until the
// tour is home again from the chat.
platform::Task<bool> DemoScript::ChatAndMail() {
  using namespace detail_DemoScript;
  std::shared_ptr<home::MainDialog> main = Visible<home::MainDialog>("MainDialog");
  if (!Shows(main && main->_chatItem && main->_chatItem->AsCom(), "the main screen's chat ticker")) co_return false;
  // A plain pointer into the main screen's ticker. It stays usable through the chat part because
  // `main` is held for the whole function.
  auto* rows = dynamic_cast<platform::GList*>(main->_chatItem->AsCom()->GetChild("list"));
  // Reads the rows anew on each call, so the same lambda serves the wait for the echo and the
  // final log line. Each row is put as: row 0: "text", a form the wait below searches for.
  auto tickerRows = [rows] {
    std::string out;
    for (int i = 0; rows && i < rows->NumChildren(); ++i) {
      auto* text = rows->GetChildAt(i)->AsCom()
                       ? dynamic_cast<platform::GTextField*>(rows->GetChildAt(i)->AsCom()->GetChild("text"))
                       : nullptr;
      out += "\n  row " + std::to_string(i) + ": \"" + Text(text) + "\"";
    }
    return out;
  };
  // The chat screen opens from the ticker's tap area, as a finger opens it.
  if (!TapControl(main->_chatItem->AsCom()->GetChild("clickArea"), "the main screen's chat ticker")) co_return false;
  std::shared_ptr<social::ChatDialog> chat;
  // The screen must be on the Lobby channel before the line is typed, since the echo is looked for
  // among the Lobby's lines and on the page then shown. The input field is required because the
  // next step types into it.
  auto chatOpen = [&] {
    chat = Visible<social::ChatDialog>(social::ChatHelper::ChatDialogName);
    return chat && chat->_type == pbproto::ChatChannelType::ChatChannelLobby && chat->_input;
  };
  if (!co_await WaitFor(chatOpen, "the chat screen")) co_return false;
  const std::string line = "Hello from the demo";
  chat->_input->Type(line);
  if (!Click(chat->_btnAdd, "the chat screen's send button")) co_return false;
  // The server's echo lands in the chat node's ticker list and on the chat screen's page; the
  // ticker rows show it through the "ChatCommonTip" text (its key where the table has no row).
  auto echoed = [&] {
    // The echo has to be seen in three places: the chat page has refreshed its list, the newest
    // stored line is the one sent, and the ticker's first row is no longer blank. A stored line
    // alone would not show that either screen had drawn it.
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    if (!agent || chat->_refreshListCount == 0) return false;
    const auto& lines = social::ChatHelper::GetChatList(*agent);
    return !lines.empty() && lines.back().data == line && tickerRows().find("row 0: \"\"") == std::string::npos;
  };
  if (!co_await WaitFor(echoed, "the Lobby line's echo on the ticker")) co_return false;
  {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    const auto& senders = social::ChatHelper::GetChatPlayer(*agent);
    core::Log::Info("[Demo] the server echoed the Lobby line \"" + line + "\" from " +
                    (senders.empty() ? std::string("nobody") : senders.back().playerName) + "; the chat screen shows " +
                    std::to_string(chat->_refreshListCount) + " Lobby lines; the main screen's ticker rows:" + tickerRows());
  }
  core::Log::Info("[Demo] dialog stack with the chat screen:" + DialogStack());
  // Closed by the script, then released, so that the wait for home finds the chat gone and the
  // main screen free for the mail button.
  chat->Close();
  chat.reset();
  auto chatClosed = detail_DemoScript::WaitHome({std::string(social::ChatHelper::ChatDialogName)}, "the chat screen");
  if (!co_await std::move(chatClosed)) co_return false;

  // The mailbox opens from its main-screen button.
  if (!co_await OpenFromFeature<social::MailListDialog>(config::SystemUnlockID::Mail, social::MailListDialog::DialogName,
                                                        "the mailbox"))
    co_return false;
  std::shared_ptr<social::MailListDialog> mailbox;
  // The opening above proves the dialog, not its contents, so the mailbox is fetched again and
  // waited for until it holds mails. An account without mails ends here with false.
  auto mailOpen = [&] {
    mailbox = Visible<social::MailListDialog>(social::MailListDialog::DialogName);
    return mailbox && !mailbox->_mails.empty();
  };
  if (!co_await WaitFor(mailOpen, "the mailbox")) co_return false;
  std::string mails;
  for (const auto& m : mailbox->_mails)
    mails += "\n  " + m->MailUid() + " \"" + m->GetTitle() + "\"" + (m->IsRead() ? " read" : " unread");
  core::Log::Info("[Demo] the mailbox shows " + std::to_string(mailbox->_mails.size()) + " mails:" + mails);
  core::Log::Info("[Demo] dialog stack with the mailbox:" + DialogStack());
  mailbox->Close();
  mailbox.reset();
  auto home = detail_DemoScript::WaitHome({social::MailListDialog::DialogName}, "the mailbox");
  co_return co_await std::move(home);
}

// Plays one arena challenge from the entry to the result: arena screen, opponents' list, first
// opponent, the line-up question if it is asked, the fight, and back. Each step waits for the
// state that the next tap depends on.
platform::Task<bool> DemoScript::PlayArena() {
  using namespace detail_DemoScript;
  // The arena opens from its entry on the assist tab's screen.
  if (!co_await TapAssistEntry(config::SystemUnlockID::Arena, "arena")) co_return false;
  std::shared_ptr<contest::ArenaDialog> arena;
  // The server answers the arena's ranking with the turn now open.
  auto open = [&] {
    arena = Visible<contest::ArenaDialog>(contest::ArenaDialog::DialogName);
    // A ranking answer must have arrived and the turn must be in its challenge state. Testing the
    // answer first means the state is judged on what the server sent, and an arena between turns
    // ends the wait with false.
    return arena && arena->arenaData && arena->rankAnswers > 0 &&
           arena->arenaData->CheckState() == contest::ArenaState::Challenge;
  };
  if (!co_await WaitFor(open, "the arena screen and its turn")) co_return false;
  core::Log::Info("[Demo] the arena screen shows turn " + std::to_string(arena->arenaData->Turn.Value()) + ", " +
                  std::to_string(arena->rankListData.size()) + " ranked players, free challenges \"" +
                  Text(arena->_txtFreeCount) + "\"; dialog stack:" + DialogStack());
  if (!Click(arena->_btnChallenge, "the arena's challenge button")) co_return false;
  std::shared_ptr<contest::ArenaChallengeListDialog> list;
  auto listed = [&] {
    list = Visible<contest::ArenaChallengeListDialog>(contest::ArenaChallengeListDialog::DialogName);
    // Counts the list's items; the tap below needs the built cell of the first one, which is why
    // its class is checked separately there.
    return list && list->_list && list->_list->NumItems() > 0;
  };
  if (!co_await WaitFor(listed, "the arena's challenge list")) co_return false;
  std::string opponents;
  for (const auto& o : list->listData)
    opponents += "\n  " + o.PlayerName + " of server " + std::to_string(o.RegionID) + ", score " + std::to_string(o.Score);
  core::Log::Info("[Demo] the challenge list shows " + std::to_string(list->listData.size()) + " opponents:" + opponents +
                  "\n; dialog stack:" + DialogStack());
  auto* first = dynamic_cast<contest::ArenaChallengeListItem*>(list->_list->GetChildAt(0));
  if (!Click(first ? first->_btnChallenge : nullptr, "the first opponent's challenge button")) co_return false;
  // An incomplete arena line-up is asked about first: go on with OK.
  auto fightOrQuestion = [] {
    // Either event ends the wait, because which comes first depends on the line-up: a complete one
    // goes straight into the fight, an incomplete one raises the question. Waiting for the
    // question alone would fail with a complete line-up.
    return Visible<quest::NoticeDialog>("NoticeDialog") != nullptr || view::SceneHelper::HasScene(core::SceneType::Combat, true);
  };
  if (!co_await WaitFor(fightOrQuestion, "the arena fight or the line-up question")) co_return false;
  // Skipped when the fight began without a question. The OK lets the challenge go on, and the next
  // wait is for the fight's result.
  if (auto notice = Visible<quest::NoticeDialog>("NoticeDialog")) {
    core::Log::Info("[Demo] the line-up question \"" + notice->content() + "\": OK");
    notice->ClickOk();
  }
  std::shared_ptr<replay::ArenaGameOverDialog> result;
  // The assignment inside the comparison is intended: the dialog found is kept in `result`, so it
  // can be closed without another lookup.
  auto over = [&] { return (result = Visible<replay::ArenaGameOverDialog>("ArenaGameOverDialog")) != nullptr; };
  if (!co_await WaitFor(over, "the arena fight's result")) co_return false;
  core::Log::Info("[Demo] the arena fight was replayed to its result dialog; dialog stack:" + DialogStack());
  result->Close();
  result.reset();
  // The result dialog can be gone before the battle scene is, so leaving the assist screens waits
  // for the scene itself.
  auto left = [] { return !view::SceneHelper::HasScene(core::SceneType::Combat, true); };
  if (!co_await WaitFor(left, "the end of the arena fight")) co_return false;
  // The script's references go first; the screens are then handed over by name, from the topmost
  // to the assist screen at the bottom.
  list.reset();
  arena.reset();
  const std::vector<std::string> opened = {contest::ArenaChallengeListDialog::DialogName, contest::ArenaDialog::DialogName,
                                           "AssistNavDialog"};
  co_return co_await LeaveAssist(opened, "the arena");
}

namespace detail_DemoScript {

// The quest cell's texts, or "(no quest cell)" for a row the toolkit built without its class.
std::string QuestCellLine(platform::GObject* cell) {
  // The state printed is the page chosen in the cell's own state control, -1 when it has none. It
  // is not the record's state, so in a log the two numbers need not be equal.
  auto* row = dynamic_cast<quest::QuestItem*>(cell);
  if (!row) return "(no quest cell)";
  return "\"" + Text(row->_title) + "\" " + Text(row->_barNum) + " state " +
         std::to_string(row->_state ? row->_state->SelectedIndex() : -1);
}

// "quest id state progress" for each record, with its cell's texts where the list built one.
std::string QuestRows(const std::vector<pbproto::QuestInfo>& infos, platform::GList* list) {
  // Pairs record i with child i, which holds as long as the list shows the records in their order
  // from its first item. With 5 records and 3 built cells, the first 3 lines carry cell texts and
  // the last 2 the record alone.
  std::string out;
  for (std::size_t i = 0; i < infos.size(); ++i) {
    const config::QuestTable& table = config::QuestTable::Instance();
    // A table that is not loaded or has no such quest gives "(no row)" as the name, so the listing
    // goes on with the id, state and progress.
    const config::Quest* row = table.IsLoaded() ? table.Get(infos[i].QuestID) : nullptr;
    out += "\n  quest " + std::to_string(infos[i].QuestID) + " \"" + (row ? row->Name : std::string("(no row)")) + "\" state " +
           std::to_string(static_cast<int>(infos[i].State)) + " progress " + std::to_string(infos[i].Progress);
    if (list && static_cast<int>(i) < list->NumChildren())
      out += ", cell " + QuestCellLine(list->GetChildAt(static_cast<int>(i)));
  }
  // Each line begins with its own line break, so callers put the result directly after a colon; an
  // empty input still gives one line there.
  return out.empty() ? "\n  (none)" : out;
}

}  // namespace detail_DemoScript

// Taps nothing: it waits until the music now playing is the clip named by the client's parameters.
// The clip name kept by the audio helper is logged beside it for comparison and is not tested.
platform::Task<bool> DemoScript::HomeMusic() {
  using namespace detail_DemoScript;
  const std::string& music = data::ClientParameterFields::HomeBgm;
  auto playing = [&] {
    // Asked for again on each poll, since the source may not exist yet, may have no clip yet, or
    // may still play another scene's music. Each of these counts as not playing.
    platform::AudioSource* source = view::EngineAudioPlayer::Instance().GetPlayingAudioSource(view::AudioType::Bgm);
    return source && source->Clip() && source->Clip()->Name() == music;
  };
  if (!co_await WaitFor(playing, "the home music")) co_return false;
  core::Log::Info("[Demo] the home music plays \"" + music + "\" (the music clip named by the audio helper: \"" +
                  view::AudioHelper::BGM_CLIP() + "\")");
  co_return true;
}

// Claims through the first complete row of the daily tab and logs the rows before and after. With
// no complete daily quest the result is false, so an earlier loop must not have claimed them all.
platform::Task<bool> DemoScript::ClaimQuest() {
  using namespace detail_DemoScript;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return Shows(false, "the game agent");
  // The main screen's quest button, as the player opens the screen.
  auto screen = co_await OpenFromFeature<quest::QuestDialog>(config::SystemUnlockID::Quest, "QuestDialog", "the quest screen");
  if (!screen) co_return false;
  // A plain pointer into a panel the screen owns. It is valid while `screen` is held, which is why
  // the last listing is made before the screen is closed and released.
  quest::SignQuestPanel* daily = screen->_daily.get();
  if (!Shows(daily && daily->_list && daily->_list->NumItems() > 0, "the quest screen's daily tab")) co_return false;
  core::Log::Info("[Demo] the quest screen's daily tab shows " + std::to_string(daily->_list->NumItems()) +
                  " rows:" + QuestRows(daily->_questList, daily->_list) + "\n; dialog stack:" + DialogStack());
  // The first claimable row: its claim button asks the server for every complete daily quest.
  std::int32_t claimed = 0;
  // `claimed` ends the loop as soon as it is set, so one row is tapped. The cell is found by the
  // record's position; a complete quest further down than the built cells has no button to tap,
  // and the loop fails there.
  for (std::size_t i = 0; i < daily->_questList.size() && !claimed; ++i) {
    if (daily->_questList[i].State != pbproto::QuestStateType::QuestStateComplete) continue;
    claimed = daily->_questList[i].QuestID;
    auto* cell = static_cast<int>(i) < daily->_list->NumChildren()
                     ? dynamic_cast<quest::QuestItem*>(daily->_list->GetChildAt(static_cast<int>(i)))
                     : nullptr;
    if (!Click(cell ? cell->_getBtn : nullptr, "the claim button of the first complete quest")) co_return false;
  }
  if (!Shows(claimed != 0, "a claimable quest on the daily tab")) co_return false;
  // Looks at the account's record, not at the panel's list, so it is the server's answer that is
  // seen. The tapped quest stands for the rest: other quests claimed with it are not waited for.
  auto answered = [&] {
    const pbproto::QuestInfo* info = quest::QuestHelper::GetInfo(*agent, claimed);
    return info && info->State == pbproto::QuestStateType::QuestStateAward;
  };
  if (!co_await WaitFor(answered, "the server's answer to the quest claim")) co_return false;
  co_await platform::Yield();  // the screen redraws in the push's frame
  core::Log::Info("[Demo] the server took the claim of quest " + std::to_string(claimed) +
                  "; the daily tab now shows:" + QuestRows(daily->_questList, daily->_list));
  screen->Close();
  screen.reset();
  auto home = detail_DemoScript::WaitHome({"QuestDialog"}, "the quest screen");
  co_return co_await std::move(home);
}

// Opens the screen, logs its rows and closes it again; no reward is claimed and no invitation is
// sent.
platform::Task<bool> DemoScript::OpenFriendInvite() {
  using namespace detail_DemoScript;
  // The invitation feature's own opening (its SystemUnlock row names the screen).
  auto screen = co_await OpenFromFeature<social::FriendInviteDialog>(config::SystemUnlockID::FriendInvite, "FriendInviteDialog",
                                                                     "the friend invite screen");
  if (!screen) co_return false;
  if (!Shows(screen->_questList && screen->_questList->NumItems() > 0, "the friend invite screen")) co_return false;
  // The type is put as one of two words: the old-player invitation gives "old", and any other
  // value is logged as "new".
  core::Log::Info("[Demo] the friend invite screen shows " + std::to_string(screen->_questList->NumItems()) + " rows of " +
                  (screen->_type == pbproto::QuestType::QuestInviteOld ? "old" : "new") + "-player group " +
                  std::to_string(screen->_group) + ":" + QuestRows(screen->_datas, screen->_questList) +
                  "\n; dialog stack:" + DialogStack());
  screen->Close();
  screen.reset();
  auto home = detail_DemoScript::WaitHome({"FriendInviteDialog"}, "the friend invite screen");
  co_return co_await std::move(home);
}

// Reaches the achievements through the temple screen, logs both lists and goes back; nothing is
// claimed. The temple screen stays open underneath until the end, so three screens have to be
// left.
platform::Task<bool> DemoScript::OpenTempleAchievements() {
  using namespace detail_DemoScript;
  // The assist tab's temple entry opens the temple screen, whose reward button opens the achievements.
  if (!co_await TapAssistEntry(config::SystemUnlockID::Temple, "temple")) co_return false;
  auto temple = co_await WaitVisible<modes::TempleDialog>("TempleDialog", "the temple screen");
  if (!temple) co_return false;
  if (!Click(temple->_btnReward, "the temple screen's reward button")) co_return false;
  std::shared_ptr<quest::TempleAchieveDialog> screen =
      co_await WaitVisible<quest::TempleAchieveDialog>("TempleAchieveDialog", "the temple achievement screen");
  if (!screen) co_return false;
  if (!Shows(screen->_list && screen->_list->NumItems() > 0, "the temple achievement screen")) co_return false;
  std::string temples;
  for (int i = 0; screen->_templeList && i < screen->_templeList->NumChildren(); ++i) {
    // This `temple` is a cell of the list and hides the dialog of the same name inside the loop;
    // the dialog's pointer is untouched and is released below. Cells are numbered from 1 in the
    // log, so child 0 reads as temple 1.
    auto* temple = dynamic_cast<quest::TempleAchieveItem*>(screen->_templeList->GetChildAt(i));
    temples += "\n  temple " + std::to_string(i + 1) + ": " +
               (temple ? "\"" + Text(temple->_level) + "\"" : std::string("(no temple cell)"));
  }
  core::Log::Info("[Demo] the temple achievement screen shows " + std::to_string(screen->_list->NumItems()) +
                  " quest rows:" + QuestRows(screen->_infos, screen->_list) + "\n and " +
                  std::to_string(screen->_templeList ? screen->_templeList->NumItems() : 0) + " temples:" + temples +
                  "\n; dialog stack:" + DialogStack());
  // The top screen is closed here; its name is still handed on with the two below it, so that
  // leaving covers all three.
  screen->Close();
  screen.reset();
  temple.reset();
  const std::vector<std::string> opened = {"TempleAchieveDialog", "TempleDialog", "AssistNavDialog"};
  co_return co_await LeaveAssist(opened, "the temple achievement screen");
}
}  // namespace client
