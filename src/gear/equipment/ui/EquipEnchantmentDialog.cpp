/*
 * Lets the player add words to a piece of equipment one slot at a time, and opens a second dialog
 * when the number of words has grown. Assign and later data changes rebuild the view from the
 * current record; a tap on the list picks a word and its cost, and the up button checks that cost
 * and sends the request. Nothing is changed at the time of sending: the new word arrives as
 * changed equipment data, which OnUpdate picks up. wordList holds the words on the piece and
 * showWordList those on offer, and selectedIndex is read as a position in the latter.
 */
#include "gear/equipment/ui/EquipEnchantmentDialog.h"

#include <algorithm>

#include "config/EquipTable.h"
#include "config/EquipWordCostTable.h"
#include "config/EquipWordPriorityTable.h"
#include "config/EquipWordTable.h"
#include "config/rules/Gear2.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "data/params/GearEquipment.h"
#include "gear/equipment/EquipData.h"
#include "gear/equipment/EquipHelper.h"
#include "gear/equipment/ui/UnitEquip.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "net/messages/equip.pb.h"
#include "platform/uitk/Controller.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"
#include "widget/UnitConsumeAsset.h"

namespace gear {

namespace detail_EquipEnchantmentDialog {
// Word counts are passed in directly as page numbers, so a count beyond the last page leaves the
// controller where it is.
void SelectIfPage(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}
const config::EquipWord* Word(std::int32_t id) {
  const auto& table = config::EquipWordTable::Instance();
  return table.IsLoaded() ? table.GetRecord(id) : nullptr;
}
// An id of 0 or less means that no cost has been picked and gives null without a lookup.
// RefreshCostItem hides the upgrade box in that case, and OnClickUp sends nothing.
const config::EquipWordCost* Cost(std::int32_t id) {
  const auto& table = config::EquipWordCostTable::Instance();
  return table.IsLoaded() && id > 0 ? table.GetRecord(id) : nullptr;
}
// An unknown word gives an empty URL, so the loader shows no icon in place of one left from
// before.
std::string RaceIcon(std::int32_t wordId) {
  const config::EquipWord* word = Word(wordId);
  return word ? EquipHelper::GetEquipHeroRaceIconUrl(static_cast<std::int32_t>(word->Race)) : std::string();
}
}  // namespace detail_EquipEnchantmentDialog

void ButtonEnchantmentRender::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", state);
  f.Control("raceIcon", raceIcon, "GLoader");
}

// ---- EquipEnchantmentDialog ----

EquipEnchantmentDialog::EquipEnchantmentDialog()
    : slots(static_cast<std::size_t>(std::max<std::int32_t>(0, config::ParameterTable::EquipWordLen)), nullptr) {}

// The list cells, the sort and the cost lookup read these tables synchronously, and they treat a
// table that is not loaded as having no rows.
platform::Task<bool> EquipEnchantmentDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::EquipWordTable, config::EquipWordPriorityTable, config::EquipWordCostTable>();
  co_return true;
}

void EquipEnchantmentDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("item1", item1, "UnitEquip");
  f.Wrap("asset1", asset1);
  f.Wrap("asset2", asset2);
  f.Control("upBtn", upBtn, "GButton");
  f.Wrap("money", money);
  f.Control("tip", tip, "GTextField");
  f.Control("list", list, "GList");
  f.Control("box_up", box_up);
  f.Control("backBtn", backBtn, "GButton");
  f.Control("btn_tip", btn_tip, "GButton");
  f.Controller("c1", c1);
  f.Controller("c2", c2);
  f.Controller("c3", c3);
  UIDialog::DescribeFields(f);
}

