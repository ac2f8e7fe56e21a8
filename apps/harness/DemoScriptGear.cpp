// The tour's gear loops in a file of their own. The pet training loop: the player opens the pet
// list, taps the seated pet's card, which opens its training screen, raises the pet a level, trains
// its first skill and keeps the trained result, then starts the automatic training from the
// one-key settings with a cost limit typed in, lets it train twice and stops it, which shows the
// overview of what it spent. The gem stage loop: on the gem page the strengthen loop leaves open,
// the stage tab's panel takes grade stones and a spare gem as its luck and raises the worn gem's
// grade. The contract loop: on the artifact contracts' formation screen the player taps the first
// contract's follower and captain cells and heroes of the hero list, which take the follower off
// (the list then leaves out a second card of the captain's hero), clear the contract and seat the
// captain again; the finger then drags the captain to the second contract and back, and onto the
// empty follower cells, which refuse it. The gem inheritance loop: from the same gem page, an empty slot shows the put-on
// panel, whose inherit button opens the inheritance screen; the raised gem goes into the first
// slot and the weaker gem another hero wears into the second, and the confirmed inheritance's
// result closes both screens. The gem reset: a second tap on the chosen slot opens the worn gem's
// tip, whose reset button asks the server; the answer's returned materials show on a screen of
// their own, which a tap beside it closes.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "DemoScriptWaits.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "gear/artifacts/ArtifactContractHelper.h"
#include "gear/artifacts/ui/ArtifactContractFormationDialog.h"
#include "gear/gems/GemData.h"
#include "gear/gems/GemHelper.h"
#include "gear/gems/ui/GemBaseTipsDialog.h"
#include "gear/gems/ui/GemDialog.h"
#include "gear/gems/ui/GemInheritDialog.h"
#include "gear/gems/ui/GemInheritResultDialog.h"
#include "gear/gems/ui/GemReturnDialog.h"
#include "gear/gems/ui/UnitGemPutOn.h"
#include "gear/gems/ui/UnitGemStage.h"
#include "gear/gems/ui/UnitGemStone.h"
#include "gear/pets/PetData.h"
#include "gear/pets/PetHelper.h"
#include "gear/pets/ui/PetAwakeDialog.h"
#include "gear/pets/ui/PetCells.h"
#include "gear/pets/ui/PetDialog.h"
#include "gear/pets/ui/PetInfoDialog.h"
#include "gear/pets/ui/PetReleaseDialog.h"
#include "gear/pets/ui/PetTrainDialog.h"
#include "gear/pets/ui/PetTrainSettingDialog.h"
#include "hero/ui/HeroPetItem.h"
#include "hero/ui/HeroUpgradeDialog.h"
#include "hero/ui/UnitRole.h"
#include "net/messages/artifact.pb.h"
#include "net/messages/gemstone.pb.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/Touches.h"
#include "quest/MsgDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace client {

namespace detail_DemoScriptGear {

constexpr const char* kPet = "p1";  // the pet h1 wears, level 3, its one skill holding a trained result
// The cost limit typed into the settings: above the skill's base training cost (5 pet treats).
constexpr const char* kCostLimit = "10";

// A coroutine of its own, so that the condition lives as long as the wait.
platform::Task<bool> WaitFor(std::function<bool()> done, const char* what) {
  co_return co_await detail_DemoScript::WaitFor(done, what, {});
}

const pbproto::PetSkillInfo* FirstSkill(const gear::PetTrainDialog& screen) { return screen._wrap.GetSkillByIndex(0); }

// The pet record as the data node holds it now (a push replaces it).
const pbproto::PetInfo* Record() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? agent->Get<gear::PetData>().GetPetByStrId(kPet) : nullptr;
}

// Taps the OK button of the question box when one shows within a few frames (the stage panel asks
// before it eats a better gem and before a grade-up of low luck); whether one was answered.
platform::Task<bool> AnswerQuestion(const char* what) {
  for (int i = 0; i < 10; ++i) {
    if (auto box = DemoScript::Visible<quest::MsgDialog>("MsgDialog")) {
      platform::GObject* ok = box->Content ? box->Content->GetChildByPath("widget.okBtn") : nullptr;
      const bool tapped = DemoScript::TapButton(ok, what);
      co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("MsgDialog"); }, "the question to close");
      co_return tapped;
    }
    co_await platform::Yield();
  }
  co_return false;
}

