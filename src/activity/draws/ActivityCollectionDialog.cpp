/*
 * Runs the draw page of a season's totem pool. It keeps only the ids of season and pool and looks
 * the rows up at each use. Assgin, run on show and again when money or item data is dirty, picks
 * the first pool and refills the buttons, count, advert and red dot. The draw buttons check cost
 * and cap, then DrawCallSer plays the animation under an input lock, hangs three callbacks on the
 * shared collection data and sends the request. Through those callbacks the reveal is filled by
 * this page, and they hold it weakly so that a closed page is simply skipped.
 */
#include "activity/draws/ActivityCollectionDialog.h"

#include <any>
#include "activity/draws/DreamTreeParts.h"

#include "activity/ActivityTemplateHelper.h"
#include "activity/ads/AdComponent.h"
#include "activity/draws/ActivityCollectionAwardDialog.h"
#include "activity/draws/CollectionData.h"
#include "commerce/GachaScreens.h"
#include "commerce/TenGoodsDialog.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivityTotemDrawTable.h"
#include "config/ActivityTotemTable.h"
#include "config/ItemTable.h"
#include "config/SystemTipID.h"
#include "config/activity_params/Draws.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "data/params/Commerce.h"
#include "data/params/FormatTimeDayHourMinute.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "item/BuyHelper.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "net/ServerTimeHelper.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "player/AdditionData.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "ui/TextDialog.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"
#include "view/audio/AudioHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/MoneyResWidget.h"
#include "widget/TimeFields.h"

namespace activity {

namespace detail_ActivityCollectionDialog {

// Null for a null season, a missing table or an unknown id, so callers may pass Season()
// unchecked.
const config::ActivityTotem* Totem(const config::ActivitySeason* season, std::int32_t id) {
  const config::ActivityTotemTable* totems = season ? season->ActivityTotemTable() : nullptr;
  return totems ? totems->Get(id) : nullptr;
}

std::string Icon(std::int32_t itemId) { return item::ItemHelper::GetIcon(itemId).value_or(""); }

// Title and body are taken by value because the coroutine outlives the call: references would
// dangle once it suspends on the opening dialog.
platform::Task<> OpenHelp(std::string title, std::string body) {
  platform::Task<std::shared_ptr<ui::TextDialog>> opening = ui::UIHelper::OpenDialog<ui::TextDialog>();
  std::shared_ptr<ui::TextDialog> dialog = co_await std::move(opening);
  if (dialog) dialog->Assign(title, body, "");
}

}  // namespace detail_ActivityCollectionDialog

namespace dacd = detail_ActivityCollectionDialog;

void ActivityCollectionDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_money", _money);
  f.Controller("_limit", _limit);
  f.Controller("_state", _state);
  f.Control("_helpbtn", _helpbtn, "GButton");
  f.Control("_serverbtn", _serverbtn, "GButton");
  f.Control("_num", _num, "GTextField");
  f.Control("_vfxwish", _vfxwish, "GLoader3D");
  f.Control("_item", _item, "GLoader3D");
  f.Wrap("_oneBtn", _oneBtn);
  f.Wrap("_tenBtn", _tenBtn);
  // Binds only the bare component; the advert logic in _adComp is attached to it in InitComponent.
  f.Control("_adComp", _adCompRoot, "GComponent");
  f.Wrap("_award", _award);
  f.Wrap("_time", _time);
  UIDialog::DescribeFields(f);
}

void ActivityCollectionDialog::OnCreate(const Args& args) {
  // The whole parameter is kept besides the season id because the album is opened with it.
  _actParam = ActParam::Parse(args);
  _seasonId = _actParam.seasonID;
}