void EquipEnchantmentDialog::InitComponent() {
  if (upBtn) upBtn->OnClick().Add([this](platform::EventContext&) { OnClickUp(); });
  if (backBtn) backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (list) {
    list->SetItemRenderer([this](int index, platform::GObject* obj) { RenderListItem(index, obj); });
    list->OnClickItem().Add([this](platform::EventContext& ctx) {
      // The pointer form of any_cast gives null instead of throwing when the event carries
      // something other than an int. That becomes -1, which OnClickList treats as no selection.
      const int* index = std::any_cast<int>(&ctx.data);
      OnClickList(index ? *index : -1);
    });
  }
  detail_EquipEnchantmentDialog::SelectIfPage(c1, 0);
  detail_EquipEnchantmentDialog::SelectIfPage(c2, 0);
  if (box_up) box_up->SetVisible(false);
  if (btn_tip) btn_tip->OnClick().Add([this](platform::EventContext&) { ClickInfo(); });
  // The slots only display words, so touch is switched off. Their number was fixed in the
  // constructor: with EquipWordLen 5 the names run from slot0 to slot4. A missing child is stored
  // as null, which SlotIcon allows for.
  for (std::size_t i = 0; i < slots.size(); ++i) {
    auto* slot = Content ? dynamic_cast<platform::GButton*>(Content->GetChild("slot" + std::to_string(i))) : nullptr;
    if (slot) slot->SetTouchable(false);
    slots[i] = slot;
  }
  // Keeps the first fill from taking the words already on the piece for newly gained ones.
  // OnUpdateEquipAndSlot clears the flag after that fill.
  isInit = true;
  // Entering once clears the enchantment red dots for good: the watching screens refresh now.
  player::UserLocalStorageHelper::SetInt("EnterEquipEnchantmentNum", 1, core::DataValidityType::Permanent);
  if (core::GameAgent* agent = core::GameAgent::Default()) agent->Get<EquipData>().SetDirty();
}

// Looks the record up afresh on each call, since a push can replace the stored records and a kept
// pointer would go stale. A non-null result also implies that the default agent exists, which
// OnUpdate relies on.
const pbproto::EquipInfo* EquipEnchantmentDialog::Record() const {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent && !equipUID.empty() ? EquipHelper::GetInfo(*agent, equipUID) : nullptr;
}

// Accepts an index past the last slot and returns null, so callers may ask for the next free slot
// even when all are filled.
platform::GLoader* EquipEnchantmentDialog::SlotIcon(std::size_t i) const {
  if (i >= slots.size() || !slots[i]) return nullptr;
  return dynamic_cast<platform::GLoader*>(slots[i]->GetChild("raceIcon"));
}

void EquipEnchantmentDialog::Assign(const std::string& uid) {
  equipUID = uid;
  Refresh();
}

void EquipEnchantmentDialog::Refresh() {
  if (!Record()) return;
  OnUpdateItem();
  OnUpdateEquipAndSlot();
}

void EquipEnchantmentDialog::OnUpdateItem() {
  if (money) {
    money->SetShowList(config::ClientParameterTable::EquipEnchantmentMoneyList);
    money->Refresh(true);
  }
  RefreshCostItem();
}

