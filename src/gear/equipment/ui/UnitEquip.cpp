/*
 * Fills the equipment cells from an equipment record, a configured item or an artifact, and turns
 * clicks in the selection and exchange cells into callbacks or equip requests. The SetInfo
 * overloads meet in ShowWrap, which spreads a wrap over the icon, star, degree and race setters;
 * those setters choose controller pages and skip text or icon controls that were not bound. The
 * slot and select cells reuse all of this by also binding against their inner "equip" component.
 * UnitEquipCamp holds its own copy of the record, and Assign has to run before its state setters,
 * because SetIsSelf reads the record and the force worked out there.
 */
#include "gear/equipment/ui/UnitEquip.h"

#include "config/ArtifactTable.h"
#include "config/EquipTable.h"
#include "config/HeroTable.h"
#include "config/ItemTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "data/params/Gear.h"
#include "data/params/GearArtifacts.h"
#include "data/params/GearEquipment.h"
#include "gear/equipment/EquipHelper.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/UnitStarQuality.h"
#include "net/messages/artifact.pb.h"
#include "net/messages/equip.pb.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace gear {

namespace detail_UnitEquip {
// Makes the factory build a T for the package item at this url, so the dynamic casts to the cell
// types succeed on created objects.
template <class T>
void RegisterAt(const char* url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<T>(); });
}
// Null both for an unknown id and while the table is not loaded, so one null test covers both
// cases for callers.
const config::Equip* EquipRow(std::int32_t id) {
  const auto& table = config::EquipTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}
// Runs the view's field list against one of the owner's children, which lets a cell reach controls
// nested one level down. Nothing happens if the child does not exist.
void BindInside(ui::IBindable* view, platform::GComponent* owner, const char* child) {
  if (platform::GObject* inner = owner->GetChild(child)) ui::UIControlBinding::BindFields(view, inner);
}
}  // namespace detail_UnitEquip

// Has to run before any of these package items is created; an object built earlier does not turn
// into the registered cell type.
void RegisterEquipCells() {
  using detail_UnitEquip::RegisterAt;
  RegisterAt<UnitEquip>("ui://Common/Unit_Equip");
  RegisterAt<UnitEquipSlot>("ui://Common/Unit_EquipSlot");
  RegisterAt<UnitEquipSelect>("ui://Common/Unit_EquipSelect");
  RegisterAt<UnitEquipCamp>("ui://Common/Unit_EquipCamp");
}

// ---- UnitEquip ----

void UnitEquip::DescribeFields(ui::BindFieldList& f) {
  f.Control("item", item, "GComponent");
  f.Controller("hasInfoTip", hasInfoTip);
  f.Controller("equipType", equipType);
  f.Controller("hasRace", hasRace);
  f.Controller("degree", degree);
  f.Control("raceIcon", raceIcon, "GLoader");
  f.Control("stars", stars, "UnitStarQuality");
  f.Controller("hasStar", hasStar);
  f.Control("head", head, "GLoader");
  f.Controller("altar", altar);
  f.Control("equiplevel", equiplevel, "GTextField");
  f.Control("races", races, "GComponent");
  item::UnitItem::DescribeFields(f);
}

// The cell is bound first and its "item" child second. Hiding the count comes last because
// SetHasNum passes over a control that is still unbound.
void UnitEquip::ConstructFromXML() {
  item::UnitItem::ConstructFromXML();
  detail_UnitEquip::BindInside(this, this, "item");
  SetHasNum(false);
}

void UnitEquip::SetHasNum(bool value) {
  if (_equipNum) _equipNum->SetVisible(value);
}

void UnitEquip::SetNum(const std::string& text) {
  if (_equipNum) _equipNum->SetText(text);
}

// Common part of both SetInfo overloads. It leaves the altar mark and the count's visibility
// alone, so callers settle those themselves. A wrap without a record gets step 0, which selects
// the degree controller's page 0.
void UnitEquip::ShowWrap(const EquipWrapInfo& info, std::int32_t heroRace) {
  SetNum(core::CompositeFormat::Format("x{0}", info.Num()));
  SetIcon(info.Icon().value_or(std::string()));
  SetRank(info.Quality());
  SetStar(info.Star());
  SetDegree(info.Info() ? info.Info()->Step() : 0);
  SetRace(info.WordRaces(), heroRace);
}

