/*
 * Fills the result screens from recorded fights and runs them until they close. For two-player
 * results, Assign stores the record, picks the win or loss page and passes both plates and the
 * reward to virtual hooks that the arena and mining dialogs override. For the tower, Assign ranks
 * the attackers and takes the pending rewards; a press then sets the jump or the close callback,
 * and CollectAndClose runs the reward flight before Close leads to OnClose. The coroutines hold
 * the dialog weakly and lock it again after a wait. InitComponent must run before Assign, which
 * draws into the cards and list prepared there.
 */
#include "replay/ui/CombatGameOverDialog.h"

#include <algorithm>
#include <cmath>

#include "battleui/RoleCard.h"
#include "config/ItemTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "data/params/BattleUi.h"
#include "data/params/ReplayUi.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/data/HomeHeroHelper.h"
#include "item/ItemCells.h"
#include "item/ItemHelper.h"
#include "item/ItemWrapInfo.h"
#include "item/UnitItem.h"
#include "modes/babel/BabelTowerData.h"
#include "modes/babel/BabelTowerHelper.h"
#include "net/messages/CombatFighterExt.h"
#include "net/messages/enums.pb.h"
#include "platform/engine/Random.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "replay/CombatData.h"
#include "replay/CombatViews.h"
#include "replay/ui/CombatStatDialog.h"
#include "widget/CellMoneyFly.h"
#include "widget/GTweenerTool.h"
#include "widget/MoneyResWidget.h"
#include "widget/UnitLoader.h"

namespace replay {

namespace detail_CombatGameOverDialog {

namespace Params = config::ClientParameterTable;
// The camp whose heroes the tower ranks, as the plain integer GetCombatHeroesByCamp is called
// with.
constexpr std::int32_t kAttack = static_cast<std::int32_t>(pbproto::CombatCampType::CombatCampAttack);

// One hero's share of a total, weighted: 100 of 1000 at a rate of 500 gives 50. A zero total gives
// 0, so a fight without any healing, for example, puts no NaN into the scores that are sorted
// later.
double Term(double value, double total, double rate) { return total != 0 ? value / total * rate : 0; }

// A null player counts as not having won, so callers can pass a missing side without testing it
// first.
bool IsWinner(const pbproto::CombatRecordPlayerInfo* player, const pbproto::CombatRecordInfo& record) {
  return player && player->PlayerUid == record.WinnerPlayerUid();
}

// Adapts the engine's random value to the plain function that the coin flight takes as its source
// of randomness.
float Uniform01() { return platform::Random::Value(); }

}  // namespace detail_CombatGameOverDialog

using namespace detail_CombatGameOverDialog;

// The single instance is created on first use and shared by the result dialogs. Reset assigns over
// this same object, so a reference taken earlier stays valid but sees empty hooks afterwards.
GameOverServices& GameOverServices::Get() {
  static GameOverServices services;
  return services;
}

// ---- UnitPvpGameOverPlayer ----

void UnitPvpGameOverPlayer::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void UnitPvpGameOverPlayer::DescribeFields(ui::BindFieldList& f) {
  f.Control("head", head);
  f.Control("name", name);
  f.Controller("state", state);
  f.Controller("style", style);
}

// Page 0 of the state controller is the winner's look and page 1 the loser's. The type is the
// numeric combat type, which SetStyle turns into a page name.
void UnitPvpGameOverPlayer::Assign(std::int32_t type, bool win, const pbproto::CombatRecordPlayerInfo& playerInfo) {
  platform::uitk::SelectPage(state, win ? 0 : 1);
  SetPlayerInfo(playerInfo);
  SetStyle(type);
}

void UnitPvpGameOverPlayer::SetPlayerInfo(const pbproto::CombatRecordPlayerInfo& playerInfo) {
  if (head) {
    // Without the hook the head widget keeps what it showed before.
    if (const auto& assign = GameOverServices::Get().assignHead) assign(*head, playerInfo.Decoration);
  }
  // Another player's chosen name: shown as it is, never read as markup.
  if (name) name->SetText(playerInfo.PlayerName);
}

// Translates the number into the enum value's name and uses that as the page name, so
// CombatType::Arena selects the page "Arena". The page names in the UI package therefore have to
// match the enum's value names.
void UnitPvpGameOverPlayer::SetStyle(std::int32_t type) {
  SetStyle(std::string(pbproto::GetEnumDescriptor(pbproto::CombatType{}).NameOf(type)));
}

void UnitPvpGameOverPlayer::SetStyle(const std::string& pageName) {
  // An empty name or a plate without this controller keeps the current style page.
  if (!style || pageName.empty()) return;
  const int page = style->PageIndex(pageName);
  platform::uitk::SelectPage(style, page);
}

// ---- UnitPvpGameOverReward ----

void UnitPvpGameOverReward::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void UnitPvpGameOverReward::DescribeFields(ui::BindFieldList& f) {
  f.Control("title", title);
  f.Control("icon", icon);
  f.Control("num", num);
}

// An item without an icon gets an empty URL, and the count goes through the money formatter before
// the text overload places both.
void UnitPvpGameOverReward::Assign(const std::string& titleText, std::int32_t itemId, std::int64_t count) {
  Assign(titleText, item::ItemHelper::GetIcon(itemId).value_or(""), player::UITextHelper::GetMoney(count));
}

void UnitPvpGameOverReward::Assign(const std::string& titleText, const std::string& iconUrl, const std::string& count) {
  if (title) title->SetText(titleText);
  if (icon) icon->SetUrl(iconUrl);
  if (num) num->SetText(count);
}

// ---- PvpCombatGameOverDialog ----

void PvpCombatGameOverDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("btnStat", _btnStat);
  f.Control("leftPlayer", _leftPlayer);
  f.Control("rightPlayer", _rightPlayer);
  f.Control("unitReward", _unitReward);
  f.Controller("state", _state);
}