// Each control is tested before use, so a layout that lacks one loses that function and the rest
// still works.
void ActivityCollectionDialog::InitComponent() {
  if (_adCompRoot) _adComp = AdComponent::On(_adCompRoot);
  if (_helpbtn) _helpbtn->OnClick().Add([this](platform::EventContext&) { OnClickHelp(); });
  if (_serverbtn) _serverbtn->OnClick().Add([this](platform::EventContext&) { OnClickServer(); });
  if (_oneBtn && _oneBtn->Content()) _oneBtn->Content()->OnClick().Add([this](platform::EventContext&) { OnClickOne(); });
  if (_tenBtn && _tenBtn->Content()) _tenBtn->Content()->OnClick().Add([this](platform::EventContext&) { OnClickTen(); });
  if (_award && _award->Content()) _award->Content()->OnClick().Add([this](platform::EventContext&) { OnClickAward(); });
  if (_time) {
    // Hours, minutes and seconds share one format; days get their own below.
    for (widget::TimeType type : {widget::TimeType::Hour, widget::TimeType::Min, widget::TimeType::Sec}) {
      _time->SetFormat(type, config::ClientParameterTable::FormatTimeHourMinuteSecond, "");
    }
    _time->SetFormat(widget::TimeType::Day, config::ClientParameterTable::FormatTimeDayHourMinute, "");
  }
}

void ActivityCollectionDialog::OnShow() {
  const bool ended = ActivityTemplateHelper::IsOutTime(_seasonId);
  // Page 1 marks an ended season and is selected only if the controller has it.
  if (_state && _state->PageCount() > 1) _state->SetSelectedIndex(ended ? 1 : 0);
  if (_time) {
    std::weak_ptr<ui::UIDialog> weak = weak_from_this();
    // The countdown may run out after the page is gone, so its callback holds the page weakly.
    _time->SetEndTime(ActivityTemplateHelper::GetCurrentTime(_seasonId), [weak] {
      if (auto self = weak.lock()) self->Close();
    });
  }
  Assgin();
}

// Polls the dirty marks each frame. After OnShow this is the one caller of Assgin, so new draw
// counters reach the page's count and advert with a change of money or items.
void ActivityCollectionDialog::OnUpdate() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent && (agent->Get<player::MoneyData>().IsDirty() || agent->Get<item::ItemData>().IsDirty())) Assgin();
}

const config::ActivitySeason* ActivityCollectionDialog::Season() const {
  return ActivityTemplateHelper::GetSeasonConfig(_seasonId);
}

const config::ActivityTotemDraw* ActivityCollectionDialog::DrawPool() const {
  const config::ActivitySeason* season = Season();
  const config::ActivityTotemDrawTable* pools = season ? season->ActivityTotemDrawTable() : nullptr;
  // Pool id 0 means that no pool has been picked yet. Until the first Assgin this is null, and
  // Owned and PerDraw therefore give 0.
  return pools && _poolId != 0 ? pools->GetFirst(_poolId) : nullptr;
}

void ActivityCollectionDialog::Assgin() {
  const config::ActivitySeason* season = Season();
  const config::ActivityTotemDrawTable* pools = season ? season->ActivityTotemDrawTable() : nullptr;
  // Without pool rows the page keeps what it last showed, the old pool id included.
  if (!pools || pools->RawData().empty()) return;
  _poolId = pools->RawData().front().ID;
  const config::ActivityTotemDraw* drawPool = DrawPool();
  if (!drawPool) return;
  // Copies for the requests, which send the activity and turn of the latest refresh.
  ActivityId = season->ActivityID;
  Turn = season->Turn;
  // RefreshButtons must come before RefreshCount: it stores currentNum and maxNum, which the count
  // then compares. Swapped, the count would show the numbers of the refresh before.
  RefreshButtons();
  RefreshCount();
  RefreshAd();
  if (_award) _award->SetMode(CollectionHelper::GetRewardsRedDot(season));
  // Cost holds the item id and then the amount. The money bar needs only the id, so one entry is
  // enough here where the buttons ask for two.
  if (_money && drawPool->Cost.size() >= 1) {
    _money->SetShowList({drawPool->Cost[0]});
    _money->Refresh(true);
  }
}

