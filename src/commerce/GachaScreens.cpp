/*
 * Runs the card-draw dialog: a tab list picks a draw pool, and either the standard side or the
 * race side paints that pool's prices, counts, point progress and adverts. A click passes checks
 * such as bag room and cost, then GachaSide::SendDraw notes the pool and count in DrawCardHelper,
 * locks input and starts the draw. No handler here waits for a result; the sides poll the dirty
 * flags of the money and item data each frame and repaint through Show. The dialog owns the
 * selected tab and writes it into a side's _drawPoolId before calling that side's Show. Controls
 * are checked for null before use, so a layout may lack some of them.
 */
#include "commerce/GachaScreens.h"

#include <algorithm>
#include <cmath>

#include "commerce/DrawCardHelper.h"
#include "commerce/PointDialogs.h"
#include "commerce/SummonPreviews.h"
#include "commerce/TimeGiftData.h"
#include "config/ConsumeTable.h"
#include "config/DrawPoolTable.h"
#include "config/DrawProduceTable.h"
#include "config/ItemTable.h"
#include "config/SystemTipID.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/Commerce.h"
#include "hero/data/HeroData.h"
#include "item/BuyHelper.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/ListTool.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/AdditionData.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/MoneyResWidget.h"

namespace commerce {

namespace detail_GachaScreens {

core::GameAgent* Agent() { return core::GameAgent::Default(); }

// Without an agent this gives 0, so a price above zero shows as not affordable.
std::int64_t Owned(std::int32_t itemId) {
  core::GameAgent* agent = Agent();
  return agent ? item::BuyHelper::GetMoneyNum(*agent, itemId) : 0;
}

// Reads the money data directly, where Owned goes through BuyHelper. Point currencies are read
// this way, draw costs through Owned.
std::int64_t MoneyOf(std::int32_t itemId) {
  core::GameAgent* agent = Agent();
  return agent ? agent->Get<player::MoneyData>().Get(itemId) : 0;
}

double Addition(pbproto::AdditionType type) {
  core::GameAgent* agent = Agent();
  return agent ? player::AdditionHelper::GetAdditionValue(*agent, type, 0) : 0;
}

const config::DrawPool* Pool(std::int32_t id) { return config::DrawPoolTable::Instance().Get(id); }

std::string Title(std::size_t i) {
  const auto& titles = config::ClientParameterTable::DrawTitle;
  return i < titles.size() ? titles[i] : std::string();
}

void Tip(std::string_view key) { ui::UIHelper::ShowTip(player::UITextHelper::GetStr(key)).Forget(); }

// Has to be asked every frame: the answer comes from the data's current dirty flags, and a change
// is not remembered here.
bool ChangedThisFrame() {
  core::GameAgent* agent = Agent();
  if (!agent) return false;
  return agent->Get<player::MoneyData>().IsDirty() || agent->Get<item::ItemData>().IsDirty();
}

// The second number stays a double because the need is a table cost less an addition value, which
// may be a fraction.
std::string Ratio(std::int64_t a, double b) { return core::CompositeFormat::Format("{0}/{1}", a, b); }

platform::Task<> OpenPointDialog(std::int32_t pool, platform::GLoader3D* vfx, double need) {
  auto dialog = co_await ui::UIHelper::OpenDialog<PointDialog>();
  if (dialog) dialog->Assign(pool, vfx, config::ClientParameterTable::GacheDisableInputTime, need, true);
}

// Title, pools and rules are taken by value because the coroutine suspends while the dialog opens;
// references to a click handler's locals would dangle by the time Assign runs.
platform::Task<> OpenChances(std::string title, std::vector<std::int32_t> pools, std::vector<std::string> rules) {
  auto dialog = co_await ui::UIHelper::OpenDialog<ChanceDialog>();
  if (dialog) dialog->Assign(title, std::move(pools), std::move(rules));
}

platform::Task<> OpenPreview(std::int32_t pool) {
  auto dialog = co_await ui::UIHelper::OpenDialog<RolePreviewDialog>();
  if (dialog) dialog->Assign(pool);
}

}  // namespace detail_GachaScreens

// One shared instance, built on first use. The advert functions in it may be unset, so
// GachaComponent::Show tests each one before calling it.
GachaServices& GachaServices::Get() {
  static GachaServices services;
  return services;
}

// ---- DrawBtn ----

void DrawBtn::DescribeFields(ui::BindFieldList& f) {
  f.Control("_num", _num);
  f.Control("_title", _title);
  f.Control("_icon", _icon);
  f.Controller("_state", _state);
  f.Controller("_enough", _enough);
  f.Controller("_redDot", _redDot);
}

// `num` is the amount of the cost item, not the number of draws: a pool costing 2 per draw with
// UpTimes 10 passes 2 and 20. An amount of 0 hides both the count and the icon, which the race
// side uses when it has no pool row.
void DrawBtn::Assign(std::int32_t num, const std::string& icon, const std::string& title) {
  if (_num) {
    _num->SetVisible(num > 0);
    // The count goes into the text's "count" variable, so the package's wording around it stays.
    _num->SetVar("count", std::to_string(num));
    _num->FlushVars();
  }
  if (_icon) {
    _icon->SetVisible(num > 0);
    _icon->SetUrl(icon);
  }
  // Page 1 is for amounts above 1, so a single draw that costs 2 items gets it too.
  platform::uitk::SelectPage(_state, num > 1 ? 1 : 0);
  if (_title) _title->SetText(player::UITextHelper::GetStr("JewelryCount", title + item::ListTool::NumberToChinese(num)));
}

// A free draw wins over the money test: page 2 when free, otherwise 0 when short and 1 when there
// is enough.
void DrawBtn::NotEnough(bool notEnough, bool isFree) { platform::uitk::SelectPage(_enough, isFree ? 2 : (notEnough ? 0 : 1)); }

void DrawBtn::RedDotShow(bool isShow) { platform::uitk::SelectPage(_redDot, isShow ? 1 : 0); }

// ---- DrawExtraBtn ----

void DrawExtraBtn::DescribeFields(ui::BindFieldList& f) {
  f.Control("_num1", _num1);
  f.Control("_num2", _num2);
  f.Controller("_state", _state);
  f.Control("_bar", _bar);
  f.Control("_vfx", _vfx);
}

void DrawExtraBtn::InitComponent() {
  // Assign passes progress as a fraction, so the full bar stands for 1 and 45 of 90 points fill
  // half of it.
  if (_bar) _bar->SetMax(1);
}

void DrawExtraBtn::Assign(const std::string& num, bool isRace, float progressValue) {
  if (_num1) _num1->SetText(num);
  if (_num2) _num2->SetText(num);
  if (_bar) _bar->SetValue(progressValue);
  // The ready effect appears from a full bar on; progress above 1 is passed to the bar unclamped.
  if (_vfx) _vfx->SetVisible(progressValue >= 1);
  platform::uitk::SelectPage(_state, isRace ? 1 : 0);
}

// ---- DrawCardItem ----

void DrawCardItem::Register(const std::string& url) {
  // Makes items built from this package url DrawCardItem objects, so it has to run before the
  // first one is created.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<DrawCardItem>(); });
}

void DrawCardItem::DescribeFields(ui::BindFieldList& f) {
  UnitItem::DescribeFields(f);
  f.Control("_icon2", _icon2, "GLoader");
  f.Control("_numDraw", _numDraw, "GTextField");
}

void DrawCardItem::SetIcon2(std::int32_t id, std::int64_t num) {
  const config::Item* row = config::ItemTable::Instance().Get(id);
  // An unknown id leaves the old icon and number in place.
  if (!row) return;
  if (_icon2) _icon2->SetUrl(row->Icon);
  if (_numDraw) _numDraw->SetText(std::to_string(num));
}

// ---- GachaSide ----

void GachaSide::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_oneBtn", _oneBtn);
  f.Wrap("_tenBtn", _tenBtn);
  f.Control("_infoBtn", _infoBtn);
  f.Wrap("_store", _store);
  f.Control("_num", _num);
  f.Control("_titleBg", _titleBg);
  f.Controller("_state", _state);
  f.Control("_vfxwish", _vfxwish);
  f.Wrap("_btnShop", _btnShop);
}

