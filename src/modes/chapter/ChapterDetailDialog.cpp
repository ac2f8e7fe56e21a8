/*
 * Shows what waits in the track's current section: its monsters from the section row and its drops
 * from the map row. WaitReady loads the tables both lookups need, OnOpen plays the transition and
 * calls Refresh, and OnHide empties what Refresh filled. The monster cells are drawn from
 * _cacheMonsterList by index, so the cache is set before the row count.
 */
#include "modes/chapter/ChapterDetailDialog.h"

#include "battle/loot/LootHelper.h"
#include "config/HardSectionTable.h"
#include "config/MapStyleTable.h"
#include "config/MapTable.h"
#include "config/NpcTable.h"
#include "config/SectionTable.h"
#include "data/TableHelper.h"
#include "modes/ModeScreenTools.h"
#include "modes/chapter/ChapterData.h"
#include "modes/chapter/MonsterItem.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Transition.h"

namespace modes {

void ChapterDetailDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn);
  f.Control("_list", _list, "GList");
  f.Control("_monsterList", _monsterList, "GList");
  f.Transition("_in", _in);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> ChapterDetailDialog::WaitReady() {
  if (Track().hard) {
    co_await data::TableHelper::LoadTable<config::MapTable, config::MapStyleTable, config::HardSectionTable, config::NpcTable>();
  } else {
    co_await data::TableHelper::LoadTable<config::MapTable, config::MapStyleTable, config::SectionTable, config::NpcTable>();
  }
  co_return true;
}

void ChapterDetailDialog::InitComponent() {
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_monsterList) {
    _monsterList->SetItemRenderer([this](int index, platform::GObject* cell) {
      // OnHide empties the cache without setting the row count to 0, so a cell drawn after that
      // must find its index out of range here.
      if (index < 0 || static_cast<std::size_t>(index) >= _cacheMonsterList.size()) return;
      if (auto* monster = dynamic_cast<MonsterItem*>(cell)) monster->SetData(_cacheMonsterList[static_cast<std::size_t>(index)]);
    });
  }
}

void ChapterDetailDialog::OnOpen() {
  if (_in) _in->Play();
  Refresh();
}

std::vector<std::int64_t> ChapterDetailDialog::SectionDrops(std::int32_t sectionId) {
  std::vector<std::int64_t> out;
  const config::MapTable& maps = config::MapTable::Instance();
  // Map rows are looked up by the section id itself; a section and its map share one number.
  const config::Map* map = maps.IsLoaded() ? maps.Get(sectionId) : nullptr;
  if (!map) return out;
  // Both drop strings are joined and parsed in one call, so an item that appears in both is listed
  // once. Parsing them apart would give it two pairs.
  for (std::int32_t n : battle::LootHelper::ParseBoosDropStr(map->EnemyDrop + "|" + map->BossDrop)) out.push_back(n);
  // The numbers are read as (item id, count) pairs, so a last id without a count is dropped: five
  // numbers become two pairs.
  if (out.size() % 2 != 0) out.pop_back();
  return out;
}

void ChapterDetailDialog::Refresh() {
  const ChapterTrack track = Track();
  const ChapterTrackData* data = track.Data();
  // No agent data and no section row end the same way: both lists are set to empty rather than
  // left with earlier content.
  const auto row = data ? track.Section(data->currentSectionId) : std::nullopt;
  _cacheMonsterList = row ? row->monsterList : std::vector<std::int32_t>{};
  if (_monsterList) _monsterList->SetNumItems(static_cast<int>(_cacheMonsterList.size()));
  if (_list) ShowItemPairs(*_list, row ? SectionDrops(row->id) : std::vector<std::int64_t>{}, false);
}

void ChapterDetailDialog::OnHide() {
  _cacheMonsterList.clear();
  if (_list) ClearItemPairs(*_list);
}

}  // namespace modes
