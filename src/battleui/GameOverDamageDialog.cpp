/*
 * Adds the damage side to the plain result screen: hero cards with the MVP marked, the statistics
 * button and the guide entries. Assign keeps the world, sorts the damage, fills the cards and only
 * then hands over to the base screen's Begin. The ways out differ: OK either leaves at once or
 * follows the base screen, while a guide entry leaves with exit(false) and starts a separate task
 * that waits for the home screen before it jumps. Opening the statistics or choosing a guide entry
 * also interrupts the auto battle.
 */
#include "battleui/GameOverDamageDialog.h"

#include <algorithm>
#include <any>
#include <memory>

#include "battle/core/BattleRows.h"
#include "battle/core/BattleTables.h"
#include "battle/core/BattleWorld.h"
#include "battle/modes/BattleSetting.h"
#include "battle/units/HeroHelper.h"
#include "battleui/BattleStatDialog.h"
#include "battleui/RoleCard.h"
#include "config/SkillTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "data/params/BattleUi.h"
#include "item/SystemJumpHelper.h"
#include "modes/battle/BattleEndAwardData.h"
#include "modes/chapter/ChapterHelper.h"
#include "modes/lineup/GroupWidgets.h"
#include "modes/tower/TowerHelper.h"
#include "net/messages/battle.pb.h"
#include "net/messages/enums.pb.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "sdk/GravityEngineHelper.h"
#include "ui/UIHelper.h"
#include "unlock/SystemUnlockHelper.h"
#include "widget/GTweenerTool.h"
#include "widget/MoneyResWidget.h"

namespace battle {

namespace detail_GameOverDamageDialog {

// Looks among the direct children first and then goes down into each child in turn. A match deep
// inside the first child therefore wins over a shallower one inside the second, so names should be
// unique. Children that are not components end the descent.
platform::GObject* FindNamed(platform::GComponent* root, const std::string& name) {
  if (!root) return nullptr;
  if (platform::GObject* hit = root->GetChild(name)) return hit;
  for (int i = 0; i < root->NumChildren(); ++i) {
    if (platform::GObject* hit = FindNamed(root->GetChildAt(i) ? root->GetChildAt(i)->AsCom() : nullptr, name)) return hit;
  }
  return nullptr;
}

}  // namespace detail_GameOverDamageDialog

namespace dmgdlg = detail_GameOverDamageDialog;

// ---- the hero card ------------------------------------------------------------------------------

// ---- the dialog ---------------------------------------------------------------------------------

platform::Vector2 GameOverDamageDialog::FlyTarget() const {
  // Without the list or the bag button the target is the list's own origin.
  if (!_list || !_bagBtn) return {};
  const platform::Vector2 content{0, 0};
  // The point is taken from the button's space to the global one and then into the list's, since
  // the two have different parents' offsets. A button at (1200, 650) gives the global point (1238,
  // 650).
  return widget::GTweenerTool::GlobalToLocal(_list, widget::GTweenerTool::LocalToGlobal(_bagBtn, {38 - content.x, -content.y}));
}

void GameOverDamageDialog::RegisterAll() {
  RoleCard::Register("ui://Battle/RoleCard");
  widget::MoneyResItem::Register("ui://Battle/MoneyCell");
}

void GameOverDamageDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("faillist", faillist);
  f.Control("countBtn", countBtn);
  f.Control("DamagePanel", _damagePanel);
  GameOverDialog::DescribeFields(f);
}