// The pointer leads into the shared DrawData map, so it is fetched anew for each use and not
// stored.
const pbproto::TotemDrawInfo* ActivityCollectionDialog::PoolInfo() const {
  const config::ActivityTotemDraw* drawPool = DrawPool();
  const CollectionData* data = CollectionHelper::Data();
  if (!data || !drawPool) return nullptr;
  auto it = data->DrawData.find(drawPool->ID);
  return it == data->DrawData.end() ? nullptr : &it->second;
}

std::int32_t ActivityCollectionDialog::PerDraw() const {
  const config::ActivityTotemDraw* drawPool = DrawPool();
  return drawPool && drawPool->Cost.size() >= 2 ? drawPool->Cost[1] : 0;
}

std::int64_t ActivityCollectionDialog::Owned() const {
  const config::ActivityTotemDraw* drawPool = DrawPool();
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !drawPool || drawPool->Cost.empty()) return 0;
  return item::ItemHelper::GetMoneyNum(*agent, drawPool->Cost[0]);
}

// Cost is read as pairs of item and amount. With {7, 1, 7, 10} and an amount of 10 the first pair
// is passed over, and the second matches if the player holds 10 of item 7.
bool ActivityCollectionDialog::SeasonCostMatches(std::int64_t amount) const {
  const config::ActivitySeason* season = Season();
  if (!season || ActivityTemplateHelper::IsOutTime(_seasonId)) return false;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return false;
  // Comparing i + 1 with the size leaves out an unpaired last entry and avoids subtracting from an
  // unsigned zero when the list is empty.
  for (std::size_t i = 0; i + 1 < season->Cost.size(); i += 2) {
    if (season->Cost[i + 1] == amount && item::BuyHelper::GetMoneyNum(*agent, season->Cost[i]) >= season->Cost[i + 1])
      return true;
  }
  return false;
}

void ActivityCollectionDialog::RefreshButtons() {
  const config::ActivityTotemDraw* drawPool = DrawPool();
  // If the pool or its cost item cannot be found, the counters and upTimes keep their earlier
  // values.
  if (!drawPool || drawPool->Cost.size() < 2 || !config::ItemTable::Instance().Get(drawPool->Cost[0])) return;
  upTimes = drawPool->UpTimes;
  const pbproto::TotemDrawInfo* info = PoolInfo();
  // Before the server has sent counters for the pool the player counts as having drawn nothing.
  currentNum = info ? info->totalNum : 0;
  maxNum = drawPool->MaxNum;
  if (_oneBtn) ShowBtn(*_oneBtn, 1);
  // The second button draws the pool's UpTimes, whatever that number is, not a set ten.
  if (_tenBtn) ShowBtn(*_tenBtn, upTimes);
}

void ActivityCollectionDialog::RefreshCount() {
  const config::ActivityTotemDraw* drawPool = DrawPool();
  // Cleared before the pool test, so a pool that has gone does not leave the page marked as full.
  isMax = false;
  if (!drawPool) return;
  // At a cap of 50, 49 draws read "49/50" and the 50th switches to the full text and sets isMax,
  // which the click handlers test. A cap of 0 counts as reached from the start.
  if (currentNum < maxNum) {
    if (_num) _num->SetText(core::CompositeFormat::Format("{0}/{1}", currentNum, maxNum));
  } else {
    isMax = true;
    if (_num) _num->SetText(player::UITextHelper::GetStr("DrawDailyMax"));
  }
  platform::uitk::SelectPage(_limit, currentNum >= maxNum ? 1 : 0);
}

