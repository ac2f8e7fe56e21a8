/*
 * Shows the season's box item with its guaranteed and extra rewards, and carries a tap on the open
 * button through to the item use. Refresh rebuilds the page from the season's cost id, the config
 * tables and the player's counts, and runs again when the bag or money data is dirty. OnPay finds
 * the held box, OpenUseItemDialog opens the count chooser and gives it a callback through Assign,
 * and the chooser's OnOk calls back with the chosen count. That callback sends the use at once or
 * through the timed opening in OpenDialog.
 */
#include "activity/events/CelebrationDialog.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "config/DropTable.h"
#include "config/ItemTable.h"
#include "config/TimeGiftTable.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/ActivityEvents.h"
#include "data/params/FormatTimeDayHourMinute.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "item/BuyHelper.h"
#include "item/ItemCells.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "item/UnitItem.h"
#include "net/ServerTimeHelper.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GSlider.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {

namespace detail_CelebrationDialog {

using pbproto::ItemSubType;

// The kinds that are opened in whole units of several pieces: for these Assign divides the held
// count by the row's Compose instead of applying the flat cap of 20.
bool IsCompose(ItemSubType sub) {
  return sub == ItemSubType::ItemSubComposeRandom || sub == ItemSubType::ItemSubComposeDirectItem ||
         sub == ItemSubType::ItemSubComposeDirectHero || sub == ItemSubType::ItemSubHeroCard;
}

// Gives null while the item table is not loaded, so callers test the result before they read a
// field.
const config::Item* ItemRow(std::int32_t id) {
  const config::ItemTable& items = config::ItemTable::Instance();
  return items.IsLoaded() ? items.Get(id) : nullptr;
}

// The count that sorts a reward: a drop row's smallest count.
std::int64_t Count(const item::ItemWrapInfo& info) { return info.Num(); }

}  // namespace detail_CelebrationDialog

namespace dc = detail_CelebrationDialog;

// ---- the box page ----

std::vector<item::ItemWrapInfo> CelebrationDialog::GetGiftList(std::int32_t itemId, bool must) {
  std::vector<item::ItemWrapInfo> out;
  const config::Item* row = dc::ItemRow(itemId);
  if (!row) return out;
  // Only an activity box heeds must. Value1 names its drop rows; those of Group 1 are guaranteed
  // and those of every other group form the extra pool, so rows in groups 1, 1, 1, 2, 3 split into
  // three and two.
  if (row->SubType == pbproto::ItemSubType::ItemSubActivity1) {
    for (const config::Drop* drop : config::DropTable::Instance().Get(row->Value1)) {
      if (!drop || (drop->Group == 1) != must) continue;
      out.emplace_back(drop->ItemID, drop->MinNum, 0, drop->MaxNum);
    }
  } else {
    // Values is a flat run of id and count pairs: 1,5,2,6 gives 5 of item 1 and 6 of item 2. The
    // bound skips a last id that has no count. Both values of must give this same list.
    for (std::size_t k = 0; 2 * k + 1 < row->Values.size(); ++k) out.emplace_back(row->Values[2 * k], row->Values[2 * k + 1]);
  }
  // The stable sort keeps rewards that SortItems ranks equal in table order. Refresh relies on
  // this order, since it shows the last guaranteed reward.
  std::stable_sort(out.begin(), out.end(), [](const item::ItemWrapInfo& x, const item::ItemWrapInfo& y) {
    const config::Item* a = dc::ItemRow(x.ID());
    const config::Item* b = dc::ItemRow(y.ID());
    return a && b && item::ItemHelper::SortItems(*a, *b);
  });
  return out;
}

void CelebrationDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item, "UnitItem");
  f.Control("_giftlist", _giftlist, "GList");
  f.Control("_pay", _pay, "GButton");
  f.Control("_chooseBtn", _chooseBtn, "GButton");
  f.Control("_rule", _rule, "GButton");
  f.Control("_icon", _icon, "GLoader3D");
  f.Control("_vfx", _vfx, "GLoader3D");
  f.Wrap("_cost", _cost);
  f.Wrap("_time", _time);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> CelebrationDialog::WaitReady() {
  // GetGiftList reads the drop table without a check of its own, so the table is loaded before the
  // page counts as ready.
  if (!config::DropTable::Instance().IsLoaded()) {
    platform::Task<> drops = data::TableHelper::LoadTable<config::DropTable>();
    co_await std::move(drops);
  }
  platform::Task<bool> base = UIDialog::WaitReady();
  co_return co_await std::move(base);
}

void CelebrationDialog::InitComponent() {
  if (_pay) _pay->OnClick().Add([this](platform::EventContext&) { OnPay(); });
  if (_rule) _rule->OnClick().Add([this](platform::EventContext&) { ui::UIHelper::ShowHelp(*this); });
  if (_time) _time->SetBaseFormat(config::ClientParameterTable::FormatTimeDayHourMinute);
  if (_vfx) _vfx->SetVisible(false);
  if (_giftlist) {
    _giftlist->SetItemRenderer([this](int index, platform::GObject* cell) {
      // The renderer reads the member giftList by index, so Refresh must assign that list before
      // it sets the number of cells; the range check covers an index that the current list no
      // longer has.
      if (index < 0 || index >= static_cast<int>(giftList.size())) return;
      if (auto* unit = dynamic_cast<item::IItemCell*>(cell)) {
        unit->SetInfo(giftList[static_cast<std::size_t>(index)]);
        unit->SetClickDefault(true);
      }
    });
  }
}

void CelebrationDialog::OnShow() {
  UIDialog::OnShow();
  Refresh();
}

void CelebrationDialog::OnUpdate() {
  UIDialog::OnUpdate();
  // The first update repeats the refresh that OnShow has made. The flag is not reset afterwards,
  // so this happens once for each page object; later refreshes come from OnShow or from dirty
  // data.
  if (!_refreshed) {
    _refreshed = true;
    Refresh();
  }
  core::GameAgent* agent = core::GameAgent::Default();
  // Both stores are watched because the owned count comes from GetMoneyNum while OnPay looks for
  // the box in the bag.
  if (agent && (agent->Get<item::ItemData>().IsDirty() || agent->Get<player::MoneyData>().IsDirty())) Refresh();
  if (_time) _time->Update();
}

void CelebrationDialog::Refresh() {
  const std::vector<std::int32_t>* costs = ActivityTemplateHelper::GetCostIds();
  itemId = costs && !costs->empty() ? costs->front() : 0;

  std::vector<item::ItemWrapInfo> must = GetGiftList(itemId, true);
  if (!must.empty() && _item) {
    // Copied before the sort below, which orders by count and may put another reward last. With
    // items 1, 2 and 3 at smallest counts 50, 10 and 20, item 3 stays the one shown.
    const item::ItemWrapInfo shown = must.back();
    std::stable_sort(must.begin(), must.end(),
                     [](const item::ItemWrapInfo& x, const item::ItemWrapInfo& y) { return dc::Count(x) < dc::Count(y); });
    _item->SetInfo(shown);
    _item->SetClickDefault(true);
    // Both ends of the range are smallest counts, taken from the first and last reward after the
    // sort: drops of 50-80, 10-20 and 20-30 read "10~50".
    _item->SetNum(std::to_string(dc::Count(must.front())) + "~" + std::to_string(dc::Count(must.back())));
  }

  core::GameAgent* agent = core::GameAgent::Default();
  Num = agent ? item::BuyHelper::GetMoneyNum(*agent, itemId) : 0;
  if (_cost) _cost->SetItem(item::ItemHelper::GetIcon(itemId).value_or(std::string()), Num, Num, true, false);

  giftList = GetGiftList(itemId, false);
  if (_giftlist) {
    // The provider gets its own shared copy of the list, while the renderer reads the member. Both
    // are in place before the cell count is set, which makes the list ask for its cells.
    item::UnitItemHelper::SetItemProvider(*_giftlist, std::make_shared<const std::vector<item::ItemWrapInfo>>(giftList));
    _giftlist->SetNumItems(static_cast<int>(giftList.size()));
  }

  const std::int32_t season = ActivityTemplateData::ActivitySeasonId;
  const std::int64_t end = ActivityTemplateHelper::GetCurrentTime(season);
  if (_time) {
    // 86399 is one second short of a day, so from 23:59:59 left the time shows hours, minutes and
    // seconds; with 86400 left it keeps the day format set in InitComponent.
    if (end - net::ServerTimeHelper::unixTime() <= 86399)
      _time->SetBaseFormat(config::ClientParameterTable::FormatTimeHourMinuteSecond);
    // The callback captures the season by value and not the page, so it does not depend on this
    // object or on a later change of the global season id.
    _time->SetEndTime(end, [season] { ActivityTemplateHelper::CloseAllDialog(season); });
  }
  ShowSpine();
}