platform::Task<bool> GameOverDamageDialog::WaitReady() {
  // The table is loaded only once. The answer is true either way, so the load delays the dialog
  // but does not refuse it.
  if (!config::SkillTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::SkillTable>();
  co_return true;
}

void GameOverDamageDialog::InitComponent() {
  GameOverDialog::InitComponent();
  _roleCards.clear();
  // Names run list_01, list_02 and so on. A name that is absent or is no RoleCard is skipped, so
  // _roleCards has no gaps and its index is a rank in the damage order, not a seat number.
  for (std::int32_t i = 1; i <= config::ClientParameterTable::HeroSeatMaxID; ++i) {
    const std::string name = core::CompositeFormat::Format("list_0{0}", i);
    if (auto* card = dynamic_cast<RoleCard*>(dmgdlg::FindNamed(Content.get(), name))) _roleCards.push_back(card);
  }
  if (countBtn) countBtn->OnClick().Add([this](platform::EventContext&) { ShowDamage(); });
  if (faillist) {
    faillist->OnClickItem().Add([this](platform::EventContext& ctx) {
      if (const int* index = std::any_cast<int>(&ctx.data)) OnItemClick(*index);
    });
  }
}

// The order matters: SetDamage and ShowMvp read _world, ShowMvp needs the sorted damage, and the
// base screen starts last with everything in place. A null world gives empty damage and a default
// battle type. Only a won section battle is reported to the tracking.
void GameOverDamageDialog::Assign(BattleWorld* world, bool isWin, ExitCallback onExit) {
  _world = WorldRef(world);
  _battleType = world ? world->battleType : pbproto::BattleType{};
  SetDamage();
  ShowMvp();
  Begin(isWin, std::move(onExit));
  if (isWin && world && _battleType == pbproto::BattleType::BattleSection) {
    const std::int32_t mapId = world->map.mapId;
    const config::Map* row = world->Tables().GetMap(mapId);
    sdk::GravityEngineHelper::TrackMPCompleteBattle(0, mapId, row ? row->Name : std::string(), mapId, row ? row->ID : 0, 1);
  }
}

void GameOverDamageDialog::SetDamage() {
  overDamage = _world ? HeroHelper::GetGameOverDamage(*_world.Get()) : std::vector<GameOverDamageEntry>{};
  // Stable, so equal damage keeps the order it came in and the MVP does not change between runs:
  // with two heroes at 400, the first one listed stays ahead.
  std::stable_sort(overDamage.begin(), overDamage.end(),
                   [](const GameOverDamageEntry& a, const GameOverDamageEntry& b) { return a.damage > b.damage; });
}

void GameOverDamageDialog::ShowMvp() {
  if (overDamage.empty()) return;
  // The list is sorted, so the first hero entry is the top hero, even when a wall skill with more
  // damage stands before it.
  const auto mvp = std::find_if(overDamage.begin(), overDamage.end(), [](const GameOverDamageEntry& e) { return e.key.isHero; });
  std::size_t card = 0;
  for (const GameOverDamageEntry& e : overDamage) {
    // Wall skills use up no card, so the heroes fill the cards without gaps. Heroes beyond the
    // last card are left out.
    if (!e.key.isHero) continue;
    if (card >= _roleCards.size()) break;
    const bool isMvp = mvp != overDamage.end() && e.key.heroId == mvp->key.heroId;
    _roleCards[card++]->Assgin(_world ? HeroHelper::GetHeroSkinCardIcon(*_world.Get(), e.key.heroId) : std::string(), isMvp);
  }
  if (faillist) {
    faillist->SetNumItems(3);
    faillist->SetSelectedIndex(0);
  }
}

// Picks the page of the automatic-battle tip. Page 0 stands unless there is an advert reward, the
// money shop is unlocked and the auto battle function is open. A running auto-challenge comes
// before the battle type: a win gives 2, and a loss gives 4 only while no failure is counted.
// Otherwise, with the function not active, a trial gives 3 and a section or hard section gives 1.
void GameOverDamageDialog::SetActiveTip() {
  int page = 0;
  const bool moneyShop =
      unlock::SystemUnlockHelper::CheckUnlock(core::GameAgentBase::Default(), std::string_view("MoneyShop"), false);
  // The world's result decides when there is a world; the flag given to Assign is only the
  // fallback.
  const bool lost = _world ? _world->result == -1 : !_isWin;
  if (!HasAdReward() || !moneyShop || !modes::ChapterHelper::IsAutoBattleFunctionOpen()) {
    page = 0;
  } else if (IsAutoNext()) {
    page = !lost ? 2 : modes::TowerHelper::FailTime(_battleType) < 1 ? 4 : 0;
  } else if (_battleType == pbproto::BattleType::BattleTrial && !modes::ChapterHelper::IsAutoBattleFunctionActive()) {
    page = 3;
  } else if ((_battleType == pbproto::BattleType::BattleSection || _battleType == pbproto::BattleType::BattleHardSection) &&
             !modes::ChapterHelper::IsAutoBattleFunctionActive()) {
    page = 1;
  }
  modes::SetPage(_automatic, page);
}

void GameOverDamageDialog::ClickClose() {
  // Comes before the interrupt flag is set, so the OK of an evil battle does not stop the auto
  // battle.
  if (_battleType == pbproto::BattleType::BattleEvil) {
    OnAniEnd();
    return;
  }
  SetInterruptAutoBattle(true);
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // Points at the held notify itself, which may be empty; without an agent the pointer is null.
  // The test below goes in that order: pointer, content, end type.
  const auto* notify = agent ? &agent->Get<modes::BattleEndAwardData>().BattleEndNotify() : nullptr;
  if (!notify || !notify->has_value() || (*notify)->endType() != pbproto::BattleEndNotifyType::BattleEndTimeDefault) {
    // No end push held, or a failed time check or another special end: the screen leaves at once,
    // with no fly-in, and the battle dialog's exit deals with the end.
    OnAniEnd();
    return;
  }
  // A normal end push held (this battle's or an earlier one): the plain screen's OK, which sends an
  // unanswered end request again and stays.
  GameOverDialog::ClickClose();
}

void GameOverDamageDialog::ShowDamage() {
  SetInterruptAutoBattle(true);
  // The lambda captures nothing and takes the damage by value. The coroutine outlives this call,
  // and perhaps the dialog, so it must work on a copy in its own frame; captures would be gone
  // with the closure.
  auto open = [](std::vector<GameOverDamageEntry> damage) -> platform::Task<> {
    auto dialog = co_await ui::UIHelper::OpenDialog<BattleStatDialog>();
    if (dialog) dialog->Assign(damage);
  };
  open(overDamage).Forget();
}

void GameOverDamageDialog::OnItemClick(int index) {
  // One guide entry per dialog: once a jump is pending, further taps are ignored.
  if (_guideLeft) return;
  // The callback may run after the award flight, when the dialog could be gone, so it holds a weak
  // pointer and locks it only for the call.
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  const bool wasLeft = _left;
  OnClickOK([weak] {
    auto self = std::dynamic_pointer_cast<GameOverDamageDialog>(weak.lock());
    if (!self) return;
    self->SetInterruptAutoBattle(true);
    if (self->OnExit) {
      // Moved out and cleared before the call, so the exit cannot run a second time, even if it
      // leads back into this dialog.
      ExitCallback exit = std::move(self->OnExit);
      self->OnExit = nullptr;
      exit(false);
    }
    self->Close();
  });
  // The jump waits for home only when the way out has started (an unanswered end keeps the screen).
  if (!wasLeft && _left) {
    // Comparing _left before and after the click tells whether this tap started the way out. If it
    // had begun earlier, through OK for instance, no jump is added.
    _guideLeft = true;
    GoGuide(index).Forget();
  }
}

// Static, because the dialog is closed while this waits. It checks once per yield, without a time
// limit, until the home screen is both visible and on top.
platform::Task<> GameOverDamageDialog::GoGuide(std::int32_t index) {
  for (;;) {
    if (ui::UIHelper::IsDialogVisible("MainDialog") && ui::UIHelper::GetActiveTopDialogName() == "MainDialog") break;
    co_await platform::Yield();
  }
  const auto& jumps = config::ClientParameterTable::GameOverDamageGuide;
  // Checked for a negative value before the cast to an unsigned index. With jumps {500, 501, 502},
  // index 1 goes to 501.
  if (index < 0 || static_cast<std::size_t>(index) >= jumps.size()) co_return;
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
    co_await item::SystemJumpHelper::Jump(*agent, jumps[static_cast<std::size_t>(index)]);
  }
}

void GameOverDamageDialog::OnClose() { GameOverDialog::OnClose(); }

}  // namespace battle
