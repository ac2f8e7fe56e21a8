/*
 * Fills two lists of the treasure pot: the chances of its pots by group, and the past settlements
 * with what they paid. In both, the dialog sets the number of rows, the list's renderer fetches
 * the data for each index from TreasureBowlHelper, and the row's Assign stores it before sizing an
 * inner list that draws from the stored data. The chances dialog stays empty until its Assign
 * receives a pot table, while the record dialog fills itself when it opens. The row classes must
 * be registered for their URLs before rows are created, or the renderers' casts yield null and
 * nothing is drawn.
 */
#include "activity/draws/TreasureBowlRecordDialog.h"

#include <algorithm>
#include <utility>

#include "config/ActivityTreasurePotTable.h"
#include "core/CompositeFormat.h"
#include "core/DateTimeOffset.h"
#include "core/GameTime.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIControlBinding.h"
#include "widget/TextVar.h"

namespace activity {

// ---- TreasureBowlProbabilityItem ----

void TreasureBowlProbabilityItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<TreasureBowlProbabilityItem>(); });
}

// The fields are bound first, since the renderer can be attached only once _itemList points at the
// list of this row.
void TreasureBowlProbabilityItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_itemList) _itemList->SetItemRenderer([this](int i, platform::GObject* cell) { RenderCell(i, cell); });
}

void TreasureBowlProbabilityItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_num", _num, "GTextField");
  f.Control("_itemList", _itemList, "GList");
}

// Both numbers become double before the division, as whole numbers would give 0 for each share
// below 1. A weight of 20 out of 90 gives 0.222, which the p format shows as a percentage of about
// 22.
std::string TreasureBowlProbabilityItem::Share(std::int64_t weight, std::int64_t allRate) {
  // A board without weights would divide by zero: every share reads 0 %.
  const double share = allRate > 0 ? static_cast<double>(weight) / static_cast<double>(allRate) : 0.0;
  return core::CompositeFormat::Format("{0:p}", share);
}

// Shows one group of pots: its page, its joint share and its cells. The joint share is the sum of
// the weights against the total of the whole table: three pots of weight 10 out of 90 read about
// 33 percent.
void TreasureBowlProbabilityItem::Assign(std::int32_t allRate, std::vector<TreasureBowlProbabilityInfo> infos,
                                         std::int32_t index) {
  totalRate = static_cast<float>(allRate);
  datas = std::move(infos);
  platform::uitk::SelectPage(_state, index);
  std::int64_t sum = 0;
  for (const TreasureBowlProbabilityInfo& info : datas) sum += info.Weight;
  if (_num) _num->SetText(Share(sum, allRate));
  if (_itemList) {
    // Setting the count draws the cells through RenderCell, which reads datas and totalRate, so
    // both must be stored before this. The list is fitted afterwards, when the number of cells is
    // known.
    _itemList->SetNumItems(static_cast<int>(datas.size()));
    _itemList->ResizeToFit();
  }
}

void TreasureBowlProbabilityItem::RenderCell(int index, platform::GObject* cell) {
  platform::GComponent* com = cell ? cell->AsCom() : nullptr;
  // Skips a cell that is no component or an index outside the stored infos, so the access below
  // stays in range.
  if (!com || index < 0 || static_cast<std::size_t>(index) >= datas.size()) return;
  const TreasureBowlProbabilityInfo& info = datas[static_cast<std::size_t>(index)];
  platform::uitk::SelectPage(com->GetController(kStateController), info.IsItem ? 0 : 1);
  if (info.IsItem) {
    // Award holds the item id and then the count, as in "2001,1". With fewer than two values the
    // unit is left as it was.
    if (auto* unit = dynamic_cast<item::UnitItem*>(com->GetChild(kItemChild)); unit && info.Award.size() >= 2) {
      unit->SetInfo(info.Award[0], info.Award[1]);
      unit->SetClickDefault(true);
    }
  } else {
    widget::SetTextVar(dynamic_cast<platform::GTextField*>(com->GetChild(kTimesChild)), "count", std::to_string(info.Multiplier));
  }
  if (auto* probability = dynamic_cast<platform::GTextField*>(com->GetChild(kProbabilityChild))) {
    // Measured against the total of the table and not of the group, so the shares of the cells add
    // up to the joint share above them, apart from rounding.
    probability->SetText(Share(info.Weight, static_cast<std::int64_t>(totalRate)));
  }
}

// ---- TreasureBowlProbabilityFormulaDialog ----

void TreasureBowlProbabilityFormulaDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_close", _close, "GButton");
  UIDialog::DescribeFields(f);
}

