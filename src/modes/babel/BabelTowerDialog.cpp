/*
 * Shows a slice of the tower around the player's current floor and turns the main button into
 * either a chest draw or the team screen. Refresh compares the server's floor with
 * BabelTowerData::screenAwardId, the floor last shown, picks the slice and decides whether a climb
 * is played; Show then has the list render each floor through BabelTowerItem::Assign, starts the
 * animation and sets the button. The floor rules and the requests themselves live in
 * BabelTowerHelper. screenAwardId is static, so it outlives the dialog, and it must be up to date
 * before the list renders, because the renderer uses it to find the current floor's cell.
 */
#include "modes/babel/BabelTowerDialog.h"

#include "config/BabelTower.h"
#include "config/BabelTowerRobot.h"
#include "config/BabelTowerRobotHero.h"
#include "config/BabelTowerRobotHeroTable.h"
#include "config/BabelTowerRobotTable.h"
#include "config/BabelTowerTable.h"
#include "config/SectionTable.h"
#include "config/rules/Modes.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "hero/data/HeroPlanHelper.h"
#include "hero/data/HomeHeroHelper.h"
#include "item/ItemCells.h"
#include "item/ItemWrapInfo.h"
#include "item/UnitRewardItem.h"
#include "modes/ModeServices.h"
#include "modes/babel/BabelTowerData.h"
#include "modes/babel/BabelTowerHelper.h"
#include "modes/battle/EnemyLineupDialog.h"
#include "modes/lineup/ContestGroupDialogs.h"
#include "modes/lineup/GroupWidgets.h"
#include "modes/tower/TowerRankComponent.h"
#include "net/messages/babeltower.pb.h"
#include "net/messages/battle.pb.h"
#include "net/messages/enums.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/plan.pb.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"

namespace modes {

namespace detail_BabelTowerDialog {

// Gives null while the table is not loaded, so callers must handle a floor without a row.
const config::BabelTower* Floor(std::int32_t id) {
  const config::BabelTowerTable& t = config::BabelTowerTable::Instance();
  return t.IsLoaded() ? t.Get(id) : nullptr;
}

platform::Task<> OpenEnemies(std::int32_t id) {
  auto dialog = co_await ui::UIHelper::OpenDialog<EnemyLineupDialog>();
  if (dialog) dialog->Assign(id);
}

platform::Task<> OpenGroup() {
  auto dialog = co_await ui::UIHelper::OpenDialog<BabelGroupDialog>();
  if (dialog)
    dialog->Show(0, std::vector{pbproto::PlanDefine::PlanDefineBabelTower1, pbproto::PlanDefine::PlanDefineBabelTower2});
}

// The dialog is looked up by its name as a string, so this literal has to follow any renaming of
// BabelGroupDialog. A dialog that exists but is not in the Visible state does not count as open.
bool GroupScreenOpen() {
  auto d = ui::UIDialogManager::Instance().GetDialog("BabelGroupDialog");
  return d && d->state == ui::State::Visible;
}

}  // namespace detail_BabelTowerDialog

// ---- BabelTowerItem ----

void BabelTowerItem::Register(const std::string& url) {
  // Without this registration the list's cells would not be created as BabelTowerItem, the
  // dialog's dynamic_cast would give null and the floors would stay unfilled.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<BabelTowerItem>(); });
}

void BabelTowerItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void BabelTowerItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state1", _state1);
  f.Controller("_state", _state);
  f.Control("_list", _list, "GList");
  f.Control("_buildName", _buildName);
  f.Control("_noOpen", _noOpen);
  f.Control("_info", _info);
  f.Control("_award", _award);
  f.Control("_lock", _lock);
  f.Control("_force", _force);
  f.Control("_role", _role);
}