// The first contract's cells and the hero list's cells of the formation screen.
struct Formation {
  std::shared_ptr<gear::ArtifactContractFormationDialog> screen;
  static constexpr std::int32_t kSlot = 1;  // the login's contract: captain h1, follower h3
  const pbproto::ArtifactContractInfo* Record() const {
    core::GameAgent* agent = core::GameAgent::Default();
    return agent ? gear::ArtifactContractHelper::GetArtifactContractInfo(*agent, kSlot) : nullptr;
  }
  bool Holds(const std::string& captain, const std::string& follower, std::int32_t slot = kSlot) const {
    core::GameAgent* agent = core::GameAgent::Default();
    const pbproto::ArtifactContractInfo* record =
        agent ? gear::ArtifactContractHelper::GetArtifactContractInfo(*agent, slot) : nullptr;
    return record && record->CaptainHeroUid == captain && record->FollowerHeroUid == follower;
  }
  platform::GObject* Cell(bool captain, std::int32_t slot = kSlot) const {
    gear::ArtifactContractFormationItem* row = screen ? screen->Row(slot) : nullptr;
    if (!row) return nullptr;
    return captain ? static_cast<platform::GObject*>(row->_captainRole) : row->_memberRole;
  }
  // The row of the locked contract `slot` (no record: Row finds none), once the list shows it.
  platform::GObject* LockedRow(std::int32_t slot) const {
    if (!screen || !screen->_artifactList) return nullptr;
    for (std::size_t i = 0; i < screen->_slotIds.size(); ++i) {
      if (screen->_slotIds[i] != slot) continue;
      screen->_artifactList->ScrollToView(static_cast<int>(i));
      auto* row = dynamic_cast<gear::ArtifactContractFormationItem*>(screen->_artifactList->GetItemAt(static_cast<int>(i)));
      return row && !row->info ? row->_click : nullptr;
    }
    return nullptr;
  }
  // The hero list's cell of `uid` once the list shows it; null when the list does not offer it.
  platform::GObject* Hero(const std::string& uid) const {
    if (!screen || !screen->_heroList) return nullptr;
    for (std::size_t i = 0; i < screen->_wrapInfos.size(); ++i) {
      if (screen->_wrapInfos[i].UID() != uid) continue;
      screen->_heroList->ScrollToView(static_cast<int>(i));
      return screen->_heroList->GetItemAt(static_cast<int>(i));
    }
    return nullptr;
  }
};

// A finger's drag of `from` onto `to` (down on one, moved over frames, lifted over the other), as
// the contract cells take it; false (logged) when either cell is missing or goes away meanwhile.
platform::Task<bool> DragOnto(platform::GObject* fromCell, platform::GObject* toCell, std::string what) {
  if (!fromCell || !toCell) {
    core::Log::Error("[Demo] no cells to drag " + what);
    co_return false;
  }
  const std::weak_ptr<platform::GObject> from = fromCell->weak_from_this();
  const std::weak_ptr<platform::GObject> to = toCell->weak_from_this();
  const auto [fx, fy] = platform::touch::Centre(*fromCell);
  const auto [tx, ty] = platform::touch::Centre(*toCell);
  core::Log::Info("[Demo] drag " + what);
  platform::touch::Down(*fromCell, fx, fy);
  constexpr int kSteps = 6;
  for (int i = 1; i <= kSteps; ++i) {
    co_await platform::Yield();
    const std::shared_ptr<platform::GObject> held = from.lock();
    if (!held || held->IsDisposed()) co_return detail_DemoScript::Shows(false, "the dragged cell of " + what);
    const float share = static_cast<float>(i) / kSteps;
    platform::touch::MoveTo(*held, fx + (tx - fx) * share, fy + (ty - fy) * share);
  }
  const std::shared_ptr<platform::GObject> held = from.lock();
  const std::shared_ptr<platform::GObject> over = to.lock();
  if (!held || !over) co_return detail_DemoScript::Shows(false, "both cells of " + what);
  platform::touch::Up(*held, tx, ty, over.get());
  if (platform::GObject* left = platform::touch::DraggedBy(0)) left->StopDrag();
  platform::Stage::Inst().SetTouchTarget(nullptr);
  co_return true;
}

}  // namespace detail_DemoScriptGear

