/*
 * Fills the detail of one piece of equipment from live data and keeps it current while the dialog
 * is visible. Both Assign overloads record which piece to show and end in Refresh, which gathers
 * the wrap, the words and the wearer's race before writing them to the controls. The list
 * renderers installed by InitComponent read those same members by index, so a member must be
 * filled before its list gets a new item count. The button handlers work on the copied record or
 * the stored uid, start a request or another screen, and then close this one.
 */
#include "gear/equipment/ui/EquipDetailDialog.h"

#include <algorithm>

#include "battle/units/HeroHelper.h"
#include "config/EquipTable.h"
#include "config/EquipWordCostTable.h"
#include "config/EquipWordPriorityTable.h"
#include "config/EquipWordTable.h"
#include "config/HeroTable.h"
#include "config/ItemTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "data/params/GearEquipment.h"
#include "gear/equipment/EquipData.h"
#include "gear/equipment/EquipHelper.h"
#include "gear/equipment/ui/EquipAwakenWidgets.h"
#include "gear/equipment/ui/EquipExchangeDialog.h"
#include "gear/equipment/ui/UnitEquip.h"
#include "hero/data/HomeHeroHelper.h"
#include "item/ItemData.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace gear {

namespace detail_EquipDetailDialog {
// Ignores a missing controller and an index outside its pages, so a layout with fewer pages simply
// stays where it is. With three pages, 2 is selected and 3 changes nothing.
void SelectIfPage(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}
}  // namespace detail_EquipDetailDialog

// Refresh reads the equipment and word tables synchronously, so they are loaded before the dialog
// is used. The item and hero tables are not requested here; Refresh tests whether they are loaded
// and falls back to equip id 0 or an empty name.
platform::Task<bool> EquipDetailDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::EquipTable, config::EquipWordTable, config::EquipWordPriorityTable,
                                        config::EquipWordCostTable>();
  co_return true;
}

void EquipDetailDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("widget", widget, "GComponent");
  f.Control("backBtn", backBtn, "GButton");
  f.Wrap("exchangeBtn", exchangeBtn);
  f.Wrap("forgeBtn", forgeBtn);
  f.Wrap("enchantmentBtn", enchantmentBtn);
  f.Control("takeOffBtn", takeOffBtn, "GButton");
  f.Controller("state", stateCtrl);
  f.Controller("activeEffect", activeEffect);
  f.Controller("race", race);
  f.Controller("rank", rank);
  f.Controller("isBubble", isBubble);
  f.Controller("altar", altar);
  f.Controller("awakening", awakening);
  f.Control("item", item, "UnitEquip");
  f.Control("list", list, "GList");
  f.Control("list2", list2, "GList");
  f.Control("list_race", list_race, "GList");
  f.Control("itemName", itemName, "GTextField");
  f.Control("itemScore", itemScore, "GTextField");
  f.Control("equipType", equipType, "GTextField");
  f.Control("altarText", altarText, "GTextField");
  f.Control("stageLevel", stageLevel, "GTextField");
  f.Control("effectRace", effectRace, "GLoader");
  f.Control("com_races", com_races, "GComponent");
  UIDialog::DescribeFields(f);
}