// One free place is asked for per draw, so a ten-draw needs ten even if some results would take
// none.
bool GachaSide::HasBagRoom(std::int32_t draws) {
  // Opens HeroBagMaxDialog when the heroes would not fit.
  return item::ItemHelper::CheckItemBoxHeroMax(draws);
}

// Checks neither cost, limit nor bag room; each caller does its own checks first, because free,
// advert and paid draws follow different rules.
void GachaSide::SendDraw(std::int32_t pool, std::int32_t count, pbproto::DrawUseType useType) {
  core::GameAgent* agent = detail_GachaScreens::Agent();
  if (!agent) return;
  // Pool and count are stored before the draw is started, so they already describe this draw when
  // DrawCard runs.
  DrawCardHelper::CurrentPool = pool;
  DrawCardHelper::PoolCount = count;
  const float lock = config::ClientParameterTable::GacheDisableInputTime;
  if (_vfxwish) {
    // The wish plays once, for as long as input stays locked.
    ui::PlayVFXOneShot(_vfxwish, lock);
    wishPlayedFor = lock;
  }
  // The lock uses the same time as the wish effect, so a second click cannot start another draw
  // while the effect plays.
  ui::UIHelper::SetDisableInput(true, lock);
  DrawCardHelper::DrawCard(*agent, pool, count, useType);
}

