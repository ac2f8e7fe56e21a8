/*
 * Shows one mine pit and turns the player's clicks into server requests. Assgin copies the pit out
 * of LodeData, and Show then picks the page that steers the rest: 0 for another player's pit, 1
 * for a free one, 2 for the player's own. EnemyInfo draws the occupant's line-up and MeInfo offers
 * the player's, whose chosen plan ClickFight reads back. Requests go out through LodeHelper and
 * nothing is changed locally. OnUpdate polls the dirty flags of the data nodes and runs Assgin
 * again with the stored indices, and between reloads it recounts the running output.
 */
#include "contest/mining/LodeFightDialog.h"

#include <algorithm>
#include <utility>

#include "config/MiningTable.h"
#include "config/rules/Contest.h"
#include "contest/mining/LodeData.h"
#include "contest/mining/LodeHelper.h"
#include "core/GameAgentBase.h"
#include "core/LocalStorage.h"
#include "core/ServerNumber.h"
#include "data/params/ContestMining.h"
#include "data/params/FormatTimeDayHourMinute.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "hero/data/HeroPlanData.h"
#include "hero/data/HeroPlanHelper.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/UnitRole.h"
#include "home/DialogByName.h"
#include "home/wall/WallSkillDetailDialog.h"
#include "item/BuyHelper.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/ItemUseDialog.h"
#include "item/SystemJumpHelper.h"
#include "net/ServerTimeHelper.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "social/profile/UnitHead.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace contest {

namespace detail_LodeFightDialog {

core::GameAgentBase* FightAgent() { return core::GameAgentBase::Default(); }

std::int64_t FightNow() { return net::ServerTimeHelper::unixTime(); }

std::int64_t SumForce(const std::vector<pbproto::HeroInfo>& heroes) {
  std::int64_t sum = 0;
  for (const pbproto::HeroInfo& hero : heroes) sum = core::ServerNumber::HeldSum(sum, hero.Force);
  return sum;
}

// The renderer holds a reference to the vector, not a copy, so the vector has to live as long as
// the list can still draw cells. Both callers pass their own member heroList for that reason; a
// local vector would dangle after the call.
void FillRoles(platform::GList* list, const std::vector<pbproto::HeroInfo>& heroes) {
  if (!list) return;
  list->SetItemRenderer([&heroes](int i, platform::GObject* cell) {
    auto* role = dynamic_cast<hero::UnitRole*>(cell);
    if (!role || i < 0 || i >= static_cast<int>(heroes.size())) return;
    role->SetInfo(hero::HeroWrapInfo(std::make_shared<pbproto::HeroInfo>(heroes[static_cast<std::size_t>(i)])));
  });
  // The count is set after the renderer is in place, so cells built for it are filled from the new
  // line-up.
  list->SetNumItems(static_cast<int>(heroes.size()));
}

// The player's own pits use these plans.
bool PlanInPit(pbproto::PlanDefine plan) {
  // Without an agent no pit can be looked up, and the plan counts as not placed.
  core::GameAgentBase* agent = FightAgent();
  if (!agent) return false;
  for (const pbproto::MiningPlayerInfo* pit : agent->Get<LodeData>().MyPits()) {
    if (pit->battlePlan && pit->battlePlan->PlanID == static_cast<std::int32_t>(plan)) return true;
  }
  return false;
}

// Gives the line-up's place in the season group, counted from 1, so the second entry of the group
// is titled with 2. A plan outside the group gets 0.
std::string PitTeamTitle(const std::vector<pbproto::PlanDefine>& group, std::int32_t planId) {
  const auto it = std::find(group.begin(), group.end(), static_cast<pbproto::PlanDefine>(planId));
  const auto position = it == group.end() ? 0 : static_cast<std::int32_t>(it - group.begin()) + 1;
  return player::UITextHelper::GetStr("LodePitTeamTitle", position);
}

// Integer division drops the part below one percent: 150 gives "15%" and 155 gives "15%" too.
std::string WholePercent(std::int32_t thousandths) { return std::to_string(thousandths / 10) + "%"; }

}  // namespace detail_LodeFightDialog