void CelebrationDialog::ShowSpine() {
  const std::string& spine = config::ClientParameterTable::CelebrationSpine;
  if (!_icon || spine.empty()) return;
  ui::UIHelper::LoadSpineModel(_icon, spine, 1, {}, {"closed"}).Forget();
}

void CelebrationDialog::OnPay() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  // Num is the count of the last Refresh, not a fresh read; OnUpdate keeps it current through the
  // dirty flags.
  if (Num < 1) {
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, itemId, 0).Forget();
    return;
  }
  for (const pbproto::ItemInfo& held : agent->Get<item::ItemData>().itemInfos) {
    // The first bag entry with this id is the one opened, so the chooser counts from that entry
    // and not from Num. The entry is copied, which keeps the info valid if the bag changes later.
    if (held.ItemID == itemId) {
      OpenUseItemDialog(item::ItemWrapInfo(std::make_shared<const pbproto::ItemInfo>(held)));
      return;
    }
  }
  // Counted as owned but not in the bag (a currency count): nothing to open.
  core::Log::Warn("[Celebration] box " + std::to_string(itemId) + " is counted but not held in the bag");
}

void CelebrationDialog::OpenUseItemDialog(const item::ItemWrapInfo& info) {
  const auto held = info.GetInfo<pbproto::ItemInfo>();
  const std::string uid = held ? held->ItemUid : std::string();
  const std::int32_t id = info.ID();
  // A held count past the int range is offered as the int maximum (the chooser caps it further).
  const std::int64_t count = info.Num();
  // 35 passes unchanged; 4,294,967,296 becomes 2,147,483,647, which Assign then cuts to 20 for an
  // ordinary box. A negative count outside the range falls to 0.
  const auto num = core::ServerNumber::Or<std::int32_t>(count, count < 0 ? 0 : std::numeric_limits<std::int32_t>::max(),
                                                        "celebration box count", 0);
  std::weak_ptr<ui::UIDialog> self = weak_from_this();
  // The values go in as parameters, not captures: parameters are copied into the coroutine's
  // frame, while the lambda object itself is gone at the end of this statement, before the chooser
  // has opened.
  [](std::weak_ptr<ui::UIDialog> self, std::string uid, std::int32_t id, std::int32_t num) -> platform::Task<> {
    auto chooser = co_await ui::UIHelper::OpenDialog<CelebrationOpenBoxDialog>("CelebrationOpenBoxDialog");
    if (!chooser) co_return;
    chooser->Assign(uid, id, num,
                    [self](const std::string& itemUid, std::int32_t itemId, std::int32_t count, std::int32_t selected) {
                      // The page may have closed while the chooser was open; then nothing is sent.
                      auto page = std::dynamic_pointer_cast<CelebrationDialog>(self.lock());
                      if (!page) return;
                      // The skip switch is read when the count is confirmed, not when the chooser
                      // opens.
                      if (page->_chooseBtn && page->_chooseBtn->Selected()) {
                        page->Send(itemUid, itemId, count, selected);
                      } else {
                        page->OpenDialog(itemUid, itemId, count, selected).Forget();
                      }
                    });
  }(self, uid, id, num)
                                                                                                  .Forget();
}