// ---- GachaComponent ----

void GachaComponent::DescribeFields(ui::BindFieldList& f) {
  GachaSide::DescribeFields(f);
  f.Controller("_limit", _limit);
  f.Control("_adComp", _adComp);
}

void GachaComponent::InitComponent() {
  // The handlers hold a plain `this`, so the component has to outlive the events of its buttons.
  if (_oneBtn && _oneBtn->Content()) _oneBtn->Content()->OnClick().Add([this](platform::EventContext&) { ClickOne(); });
  if (_tenBtn && _tenBtn->Content()) _tenBtn->Content()->OnClick().Add([this](platform::EventContext&) { ClickTen(); });
  if (_store && _store->Content()) {
    _store->Content()->OnClick().Add([this](platform::EventContext&) {
      const config::DrawPool* row = detail_GachaScreens::Pool(_drawPoolId);
      // The pool row and the need are looked up at click time, so the handler follows a tab
      // change; _MaxNum is the value the last Show worked out.
      if (row && row->DefineId > 0) detail_GachaScreens::OpenPointDialog(row->DefineId, _vfxwish, _MaxNum).Forget();
    });
  }
  if (_infoBtn) {
    _infoBtn->OnClick().Add([](platform::EventContext&) {
      // Works on a copy, as the parameter list is shared with the tab list, which needs the last
      // entry that is dropped here.
      std::vector<std::int32_t> pools = config::ClientParameterTable::DefaultDrawPool;
      if (!pools.empty()) pools.pop_back();
      detail_GachaScreens::OpenChances(player::UITextHelper::GetStr("NormalDraw"), std::move(pools),
                                       config::ClientParameterTable::DefaultDrawRule)
          .Forget();
    });
  }
  if (_btnShop && _btnShop->Content()) {
    _btnShop->Content()->OnClick().Add([](platform::EventContext&) {
      ui::UIHelper::CloseDialog("GachaCombineDialog");
      if (core::GameAgent* agent = detail_GachaScreens::Agent()) item::SystemJumpHelper::Jump(*agent, 21).Forget();
    });
  }
}

void GachaComponent::Update() {
  GachaSide::Update();
  // The standard side also follows the roster (bag room and free draws after a new hero).
  core::GameAgent* agent = detail_GachaScreens::Agent();
  if (agent && (detail_GachaScreens::ChangedThisFrame() || agent->Get<hero::HeroData>().IsDirty())) Show();
}

void GachaComponent::Assign(std::int32_t poolId) {
  // Set before Show, which takes no argument and paints whatever this field names.
  _drawPoolId = poolId;
  Show();
}

