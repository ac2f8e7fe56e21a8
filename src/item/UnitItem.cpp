/*
 * Fills an item cell from an item value or from an id and a count. Both SetInfo overloads go
 * through SetStyle, which fills the parts an item's style needs and picks the page of the style
 * controller. Cells of different layouts share this code, so controls are checked for null before
 * they are written. Clicks and long presses are kept as replaceable actions; a press runs from
 * touch begin through a timer to EndPress. UnitItemHelper chooses the component a list creates for
 * an item, before any of this runs on it.
 */
#include "item/UnitItem.h"

#include <algorithm>

#include "config/AccessoryTable.h"
#include "config/GemstoneTable.h"
#include "config/HeroTable.h"
#include "config/ItemTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "data/params/CampBuildings.h"
#include "data/params/HeroRaceIconFormat.h"
#include "item/AttrLines.h"
#include "item/ItemCells.h"
#include "item/ItemHelper.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"

namespace item {

namespace detail_UnitItem {
// Null stands for an unloaded table as well as for an unknown id, so callers need a single check.
const config::Item* Row(std::int32_t id) {
  const auto& table = config::ItemTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}
std::string NumText(const config::Item& row, std::int64_t count) { return player::UITextHelper::GetItemNum(row, count); }
}  // namespace detail_UnitItem

void UnitItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<UnitItem>(); });
}

void UnitItem::InstallItemCells() {
  ItemCells& cells = ItemCells::Get();
  cells.urls[ItemCellKind::Item] = "ui://Common/Unit_Item";
  cells.urls[ItemCellKind::Role] = "ui://Common/Unit_Role";
  // Lets code that knows only IItemCell reach the cell behind a component; a component that is no
  // UnitItem gives null.
  cells.cellOf = [](platform::GComponent* c) -> IItemCell* { return dynamic_cast<UnitItem*>(c); };
}

void UnitItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("bg", bg, "GLoader");
  f.Control("icon", icon, "GLoader");
  f.Control("num", num, "GTextField");
  f.Control("_txtRank", _txtRank, "GTextField");
  f.Controller("select", select);
  f.Controller("rank", rank);
  f.Controller("redDot", redDot);
  f.Controller("spcredDot", spcredDot);
  f.Controller("hasNum", hasNum);
  f.Controller("style", style);
  f.Controller("blank", blank);
  f.Controller("limit", limit);
  f.Controller("upgrade", upgrade);
  f.Controller("_prop", _prop);
  f.Control("race", race, "GLoader");
  f.Control("star", star, "GComponent");
  f.Control("vfx", vfx, "GLoader3D");
  f.Control("_equipNum", _equipNum, "GTextField");
  f.Control("_quality", _quality, "GComponent");
}

// The fields named in DescribeFields are bound here, and the setters rely on it having run.
void UnitItem::ConstructFromXML() { ui::UIControlBinding::BindFields(this, this); }

void UnitItem::SetInfo(const ItemWrapInfo& info) {
  const config::Item* row = info.ItemConfig();
  // Without a row the cell stays as it was, itemId included; the id overload instead still shows
  // its count.
  if (!row) return;
  std::string text = detail_UnitItem::NumText(*row, info.Num());
  // A range is written as two texts joined by "~"; equal bounds give just one.
  if (info.MaxNum() != info.Num()) text += "~" + detail_UnitItem::NumText(*row, info.MaxNum());
  SetNum(text);
  // Counts 0 and 1 select the page without a number. The unsigned cast turns a negative count into
  // a huge one, so -1 selects the page with a number.
  SetHasNum(static_cast<std::uint64_t>(info.Num()) > 1);
  // Set before SetStyle and SetLimit, which both look rows up by itemId.
  itemId = info.ID();
  // The value's own row: an equipment or gem value's id is its equipment's or gem's, not an item's,
  // so the row of that id would be another item's (equipment 1 is the diamond's id).
  SetStyle(*row);
  SetIcon(row->Icon);
  // Comes after SetStyle, so the rank from the row's quality replaces the one that the Hero style
  // sets from its stars.
  SetRank(row->Quality < 1 ? 0 : ItemHelper::GetQualityToRank(row->Quality));
  SetLimit();
  OnSetInfo(info);
  // The page count is tested first because page 1 does not exist in every layout.
  if (_prop && _prop->PageCount() > 1) _prop->SetSelectedIndex(row->Prop > 0 ? 1 : 0);
}