void PvpCombatGameOverDialog::InitComponent() {
  // The weak pointer is taken at the click, not here, because OpenStat goes on after this handler
  // has returned.
  if (_btnStat) _btnStat->OnClick().Add([this](platform::EventContext&) { OpenStat(weak_from_this()).Forget(); });
}

// Static and given a weak pointer, because the player can close the result while the statistics
// dialog is still opening. After the wait, data is passed on if the result still exists and the
// opened dialog has the expected type.
platform::Task<> PvpCombatGameOverDialog::OpenStat(std::weak_ptr<ui::UIDialog> weak) {
  // This shared pointer keeps the opened dialog alive while the raw stat pointer below is in use.
  std::shared_ptr<ui::UIDialog> dialog = co_await OpenCombatView("PvpCombatStatDialog");
  auto self = std::dynamic_pointer_cast<PvpCombatGameOverDialog>(weak.lock());
  auto* stat = dynamic_cast<PvpCombatStatDialog*>(dialog.get());
  if (!self || !stat) co_return;
  stat->Assign(self->_info, self->_recordInfo);
}

// Both messages are copied before anything is drawn: OnRenderPlayer reads the combat type and
// winner from _recordInfo, the player pointers below point into it, and OpenStat needs both copies
// long after the caller's objects may be gone.
void PvpCombatGameOverDialog::Assign(const pbproto::CombatFrameInfo& info, const pbproto::CombatRecordInfo& record) {
  _info = info;
  _recordInfo = record;
  // Without the viewing player's own side the fight reads as lost.
  platform::uitk::SelectPage(_state, IsWinner(CombatHelper::GetSelfInfoFromRecord(&_recordInfo), _recordInfo) ? 0 : 1);
  // A side missing from the record becomes a null pointer, which OnRenderPlayer skips, leaving
  // that plate as it was.
  OnRenderPlayer(_leftPlayer, _recordInfo.AttackPlayerInfo ? &*_recordInfo.AttackPlayerInfo : nullptr);
  OnRenderPlayer(_rightPlayer, _recordInfo.DefensePlayerInfo ? &*_recordInfo.DefensePlayerInfo : nullptr);
  OnRenderReward(_unitReward, _recordInfo);
}

