/*
 * Reveals the results of a draw one cell at a time and offers the next draw. Show takes the
 * results from ItemShowData, resets the counters and reveals the first; OnUpdate then adds a cell
 * per _updateTime. _showIndex is the index the next ShowList reveals, so it is raised after that
 * call, not before. A result marked new pauses the reveal until its notice finishes or turns out
 * not to open. Pressing skip or more during the reveal jumps to its end; afterwards skip closes
 * the dialog and more draws again.
 */
#include "commerce/TenGoodsDialog.h"

#include <algorithm>

#include "commerce/DrawCardHelper.h"
#include "commerce/GachaScreens.h"
#include "config/DrawPoolTable.h"
#include "config/ItemTable.h"
#include "config/RelicStarTable.h"
#include "config/RelicTable.h"
#include "config/SystemTipID.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "data/params/ActivityDraws.h"
#include "data/params/Commerce.h"
#include "data/params/Commerce2.h"
#include "gear/relics/RelicData.h"
#include "gear/relics/ui/NewRelicDialog.h"
#include "gear/relics/ui/RelicItem.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "hero/ui/PreviewDialog.h"
#include "item/BuyHelper.h"
#include "item/ItemCells.h"
#include "item/ItemData.h"
#include "item/ItemDetailTipDialog.h"
#include "item/ItemHelper.h"
#include "item/ItemShowData.h"
#include "item/ItemUIHelper.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/Transition.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "ui/ListRows.h"
#include "ui/LiveDialog.h"
#include "ui/UIHelper.h"
#include "view/audio/AudioHelper.h"

namespace commerce {

namespace detail_TenGoodsDialog {

constexpr std::int32_t kHeroItemType = 101;
constexpr std::int32_t kRelicItemType = 107;

core::GameAgent* Agent() { return core::GameAgent::Default(); }

// Without an agent nothing counts as owned, so every positive price is out of reach.
std::int64_t Owned(std::int32_t itemId) {
  core::GameAgent* agent = Agent();
  return agent ? item::BuyHelper::GetMoneyNum(*agent, itemId) : 0;
}

std::string Title(std::size_t i) {
  const auto& titles = config::ClientParameterTable::DrawTitle;
  return i < titles.size() ? titles[i] : std::string();
}

// Runs `next` once the closing notice has left the dialog stack (its close completes at the
// end of the frame).
platform::Task<> RunAfterClose(std::function<void()> next) {
  co_await platform::DelayFrames(2);
  next();
}

// The parameters are copied into the coroutine, so the cell may be refilled or go away while the
// tip opens.
platform::Task<> OpenTip(std::int32_t itemId, std::int32_t count) {
  auto tip = co_await ui::UIHelper::OpenDialog<item::ItemDetailTipDialog>();
  if (tip) tip->Assign(itemId, count);
}

}  // namespace detail_TenGoodsDialog

// One shared set of hooks for the whole process. A hook can be unset, so the callers here test
// each one before calling it.
TenGoodsServices& TenGoodsServices::Get() {
  static TenGoodsServices services;
  return services;
}

// ---- TenGoodItem ----

void TenGoodItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_item", _item);
}

void TenGoodItem::InitComponent() {
  if (Content()) {
    Content()->OnClick().Add([this](platform::EventContext&) {
      const std::int32_t id = _itemId, num = _itemNum;
      // A cell its filler gave no item (a totem of the collection's reveal) has no tip to show.
      if (id < 1) return;
      detail_TenGoodsDialog::OpenTip(id, num).Forget();
    });
  }
}

