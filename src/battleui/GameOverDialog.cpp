/*
 * Shows the result of a finished battle and carries the player out of it. Both Assign overloads
 * meet in Begin, which sets the page, fills the award list and starts the timed automatic exit.
 * The OK button and that timer meet in OnClickOK, which lets the awards fly and then runs either
 * the caller's `done` or the exit callback followed by Close. The award data is shared with the
 * rest of the game and read again on updates, until `_left` freezes what is shown. The coroutines
 * hold the dialog weakly across their waits, so they look it up again and check its state after
 * waking.
 */
#include "battleui/GameOverDialog.h"

#include <algorithm>
#include <cstdint>

#include "battle/core/BattleWorld.h"
#include "battle/modes/BattleSetting.h"
#include "battleui/BattleScreenServices.h"
#include "config/ItemTable.h"
#include "config/rules/Home.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/params/BattleUi.h"
#include "data/params/ReplayUi.h"
#include "item/ItemCells.h"
#include "item/ItemHelper.h"
#include "item/ItemWrapInfo.h"
#include "modes/ModeServices.h"
#include "modes/battle/BattleEndAwardData.h"
#include "modes/battle/BattleHelper.h"
#include "modes/chapter/ChapterHelper.h"
#include "modes/lineup/GroupWidgets.h"
#include "modes/tower/TowerData.h"
#include "modes/tower/TowerHelper.h"
#include "net/messages/enums.pb.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Transition.h"
#include "ui/VFXOneShot.h"
#include "unlock/SystemUnlockHelper.h"
#include "view/audio/AudioHelper.h"
#include "widget/CellMoneyFly.h"
#include "widget/GTweenerTool.h"
#include "widget/MoneyResWidget.h"
#include "widget/UnitLoader.h"

namespace battle {

namespace detail_GameOverDialog {

// Null while there is no default agent, so callers test the result before using it.
modes::BattleEndAwardData* Award() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<modes::BattleEndAwardData>() : nullptr;
}

bool IsChapter(pbproto::BattleType t) {
  return t == pbproto::BattleType::BattleSection || t == pbproto::BattleType::BattleHardSection;
}

}  // namespace detail_GameOverDialog

// Without award data there is no request to wait for, and the result counts as answered.
bool GameOverBaseDialog::CheckHasResult() {
  modes::BattleEndAwardData* award = detail_GameOverDialog::Award();
  if (award && award->IsRequesting()) {
    award->SendCacheEndRequest();
    return false;
  }
  return true;
}

void GameOverDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", stateController);
  f.Controller("showBag", showBag);
  f.Control("_okBtn", _okBtn);
  f.Control("_list", _list);
  f.Transition("_shakeBag", _shakeBag);
  f.Control("_bagBtn", _bagBtn);
  f.Controller("_adNum", _adNum);
  f.Control("_adComp", _adComp, "GComponent");
  f.Control("_vfx", _vfx, "GLoader3D");
  f.Controller("_automatic", _automatic);
  f.Control("_jumpShopBtn", _jumpShopBtn);
  f.Wrap("_money", _money);
  GameOverBaseDialog::DescribeFields(f);
}

void GameOverDialog::InitComponent() {
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) { OnRenderAwardList(index, cell); });
    _list->SetItemProvider([this](int) { return item::ItemCells::Get().Url(item::ItemCellKind::Item); });
  }
  if (_okBtn) _okBtn->OnClick().Add([this](platform::EventContext&) { ClickClose(); });
  // Pressing the advert (or its month-card link) breaks the loop; the widget claims the reward.
  if (const auto& setBreak = BattleScreenServices::Get().adWidget.setBreakAction; setBreak && _adComp) {
    // The callback is handed to the widget, which may keep it longer than the dialog lives.
    // Through the weak pointer a late press then does nothing.
    std::weak_ptr<ui::UIDialog> weak = weak_from_this();
    setBreak(*_adComp, [weak] {
      if (auto self = std::dynamic_pointer_cast<GameOverDialog>(weak.lock())) self->SetInterruptAutoBattle(true);
    });
  }
  if (_jumpShopBtn) _jumpShopBtn->OnClick().Add([this](platform::EventContext&) { JumpToShop(); });
  if (_money) _money->SetShowList(config::ClientParameterTable::DefaultMoneyList);
}