// Without an agent the race falls back to -1 and the altar icon to the empty string, so the piece
// itself can still be drawn.
void UnitEquip::SetInfo(const EquipWrapInfo& info) {
  core::GameAgent* agent = core::GameAgent::Default();
  ShowWrap(info, agent ? hero::HomeHeroHelper::GetHeroRace(*agent, info.OwnerUID()) : -1);
  SetAltarIcon(agent ? info.GetAltarHeroIcon(*agent) : std::string());
}

void UnitEquip::SetInfo(const EquipWrapInfo& equipInfo, const hero::HeroWrapInfo& heroInfo) {
  // The race comes from the hero's configured id and needs no agent, so the hero does not have to
  // be among the player's own.
  ShowWrap(equipInfo, hero::HomeHeroHelper::GetHeroRace(heroInfo.ID()));
  SetAltarIcon(std::string());
}

void UnitEquip::ShowEquip(const std::string& equipUid, bool showNum) {
  core::GameAgent* agent = core::GameAgent::Default();
  const pbproto::EquipInfo* info = agent ? EquipHelper::GetInfo(*agent, equipUid) : nullptr;
  // An unknown uid leaves the cell showing whatever it showed before.
  if (!info) return;
  SetInfo(EquipWrapInfo(info, std::nullopt));
  SetHasNum(showNum);
}

void UnitEquip::ShowOtherEquip(const pbproto::EquipInfo& equip, const hero::HeroWrapInfo& hero) {
  SetInfo(EquipWrapInfo(&equip, std::nullopt), hero);
  SetHasNum(false);
}

// Takes the first case that fits: an actual equipment record, a configured item of equipment type,
// or anything else. No wearer is known in any of them, so the race setters get -1 as hero race.
void UnitEquip::OnSetInfo(const item::ItemWrapInfo& wrapInfo) {
  if (auto record = wrapInfo.GetInfo<pbproto::EquipInfo>()) {
    if (const config::Equip* row = detail_UnitEquip::EquipRow(record->EquipID)) {
      SetDegree(record->Step());
      SetStar(row->Star);
      SetRace(EquipHelper::GetWordRaces(record.get()), -1);
    }
    // Returns even when the record's row is missing, so a record is never read as a plain
    // configured item.
    return;
  }
  const config::Item* row = wrapInfo.ItemConfig();
  if (row && row->Type == pbproto::ItemType::ItemEquip) {
    // For an equipment item Value1 is the id of the equipment row, which supplies the star.
    if (const config::Equip* equip = detail_UnitEquip::EquipRow(row->Value1)) SetStar(equip->Star);
    const std::int32_t race = row->ShowValues.empty() ? 0 : row->ShowValues[0];
    // Values below 1 become -1, which hides the mark. ShowValues {3} shows race 3, while an empty
    // list gives 0, then -1, and shows nothing.
    SetRace(race < 1 ? -1 : race, -1);
    return;
  }
  // Cells may be refilled with another item, so marks left by an earlier piece of equipment are
  // cleared here.
  SetRace(std::nullopt, -1);
  SetStar(0);
}

// Shows the hero's artifact icon only with a record whose Star is 0 or more and a row for heroId;
// otherwise the base icon appears. The remaining calls clear the count text, rank, star, race and
// altar mark, which an artifact does not use here.
void UnitEquip::SetArtifactInfo(const pbproto::ArtifactInfo* info, std::int32_t heroId) {
  SetNum(std::string());
  const auto& table = config::ArtifactTable::Instance();
  const config::Artifact* row = info && info->Star >= 0 && table.IsLoaded() ? table.Get(heroId) : nullptr;
  SetIcon(row ? row->Icon : config::ClientParameterTable::ArtifactBaseIcon);
  SetRank(0);
  SetStar(0);
  SetRace(std::nullopt, -1);
  SetAltarIcon(std::string());
}

void UnitEquip::SetStar(std::int32_t value) {
  platform::uitk::SelectPage(hasStar, value > 0 ? 1 : 0);
  if (stars) stars->SetStar(value, 0, -1, 0, 0);
}

