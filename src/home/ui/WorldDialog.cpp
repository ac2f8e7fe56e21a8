/*
 * Drives the world tab: eight feature buttons are bound to their features when the dialog opens,
 * filled with state when it is shown, then redrawn as data changes. Facts arrive through the
 * callback slots of HomeServices and WorldTabServices and through the dirty flags of the
 * GameAgent's data. OnShow runs the whole set of refresh methods, while OnUpdate reruns those
 * whose source reports a change. Changes that come from time passing are caught by the countdowns,
 * whose callback, where one is given, redraws or requests data. RefreshLodeText also sets
 * isStarDay, which OnUpdate needs for its single mining request.
 */
#include "home/ui/WorldDialog.h"

#include <array>

#include "config/SystemUnlockID.h"
#include "config/Temple.h"
#include "config/rules/Contest.h"
#include "core/DateTimeOffset.h"
#include "core/GameAgent.h"
#include "core/GameTime.h"
#include "data/params/Activity.h"
#include "hero/data/HeroData.h"
#include "home/HomeServices.h"
#include "modes/babel/BabelTowerData.h"
#include "modes/babel/BabelTowerHelper.h"
#include "modes/temple/TempleData.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/playervalue.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SystemUnlockHelper.h"
#include "widget/MoneyResWidget.h"
#include "widget/TimeFields.h"

namespace home {

namespace detail_WorldDialog {

// Reads a slot that may not have been filled. Calling an empty std::function throws, so the answer
// is then a value-initialised T: 0, false or a struct with its default members. Slots that return
// nothing are tested where they are called.
template <class T>
T Ask(const std::function<T()>& slot) {
  return slot ? slot() : T{};
}

// Compares calendar dates in the game's zone, not a 24-hour span. With zone UTC+8 and now 10:00 on
// the 29th, a start 23 hours ahead falls at 09:00 on the 30th and gives false, while one five
// hours back gives true.
bool SameServerDay(std::int64_t unixSeconds) {
  const core::TimeSpan zone = core::GameTime::TimeZone();
  const core::DateTimeOffset day = core::DateTimeOffset::FromUnixTimeSeconds(unixSeconds).ToOffset(zone);
  const core::DateTimeOffset now = core::GameTime::Now();
  return day.Year() == now.Year() && day.Month() == now.Month() && day.Day() == now.Day();
}

}  // namespace detail_WorldDialog

// The static is built on first use. Reset assigns a fresh value into this same object, so
// references stay valid while the slots become empty.
WorldTabServices& WorldTabServices::Get() {
  static WorldTabServices services;
  return services;
}

// ---- WorldDialog::BtnItem ----

void WorldDialog::BtnItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<BtnItem>(); });
}

void WorldDialog::BtnItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Wrap("_time", _time);
  f.Control("_desc", _desc, "GTextField");
  f.Control("_desc2", _desc2, "GTextField");
  f.Control("_floor", _floor, "GTextField");
}

void WorldDialog::BtnItem::ConstructFromResource() {
  SysFuncButton::ConstructFromResource();
  // BindFields fills _time, so the base format can be set only afterwards.
  ui::UIControlBinding::BindFields(this, this);
  if (_time) _time->SetBaseFormat("");
}

void WorldDialog::BtnItem::OnUpdate() {
  SysFuncButton::OnUpdate();
  StepTime();
}

void WorldDialog::BtnItem::StepTime() {
  if (_time) _time->Update();
}

void WorldDialog::BtnItem::SetDesc(const std::string& text) {
  if (_desc) _desc->SetText(text);
}

void WorldDialog::BtnItem::SetDesc2(const std::string& text) {
  if (_desc2) _desc2->SetText(text);
}

void WorldDialog::BtnItem::SetState(std::int32_t state) { platform::uitk::SelectPage(_state, state); }

void WorldDialog::BtnItem::SetEndTime(std::int64_t end, std::function<void()> callback) {
  // Recorded even when the component has no _time, so it tells what was asked for, not that a
  // countdown is running.
  endTime = end;
  if (_time) _time->SetEndTime(end, std::move(callback));
}