using detail_LodeFightDialog::FightAgent;
using detail_LodeFightDialog::FightNow;

// ---- EnemyInfo ----

void EnemyInfo::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<EnemyInfo>(); });
}

// The fields are null until BindFields has run, so the click handler can be attached only after
// it.
void EnemyInfo::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_wall) {
    _wall->OnClick().Add([this](platform::EventContext&) {
      if (cancheck) return;  // the wall skills show only after scouting
      std::vector<std::int32_t> ids = wallIds;
      // The ids travel as a parameter of the coroutine, which is stored in its frame and so
      // survives the wait for the dialog. A capture would live in the temporary lambda, which is
      // gone by the time the coroutine resumes.
      [](std::vector<std::int32_t> walls) -> platform::Task<> {
        auto dialog = co_await ui::UIHelper::OpenDialog<home::WallSkillDialog>("WallSkillDialog");
        if (dialog) dialog->Assgin(&walls);
      }(std::move(ids))
                                                 .Forget();
    });
  }
}

void EnemyInfo::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_bglist", _bglist, "GList");
  f.Control("_rolelist", _rolelist, "GList");
  f.Control("_fight", _fight);
  f.Control("_wall", _wall);
}

// canCheck true means the player has not scouted this pit yet; it selects page 1 and keeps the
// wall button silent. A pit without a battle plan empties both lists, so the line-up of a pit
// shown before does not linger.
void EnemyInfo::Assign(const pbproto::MiningPlayerInfo& data, bool canCheck) {
  cancheck = canCheck;
  platform::uitk::SelectPage(_state, canCheck ? 1 : 0);
  if (_bglist) _bglist->SetNumItems(5);
  heroList = data.battlePlan ? data.battlePlan->heroList : std::vector<pbproto::HeroInfo>{};
  wallIds = data.battlePlan ? data.battlePlan->WallSkillList : std::vector<std::int32_t>{};
  detail_LodeFightDialog::FillRoles(_rolelist, heroList);
  if (_fight) _fight->SetText(player::UITextHelper::GetFight(detail_LodeFightDialog::SumForce(heroList)));
}

// ---- MeInfo ----

void MeInfo::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<MeInfo>(); });
}

void MeInfo::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // The group is copied once, here. Assign walks it to find the line-ups to offer, and ShowChosen
  // takes the title numbers from its order.
  CheckGroup = LodeHelper::GetSeasonLodeGroup();
  if (_combo) {
    _combo->OnChanged().Add([this](platform::EventContext&) {
      // A drop-down with nothing selected can report a negative index; it is raised to 0 so that
      // it stays usable as an index into ShowGroup.
      curIndex = std::max(0, _combo->SelectedIndex());
      ShowChosen();
    });
  }
  if (_checkBtn) _checkBtn->OnClick().Add([](platform::EventContext&) { home::DialogByName::Open("LodeTeamDialog").Forget(); });
}

void MeInfo::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_check", _check);
  f.Control("_bglist", _bglist, "GList");
  f.Control("_rolelist", _rolelist, "GList");
  f.Control("_fight", _fight);
  f.Control("_text", _text);
  f.Control("_combo", _combo, "GComboBox");
  f.Control("_checkBtn", _checkBtn);
}