// Static, so that OpenDialog can still call it after the page object is gone.
void CelebrationDialog::Send(const std::string& itemUid, std::int32_t id, std::int32_t num, std::int32_t selectItemID) {
  if (core::GameAgent* agent = core::GameAgent::Default()) item::ItemHelper::ClickGetItem(*agent, itemUid, id, num, selectItemID);
}

platform::Task<> CelebrationDialog::OpenDialog(std::string itemUid, std::int32_t id, std::int32_t itemNum,
                                               std::int32_t selectItemID) {
  // The string parameter is a copy because the chooser clears its own uid when it closes, right
  // after the callback. The weak pointer is taken before the wait, since members must not be
  // touched after it unless the page still lives.
  std::weak_ptr<ui::UIDialog> self = weak_from_this();
  const float openTime = config::ClientParameterTable::CelebrationOpenTime;
  if (platform::SkeletonAnimation* anim = _icon ? _icon->Animation() : nullptr) {
    // "open" plays once, then the queued "opened" loops until "closed" is queued after the wait.
    anim->state().SetAnimation(0, "open", false);
    anim->state().AddAnimation(0, "opened", true, 0);
  }
  // The effect plays once for the whole open time; the one-shot switches it off at its end.
  ui::PlayVFXOneShot(_vfx, openTime);
  // Input stays off for the full open time, longer than the wait below when there is a fraction:
  // at 1.7 the use goes out after 1 second and input returns after 1.7.
  ui::UIHelper::SetDisableInput(true, openTime);
  // Whole seconds only: 2.7 waits 2000 ms.
  co_await platform::Delay(std::floor(static_cast<double>(openTime)));
  auto page = std::dynamic_pointer_cast<CelebrationDialog>(self.lock());
  // Sent before the page is tested, so a confirmed opening still goes out if the page closed
  // during the wait. Only the animation below needs the page.
  Send(itemUid, id, itemNum, selectItemID);
  if (!page) co_return;
  if (platform::SkeletonAnimation* anim = page->_icon ? page->_icon->Animation() : nullptr)
    anim->state().AddAnimation(0, "closed", true, 0);
}

// ---- the count chooser ----

void CelebrationOpenBoxDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_addBtn", _addBtn, "GButton");
  f.Control("_minusBtn", _minusBtn, "GButton");
  UIDialog::DescribeFields(f);
}

platform::Task<bool> CelebrationOpenBoxDialog::WaitReady() {
  if (!config::DropTable::Instance().IsLoaded()) {
    platform::Task<> drops = data::TableHelper::LoadTable<config::DropTable>();
    co_await std::move(drops);
  }
  if (!config::TimeGiftTable::Instance().IsLoaded()) {
    platform::Task<> gifts = data::TableHelper::LoadTable<config::TimeGiftTable>();
    co_await std::move(gifts);
  }
  platform::Task<bool> base = UIDialog::WaitReady();
  co_return co_await std::move(base);
}

void CelebrationOpenBoxDialog::InitComponent() {
  if (Content) {
    // The slider and its text lie inside a nested widget and are looked up by path rather than
    // bound by name. A missing or differently typed child leaves null, which each use tests.
    _bar = dynamic_cast<platform::GSlider*>(Content->GetChildByPath("widget.slider.bar"));
    _barText = dynamic_cast<platform::GTextField*>(Content->GetChildByPath("widget.slider.barText"));
  }
  if (_bar) _bar->OnChanged().Add([this](platform::EventContext&) { OnSliderChanged(); });
  if (_okBtn) _okBtn->OnClick().Add([this](platform::EventContext&) { OnOk(); });
  if (_addBtn) _addBtn->OnClick().Add([this](platform::EventContext&) { OnAdd(); });
  if (_minusBtn) _minusBtn->OnClick().Add([this](platform::EventContext&) { OnMinus(); });
}