// Compares this side with the winner stored in the record, independently of who is viewing. A
// spectator can thus see the left plate as the winner while the dialog itself is on its lost page.
void PvpCombatGameOverDialog::OnRenderPlayer(UnitPvpGameOverPlayer* view, const pbproto::CombatRecordPlayerInfo* playerInfo) {
  if (!view || !playerInfo) return;
  view->Assign(static_cast<std::int32_t>(_recordInfo.CombatType), IsWinner(playerInfo, _recordInfo), *playerInfo);
}

// Only the front entry fits the view; further rewards in the list are not displayed.
void PvpCombatGameOverDialog::ShowFirstReward(UnitPvpGameOverReward* view, const std::string& title,
                                              const std::vector<pbproto::ItemShowInfo>& rewards) {
  if (!view) return;
  if (rewards.empty()) {
    view->SetVisible(false);
    return;
  }
  // Shown again explicitly, since an earlier call with no rewards may have hidden the view.
  view->SetVisible(true);
  view->Assign(title, rewards.front().ItemID, rewards.front().Num);
}

// The base fills name, head and style first, then the hook adds the score to the same plate. The
// null tests are repeated because the base returns silently and does not report that it skipped
// the plate.
void ArenaGameOverDialog::OnRenderPlayer(UnitPvpGameOverPlayer* view, const pbproto::CombatRecordPlayerInfo* playerInfo) {
  PvpCombatGameOverDialog::OnRenderPlayer(view, playerInfo);
  const auto& render = GameOverServices::Get().arenaScoreRender;
  if (view && playerInfo && render) render(*playerInfo, *view);
}

void ArenaGameOverDialog::OnRenderReward(UnitPvpGameOverReward* view, const pbproto::CombatRecordInfo&) {
  // An unset hook is treated like an empty list, which hides the reward view.
  const auto& take = GameOverServices::Get().takeArenaRewards;
  ShowFirstReward(view, player::UITextHelper::GetStr("ArenaGameOverRewardTitle"),
                  take ? take() : std::vector<pbproto::ItemShowInfo>{});
}

// Same order as in the arena dialog, with the mining hook for the score.
void LodeGameOverDialog::OnRenderPlayer(UnitPvpGameOverPlayer* view, const pbproto::CombatRecordPlayerInfo* playerInfo) {
  PvpCombatGameOverDialog::OnRenderPlayer(view, playerInfo);
  const auto& render = GameOverServices::Get().lodeScoreRender;
  if (view && playerInfo && render) render(*playerInfo, *view);
}

void LodeGameOverDialog::OnRenderReward(UnitPvpGameOverReward* view, const pbproto::CombatRecordInfo&) {
  const auto& take = GameOverServices::Get().takeLodeRewards;
  ShowFirstReward(view, player::UITextHelper::GetStr("LodeGameOverDesc"), take ? take() : std::vector<pbproto::ItemShowInfo>{});
}

// ---- BabelTowerGameOverDialog ----

void BabelTowerGameOverDialog::DescribeFields(ui::BindFieldList& f) {
  // The money bar is bound as a wrapper object held by shared_ptr. The other members are plain
  // pointers to parts of the dialog that it does not own through them.
  f.Wrap("money", _money);
  f.Control("list", _list);
  f.Control("faillist", faillist);
  f.Controller("showBag", showBag);
  f.Control("bagBtn", _bagBtn);
  f.Transition("shakeBag", _shakeBag);
  f.Controller("state", _state);
  f.Control("btnStat", _btnStat);
  f.Control("okBtn", _okBtn);
  f.Control("backBtn", _backBtn);
}