// Repaints the whole side from current data and may run often. Without an agent or a row for the
// pool it returns early, leaving the previous picture and the previous isMax.
void GachaComponent::Show() {
  using namespace detail_GachaScreens;
  core::GameAgent* agent = Agent();
  const config::DrawPool* row = Pool(_drawPoolId);
  if (!agent || !row) return;
  // Draw buttons.
  const config::Item* costItem = row->Cost.size() >= 2 ? config::ItemTable::Instance().Get(row->Cost[0]) : nullptr;
  if (costItem) {
    const std::int64_t single = row->Cost[1];
    // Widened before multiplying, so a large amount times UpTimes cannot overflow 32 bits.
    const std::int64_t ten = static_cast<std::int64_t>(row->UpTimes) * row->Cost[1];
    if (_oneBtn) _oneBtn->Assign(static_cast<std::int32_t>(single), costItem->Icon, Title(0));
    if (_tenBtn) _tenBtn->Assign(static_cast<std::int32_t>(ten), costItem->Icon, Title(0));
    const std::int64_t owned = Owned(row->Cost[0]);
    // The single button alone can show the free page; the ten button below is judged by the owned
    // amount, which lights its red dot as well.
    if (_oneBtn) _oneBtn->NotEnough(owned < single, DrawCardHelper::HadFreeNum(*agent, _drawPoolId));
    if (_tenBtn) {
      platform::uitk::SelectPage(_tenBtn->_enough, owned >= ten ? 1 : 0);
      platform::uitk::SelectPage(_tenBtn->_redDot, owned >= ten ? 1 : 0);
    }
    // The popup is considered once per component, at the first paint of pool 1 with a known cost
    // item. The flag is cleared even when the player can afford ten draws, so running short later
    // does not raise it from here.
    if (_first && _drawPoolId == 1) {
      _first = false;
      if (owned < ten) TimeGiftHelper::TriggerPop(*agent, pbproto::PopGiftType::PopGiftDraw, 0);
    }
  }
  // Draw count.
  isMax = false;
  const std::int32_t had = DrawCardHelper::GetHadDrawNum(*agent, _drawPoolId);
  if (_num) {
    if (had < row->MaxNum) {
      _num->SetText(core::CompositeFormat::Format("{0}/{1}", had, row->MaxNum));
    } else {
      _num->SetText(player::UITextHelper::GetStr("DrawDailyMax"));
    }
  }
  // Kept in a member for the click handlers, which do not count again; they see the value of the
  // last repaint.
  isMax = had >= row->MaxNum;
  if (_titleBg) _titleBg->SetVisible(!row->Desc.empty());
  platform::uitk::SelectPage(_state, _drawPoolId == 1 ? 1 : 0);
  // Point button.
  if (_store && _store->Content()) {
    if (row->DefineId > 0) {
      _store->Content()->SetVisible(true);
      const config::DrawPool* point = Pool(row->DefineId);
      if (point && point->Cost.size() >= 2) {
        const std::int64_t points = MoneyOf(point->Cost[0]);
        // An addition lowers the need: a cost of 100 with an addition of 10 gives 90, so 45 points
        // show as 45/90 and a half-full bar. The result is stored because the point dialog opened
        // from this button is given it.
        _MaxNum = point->Cost[1] - Addition(pbproto::AdditionType::AdditionReduceDrawAccumulateTimes);
        _store->Assign(Ratio(points, _MaxNum), false, static_cast<float>(points / _MaxNum));
      }
    } else {
      _store->Content()->SetVisible(false);
    }
  }
  platform::uitk::SelectPage(_limit, had >= row->MaxNum ? 1 : 0);
  // Advert.
  const std::int32_t adCount = DrawCardHelper::GetAdNum(*agent, _drawPoolId);
  GachaServices& services = GachaServices::Get();
  if (_adComp && services.assignAd) {
    // AdAward is handed over as the callback, so the advert side decides when the extra draw is
    // started.
    services.assignAd(_adComp, adCount, row->AdTimes, config::ClientParameterTable::DrawAdUid, [this] { AdAward(); });
  }
  if (_adComp && services.setAdTitle) {
    // The extra ads are a server double: one no int64 holds adds none.
    const std::int64_t total = core::ServerNumber::HeldSum<std::int64_t>(
        row->AdTimes,
        core::ServerNumber::Or<std::int64_t>(Addition(pbproto::AdditionType::AdditionADExtra), 0, "extra draw ads"));
    // Shows what is left and the total: 3 table adverts plus 2 extra with 1 used read as 4 and 5.
    // Both sums are held at the ends of the 64-bit range instead of overflowing.
    services.setAdTitle(_adComp,
                        core::CompositeFormat::Format(player::UITextHelper::GetStr(config::SystemTipID::DrawAdTip),
                                                      core::ServerNumber::HeldDifference<std::int64_t>(total, adCount), total));
  }
}

void GachaComponent::ClickOne() {
  core::GameAgent* agent = detail_GachaScreens::Agent();
  // Bag room comes first, so even a free draw is refused when a hero would not fit.
  if (!agent || !HasBagRoom(1)) return;
  pbproto::DrawUseType useType = pbproto::DrawUseType::DrawUseFree;
  // A free draw skips both the price and the daily limit. Otherwise the price is tested before the
  // limit, so a player short of money does not get the limit tip.
  if (!DrawCardHelper::HadFreeNum(*agent, _drawPoolId)) {
    if (!DrawCardHelper::IsEnoughBuy(*agent, _drawPoolId, 1, true)) return;
    if (isMax) {
      detail_GachaScreens::Tip("DrawDailyMax");
      return;
    }
    useType = pbproto::DrawUseType::DrawUseNormal;
  }
  SendDraw(_drawPoolId, 1, useType);
}

// Has no free path, so it always asks for the price of UpTimes draws. Room is tested for that same
// number, since SendDraw starts them as one request.
void GachaComponent::ClickTen() {
  core::GameAgent* agent = detail_GachaScreens::Agent();
  const config::DrawPool* row = detail_GachaScreens::Pool(_drawPoolId);
  if (!agent || !row || !HasBagRoom(row->UpTimes)) return;
  if (!DrawCardHelper::IsEnoughBuy(*agent, _drawPoolId, row->UpTimes, true)) return;
  if (isMax) {
    detail_GachaScreens::Tip("DrawDailyMax");
    return;
  }
  SendDraw(_drawPoolId, row->UpTimes, pbproto::DrawUseType::DrawUseNormal);
}