// Rebuilds the whole view from the record: the words and slot icons, then either the words on
// offer for the first free slot or, when all slots are filled, the words of the piece itself.
void EquipEnchantmentDialog::OnUpdateEquipAndSlot() {
  const pbproto::EquipInfo* equip = Record();
  core::GameAgent* agent = core::GameAgent::Default();
  if (!equip || !agent) return;
  wrapInfo = EquipWrapInfo(equip, std::nullopt);
  if (item1) item1->SetInfo(wrapInfo);
  const config::Equip* row = wrapInfo.Config();
  if (tip) tip->SetText(row ? row->Name : std::string());

  std::vector<std::int32_t> words = wrapInfo.WordIds().value_or(std::vector<std::int32_t>{});
  // A higher word count is how this dialog learns that a word was added, as it does not wait for a
  // reply. Going from one word to two opens the result dialog; an equal count opens nothing. The
  // comparison has to come before wordList is overwritten.
  if (!isInit && wordList.size() < words.size()) {
    hero::OpenDialogAs<hero::IUidAssignDialog>("EquipEnchantmentSussDialog",
                                               [uid = equipUID](hero::IUidAssignDialog& d) { d.Assign(uid); });
  }
  isInit = false;
  wordList = std::move(words);
  RefreshCostItem();

  const std::size_t size = wordList.size();
  // The page equals the number of words on the piece. OnClickUp reads it back to work out which
  // position to request.
  detail_EquipEnchantmentDialog::SelectIfPage(c1, static_cast<int>(size));
  detail_EquipEnchantmentDialog::SelectIfPage(c3, static_cast<int>(size));
  // Filled slots get their word's icon and the rest are cleared, which also removes a preview left
  // by OnClickList. Only the first free slot builds the list of offers: with two words in five
  // slots, 0 and 1 get icons, 2 builds the list, and 3 and 4 are just emptied.
  for (std::size_t i = 0; i < slots.size(); ++i) {
    platform::GLoader* icon = SlotIcon(i);
    if (i < size) {
      if (icon) icon->SetUrl(detail_EquipEnchantmentDialog::RaceIcon(wordList[i]));
      continue;
    }
    if (icon) icon->SetUrl({});
    if (i != size) continue;
    selectWordList = EquipHelper::GetEquipSelectWordList(*agent, equip).value_or(std::vector<std::int32_t>{});
    equipWordPriorityIdId = EquipHelper::GetEquipWordPriorityId(*agent, equip);
    const auto& priorities = config::EquipWordPriorityTable::Instance();
    const config::EquipWordPriority* priority =
        priorities.IsLoaded() && equipWordPriorityIdId > 0 ? priorities.GetRecord(equipWordPriorityIdId) : nullptr;
    if (!priority) return;
    // Choosable words first, then those the slot cannot take, then those on the piece; by id within each.
    const auto key = [&](std::int32_t id) {
      if (std::find(selectWordList.begin(), selectWordList.end(), id) != selectWordList.end()) return 110000 - id;
      if (std::find(wordList.begin(), wordList.end(), id) != wordList.end()) return 100000 - id;
      return 101000 - id;
    };
    showWordList = priority->ShowWordList;
    std::stable_sort(showWordList.begin(), showWordList.end(), [&](std::int32_t a, std::int32_t b) { return key(a) > key(b); });
    // After sorting, the old index could stand for another word, so the selection is dropped and
    // the upgrade box hidden until the next tap.
    selectedIndex = -1;
    if (list) list->SetNumItems(static_cast<int>(showWordList.size()));
    if (box_up) box_up->SetVisible(false);
  }
  // RenderListItem chooses its source by this flag, so it has to be set before the list is filled
  // below. With five slots it becomes true at five words.
  isMax = size >= slots.size();
  if (list) list->SetTouchable(!isMax);
  detail_EquipEnchantmentDialog::SelectIfPage(c2, isMax ? 1 : 0);
  if (isMax && list) {
    selectedIndex = -1;
    list->SetNumItems(static_cast<int>(wordList.size()));
    list->RefreshVirtualList();
  }
}

// Draws from wordList when the piece is full and from showWordList otherwise. The cell's pages are
// 0 for a word that can be chosen, 1 for one the slot cannot take and 2 for one already on the
// piece.
void EquipEnchantmentDialog::RenderListItem(int index, platform::GObject* obj) {
  auto* cell = dynamic_cast<ButtonEnchantmentRender*>(obj);
  if (!cell || index < 0) return;
  const auto i = static_cast<std::size_t>(index);
  // Touch was switched off for the whole list when the piece became full, so the single cells are
  // not changed here.
  if (isMax) {
    if (i >= wordList.size()) return;
    const config::EquipWord* word = detail_EquipEnchantmentDialog::Word(wordList[i]);
    cell->SetTitle(word ? word->Desc : std::string());
    detail_EquipEnchantmentDialog::SelectIfPage(cell->state, 2);
    if (cell->raceIcon) cell->raceIcon->SetUrl(detail_EquipEnchantmentDialog::RaceIcon(wordList[i]));
    return;
  }
  if (i >= showWordList.size()) return;
  const std::int32_t id = showWordList[i];
  const config::EquipWord* word = detail_EquipEnchantmentDialog::Word(id);
  if (!word) return;
  cell->SetTitle(word->Desc);
  // Tested in the same order as the sort key, so a word's look agrees with the group it was sorted
  // into. Each branch sets touch explicitly, because the same cell may be drawn again for a
  // different word.
  if (std::find(selectWordList.begin(), selectWordList.end(), id) != selectWordList.end()) {
    detail_EquipEnchantmentDialog::SelectIfPage(cell->state, 0);
    cell->SetTouchable(true);
  } else if (std::find(wordList.begin(), wordList.end(), id) != wordList.end()) {
    detail_EquipEnchantmentDialog::SelectIfPage(cell->state, 2);
    if (cell->raceIcon) cell->raceIcon->SetUrl(detail_EquipEnchantmentDialog::RaceIcon(id));
    cell->SetTouchable(false);
  } else {
    detail_EquipEnchantmentDialog::SelectIfPage(cell->state, 1);
    cell->SetTouchable(false);
  }
}