// Rebuilds the offered line-ups and returns their number, which the dialog uses to gray the attack
// button and to refuse a click. curIndex survives the rebuild, so a reload caused by changed data
// keeps the player's choice where it still fits.
std::int32_t MeInfo::Assign(const pbproto::MiningPlayerInfo& data) {
  core::GameAgentBase* agent = FightAgent();
  if (!agent) return 0;
  // A free pit has an empty playerID and must not pass for the player's own, hence the test before
  // IsMe.
  isMe = !data.playerID.empty() && agent->Get<player::PlayerData>().IsMe(data.playerID);
  ShowGroup.clear();
  if (isMe) {
    // On the player's own pit the line-up comes from the pit itself, since the saved plans below
    // leave out those already placed in a pit.
    if (data.battlePlan) ShowGroup.push_back(*data.battlePlan);
  } else {
    for (pbproto::PlanDefine plan : CheckGroup) {
      const pbproto::PlanInfo* saved = hero::HeroPlanHelper::GetPlanInfo(*agent, plan);
      // A plan qualifies when it has been saved and sits in none of the player's pits. With two
      // plans in the group and the first one placed, just the second is offered, still titled with
      // 2 because the title follows CheckGroup.
      if (saved && !detail_LodeFightDialog::PlanInPit(plan)) ShowGroup.push_back(*saved);
    }
  }
  // A refill that offers fewer line-ups than the kept choice falls back to the first.
  if (curIndex < 0 || curIndex >= static_cast<std::int32_t>(ShowGroup.size())) curIndex = 0;
  ShowChosen();
  return static_cast<std::int32_t>(ShowGroup.size());
}

// The pointer leads into ShowGroup, so it is good until the next Assign refills that vector.
const pbproto::PlanInfo* MeInfo::Chosen() const {
  if (curIndex < 0 || curIndex >= static_cast<std::int32_t>(ShowGroup.size())) return nullptr;
  return &ShowGroup[static_cast<std::size_t>(curIndex)];
}

// Redraws the panel for curIndex. It runs after each refill and after a change in the drop-down,
// and rebuilds the drop-down entries in the same order as ShowGroup, so that an entry's index is
// also the index of its plan.
void MeInfo::ShowChosen() {
  core::GameAgentBase* agent = FightAgent();
  if (!agent) return;
  std::vector<std::string> entries;
  for (const pbproto::PlanInfo& plan : ShowGroup)
    entries.push_back(detail_LodeFightDialog::PitTeamTitle(CheckGroup, plan.PlanID));
  if (_combo) {
    _combo->SetItems(entries);
    if (!entries.empty()) _combo->SetSelectedIndex(curIndex);
  }
  platform::uitk::SelectPage(_state, ShowGroup.empty() ? 1 : 0);
  if (_bglist) _bglist->SetNumItems(5);
  if (const pbproto::PlanInfo* plan = Chosen()) {
    heroList.clear();
    for (const std::string& uid : plan->HeroUidList) {
      // A uid with no matching hero is left out, so the power shown below is the sum over the
      // heroes that were found.
      if (const pbproto::HeroInfo* hero = hero::HomeHeroHelper::GetHeroInfo(*agent, uid)) heroList.push_back(*hero);
    }
    detail_LodeFightDialog::FillRoles(_rolelist, heroList);
    const std::string title = detail_LodeFightDialog::PitTeamTitle(CheckGroup, plan->PlanID);
    if (_text) _text->SetText(title);
    if (_fight) _fight->SetText(player::UITextHelper::GetFight(detail_LodeFightDialog::SumForce(heroList)));
  }
  // Page 2 marks the player's own pit, page 1 a choice of fewer than two line-ups, page 0 a real
  // choice. Two offered line-ups on another player's pit give 0, one gives 1.
  platform::uitk::SelectPage(_check, isMe ? 2 : (ShowGroup.size() < 2 ? 1 : 0));
}

// ---- LodeFightDialog ----

void LodeFightDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_title", _title);
  f.Control("_title1", _title1);
  f.Control("_clanname", _clanname);
  f.Control("_count", _count);
  f.Control("_produces", _produces);
  f.Control("_loot", _loot);
  f.Control("_name", _name);
  f.Control("_num1", _num1);
  f.Control("_num2", _num2);
  f.Control("_freeTime", _freeTime);
  f.Wrap("_protectTime", _protectTime);
  f.Wrap("_time", _time);
  f.Control("_backBtn", _backBtn);
  f.Control("_fight", _fight);
  f.Control("_check", _check);
  f.Control("_infoBtn", _infoBtn);
  f.Control("_renewal", _renewal);
  f.Control("_role", _role, "UnitHead");
  f.Controller("_type", _type);
  f.Controller("_info", _info);
  f.Wrap("_fightcost", _fightcost);
  f.Wrap("_checkcost", _checkcost);
  f.Wrap("_money", _money);
  f.Control("_enemy", _enemy, "EnemyInfo");
  f.Control("_me", _me, "MeInfo");
  UIDialog::DescribeFields(f);
}

// Wires the controls once they are bound. Each is tested for null first, so a layout that lacks
// one still opens.
void LodeFightDialog::InitComponent() {
  for (widget::TimeFieldCountDown* time : {_time.get(), _protectTime.get()}) {
    if (!time) continue;
    time->SetFormat(widget::TimeType::Day, config::ClientParameterTable::FormatTimeDayHourMinute, "");
    time->SetFormat(widget::TimeType::Hour, config::ClientParameterTable::FormatTimeHourMinuteSecond, "");
  }
  // The protection page belongs to the MeInfo component, not to the dialog's own layout, so it is
  // fetched from there by name.
  if (_me) _protect = _me->GetController("protect");
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_fight) _fight->OnClick().Add([this](platform::EventContext&) { ClickFight(); });
  if (_check) _check->OnClick().Add([this](platform::EventContext&) { ClickCheck(); });
  if (_infoBtn) _infoBtn->OnClick().Add([this](platform::EventContext&) { ClickInfo(); });
  if (_renewal) _renewal->OnClick().Add([this](platform::EventContext&) { Renewal(); });
  // The stage is shared and outlives this dialog, so its listener holds a weak pointer and does
  // nothing once the dialog is gone. The returned id is kept for OnClose to remove the listener.
  std::weak_ptr<ui::UIDialog> self = weak_from_this();
  _stageListener = platform::Stage::Inst().OnTouchBegin().Add([self](platform::EventContext&) {
    if (auto me = std::dynamic_pointer_cast<LodeFightDialog>(self.lock())) me->OnClickedMask();
  });
  if (_money) {
    _money->SetShowList(config::ClientParameterTable::LodeMoneyList1);
  }
}

void LodeFightDialog::OnClose() {
  // A negative id means no listener is registered. Resetting it below makes a second close
  // harmless.
  if (_stageListener >= 0) platform::Stage::Inst().OnTouchBegin().Remove(_stageListener);
  _stageListener = -1;
}

void LodeFightDialog::OnOpen() {
  if (core::GameAgentBase* agent = FightAgent()) {
    agent->Get<item::ItemData>();
    agent->Get<hero::HeroPlanData>();
  }
}

// The indices are stored before any lookup, because OnUpdate passes them back in to reload. If the
// pit cannot be found, the method returns early and the copy from the last successful load stays
// on screen.
void LodeFightDialog::Assgin(std::int32_t Id, std::int32_t Slot, std::int32_t Index) {
  _id = Id;
  _slot = Slot;
  _index = Index;
  core::GameAgentBase* agent = FightAgent();
  if (!agent) return;
  const MiningSlot* slot = agent->Get<LodeData>().FindSlot(Id, Slot);
  const pbproto::MiningPlayerInfo* pit = slot ? slot->Pit(Index) : nullptr;
  if (!pit) return;
  // A copy is kept rather than the pointer, so later changes in LodeData reach the dialog only
  // through another Assgin.
  data = *pit;
  Show();
  // Despite its name this is a time in seconds: the next moment at which OnUpdate recounts the
  // output. A load at 1000 sets 1001.
  nextMinute = FightNow() + 1;
}