void ActivityCollectionDialog::RefreshAd() {
  const config::ActivityTotemDraw* drawPool = DrawPool();
  if (!drawPool || !_adComp) return;
  const pbproto::TotemDrawInfo* info = PoolInfo();
  const std::int32_t used = info ? info->adFree : 0;
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  _adComp->Assign(used, drawPool->AdTimes, config::ClientParameterTable::DrawAdUid, [weak] {
    if (auto self = std::dynamic_pointer_cast<ActivityCollectionDialog>(weak.lock())) {
      // An advert draw is always a single one. It goes straight to DrawCallSer under its own
      // request type, without the cost test of the paid buttons.
      self->DrawCallSer(1, pbproto::TotemReqType::TotemReqDrawAD);
    }
  });
  core::GameAgent* agent = core::GameAgent::Default();
  const double extra = agent ? player::AdditionHelper::GetAdditionValue(*agent, pbproto::AdditionType::AdditionADExtra, 0) : 0.0;
  // The player's bonus adds to both numbers: with 1 extra, 3 from the pool and 2 used, the title
  // gets 2 left of 4.
  const double left = extra + drawPool->AdTimes - used;
  const double total = extra + drawPool->AdTimes;
  _adComp->SetTitle(player::UITextHelper::GetStr("TotemDrawAdTip", left, total));
}

void ActivityCollectionDialog::OnClickOne() {
  const config::ActivityTotemDraw* drawPool = DrawPool();
  // The cost is tested before the cap, so a player who is short does not get to the cap tip below.
  if (!drawPool || !ActivityTemplateHelper::IsEnoughBuy(drawPool->Cost, 1)) return;
  if (isMax) {
    ui::UIHelper::ShowTip(player::UITextHelper::GetStr("DrawMaxDesc")).Forget();
    return;
  }
  DrawCallSer(1, pbproto::TotemReqType::TotemReqDraw);
}

void ActivityCollectionDialog::OnClickTen() {
  const config::ActivityTotemDraw* drawPool = DrawPool();
  // The same two gates as the single draw, with the cost asked for upTimes draws.
  if (!drawPool || !ActivityTemplateHelper::IsEnoughBuy(drawPool->Cost, upTimes)) return;
  if (isMax) {
    ui::UIHelper::ShowTip(player::UITextHelper::GetStr("DrawMaxDesc")).Forget();
    return;
  }
  DrawCallSer(upTimes, pbproto::TotemReqType::TotemReqDraw);
}

// Shared by paid and advert draws. The request leaves only from the callback of the input lock, so
// nothing is sent until the animation time is over.
void ActivityCollectionDialog::DrawCallSer(std::int32_t times, pbproto::TotemReqType type) {
  const config::ActivitySeason* season = Season();
  const config::ActivityTotemDraw* drawPool = DrawPool();
  // Tested ahead of the rows so that a tap after the season's end gets a tip, while missing rows
  // end the call silently.
  if (ActivityTemplateHelper::IsOutTime(_seasonId)) {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::ActivityFinish);
    return;
  }
  if (!drawPool || !season) return;
  if (_item && _item->Animation()) {
    _item->Animation()->state().SetAnimation(0, "attack", false);
    // Idle is queued behind the attack and loops; without it the figure would not go back to its
    // resting motion.
    _item->Animation()->state().AddAnimation(0, "idle", true, 0);
  }
  const config::ActivityParameterTable* params = season->ActivityParameterTable();
  // One length serves both the effect and the input lock, so they end together; 2 seconds apply
  // when the season has no parameter table.
  const float aniTime = params ? params->Draws().CollectionAniTime : 2.0f;
  if (params && !params->Draws().Collection_DrawSound.empty()) {
    view::AudioHelper::PlaySound(params->Draws().Collection_DrawSound, view::AudioType::Sound, 0);
  }
  ui::PlayVFXOneShot(_vfxwish, aniTime);
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  // Seconds pass before this runs, and the page may have closed or the tables been loaded again.
  // Page, data and pool are therefore looked up afresh, and if one is gone no request is sent.
  ui::UIHelper::SetDisableInput(true, aniTime, [weak, times, type] {
    auto self = std::dynamic_pointer_cast<ActivityCollectionDialog>(weak.lock());
    CollectionData* data = CollectionHelper::Data();
    if (!self || !data) return;
    const config::ActivityTotemDraw* pool = self->DrawPool();
    if (!pool) return;
    // The three callbacks are set before the request goes out, so they are in place when its
    // result is shown. Each new draw replaces them, and with them the count that the draw-again
    // button repeats.
    data->_showLoader = [weak](commerce::TenGoodItem& item, std::int32_t index, std::int32_t id) {
      if (auto page = std::dynamic_pointer_cast<ActivityCollectionDialog>(weak.lock())) page->ShowLoader(item, index, id);
    };
    data->_showDesc = [weak](platform::GComponent* item, const std::vector<std::int32_t>& ids) {
      if (auto page = std::dynamic_pointer_cast<ActivityCollectionDialog>(weak.lock())) page->ShowDesc(item, ids);
    };
    data->_showDrawBtn = [weak, times](commerce::DrawBtn& btn) {
      auto page = std::dynamic_pointer_cast<ActivityCollectionDialog>(weak.lock());
      if (!page) return;
      page->ShowBtn(btn, times);
      if (platform::GButton* b = btn.Content()) {
        // Earlier handlers are cleared first: if the button is filled more than once, adding alone
        // would make one tap draw several times.
        b->OnClick().Clear();
        b->OnClick().Add([weak, times](platform::EventContext&) {
          if (auto again = std::dynamic_pointer_cast<ActivityCollectionDialog>(weak.lock())) again->DrawAgain(times);
        });
      }
    };
    CollectionHelper::CollectionReq(type, self->ActivityId, self->Turn, pool->ID, times, nullptr);
  });
}