platform::Task<bool> DemoScript::ArrangeArtifactContract() {
  using namespace detail_DemoScriptGear;
  ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("ArtifactContractFormationDialog")).Forget();
  Formation f;
  const auto shown = [&] {
    f.screen = Visible<gear::ArtifactContractFormationDialog>("ArtifactContractFormationDialog");
    return f.screen && f.Cell(true) && f.Cell(false) && f.Holds("h1", "h3");
  };
  if (!co_await WaitFor(shown, "the contract formation's first contract")) co_return false;
  std::vector<std::string> steps;
  // One tap on a cell of the contract, then one on a hero of the list; `after` is the contract the
  // server's answer holds then, or none when the tap asks nothing of the server.
  const auto step = [&](bool captain, const char* uid, const char* what) -> platform::Task<bool> {
    platform::GObject* cell = f.Cell(captain);
    const bool chosen = cell && cell->FireClick();
    const std::string which = std::string(captain ? "captain" : "follower") + " cell";
    if (!chosen) {
      core::Log::Error("[Demo] the first contract's " + which + " takes no tap");
      co_return false;
    }
    core::Log::Info("[Demo] tap the first contract's " + which);
    co_await platform::Yield();
    platform::GObject* hero = f.Hero(uid);
    const bool tapped = hero && hero->FireClick();
    if (!tapped) {
      core::Log::Error(std::string("[Demo] the contract formation's hero list does not offer ") + uid);
      co_return false;
    }
    core::Log::Info(std::string("[Demo] tap the hero list's ") + uid);
    steps.push_back(what);
    co_return true;
  };
  const auto holds = [&](const char* captain, const char* follower, const char* what) {
    return WaitFor([&f, captain, follower] { return f.Holds(captain, follower); }, what);
  };
  // The follower tapped again leaves the contract.
  if (!co_await step(false, "h3", "follower h3 taken off")) co_return false;
  if (!co_await holds("h1", "", "the contract without its follower")) co_return false;
  // The hero list leaves out a second card of the captain's hero (h3 is hero 7, as h1 is).
  if (!co_await WaitFor([&f] { return f.screen->_curSoltInfo && f.screen->_curSoltInfo->FollowerHeroUid.empty(); },
                        "the formation's contract without its follower"))
    co_return false;
  const bool sameHeroLeftOut = std::none_of(f.screen->_wrapInfos.begin(), f.screen->_wrapInfos.end(),
                                            [](const hero::HeroWrapInfo& h) { return h.UID() == "h3"; });
  if (!sameHeroLeftOut) {
    core::Log::Error("[Demo] the contract's hero list offers h3 beside its own hero's captain");
    co_return false;
  }
  steps.push_back("h3 left out of the list beside its own hero's captain");
  // The captain tapped again clears the contract; on the empty contract it is seated again.
  if (!co_await step(true, "h1", "captain h1 taken off, the contract cleared")) co_return false;
  if (!co_await holds("", "", "the cleared contract")) co_return false;
  if (!co_await step(true, "h1", "h1 seated as captain")) co_return false;
  if (!co_await holds("h1", "", "the captain seated again")) co_return false;
  // The captain dragged onto the second contract's empty captain cell moves there and leaves the
  // first contract empty; dragged back, it returns.
  constexpr std::int32_t kSecond = 2;  // the login's second contract, open and empty
  // A seated cell takes a drag once the screen has drawn the server's record.
  const auto draggable = [&f](std::int32_t slot) {
    return WaitFor(
        [&f, slot] {
          platform::GObject* cell = f.Cell(true, slot);
          return cell && cell->Draggable();
        },
        "the contract's captain cell to take a drag");
  };
  if (!co_await draggable(Formation::kSlot)) co_return false;
  if (!co_await DragOnto(f.Cell(true), f.Cell(true, kSecond), "h1 from the first contract's captain cell to the second's"))
    co_return false;
  if (!co_await WaitFor([&f] { return f.Holds("h1", "", kSecond) && f.Holds("", ""); }, "h1 captain of the second contract"))
    co_return false;
  steps.push_back("h1 dragged to the second contract's captain cell");
  if (!co_await draggable(kSecond)) co_return false;
  if (!co_await DragOnto(f.Cell(true, kSecond), f.Cell(true), "h1 from the second contract's captain cell to the first's"))
    co_return false;
  if (!co_await WaitFor([&f] { return f.Holds("h1", "") && f.Holds("", "", kSecond); }, "h1 captain of the first contract again"))
    co_return false;
  steps.push_back("and back");
  // Dropped on a follower cell with no captain beside it (its own contract's, the second's), the
  // captain stays: each drop is refused with a tip and asks nothing of the server.
  for (const std::int32_t slot : {Formation::kSlot, kSecond}) {
    if (!co_await draggable(Formation::kSlot)) co_return false;
    const std::string onto = slot == kSecond ? "the second contract's empty follower cell" : "its own empty follower cell";
    if (!co_await DragOnto(f.Cell(true), f.Cell(false, slot), "h1 from the first contract's captain cell to " + onto))
      co_return false;
    for (int i = 0; i < 3; ++i) co_await platform::Yield();
    if (!f.Holds("h1", "") || !f.Holds("", "", kSecond))
      co_return detail_DemoScript::Shows(false, "the contracts kept after the drop on " + onto);
  }
  steps.push_back("its drops on the empty follower cells refused");
  // The locked contracts take a tap without asking the server: the third (the second is open)
  // names the season it opens in, the fifth says it waits for the fourth.
  for (const std::int32_t slot : {3, 5}) {
    platform::GObject* locked = f.LockedRow(slot);
    if (!detail_DemoScript::Click(locked, ("the locked contract " + std::to_string(slot) + "'s row").c_str())) co_return false;
    co_await platform::Yield();
    if (!f.Holds("h1", "") || !f.Holds("", "", kSecond))
      co_return detail_DemoScript::Shows(false, "the contracts kept after the tap on locked contract " + std::to_string(slot));
  }
  steps.push_back("the locked contracts 3 and 5 tapped");
  // A hero of a kind with an artifact who holds none (h2, the Frost Orb's hero) asks, from the
  // follower cell, whether to go and activate it; the question's cancel keeps the contract.
  if (!co_await step(false, "h2", "h2, without an artifact, offered its activation")) co_return false;
  if (!co_await WaitFor([] { return Visible<quest::MsgDialog>("MsgDialog") != nullptr; }, "the activation question"))
    co_return false;
  {
    auto box = Visible<quest::MsgDialog>("MsgDialog");
    platform::GObject* cancel = box && box->Content ? box->Content->GetChildByPath("widget.cancelBtn") : nullptr;
    if (!TapButton(cancel, "the activation question's cancel button")) co_return false;
  }
  if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("MsgDialog"); },
                        "the activation question to close"))
    co_return false;
  if (!f.Holds("h1", "")) co_return detail_DemoScript::Shows(false, "the first contract kept after the activation question");
  std::string done;
  for (const std::string& s : steps) done += (done.empty() ? "" : ", ") + s;
  core::Log::Info("[Demo] reach: artifact contract 1 arranged from its formation screen: " + done);
  f.screen->Close();
  f.screen.reset();
  std::vector<std::string> left{"ArtifactContractFormationDialog"};
  co_return co_await detail_DemoScript::WaitHome(std::move(left), "the contract formation", {}, "");
}

