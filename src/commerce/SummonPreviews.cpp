/*
 * Fills the draw previews from the config tables. A dialog's Assign stores the pool ids and sets
 * the list's count; the list then calls Render, which finds or builds the wrapper of that cell and
 * hands it its data. ChanceCamp and RolePreviewDialog keep a pool's id and look its row up again
 * through PoolOf at each draw, so a reloaded table shows at the next refresh. Row wrappers size
 * their content to their inner list or text, so the height is set last.
 */
#include "commerce/SummonPreviews.h"

#include "config/DrawPoolTable.h"
#include "config/DrawProduceTable.h"
#include "config/HeroTable.h"
#include "config/ItemTable.h"
#include "core/CompositeFormat.h"
#include "data/TableHelper.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/ui/UnitRole.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "player/UITextHelper.h"
#include "ui/ListRows.h"

namespace commerce {

namespace detail_SummonPreviews {

constexpr std::int32_t kHeroItemType = 101;

// The pool's row as the table holds it now; none when gone or the table is not loaded.
const config::DrawPool* PoolOf(std::int32_t id) {
  // Id 0 means no pool and is answered without a lookup; the rules row relies on that.
  const config::DrawPoolTable& pools = config::DrawPoolTable::Instance();
  return id != 0 && pools.IsLoaded() ? pools.Get(id) : nullptr;
}

}  // namespace detail_SummonPreviews

// ---- ChanceCamp ----

void ChanceCamp::DescribeFields(ui::BindFieldList& f) {
  f.Control("_title", _title);
  f.Control("_content", _content);
  f.Controller("_state", _state);
  f.Control("_list", _list);
}

void ChanceCamp::Assign(std::int32_t poolId) {
  const config::DrawPool* row = detail_SummonPreviews::PoolOf(poolId);
  // Returns before anything is touched, so the cell keeps its earlier id, texts and size.
  if (!row) return;
  _poolId = poolId;
  // Page 0 is the chance table, page 1 the rules text.
  platform::uitk::SelectPage(_state, 0);
  if (_title) _title->SetText(row->Name);
  if (_list) {
    // The renderer is set before the count, because setting the count can draw lines at once. It
    // captures only the wrapper and reads _poolId when it runs, not the row found above.
    _list->SetItemRenderer([this](int i, platform::GObject* line) {
      // A pool a reload took away since the list was counted leaves its lines as they are.
      const config::DrawPool* pool = detail_SummonPreviews::PoolOf(_poolId);
      if (!pool || !line || !line->AsCom() || i < 0 || static_cast<std::size_t>(i) >= pool->Desc.size()) return;
      const auto k = static_cast<std::size_t>(i);
      if (auto* name = dynamic_cast<platform::GTextField*>(line->AsCom()->GetChild("name"))) name->SetText(pool->Desc[k]);
      if (auto* num = dynamic_cast<platform::GTextField*>(line->AsCom()->GetChild("num"))) {
        // Desc2 may be shorter than Desc: "97.5" shows as "97.5%", and a line without a partner
        // shows a bare "%".
        num->SetText((k < pool->Desc2.size() ? pool->Desc2[k] : std::string()) + "%");
      }
    });
    _list->SetNumItems(static_cast<int>(row->Desc.size()));
    _list->RefreshVirtualList();
    // The list is fitted to its lines before its height is read below: a list 200 high gives
    // content 252 high.
    _list->ResizeToFit();
  }
  if (Content()) Content()->SetSize(814, (_list ? _list->Height() : 0) + 52);
}

void ChanceCamp::Assign(const std::string& title, const std::string& content) {
  // Clearing the id stops a line renderer left from an earlier pool: PoolOf(0) finds nothing, so
  // it draws no lines into a cell reused for the rules.
  _poolId = 0;
  platform::uitk::SelectPage(_state, 1);
  if (_title) _title->SetText(title);
  if (_content) _content->SetText(content);
  if (Content()) Content()->SetSize(814, (_content ? _content->Height() : 0) + 52);
}

// ---- ChanceDialog ----

void ChanceDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_title", _title, "GTextField");
  f.Control("_list", _list, "GList");
  f.Control("_backBtn", _backBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void ChanceDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* item) { Render(i, item); });
}

void ChanceDialog::Assign(const std::string& title, std::vector<std::int32_t> poolId, std::vector<std::string> content) {
  if (_title) _title->SetText(title);
  _pools = std::move(poolId);
  _lastContent = std::move(content);
  if (_list) {
    // Both vectors are stored first because Render reads them as soon as the count draws rows. The
    // extra row is for the rules: pools {2, 1} give three rows, with the rules at index 2.
    ui::ListRows::SetNumItems(_list, camps_, static_cast<int>(_pools.size()) + 1);
    _list->RefreshVirtualList();
  }
}

void ChanceDialog::Render(int index, platform::GObject* item) {
  if (!item || index < 0) return;
  // A cell seen for the first time gets an empty entry here, which the next line fills. A wrapper
  // that is no longer bound to this cell is replaced, so a recycled cell is not written through a
  // stale one.
  std::shared_ptr<ChanceCamp>& camp = camps_[item];
  if (!ui::ListRows::BoundTo(camp, item)) camp = ui::ListRows::Bound<ChanceCamp>(item);
  const auto i = static_cast<std::size_t>(index);
  if (i < _pools.size()) {
    camp->Assign(_pools[i]);
  } else if (_lastContent.size() >= 2) {
    camp->Assign(_lastContent[0], _lastContent[1]);
  }
}