// An advert draw costs nothing and ignores isMax, but it still needs room for one hero.
void GachaComponent::AdAward() {
  if (!HasBagRoom(1)) return;
  SendDraw(_drawPoolId, 1, pbproto::DrawUseType::DrawUseAd);
}

// ---- GachaRaceComponent ----

void GachaRaceComponent::DescribeFields(ui::BindFieldList& f) {
  GachaSide::DescribeFields(f);
  f.Control("_list", _list);
  f.Control("_icon", _icon);
  f.Controller("_firstTen", _firstTen);
  f.Control("_vfxwater", _vfxwater);
  f.Control("_vfxfire", _vfxfire);
  f.Control("_vfxwood", _vfxwood);
  f.Control("_vfxlightanddark", _vfxlightanddark);
}

void GachaRaceComponent::InitComponent() {
  if (_oneBtn && _oneBtn->Content()) _oneBtn->Content()->OnClick().Add([this](platform::EventContext&) { ClickDraw(false); });
  if (_tenBtn && _tenBtn->Content()) _tenBtn->Content()->OnClick().Add([this](platform::EventContext&) { ClickDraw(true); });
  if (_store && _store->Content()) {
    _store->Content()->OnClick().Add([this](platform::EventContext&) {
      // Uses the resolved pool, so the point store can be opened before a race is chosen.
      const config::DrawPool* row = detail_GachaScreens::Pool(ResolvedPool());
      if (row && row->DefineId > 0) ui::UIHelper::OpenDialog<PointStoreDialog>().Forget();
    });
  }
  if (_infoBtn) {
    _infoBtn->OnClick().Add([](platform::EventContext&) {
      detail_GachaScreens::OpenChances(player::UITextHelper::GetStr("RaceDraw"), config::ClientParameterTable::RaceDrawPool,
                                       config::ClientParameterTable::RaceDrawRule)
          .Forget();
    });
  }
  if (_btnShop && _btnShop->Content()) {
    _btnShop->Content()->OnClick().Add([](platform::EventContext&) {
      ui::UIHelper::CloseDialog("GachaCombineDialog");
      if (core::GameAgent* agent = detail_GachaScreens::Agent()) item::SystemJumpHelper::Jump(*agent, 22).Forget();
    });
  }
  // The order matters: Show compares the position in this list with a digit of the pool id, so
  // reordering would light the wrong race's effect.
  _vfxs = {_vfxwater, _vfxfire, _vfxwood, _vfxlightanddark};
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* item) { RenderRace(i, item); });
}

void GachaRaceComponent::Update() {
  GachaSide::Update();
  if (detail_GachaScreens::ChangedThisFrame()) Show();
}

void GachaRaceComponent::Assign(std::int32_t poolId) {
  _drawPoolId = poolId;
  Show();
}

// Falls back to the first race pool so that prices and points can be painted before the player
// picks a race. It gives 0 when the list is empty, and Show then paints empty buttons.
std::int32_t GachaRaceComponent::ResolvedPool() const {
  if (detail_GachaScreens::Pool(_drawPoolId)) return _drawPoolId;
  const auto& race = config::ClientParameterTable::RaceDrawPool;
  return race.empty() ? 0 : race[0];
}