platform::Task<bool> DemoScript::RaiseGemStage(gear::GemDialog& gems) {
  using namespace detail_DemoScriptGear;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !gems._srtageBtn) co_return false;
  const std::string worn = gems.wearGemWrapInfo.UID();  // a copy: a push replaces the page's record
  const std::string heroUid = gems.heroUID;
  const std::int32_t slot = gems.chooseSlotIndex;
  const pbproto::GemstoneInfo* held = gear::GemHelper::GetWearGemBySlot(*agent, heroUid, slot);
  const std::int32_t before = held ? held->GemstoneID : 0;
  if (!TapButton(gems._srtageBtn->Content(), "the gem page's stage tab")) co_return false;
  gear::UnitGemStage* panel = gems._gemStage;
  const auto offered = [&] {
    return panel && panel->_costList && panel->_costList->NumChildren() > 0 && panel->_chooseMaterial &&
           panel->_chooseMaterial->_item && !panel->allStageInfos.empty();
  };
  if (!co_await WaitFor(offered, "the stage panel's grade stone and spare gems")) co_return false;
  // The first spare gem of a higher row asks before it is eaten.
  platform::GObject* candidate = panel->_costList->GetChildAt(0);
  const std::string eaten = panel->allStageInfos.front().UID();
  const bool picked = candidate && candidate->FireClick();
  core::Log::Info("[Demo] tap the stage panel's spare gem " + eaten + (picked ? "" : " (not taken)"));
  if (!picked) co_return false;
  const bool asked = co_await AnswerQuestion("the better gem's question's OK button");
  if (!co_await WaitFor([&] { return !panel->eatGemStoneStageInfos.empty(); }, "the spare gem chosen for the stage"))
    co_return false;
  // Two grade stones from the stone's cell, one taken back by its minus button.
  bool added = panel->_chooseMaterial->_item->FireClick() && panel->_chooseMaterial->_item->FireClick();
  const std::int32_t two = panel->chooseStageMaterialNum;
  if (!TapButton(panel->_chooseMaterial->_btnMinus, "the grade stone's minus button")) co_return false;
  core::Log::Info("[Demo] tap the grade stone's cell twice" + std::string(added ? "" : " (not taken)") + ": " +
                  std::to_string(two) + " chosen, " + std::to_string(panel->chooseStageMaterialNum) + " after the minus");
  if (!added || panel->chooseStageMaterialNum != two - 1) co_return false;
  const float luck = panel->luckyPer;
  const std::int32_t stones = panel->chooseStageMaterialNum;
  if (!panel->_upBtn || !TapButton(panel->_upBtn->Content(), "the stage panel's up button")) co_return false;
  const bool warned = co_await AnswerQuestion("the low luck's question's OK button");
  const auto raised = [&] {
    const pbproto::GemstoneInfo* record = gear::GemHelper::GetWearGemBySlot(*agent, heroUid, slot);
    return record && record->StoneUid == worn && record->GemstoneID != before;
  };
  if (!co_await WaitFor(raised, "the raised gem's record")) co_return false;
  // The raise that holds opens its success screen (the raised gem beside the one before), which a
  // tap beside it closes.
  std::shared_ptr<gear::GemInheritResultDialog> success;
  const auto succeeded = [&] {
    success = Visible<gear::GemInheritResultDialog>("GemInheritResultDialog");
    return success != nullptr;
  };
  if (!co_await WaitFor(succeeded, "the stage raise's success screen")) co_return false;
  // The stack sorts its mask under a new screen at the end of the frame the screen opens in.
  co_await platform::Yield();
  if (!detail_DemoScript::TapMaskUnder(*success, "the stage raise's success screen")) co_return false;
  success.reset();
  const auto closed = [] { return !ui::UIDialogManager::Instance().GetDialog("GemInheritResultDialog"); };
  if (!co_await WaitFor(closed, "the stage raise's success screen to close")) co_return false;
  const pbproto::GemstoneInfo* record = gear::GemHelper::GetWearGemBySlot(*agent, heroUid, slot);
  core::Log::Info("[Demo] reach: gem stage raised: " + worn + " from row " + std::to_string(before) + " to " +
                  std::to_string(record ? record->GemstoneID : 0) + " with " + std::to_string(stones) + " grade stone and " +
                  eaten + (asked ? " (asked first)" : "") + ", its success screen shown, luck " +
                  std::to_string(static_cast<int>(luck * 100 + 0.5f)) + "%" + (warned ? " confirmed" : ""));
  co_return true;
}