void TenGoodItem::SetItem(const item::ItemWrapInfo& info, bool ShowNum, bool firstIn) {
  // The tip stays with the drawn item and a count of 1, even when the cell shows pieces or a
  // larger number.
  _itemId = info.ID();
  _itemNum = 1;
  item::ItemWrapInfo value = info;
  const config::Item* row = config::ItemTable::Instance().Get(info.ID());
  core::GameAgent* agent = detail_TenGoodsDialog::Agent();
  // A relic already held shows as the pieces it turns into (those of its first star row).
  if (row && agent && static_cast<std::int32_t>(row->Type) == detail_TenGoodsDialog::kRelicItemType) {
    // RelicData and both relic tables are keyed by the item's Value1, not by its item id.
    const pbproto::RelicInfo* held = agent->Get<gear::RelicData>().GetInfo(row->Value1);
    const config::Relic* relic = config::RelicTable::Instance().Get(row->Value1);
    if (held && held->Star >= 0 && relic) {
      const auto& stars = config::RelicStarTable::Instance().Get(row->Value1);
      // With a NeedPiece of 20 in the first star row the cell shows 20 of PieceID. Without a star
      // row the relic itself stays.
      if (!stars.empty() && stars[0]) value = item::ItemWrapInfo(relic->PieceID, stars[0]->NeedPiece);
    }
  }
  // The loader is given its item before its component is read, because the kind of cell it then
  // holds decides the marks below.
  item::ItemUIHelper::SetGLoaderInfo_Draw(_item, value, ShowNum, false, firstIn);
  platform::GComponent* cell = _item ? _item->Component() : nullptr;
  if (!cell || !row) return;
  // This is the type of the drawn item, also when value has been turned into pieces.
  const std::int32_t type = static_cast<std::int32_t>(row->Type);
  const bool hero = type == detail_TenGoodsDialog::kHeroItemType;
  if (auto* relic = dynamic_cast<gear::RelicItem*>(cell)) {
    // A relic cell marks a drawn relic (not its pieces); its inner cell opens the item's tip.
    if (type == detail_TenGoodsDialog::kRelicItemType) relic->SetState2(1);
    if (item::IItemCell* inner = item::ItemCells::Get().CellOf(relic->item)) inner->SetClickDefault(true);
  } else if (hero) {
    // A hero cell marks a five-star hero.
    platform::uitk::SelectPage(cell->GetController("isfive"), row->Value2 > 4 ? 1 : 0);
  } else if (item::IItemCell* plain = item::ItemCells::Get().CellOf(cell);
             plain && plain->Kind() == item::ItemCellKind::Item && row->SubType != pbproto::ItemSubType::ItemSubHeroCard &&
             row->SubType != pbproto::ItemSubType::ItemSubHeroAutoToItem) {
    // Hero cards and the auto-to-item heroes are excluded above, so their cells keep the click
    // behaviour they had.
    plain->SetClickDefault(true);
  }
}

void TenGoodItem::SetController(std::int32_t type) {
  // A negative type leaves the page as it is.
  if (type >= 0) platform::uitk::SelectPage(_state, type);
}

// Drives the same controller as SetController, so the later of the two calls decides the page.
void TenGoodItem::IsNew(bool isNew) { platform::uitk::SelectPage(_state, isNew ? 1 : 0); }

// ---- TenGoodsDialog ----

platform::Task<bool> TenGoodsDialog::WaitReady() {
  // Later code takes a pool without a DrawPool row for the season's, so the table has to be there
  // before the buttons and the price are worked out.
  co_await data::TableHelper::LoadTable<config::DrawPoolTable>();
  co_return true;
}

void TenGoodsDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_skipBtn", _skipBtn, "GButton");
  f.Control("_defineBtn", _defineBtn, "GButton");
  f.Wrap("_moreBtn", _moreBtn);
  f.Controller("_descShow", _descShow);
  f.Control("_desc", _desc, "GTextField");
  f.Controller("_poolType", _poolType);
  f.Controller("_poolEnough", _poolEnough);
  UIDialog::DescribeFields(f);
}

void TenGoodsDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_skipBtn) _skipBtn->OnClick().Add([this](platform::EventContext&) { ClickSkip(); });
  if (_moreBtn && _moreBtn->Content()) _moreBtn->Content()->OnClick().Add([this](platform::EventContext&) { ClickMore(); });
  if (_defineBtn) _defineBtn->OnClick().Add([this](platform::EventContext&) { ClickDefine(); });
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* cell) { RenderCell(i, cell); });
}