void GachaRaceComponent::Show() {
  using namespace detail_GachaScreens;
  core::GameAgent* agent = Agent();
  if (!agent) return;
  // Two rows are in play: `chosen` is null until a race is picked and drives the count and icon,
  // while `row` may be the fallback and drives prices and points.
  const config::DrawPool* chosen = Pool(_drawPoolId);
  const config::DrawPool* row = Pool(ResolvedPool());
  // Draw buttons.
  if (!row) {
    if (_oneBtn) _oneBtn->Assign(0, "", Title(0));
    if (_tenBtn) _tenBtn->Assign(0, "", Title(0));
  } else if (row->Cost.size() >= 2) {
    if (const config::Item* costItem = config::ItemTable::Instance().Get(row->Cost[0])) {
      const std::int64_t single = row->Cost[1];
      const std::int64_t ten = static_cast<std::int64_t>(row->UpTimes) * row->Cost[1];
      if (_oneBtn) _oneBtn->Assign(static_cast<std::int32_t>(single), costItem->Icon, Title(0));
      if (_tenBtn) _tenBtn->Assign(static_cast<std::int32_t>(ten), costItem->Icon, Title(0));
      const std::int64_t owned = Owned(row->Cost[0]);
      if (_oneBtn) platform::uitk::SelectPage(_oneBtn->_enough, owned >= single ? 1 : 0);
      if (_tenBtn) {
        platform::uitk::SelectPage(_tenBtn->_enough, owned >= ten ? 1 : 0);
        platform::uitk::SelectPage(_tenBtn->_redDot, owned >= ten ? 1 : 0);
      }
      // Also considered once per component, but for whichever race pool is painted first, the
      // fallback included.
      if (_first) {
        _first = false;
        if (owned < ten) TimeGiftHelper::TriggerPop(*agent, pbproto::PopGiftType::PopGiftDrawRace, 0);
      }
    }
  }
  // Draw count and title.
  if (_num) {
    // A MaxNum of 0 means no daily limit on this side, so it reads the same as no race chosen.
    if (chosen && chosen->MaxNum > 0) {
      _num->SetText(core::CompositeFormat::Format("{0}/{1}", DrawCardHelper::GetHadDrawNum(*agent, _drawPoolId), chosen->MaxNum));
    } else {
      _num->SetText(player::UITextHelper::GetStr("NotLimit"));
    }
  }
  if (_titleBg && !chosen) _titleBg->SetVisible(false);
  // Race tabs.
  if (_list) {
    _list->SetNumItems(static_cast<int>(config::ClientParameterTable::RaceDrawPool.size()));
    // Setting the same number of items again need not redraw them; the refresh does, which moves
    // the selected mark to the new race.
    _list->RefreshVirtualList();
  }
  // State, race effects and icon.
  platform::uitk::SelectPage(_state, _drawPoolId > 0 ? 1 : 0);
  // The hundreds digit selects the effect: 1203 / 100 is 12, and 12 % 10 is 2, the third entry.
  // With no race chosen, -1 matches no entry and all effects are hidden.
  const int race = _drawPoolId > 0 ? (_drawPoolId / 100) % 10 : -1;
  for (std::size_t k = 0; k < _vfxs.size(); ++k) {
    if (_vfxs[k]) _vfxs[k]->SetVisible(static_cast<int>(k) == race);
  }
  if (_icon && chosen) _icon->SetUrl(chosen->Icon);
  // Point button.
  if (row && row->DefineId >= 1 && _store && _store->Content()) {
    _store->Content()->SetVisible(true);
    const config::DrawPool* point = Pool(row->DefineId);
    if (point && point->Cost.size() >= 2) {
      // The race side's button carries the icon of its point currency.
      if (const config::Item* currency = config::ItemTable::Instance().Get(point->Cost[0]))
        _store->Content()->SetIcon(currency->Icon);
      const std::int64_t points = MoneyOf(point->Cost[0]);
      // The race side has its own reduction type. The need can stay local because the point store
      // dialog is opened without it.
      const double need = point->Cost[1] - Addition(pbproto::AdditionType::AdditionReduceDrawRaceAccumulateTimes);
      _store->Assign(Ratio(points, need), false, static_cast<float>(points / need));
    }
  }
  // First-ten marker.
  std::int64_t total = 0;
  // Draws are summed over all race pools, so the marker belongs to the player and not to one race.
  // Totals from 0 to 10 select page 1, and the page count is tested first because that page must
  // exist.
  for (std::int32_t id : config::ClientParameterTable::RaceDrawPool) total += DrawCardHelper::GetTotalDrawNum(*agent, id);
  if (_firstTen && _firstTen->PageCount() > 1 && total < 11) _firstTen->SetSelectedIndex(1);
}

void GachaRaceComponent::RenderRace(int index, platform::GObject* item) {
  const auto& race = config::ClientParameterTable::RaceDrawPool;
  // The index comes from the list control, while the race list could have changed since, so it is
  // checked before use.
  if (index < 0 || static_cast<std::size_t>(index) >= race.size() || !item || !item->AsCom()) return;
  const std::int32_t id = race[static_cast<std::size_t>(index)];
  const config::DrawPool* row = detail_GachaScreens::Pool(id);
  if (!row) return;
  if (auto* button = dynamic_cast<platform::GButton*>(item->AsCom()->GetChild("race"))) {
    if (auto* icon = dynamic_cast<platform::GLoader*>(button->GetChild("icon"))) icon->SetUrl(row->Icon);
    button->SetSelected(id == _drawPoolId);
    // List items are reused for other indexes and rendered again on each refresh. Without
    // clearing, handlers would pile up and one click would choose several races in turn.
    button->OnClick().Clear();
    // The id is captured by value, so the handler does not depend on what the race list holds
    // later.
    button->OnClick().Add([this, id](platform::EventContext&) {
      _drawPoolId = id;
      Show();
    });
  }
  if (auto* chance = dynamic_cast<platform::GButton*>(item->AsCom()->GetChild("chanceBtn"))) {
    chance->OnClick().Clear();
    chance->OnClick().Add([id](platform::EventContext&) { detail_GachaScreens::OpenPreview(id).Forget(); });
  }
}