void GameOverDialog::OnOpen() {
  if (_money) _money->Refresh(true);
  // The battle may have left another time scale behind; the screen starts at normal speed.
  platform::Time::SetTimeScale(1.0f);
}

// A null world gives the zero battle type and an empty reference, and the dialog then works as in
// the overload without a world.
void GameOverDialog::Assign(BattleWorld* world, bool isWin, ExitCallback onExit) {
  _world = WorldRef(world);
  _battleType = world ? world->battleType : pbproto::BattleType{};
  Begin(isWin, std::move(onExit));
}

// With the reference empty, HasAdReward and IsAutoNext decide from the type alone.
void GameOverDialog::Assign(pbproto::BattleType battleType, bool isWin, ExitCallback onExit) {
  _world = WorldRef();
  _battleType = battleType;
  Begin(isWin, std::move(onExit));
}

// The win flag is stored before SetResult, because the refresh in there reads it to choose the
// advert page. The automatic exit comes last and runs unattended, holding the dialog only weakly.
void GameOverDialog::Begin(bool isWin, ExitCallback onExit) {
  _isWin = isWin;
  OnExit = std::move(onExit);
  SetResult(isWin);
  SetActiveTip();
  TryAutoChapterNext(weak_from_this()).Forget();
}

void GameOverDialog::SetResult(bool isWin) {
  modes::SetPage(stateController, isWin ? 0 : 1);
  if (!isWin) {
    if (const auto& pop = BattleScreenServices::Get().triggerHeroLevelGift) pop();
  }
  const std::string& sound = isWin ? config::ClientParameterTable::SoundVictory : config::ClientParameterTable::SoundFailed;
  if (!sound.empty()) view::AudioHelper::PlaySound(sound, view::AudioType::Sound, 0);
  view::AudioHelper::StopBGM();
  // Forced, so that the first fill does not depend on the award data being marked dirty.
  Refresh(true);
}

// With a world the setting of its battle type decides. Without one, only the chapter types and the
// trial offer the reward.
bool GameOverDialog::HasAdReward() const {
  if (_world) return BattleSetting::GetSetting(_battleType).HasAdReward(*_world.Get());
  return detail_GameOverDialog::IsChapter(_battleType) || _battleType == pbproto::BattleType::BattleTrial;
}

// The map id comes from the world, so after a skipped battle or a dropped world this is false. The
// limit itself still hides the advert: with a limit of 102, map 102 has none and map 103 does.
bool GameOverDialog::NoAdShowInSection() const {
  return _battleType == pbproto::BattleType::BattleSection && _world &&
         _world->map.mapId <= config::ClientParameterTable::NoAdMapId;
}

void GameOverDialog::Refresh(bool force) {
  modes::BattleEndAwardData* award = detail_GameOverDialog::Award();
  if (!award) return;
  // Once OK is taken the shown awards are flying to the bag: a later award push changes neither
  // the cells nor the list the flight walks.
  if (_left) return;
  if (!force && !award->IsDirty()) return;
  _itemDatas = award->itemList.value_or(std::vector<pbproto::ItemShowInfo>{});
  // A multiple of 3 means two adverts claimed; 1, 0 or a negative value means none. Clamping
  // before the subtraction keeps the int minimum from overflowing.
  _adCount = std::max(award->multiple, 1) - 1;  // the server's multiple may be the int minimum
  // One reason is enough to hide the offer: a lost battle, a type without the reward, the
  // allowance used up, or an early map.
  const bool hidden = !_isWin || !HasAdReward() || _adCount >= config::ClientParameterTable::AdMaxCount || NoAdShowInSection();
  modes::SetPage(_adNum, hidden ? 1 : 0);
  // The widget takes the count the server answered; its award asks for one more reward.
  if (const auto& assign = BattleScreenServices::Get().adWidget.assign; assign && _adComp) {
    std::weak_ptr<ui::UIDialog> weak = weak_from_this();
    assign(*_adComp, _adCount, config::ParameterTable::TrainingAdCount, config::ClientParameterTable::BattleAdUid, [weak] {
      if (auto self = std::dynamic_pointer_cast<GameOverDialog>(weak.lock())) self->AdAward();
    });
  }
  // Setting the count renders the cells through OnRenderAwardList, so `_itemDatas` has to be
  // replaced before this.
  if (_list) _list->SetNumItems(static_cast<int>(_itemDatas.size()));
}