// The index is stored even when it is out of range; OnClickUp tests the range again before using
// it.
void EquipEnchantmentDialog::OnClickList(int index) {
  selectedIndex = index;
  if (index < 0 || static_cast<std::size_t>(index) >= showWordList.size()) {
    if (box_up) box_up->SetVisible(false);
    return;
  }
  const std::int32_t wordId = showWordList[static_cast<std::size_t>(index)];
  if (box_up) box_up->SetVisible(true);
  const auto& priorities = config::EquipWordPriorityTable::Instance();
  if (const config::EquipWordPriority* row =
          priorities.IsLoaded() && equipWordPriorityIdId > 0 ? priorities.GetRecord(equipWordPriorityIdId) : nullptr) {
    // The cost depends on the two races of the piece's priority row as well as on the word, so it
    // is worked out anew for each tap.
    equipWordCostId = EquipHelper::GetEquipEnchantmentCostId(static_cast<std::int32_t>(row->RaceOne),
                                                             static_cast<std::int32_t>(row->RaceTwo), wordId);
  }
  RefreshCostItem();
  // Previews the word in the next free slot, whose index equals the current word count. The next
  // rebuild clears it or replaces it with the real word.
  if (platform::GLoader* icon = SlotIcon(wordList.size())) icon->SetUrl(detail_EquipEnchantmentDialog::RaceIcon(wordId));
}

// NeedItems is a flat list of item id and amount in turn: two entries fill asset1 only, four fill
// both, and an asset without a pair is hidden. The upgrade box can be hidden here but is never
// shown, which is left to OnClickList.
void EquipEnchantmentDialog::RefreshCostItem() {
  const config::EquipWordCost* cost = detail_EquipEnchantmentDialog::Cost(equipWordCostId);
  if (!cost) {
    if (box_up) box_up->SetVisible(false);
    return;
  }
  core::GameAgent* agent = core::GameAgent::Default();
  const auto owned = [&](std::int32_t id) { return agent ? item::ItemHelper::GetMoneyNum(*agent, id) : 0; };
  const std::vector<std::int32_t>& need = cost->NeedItems;
  if (asset1) {
    asset1->SetVisible(need.size() >= 2);
    if (need.size() >= 2) asset1->SetItem(need[0], need[1], owned(need[0]), false);
  }
  if (asset2) {
    asset2->SetVisible(need.size() >= 4);
    if (need.size() >= 4) asset2->SetItem(need[2], need[3], owned(need[2]), false);
  }
}

void EquipEnchantmentDialog::OnClickUp() {
  core::GameAgent* agent = core::GameAgent::Default();
  const config::EquipWordCost* cost = detail_EquipEnchantmentDialog::Cost(equipWordCostId);
  if (!agent || !cost || selectedIndex < 0 || static_cast<std::size_t>(selectedIndex) >= showWordList.size()) return;
  const std::vector<std::int32_t>& need = cost->NeedItems;
  // Goes through the id and amount pairs; the bound i + 1 skips a last entry without a partner.
  // The first item that falls short, such as 3 owned of 5 needed, opens its source dialog and ends
  // the attempt before anything is sent.
  for (std::size_t i = 0; i + 1 < need.size(); i += 2) {
    if (item::ItemHelper::GetMoneyNum(*agent, need[i]) < need[i + 1]) {
      item::SystemJumpHelper::OpenItemSourceDialog(*agent, need[i], 0).Forget();
      return;
    }
  }
  pbproto::EquipWordRequest req;
  req.EquipUid = equipUID;
  // Positions in the request count from 1: with two words on the piece, c1 is on page 2 and
  // position 3 is requested. Without the controller the word count serves instead.
  req.Index = (c1 ? c1->SelectedIndex() : static_cast<int>(wordList.size())) + 1;
  req.Word = showWordList[static_cast<std::size_t>(selectedIndex)];
  agent->Get<EquipData>().SendReq(req);
}