void TenGoodsDialog::OnOpen() {
  // The draw screen's input lock ends with the results.
  ui::UIHelper::SetDisableInput(false);
  Show();
}

void TenGoodsDialog::Assign(std::int32_t showNum, std::int32_t showNum2) {
  // Caps the reveal's end at ten: 30 becomes 10, and JumpToEnd then goes to index 9. _showNum2,
  // the size of the next draw, is not capped.
  _showNum = std::min(showNum, 10);
  _showNum2 = showNum2;
  const std::string& sound =
      _showNum < 10 ? config::ClientParameterTable::SoundDrawOne : config::ClientParameterTable::SoundDrawTen;
  if (!sound.empty()) view::AudioHelper::PlaySound(sound, 0);
  // The price depends on _showNum2, so the button is worked out again now that it is known.
  ShowMoreBtn();
}

std::size_t TenGoodsDialog::ResultCount() const { return _data ? _data->LastShowInfos.size() : 0; }

void TenGoodsDialog::Show() {
  core::GameAgent* agent = detail_TenGoodsDialog::Agent();
  // This is the agent's own node, not a copy: clearing an IsNew mark or the results here changes
  // them for its other readers too.
  _data = agent ? &agent->Get<item::ItemShowData>() : nullptr;
  Reset();
  ShowList();
  ShowMoreBtn();
  ShowDesc();
  ShowPoolType();
  // The first result is out, so OnUpdate goes on with index 1.
  _showIndex += 1;
}

void TenGoodsDialog::Reset() {
  _showIndex = 0;
  _updateRecord = 0;
  _isPause = false;
  _updateTime = config::ClientParameterTable::TenUpdateTime;
  showIndex.clear();
  revealed.clear();
  // Emptying the list makes the next ShowList see a changed count (0 against 1) and render from
  // the first cell. showIndex is cleared above for the same restart, so each index counts as a
  // first showing again.
  ui::ListRows::SetNumItems(_list, cells_, 0);
}

void TenGoodsDialog::ShowList() {
  if (!_list) return;
  // Several results fill the list from its top left; a single one sits in its middle.
  const bool single = ResultCount() == 1;
  _list->SetAlign(single ? platform::GList::Align::Center : platform::GList::Align::Left);
  _list->SetVerticalAlign(single ? platform::GList::VertAlign::Middle : platform::GList::VertAlign::Top);
  // Setting a new count renders the cells; the same count renders them again.
  if (_list->NumItems() != _showIndex + 1) {
    // The list holds the cells up to the one being revealed: _showIndex 0 gives one cell, 9 gives
    // ten.
    ui::ListRows::SetNumItems(_list, cells_, _showIndex + 1);
  } else {
    _list->RefreshVirtualList();
  }
}

void TenGoodsDialog::RenderCell(int index, platform::GObject* cell) {
  if (!_data || index < 0 || static_cast<std::size_t>(index) >= _data->LastShowInfos.size() || !cell) return;
  const pbproto::ItemShowInfo& result = _data->LastShowInfos[static_cast<std::size_t>(index)];
  // An item without a row leaves its cell blank and starts no notice, so the reveal simply moves
  // on.
  if (!config::ItemTable::Instance().Get(result.ItemID)) return;
  std::shared_ptr<TenGoodItem>& wrap = cells_[cell];
  if (!ui::ListRows::BoundTo(wrap, cell)) wrap = ui::ListRows::Bound<TenGoodItem>(cell);
  // showIndex remembers which results were drawn before. Growing or refreshing the list renders
  // old cells again, and those must not count as first showings.
  const bool firstIn = std::find(showIndex.begin(), showIndex.end(), index) == showIndex.end();
  wrap->SetItem(item::ItemWrapInfo(result.ItemID, result.Num), result.Num > 1, firstIn);
  if (firstIn) showIndex.push_back(index);
  const auto i = static_cast<std::size_t>(index);
  const bool isNew = i < _data->IsNew.size() && _data->IsNew[i];
  if (isNew) wrap->IsNew(true);
  // Older cells stop here: with _showIndex 4, cells 0 to 3 are only redrawn. The new mark is set
  // before this line, so cells passed over by a jump still carry it.
  if (index != _showIndex) return;
  revealed.push_back(index);
  if (platform::GComponent* com = cell->AsCom()) {
    if (platform::Transition* in = com->GetTransition("in")) in->Play();
  }
  if (isNew) {
    // The pause is set before the notice's delay starts, so no further cell appears meanwhile.
    // Clearing the mark keeps another render of this index from opening the notice twice.
    _isPause = true;
    _data->IsNew[i] = false;
    ShowNewResult(result.ItemID, nullptr, true).Forget();
  }
}