void BabelTowerGameOverDialog::InitComponent() {
  if (_money) _money->SetShowList(Params::DefaultMoneyList);
  if (faillist) {
    faillist->OnClickItem().Add([this](platform::EventContext& ctx) {
      // The pointer form of any_cast gives null for event data that is not an int, so such a click
      // is ignored and no exception leaves the handler.
      if (const int* index = std::any_cast<int>(&ctx.data)) OnItemClick(*index);
    });
  }
  if (_btnStat) _btnStat->OnClick().Add([this](platform::EventContext&) { OnClickStat(); });
  if (_okBtn) _okBtn->OnClick().Add([this](platform::EventContext&) { OnClickOk(); });
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { OnClickBack(); });
  // The renderer has to be in place before OnRenderReward sets the number of items, because that
  // is when the cells get their contents.
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* cell) { OnRenderItem(index, cell); });
  // Cleared first so that a repeated initialisation does not list the same cards twice.
  _roleCards.clear();
  // Card names count from 1, so i = 3 looks up "list_03". Numbers without such a card are skipped,
  // which means an index into _roleCards is a rank position and not a seat number. Without Content
  // the loop does not run at all.
  for (std::int32_t i = 1; i <= Params::HeroSeatMaxID && Content; ++i) {
    auto* card = dynamic_cast<battle::RoleCard*>(Content->GetChild(core::CompositeFormat::Format("list_0{0}", i)));
    if (!card) continue;
    card->SetVisible(false);
    _roleCards.push_back(card);
  }
}

// _fighters holds raw pointers into the frames that _info keeps alive. Replacing _info may free
// the old frames, so the ranking is rebuilt right after it and before anything reads those
// pointers.
void BabelTowerGameOverDialog::Assign(const std::vector<std::shared_ptr<const pbproto::CombatFrameInfo>>& infos,
                                      const std::vector<std::shared_ptr<const pbproto::CombatRecordInfo>>& records,
                                      std::int32_t stateId) {
  _info = infos;
  _recordInfo = records;
  // A state outside the controller's pages keeps the current page: with three pages, 7 changes
  // nothing.
  if (_state && stateId >= 0 && stateId < _state->PageCount()) _state->SetSelectedIndex(stateId);
  OnRenderDamageRank();
  OnRenderReward();
}

// Needs the three totals from OnRenderDamageRank. With rates of 500, no damage in the fight, 100
// of 1000 received and 900 of 1000 healed, the score is 0 + 50 + 450 = 500.
double BabelTowerGameOverDialog::GetScore(const pbproto::ICombatFighter& fighter) const {
  return Term(fighter.Damage(), _totalDamage, Params::CombatMvpDamageRate) +
         Term(fighter.DamageReceived(), _totalDamageReceived, Params::CombatMvpDamageReceivedRate) +
         Term(fighter.Healing(), _totalHealing, Params::CombatMvpHealingRate);
}

// Works in passes: collect the attackers, sum the totals, score against those totals, sort, then
// fill the cards. Scoring cannot start earlier, since each score depends on the sums over all
// fighters.
void BabelTowerGameOverDialog::OnRenderDamageRank() {
  _fighters.clear();
  for (const auto& info : _info) {
    // A hero of several rounds is ranked once per round.
    for (const pbproto::CombatHero* hero : CombatHelper::GetCombatHeroesByCamp(info.get(), kAttack)) _fighters.push_back(hero);
  }
  // Reset because the loop below accumulates, and Assign may be called more than once.
  _totalDamage = _totalDamageReceived = _totalHealing = 0;
  for (const pbproto::ICombatFighter* f : _fighters) {
    _totalDamage += f->Damage();
    _totalDamageReceived += f->DamageReceived();
    _totalHealing += f->Healing();
  }
  // Scores are computed once and kept beside the pointers, so the sort does not recalculate them
  // at each comparison.
  std::vector<std::pair<double, const pbproto::ICombatFighter*>> scored;
  scored.reserve(_fighters.size());
  for (const pbproto::ICombatFighter* f : _fighters) scored.emplace_back(GetScore(*f), f);
  // Highest score first. The stable sort keeps equal scores in round order, so the marked hero
  // does not vary between runs.
  std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (std::size_t i = 0; i < scored.size(); ++i) _fighters[i] = scored[i].second;

  // All cards are hidden first, as an earlier and longer ranking may have filled more of them.
  for (battle::RoleCard* card : _roleCards) card->SetVisible(false);
  const std::size_t shown = std::min<std::size_t>(5, _roleCards.size());
  // Counts filled cards rather than visited fighters, so a skipped entry leaves no gap and the
  // first card shown is the one marked as best.
  std::size_t k = 0;
  for (const pbproto::ICombatFighter* f : _fighters) {
    if (k >= shown) break;
    const auto* hero = dynamic_cast<const pbproto::CombatHero*>(f);
    if (!hero) continue;
    // The record outlives the cards' rendering; the value only points at it.
    std::shared_ptr<const pbproto::IHeroInfo> view(std::shared_ptr<void>{}, hero);
    const std::string icon = hero::HomeHeroHelper::GetHeadSkinCardIcon(hero::HeroWrapInfo(view), hero->Skin);
    _roleCards[k]->Assgin(icon, k == 0);
    _roleCards[k]->SetVisible(true);
    ++k;
  }
}