// The order matters. The _type page comes first because ShowBase and ShowCosts read it, and
// ShowCosts must run before the line-ups because it sets _canCheck for EnemyInfo and enoughFight
// for the button.
void LodeFightDialog::Show() {
  core::GameAgentBase* agent = FightAgent();
  if (!agent || !data) return;
  const bool mine = !data->playerID.empty() && agent->Get<player::PlayerData>().IsMe(data->playerID);
  platform::uitk::SelectPage(_type, mine ? 2 : (data->playerID.empty() ? 1 : 0));
  ShowBase();
  ShowCosts();
  const int page = _type ? _type->SelectedIndex() : 0;
  if (page == 0 && _enemy) _enemy->Assign(*data, _canCheck);
  _showGroupCount = _me ? _me->Assign(*data) : 0;
  // On the player's own pit the button recalls the line-up and is not grayed. Elsewhere it needs
  // at least one offered line-up and either a free attempt or enough of the cost item.
  if (_fight) _fight->SetGrayed(page != 2 && !(_showGroupCount > 0 && enoughFight));
}

void LodeFightDialog::ShowBase() {
  // A mine id without a row for the season leaves the texts, the counts and the protection state
  // as they were.
  const config::Mining* row = config::MiningTable::Instance().GetIdBySeason(_id);
  if (!row || !data) return;
  if (_title) _title->SetText(row->Name);
  // Pits are indexed from 0 and shown from 1, so index 0 reads as pit 1.
  if (_title1) _title1->SetText(player::UITextHelper::GetStr("LodePitName", _index + 1));
  if (_clanname) _clanname->SetText(data->clanName.empty() ? player::UITextHelper::GetStr("NULLValue") : data->clanName);
  if (_produces) _produces->SetText(LodeHelper::ShowProduceStr(*data, _id, _slot));
  if (_role && !data->Decoration.empty()) _role->Assign(data->Decoration, true, false);
  // The end time is set on the player's own pit only, which relies on Show having selected the
  // _type page already.
  if (_type && _type->SelectedIndex() == 2 && _time) _time->SetEndTime(data->EndTime(), {});
  if (_name) _name->SetText(data->playerName);
  ShowCounts();
  const std::int64_t protect = data->ProtectTime();
  platform::uitk::SelectPage(_protect, FightNow() < protect ? 1 : 0);
  // The countdown's callback captures the controller itself instead of the dialog, and switches
  // the protection page back to 0 when the time runs out.
  platform::Controller* protectPage = _protect;
  if (_protectTime) _protectTime->SetEndTime(protect, [protectPage] { platform::uitk::SelectPage(protectPage, 0); });
}

// Kept apart from ShowBase because OnUpdate calls it about once a second while the pit is
// producing.
void LodeFightDialog::ShowCounts() {
  if (!data) return;
  _Count = LodeHelper::GetCount(*data, _id, _slot);
  if (_count) _count->SetText(player::UITextHelper::GetMoney(_Count));
  // The loot ratio is in thousandths and the division truncates: an output of 1234 at a ratio of
  // 200 gives 246800 / 1000 = 246.
  _lootCount = core::ServerNumber::HeldProduct<std::int64_t>(_Count, config::ParameterTable::MiningLootRatio) / 1000;
  if (_loot) _loot->SetText(player::UITextHelper::GetStr("LodeLootDesc", _lootCount));
  if (_money) _money->Refresh(true);
}