// Sets no callbacks of its own and relies on those that DrawCallSer left on the collection data.
// The pool is looked up again, so the cost tested is the present one.
void ActivityCollectionDialog::DrawAgain(std::int32_t Num) {
  const config::ActivityTotemDraw* drawPool = DrawPool();
  if (!drawPool || !ActivityTemplateHelper::IsEnoughBuy(drawPool->Cost, Num)) return;
  if (isMax) {
    ui::UIHelper::ShowTip(player::UITextHelper::GetStr("DrawMaxDesc")).Forget();
    return;
  }
  // The draw again is sent at once: no animation, no input lock and no season-end test (the
  // server refuses a draw of an ended season).
  CollectionHelper::CollectionReq(pbproto::TotemReqType::TotemReqDraw, ActivityId, Turn, drawPool->ID, Num, nullptr);
}

void ActivityCollectionDialog::ShowLoader(commerce::TenGoodItem& item, std::int32_t, std::int32_t Id) {
  const config::ActivitySeason* season = Season();
  const config::ActivityTotemDraw* drawPool = DrawPool();
  const config::ActivityTotem* totem = dacd::Totem(season, Id);
  platform::GComponent* cell = item.Content();
  // An id without a totem row leaves the cell as it is.
  if (!totem || !cell) return;
  if (item._item) item._item->SetUrl(totem->Icon);
  // The child called "name" carries the totem's score, and "icon" the picture of the pool's score
  // item, so together they read as points gained.
  if (auto* name = dynamic_cast<platform::GTextField*>(cell->GetChild("name"))) name->SetText(std::to_string(totem->Score));
  platform::Controller* type = cell->GetController("type");
  if (type && type->PageCount() > 1) type->SetSelectedIndex(1);
  if (auto* icon = dynamic_cast<platform::GLoader*>(cell->GetChild("icon")); icon && drawPool) {
    icon->SetUrl(dacd::Icon(drawPool->ScoreItemID));
  }
  std::string back, front;
  // Only qualities 6 and 5 name a pair of effects, one back and one front. For the others both
  // names stay empty, and the two loads below are still called.
  if (totem->Qua == 6) {
    back = "M:vfx_ui_balloon_golden_back";
    front = "M:vfx_ui_balloon_golden_front";
  } else if (totem->Qua == 5) {
    back = "M:vfx_ui_balloon_red_back";
    front = "M:vfx_ui_balloon_red_front";
  }
  ui::UIHelper::StartLoadVFX(dynamic_cast<platform::GLoader3D*>(cell->GetChild("vfx")), back);
  ui::UIHelper::StartLoadVFX(dynamic_cast<platform::GLoader3D*>(cell->GetChild("vfx1")), front);
}