// Shows the plain count without a range and leaves hasNum alone. itemId is set first because
// SetStyle() finds its row through it.
void UnitItem::SetInfo(std::int32_t id, std::int64_t count) {
  itemId = id;
  SetNum(std::to_string(count));
  const config::Item* row = detail_UnitItem::Row(id);
  SetStyle();
  if (!row) return;  // an id without a row shows its count only
  SetRank(row->Quality);
  SetLimit();
  SetIcon(row->Icon);
  if (_prop && _prop->PageCount() > 1) _prop->SetSelectedIndex(row->Prop > 0 ? 1 : 0);
}

// The pages run against the flag: 0 is with a number, 1 without.
void UnitItem::SetHasNum(bool value) { platform::uitk::SelectPage(hasNum, value ? 0 : 1); }

void UnitItem::SetNum(const std::string& text) {
  if (!num) return;
  // A lone "1" is blanked. The test is on the whole text, so "1/5" stays visible.
  num->SetText(text == "1" ? std::string() : text);
  num->SetVisible(true);
}

void UnitItem::SetNum(std::int32_t value, std::int32_t max) { SetNum(core::CompositeFormat::Format("{0}/{1}", value, max)); }

void UnitItem::SetIcon(const std::string& url) {
  if (icon) icon->SetUrl(url);
}

void UnitItem::SetRank(std::int32_t value) {
  // The background number is the rank plus 2: rank 0 formats the url with 2, rank 3 with 5.
  if (bg) bg->SetUrl(core::CompositeFormat::Format(config::ClientParameterTable::ItemBgFormat, value + 2));
  platform::uitk::SelectPage(rank, value);
  if (vfx) vfx->SetUrl(ItemHelper::GetRankVFX(value));
}

void UnitItem::SetSelected(std::int32_t value) { platform::uitk::SelectPage(select, value); }

// The rank page goes back to 0 for either value, so a cell that is filled again needs SetRank
// afterwards.
void UnitItem::SetBlank(bool value) {
  platform::uitk::SelectPage(blank, value ? 0 : 1);
  platform::uitk::SelectPage(rank, 0);
}

void UnitItem::SetRedPoint(std::int32_t value) { platform::uitk::SelectPage(redDot, value); }
void UnitItem::SetSpcRedPoint(std::int32_t value) { platform::uitk::SelectPage(spcredDot, value); }
void UnitItem::SetGemCanUpgrade(std::int32_t value) { platform::uitk::SelectPage(upgrade, value); }

void UnitItem::SetLimit() {
  const config::Item* row = detail_UnitItem::Row(itemId);
  // Looks the row up by itemId, so the id must be current. Only a Limit of exactly 1 selects page
  // 1.
  if (row && limit && limit->PageCount() > 1) limit->SetSelectedIndex(row->Limit == 1 ? 1 : 0);
}

void UnitItem::SetStars(std::int32_t stars) {
  if (auto* row = dynamic_cast<IStarQuality*>(star)) row->SetStar(stars, 0, -1, 0, 0);
}

void UnitItem::SetRaceIcon(std::int32_t raceValue, bool visible) {
  if (!race) return;
  race->SetVisible(visible);
  // A hidden icon also loses its url, so no earlier race picture stays behind in a reused cell.
  race->SetUrl(visible ? core::CompositeFormat::Format(config::ClientParameterTable::HeroRaceIconFormat, raceValue)
                       : std::string());
}

// ShowValues holds the race first and the stars second: {3, 5} gives race 3 with 5 stars, {3} race
// 3 with 0 stars, and an empty list 0 stars and no race icon.
void UnitItem::SetStarAndRace(const config::Item& row) {
  SetStars(row.ShowValues.size() >= 2 ? row.ShowValues[1] : 0);
  const std::int32_t raceValue = row.ShowValues.empty() ? 0 : row.ShowValues[0];
  SetRaceIcon(raceValue, !row.ShowValues.empty() && raceValue != 0);
}

void UnitItem::SetGemStageNum(platform::GTextField* text, std::int32_t stage) {
  if (!text) return;
  // A stage below 1 clears the text, so a reused cell does not keep the previous gem's stage.
  text->SetText(stage < 1 ? std::string() : player::UITextHelper::GetStr("GemStage", stage));
}

void UnitItem::SetStyle() {
  if (const config::Item* row = detail_UnitItem::Row(itemId)) SetStyle(*row);
}