// Shows the award's count times the multiple: 300 with a multiple of 3 reads 900. A multiple of 1
// or less leaves the count as it came. An index outside the kept list leaves the cell untouched.
void GameOverDialog::OnRenderAwardList(int index, platform::GObject* cell) {
  modes::BattleEndAwardData* award = detail_GameOverDialog::Award();
  if (!award || index < 0 || static_cast<std::size_t>(index) >= _itemDatas.size()) return;
  const pbproto::ItemShowInfo& info = _itemDatas[static_cast<std::size_t>(index)];
  item::IItemCell* unit = item::ItemCells::Get().CellOf(cell ? cell->AsCom() : nullptr);
  if (!unit) return;
  // The product is held at the range of the count: both come from the server.
  const std::int64_t num =
      award->multiple > 1 ? core::ServerNumber::HeldProduct(info.Num, std::int64_t{award->multiple}) : info.Num;
  unit->SetInfo(item::ItemWrapInfo(info.ItemID, num));
  unit->SetClickDefault(true);
}

bool GameOverDialog::IsAutoNext() const {
  if (_world) return BattleSetting::GetSetting(_battleType).IsAutoNext(*_world.Get());
  return modes::TowerHelper::IsInAutoMode(_battleType);
}

// The order of the tests is the priority. A locked shop or an unopened auto function gives page 0
// whatever else holds; a running loop gives 2; after that an inactive function gives 3 for the
// trial and 1 for chapters. Everything else stays at 0.
void GameOverDialog::SetActiveTip() {
  int page = 0;
  const bool moneyShop =
      unlock::SystemUnlockHelper::CheckUnlock(core::GameAgentBase::Default(), std::string_view("MoneyShop"), false);
  if (!moneyShop || !modes::ChapterHelper::IsAutoBattleFunctionOpen()) {
    page = 0;
  } else if (IsAutoNext()) {
    page = 2;
  } else if (_battleType == pbproto::BattleType::BattleTrial && !modes::ChapterHelper::IsAutoBattleFunctionActive()) {
    page = 3;
  } else if (detail_GameOverDialog::IsChapter(_battleType) && !modes::ChapterHelper::IsAutoBattleFunctionActive()) {
    page = 1;
  }
  modes::SetPage(_automatic, page);
}

// True also stops the loop itself, through the world's setting or, without a world, the tower
// helper, which shows its tip only if the loop was on. False merely clears the flag and does not
// start the loop again. The tip page is chosen last, so that it sees the new loop state.
void GameOverDialog::SetInterruptAutoBattle(bool value) {
  if (value) {
    if (_world) {
      BattleSetting::GetSetting(_battleType).InterruptAutoNext(*_world.Get());
    } else if (modes::TowerHelper::IsInAutoMode(_battleType)) {
      modes::TowerHelper::SetAuto(false, _battleType);
      modes::ModeServices::ShowTip("BreakAutoBattleTips");
    }
  }
  _interruptAutoBattle = value;
  SetActiveTip();
}

// A closed dialog counts as interrupted, because something may still hold it while the automatic
// exit is waiting.
bool GameOverDialog::IsAutoBattleInterrupted() const { return _interruptAutoBattle || UIDialog::state == ui::State::Close; }