void WorldDialog::BtnItem::SetFloor(std::int32_t floor) {
  if (!_floor) return;
  // The text is a template with a floor variable: SetVar stores the value and FlushVars puts it
  // into the shown text.
  _floor->SetVar("floor", std::to_string(floor));
  _floor->FlushVars();
}

// ---- WorldDialog ----

void WorldDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_money", _money);
  f.Control("_funcBtn1", _funcBtn1, "WorldDialog.BtnItem");
  f.Control("_funcBtn2", _funcBtn2, "WorldDialog.BtnItem");
  f.Control("_funcBtn3", _funcBtn3, "WorldDialog.BtnItem");
  f.Control("_funcBtn4", _funcBtn4, "WorldDialog.BtnItem");
  f.Control("_funcBtn5", _funcBtn5, "WorldDialog.BtnItem");
  f.Control("_funcBtn6", _funcBtn6, "WorldDialog.BtnItem");
  f.Control("_funcBtn7", _funcBtn7, "WorldDialog.BtnItem");
  f.Control("_funcBtn8", _funcBtn8, "WorldDialog.BtnItem");
  f.Control("_lodered", _lodered, "GComponent");
  f.Controller("_mopup", _mopup);
  UIDialog::DescribeFields(f);
}

void WorldDialog::OnOpen() {
  UIDialog::OnOpen();
  if (_money) {
    _money->SetShowList(config::ClientParameterTable::WorldMoneyList);
    _money->Refresh(true);
  }
  using Id = config::SystemUnlockID;
  // The refresh methods address the buttons by number, so this pairing must agree with them: 1
  // arena, 4 glacier, 5 lode, 6 champ, 7 babel tower, 8 temple. Buttons 2 and 3 have no refresh
  // method.
  const std::array<std::pair<BtnItem*, Id>, 8> buttons = {{{_funcBtn1, Id::Arena},
                                                           {_funcBtn2, Id::DailyDungeon},
                                                           {_funcBtn3, Id::Tower},
                                                           {_funcBtn4, Id::Glacier},
                                                           {_funcBtn5, Id::Lode},
                                                           {_funcBtn6, Id::Champ},
                                                           {_funcBtn7, Id::BabelTower},
                                                           {_funcBtn8, Id::Temple}}};
  for (const auto& [button, id] : buttons) {
    if (button) button->Assign(id);
  }
}

// Draws everything once, because OnUpdate reacts only to reported changes and would leave a newly
// shown tab without its texts.
void WorldDialog::OnShow() {
  UIDialog::OnShow();
  RefreshLodeText();
  RefreshArenaText();
  RefreshGlacierText();
  RefreshChampText();
  RefreshLodeRed();
  RefreshMopUp();
  RefreshBabelTower();
  RefreshTemple();
}

void WorldDialog::OnUpdate() {
  UIDialog::OnUpdate();
  if (_money) _money->Update();
  for (BtnItem* button : {_funcBtn1, _funcBtn2, _funcBtn3, _funcBtn4, _funcBtn5, _funcBtn6, _funcBtn7, _funcBtn8}) {
    if (button) button->StepTime();
  }
  const auto& params = config::ParameterTable::MiningPlayTime;
  // Only the first play hour counts: with {10, 12} the request can go out from 10:00 to 10:59, on
  // the contest's start day. callSer is set before the call and stays set, so one dialog asks at
  // most once although the hour matches on many frames.
  if (isStarDay && !callSer && !params.empty() && core::GameTime::Now().Hour() == params.front()) {
    callSer = true;
    if (const auto& call = WorldTabServices::Get().callMiningInfo) call();
  }
  const HomeServices& home = HomeServices::Get();
  auto* agent = core::GameAgent::Default();
  // Hero changes redraw the mining contest as well, even when the lode slot itself reports
  // nothing.
  const bool heroesChanged = agent && agent->Get<hero::HeroData>().IsDirty();
  if (detail_WorldDialog::Ask(home.lode.changed) || heroesChanged) {
    RefreshLodeText();
    RefreshLodeRed();
  }
  if (detail_WorldDialog::Ask(home.arena.changed)) RefreshArenaText();
  if (detail_WorldDialog::Ask(home.glacier.changed)) {
    // The sweep mark has no change signal of its own and follows the glacier's. The championship
    // is not polled here at all; its countdown redraws it.
    RefreshGlacierText();
    RefreshMopUp();
  }
  if (agent && agent->Get<modes::BabelTowerData>().IsDirty()) RefreshBabelTower();
  if (agent && agent->Get<modes::TempleData>().IsDirty(modes::TempleDataFlag::Base)) RefreshTemple();
}