// Besides drawing the prices, this sets enoughFight, enoughCheck and _canCheck, which Show and the
// click handlers depend on. It has to run again whenever the owned items or the attempts change,
// which the reload in OnUpdate brings about.
void LodeFightDialog::ShowCosts() {
  core::GameAgentBase* agent = FightAgent();
  if (!agent || !data) return;
  // The free attempts left are the configured number minus _Ticker: 3 configured and a _Ticker of
  // 2 leave 1, and from 0 downwards the attack has to be paid for.
  const std::int32_t free =
      core::ServerNumber::HeldDifference(config::ParameterTable::MiningFightFreeTimes, agent->Get<LodeData>()._Ticker);
  const bool mine = _type && _type->SelectedIndex() == 2;
  if (_fightcost && _fightcost->Content()) _fightcost->Content()->SetVisible(free < 1);
  const auto& fightCost = config::ParameterTable::MiningFightCost;
  if (free < 1 || mine) {
    if (_freeTime) _freeTime->SetText("");
    // The cost is a pair of item id and amount. A shorter list cannot be priced, so the attack
    // counts as unaffordable.
    if (fightCost.size() >= 2) {
      const std::int64_t owned = item::BuyHelper::GetMoneyNum(*agent, fightCost[0]);
      if (_fightcost) _fightcost->SetItem(fightCost[0], fightCost[1], owned, false);
      enoughFight = owned >= fightCost[1];
    } else {
      enoughFight = false;
    }
  } else {
    if (_freeTime) _freeTime->SetText(player::UITextHelper::GetStr("MillionaireThrowFree", free));
    if (_fight) _fight->SetTitle(player::UITextHelper::GetStr("FreeName"));
    enoughFight = true;
  }
  const auto& checkCost = config::ParameterTable::MiningCheckCost;
  if (checkCost.size() >= 2) {
    const std::int64_t owned = item::BuyHelper::GetMoneyNum(*agent, checkCost[0]);
    if (_checkcost) _checkcost->SetItem(checkCost[0], checkCost[1], owned, false);
    enoughCheck = owned >= checkCost[1];
  } else {
    enoughCheck = false;
  }
  const std::string& me = agent->Get<player::PlayerData>().GetPlayerUID();
  // True as long as the player's uid is missing from the pit's detection list, that is, until the
  // player has scouted it.
  _canCheck = std::find(data->DetectionList.begin(), data->DetectionList.end(), me) == data->DetectionList.end();
  if (_check) _check->SetGrayed(!_canCheck || !enoughCheck);
}

// The checks follow the gray state set in Show but run again here with a reason for each refusal:
// a tip when there is no line-up, the item's source dialog when the cost is not covered. The own
// pit is handled before them, since recalling needs neither.
void LodeFightDialog::ClickFight() {
  core::GameAgentBase* agent = FightAgent();
  if (!agent || !data) return;
  const int page = _type ? _type->SelectedIndex() : 0;
  if (page == 2) {
    LodeHelper::CallDrawSer(*agent, _id, _slot, _index);
    Close();
    return;
  }
  if (_showGroupCount < 1) {
    ui::UIHelper::ShowTipWithKey("LodeCantFight");
    return;
  }
  if (!enoughFight) {
    const auto& cost = config::ParameterTable::MiningFightCost;
    if (!cost.empty()) item::SystemJumpHelper::OpenItemSourceDialog(*agent, cost[0], 0).Forget();
    return;
  }
  const pbproto::PlanInfo* chosen = _me ? _me->Chosen() : nullptr;
  if (!chosen) {
    ui::UIHelper::ShowTipWithKey("LodeCantFight");
    return;
  }
  const auto plan = static_cast<pbproto::PlanDefine>(chosen->PlanID);
  if (page == 0) {
    // Fight may leave a confirmation open after the dialog has closed in the next line, so it
    // works on its own copies of the indices.
    Fight(plan);
    Close();
    return;
  }
  if (page == 1) {
    // The plan is looked up again rather than taken from the copy in ShowGroup. One hero that the
    // player still has is enough to occupy the pit; with none, a message offers the way to the
    // line-up dialog and this dialog stays open.
    const pbproto::PlanInfo* saved = hero::HeroPlanHelper::GetPlanInfo(*agent, plan);
    const bool hasHero =
        saved && std::any_of(saved->HeroUidList.begin(), saved->HeroUidList.end(), [agent](const std::string& uid) {
          return !uid.empty() && hero::HomeHeroHelper::GetHeroInfo(*agent, uid);
        });
    if (hasHero) {
      LodeHelper::CallOccupySer(*agent, _id, _slot, _index, static_cast<std::int32_t>(plan));
      Close();
      return;
    }
    ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr("LodeUpGroupIsEmptyTitle"),
                                player::UITextHelper::GetStr("LodeUpGroupIsEmpty"),
                                [] { home::DialogByName::Open("LodeTeamDialog").Forget(); })
        .Forget();
    return;
  }
  Close();
}