void BabelTowerGameOverDialog::OnRenderReward() {
  modes::BabelTowerData* data = modes::BabelTowerHelper::Data();
  // Taking hands the rewards over to this dialog, so they must be kept in _itemDatas: the cell
  // renderer and the later flight both read them from there.
  _itemDatas = data ? data->TakeRewards() : std::vector<pbproto::ItemShowInfo>{};
  if (!_itemDatas.empty() && _list) _list->SetNumItems(static_cast<int>(_itemDatas.size()));
}

void BabelTowerGameOverDialog::OnRenderItem(int index, platform::GObject* cell) {
  // The index comes from the list, so it is checked against the rewards actually held.
  if (index < 0 || static_cast<std::size_t>(index) >= _itemDatas.size()) return;
  const pbproto::ItemShowInfo& info = _itemDatas[static_cast<std::size_t>(index)];
  item::IItemCell* unit = item::ItemCells::Get().CellOf(cell ? cell->AsCom() : nullptr);
  if (!unit) return;
  unit->SetInfo(item::ItemWrapInfo(info.ItemID, info.Num));
  unit->SetClickDefault(true);
}

void BabelTowerGameOverDialog::OnClickOk() {
  // This guard has to come before the writes below: jumpId and _onClose are read when the dialog
  // closes, so a press during the flight could otherwise still redirect it.
  if (_collecting) return;
  // On page 0 this value goes unused, because the replacement callback ignores its argument; the
  // callback set by the opener is then not called.
  jumpId = Params::BabelTowerJumpId;
  if (_state && _state->SelectedIndex() == 0) {
    // The next floor is fought instead of leaving for the tower's screen.
    _onClose = [](std::int32_t) { modes::BabelTowerHelper::ClickFight(false); };
  }
  // The empty callback selects the normal ending, which closes the dialog.
  CollectAndClose({});
}

void BabelTowerGameOverDialog::OnClickBack() {
  if (_collecting) return;
  // Page 1, the defeat, leads to the group jump; the other pages, or a missing controller, lead to
  // the tower jump.
  jumpId = _state && _state->SelectedIndex() == 1 ? Params::BabelTowerGroupJumpId : Params::BabelTowerJumpId;
  CollectAndClose({});
}

void BabelTowerGameOverDialog::OnItemClick(int index) {
  if (_collecting) return;
  const auto& guide = Params::GameOverDamageGuide;
  // Entries map to the guide table by position: index 2 of {301, 302, 303} jumps to 303. An index
  // outside the table keeps the current jump, and the dialog still collects and closes.
  if (index >= 0 && static_cast<std::size_t>(index) < guide.size()) jumpId = guide[static_cast<std::size_t>(index)];
  CollectAndClose({});
}

void BabelTowerGameOverDialog::OnClickMask() {
  if (_collecting) return;
  CollectAndClose({});
}

void BabelTowerGameOverDialog::OnClickStat() {
  // The screen closes once its rewards have flown; statistics opened meanwhile would outlive it.
  if (_collecting) return;
  // The lambda captures nothing and takes the weak pointer as a parameter. Parameters are stored
  // in the coroutine's frame, whereas captures would belong to the temporary lambda, which is gone
  // before the coroutine resumes.
  [](std::weak_ptr<ui::UIDialog> weak) -> platform::Task<> {
    std::shared_ptr<ui::UIDialog> dialog = co_await OpenCombatView("BabelTowerCombatStatDialog");
    auto self = std::dynamic_pointer_cast<BabelTowerGameOverDialog>(weak.lock());
    auto* stat = dynamic_cast<BabelTowerCombatStatDialog*>(dialog.get());
    if (!self || !stat) co_return;
    // The statistics dialog gets its own copies, one per round, and null frames are left out.
    std::vector<pbproto::CombatFrameInfo> infos;
    for (const auto& info : self->_info) {
      if (info) infos.push_back(*info);
    }
    stat->Assign(std::move(infos));
  }(weak_from_this())
                                              .Forget();
}