void EquipDetailDialog::InitComponent() {
  if (backBtn) backBtn->OnClick().Add([this](platform::EventContext&) { DoClose(); });
  if (list) {
    // The row is looked up when the cell is drawn, not when the renderer is installed. An index
    // past the end of attrDatas leaves the cell as it was.
    list->SetItemRenderer([this](int i, platform::GObject* obj) {
      if (!obj || !obj->AsCom() || i < 0 || static_cast<std::size_t>(i) >= attrDatas.size()) return;
      const player::AttrCell& cell = attrDatas[static_cast<std::size_t>(i)];
      if (auto* t = dynamic_cast<platform::GTextField*>(obj->AsCom()->GetChild("attr"))) t->SetText(cell.name);
      if (auto* t = dynamic_cast<platform::GTextField*>(obj->AsCom()->GetChild("num"))) {
        // Shows at most two decimals and drops trailing zeros: 12.50 becomes 12.5 and 12 stays 12.
        t->SetText(core::CompositeFormat::Format("{0:0.##}", cell.before.value));
      }
    });
  }
  if (list2) {
    list2->SetItemRenderer([this](int i, platform::GObject* obj) {
      auto* row = dynamic_cast<UnitEquipAwakenAttr*>(obj);
      if (!row || i < 0 || static_cast<std::size_t>(i) >= equipAwakeAttrs.size()) return;
      row->SetEquipAwakenAttr(equipAwakeAttrs[static_cast<std::size_t>(i)].ID,
                              equipAwakeAttrs[static_cast<std::size_t>(i)].Value);
    });
  }
  if (takeOffBtn) takeOffBtn->OnClick().Add([this](platform::EventContext&) { TakeOfflClicked(); });
  // A wrapped button may be unbound or lack a click event, so both are tested before listening.
  // The handler is moved into the listener, which owns it from then on.
  const auto tap = [](const std::shared_ptr<widget::ButtonWithRedDot>& b, std::function<void()> fn) {
    if (b && b->onClick()) b->onClick()->Add([fn = std::move(fn)](platform::EventContext&) { fn(); });
  };
  tap(forgeBtn, [this] { ForgeClicked(); });
  tap(exchangeBtn, [this] { ExchangeClicked(); });
  tap(enchantmentBtn, [this] { EnchantmentClicked(); });
  detail_EquipDetailDialog::SelectIfPage(stateCtrl, 0);
  if (list_race) {
    list_race->SetItemRenderer([this](int i, platform::GObject* obj) {
      platform::GComponent* row = obj ? obj->AsCom() : nullptr;
      if (!row || !wordList || i < 0 || static_cast<std::size_t>(i) >= wordList->size()) return;
      const config::EquipWord* word = (*wordList)[static_cast<std::size_t>(i)];
      if (!word) return;
      // Page 2 marks a word that works for the wearer's race, page 1 one that does not. The race
      // is the one stored by the last Refresh.
      detail_EquipDetailDialog::SelectIfPage(row->GetController("activeEffect"),
                                             EquipHelper::IsActiveWord(word, heroRace) ? 2 : 1);
      if (auto* t = dynamic_cast<platform::GTextField*>(row->GetChild("effectDesc"))) t->SetText(word->Desc);
    });
  }
}

void EquipDetailDialog::SetAsBubble(std::int32_t bubbleType, std::optional<item::PressEvent> press) {
  if (!widget) return;
  asBubble = bubbleType;
  pressEvent = press;
}

void EquipDetailDialog::Assign(const std::string& uid, bool isAltarView) {
  equipUID = uid;
  pressEvent.reset();
  isAltar = isAltarView;
  Refresh();
}

// Clearing equipUID is what sends Refresh down the item branch, the only place where itemID is
// read.
void EquipDetailDialog::Assign(std::int32_t id, bool isAltarView) {
  equipUID.reset();
  itemID = id;
  pressEvent.reset();
  isAltar = isAltarView;
  Refresh();
}