// A press by hand ends the auto loop before anything else, even if the end request is still
// unanswered and the dialog stays.
void GameOverDialog::ClickClose() {
  SetInterruptAutoBattle(true);
  modes::BattleEndAwardData* award = detail_GameOverDialog::Award();
  const modes::ModeServices& s = modes::ModeServices::Get();
  const bool cardHolder = s.MonthCardActive() || s.ForeverCardActive();
  const bool adMode = detail_GameOverDialog::IsChapter(_battleType) || _battleType == pbproto::BattleType::BattleTrial;
  const BattleScreenServices& screens = BattleScreenServices::Get();
  const bool skipAd = screens.skipBattleAd && screens.skipBattleAd();
  // The reminder is for card holders who won a chapter or trial battle and have claimed nothing
  // yet (multiple below 2). Leaving then waits for the reminder to call back; in other cases OK is
  // taken at once.
  if (!NoAdShowInSection() && cardHolder && adMode && _isWin && award && award->multiple < 2 && !skipAd &&
      screens.askAdReminder) {
    std::weak_ptr<ui::UIDialog> weak = weak_from_this();
    screens.askAdReminder([weak] {
      if (auto self = std::dynamic_pointer_cast<GameOverDialog>(weak.lock())) self->OnClickOK();
    });
    return;
  }
  OnClickOK();
}

// Works once: `_left` turns later calls away. It is not yet set when the end request is
// unanswered, so OK can be pressed again. With no awards there is no flight, and `done` or the
// exit runs directly; given a `done`, the dialog is not closed here.
void GameOverDialog::OnClickOK(std::function<void()> done) {
  if (_left) return;
  if (!CheckHasResult()) return;
  modes::SetPage(showBag, 1);
  if (_itemDatas.empty()) {
    if (done) {
      _left = true;
      done();
    } else {
      OnAniEnd();
    }
    return;
  }
  // Kept in the dialog rather than passed to the flight, so that the closed and the normal ending
  // take it from the same place.
  _afterFly = std::move(done);
  FlyItems(weak_from_this(), config::ClientParameterTable::GameOverDropItemFlyInterval,
           config::ClientParameterTable::GameOverDropItemFlyTime)
      .Forget();
}

// Goes through global coordinates, since the button and the cells have different parents. A button
// at (1200, 650) and an unscaled list at (200, 300) give (1000, 350). If either is missing, the
// result is the default vector.
platform::Vector2 GameOverDialog::FlyTarget() const {
  if (!_list || !_bagBtn) return {};
  return widget::GTweenerTool::GlobalToLocal(_list, widget::GTweenerTool::LocalToGlobal(_bagBtn, {0, 0}));
}

namespace detail_GameOverDialog {

// The screen was closed during its flight (a push's screen or a scene switch closed it): its list
// and cells went with it, but its OK was taken, so the battle is still left as that OK asked.
void LeaveClosed(std::function<void()>& afterFly, GameOverDialog::ExitCallback& onExit) {
  // `afterFly` takes precedence over the exit. A moved-from std::function has no specified value,
  // so the member is set to null before the call, and a second or nested leave finds nothing to
  // run.
  if (auto after = std::move(afterFly)) {
    afterFly = nullptr;
    after();
  } else if (onExit) {
    GameOverDialog::ExitCallback exit = std::move(onExit);
    onExit = nullptr;
    exit(true);
  }
}

}  // namespace detail_GameOverDialog