// ---- RolePreItem ----

void RolePreItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("desc", desc);
  f.Control("list", list);
}

std::vector<std::int32_t> RolePreItem::HeroItems(const config::DrawPool& pool, std::int32_t index) {
  std::vector<std::int32_t> keys;
  if (index >= 1) {
    keys.push_back(pool.BaseId);
  } else {
    // The list is read in threes with the key first, and an incomplete group at the end is
    // ignored: 8 entries give the keys at 0 and 3.
    for (std::size_t i = 0; i + 2 < pool.RandomList.size(); i += 3) keys.push_back(pool.RandomList[i]);
  }
  std::vector<std::int32_t> heroes;
  for (std::int32_t key : keys) {
    const config::DrawProduce* produce = config::DrawProduceTable::Instance().Get(key);
    // Heroes gathered from earlier keys are still returned.
    if (!produce) break;
    // DrawList has the same grouping, with the item id first. Items of other types are passed
    // over, and a hero found under two keys is listed twice.
    for (std::size_t i = 0; i + 2 < produce->DrawList.size(); i += 3) {
      const std::int32_t itemId = produce->DrawList[i];
      const config::Item* row = config::ItemTable::Instance().Get(itemId);
      if (row && static_cast<std::int32_t>(row->Type) == detail_SummonPreviews::kHeroItemType) heroes.push_back(itemId);
    }
  }
  return heroes;
}

void RolePreItem::Assign(const config::DrawPool* pool, const std::string& text, std::int32_t index) {
  _pool = pool;
  _desc = text;
  _index = index;
  // RenderHero indexes _heroList, so the list is rebuilt before the count below draws any cell.
  _heroList = pool ? HeroItems(*pool, index) : std::vector<std::int32_t>{};
  if (list) list->SetItemRenderer([this](int i, platform::GObject* cell) { RenderHero(i, cell); });
  if (desc) desc->SetText(text);
  if (list) {
    list->SetNumItems(static_cast<int>(_heroList.size()));
    list->RefreshVirtualList();
    list->ResizeToFit();
  }
  if (Content()) Content()->SetSize(813, (list ? list->Height() : 0) + 78);
}

void RolePreItem::RenderHero(int index, platform::GObject* cell) {
  if (index < 0 || static_cast<std::size_t>(index) >= _heroList.size()) return;
  auto* role = dynamic_cast<hero::UnitRole*>(cell);
  const config::Item* item = config::ItemTable::Instance().Get(_heroList[static_cast<std::size_t>(index)]);
  if (!role || !item) return;
  // The hero is looked up by the item's Value1, not by the item id.
  role->SetInfo(hero::HeroWrapInfo(item->Value1));
  role->SetHasLevelTag(false);
  role->SetIsCoreTag(0);
  role->SetRank(item->Quality);
  platform::uitk::SelectPage(role->GetController("hasRace"), 1);
  platform::uitk::SelectPage(role->GetController("hasStar"), 0);
}

// ---- RolePreviewDialog ----

platform::Task<bool> RolePreviewDialog::WaitReady() {
  // PoolOf finds nothing while the pool table is unloaded, and Assign would then return without
  // setting a count.
  co_await data::TableHelper::LoadTable<config::DrawPoolTable, config::DrawProduceTable, config::HeroTable>();
  co_return true;
}

void RolePreviewDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_backBtn", _backBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void RolePreviewDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* item) { Render(i, item); });
}

void RolePreviewDialog::Assign(std::int32_t poolId) {
  _id = poolId;
  const config::DrawPool* pool = detail_SummonPreviews::PoolOf(poolId);
  if (!pool || !_list) return;
  ui::ListRows::SetNumItems(_list, rows_, static_cast<int>(pool->Desc.size()));
  _list->RefreshVirtualList();
}

void RolePreviewDialog::Render(int index, platform::GObject* item) {
  // A pool a reload took away since the list was counted leaves its rows as they are.
  const config::DrawPool* pool = detail_SummonPreviews::PoolOf(_id);
  if (!pool || !item || index < 0) return;
  const auto i = static_cast<std::size_t>(index);
  // A row needs both its description and its chance; unlike in ChanceCamp, a line without a Desc2
  // partner is not drawn, though it is counted.
  if (i >= pool->Desc.size() || i >= pool->Desc2.size()) return;
  std::shared_ptr<RolePreItem>& row = rows_[item];
  if (!ui::ListRows::BoundTo(row, item)) row = ui::ListRows::Bound<RolePreItem>(item);
  // Formatted twice: the second pass turns the row's doubled braces into single ones.
  const std::string once = player::UITextHelper::GetStr("GiftPackProbability", pool->Desc[i], pool->Desc2[i]);
  // With the text "{0}: {1}% {{{{all}}}}", "Top" and "5" give "Top: 5% {{all}}" first and "Top: 5%
  // {all}" after this pass. The index goes along because it decides which produce HeroItems reads.
  row->Assign(pool, core::CompositeFormat::Format(once), index);
}

}  // namespace commerce