// Collects the data in locals first and touches no member or control until the lookup of an owned
// piece has succeeded, so a failed lookup cannot leave the view half updated.
void EquipDetailDialog::Refresh() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  std::string wearer;
  std::optional<EquipWordList> words;
  std::int32_t wearerRace = 0;
  std::shared_ptr<const pbproto::EquipInfo> record;
  EquipWrapInfo wrap;
  // Item form: the item's Value1 leads to the equipment row, so an item with Value1 41 shows equip
  // 41. An unloaded table or a missing item gives id 0. There is no record in this form, and
  // record stays null.
  if (!equipUID) {
    const auto& items = config::ItemTable::Instance();
    const config::Item* itemRow = items.IsLoaded() ? items.Get(itemID) : nullptr;
    const std::int32_t equipId = itemRow ? itemRow->Value1 : 0;
    const auto& equips = config::EquipTable::Instance();
    const config::Equip* row = equips.IsLoaded() ? equips.Get(equipId) : nullptr;
    const auto& wordTable = config::EquipWordTable::Instance();
    // Word 0 means the row brings no word. The list then stays unset, which the display code below
    // treats the same as an empty list.
    if (row && row->Word != 0 && wordTable.IsLoaded()) {
      if (const config::EquipWord* word = wordTable.GetRecord(row->Word)) words = EquipWordList{word};
    }
    wrap = EquipWrapInfo(equipId, 0, words);
  } else {
    const pbproto::EquipInfo* info = EquipHelper::GetInfo(*agent, *equipUID);
    if (!info) return;  // a piece removed meanwhile: the dialog stays as it was
    // The wrap is built from this copy and not from info. The copy is stored in held together with
    // wrapInfo, so it lives as long as the wrap is in use.
    record = std::make_shared<const pbproto::EquipInfo>(*info);
    wearer = record->Owner;
    // A piece nobody wears gets race -1, while the item form keeps 0. Either value is passed on
    // unchanged to the word and power calculations.
    wearerRace = wearer.empty() ? -1 : hero::HomeHeroHelper::GetHeroRace(*agent, wearer);
    wrap = EquipWrapInfo(record.get(), std::nullopt);
    words = wrap.WordList();
    // Only a bubble type of 0 is replaced, so a page chosen through SetAsBubble is kept. The 3 is
    // stored, and later refreshes select it again without repeating the check.
    if (asBubble == 0 && EquipHelper::ShowEnchantmentEnter(*agent, record.get())) asBubble = 3;
  }
  detail_EquipDetailDialog::SelectIfPage(isBubble, asBubble);
  // From here on the members describe the new piece. They are set before the lists below get their
  // counts, because the renderers read them.
  held = record;
  wrapInfo = wrap;
  wordList = words;
  heroRace = wearerRace;
  if (item) {
    item->SetInfo(wrapInfo);
    item->SetHasNum(false);
  }
  detail_EquipDetailDialog::SelectIfPage(altar, isAltar ? 1 : 0);
  // The two controllers number the altar view differently: it is page 1 of altar but page 2 of
  // state. The ordinary view is page 0 in both.
  detail_EquipDetailDialog::SelectIfPage(stateCtrl, isAltar ? 2 : 0);
  // The altar line names the wearer, so it is written only when there is one. If the hero or its
  // row cannot be found, the name and the icon are empty.
  if (isAltar && !wearer.empty()) {
    const pbproto::HeroInfo* hero = hero::HomeHeroHelper::GetHeroInfo(*agent, wearer);
    const auto& heroes = config::HeroTable::Instance();
    const config::Hero* heroRow = hero && heroes.IsLoaded() ? heroes.Get(hero->HeroID) : nullptr;
    if (altarText) altarText->SetText(player::UITextHelper::GetStr("EquipAltaring", heroRow ? heroRow->Name : std::string()));
    if (item) item->SetAltarIcon(heroRow ? heroRow->Icon : std::string());
  }
  attrDatas = EquipHelper::GetEquipAllAttrCell(wrapInfo);
  if (list) list->SetNumItems(static_cast<int>(attrDatas.size()));
  const config::Equip* row = wrapInfo.Config();
  detail_EquipDetailDialog::SelectIfPage(rank, wrapInfo.Quality());
  if (itemName) itemName->SetText(row ? row->Name : std::string());
  // The power is computed from the words and the wearer's race, so both have to be current at this
  // point.
  if (itemScore) itemScore->SetText(player::UITextHelper::GetFight(EquipHelper::GetEquipAllForce(wrapInfo, wordList, heroRace)));
  if (equipType) equipType->SetText(player::UITextHelper::GetEquipTypeName(wrapInfo.EquipType()));

  if (wordList && !wordList->empty()) {
    // One working word is enough for page 2. Page 1 means that there are words but none works for
    // this race, and page 0, chosen in the else branch, that there are no words.
    const bool active = std::any_of(wordList->begin(), wordList->end(),
                                    [&](const config::EquipWord* w) { return EquipHelper::IsActiveWord(w, heroRace); });
    detail_EquipDetailDialog::SelectIfPage(activeEffect, active ? 2 : 1);
    detail_EquipDetailDialog::SelectIfPage(race, wordList->size() >= 2 ? 1 : 0);
    if (list_race) {
      list_race->SetNumItems(static_cast<int>(wordList->size()));
      // Each word adds 95 to the height up to a limit of 210: one word gives 95, two give 190, and
      // three would give 285, so the limit applies from three words on.
      list_race->SetSize(list_race->Width(), std::min(static_cast<float>(wordList->size()) * 95.0f, 210.0f));
    }
    if (wordList->size() == 1) {
      if (effectRace && (*wordList)[0]) {
        effectRace->SetVisible(true);
        effectRace->SetUrl(EquipHelper::GetEquipHeroRaceIconUrl(static_cast<std::int32_t>((*wordList)[0]->Race)));
      }
    } else if (com_races) {
      // The page number equals the word count, and the slot names count from 0: three words select
      // page 3 and fill word_slot0 to word_slot2. A missing slot or a null word is skipped.
      detail_EquipDetailDialog::SelectIfPage(com_races->GetController("enchantment"), static_cast<int>(wordList->size()));
      for (std::size_t i = 0; i < wordList->size(); ++i) {
        auto* slot = dynamic_cast<platform::GLoader*>(com_races->GetChild("word_slot" + std::to_string(i)));
        if (slot && (*wordList)[i]) {
          slot->SetUrl(core::CompositeFormat::Format(config::ClientParameterTable::EquipRaceIconFormat2,
                                                     static_cast<std::int32_t>((*wordList)[i]->Race)));
        }
      }
    }
  } else {
    // The dialog can be assigned another piece while open, so the rows of the former piece have to
    // be cleared here.
    detail_EquipDetailDialog::SelectIfPage(activeEffect, 0);
    if (list_race) list_race->SetNumItems(0);
  }

  // Null in the item form, which makes all three SetMode calls below receive false and selects
  // awakening page 0.
  const pbproto::EquipInfo* info = held.get();
  if (forgeBtn)
    forgeBtn->SetMode(info &&
                      (EquipHelper::CheckCanUpEquip(*agent, info) || EquipHelper::CheckCurEquipCanAwakeUpgrade(*agent, info)));
  if (exchangeBtn) {
    // Passed only because the check requires it; just the returned flag is used here.
    const pbproto::EquipInfo* stronger = nullptr;
    exchangeBtn->SetMode(info && !info->Owner.empty() &&
                         EquipHelper::CheckHasHighEquip(*agent, info->Owner, wrapInfo.EquipType(), stronger, false));
  }
  if (enchantmentBtn) enchantmentBtn->SetMode(info && EquipHelper::CheckEnchantmentRedNum(*agent, info));

  if (info && !info->AwakeAttrList.empty()) {
    detail_EquipDetailDialog::SelectIfPage(awakening, 1);
    if (stageLevel) stageLevel->SetText(player::UITextHelper::GetStr("RelicLv", info->Step()));
    equipAwakeAttrs = EquipHelper::GetAllEquipAwakeSkillInfo(*agent, info->EquipUid);
    // Row order follows Index, whatever order the helper returns. The stable sort keeps entries
    // with equal Index in their returned order, and it must run before the list is given its
    // count.
    std::stable_sort(
        equipAwakeAttrs.begin(), equipAwakeAttrs.end(),
        [](const pbproto::EquipAwakeAttrInfo& a, const pbproto::EquipAwakeAttrInfo& b) { return a.Index < b.Index; });
    if (list2) list2->SetNumItems(static_cast<int>(equipAwakeAttrs.size()));
  } else {
    detail_EquipDetailDialog::SelectIfPage(awakening, 0);
  }
}