platform::Task<bool> DemoScript::InheritGem(gear::GemDialog& gems) {
  using namespace detail_DemoScriptGear;
  constexpr const char* kEaten = "g4";  // the ruby h2 wears: a lower row than the raised gem
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return false;
  const std::string kept = gems.wearGemWrapInfo.UID();
  const pbproto::GemstoneInfo* eatenRecord = gear::GemHelper::GetInfo(*agent, kEaten);
  if (kept.empty() || !eatenRecord) {
    core::Log::Error(std::string("[Demo] the gem inheritance has no gem to keep or no ") + kEaten);
    co_return false;
  }
  const std::int32_t takenLevel = eatenRecord->Level;
  const std::int32_t takenGrade = eatenRecord->GradeQuality;
  // An empty slot turns the page back to its put-on panel, which holds the inherit button.
  gear::UnitGemSlot* empty = nullptr;
  for (std::int32_t i = 1; i <= static_cast<std::int32_t>(gems.unitGemSlots.size()) && !empty; ++i) {
    if (!gear::GemHelper::GetWearGemBySlot(*agent, gems.heroUID, i)) empty = gems.unitGemSlots[static_cast<std::size_t>(i - 1)];
  }
  if (!detail_DemoScript::TapControl(empty, "the gem page's empty slot")) co_return false;
  const auto putOn = [&] {
    return gems._page && gems._page->SelectedIndex() == 0 && gems._gemPutOn && gems._gemPutOn->_onExtend;
  };
  if (!co_await WaitFor(putOn, "the gem page's put-on panel")) co_return false;
  if (!TapButton(gems._gemPutOn->_onExtend, "the put-on panel's inherit button")) co_return false;
  std::shared_ptr<gear::GemInheritDialog> screen;
  const auto cellOf = [&](const std::string& uid) -> platform::GObject* {
    for (std::size_t i = 0; screen && screen->_gemList && i < screen->gemWrapInfos.size(); ++i) {
      if (screen->gemWrapInfos[i].UID() != uid) continue;
      screen->_gemList->ScrollToView(static_cast<int>(i));
      return screen->_gemList->GetItemAt(static_cast<int>(i));
    }
    return nullptr;
  };
  const auto listed = [&] {
    screen = Visible<gear::GemInheritDialog>("GemInheritDialog");
    return screen && screen->_gemSlot_2 && screen->_btnInherit && cellOf(kept) && cellOf(kEaten);
  };
  if (!co_await WaitFor(listed, "the inheritance screen's gems")) co_return false;
  if (!detail_DemoScript::TapControl(cellOf(kept), "the inheritance list's raised gem")) co_return false;
  if (!detail_DemoScript::TapControl(screen->_gemSlot_2, "the inheritance screen's second slot")) co_return false;
  if (!detail_DemoScript::TapControl(cellOf(kEaten), "the inheritance list's weaker gem")) co_return false;
  const auto compared = [&] {
    return screen->gemWrapInfo1.UID() == kept && screen->gemWrapInfo2.UID() == kEaten && screen->_c1 &&
           screen->_c1->SelectedIndex() == 0;
  };
  if (!co_await WaitFor(compared, "the inheritance's comparison of the two gems")) co_return false;
  if (!TapButton(screen->_btnInherit, "the inheritance screen's inherit button")) co_return false;
  const bool asked = co_await AnswerQuestion("the inheritance question's OK button");
  std::shared_ptr<gear::GemInheritResultDialog> result;
  const auto shown = [&] {
    result = Visible<gear::GemInheritResultDialog>("GemInheritResultDialog");
    return result && result->curInfo.UID() == kept && !gear::GemHelper::GetInfo(*agent, kEaten);
  };
  if (!co_await WaitFor(shown, "the inheritance's result")) co_return false;
  // The stack sorts its mask under a new screen at the end of the frame the screen opens in.
  co_await platform::Yield();
  if (!detail_DemoScript::TapMaskUnder(*result, "the inheritance's result")) co_return false;
  result.reset();
  screen.reset();
  const auto closed = [] {
    return !ui::UIDialogManager::Instance().GetDialog("GemInheritResultDialog") &&
           !ui::UIDialogManager::Instance().GetDialog("GemInheritDialog");
  };
  if (!co_await WaitFor(closed, "the inheritance screens to close")) co_return false;
  const pbproto::GemstoneInfo* record = gear::GemHelper::GetInfo(*agent, kept);
  if (!record || record->Level != takenLevel || record->GradeQuality != takenGrade) {
    core::Log::Error("[Demo] the kept gem " + kept + " took over no level or grade of " + kEaten);
    co_return false;
  }
  core::Log::Info("[Demo] reach: gem inherited: " + kept + " (row " + std::to_string(record->GemstoneID) + ") took " + kEaten +
                  "'s level " + std::to_string(takenLevel) + " and grade quality " + std::to_string(takenGrade) +
                  (asked ? ", confirmed," : ",") + " and the result closed the inheritance screen");
  co_return true;
}