// Fills the cell for one floor and may run again on the same cell with another id. A floor without
// a row gets an empty name, no rewards and page 1 of _state1.
void BabelTowerItem::Assign(std::int32_t id) {
  _id = id;
  _cfg = detail_BabelTowerDialog::Floor(id);
  _awardList = _cfg ? _cfg->ShowAward : std::vector<std::int32_t>{};
  if (_info) {
    // The cell can be assigned repeatedly; without the clear, old handlers would pile up and one
    // tap would open the line-ups of earlier floors too.
    _info->OnClick().Clear();
    _info->OnClick().Add([id](platform::EventContext&) { detail_BabelTowerDialog::OpenEnemies(id).Forget(); });
  }
  if (_award) _award->SetUrl("SP:item_tongtiantabaoxiang");
  // State.
  if (_lock) _lock->SetUrl("SP:item_tongtiantasuolian");
  SetPage(_state, BabelTowerHelper::GetState(id, false));
  // Rewards: the pairs as cells without counts, marked received once the floor is passed.
  if (_list) {
    // The renderer owns its copy of the awards and captures no pointer to this cell, so what it
    // reads does not depend on later changes to _awardList.
    auto shown = std::make_shared<const std::vector<std::int32_t>>(_awardList);
    const bool passed = BabelTowerHelper::IsSuccess(id);
    _list->SetItemProvider([](int) { return std::string(kAwardCellUrl); });
    _list->SetItemRenderer([shown, passed](int i, platform::GObject* cell) {
      auto* reward = dynamic_cast<item::UnitRewardItem*>(cell);
      // Awards are a flat list of pairs handed to ItemWrapInfo. With {9, 1, 2, 10} the list gets 4
      // / 2 = 2 cells, and cell 1 reads entries 2 and 3. A trailing unpaired entry gets no cell.
      const std::size_t k = static_cast<std::size_t>(i) * 2;
      if (reward == nullptr || i < 0 || k + 1 >= shown->size()) return;
      reward->Assign(item::ItemWrapInfo((*shown)[k], (*shown)[k + 1]));
      reward->SetGet(passed);
      reward->HasNum(false);
    });
    _list->SetNumItems(static_cast<int>(_awardList.size() / 2));
  }
  if (_buildName) _buildName->SetText(_cfg ? _cfg->Name : std::string());
  const bool battle = _cfg && _cfg->Type == pbproto::BabelTowerType::BabelTowerBattle;
  SetPage(_state1, battle ? 0 : 1);
  if (battle && _force) _force->SetText(player::UITextHelper::GetMoney(_cfg->Force));
  // The text names the section that has to be cleared first. It is written whatever the floor's
  // state, and is left as it was when the section table is not loaded or has no such row.
  if (_cfg && _noOpen) {
    const config::SectionTable& sections = config::SectionTable::Instance();
    if (const config::Section* s = sections.IsLoaded() ? sections.Get(_cfg->PreSectionID) : nullptr) {
      _noOpen->SetText(player::UITextHelper::GetStr("BabelTowerNoOpen", s->Name));
    }
  }
}

platform::Task<> BabelTowerItem::ShowAni(std::function<void()> callback, int delay) {
  std::weak_ptr<platform::GObject> self = shared_from_this();
  // The parameter is in milliseconds while Delay takes seconds. The floor's own time comes on top:
  // a delay of 500 on a chest floor runs the callback after 0.5 + 1.0 = 1.5 s.
  if (delay > 0) co_await platform::Delay(delay / 1000.0);
  const bool chest = _cfg && _cfg->Type == pbproto::BabelTowerType::BabelTowerAward;
  co_await platform::Delay(chest ? 1.0 : 1.5);
  if (callback) callback();
}

// ---- BabelTowerDialog ----

void BabelTowerDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Control("_moneyRes", _moneyRes, "MoneyResItem");
  f.Control("_backBtn", _backBtn);
  f.Control("_infoBtn", _infoBtn);
  f.Control("_startBtn", _startBtn);
  f.Control("_list", _list, "GList");
  f.Wrap("_rank", _rank);
  f.Transition("_moveTower", _moveTower);
  f.Transition("_reset", _reset);
  f.Transition("_final", _final);
  f.Controller("_state", _state);
  UIDialog::DescribeFields(f);
}