void TenGoodsDialog::OnUpdate() {
  core::GameAgent* agent = detail_TenGoodsDialog::Agent();
  // Items or money have changed, so the price button may have become affordable or not; this runs
  // even after the last result is out.
  if (agent && (agent->Get<item::ItemData>().IsDirty() || agent->Get<player::MoneyData>().IsDirty())) ShowMoreBtn();
  if (static_cast<std::size_t>(_showIndex) >= ResultCount()) return;
  // Time also builds up during a pause. With an interval of 0.2 s and a notice open for 3 s, the
  // next cell comes at the first update after the pause ends.
  _updateRecord += platform::Time::DeltaTime();
  if (_updateRecord >= _updateTime && !_isPause) {
    _updateRecord = 0;
    ShowList();
    ShowDesc();
    ShowPoolType();
    _showIndex += 1;
  }
}

platform::Task<> TenGoodsDialog::ShowNewResult(std::int32_t itemId, std::function<void()> followUp, bool wait) {
  // The lambdas and the coroutine hold the dialog, so its members stay valid if it is closed
  // during the delay or while the notice is up.
  auto self = std::static_pointer_cast<TenGoodsDialog>(shared_from_this());
  if (wait) co_await platform::Delay(config::ClientParameterTable::TenDelayTimeMilliseconds / 1000.0);
  auto finish = [self, followUp] {
    self->_isPause = false;
    if (followUp) followUp();
  };
  // The follow-up (the next notice) waits until the notice has left the screen.
  auto onFinish = [self, followUp] {
    self->_isPause = false;
    if (followUp) detail_TenGoodsDialog::RunAfterClose(followUp).Forget();
  };
  const config::Item* row = config::ItemTable::Instance().Get(itemId);
  const std::int32_t type = row ? static_cast<std::int32_t>(row->Type) : 0;
  if (type == detail_TenGoodsDialog::kHeroItemType) {
    auto dialog = co_await hero::OpenDialogByName("NewHeroDialog");
    if (auto* notice = dynamic_cast<hero::NewHeroDialog*>(dialog.get())) {
      // From here the notice is responsible for ending the pause: the early return skips finish,
      // and the reveal stands still until onFinish is called.
      notice->Assign(itemId, onFinish);
      co_return;
    }
  } else if (type == detail_TenGoodsDialog::kRelicItemType) {
    auto dialog = co_await hero::OpenDialogByName("NewRelicDialog");
    if (auto* notice = dynamic_cast<gear::NewRelicDialog*>(dialog.get())) {
      notice->Assign(itemId, onFinish);
      co_return;
    }
  }
  // No notice could show: the reveal goes on.
  finish();
}

// Shows the outstanding notices one after another, each follow-up calling this again. With marks
// {true, false, true} the first call shows result 0, its follow-up result 2, and the one after
// that finds nothing and ends the chain.
void TenGoodsDialog::ShowPendingNew() {
  if (!_data) return;
  for (std::size_t i = 0; i < _data->IsNew.size() && i < _data->LastShowInfos.size(); ++i) {
    if (!_data->IsNew[i]) continue;
    _isPause = true;
    // Cleared before the notice opens, so that the follow-up moves on to the next mark instead of
    // finding this one again.
    _data->IsNew[i] = false;
    // The follow-up runs two frames after the notice has closed, when the reveal may have gone:
    // it goes on through a live reveal only.
    ShowNewResult(
        _data->LastShowInfos[i].ItemID,
        [weak = std::weak_ptr<ui::UIDialog>(weak_from_this())] {
          if (auto self = ui::LiveDialog<TenGoodsDialog>(weak)) self->ShowPendingNew();
        },
        false)
        .Forget();
    return;
  }
}