void BabelTowerGameOverDialog::OnOpen() {
  // Unlocks the buttons for this opening, in case the same dialog object has collected before.
  _collecting = false;
  if (_money) _money->Refresh(true);
}

void BabelTowerGameOverDialog::OnClose() {
  if (!_onClose) return;
  // Moved out and cleared before the call, so the callback runs once and may set a new one or
  // close again without being called twice.
  CloseCallback callback = std::move(_onClose);
  _onClose = nullptr;
  callback(jumpId);
}

// The lock is set before anything else, which makes the first press decide the jump. An empty
// callback is replaced by one that closes the dialog, provided it still exists.
void BabelTowerGameOverDialog::CollectAndClose(std::function<void()> callback) {
  _collecting = true;
  platform::uitk::SelectPage(showBag, 1);
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  std::function<void()> finish = callback ? std::move(callback) : std::function<void()>([weak] {
    if (auto self = weak.lock()) self->Close();
  });
  // With nothing to fly the dialog finishes within this call, with no delay.
  if (_itemDatas.empty()) {
    finish();
    return;
  }
  FlyItems(weak, Params::GameOverDropItemFlyInterval, Params::GameOverDropItemFlyTime, std::move(finish)).Forget();
}

// Launches one cell per interval, waits for the last one to land and for the coins to finish,
// pauses for a second and then calls onFinish. Static with a weak pointer, so a dialog destroyed
// midway simply ends the flight.
platform::Task<> BabelTowerGameOverDialog::FlyItems(std::weak_ptr<ui::UIDialog> weak, float interval, float flyTime,
                                                    std::function<void()> onFinish) {
  std::size_t count = 0;
  platform::Vector2 target;
  if (auto self = std::dynamic_pointer_cast<BabelTowerGameOverDialog>(weak.lock())) {
    self->_doMoneyAni = false;
    count = self->_itemDatas.size();
    if (self->_list) {
      // Every cell is laid out, so that each has its place to fly from.
      self->_list->SetSize(self->_list->Width(), 999);
      if (self->_bagBtn) {
        // Cells are positioned in the list's coordinates, so the bag's position is converted to
        // global ones and from there into the list's.
        target = widget::GTweenerTool::GlobalToLocal(self->_list, widget::GTweenerTool::LocalToGlobal(self->_bagBtn, {38, 0}));
      }
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    {
      // Locked inside its own scope, so the strong reference is released before the wait below and
      // the flight does not keep a closed dialog alive.
      auto self = std::dynamic_pointer_cast<BabelTowerGameOverDialog>(weak.lock());
      if (!self) co_return;
      // A reward without a laid-out cell gives null: nothing flies for it, but it still takes its
      // interval.
      platform::GObject* cell = self->_list && static_cast<int>(i) < self->_list->NumChildren()
                                    ? self->_list->GetChildAt(static_cast<int>(i))
                                    : nullptr;
      const pbproto::ItemShowInfo& info = self->_itemDatas[i];
      const config::Item* row = config::ItemTable::Instance().Get(info.ItemID);
      // Flies as coins only if the item table calls it money and the bar has a slot for it.
      // Otherwise, also when the item has no table row, it goes into the bag.
      const bool money =
          row && row->Type == pbproto::ItemType::ItemMoney && self->_money && self->_money->HasMoneyID(info.ItemID);
      if (cell && money) {
        cell->SetVisible(false);
        // Not awaited, so the next cell can start while the coins are still flying; the loop on
        // _doMoneyAni further down does the waiting.
        FlyMoneys(weak, interval, flyTime, {cell->X(), cell->Y()}, {cell->Width(), cell->Height()}, info.ItemID).Forget();
      } else if (cell) {
        // The tweens outlast this scope, so their callbacks hold the cell and the dialog weakly.
        std::weak_ptr<platform::GObject> weakCell = cell->shared_from_this();
        std::weak_ptr<ui::UIDialog> owner = weak;
        platform::GTween::To(platform::Vector2{cell->X(), cell->Y()}, target, flyTime)
            ->OnUpdate([weakCell](platform::Vector2 p) {
              if (auto c = weakCell.lock()) c->SetXY(p.x, p.y);
            })
            .OnComplete([owner] {
              auto d = std::dynamic_pointer_cast<BabelTowerGameOverDialog>(owner.lock());
              if (d && d->_shakeBag) d->_shakeBag->Play();
            });
        const platform::Vector2 scale{cell->ScaleX(), cell->ScaleY()};
        // Shrinks to 40 percent of its own scale during the same flight time, so a cell at 1.0
        // arrives at 0.4.
        platform::GTween::To(scale, platform::Vector2{scale.x * 0.4f, scale.y * 0.4f}, flyTime)
            ->OnUpdate([weakCell](platform::Vector2 s) {
              if (auto c = weakCell.lock()) c->SetScale(s.x, s.y);
            });
      }
    }
    co_await platform::Delay(interval);
  }
  // The last cell was launched one interval ago, so a further full flight time is enough for it to
  // land.
  co_await platform::Delay(flyTime);
  while (true) {
    auto self = std::dynamic_pointer_cast<BabelTowerGameOverDialog>(weak.lock());
    if (!self) co_return;
    if (!self->_doMoneyAni) break;
    // Released before waiting for the next frame, otherwise this polling would keep the dialog
    // alive.
    self.reset();
    co_await platform::DelayFrames(1);
  }
  co_await platform::Delay(1.0);
  if (onFinish) onFinish();
  // Locked afresh because onFinish may have closed or destroyed the dialog. If it is still
  // visible, the list is hidden so that the shrunken cells do not stay lying on the bag.
  if (auto self = std::dynamic_pointer_cast<BabelTowerGameOverDialog>(weak.lock())) {
    if (self->UIDialog::state == ui::State::Visible && self->_list) self->_list->SetVisible(false);
  }
}

// Not a coroutine itself: it hands back the widget's task, with the dialog wrapped weakly as the
// scene.
platform::Task<> BabelTowerGameOverDialog::FlyMoneys(std::weak_ptr<ui::UIDialog> weak, float delay, float flyTime,
                                                     platform::Vector2 xy, platform::Vector2 size, std::int32_t moneyID) {
  return widget::FlyMoneysFromCell(widget::MoneyFlySceneOf<BabelTowerGameOverDialog>(std::move(weak)), delay, flyTime, xy, size,
                                   moneyID, [] { return Uniform01(); });
}

// Has to run before a result dialog is built, since the toolkit picks the class when it creates a
// component. Without it the plates would come out as plain components and their typed members
// could not be bound.
void RegisterCombatGameOverItems() {
  // One factory serves both plate layouts, making a new object for each plate.
  auto player = [] { return std::make_shared<UnitPvpGameOverPlayer>(); };
  platform::UIObjectFactory::SetPackageItemExtension(UnitPvpGameOverPlayer::Url, player);
  platform::UIObjectFactory::SetPackageItemExtension(UnitPvpGameOverPlayer::Url2, player);
  platform::UIObjectFactory::SetPackageItemExtension(UnitPvpGameOverReward::Url,
                                                     [] { return std::make_shared<UnitPvpGameOverReward>(); });
  battle::RoleCard::Register("ui://GameOver/Unit_RoleCard");
  // The tower result's reward cells: the shared item cell, whose tap shows the item's tip.
  item::UnitItem::Register("ui://GameOver/Unit_Item");
  // The currency bar's cells of the result screens: a tap shows where the currency comes from.
  widget::MoneyResItem::Register("ui://GameOver/MoneyCell");
}

}  // namespace replay