// Loads the tower's own tables before reporting ready. SectionTable is not among them, which is
// why Assign tests it with IsLoaded.
platform::Task<bool> BabelTowerDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::BabelTowerTable, config::BabelTowerRobotTable,
                                        config::BabelTowerRobotHeroTable>();
  co_return true;
}

void BabelTowerDialog::InitComponent() {
  // This second binding searches inside _widget, so it has to come before the null checks below;
  // controls found only there would otherwise get no handlers.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_infoBtn) _infoBtn->OnClick().Add([this](platform::EventContext&) { ui::UIHelper::ShowHelp(*this); });
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_moneyRes) {
    if (auto* add = dynamic_cast<platform::GButton*>(_moneyRes->GetChild("addBtn"))) {
      add->OnClick().Add([](platform::EventContext&) { BabelTowerHelper::OnClickMoneyAdd(); });
    }
  }
  if (_startBtn) {
    _startBtn->OnClick().Add([this](platform::EventContext&) { ClickStart(); });
    _btnstate = _startBtn->GetController("state");
    _Times = dynamic_cast<platform::GTextField*>(_startBtn->GetChild("Times"));
  }
  if (_list) {
    // Runs for each cell when Show sets the item count. It reads _levels and screenAwardId at that
    // moment, so Refresh must have set both. The cell of the current floor is remembered for
    // ClickStart.
    _list->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* item = dynamic_cast<BabelTowerItem*>(cell);
      if (!item || i < 0 || i >= static_cast<int>(_levels.size())) return;
      const std::int32_t id = _levels[static_cast<std::size_t>(i)];
      if (id == BabelTowerData::screenAwardId) _curItme = item;
      item->Assign(id);
    });
  }
}

void BabelTowerDialog::OnOpen() {
  Refresh();
  FirstSetGroup();
}

// Gives a player without a first babel team a starting one. A plan that already has heroes is
// never overwritten.
void BabelTowerDialog::FirstSetGroup() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  const pbproto::PlanInfo* plan = hero::HeroPlanHelper::GetPlanInfo(*agent, pbproto::PlanDefine::PlanDefineBabelTower1);
  if (plan && !plan->HeroUidList.empty()) return;
  // The heroes seated in the main line-up (the section battle's seated heroes, by seat).
  std::vector<std::string> uids;
  for (const auto& h :
       hero::HomeHeroHelper::GetSeatedHeroes(*agent, static_cast<std::int32_t>(pbproto::BattleType::BattleSection), 0)) {
    if (h) uids.push_back(h->HeroUid);
  }
  std::vector<std::int32_t> walls;
  // Wall skills already stored in the plan win over the equipped ones. If there are neither, and
  // no service to ask, the plan is saved with an empty list.
  if (plan && !plan->WallSkillList.empty()) {
    walls = plan->WallSkillList;
  } else if (const auto& equipped = ModeServices::Get().wallEquippedSkills) {
    walls = equipped();
  }
  hero::HeroPlanHelper::ForceSavePlan(uids, walls, pbproto::PlanDefine::PlanDefineBabelTower1, std::nullopt);
}

void BabelTowerDialog::Refresh() {
  const std::int32_t c = BabelTowerHelper::CurrentAwardId();
  // A negative value means that the tower has not been shown yet; taking over the current floor
  // keeps the first opening from playing a climb.
  if (BabelTowerData::screenAwardId < 0) BabelTowerData::screenAwardId = c;
  if (BabelTowerData::screenAwardId == c) {
    _levels = BabelTowerHelper::GetShowList(core::ServerNumber::HeldDifference(c, 1));
    _needPlay = false;
  } else {
    BabelTowerData::screenAwardId = c;
    // Starting one floor lower than usual rebuilds what was on screen before the climb. Going from
    // 7 to 8 starts at 6 and lists 10 down to 6, the same slice that floor 7 had.
    _levels = BabelTowerHelper::GetShowList(core::ServerNumber::HeldDifference(c, 2));
    _needPlay = true;
  }
  if (_reset) _reset->Play();
  Show();
  if (_moneyRes) BabelTowerHelper::SetMoney(*_moneyRes);
}