void UnitEquip::SetDegree(std::int32_t step) {
  platform::uitk::SelectPage(degree, step > 0 ? 1 : 0);
  if (equiplevel) equiplevel->SetText(player::UITextHelper::GetStr("RelicLv", step));
}

// The hasRace pages are 0 for no mark, 1 for a single race that is not active, 2 for a single
// active one and 3 for several. A one-element list goes to the single-race overload, the only one
// that compares with heroRace.
void UnitEquip::SetRace(const std::optional<std::vector<std::int32_t>>& raceTypes, std::int32_t heroRace) {
  if (!raceTypes || raceTypes->empty()) {
    platform::uitk::SelectPage(hasRace, 0);
    return;
  }
  if (raceTypes->size() == 1) {
    SetRace(raceTypes->front(), heroRace);
    return;
  }
  platform::uitk::SelectPage(hasRace, 3);
  if (!races) return;
  // The page number is the number of races and the slots count from 0. For {2, 5} page 2 is
  // selected, word_slot0 gets the icon of race 2 and word_slot1 that of race 5. Slots the
  // component lacks are skipped.
  platform::uitk::SelectPage(races->GetController("enchantment"), static_cast<int>(raceTypes->size()));
  for (std::size_t i = 0; i < raceTypes->size(); ++i) {
    auto* loader = dynamic_cast<platform::GLoader*>(
        races->GetChild(core::CompositeFormat::Format("word_slot{0}", static_cast<std::int32_t>(i))));
    if (loader) {
      loader->SetUrl(core::CompositeFormat::Format(config::ClientParameterTable::EquipRaceIconFormat2, (*raceTypes)[i]));
    }
  }
}

void UnitEquip::SetRace(std::int32_t raceType, std::int32_t heroRace) {
  // A negative race means no mark. The icon url is left as it was, because page 0 is selected
  // instead.
  if (raceType < 0) {
    platform::uitk::SelectPage(hasRace, 0);
    return;
  }
  platform::uitk::SelectPage(hasRace, EquipHelper::IsActiveWordByRaceType(raceType, heroRace) ? 2 : 1);
  if (raceIcon) raceIcon->SetUrl(core::CompositeFormat::Format(config::ClientParameterTable::EquipRaceIconFormat, raceType));
}

void UnitEquip::SetAltarIcon(const std::string& icon) {
  // The page alone follows an empty icon; the head loader keeps its last url until a new one
  // arrives.
  platform::uitk::SelectPage(altar, icon.empty() ? 0 : 1);
  if (!icon.empty() && head) head->SetUrl(icon);
}

void UnitEquip::SetEquipType(std::int32_t t) {
  EqupType = t;
  platform::uitk::SelectPage(equipType, t);
}

// ---- UnitEquipSlot ----

void UnitEquipSlot::DescribeFields(ui::BindFieldList& f) {
  f.Control("equip", equip, "GComponent");
  f.Controller("hasEquip", hasEquip);
  f.Controller("slotEquipType", slotEquipType);
  f.Controller("slotRedDot", slotRedDot);
  // The base fields are listed too, so binding against the inner "equip" component can also supply
  // the star, race and degree controls.
  UnitEquip::DescribeFields(f);
}

void UnitEquipSlot::ConstructFromXML() {
  UnitEquip::ConstructFromXML();
  detail_UnitEquip::BindInside(this, this, "equip");
}

// Stores into the same EqupType as SetEquipType but drives the slot's own controller, so the type
// page of the piece is not touched.
void UnitEquipSlot::SetSlotType(std::int32_t t) {
  EqupType = t;
  platform::uitk::SelectPage(slotEquipType, t);
}

void UnitEquipSlot::SetHasEquip(bool value) { platform::uitk::SelectPage(hasEquip, value ? 1 : 0); }
void UnitEquipSlot::SetSlotRedDot(bool value) { platform::uitk::SelectPage(slotRedDot, value ? 1 : 0); }