// Each case fills its own parts and sets the page to select at the end; a style without a case
// ends on page 0. Parts that a case does not touch keep their earlier content.
void UnitItem::SetStyle(const config::Item& itemRow) {
  const config::Item* row = &itemRow;
  auto quality = [this](std::int32_t value) {
    // A cell without a _quality component passes a null controller on to SelectPage.
    platform::Controller* c = _quality ? _quality->GetController("rank") : nullptr;
    platform::uitk::SelectPage(c, value);
  };
  int page = 0;
  switch (row->Style) {
    case config::ItemStyle::StarItem:
      SetStars(row->ShowValues.size() >= 2 ? row->ShowValues[1] : 0);
      page = 3;
      break;
    case config::ItemStyle::Piece:
      // A cell made for pieces needs none of the shared page's stars or race, so it stays on page
      // 0. The role and equipment checks below work the same way.
      if (IsPieceCell()) break;
      SetStarAndRace(*row);
      page = 1;
      break;
    case config::ItemStyle::Hero: {
      if (IsRoleCell()) break;
      SetStars(row->Value2);
      // Value2 is the star count here and Value1 the hero's id. Stars and rank are set before the
      // hero lookup, so they change even when no hero row is found.
      SetRank(ItemHelper::GetQualityToRank(ItemHelper::GetQualityFromStar(row->Value2)));
      const auto& heroes = config::HeroTable::Instance();
      const config::Hero* hero = heroes.IsLoaded() ? heroes.Get(row->Value1) : nullptr;
      if (!hero) return;  // no hero row: the previous style page stays
      const auto heroRace = static_cast<std::int32_t>(hero->Race);
      SetRaceIcon(heroRace, heroRace != 0);
      page = 5;
      break;
    }
    case config::ItemStyle::Equip:
      if (IsEquipCell()) break;
      SetStarAndRace(*row);
      page = 4;
      break;
    case config::ItemStyle::HeroCard:
      SetStarAndRace(*row);
      page = 2;
      break;
    case config::ItemStyle::Relic:
      // Only relic pieces leave page 0. SetInfo has already called SetHasNum, so the page selected
      // here is the one that holds, even for a count of 1.
      if (row->Type == pbproto::ItemType::ItemRelicPiece) {
        platform::uitk::SelectPage(hasNum, 0);
        SetRaceIcon(0, false);
        page = 1;
      }
      break;
    case config::ItemStyle::Skin:
      SetStarAndRace(*row);
      page = 6;
      break;
    case config::ItemStyle::Gem: {
      // Unlike the other dedicated cells, a gem cell skips just the stage text and still takes
      // page 7.
      if (!IsGemStoneCell()) {
        const auto& gems = config::GemstoneTable::Instance();
        const config::Gemstone* gem = gems.IsLoaded() ? gems.Get(row->Value1) : nullptr;
        SetGemStageNum(_txtRank, gem ? gem->Stage : 0);
      }
      page = 7;
      break;
    }
    case config::ItemStyle::Accessory: {
      const auto& parts = config::AccessoryTable::Instance();
      // Found by itemId rather than by a value of the row, so itemId must be set before the call.
      // Without a part the texts stay, but page 8 is still selected.
      if (const config::Accessory* part = parts.IsLoaded() ? parts.Get(itemId) : nullptr) {
        if (_equipNum) _equipNum->SetText(player::UITextHelper::GetStr("PartStage", part->Stage));
        quality(part->Grade);
      }
      page = 8;
      break;
    }
    case config::ItemStyle::AccessoryItem:
      quality(row->Value2);
      page = 9;
      break;
    case config::ItemStyle::Beauty:
      quality(row->Value2);
      page = 10;
      break;
    default:
      break;
  }
  if (style) style->SetSelectedIndex(page);
}

void UnitItem::SetClickDefault(bool enabled) {
  SetClickEnable(enabled, [](UnitItem& cell) {
    // itemId is read when the click comes, so a cell refilled since then shows the tip of its
    // present item.
    if (core::GameAgent* agent = core::GameAgent::Default()) ItemHelper::ClickItemTip(*agent, cell.itemId);
  });
}

void UnitItem::SetClickEnable(bool enabled, ClickAction click) {
  _customClickAction = std::move(click);
  // The old listener goes before a new one is added, so repeated calls leave at most one; 0 means
  // none is attached. The action is stored even when clicks are disabled.
  if (clickListener_ != 0) {
    OnClick().Remove(clickListener_);
    clickListener_ = 0;
  }
  if (!enabled) return;
  clickListener_ = OnClick().Add([this](platform::EventContext&) {
    if (_customClickAction) {
      // Run from a copy: the action may call SetClickEnable, which would replace the stored
      // function while it is running.
      ClickAction action = _customClickAction;
      action(*this);
    }
  });
}