void BabelTowerDialog::Show() {
  // Cleared before rendering, so a cell from the previous slice is not kept when the current floor
  // is not drawn.
  _curItme = nullptr;
  if (_list) _list->SetNumItems(static_cast<int>(_levels.size()));
  if (_rank) _rank->Show(pbproto::RankType::RankBabelTower);
  // From floor 3 on, page 1 is right both before and after a climb, so it is set at once. Floor 2
  // waits for the end of PlayAnimation: a climb from 1 to 2 keeps the old page while the tower
  // moves.
  if (BabelTowerData::screenAwardId >= 3) SetPage(_state, 1);
  PlayAnimation().Forget();
  SetState();
}

platform::Task<> BabelTowerDialog::PlayAnimation() {
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  co_await platform::Yield();
  // The dialog may be gone after the yield, so it is reached through the weak pointer, and the
  // coroutine ends before touching a field if the lock fails.
  auto self = std::dynamic_pointer_cast<BabelTowerDialog>(weak.lock());
  if (!self) co_return;
  if (self->_needPlay) {
    if (self->_moveTower) self->_moveTower->Play();
    co_await platform::Delay(kClimbMs / 1000.0);
    self = std::dynamic_pointer_cast<BabelTowerDialog>(weak.lock());
    if (!self) co_return;
    // Dropped only after the climb's 0.7 s, so _needPlay stays true while the tower is moving.
    self->_needPlay = false;
  } else if (BabelTowerData::screenAwardId >= BabelTowerHelper::GetMaxBabel() && self->_final) {
    self->_final->Play();
  }
  SetPage(self->_state, BabelTowerData::screenAwardId <= 1 ? 0 : 1);
}

void BabelTowerDialog::SetState() {
  // Kept in a field because ClickStart acts on the state the button was last given, not on a fresh
  // one.
  btnState = BabelTowerHelper::GetBtnState();
  SetPage(_btnstate, btnState);
  const BabelTowerData* data = BabelTowerHelper::Data();
  const std::int32_t free = config::ParameterTable::BabelTowerFreeNumPerDay;
  // Subtracted in 64 bits because the count comes from the server. With 10 free challenges and 4
  // made the text is "6/10".
  if (_Times)
    _Times->SetText(std::to_string(std::int64_t{free} - (data ? data->TodayChallengeNum : 0)) + "/" + std::to_string(free));
}

void BabelTowerDialog::ClickStart() {
  if (btnState == 1) {
    // Input stays blocked while the chest's time runs, so a second tap cannot send a second draw.
    // The callback unblocks it before sending.
    ui::UIHelper::SetDisableInput(true, 10);
    // Copied now, because a Refresh during the wait may move screenAwardId; the draw must name the
    // floor that was tapped.
    const std::int32_t floor = BabelTowerData::screenAwardId;
    auto done = [floor] {
      ui::UIHelper::SetDisableInput(false);
      BabelTowerHelper::CallSer(pbproto::BabelTowerRequestType::BabelTowerRequestDraw, floor);
    };
    if (_curItme) {
      _curItme->ShowAni(done, 0).Forget();
    } else {
      // With no cell for the current floor there is nothing to wait for, and the draw is sent at
      // once.
      done();
    }
    return;
  }
  detail_BabelTowerDialog::OpenGroup().Forget();
}

void BabelTowerDialog::OnUpdate() {
  const BabelTowerData* data = BabelTowerHelper::Data();
  // While the group screen is visible, changed data does not rebuild the floors behind it. The
  // rank strip is updated regardless.
  if (data && data->IsDirty() && !detail_BabelTowerDialog::GroupScreenOpen()) Refresh();
  if (_rank) _rank->Update();
}

}  // namespace modes