// Sends the attack at once when CheckGroupNum returns false or the player has switched the
// question off; otherwise a notice asks first. Its confirm action sends, its other action opens
// the line-up dialog, and its tick box is stored through SetSelect.
void LodeFightDialog::Fight(pbproto::PlanDefine plan) {
  core::GameAgentBase* agent = FightAgent();
  if (!agent) return;
  const std::int32_t id = _id, slot = _slot, index = _index;
  // Captures values and not the dialog, and fetches the agent anew, because it may run long after
  // ClickFight has closed the dialog.
  const auto send = [id, slot, index, plan] {
    if (core::GameAgentBase* a = FightAgent()) LodeHelper::CallFightSer(*a, id, slot, index, static_cast<std::int32_t>(plan));
  };
  if (!hero::HeroPlanHelper::CheckGroupNum(*agent, {plan}) || GetSelect()) {
    send();
    return;
  }
  ui::UIHelper::ShowNoticeDialog(
      player::UITextHelper::GetStr("ArenaGroupConfirmTitle"), player::UITextHelper::GetStr("ArenaGroupConfirmContent"), false,
      send, [] { home::DialogByName::Open("LodeTeamDialog").Forget(); }, [](bool select) { SetSelect(select); })
      .Forget();
}

// Unlike an attack, scouting leaves the dialog open. Once LodeData reports a change, OnUpdate
// reloads the pit and the walls become available if the player is now in its detection list.
void LodeFightDialog::ClickCheck() {
  core::GameAgentBase* agent = FightAgent();
  if (!agent) return;
  if (!_canCheck) {
    ui::UIHelper::ShowTipWithKey("LodeCantCheck");
    return;
  }
  if (enoughCheck) {
    LodeHelper::CallCheckSer(*agent, _id, _slot, _index);
    return;
  }
  const auto& cost = config::ParameterTable::MiningCheckCost;
  if (!cost.empty()) item::SystemJumpHelper::OpenItemSourceDialog(*agent, cost[0], 0).Forget();
}

void LodeFightDialog::ClickInfo() {
  // Remembers the frame of this click so that OnClickedMask, which hears each touch on the stage,
  // does not close the panel in the very frame it opened.
  _visibleFrame = platform::Time::FrameCount();
  if (!_info || !data) return;
  if (_info->SelectedIndex() != 0) {
    _info->SetSelectedIndex(0);
    return;
  }
  const std::int64_t now = FightNow();
  // The bonus rate counts until its end time and reads "0%" from then on. Rates are in
  // thousandths, so 200 shows as "20%".
  if (_num1) _num1->SetText(now < data->ExtraAddEndTime() ? detail_LodeFightDialog::WholePercent(data->ExtraAddRate()) : "0%");
  core::GameAgentBase* agent = FightAgent();
  const pbproto::MiningPlayerInfo* clan = agent ? agent->Get<LodeData>().SlotClanInfo(_id, _slot) : nullptr;
  // The clan bonus applies when the occupant's clan is the one recorded for the whole slot, the
  // same test that LodeHelper uses when it computes the output.
  const bool inClan = clan && clan->clanUID == data->clanUID;
  if (_num2) _num2->SetText(inClan ? detail_LodeFightDialog::WholePercent(config::ParameterTable::MiningClanRatio) : "0%");
  platform::uitk::SelectPage(_info, 1);
}

// Closes the detail panel alone and leaves the dialog open, in contrast to the similarly named
// OnClickMask, which closes the dialog.
void LodeFightDialog::OnClickedMask() {
  if (_info && _info->SelectedIndex() != 0 && platform::Time::FrameCount() != _visibleFrame) _info->SetSelectedIndex(0);
}