// Order of the checks: a race must be chosen, the price must be covered, then the bag must have
// room. A player short of the cost item is led to its sources and is not asked about the bag.
void GachaRaceComponent::ClickDraw(bool ten) {
  using namespace detail_GachaScreens;
  if (_drawPoolId < 1) {
    Tip("ChooseRace");
    return;
  }
  core::GameAgent* agent = Agent();
  const config::DrawPool* row = Pool(ResolvedPool());
  if (!agent || !row || row->Cost.size() < 2) return;
  const std::int32_t count = ten ? row->UpTimes : 1;
  // For ten draws at 150 each the player needs 1500; the product is 64-bit like the owned amount.
  if (Owned(row->Cost[0]) < static_cast<std::int64_t>(count) * row->Cost[1]) {
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, row->Cost[0], 0).Forget();
    return;
  }
  if (!HasBagRoom(count)) return;
  SendDraw(_drawPoolId, count, pbproto::DrawUseType::DrawUseNormal);
}

// ---- GachaCombineDialog ----

platform::Task<bool> GachaCombineDialog::WaitReady() {
  // The sides look up their rows synchronously while painting, so the tables have to be in memory
  // before the dialog counts as ready.
  co_await data::TableHelper::LoadTable<config::DrawPoolTable, config::DrawProduceTable, config::ConsumeTable>();
  co_return true;
}

void GachaCombineDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_money", _money);
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_list", _list, "GList");
  f.Controller("_state", _state);
  f.Control("_start", _start);
  f.Control("_end", _end);
  f.Control("_vfx", _vfx);
  f.Wrap("_gacha", _gacha);
  f.Wrap("_gachaRace", _gachaRace);
  UIDialog::DescribeFields(f);
}

void GachaCombineDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  ShowMoney();
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* item) { RenderTab(i, item); });
}

void GachaCombineDialog::JumpIndex(const std::string& index) {
  try {
    // The field is assigned only when stoi succeeds; text without a leading number, or one too
    // large for an int, throws and leaves it alone. Leading digits are enough, so "12x" selects
    // 12.
    _drawPoolId = std::stoi(index);
  } catch (const std::exception&) {
    return;  // not a pool id: the tab stays
  }
  Show();
}

// Ids from 999 up select the race side, lower ones the standard side. Just the side in view is
// given a new pool and painted.
void GachaCombineDialog::Show() {
  if (_drawPoolId >= 999) {
    platform::uitk::SelectPage(_state, 1);
    if (_gachaRace) {
      // Opening the race side starts with no race chosen. A race picked there survives money
      // changes, because OnUpdate repaints the side through its own Update and not through this
      // method.
      _gachaRace->_drawPoolId = 0;
      _gachaRace->Show();
    }
  } else {
    platform::uitk::SelectPage(_state, 0);
    if (_gacha) {
      _gacha->_drawPoolId = _drawPoolId;
      _gacha->Show();
    }
  }
  const auto& pools = config::ClientParameterTable::DefaultDrawPool;
  if (_list) {
    _list->SetNumItems(static_cast<int>(pools.size()));
    _list->RefreshVirtualList();
    // An id outside the list, as JumpIndex may set, simply does not scroll.
    auto it = std::find(pools.begin(), pools.end(), _drawPoolId);
    if (it != pools.end()) _list->ScrollToView(static_cast<int>(it - pools.begin()));
  }
  ShowMoney();
}

void GachaCombineDialog::ShowMoney() {
  if (!_money) return;
  namespace P = config::ClientParameterTable;
  // The money bar follows the tab, so ShowMoney has to run after _drawPoolId has changed, as it
  // does at the end of Show.
  _money->SetShowList(_drawPoolId == 1 ? P::DefaultAdvDrawMoneyList
                                       : (_drawPoolId == 999 ? P::RaceDrawMoneyList : P::DefaultDrawMoneyList));
  _money->Refresh(true);
}