void TenGoodsDialog::JumpToEnd() {
  // Ten results give index 9, and ShowList then builds all ten cells. Only the last passes the
  // newest-cell check in RenderCell, so skipped new results keep their marks for ShowPendingNew.
  _showIndex = _showNum - 1;
  ShowList();
}

void TenGoodsDialog::ClickMore() {
  core::GameAgent* agent = detail_TenGoodsDialog::Agent();
  if (!agent) return;
  const std::int32_t pool = DrawCardHelper::CurrentPool;
  const config::DrawPool* row = config::DrawPoolTable::Instance().Get(pool);
  const TenGoodsServices& services = TenGoodsServices::Get();
  // A pool without a DrawPool row is the running season's: its first draw pool decides, and
  // the season's own draw request goes out (no bag-room check there).
  std::optional<TenGoodsServices::ActivityPool> activity;
  if (!row) {
    if (services.activityPool) activity = services.activityPool();
    // An unset hook, no running season pool or too little money ends the press without any change.
    if (!activity || !services.activityEnoughBuy || !services.activityEnoughBuy(activity->cost, _showNum2)) return;
  } else {
    if (!DrawCardHelper::IsEnoughBuy(*agent, pool, _showNum2, true)) return;
    if (!item::ItemHelper::CheckItemBoxHeroMax(_showNum2)) return;
  }
  // Has to run before LastShowInfos is cleared below, because it takes the item ids from there.
  ShowPendingNew();
  // A press during the reveal only finishes it, and the next press draws. The payment checks come
  // first, so a player who cannot pay does not get the jump from this button.
  if (_showIndex < _showNum - 1) {
    JumpToEnd();
    return;
  }
  // Without a row, activity is set here, because the branch above returned otherwise.
  const std::int32_t maxNum = row ? row->MaxNum : activity->maxNum;
  // The whole batch must fit under the limit: with a maximum of 100, ten more are allowed after 90
  // draws and refused after 91. The sum is made in 64 bits so it cannot overflow.
  if (maxNum >= static_cast<std::int64_t>(DrawCardHelper::GetHadDrawNum(*agent, pool)) + _showNum2) {
    // The old results go before the request is sent. OnUpdate then finds a result count of 0 and
    // reveals nothing while the list is empty.
    Reset();
    if (_data) _data->LastShowInfos.clear();
    if (row) {
      DrawCardHelper::DrawCard(*agent, pool, _showNum2, pbproto::DrawUseType::DrawUseNormal);
    } else if (services.activityDrawCard) {
      services.activityDrawCard(activity->activityId, pool, _showNum2);
    }
  } else {
    ui::UIHelper::ShowTip(player::UITextHelper::GetStr("DrawMaxDesc")).Forget();
  }
}

void TenGoodsDialog::ClickDefine() {
  core::GameAgent* agent = detail_TenGoodsDialog::Agent();
  if (!agent || !item::ItemHelper::CheckItemBoxHeroMax(1)) return;
  Reset();
  if (_data) _data->LastShowInfos.clear();
  // One draw from the current pool, whatever the size of the last batch.
  DrawCardHelper::DrawCard(*agent, DrawCardHelper::CurrentPool, 1, pbproto::DrawUseType::DrawUseNormal);
}

void TenGoodsDialog::ClickSkip() {
  // After a jump _showIndex is _showNum - 1, so a second press falls through and closes the
  // dialog.
  if (_showIndex < _showNum - 1) {
    JumpToEnd();
    return;
  }
  // The combine screen starts its effect only when it is both open and visible, and it is told
  // before this dialog closes.
  if (auto screen = ui::UIHelper::GetDialog<GachaCombineDialog>()) {
    if (ui::UIHelper::IsDialogVisible<GachaCombineDialog>()) screen->BeginEffect();
  }
  Close();
}

