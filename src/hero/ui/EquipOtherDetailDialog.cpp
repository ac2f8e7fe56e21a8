/*
 * Shows one piece of equipment with its attributes, race words, awakening attributes and score.
 * WaitReady loads the tables, DescribeFields names the controls to bind, and InitComponent gives
 * the lists their renderers. Assign then stores the data in members and sets the list counts, and
 * the renderers read those members by index. For that reason a member vector has to be filled
 * before the count of its list is set. Controls are checked for null before use, so a layout may
 * lack some of them.
 */
#include "hero/ui/EquipOtherDetailDialog.h"

#include <algorithm>

#include "config/EquipTable.h"
#include "config/EquipWordCostTable.h"
#include "config/EquipWordPriorityTable.h"
#include "config/EquipWordTable.h"
#include "core/CompositeFormat.h"
#include "data/TableHelper.h"
#include "data/params/GearEquipment.h"
#include "data/params/HeroRaceIconFormat.h"
#include "hero/ui/HeroCollectionServices.h"
#include "net/messages/enums.pb.h"
#include "platform/uitk/Controller.h"
#include "player/UITextHelper.h"
#include "ui/TextFields.h"

namespace hero {

namespace detail_EquipOtherDetailDialog {
// A null controller or a page it does not have is ignored, so the current page stays. Table values
// can thus be passed in without a range check.
void SelectIfPage(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}
using ui::SetText;
// Shows at most two decimals and no trailing zeros: 12.50 becomes 12.5 and 3 stays 3.
std::string Number(double v) { return core::CompositeFormat::Format("{0:0.##}", v); }
// The word table's row of that id as the table holds it now; none when gone.
const config::EquipWord* WordRow(std::int32_t id) {
  // The row belongs to the table and a reload may replace it, so the dialog keeps ids between
  // calls and looks the row up again here.
  const auto& table = config::EquipWordTable::Instance();
  return table.IsLoaded() ? table.GetRecord(id) : nullptr;
}
}  // namespace detail_EquipOtherDetailDialog

platform::Task<bool> EquipOtherDetailDialog::WaitReady() {
  // Assign looks up the equipment row without asking whether its table is loaded, so this load has
  // to finish before it.
  co_await data::TableHelper::LoadTable<config::EquipTable, config::EquipWordTable, config::EquipWordPriorityTable,
                                        config::EquipWordCostTable>();
  co_return true;
}

void EquipOtherDetailDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Controller("_state", _state);
  f.Controller("_rank", _rank);
  f.Control("_item", _item, "GComponent");
  f.Control("_itemName", _itemName, "GTextField");
  f.Control("_equipType", _equipType, "GTextField");
  f.Control("_itemScore", _itemScore, "GTextField");
  f.Control("_stageLevel", _stageLevel, "GTextField");
  f.Control("_list", _list, "GList");
  f.Control("_list2", _list2, "GList");
  f.Controller("_activeEffect", _activeEffect);
  f.Controller("_race", _race);
  f.Controller("_awakening", _awakening);
  f.Control("_effectRace", _effectRace, "GLoader");
  f.Control("_races", _races, "GComponent");
  f.Control("_list_race", _list_race, "GList");
  // The base class adds its own fields to the same list; without this call they would not be
  // described.
  UIDialog::DescribeFields(f);
}

void EquipOtherDetailDialog::InitComponent() {
  detail_EquipOtherDetailDialog::SelectIfPage(_state, 1);
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* item) {
      // The index is checked against the data, not the list count, so a line asked for after the
      // data shrank is left alone.
      if (i < 0 || static_cast<std::size_t>(i) >= _attrs.size() || !item || !item->AsCom()) return;
      const player::AttrCell& a = _attrs[static_cast<std::size_t>(i)];
      detail_EquipOtherDetailDialog::SetText(item->AsCom(), "name", a.name);
      // An attribute cell can carry more than one value; only the before side is shown here.
      detail_EquipOtherDetailDialog::SetText(item->AsCom(), "value", detail_EquipOtherDetailDialog::Number(a.before.value));
    });
  }
  if (_list2) {
    _list2->SetItemRenderer([this](int i, platform::GObject* item) {
      if (i < 0 || static_cast<std::size_t>(i) >= equipAwakeAttrs.size() || !item || !item->AsCom()) return;
      const pbproto::EquipAwakeAttrInfo& a = equipAwakeAttrs[static_cast<std::size_t>(i)];
      detail_EquipOtherDetailDialog::SetText(item->AsCom(), "name", player::UITextHelper::GetAttrName(a.ID, false));
      detail_EquipOtherDetailDialog::SetText(item->AsCom(), "value", detail_EquipOtherDetailDialog::Number(a.Value));
    });
  }
  if (_list_race) {
    _list_race->SetItemRenderer([this](int i, platform::GObject* item) {
      auto* line = item ? item->AsCom() : nullptr;
      if (!line || i < 0 || static_cast<std::size_t>(i) >= _wordIds.size()) return;
      // A word a reload took away since the list was counted leaves its line as it is.
      const config::EquipWord* row = detail_EquipOtherDetailDialog::WordRow(_wordIds[static_cast<std::size_t>(i)]);
      if (!row) return;
      const config::EquipWord& word = *row;
      // Page 2 marks an active word and page 1 an inactive one, the same numbers Assign uses for
      // the whole dialog.
      detail_EquipOtherDetailDialog::SelectIfPage(line->GetController("activeEffect"), IsWordActive(word, _heroRace) ? 2 : 1);
      detail_EquipOtherDetailDialog::SetText(line, "effectDesc", word.Desc);
    });
  }
}