platform::Task<bool> DemoScript::ResetGem(gear::GemDialog& gems) {
  using namespace detail_DemoScriptGear;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return false;
  // The first slot with a worn gem (the inheritance left an empty slot chosen).
  std::int32_t slot = 0;
  const pbproto::GemstoneInfo* worn = nullptr;
  for (std::int32_t i = 1; i <= static_cast<std::int32_t>(gems.unitGemSlots.size()) && !worn; ++i) {
    worn = gear::GemHelper::GetWearGemBySlot(*agent, gems.heroUID, i);
    if (worn) slot = i;
  }
  gear::UnitGemSlot* cell = slot >= 1 ? gems.unitGemSlots[static_cast<std::size_t>(slot - 1)] : nullptr;
  if (!worn || !cell) co_return detail_DemoScript::Shows(false, "a slot of the gem page with a worn gem");
  const std::string gem = worn->StoneUid;
  // The first tap chooses the slot, the second opens the worn gem's tip.
  if (!detail_DemoScript::TapControl(cell, "the gem page's slot of the worn gem")) co_return false;
  if (!co_await WaitFor([&gems, slot] { return gems.chooseSlotIndex == slot; }, "the worn gem's slot chosen")) co_return false;
  if (!detail_DemoScript::TapControl(cell, "the gem page's chosen slot")) co_return false;
  std::shared_ptr<gear::GemAddDialog> tip;
  const auto tipShown = [&] {
    tip = Visible<gear::GemAddDialog>("GemAddDialog");
    return tip && tip->_widget && tip->_widget->_resetBtn;
  };
  if (!co_await WaitFor(tipShown, "the worn gem's tip with its reset button")) co_return false;
  if (!TapButton(tip->_widget->_resetBtn, "the gem tip's reset button")) co_return false;
  tip.reset();
  // The answer lists the returned materials, which the gem page shows on a screen of its own.
  std::shared_ptr<gear::GemReturnDialog> returned;
  const auto returnShown = [&] {
    returned = Visible<gear::GemReturnDialog>("GemReturnDialog");
    return returned != nullptr && !ui::UIDialogManager::Instance().GetDialog("GemAddDialog");
  };
  if (!co_await WaitFor(returnShown, "the reset's returned materials")) co_return false;
  const std::size_t kinds = agent->Get<gear::GemData>().lastReturnItems.size();
  co_await platform::Yield();
  if (!detail_DemoScript::TapMaskUnder(*returned, "the returned materials' screen")) co_return false;
  returned.reset();
  const auto closed = [] { return !ui::UIDialogManager::Instance().GetDialog("GemReturnDialog"); };
  if (!co_await WaitFor(closed, "the returned materials' screen to close")) co_return false;
  core::Log::Info("[Demo] reach: gem reset from its tip: " + gem + " on slot " + std::to_string(slot) + ", " +
                  std::to_string(kinds) + " kinds of material returned and shown");
  co_return true;
}