// The hero uid goes into the wrap, and SetInfo takes the race to match from the wrap's owner. An
// unknown uid changes nothing. The hasEquip page is not switched here; that is left to
// SetHasEquip.
void UnitEquipSlot::ShowEquip(const std::string& equipUid, const std::string& heroUid) {
  core::GameAgent* agent = core::GameAgent::Default();
  const pbproto::EquipInfo* info = agent ? EquipHelper::GetInfo(*agent, equipUid) : nullptr;
  if (!info) return;
  SetInfo(EquipWrapInfo(info, heroUid));
  SetHasNum(false);
}

// ---- UnitEquipSelect ----

void UnitEquipSelect::DescribeFields(ui::BindFieldList& f) {
  f.Control("equip", equip, "GComponent");
  f.Control("reduceBtn", reduceBtn, "GButton");
  f.Control("lockBtn", lockBtn, "GButton");
  f.Controller("lockState", lockState);
  f.Controller("hasReduce", hasReduce);
  UnitEquip::DescribeFields(f);
}

void UnitEquipSelect::ConstructFromXML() {
  UnitEquip::ConstructFromXML();
  detail_UnitEquip::BindInside(this, this, "equip");
}

void UnitEquipSelect::SetLockState(std::int32_t show) { platform::uitk::SelectPage(lockState, show); }

// The pages run opposite to the flag: locked selects 0 and unlocked selects 1.
void UnitEquipSelect::SetLockShow(bool isLock) {
  if (lockBtn) platform::uitk::SelectPage(lockBtn->GetController("lockShow"), isLock ? 0 : 1);
}

void UnitEquipSelect::SetHasReduceBtn(bool value) { platform::uitk::SelectPage(hasReduce, value ? 1 : 0); }

void UnitEquipSelect::SetHasReduceBtnCallback(CellAction action) {
  onReduceClick = std::move(action);
  // If the button is not bound the action is still stored, and the flag stays false so that a
  // later call can attach the handler. Once attached, later calls only swap the stored action.
  if (reduceBound_ || !reduceBtn) return;
  reduceBound_ = true;
  reduceBtn->OnClick().Add([this](platform::EventContext&) {
    // Calls a copy, since the action may set a new callback on this cell and would otherwise
    // replace the function object while it runs. An empty action makes the click do nothing.
    if (CellAction call = onReduceClick) call(*this);
  });
}

void UnitEquipSelect::SetCallback(CellAction action) {
  onClick = std::move(action);
  // Same scheme as the reduce button, with the click taken from the whole inner "equip" component.
  if (clickBound_ || !equip) return;
  clickBound_ = true;
  equip->OnClick().Add([this](platform::EventContext&) {
    if (CellAction call = onClick) call(*this);
  });
}

// ---- UnitEquipCamp ----

void UnitEquipCamp::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", state);
  f.Controller("type", type);
  f.Controller("own", own);
  f.Control("name", name, "GTextField");
  f.Control("num", num, "GTextField");
  f.Control("item", item, "UnitEquipSlot");
  f.Wrap("exchangeBtn", exchangeBtn);
  f.Control("takeOffBtn", takeOffBtn, "GButton");
  f.Control("heroIcon", heroIcon, "GLoader");
  f.Control("heroName", heroName, "GTextField");
  f.Control("emptyDesc", emptyDesc, "GTextField");
}

void UnitEquipCamp::ConstructFromXML() { ui::UIControlBinding::BindFields(this, this); }

// The order matters: the wrap is built on the address of the row's own copy, so the copy must
// exist first, and ShowNum needs both the wrap and raceType. Replace equipInfo and wrapInfo
// together, or the wrap would refer to a record that has been released.
void UnitEquipCamp::Assign(const std::string& uid, const pbproto::EquipInfo* info, std::int64_t equiped) {
  heroUid = uid;
  equipedForce = equiped;
  equipInfo = info ? std::make_shared<const pbproto::EquipInfo>(*info) : nullptr;
  wrapInfo = equipInfo ? EquipWrapInfo(equipInfo.get(), std::nullopt) : EquipWrapInfo();
  core::GameAgent* agent = core::GameAgent::Default();
  raceType = agent ? hero::HomeHeroHelper::GetHeroRace(*agent, heroUid) : -1;
  Init();
  ShowEquipItem();
  ShowNum();
}