void UnitItem::SetPressEnable(bool enabled, PressAction onPress) {
  if (touchBeginListener_ != 0) OnTouchBegin().Remove(touchBeginListener_);
  if (touchEndListener_ != 0) OnTouchEnd().Remove(touchEndListener_);
  touchBeginListener_ = touchEndListener_ = 0;
  if (!enabled) {
    EndPress();  // a press held now is released to the handler that saw it start
    // A timer still counting finds this false and starts no press.
    _touchBegan = false;
    _customPressAction = std::move(onPress);
    return;
  }
  _customPressAction = std::move(onPress);
  touchBeginListener_ = OnTouchBegin().Add([this](platform::EventContext& context) {
    _touchBegan = true;
    // A new touch restarts the wait, so no more than one timer is pending.
    if (pressTimer_) pressTimer_->Cancel();
    std::weak_ptr<platform::GObject> alive = weak_from_this();
    platform::GObject* sender = context.sender;
    // Where the finger went down, copied now: handlers place their bubbles there.
    const int* touchId = std::any_cast<int>(&context.data);
    const auto [x, y] = platform::Stage::Inst().TouchPosition(touchId ? *touchId : 0);
    // A touch released after 0.1 s produces no press. One held for 0.5 s calls the action with
    // isPress true at 0.2 s and again with false on release.
    pressTimer_ = platform::Timers::CallLater(0.2, [this, alive, sender, x, y] {
      // The timer can outlive the cell, so alive is tested before any member is read.
      if (alive.expired() || !_touchBegan) return;
      _pressEvent = std::make_shared<PressEvent>();
      _pressEvent->sender = sender;
      _pressEvent->posX = x;
      _pressEvent->posY = y;
      _pressEvent->isPress = true;
      if (_customPressAction) {
        PressAction action = _customPressAction;
        action(*this, *_pressEvent);
      }
    });
  });
  touchEndListener_ = OnTouchEnd().Add([this](platform::EventContext&) {
    _touchBegan = false;
    EndPress();
  });
}

void UnitItem::EndPress() {
  if (!_pressEvent) return;
  // Moved out before the action runs: a nested EndPress then finds no press and reports nothing
  // twice, while the local pointer keeps the event alive during the call.
  std::shared_ptr<PressEvent> press = std::move(_pressEvent);
  press->isPress = false;
  if (_customPressAction) {
    PressAction action = _customPressAction;
    action(*this, *press);
  }
}

// ---- UnitItemHelper ----

std::string UnitItemHelper::GetItemComponentUrl(std::int32_t id) {
  const config::Item* row = detail_UnitItem::Row(id);
  // An unknown id gives an empty url, which SetItemProvider takes as a sign to use the list's
  // default item.
  return row ? GetItemComponentUrl(row->Style) : std::string();
}

// Styles without a component of their own share Unit_Item, where SetStyle tells them apart by
// page.
std::string UnitItemHelper::GetItemComponentUrl(config::ItemStyle itemType) {
  switch (itemType) {
    case config::ItemStyle::Piece:
      return "ui://Common/Unit_Piece";
    case config::ItemStyle::Hero:
      return "ui://Common/Unit_Role";
    case config::ItemStyle::Equip:
      return "ui://Common/Unit_Equip";
    case config::ItemStyle::Relic:
      return "ui://Common/Unit_TreasureItem";
    case config::ItemStyle::Gem:
      return "ui://Common/Unit_GemStone";
    default:
      return "ui://Common/Unit_Item";
  }
}

void UnitItemHelper::SetItemProvider(platform::GList& list, std::shared_ptr<const std::vector<ItemWrapInfo>> items) {
  platform::GList* target = &list;
  // The list owns this provider, so the raw pointer back to it stays valid, and the shared pointer
  // keeps the items alive for as long as the provider is set. An index outside the items falls
  // back to the default item.
  list.SetItemProvider([target, items = std::move(items)](int index) -> std::string {
    if (items && index >= 0 && static_cast<std::size_t>(index) < items->size()) {
      std::string url = GetItemComponentUrl((*items)[static_cast<std::size_t>(index)].ID());
      if (!url.empty()) return url;
    }
    return target->DefaultItem();
  });
}

}  // namespace item