platform::Task<bool> DemoScript::TrainPet() {
  using namespace detail_DemoScriptGear;
  ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("PetDialog")).Forget();
  std::shared_ptr<gear::PetDialog> pets;
  gear::PetListItem* card = nullptr;
  const auto listed = [&] {
    pets = Visible<gear::PetDialog>("PetDialog");
    card = nullptr;
    for (int i = 0; pets && pets->_list && i < pets->_list->NumChildren() && !card; ++i) {
      auto* cell = dynamic_cast<gear::PetListItem*>(pets->_list->GetChildAt(i));
      if (cell && cell->_wrapInfo.Id() == kPet) card = cell;
    }
    return card != nullptr;
  };
  if (!co_await WaitFor(listed, "the pet list's card of the seated pet")) co_return false;
  const bool opened = card->FireClick();
  core::Log::Info(std::string("[Demo] tap the pet list's card of ") + kPet + (opened ? "" : " (not taken)"));
  if (!opened) co_return false;
  std::shared_ptr<gear::PetTrainDialog> screen;
  const auto shown = [&] {
    screen = Visible<gear::PetTrainDialog>("PetTrainDialog");
    return screen && screen->_wrap.Id() == kPet && FirstSkill(*screen) && screen->_btnTrain;
  };
  if (!co_await WaitFor(shown, "the pet's training screen")) co_return false;
  const std::int32_t before = screen->_wrap.Level();
  if (!screen->_btnUpgrade || !TapButton(screen->_btnUpgrade->Content(), "the training screen's level button")) co_return false;
  const auto levelled = [&] { return screen->_wrap.Level() > before; };
  const auto levels = [&] {
    const pbproto::PetInfo* record = Record();
    return "the record at level " + std::to_string(record ? record->Level : -1) + ", the screen at " +
           std::to_string(screen->_wrap.Level()) + " of " + std::to_string(screen->_wrap.MaxLevel());
  };
  if (!co_await detail_DemoScript::WaitFor(levelled, "the pet's new level on its training screen", levels)) co_return false;
  // A training rolls a new result for the skill, which waits beside the skill until it is kept.
  const std::int32_t pendingBefore = FirstSkill(*screen)->TrainedSkillGroupId;
  if (!TapButton(screen->_btnTrain, "the training screen's train button")) co_return false;
  const auto trained = [&] {
    const pbproto::PetSkillInfo* skill = FirstSkill(*screen);
    return skill && skill->TrainedSkillGroupId != pendingBefore;
  };
  if (!co_await WaitFor(trained, "the skill's trained result on the training screen")) co_return false;
  const std::int32_t rolled = FirstSkill(*screen)->TrainedSkillGroupId;
  if (!TapButton(screen->_btnReplace, "the training screen's keep button")) co_return false;
  const auto kept = [&] {
    const pbproto::PetSkillInfo* skill = FirstSkill(*screen);
    return skill && skill->SkillGroupId == rolled && skill->TrainedSkillGroupId == 0;
  };
  if (!co_await WaitFor(kept, "the kept skill on the training screen")) co_return false;
  // The automatic training: the settings' typed cost limit, then its start button.
  if (!TapButton(screen->_btnOneKeyTrain, "the training screen's automatic training button")) co_return false;
  std::shared_ptr<gear::PetTrainSettingDialog> settings;
  const auto offered = [&] {
    settings = Visible<gear::PetTrainSettingDialog>("PetTrainSettingDialog");
    return settings && settings->_input && settings->_btnUpgrade;
  };
  if (!co_await WaitFor(offered, "the automatic training's settings")) co_return false;
  settings->_input->Type(kCostLimit);
  core::Log::Info(std::string("[Demo] type the automatic training's cost limit ") + kCostLimit);
  if (!TapButton(settings->_btnUpgrade, "the settings' start button")) co_return false;
  settings.reset();
  // Each step pays the base cost; the screen waits for the trained record before the next one.
  const auto twice = [&] {
    return screen->AutoTraining() && gear::PetHelper::UseBaseItemCount >= 2 * FirstSkill(*screen)->BaseTrainCostNum;
  };
  if (!co_await WaitFor(twice, "two automatic trainings")) co_return false;
  const std::int64_t spent = gear::PetHelper::UseBaseItemCount;
  if (!TapButton(screen->_btnStop, "the training screen's stop button")) co_return false;
  std::shared_ptr<gear::PetTrainOverviewDialog> overview;
  const auto summed = [&] {
    overview = Visible<gear::PetTrainOverviewDialog>("PetTrainOverviewDialog");
    return overview && !screen->AutoTraining();
  };
  if (!co_await WaitFor(summed, "the automatic training's overview")) co_return false;
  // The overview's second count is the pet treats the base trainings spent.
  const std::string shownSpent = overview->_showCount2 ? overview->_showCount2->Text() : std::string("(none)");
  if (!TapButton(overview->_backBtn, "the overview's back button")) co_return false;
  overview.reset();
  // The release: refused for the worn pet (a tip); the arrow turns to the next pet, a free one,
  // whose release offers its overview, which the tour cancels.
  if (!TapButton(screen->_btnRelease, "the training screen's release button")) co_return false;
  if (!TapButton(screen->_btnRight, "the training screen's right arrow")) co_return false;
  std::string next;
  const auto turned = [&] {
    next = screen->_wrap.Id();
    return !next.empty() && next != kPet;
  };
  if (!co_await WaitFor(turned, "the next pet on the training screen")) co_return false;
  if (!screen->_wrap.HeroUid().empty()) co_return detail_DemoScript::Shows(false, "a free pet after " + std::string(kPet));
  if (!TapButton(screen->_btnRelease, "the training screen's release button")) co_return false;
  std::shared_ptr<gear::PetReleaseOverviewDialog> release;
  const auto releasing = [&] {
    release = Visible<gear::PetReleaseOverviewDialog>("PetReleaseOverviewDialog");
    return release && release->_btnCancel && release->_ids == std::vector<std::string>{next};
  };
  if (!co_await WaitFor(releasing, "the free pet's release overview")) co_return false;
  if (!TapButton(release->_btnCancel, "the release overview's cancel button")) co_return false;
  release.reset();
  const auto cancelled = [] { return !ui::UIDialogManager::Instance().GetDialog("PetReleaseOverviewDialog"); };
  if (!co_await WaitFor(cancelled, "the release overview to close")) co_return false;
  // The free pet's training asks first (its skill serves no hero); the box's OK trains it.
  const std::string freePet = next;
  const auto freeSkill = [&] { return screen->_wrap.Id() == freePet ? FirstSkill(*screen) : nullptr; };
  if (!freeSkill()) co_return detail_DemoScript::Shows(false, "the free pet " + freePet + "'s skill on the training screen");
  if (!TapButton(screen->_btnTrain, "the training screen's train button for the free pet")) co_return false;
  const std::optional<std::string> asked =
      co_await detail_DemoScript::ConfirmBox("MsgDialog", "the free pet's training question");
  if (!asked) co_return false;
  const auto freeTrained = [&] {
    const pbproto::PetSkillInfo* skill = freeSkill();
    return skill && skill->TrainedSkillGroupId > 0;
  };
  if (!co_await WaitFor(freeTrained, "the free pet's trained result")) co_return false;
  const pbproto::PetInfo* record = Record();
  core::Log::Info(std::string("[Demo] reach: pet ") + kPet + " trained from its training screen: level " +
                  std::to_string(before) + " to " + std::to_string(record ? record->Level : 0) + ", skill group " +
                  std::to_string(rolled) + " trained and kept, then trained automatically for " + std::to_string(spent) +
                  " pet treats and stopped, the overview showing " + shownSpent + " of them; its release refused (worn), " +
                  next + "'s release overview offered and cancelled, and its training asked first and confirmed");
  screen->Close();
  screen.reset();
  pets->Close();
  pets.reset();
  std::vector<std::string> left{"PetTrainOverviewDialog", "PetTrainSettingDialog", "PetReleaseOverviewDialog", "PetTrainDialog",
                                "PetDialog"};
  co_return co_await detail_DemoScript::WaitHome(std::move(left), "the pet training screen", {}, "");
}