void LodeFightDialog::Renewal() {
  if (!data) return;
  if (data->RenewTimes() < config::ParameterTable::MiningRenewMaxTimes) {
    RenewalItems().Forget();
  } else {
    ui::UIHelper::ShowTipWithKey("MiningRenewFull");
  }
}

platform::Task<> LodeFightDialog::RenewalItems() {
  core::GameAgentBase* agent = FightAgent();
  if (!agent || !data) co_return;
  const std::int32_t item = config::ParameterTable::MimingRenewItemId;
  const std::string uid = item::ItemHelper::GetItemUIdByID(*agent, item);
  const std::int64_t owned = item::BuyHelper::GetMoneyNum(*agent, item);
  // The offer is limited by what the player owns and by the renewals left: with 5 items, a maximum
  // of 3 and 1 renewal used, it is min(5, 3 - 1) = 2. Renewal has already ruled out a pit at its
  // maximum.
  const std::int64_t count =
      std::min<std::int64_t>(owned, std::int64_t{config::ParameterTable::MiningRenewMaxTimes} - data->RenewTimes());
  if (owned < 1) {
    co_await item::SystemJumpHelper::OpenItemSourceDialog(*agent, item, 0);
    co_return;
  }
  // Taken before the wait, because the dialog may be closed while the other one loads. After the
  // wait the code uses locals only, and the callback locks the pointer before it sends.
  std::weak_ptr<ui::UIDialog> self = weak_from_this();
  auto use = co_await ui::UIHelper::OpenDialog<item::ItemUseDialog>("ItemUseDialog");
  if (!use) co_return;
  use->Assign(uid, item, count, false,
              [self](const std::string& itemUid, std::int32_t itemId, std::int32_t num, std::int32_t selected) {
                if (auto me = std::dynamic_pointer_cast<LodeFightDialog>(self.lock()))
                  me->SendReq(itemUid, itemId, num, selected);
              });
}

// Just the number of items matters for the request; the pit comes from the stored indices.
void LodeFightDialog::SendReq(const std::string&, std::int32_t, std::int32_t num, std::int32_t) {
  if (core::GameAgentBase* agent = FightAgent()) LodeHelper::CallRenewSer(*agent, _id, _slot, _index, num);
}

// Without a current user storage the answer is false, so the confirmation is asked.
bool LodeFightDialog::GetSelect() {
  return player::UserLocalStorageHelper::Current() && player::UserLocalStorageHelper::GetInt(kCheckPlanKey, 0) == 1;
}

void LodeFightDialog::SetSelect(bool isSelect) {
  if (!player::UserLocalStorageHelper::Current()) return;
  // Stored with a validity of Today, so the player's wish to skip the question is not meant to
  // last beyond the day.
  player::UserLocalStorageHelper::SetInt(kCheckPlanKey, isSelect ? 1 : 0, core::DataValidityType::Today);
  player::UserLocalStorageHelper::Save();
}

void LodeFightDialog::OnUpdate() {
  core::GameAgentBase* agent = FightAgent();
  if (!agent) return;
  // Pit, item and plan changes can each alter what is shown or allowed, so a change in one of them
  // reloads the whole dialog.
  if (agent->Get<LodeData>().IsDirty() || agent->Get<item::ItemData>().IsDirty() || agent->Get<hero::HeroPlanData>().IsDirty()) {
    Assgin(_id, _slot, _index);
  }
  if (!data) return;
  const std::int64_t now = FightNow();
  // Recounts while the pit is still running and stops at its end time. nextMinute moves on by one
  // second per recount, so several updates within the same second cause one recount at most.
  if (now < static_cast<std::int64_t>(data->EndTime()) && now >= nextMinute) {
    ShowCounts();
    ++nextMinute;
  }
}

}  // namespace contest