void UnitEquipCamp::Init() {
  if (exchangeBtn) {
    if (platform::EventListener* click = exchangeBtn->onClick()) {
      // Assign runs Init each time, so old handlers are cleared first; otherwise a reused row
      // would send one request per earlier Assign. Listeners added from outside are dropped as
      // well.
      click->Clear();
      click->Add([this](platform::EventContext&) { ClickExchange(); });
    }
  }
  if (takeOffBtn) {
    takeOffBtn->OnClick().Clear();
    takeOffBtn->OnClick().Add([this](platform::EventContext&) { ClickTakeOff(); });
  }
}

void UnitEquipCamp::Show() {
  ShowEquipItem();
  ShowNum();
}

void UnitEquipCamp::ShowEquipItem() {
  if (!equipInfo) return;
  if (item) {
    item->SetInfo(wrapInfo);
    item->SetSlotType(wrapInfo.EquipType());
  }
  const config::Equip* row = detail_UnitEquip::EquipRow(equipInfo->EquipID);
  if (name) name->SetText(row ? row->Name : std::string());
}

void UnitEquipCamp::ShowNum() {
  if (!equipInfo) return;
  // The power depends on the hero's race as well as on the piece. It is kept in force for the
  // comparison in SetIsSelf.
  force = EquipHelper::GetEquipAllForce(wrapInfo, wrapInfo.WordList(), raceType);
  if (num) num->SetText(player::UITextHelper::GetFight(force));
}

void UnitEquipCamp::SetEquipState(bool isEquip) {
  platform::uitk::SelectPage(state, isEquip ? 1 : 0);
  if (item) item->SetHasEquip(isEquip);
}

// Type page 2 marks the hero's own piece, 1 a piece that is worn or flagged as equipped, 0 a free
// one. A piece worn by someone else gives type 1 and own 1; an unworn piece with isEquip set gives
// type 1 and own 0.
void UnitEquipCamp::SetIsSelf(bool isSelf, bool isEquip) {
  const bool worn = equipInfo && !equipInfo->Owner.empty();
  platform::uitk::SelectPage(type, isSelf ? 2 : (worn || isEquip) ? 1 : 0);
  platform::uitk::SelectPage(own, !isSelf && worn ? 1 : 0);
  if (worn) {
    core::GameAgent* agent = core::GameAgent::Default();
    const pbproto::HeroInfo* wearer = agent ? hero::HomeHeroHelper::GetHeroInfo(*agent, equipInfo->Owner) : nullptr;
    const auto& heroes = config::HeroTable::Instance();
    // A wearer that cannot be found, or has no row, clears the name and icon instead of leaving
    // those of an earlier wearer.
    const config::Hero* row = wearer && heroes.IsLoaded() ? heroes.Get(wearer->HeroID) : nullptr;
    if (heroName) heroName->SetText(row ? row->Name : std::string());
    if (heroIcon) heroIcon->SetUrl(row ? row->Icon : std::string());
  }
  // The mode is on only if this piece is strictly stronger than the equipped one: 510 against 500
  // turns it on, 500 against 500 does not.
  if (exchangeBtn) exchangeBtn->SetMode(equipedForce < force);
}

void UnitEquipCamp::SetSlot(std::int32_t equipType) {
  if (item) item->SetSlotType(equipType);
  if (emptyDesc) {
    emptyDesc->SetText(player::UITextHelper::GetStr("EquipExSlotEmpty", player::UITextHelper::GetEquipTypeName(equipType)));
  }
}

void UnitEquipCamp::ClickTakeOff() {
  core::GameAgent* agent = core::GameAgent::Default();
  // An unworn piece has nobody to take it off, so no request is sent. Owner is read from the copy
  // made in Assign.
  if (!agent || !equipInfo || equipInfo->Owner.empty()) return;
  EquipHelper::EquipTakeOff(*agent, equipInfo->Owner, equipInfo->EquipUid);
}

void UnitEquipCamp::ClickExchange() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || heroUid.empty() || !equipInfo) return;
  // Only sends the request; the row is not redrawn here.
  EquipHelper::EquipPutOn(*agent, heroUid, equipInfo->EquipUid);
}

}  // namespace gear