platform::Task<bool> DemoScript::OpenWornPetFromHeroDetail() {
  using namespace detail_DemoScriptGear;
  using namespace detail_DemoScript;
  constexpr const char* kHero = "h1";
  if (!co_await TapHeroInBag(kHero)) co_return false;
  const auto slotShown = [](const hero::HeroUpgradeDialog& d) {
    return d._petItem && d._petItem->Content() && d._petItem->Content()->Visible();
  };
  auto detail = co_await WaitVisible<hero::HeroUpgradeDialog>("HeroUpgradeDialog", "the hero detail's pet slot", slotShown);
  if (!detail || !TapControl(detail->_petItem->Content(), "the hero detail's pet slot")) co_return false;
  const auto infoShown = [](const gear::PetInfoDialog& d) { return d._petId == kPet && d._heroUid == kHero && d._btnTrain; };
  auto info = co_await WaitVisible<gear::PetInfoDialog>("PetInfoDialog", "the worn pet's info", infoShown);
  if (!info || !Click(info->_btnTrain, "the pet info's train button")) co_return false;
  info.reset();
  // The skill list ends with the empty slot the next awakening fills; its tap opens the awakening.
  std::shared_ptr<gear::PetTrainDialog> screen;
  platform::GObject* empty = nullptr;
  const auto slotListed = [&] {
    screen = Visible<gear::PetTrainDialog>("PetTrainDialog");
    empty = nullptr;
    if (!screen || screen->_wrap.Id() != kPet || !screen->_list) return false;
    const int at = screen->_wrap.SkillCount();
    if (at < screen->_list->NumItems()) empty = screen->_list->GetItemAt(at);
    return empty != nullptr;
  };
  if (!co_await detail_DemoScript::WaitFor(slotListed, "the training screen's empty skill slot")) co_return false;
  const std::int32_t skills = screen->_wrap.SkillCount();
  if (!Click(empty, "the training screen's empty skill slot")) co_return false;
  const auto awakeShown = [](const gear::PetAwakeDialog& d) { return d._petId == kPet; };
  auto awake = co_await WaitVisible<gear::PetAwakeDialog>("PetAwakeDialog", "the pet's awakening", awakeShown);
  if (!awake) co_return false;
  core::Log::Info(
      std::string("[Demo] reach: pet ") + kPet + " of " + kHero +
      " opened from the hero detail's pet slot: its info's train button, then the training screen's empty slot after " +
      std::to_string(skills) + " skill opened its awakening");
  awake->Close();
  awake.reset();
  screen->Close();
  screen.reset();
  detail.reset();
  CloseHeroBagScreens();
  std::vector<std::string> left{"PetAwakeDialog",    "PetTrainDialog",      "PetInfoDialog",
                                "HeroUpgradeDialog", "HeroDetailTabWidget", "HeroBagDialog1"};
  co_return co_await WaitHome(std::move(left), "the worn pet's awakening");
}

}  // namespace client