void ActivityCollectionDialog::ShowDesc(platform::GComponent* item, const std::vector<std::int32_t>& array) {
  const config::ActivitySeason* season = Season();
  const config::ActivityTotemDraw* drawPool = DrawPool();
  if (!item) return;
  std::int64_t sum = 0;
  for (std::int32_t id : array) {
    // Ids are listed once per result, so repeats add up: scores 5, 5 and 3 give 13. An id without
    // a row adds nothing.
    if (const config::ActivityTotem* totem = dacd::Totem(season, id)) sum += totem->Score;
  }
  if (auto* desc = dynamic_cast<platform::GTextField*>(item->GetChild("desc3"))) desc->SetText(std::to_string(sum));
  if (auto* icon = dynamic_cast<platform::GLoader*>(item->GetChild("icon")); icon && drawPool) {
    icon->SetUrl(dacd::Icon(drawPool->ScoreItemID));
  }
  platform::Controller* show = item->GetController("descShow");
  if (show && show->PageCount() > 2) show->SetSelectedIndex(2);
  if (auto* list = dynamic_cast<platform::GList*>(item->GetChild("list"))) {
    const config::ActivityParameterTable* params = season ? season->ActivityParameterTable() : nullptr;
    // The gap comes from the season's parameters, or is 50 without them.
    list->SetLineGap(params ? params->Draws().CollectionDrawlineGap : 50);
  }
}

// Serves the page's two buttons and also the reveal's draw-again button, which is why it takes the
// button as an argument.
void ActivityCollectionDialog::ShowBtn(commerce::DrawBtn& btn, std::int32_t Num) {
  const config::ActivitySeason* season = Season();
  const config::ActivityTotemDraw* drawPool = DrawPool();
  if (!drawPool || drawPool->Cost.size() < 2 || !season) return;
  const config::Item* costItem = config::ItemTable::Instance().Get(drawPool->Cost[0]);
  if (!costItem) return;
  const config::ActivityParameterTable* params = season->ActivityParameterTable();
  btn.Assign(Num, costItem->Icon, params ? params->Draws().CollectionDrawTitle : std::string());
  // Widened before the multiplication, so a large count times a large price does not overflow 32
  // bits.
  const std::int64_t cost = static_cast<std::int64_t>(Num) * PerDraw();
  const std::int64_t owned = Owned();
  btn.NotEnough(owned < cost, false);
  // The counters are read again here because the reveal calls this without going through
  // RefreshButtons.
  const pbproto::TotemDrawInfo* info = PoolInfo();
  currentNum = info ? info->totalNum : 0;
  maxNum = drawPool->MaxNum;
  // In 64 bits: the server's draw count may be the int's last.
  btn.RedDotShow(SeasonCostMatches(cost) && owned >= cost && maxNum >= std::int64_t{currentNum} + Num);
}

void ActivityCollectionDialog::OnClickHelp() {
  const config::ActivitySeason* season = Season();
  const config::ActivityParameterTable* params = season ? season->ActivityParameterTable() : nullptr;
  // Without a parameter table the help still opens, with empty texts.
  const std::string title = params ? params->Draws().Collection_Title : std::string();
  const std::string body = params ? params->Draws().Collection_Help : std::string();
  dacd::OpenHelp(title, body).Forget();
}

void ActivityCollectionDialog::OnClickServer() {
  const config::ActivitySeason* season = Season();
  // Reads the id from the season's present row; without that row nothing is asked for.
  if (season) ActivityTemplateHelper::GetServerList(season->ActivityID);
}

void ActivityCollectionDialog::OnClickAward() {
  // Hands on the parameter this page was opened with, so the album works on the same season.
  ui::UIHelper::OpenDialog<ActivityCollectionAwardDialog>("ActivityCollectionAwardDialog", std::any(_actParam)).Forget();
}

}  // namespace activity