// Static and given a weak pointer, so the waits do not keep the dialog alive. Strong pointers are
// released before each wait; keep it so when adding steps.
platform::Task<> GameOverDialog::FlyItems(std::weak_ptr<ui::UIDialog> weak, float interval, float flyTime) {
  // Each cell in turn flies to the bag (money into the currency bar as coins); the dialog leaves
  // a second after the last flight and the coins.
  // The awards as shown when OK was taken.
  std::vector<pbproto::ItemShowInfo> shown;
  platform::Vector2 target;
  if (auto self = std::dynamic_pointer_cast<GameOverDialog>(weak.lock())) {
    self->_left = true;
    self->_doMoneyAni = false;
    shown = self->_itemDatas;
    if (self->_list) {
      // Every cell is laid out, so that each has its place to fly from.
      self->_list->SetSize(self->_list->Width(), 999);
      target = self->FlyTarget();
    }
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    {
      auto self = std::dynamic_pointer_cast<GameOverDialog>(weak.lock());
      if (!self) co_return;
      // Closed meanwhile (disposed: its list and cells are freed), though something still holds it.
      if (self->UIDialog::state == ui::State::Close) {
        detail_GameOverDialog::LeaveClosed(self->_afterFly, self->OnExit);
        co_return;
      }
      platform::GObject* cell = self->_list && static_cast<int>(i) < self->_list->NumChildren()
                                    ? self->_list->GetChildAt(static_cast<int>(i))
                                    : nullptr;
      const pbproto::ItemShowInfo& info = shown[i];
      const config::ItemTable& items = config::ItemTable::Instance();
      // With the table not loaded or the item unknown there is no row, and the award flies to the
      // bag like an ordinary item. So does money that the currency bar does not show.
      const config::Item* row = items.IsLoaded() ? items.Get(info.ItemID) : nullptr;
      const bool money =
          row && row->Type == pbproto::ItemType::ItemMoney && self->_money && self->_money->HasMoneyID(info.ItemID);
      if (cell && money) {
        cell->SetVisible(false);
        FlyMoneys(weak, interval, flyTime, {cell->X(), cell->Y()}, {cell->Width(), cell->Height()}, info.ItemID).Forget();
      } else if (cell) {
        // The tweens can outlast the cell, so they reach it through a weak pointer and skip the
        // update once it is gone.
        std::weak_ptr<platform::GObject> weakCell = cell->shared_from_this();
        platform::GTween::To(platform::Vector2{cell->X(), cell->Y()}, target, flyTime)
            ->SetEase(platform::EaseType::QuadInOut)
            .OnUpdate([weakCell](platform::Vector2 p) {
              if (auto c = weakCell.lock()) c->SetXY(p.x, p.y);
            })
            .OnComplete([weak] {
              auto d = std::dynamic_pointer_cast<GameOverDialog>(weak.lock());
              if (d && d->_shakeBag) d->_shakeBag->Play();
            });
        // Shrinks relative to the cell's own scale: a cell at 0.5 ends at 0.2.
        const platform::Vector2 scale{cell->ScaleX(), cell->ScaleY()};
        platform::GTween::To(scale, platform::Vector2{scale.x * 0.4f, scale.y * 0.4f}, flyTime)
            ->OnUpdate([weakCell](platform::Vector2 s) {
              if (auto c = weakCell.lock()) c->SetScale(s.x, s.y);
            });
      }
    }
    // The interval is cut to whole milliseconds: 0.0506 becomes 50 and waits 0.05 s. The wait also
    // follows the last award, and awards that had no cell.
    co_await platform::Delay(static_cast<double>(static_cast<int>(interval * 1000)) / 1000.0);
  }
  // Lets the last cell land. Two awards with an interval of 0.05 s and a flight of 1 s reach the
  // end of this wait after about 1.1 s, and leave about 2.1 s after OK if no coins are still
  // flying.
  co_await platform::Delay(flyTime);
  // The coin flights are separate tasks that nobody awaits, so their end is noticed by looking at
  // `_doMoneyAni` once a frame. `self` is dropped before the wait, and a close is checked on every
  // round.
  while (true) {
    auto self = std::dynamic_pointer_cast<GameOverDialog>(weak.lock());
    if (!self) co_return;
    if (self->UIDialog::state == ui::State::Close) {
      detail_GameOverDialog::LeaveClosed(self->_afterFly, self->OnExit);
      co_return;
    }
    if (!self->_doMoneyAni) break;
    self.reset();
    co_await platform::DelayFrames(1);
  }
  co_await platform::Delay(1.0);
  auto closed = std::dynamic_pointer_cast<GameOverDialog>(weak.lock());
  if (closed && closed->UIDialog::state == ui::State::Close) {
    detail_GameOverDialog::LeaveClosed(closed->_afterFly, closed->OnExit);
    co_return;
  }
  closed.reset();
  if (auto self = std::dynamic_pointer_cast<GameOverDialog>(weak.lock())) {
    if (auto after = std::move(self->_afterFly)) {
      self->_afterFly = nullptr;
      after();
    } else {
      self->OnAniEnd();
    }
    // If the dialog is still visible after the callback, hiding the list removes the shrunken
    // cells left on the bag.
    if (self->UIDialog::state == ui::State::Visible && self->_list) self->_list->SetVisible(false);
  }
}

