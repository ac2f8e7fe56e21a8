// The tour's draws on the main screen's draw seasons: the treasure pot's page left standing until
// a closed box shakes, its boxes opened by hand and by its automatic opening, then settled; the digit lottery drawn until its
// slots stop and pay out; the totem collection drawn once and again from its result's draw button, its result closed, and its
// album turned through its handbook, sets and rewards tabs, where the completed set's reward is claimed, its reward tip opened
// and closed at a touch, and its go button leaves the album.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/draws/ActivityCollectionAwardDialog.h"
#include "activity/draws/ActivityCollectionDialog.h"
#include "activity/draws/CollectionData.h"
#include "activity/draws/FlipDigitLotteryDialog.h"
#include "activity/draws/GachaAwardDialog.h"
#include "activity/draws/TreasureBowlData.h"
#include "activity/draws/TreasureBowlDialog.h"
#include "commerce/GachaScreens.h"
#include "config/SystemUnlockID.h"
#include "core/Log.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Stage.h"
#include "quest/NoticeDialog.h"
#include "ui/UIDialogManager.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/SysFuncButton.h"

namespace client {

namespace detail_DemoScriptSeasonDraws {

namespace dd = detail_DemoScript;

// A coroutine of its own, so that the condition lives as long as the wait.
platform::Task<bool> WaitFor(std::function<bool()> done, const char* what) { co_return co_await dd::WaitFor(done, what, {}); }

template <class T>
std::shared_ptr<T> Shown(const char* name) {
  return DemoScript::Visible<T>(name);
}

// Taps the main screen's season button `id` and waits for its season's main page `page`.
platform::Task<bool> OpenEntry(config::SystemUnlockID id, const char* page) {
  const std::string what = std::string("the season entry of ") + page + " on the main screen";
  auto wait = dd::WaitSeasonEntry(id, what);
  widget::SysFuncButton* entry = co_await std::move(wait);
  if (!entry) co_return false;
  if (!dd::Click(entry, (std::string("the season entry of ") + page).c_str())) co_return false;
  co_return co_await WaitFor([page] { return Shown<ui::UIDialog>(page) != nullptr; }, page);
}

// Answers the notice box on top with its OK button, ticking its don't-ask-again box first when
// `dontAskAgain`; false when none comes.
platform::Task<bool> ConfirmNotice(const char* what, bool dontAskAgain = false) {
  std::shared_ptr<quest::NoticeDialog> notice;
  if (!co_await WaitFor([&] { return (notice = Shown<quest::NoticeDialog>("NoticeDialog")) != nullptr; }, what)) co_return false;
  if (dontAskAgain) {
    platform::GObject* tick = notice->Content ? notice->Content->GetChildByPath("widget.selectBtn") : nullptr;
    if (!tick && notice->Content) tick = notice->Content->GetChild("selectBtn");
    if (!dd::Click(tick, (std::string("the don't-ask-again box of ") + what).c_str())) co_return false;
  }
  platform::GObject* okBtn = notice->Content ? notice->Content->GetChildByPath("widget.okBtn") : nullptr;
  if (!okBtn && notice->Content) okBtn = notice->Content->GetChild("okBtn");
  const bool ok = dd::Click(okBtn, (std::string("OK of ") + what).c_str());
  notice.reset();
  co_return ok;
}

platform::Task<bool> Home(std::vector<std::string> gone, const char* from) {
  auto home = dd::WaitHome(std::move(gone), std::string(from), std::function<bool()>(), std::string());
  co_return co_await std::move(home);
}

}  // namespace detail_DemoScriptSeasonDraws

platform::Task<bool> DemoScript::PlaySeasonDraws() {
  using namespace detail_DemoScriptSeasonDraws;
  using Id = config::SystemUnlockID;
  std::string done;

  // The treasure pot: box 1 opened by its tap, the others by the automatic opening, then settled.
  if (!co_await OpenEntry(Id::ActivityTemplate5, "TreasureBowlDialog")) co_return false;
  {
    // Left a while with its boxes closed, the page shakes one of them now and then.
    std::int32_t shaken = 0;
    auto shaking = [&shaken] {
      auto shown = Shown<activity::TreasureBowlDialog>("TreasureBowlDialog");
      for (int i = 0; shown && shown->_boxList && i < shown->_boxList->NumChildren(); ++i) {
        auto* box = dynamic_cast<activity::TreasureBowlItem*>(shown->_boxList->GetChildAt(i));
        if (box && dd::PageOf(box->_boxType) == 2) shaken = box->curIndex;
      }
      return shaken != 0;
    };
    if (!co_await WaitFor(shaking, "a closed box of the treasure pot shaking")) co_return false;
    std::shared_ptr<activity::TreasureBowlDialog> pot = Shown<activity::TreasureBowlDialog>("TreasureBowlDialog");
    activity::TreasureBowlItem* first = nullptr;
    for (int i = 0; pot && pot->_boxList && i < pot->_boxList->NumChildren(); ++i) {
      auto* box = dynamic_cast<activity::TreasureBowlItem*>(pot->_boxList->GetChildAt(i));
      if (box && box->curIndex == 1) first = box;
    }
    const bool tapped = first && first->FireClick();
    core::Log::Info(std::string("[Demo] tap the treasure pot's box 1") + (tapped ? "" : " (not taken)"));
    if (!tapped) co_return false;
    pot.reset();
    if (!co_await WaitFor([] { return activity::TreasureBowlHelper::GetTreasurePotInfo(1) != nullptr; },
                          "the treasure pot's box 1 opened"))
      co_return false;
    pot = Shown<activity::TreasureBowlDialog>("TreasureBowlDialog");
    if (!pot || !dd::Click(pot->_autoBtn, "the treasure pot's automatic opening")) co_return false;
    pot.reset();
    if (!co_await ConfirmNotice("the automatic opening's question", true)) co_return false;
    auto stopped = [] {
      auto shown = Shown<activity::TreasureBowlDialog>("TreasureBowlDialog");
      return shown && !shown->isAuto && activity::TreasureBowlHelper::GetTreasurePotInfo(2) != nullptr;
    };
    if (!co_await WaitFor(stopped, "the treasure pot's automatic opening to end")) co_return false;
    int opened = 0;
    for (int i = 1; i <= 5; ++i) opened += activity::TreasureBowlHelper::GetTreasurePotInfo(i) != nullptr ? 1 : 0;
    pot = Shown<activity::TreasureBowlDialog>("TreasureBowlDialog");
    if (!pot || !dd::Click(pot->_btnOver, "the treasure pot's settle button")) co_return false;
    pot.reset();
    if (!co_await ConfirmNotice("the settlement's question", true)) co_return false;
    // Settled when the server has cleared the pots and the page has redrawn them closed behind its
    // settlement mask.
    auto settled = [] {
      auto shown = Shown<activity::TreasureBowlDialog>("TreasureBowlDialog");
      return activity::TreasureBowlHelper::GetTreasurePotInfo(1) == nullptr && shown && shown->_mask && shown->_mask->Visible();
    };
    if (!co_await WaitFor(settled, "the treasure pot settled")) co_return false;
    done += "the treasure pot's boxes opened (" + std::to_string(opened) +
            " of 5, box 1 by its tap, the others automatically) and settled, after its closed box " + std::to_string(shaken) +
            " shook while the page stood" +
            (activity::TreasureBowlHelper::SkipAutoTip && activity::TreasureBowlHelper::SkipTip
                 ? ", both its questions told not to ask again this session"
                 : "");
    activity::ActivityTemplateHelper::CloseAllDialog(303, 0, false);
    auto home = Home({"TreasureBowlDialog", "NoticeDialog"}, "the treasure pot");
    if (!co_await std::move(home)) co_return false;
  }

  // The digit lottery: one draw, its slots stopping one after the other, then the payout.
  if (!co_await OpenEntry(Id::ActivityTemplate7, "FlipDigitLotteryDialog")) co_return false;
  {
    std::shared_ptr<activity::FlipDigitLotteryDialog> lottery = Shown<activity::FlipDigitLotteryDialog>("FlipDigitLotteryDialog");
    if (!lottery || !dd::Click(lottery->_btnDraw, "the digit lottery's draw button")) co_return false;
    lottery.reset();
    auto spinning = [] {
      auto shown = Shown<activity::FlipDigitLotteryDialog>("FlipDigitLotteryDialog");
      return shown && shown->_slots && shown->_slots->IsPlaying();
    };
    if (!co_await WaitFor(spinning, "the digit lottery's slots to spin")) co_return false;
    auto paid = [] {
      auto shown = Shown<activity::FlipDigitLotteryDialog>("FlipDigitLotteryDialog");
      return shown && shown->_slots && !shown->_slots->IsPlaying() && shown->_btnDraw && shown->_btnDraw->Touchable();
    };
    if (!co_await WaitFor(paid, "the digit lottery's payout")) co_return false;
    lottery = Shown<activity::FlipDigitLotteryDialog>("FlipDigitLotteryDialog");
    std::string digits;
    for (std::int32_t d : lottery->_slots->digits) digits = std::to_string(d) + digits;
    lottery.reset();
    done += "; the digit lottery drawn, its slots stopped at " + digits + " and paid out";
    activity::ActivityTemplateHelper::CloseAllDialog(302, 0, false);
    auto home = Home({"FlipDigitLotteryDialog"}, "the digit lottery");
    if (!co_await std::move(home)) co_return false;
  }

  // The totem collection: one draw and its result, then the album's three tabs and a claim.
  if (!co_await OpenEntry(Id::ActivityTemplate8, "ActivityCollectionDialog")) co_return false;
  {
    std::shared_ptr<activity::ActivityCollectionDialog> totems =
        Shown<activity::ActivityCollectionDialog>("ActivityCollectionDialog");
    if (!totems || !totems->_oneBtn || !dd::Click(totems->_oneBtn->Content(), "the totem collection's single draw"))
      co_return false;
    totems.reset();
    if (!co_await WaitFor([] { return Shown<activity::GachaAwardDialog>("GachaAwardDialog") != nullptr; },
                          "the totem draw's result"))
      co_return false;
    // The result's draw button draws once more at once; the server's answer counts the second draw
    // and shows its result.
    auto drawn = []() -> std::int32_t {
      const activity::CollectionData* data = activity::CollectionHelper::Data();
      if (!data) return 0;
      const auto it = data->DrawData.find(1);
      return it != data->DrawData.end() ? it->second.totalNum : 0;
    };
    const std::int32_t before = drawn();
    {
      std::shared_ptr<activity::GachaAwardDialog> result = Shown<activity::GachaAwardDialog>("GachaAwardDialog");
      platform::GObject* again = result && result->_moreBtn ? result->_moreBtn->Content() : nullptr;
      if (!dd::Click(again, "the totem draw result's draw-again button")) co_return false;
    }
    auto again = [&] {
      const activity::CollectionData* data = activity::CollectionHelper::Data();
      return drawn() > before && data && !data->_needShowReward && Shown<activity::GachaAwardDialog>("GachaAwardDialog");
    };
    if (!co_await WaitFor(again, "the second totem draw's result")) co_return false;
    for (int i = 0; i < 3; ++i) co_await platform::Yield();  // its reveal's first redraws
    const std::int32_t after = drawn();
    if (auto result = Shown<activity::GachaAwardDialog>("GachaAwardDialog")) result->Close();
    if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("GachaAwardDialog"); },
                          "the totem draw's result to close"))
      co_return false;
    totems = Shown<activity::ActivityCollectionDialog>("ActivityCollectionDialog");
    if (!totems || !totems->_award || !dd::Click(totems->_award->Content(), "the totem collection's album button"))
      co_return false;
    totems.reset();
    if (!co_await WaitFor(
            [] { return Shown<activity::ActivityCollectionAwardDialog>("ActivityCollectionAwardDialog") != nullptr; },
            "the totem album"))
      co_return false;
    std::string tabs;
    const std::vector<std::string> tabNames{"suitsTab", "rewardsTab"};
    for (const std::string& tab : tabNames) {
      auto album = Shown<activity::ActivityCollectionAwardDialog>("ActivityCollectionAwardDialog");
      platform::GObject* button = album && album->_widget ? album->_widget->GetChild(tab) : nullptr;
      if (!dd::Click(button, ("the totem album's " + tab).c_str())) co_return false;
      tabs += (tabs.empty() ? "" : ", ") + tab + " " + std::to_string(album->_type ? album->_type->SelectedIndex() : -1);
    }
    // The rewards tab lists each set; the completed one's claim button asks the server for it.
    auto album = Shown<activity::ActivityCollectionAwardDialog>("ActivityCollectionAwardDialog");
    activity::CollectionSuitRewardItem* claimable = nullptr;
    for (int i = 0; album && album->_award && i < album->_award->NumChildren(); ++i) {
      auto* row = dynamic_cast<activity::CollectionSuitRewardItem*>(album->_award->GetChildAt(i));
      if (row && row->_state && row->_state->SelectedIndex() == 1 && !claimable) claimable = row;
    }
    const int sets = album && album->_award ? album->_award->NumChildren() : 0;
    album.reset();
    if (!dd::Click(claimable ? claimable->_get : nullptr, "the completed set's claim button")) co_return false;
    auto claimed = [] {
      const activity::CollectionData* data = activity::CollectionHelper::Data();
      if (!data) return false;
      const auto it = data->itemCollectionDic.find(1);
      return it != data->itemCollectionDic.end() && it->second.Count >= 2;
    };
    if (!co_await WaitFor(claimed, "the set's claim answered")) co_return false;
    // The first set's reward button opens its tip, which a touch anywhere closes; then the set's
    // go button leaves the album for the draw page.
    const auto firstSet = []() -> activity::CollectionSuitRewardItem* {
      auto shown = Shown<activity::ActivityCollectionAwardDialog>("ActivityCollectionAwardDialog");
      return shown && shown->_award && shown->_award->NumChildren() > 0
                 ? dynamic_cast<activity::CollectionSuitRewardItem*>(shown->_award->GetChildAt(0))
                 : nullptr;
    };
    activity::CollectionSuitRewardItem* set = firstSet();
    if (!dd::Click(set ? set->_award : nullptr, "the first set's reward button")) co_return false;
    set = nullptr;
    auto tipShown = [] { return Shown<activity::ActivityCollectionSuitTipDialog>("ActivityCollectionSuitTipDialog") != nullptr; };
    if (!co_await WaitFor(tipShown, "the set's reward tip")) co_return false;
    // The tip listens for touches from its opening on; the finger comes a frame later.
    co_await platform::Yield();
    platform::Stage::Inst().Touch(nullptr);
    if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("ActivityCollectionSuitTipDialog"); },
                          "the set's reward tip to close at a touch"))
      co_return false;
    set = firstSet();
    if (!dd::Click(set ? set->_go : nullptr, "the first set's go button")) co_return false;
    set = nullptr;
    if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("ActivityCollectionAwardDialog"); },
                          "the album to close by the set's go button"))
      co_return false;
    done += "; the totem collection drawn once and again from its result's draw button (draws " + std::to_string(before) +
            " to " + std::to_string(after) + "), its result closed, its album's tabs turned (" + tabs + ") and set 1 of " +
            std::to_string(sets) + " claimed, its reward tip opened and closed at a touch, its go button back to the draw page";
    activity::ActivityTemplateHelper::CloseAllDialog(300, 0, false);
    auto home = Home({"ActivityCollectionDialog", "ActivityCollectionAwardDialog", "GachaAwardDialog"}, "the totem collection");
    if (!co_await std::move(home)) co_return false;
  }

  core::Log::Info("[Demo] reach: draw seasons played from their main pages: " + done);
  co_return true;
}

}  // namespace client