void GachaCombineDialog::RenderTab(int index, platform::GObject* item) {
  const auto& pools = config::ClientParameterTable::DefaultDrawPool;
  if (index < 0 || static_cast<std::size_t>(index) >= pools.size() || !item || !item->AsCom()) return;
  const std::int32_t id = pools[static_cast<std::size_t>(index)];
  const config::DrawPool* row = detail_GachaScreens::Pool(id);
  if (!row) return;
  platform::GComponent* tab = item->AsCom();
  platform::uitk::SelectPage(tab->GetController("select"), id == _drawPoolId ? 1 : 0);
  if (auto* icon = dynamic_cast<platform::GLoader*>(tab->GetChild("icon"))) icon->SetUrl(row->Icon);
  bool dot = false;
  // The dot stands for ten single draws, whatever the pool's UpTimes: at 150 per draw it lights
  // from 1500 owned. Race tabs that fail this test ask DrawCardHelper for a red dot instead.
  if (row->Cost.size() >= 2 && detail_GachaScreens::Owned(row->Cost[0]) >= 10LL * row->Cost[1]) {
    dot = true;
  } else if (id >= 999) {
    core::GameAgent* agent = detail_GachaScreens::Agent();
    dot = agent && DrawCardHelper::HasRedDot(*agent, true);
  }
  platform::uitk::SelectPage(tab->GetController("redDot"), dot ? 1 : 0);
  // Tabs are reused like the race items, so the old handler must go before the new one is added.
  tab->OnClick().Clear();
  tab->OnClick().Add([this, id](platform::EventContext&) {
    _drawPoolId = id;
    Show();
  });
}

// Both sides are updated even though one is in view, so the hidden one also repaints when money or
// items change.
void GachaCombineDialog::OnUpdate() {
  if (_gacha) _gacha->Update();
  if (_gachaRace) _gachaRace->Update();
  if (_startMove && _vfx && _start && _end) {
    // A three-point Catmull-Rom path bent along a fixed direction, eased in and out.
    _moveTime += platform::Time::UnscaledDeltaTime();
    // The floor keeps a fly time of 0 from dividing by zero; the effect then lands almost at once.
    const float fly = std::max(0.001f, config::ClientParameterTable::DrawEffectFlyTime);
    float t = std::min(1.0f, _moveTime / fly);
    // Slow at both ends: a quarter of the time gives 0.125 of the way, half gives 0.5 and three
    // quarters 0.875.
    t = t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    // The curve passes through p1 at u = 0 and p2 at u = 1; p0 and p3 only shape the bend.
    auto spline = [](float p0, float p1, float p2, float p3, float u) {
      return 0.5f *
             (2 * p1 + (-p0 + p2) * u + (2 * p0 - 5 * p1 + 4 * p2 - p3) * u * u + (-p0 + 3 * p1 - 3 * p2 + p3) * u * u * u);
    };
    const float ex = _end->X(), ey = _end->Y();
    // The path has two spans, start to middle and middle to end, so t = 0.25 is halfway along the
    // first. Both spans give the middle point at seg = 1, so there is no jump, and the outer
    // control points repeat the ends.
    const float seg = t * 2;
    float x, y;
    if (seg < 1) {
      x = spline(startX_, startX_, midX_, ex, seg);
      y = spline(startY_, startY_, midY_, ey, seg);
    } else {
      x = spline(startX_, midX_, ex, ex, seg - 1);
      y = spline(startY_, midY_, ey, ey, seg - 1);
    }
    _vfx->SetXY(x, y);
    // Arrival is judged by distance, not time. At t = 1 the spline lands on the end point, which
    // brings the effect within the 0.1 limit; it is then put back at the start and hidden for the
    // next flight.
    if (std::hypot(_vfx->X() - ex, _vfx->Y() - ey) <= 0.1f) {
      _startMove = false;
      _vfx->SetXY(_start->X(), _start->Y());
      _vfx->SetVisible(false);
    }
  }
  // Refreshes just the tabs' red dots and the money bar. Calling Show here would reset the chosen
  // race on every change.
  if (detail_GachaScreens::ChangedThisFrame()) {
    if (_list) _list->RefreshVirtualList();
    if (_money) _money->Refresh(true);
  }
}

// Resets time and position together, so a call during a flight starts it again from the beginning.
// The start and middle points are fixed here, while OnUpdate reads the end point anew each frame.
void GachaCombineDialog::BeginEffect() {
  if (!_vfx || !_start || !_end) return;
  _vfx->SetVisible(true);
  _startMove = true;
  _moveTime = 0;
  _vfx->SetXY(_start->X(), _start->Y());
  startX_ = _start->X();
  startY_ = _start->Y();
  const float d = std::hypot(_end->X() - startX_, _end->Y() - startY_);
  // The middle point is the start moved by 30% of the distance along a direction of length 1. For
  // a distance of 100 that is about 11.4 in x and -27.8 in y, wherever the end lies.
  midX_ = startX_ + d * 0.3f * 0.3796177f;
  midY_ = startY_ + d * 0.3f * -0.9251435f;
}

}  // namespace commerce