void TreasureBowlProbabilityFormulaDialog::InitComponent() {
  if (_close) _close->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_list) {
    // The renderer reads treasureTable when a row is drawn and not when it is attached, so the
    // table may be given later. The row index picks the group of pots and also the row's page.
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      if (auto* row = dynamic_cast<TreasureBowlProbabilityItem*>(cell)) {
        row->Assign(TreasureBowlHelper::GetTreasureBowlAllRatew(treasureTable),
                    TreasureBowlHelper::GeTreasureBowlProbabilityInfos(treasureTable, index), index);
      }
    });
  }
}

// The table is stored before the count is set, because setting it runs the renderer. Only the
// pointer is kept, so the table must live as long as the list can be drawn.
void TreasureBowlProbabilityFormulaDialog::Assign(const config::ActivityTreasurePotTable* table) {
  treasureTable = table;
  if (_list) _list->SetNumItems(kGroups);
}

// ---- TreasureBowlRecordItem ----

void TreasureBowlRecordItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<TreasureBowlRecordItem>(); });
}

void TreasureBowlRecordItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_itemList) _itemList->SetItemRenderer([this](int i, platform::GObject* cell) { RenderItem(i, cell); });
}

void TreasureBowlRecordItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_time", _time, "GTextField");
  f.Control("_timeHour", _timeHour, "GTextField");
  f.Control("_rate", _rate, "GTextField");
  f.Control("_itemList", _itemList, "GList");
}

// Shows one settlement: its date and hour, its multiplier and the items it paid.
void TreasureBowlRecordItem::Assign(const pbproto::TreasurePotHistoryInfo& record) {
  // The settlement's wall-clock time in the server's zone, which may fall on the next day.
  const core::DateTimeOffset when =
      core::DateTimeOffset::FromUnixTimeSeconds(record.HistoryTS).ToOffset(core::GameTime::TimeZone());
  if (_time) _time->SetText(core::CompositeFormat::FormatDate(when, kDateFormat));
  if (_timeHour) _timeHour->SetText(core::CompositeFormat::FormatDate(when, kTimeFormat));
  widget::SetTextVar(_rate, "count", std::to_string(record.Multiplier));
  // Stored before the count is set, since RenderItem takes its data from items and not from the
  // record.
  items = record.ExtraAward;
  if (_itemList) {
    _itemList->SetNumItems(static_cast<int>(items.size()));
    _itemList->ResizeToFit();
  }
}

void TreasureBowlRecordItem::RenderItem(int index, platform::GObject* cell) {
  auto* unit = dynamic_cast<item::UnitItem*>(cell);
  // The index is checked against the stored items, and a cell that is not a UnitItem is left
  // alone.
  if (!unit || index < 0 || static_cast<std::size_t>(index) >= items.size()) return;
  const pbproto::ItemShowInfo& info = items[static_cast<std::size_t>(index)];
  unit->SetInfo(info.ItemID, info.Num);
  unit->SetClickDefault(true);
}

// ---- TreasureBowlRecordDialog ----

void TreasureBowlRecordDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_btnClose", _btnClose, "GButton");
  UIDialog::DescribeFields(f);
}

void TreasureBowlRecordDialog::InitComponent() {
  if (_btnClose) _btnClose->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_list) {
    _list->SetItemRenderer([](int index, platform::GObject* cell) {
      auto* row = dynamic_cast<TreasureBowlRecordItem*>(cell);
      // Each drawn row sorts the history newest first and shows its index-th record.
      const pbproto::TreasurePotHistoryInfo* record = TreasureBowlHelper::GeTreasurePotHistoryInfo(index);
      // The helper may return no record for an index; such a row is then left as it is.
      if (row && record) row->Assign(*record);
    });
  }
}

// The base class opens first, then the rows are counted, so each opening shows the history as it
// stands at that time.
void TreasureBowlRecordDialog::OnOpen() {
  UIDialog::OnOpen();
  Assign();
}

void TreasureBowlRecordDialog::Assign() {
  // The count comes from the same helper that the renderer asks for each record, so the indices
  // match the history. An empty history gives an empty list.
  if (_list) _list->SetNumItems(static_cast<int>(TreasureBowlHelper::GeTreasurePotHistoryInfos().size()));
}

// The names given here are the ones under which the dialogs are opened and closed, so they must
// match their template rows.
std::vector<ui::DialogType> TreasureBowlListTypes() {
  return {ui::MakeDialogType<TreasureBowlProbabilityFormulaDialog>("TreasureBowlProbabilityFormulaDialog"),
          ui::MakeDialogType<TreasureBowlRecordDialog>("TreasureBowlRecordDialog")};
}

void RegisterTreasureBowlListComponents() {
  TreasureBowlProbabilityItem::Register(TreasureBowlProbabilityItem::kUrl);
  TreasureBowlRecordItem::Register(TreasureBowlRecordItem::kUrl);
  // The award cells need this registration too: without it the casts to UnitItem fail and the
  // cells show no item.
  item::UnitItem::Register(kTreasureBowlItemUrl);
}

}  // namespace activity