void CelebrationOpenBoxDialog::OnOpen() {
  UIDialog::OnOpen();
  ShowBar();
}

void CelebrationOpenBoxDialog::Show() { ShowBar(); }

void CelebrationOpenBoxDialog::Assign(const std::string& itemUid, std::int32_t itemId, std::int32_t num, GetAction getAct) {
  const config::Item* row = dc::ItemRow(itemId);
  // An unknown item leaves the chooser as it was, the earlier callback included.
  if (!row) return;
  _itemUid = itemUid;
  _itemId = itemId;
  // The total decides what may be opened. A timed select gift gets 0, so OnOk can only show its
  // message. Composed kinds count whole units: 35 pieces at 10 a unit give 3, and a Compose of 0
  // gives 0 instead of dividing by it. Other kinds give at most 20: 35 becomes 20, 7 stays 7.
  if (row->SubType == pbproto::ItemSubType::ItemSubTimeSelectGift) {
    _itemTotalNum = 0;
  } else if (dc::IsCompose(row->SubType)) {
    _itemTotalNum = row->Compose == 0 ? 0 : num / row->Compose;
  } else {
    _itemTotalNum = std::min(num, 20);
  }
  _itemNum = _itemTotalNum;
  // The slider's range is set before ShowBar writes the value, which starts at the full total.
  if (_bar) {
    _bar->SetMin(0);
    _bar->SetMax(_itemTotalNum);
  }
  ShowBar();
  GetAct = std::move(getAct);
}

void CelebrationOpenBoxDialog::ShowBar() {
  if (!dc::ItemRow(_itemId)) return;
  if (_barText) _barText->SetText(std::to_string(_itemNum) + "/" + std::to_string(_itemTotalNum));
  if (_bar) {
    _bar->SetValue(_itemNum);
    // With a total of 0 or 1 there is nothing to choose, so the handle is locked.
    _bar->SetCanDrag(_itemTotalNum > 1);
  }
}

void CelebrationOpenBoxDialog::OnSliderChanged() {
  if (!_bar) return;
  // The cast drops the fraction: 12.8 becomes 12. The count is raised to at least 1, then cut to
  // the total, so a total of 0 still ends at 0. ShowBar writes the whole number back to the
  // slider.
  _itemNum = static_cast<std::int32_t>(_bar->Value());
  if (_itemNum <= 1) {
    _bar->SetValue(1);
    _itemNum = 1;
  }
  _itemNum = std::min(_itemNum, _itemTotalNum);
  ShowBar();
}

void CelebrationOpenBoxDialog::OnMinus() {
  // Stops at 1, and leaves a count of 0 alone when there is nothing to open.
  if (_itemNum > 1) --_itemNum;
  ShowBar();
}

void CelebrationOpenBoxDialog::OnAdd() {
  if (_itemNum < _itemTotalNum) ++_itemNum;
  ShowBar();
}

void CelebrationOpenBoxDialog::OnOk() {
  if (_itemNum > 0) {
    // The action runs before Close because OnClose clears the uid and the id, and the uid is
    // passed by reference.
    if (GetAct) GetAct(_itemUid, _itemId, _itemNum, -1);
    Close();
    return;
  }
  // A count of 0 keeps the chooser open and only picks the message: one for a timed gift, the
  // other for every other kind, such as 7 pieces where a unit takes 10.
  const config::Item* row = dc::ItemRow(_itemId);
  const bool timed = row && row->SubType == pbproto::ItemSubType::ItemSubTimeSelectGift;
  ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr("GlacierGroupConfirmTitle"),
                              player::UITextHelper::GetStr(timed ? "NotGetAwardTime" : "NotResources"), {})
      .Forget();
}

void CelebrationOpenBoxDialog::OnClose() {
  // The item's identity is dropped here; the counts and the callback stay until the next Assign
  // replaces them.
  _itemUid.clear();
  _itemId = 0;
  UIDialog::OnClose();
}

}  // namespace activity