void WorldDialog::RefreshLodeText() {
  if (!_funcBtn5) return;
  const HomeServices::Lode& lode = HomeServices::Get().lode;
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  const std::int64_t start = detail_WorldDialog::Ask(lode.startTime);
  const std::int64_t end = detail_WorldDialog::Ask(lode.endTime);
  std::int64_t countTo = 0;
  std::string key = "WorldLodeDesc1";
  // The start belongs to the running span and the end does not. Before the start the countdown
  // runs to the start, while running to the end, and afterwards to the end of the showing. Both
  // waiting cases share the first text.
  if (start <= now && now < end) {
    key = "WorldLodeDesc2";
    countTo = end;
  } else if (now < start) {
    countTo = start;
  } else {
    countTo = detail_WorldDialog::Ask(WorldTabServices::Get().lodeShowEndTime);
  }
  _funcBtn5->SetDesc(player::UITextHelper::GetStr(key));
  _funcBtn5->SetState(1);
  // At zero only the red dot is redrawn; the text waits for the next reported change or show.
  _funcBtn5->SetEndTime(countTo, [this] { RefreshLodeRed(); });
  isStarDay = detail_WorldDialog::SameServerDay(start);
}

// Page 0 hides the reason to visit, page 1 is a reason with the server's mark set, page 2 a reason
// without it. A mark that is still 1 when there is no reason, or the feature is locked, is cleared
// on the server.
void WorldDialog::RefreshLodeRed() {
  if (!_lodered) return;
  platform::Controller* state = _lodered->GetController("state");
  const bool flag = detail_WorldDialog::Ask(HomeServices::Get().lode.wanted);
  auto* agent = core::GameAgent::Default();
  // Without an agent the mark reads as 0, which also keeps the clearing request from being sent.
  const std::int32_t mark =
      agent ? agent->Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValueRedPoint, 1) : 0;
  if (flag && unlock::SystemUnlockHelper::CheckUnlock(agent, config::SystemUnlockID::Lode, false)) {
    platform::uitk::SelectPage(state, mark == 1 ? 1 : 2);
    return;
  }
  platform::uitk::SelectPage(state, 0);
  // Sent again on each redraw until the cleared mark arrives.
  if (mark == 1 && agent) {
    player::PlayerValueDataHelper::SendPlayerValueSetRequest(*agent, pbproto::PlayerValueType::PlayerValueRedPoint, 1, 0);
  }
}

void WorldDialog::RefreshArenaText() {
  if (!_funcBtn1) return;
  const WorldTabServices::ArenaTimes times = detail_WorldDialog::Ask(WorldTabServices::Get().arenaTimes);
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  // The look is the same in all three phases; only the text and the target time differ. No
  // callback is given, so the text moves on when arena.changed answers true or the tab is shown
  // again.
  _funcBtn1->SetState(1);
  if (now < times.StartTime) {
    _funcBtn1->SetDesc(player::UITextHelper::GetStr("WorldPvPDesc1"));
    _funcBtn1->SetEndTime(times.StartTime, nullptr);
  } else if (now < times.EndTime) {
    _funcBtn1->SetDesc(player::UITextHelper::GetStr("WorldPvPDesc2"));
    _funcBtn1->SetEndTime(times.EndTime, nullptr);
  } else {
    _funcBtn1->SetDesc(player::UITextHelper::GetStr("WorldPvPDesc3"));
    _funcBtn1->SetEndTime(times.EndShowTime, nullptr);
  }
}