void TenGoodsDialog::ShowMoreBtn() {
  if (!_moreBtn) return;
  core::GameAgent* agent = detail_TenGoodsDialog::Agent();
  if (!agent) return;
  const config::DrawPool* row = config::DrawPoolTable::Instance().Get(DrawCardHelper::CurrentPool);
  // Without a DrawPool row the running season's first draw pool serves, with the activity title.
  std::vector<std::int32_t> costPair;
  std::int32_t maxNum = 0;
  // Index into DrawTitle: 2 for a season pool, 1 for a relic pool, 0 for the others. Title gives
  // an empty text when the list is shorter.
  std::size_t title = 2;
  if (row) {
    costPair = row->Cost;
    maxNum = row->MaxNum;
    title = row->Type == pbproto::DrawType::DrawRelic ? 1 : 0;
  } else {
    const auto& activityPool = TenGoodsServices::Get().activityPool;
    const std::optional<TenGoodsServices::ActivityPool> activity = activityPool ? activityPool() : std::nullopt;
    if (!activity) return;
    costPair = activity->cost;
    maxNum = activity->maxNum;
  }
  // The pair is the item to pay with and the price of one draw: {24, 1} and ten draws ask for 10
  // of item 24. A shorter list leaves the button as it was.
  if (costPair.size() < 2) return;
  const config::Item* costItem = config::ItemTable::Instance().Get(costPair[0]);
  if (!costItem) return;
  const std::int64_t cost = static_cast<std::int64_t>(costPair[1]) * _showNum2;
  _moreBtn->Assign(static_cast<std::int32_t>(cost), costItem->Icon, detail_TenGoodsDialog::Title(title));
  // Compared in 64 bits; only the label above takes the narrowed price.
  const bool enough = detail_TenGoodsDialog::Owned(costPair[0]) >= cost;
  platform::uitk::SelectPage(_moreBtn->_enough, enough ? 1 : 0);
  // The red dot needs both the money and room under the draw limit for the full batch, while the
  // button's own page looks at the money alone.
  const bool room =
      maxNum >= static_cast<std::int64_t>(DrawCardHelper::GetHadDrawNum(*agent, DrawCardHelper::CurrentPool)) + _showNum2;
  platform::uitk::SelectPage(_moreBtn->_redDot, room && enough ? 1 : 0);
}

void TenGoodsDialog::ShowDesc() {
  if (!_data) return;
  // Looks through all results, also those not revealed yet, and stops at the first match. Only the
  // style match sets the text; the other one shows whatever _desc already holds.
  for (const pbproto::ItemShowInfo& result : _data->LastShowInfos) {
    const config::Item* row = config::ItemTable::Instance().Get(result.ItemID);
    if (!row) continue;
    const bool autoHero = static_cast<std::int32_t>(row->Type) == 1 && static_cast<std::int32_t>(row->SubType) == 6002;
    const bool relicStyle = static_cast<std::int32_t>(row->Style) == 7;
    if (autoHero || relicStyle) {
      platform::uitk::SelectPage(_descShow, 1);
      if (relicStyle && _desc) _desc->SetText(player::UITextHelper::GetStr(config::SystemTipID::DrawExchangeTip));
      return;
    }
  }
  platform::uitk::SelectPage(_descShow, 0);
}

void TenGoodsDialog::ShowPoolType() {
  core::GameAgent* agent = detail_TenGoodsDialog::Agent();
  const config::DrawPool* row = config::DrawPoolTable::Instance().Get(DrawCardHelper::CurrentPool);
  const bool point = row && (row->Type == pbproto::DrawType::DrawDefine || row->Type == pbproto::DrawType::DrawRelicDefine);
  platform::uitk::SelectPage(_poolType, point ? 1 : 0);
  // Page 1 means that one more draw cannot be paid for. Pools of other types get page 0 whatever
  // the player owns.
  const bool short_ = point && agent && !DrawCardHelper::IsEnoughBuy(*agent, DrawCardHelper::CurrentPool, 1, false);
  platform::uitk::SelectPage(_poolEnough, short_ ? 1 : 0);
}

}  // namespace commerce