// Two conditions must hold: addition type 1, and a word race equal to the hero's or 6, which fits
// any hero. A type 1 word of race 2 is active for hero race 2 but not for 3, and with another type
// it is inactive for both.
bool EquipOtherDetailDialog::IsWordActive(const config::EquipWord& word, std::int32_t race) {
  const auto wordRace = static_cast<std::int32_t>(word.Race);
  return static_cast<std::int32_t>(word.AdditionType) == 1 && (wordRace == 6 || wordRace == race);
}

void EquipOtherDetailDialog::Assign(const pbproto::EquipInfo& info, std::int32_t heroRace) {
  // Stored before any count is set, because the word renderer compares each word with it.
  _heroRace = heroRace;
  const auto& services = HeroCollectionServices::Get();
  // An unset hook gives an empty list, which shows as no lines.
  _attrs = services.equipAllAttrCells ? services.equipAllAttrCells(info) : std::vector<player::AttrCell>{};
  if (_list) _list->SetNumItems(static_cast<int>(_attrs.size()));

  const config::Equip* row = config::EquipTable::Instance().GetRecord(info.EquipID);
  // An id without a row leaves rank, name and type as they were, while the rest of the dialog is
  // still filled.
  if (row) {
    detail_EquipOtherDetailDialog::SelectIfPage(_rank, row->Quality);
    if (_itemName) _itemName->SetText(row->Name);
    if (_equipType) _equipType->SetText(player::UITextHelper::GetEquipTypeName(static_cast<std::int32_t>(row->Type)));
  }
  if (_item) _item->SetCustomData(info.EquipUid);

  std::vector<std::int32_t> wordIds = services.equipWords ? services.equipWords(info) : std::vector<std::int32_t>{};
  // The rows and _wordIds grow together, so index i means the same word in both. Ids without a row
  // are left out of both, which keeps the list count in step with the renderer. The row pointers
  // are used only during this call.
  std::vector<const config::EquipWord*> words;
  _wordIds.clear();
  for (std::int32_t id : wordIds) {
    if (const config::EquipWord* word = detail_EquipOtherDetailDialog::WordRow(id)) {
      words.push_back(word);
      _wordIds.push_back(id);
    }
  }
  // The score receives the full id list, including ids dropped above for having no row. Without
  // the hook it is formatted from 0.
  if (_itemScore) {
    _itemScore->SetText(
        player::UITextHelper::GetFight(services.equipAllForce ? services.equipAllForce(info, wordIds, heroRace) : 0));
  }
  if (!words.empty()) {
    // One active word is enough to mark the whole dialog active.
    const bool active =
        std::any_of(words.begin(), words.end(), [&](const config::EquipWord* w) { return IsWordActive(*w, heroRace); });
    detail_EquipOtherDetailDialog::SelectIfPage(_activeEffect, active ? 2 : 1);
    detail_EquipOtherDetailDialog::SelectIfPage(_race, words.size() > 1 ? 1 : 0);
    if (_list_race) {
      _list_race->SetNumItems(static_cast<int>(words.size()));
      // Each line takes 95 in height up to a cap of 210: one word gives 95, two give 190, and
      // three would need 285 but get 210.
      _list_race->SetSize(_list_race->Width(), std::min(static_cast<float>(words.size()) * 95.0f, 210.0f));
    }
    // A single word uses the one large race icon; several use numbered slots, word_slot0 holding
    // the first word.
    if (words.size() == 1) {
      if (_effectRace) {
        _effectRace->SetVisible(true);
        _effectRace->SetUrl(core::CompositeFormat::Format(config::ClientParameterTable::HeroRaceIconFormat,
                                                          static_cast<std::int32_t>(words[0]->Race)));
      }
    } else if (_races) {
      // The page equals the number of words, so a count beyond the controller's pages keeps the
      // current page, and a word without a slot loader is skipped below.
      detail_EquipOtherDetailDialog::SelectIfPage(_races->GetController("enchantment"), static_cast<int>(words.size()));
      for (std::size_t i = 0; i < words.size(); ++i) {
        if (auto* slot = dynamic_cast<platform::GLoader*>(_races->GetChild("word_slot" + std::to_string(i)))) {
          slot->SetUrl(core::CompositeFormat::Format(config::ClientParameterTable::EquipRaceIconFormat2,
                                                     static_cast<std::int32_t>(words[i]->Race)));
        }
      }
    }
  } else {
    // Page 0 is the state without words, and the count of 0 clears lines left from an earlier
    // item.
    detail_EquipOtherDetailDialog::SelectIfPage(_activeEffect, 0);
    if (_list_race) _list_race->SetNumItems(0);
  }

  equipAwakeAttrs.clear();
  // The attributes of all awakening steps are joined into one list, in step order.
  for (const pbproto::EquipAwakeAttr& step : info.AwakeAttrList) {
    equipAwakeAttrs.insert(equipAwakeAttrs.end(), step.Attributes.begin(), step.Attributes.end());
  }
  // The sort is stable, so attributes with equal Index keep step order. Steps with indexes 1, 3
  // and 1, 2 give 1, 1, 2, 3, the first step's 1 leading.
  std::stable_sort(equipAwakeAttrs.begin(), equipAwakeAttrs.end(),
                   [](const pbproto::EquipAwakeAttrInfo& a, const pbproto::EquipAwakeAttrInfo& b) { return a.Index < b.Index; });
  detail_EquipOtherDetailDialog::SelectIfPage(_awakening, equipAwakeAttrs.empty() ? 0 : 1);
  if (_stageLevel) _stageLevel->SetText(player::UITextHelper::GetStr("RelicLv", info.Step()));
  // Set last, once the vector has its final order, since the renderer picks lines from it by
  // index.
  if (_list2) _list2->SetNumItems(static_cast<int>(equipAwakeAttrs.size()));
}

}  // namespace hero