void WorldDialog::RefreshGlacierText() {
  // While the feature is locked the button keeps its earlier look, text and countdown.
  if (!_funcBtn4 || !_funcBtn4->Impl() || !_funcBtn4->Impl()->IsUnlock()) return;
  const WorldTabServices& world = WorldTabServices::Get();
  const bool finished = detail_WorldDialog::Ask(HomeServices::Get().glacier.isFinishAllCells);
  const std::int32_t season = detail_WorldDialog::Ask(world.glacierSeason);
  // After the last season there is nothing to count to, so SetEndTime is skipped and an earlier
  // countdown is left as it was. With a maximum of 5, finished season 5 takes this branch and
  // finished season 3 does not.
  if (finished && season >= config::ParameterTable::GlacierSeasonMax) {
    _funcBtn4->SetState(4);
    _funcBtn4->SetDesc(player::UITextHelper::GetStr("WorldGlacierDesc3", season));
    return;
  }
  _funcBtn4->SetState(finished ? 2 : 1);
  _funcBtn4->SetDesc(player::UITextHelper::GetStr(finished ? "WorldGlacierDesc1" : "WorldGlacierDesc2", season));
  // The season's end asks for new glacier data instead of redrawing from the old.
  _funcBtn4->SetEndTime(detail_WorldDialog::Ask(world.glacierEndTime), [] {
    if (const auto& request = WorldTabServices::Get().requestGlacierData) request();
  });
}

void WorldDialog::RefreshMopUp() {
  platform::uitk::SelectPage(_mopup, detail_WorldDialog::Ask(WorldTabServices::Get().glacierHasMopUpNum) ? 1 : 0);
}

void WorldDialog::RefreshChampText() {
  if (!_funcBtn6) return;
  const HomeServices::ChampTimes times = detail_WorldDialog::Ask(HomeServices::Get().champ.times);
  const std::int64_t now = core::GameTime::UnixTimeSeconds();
  // Page 3 with end 0 serves both phases without a countdown: 1, no start time, and 6, finished.
  std::int32_t page = 3;
  std::int64_t end = 0;
  if (times.startTime < 1) {
    champPhase = 1;
  } else if (now >= times.champFinishedTime) {
    champPhase = 6;
  } else {
    // The first end still ahead decides the phase, so the times must ascend. With ends 10, 20, 30,
    // 40 and now 25, index 2 matches: phase 4, counting to 30. The last end is known to lie ahead
    // here, so the loop always finds one.
    const std::array<std::int64_t, 4> ends = {times.signUpEndTime, times.qualifierEndTime, times.roundStartTime,
                                              times.champFinishedTime};
    for (std::size_t i = 0; i < ends.size(); ++i) {
      if (now < ends[i]) {
        champPhase = static_cast<std::int32_t>(i) + 2;
        end = ends[i];
        break;
      }
    }
    page = 1;
  }
  _funcBtn6->SetState(page);
  _funcBtn6->SetDesc(player::UITextHelper::GetStr("WorldChampDesc" + std::to_string(champPhase)));
  // The callback reruns this method, and as an end equal to now is already past, the next phase is
  // chosen.
  _funcBtn6->SetEndTime(end, [this] { RefreshChampText(); });
}

void WorldDialog::RefreshBabelTower() {
  if (!_funcBtn7) return;
  const std::int32_t look = modes::BabelTowerHelper::GetEntryBtnState();
  _funcBtn7->SetState(look);
  // Only look 5 shows a floor. Award id 0 is shown as floor 1; other ids are shown unchanged.
  if (look == 5) {
    const std::int32_t floor = modes::BabelTowerHelper::CurrentAwardId();
    _funcBtn7->SetFloor(floor == 0 ? 1 : floor);
  }
}

void WorldDialog::RefreshTemple() {
  if (!_funcBtn8) return;
  _funcBtn8->SetState(7);
  // Without a temple for today the earlier name stays.
  if (const config::Temple* today = modes::TempleHelper::GetTodayTempleConfig()) _funcBtn8->SetDesc2(today->TempleName);
}

}  // namespace home