void EquipEnchantmentDialog::ClickInfo() { ui::UIHelper::ShowHelp(*this); }

// A change of items refreshes only the money and the cost, so the player's selection survives it.
// A change of equipment rebuilds the list and drops the selection.
void EquipEnchantmentDialog::OnUpdate() {
  if (state != ui::State::Visible || !Record()) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent->Get<item::ItemData>().IsDirty()) OnUpdateItem();
  if (agent->Get<EquipData>().IsDirty()) OnUpdateEquipAndSlot();
}

// ---- EquipEnchantmentSussDialog ----

platform::Task<bool> EquipEnchantmentSussDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::EquipWordTable>();
  co_return true;
}

void EquipEnchantmentSussDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("widget", widget, "GComponent");
  UIDialog::DescribeFields(f);
}

void EquipEnchantmentSussDialog::InitComponent() {
  if (widget) {
    // The children are fetched by hand from the inner widget, and each is matched by name and cast
    // to its type. One that is missing is skipped, and without a list no renderer is installed.
    for (platform::GObject* child : {widget->GetChild("list"), widget->GetChild("title"), widget->GetChild("cur")}) {
      if (!child) continue;
      if (child->Name() == "list") list = dynamic_cast<platform::GList*>(child);
      if (child->Name() == "title") title = dynamic_cast<platform::GTextField*>(child);
      if (child->Name() == "cur") cur = dynamic_cast<UnitEquip*>(child);
    }
  }
  if (!list) return;
  list->SetItemRenderer([this](int index, platform::GObject* obj) {
    platform::GComponent* row = obj ? obj->AsCom() : nullptr;
    if (!row || index < 0 || static_cast<std::size_t>(index) >= wordList.size()) return;
    const std::int32_t id = wordList[static_cast<std::size_t>(index)];
    if (auto* icon = dynamic_cast<platform::GLoader*>(row->GetChild("raceIcon")))
      icon->SetUrl(detail_EquipEnchantmentDialog::RaceIcon(id));
    const config::EquipWord* word = detail_EquipEnchantmentDialog::Word(id);
    if (auto* tex = dynamic_cast<platform::GTextField*>(row->GetChild("tex"))) tex->SetText(word ? word->Desc : "");
    // Page 1 goes to the last word only: with three words, index 2 gives 2 + 1 == 3, while rows 0
    // and 1 get page 0.
    detail_EquipEnchantmentDialog::SelectIfPage(row->GetController("state"),
                                                static_cast<std::size_t>(index) + 1 == wordList.size() ? 1 : 0);
  });
}

void EquipEnchantmentSussDialog::Assign(const std::string& uid) {
  equipUID = uid;
  Refresh();
}

// Does nothing if the piece no longer exists. The words are stored before the list gets its count,
// because the renderer reads them by index.
void EquipEnchantmentSussDialog::Refresh() {
  core::GameAgent* agent = core::GameAgent::Default();
  const pbproto::EquipInfo* equip = agent ? EquipHelper::GetInfo(*agent, equipUID) : nullptr;
  if (!equip) return;
  EquipWrapInfo wrap(equip, std::nullopt);
  if (cur) cur->SetInfo(wrap);
  wordList = wrap.WordIds().value_or(std::vector<std::int32_t>{});
  if (list) list->SetNumItems(static_cast<int>(wordList.size()));
}

}  // namespace gear