platform::Task<> GameOverDialog::FlyMoneys(std::weak_ptr<ui::UIDialog> weak, float delay, float flyTime, platform::Vector2 xy,
                                           platform::Vector2 size, std::int32_t moneyID) {
  return widget::FlyMoneysFromCell(widget::MoneyFlySceneOf<GameOverDialog>(std::move(weak)), delay, flyTime, xy, size, moneyID,
                                   [] { return widget::GTweenerTool::Random(0, 1); });
}

// The exit callback may release the last outside reference, so `keep` holds the dialog until Close
// has run. Clearing `OnExit` before the call makes it run once. `_left` is set here for the path
// without a flight.
void GameOverDialog::OnAniEnd() {
  _left = true;
  auto keep = shared_from_this();
  if (OnExit) {
    ExitCallback exit = std::move(OnExit);
    OnExit = nullptr;
    exit(true);
  }
  Close();
}

// Breaking the loop first keeps the timed exit from taking the dialog away while the player is in
// the shop.
void GameOverDialog::JumpToShop() {
  SetInterruptAutoBattle(true);
  if (const auto& open = BattleScreenServices::Get().openMonthCard) open();
}

// The effect does not wait for the server. The raised multiple arrives later as award data and is
// shown by Refresh.
void GameOverDialog::AdAward() {
  if (UIDialog::state != ui::State::Visible) return;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  modes::BattleHelper::ReqBattleAward(*agent, _battleType);
  ui::PlayVFXOneShot(_vfx, 0);  // replayed from its start, shown until the next claim
}

void GameOverDialog::WatchAd() {
  if (const auto& watch = BattleScreenServices::Get().adWidget.watch; watch && _adComp) watch(*_adComp);
}

platform::Task<> GameOverDialog::TryAutoChapterNext(std::weak_ptr<ui::UIDialog> weak) {
  {
    auto self = std::dynamic_pointer_cast<GameOverDialog>(weak.lock());
    // Decided once, at the start: a loop switched on later does not make this dialog leave by
    // itself.
    if (!self || !self->IsAutoNext()) co_return;
  }
  // The setting is in milliseconds, so 3000 waits 3 s.
  co_await platform::Delay(config::ClientParameterTable::BattleAutoNextDelay / 1000.0);
  const modes::ModeServices& s = modes::ModeServices::Get();
  bool claims = false;
  if (auto self = std::dynamic_pointer_cast<GameOverDialog>(weak.lock())) claims = self->AutoNextClaimsAdvert();
  // Both card states are read once, before the loop. An active card gives one watch and a second's
  // wait for the answer, so holding both cards gives two watches and 2 s. An interruption in
  // between ends the whole exit.
  for (const bool card : {s.MonthCardActive(), s.ForeverCardActive()}) {
    if (!card || !claims) continue;
    auto self = std::dynamic_pointer_cast<GameOverDialog>(weak.lock());
    if (!self || self->IsAutoBattleInterrupted()) co_return;
    self->WatchAd();
    self.reset();
    co_await platform::Delay(1.0);
  }
  auto self = std::dynamic_pointer_cast<GameOverDialog>(weak.lock());
  // Calls OnClickOK and not ClickClose, which would break the very loop that is being continued.
  if (self && !self->IsAutoBattleInterrupted()) self->OnClickOK();
}

// Picks up award pushes that arrive while the screen is open, and chooses the tip page again after
// a month card change.
void GameOverDialog::OnUpdate() {
  Refresh(false);
  if (const auto& changed = BattleScreenServices::Get().monthCardChanged; changed && changed()) SetActiveTip();
}

// The loop goes on from here: the next challenge is checked only if auto mode is still on at
// closing, which is why leaving by hand turns it off beforehand. Chapters reset their own click
// state and return; the other types reset the tower's.
void GameOverDialog::OnClose() {
  if (detail_GameOverDialog::IsChapter(_battleType)) {
    if (modes::TowerHelper::IsInAutoMode(_battleType)) modes::ChapterHelper::CheckAutoChallenge();
    modes::ChapterHelper::ResetClickBattle();
    return;
  }
  if (_battleType == pbproto::BattleType::BattleTrial && modes::TowerHelper::IsInAutoMode(_battleType)) {
    modes::TowerHelper::CheckAutoChallenge(modes::TowerHelper::AutoBuy());
  }
  modes::TowerHelper::ResetClickBattle();
}

}  // namespace battle