// Needs a worn piece: in the item form, or with no owner, nothing is sent and the dialog stays
// open. Owner and uid come from the copied record.
void EquipDetailDialog::TakeOfflClicked() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !held || held->Owner.empty()) return;
  EquipHelper::EquipTakeOff(*agent, held->Owner, held->EquipUid);
  Close();
}

void EquipDetailDialog::ForgeClicked() {
  if (!equipUID) return;
  // The uid is captured by value, because the callback may run after this dialog has closed.
  // ForgeClicked opens the host tab by name and leaves the choice of page to it.
  hero::OpenDialogAs<hero::IUidAssignDialog>("EquipTabWidget", [uid = *equipUID](hero::IUidAssignDialog& d) { d.Assign(uid); });
  Close();
}

void EquipDetailDialog::ExchangeClicked() {
  if (!held) return;
  if (isAltar) {
    battle::HeroHelper::JumpToHeroUpgradeDialog(held->Owner);
    Close();
    return;
  }
  if (held->Owner.empty()) return;
  // Owner and type are copied into the callback for use after this dialog closes. Show comes last
  // so that it finds both fields set.
  hero::OpenDialogByName("EquipExchangeDialog", [heroUid = held->Owner, type = wrapInfo.EquipType()](ui::UIDialog& d) {
    if (auto* exchange = dynamic_cast<EquipExchangeDialog*>(&d)) {
      exchange->heroUid = heroUid;
      exchange->equipType = type;
      exchange->Show();
    }
  }).Forget();
  Close();
}

void EquipDetailDialog::EnchantmentClicked() {
  if (!equipUID) return;
  hero::OpenDialogAs<hero::IUidAssignDialog>("EquipEnchantmentDialog",
                                             [uid = *equipUID](hero::IUidAssignDialog& d) { d.Assign(uid); });
  Close();
}

// Several dirty flags in one frame still cause a single Refresh, and a dialog that is not visible
// does no work.
void EquipDetailDialog::OnUpdate() {
  if (state != ui::State::Visible) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  if (agent->Get<item::ItemData>().IsDirty() || agent->Get<player::MoneyData>().IsDirty() || agent->Get<EquipData>().IsDirty()) {
    Refresh();
  }
  if (pressEvent && !pressEvent->isPress) Close();
}

}  // namespace gear
