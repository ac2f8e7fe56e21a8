/*
 * Fills a dialog that splits a building's bonus rate by source and lists what its levels give.
 * Assign is the entry point: it stores the building, collects levels and rate texts into two
 * vectors, writes the header and then sets the list sizes. The item renderers, installed by
 * InitComponent, read those vectors by index, so the vectors have to be filled before the counts
 * are set. VipRate and MonthCardRate read tables that WaitReady loads.
 */
#include "home/building/BuffDetailDialog.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "commerce/MonthCardData.h"
#include "config/BuildingLevelTable.h"
#include "config/BuildingTable.h"
#include "config/MonthCardAdditionTable.h"
#include "config/MonthCardTable.h"
#include "config/SystemTipID.h"
#include "config/VipAdditionTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "data/params/HomeBuilding.h"
#include "home/building/BuildingHelper.h"
#include "home/building/TalentHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "ui/UIControlBinding.h"
#include "ui/UIHelper.h"

namespace home {

namespace detail_BuffDetailDialog {

// The research building is known only by the id in the building table. This test selects its rate
// type, its texts and its header page.
bool BdIsTech(std::int32_t buildingId) { return buildingId == config::BuildingTable::Instance().TechBuildingId; }

// A VIP or month-card row counts for the research building by its research rate, for any
// other building by the building rate of that building.
template <class Row>
bool BdCounts(const Row& row, std::int32_t buildingId) {
  // AdditionID is ignored for research. For other buildings both fields must match: a building
  // rate row with AdditionID 3 counts for building 3 and not for building 2.
  if (BdIsTech(buildingId)) return row.AdditionType == pbproto::AdditionType::AdditionTechRate;
  return row.AdditionType == pbproto::AdditionType::AdditionBuildRate && row.AdditionID == buildingId;
}

// Does nothing when the cell is no component, or when the child is absent or no text field, so a
// differing item layout leaves the cell unchanged.
void BdSetChildText(platform::GObject* cell, const char* child, const std::string& text) {
  auto* com = dynamic_cast<platform::GComponent*>(cell);
  if (auto* field = com ? dynamic_cast<platform::GTextField*>(com->GetChild(child)) : nullptr) field->SetText(text);
}

// Halves to even at 2 decimals, as the level lines show a rate.
double BdRoundHalfEven2(double value) { return std::nearbyint(value * 100.0) / 100.0; }

}  // namespace detail_BuffDetailDialog

using namespace detail_BuffDetailDialog;

void BuffDetailDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_title", _title, "GTextField");
  f.Control("_num", _num, "GTextField");
  f.Control("_name", _name, "GTextField");
  f.Control("_level", _level, "GTextField");
  f.Control("_buildingIcon", _buildingIcon, "GLoader3D");
  f.Controller("_state", _state);
  f.Control("_list", _list, "GList");
  f.Control("_buffList", _buffList, "GList");
  UIDialog::DescribeFields(f);
}

// The VIP and month-card rates are computed synchronously from these tables, so they have to be
// loaded before Assign runs.
platform::Task<bool> BuffDetailDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::VipAdditionTable, config::MonthCardTable, config::MonthCardAdditionTable>();
  co_return true;
}

void BuffDetailDialog::InitComponent() {
  UIDialog::InitComponent();
  // The controls sit in the inner component; its controllers bind from it.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      // Two entries make one line: index 1 reads entries 2 and 3. With 12 entries index 5 is the
      // last that fits, and index 6 is turned away because 13 is past the end.
      const std::size_t at = static_cast<std::size_t>(index) * 2;
      if (index < 0 || at + 1 >= _buffDescList.size()) return;
      BdSetChildText(cell, "name", _buffDescList[at]);
      BdSetChildText(cell, "num", _buffDescList[at + 1]);
    });
  }
  if (_buffList) {
    _buffList->SetItemRenderer([this](int index, platform::GObject* cell) {
      if (index < 0 || static_cast<std::size_t>(index) >= _levelList.size()) return;
      // A level a reload took away since the list was counted leaves its line as it is.
      const config::BuildingLevel* found = LevelRow(_levelList[static_cast<std::size_t>(index)]);
      if (!found) return;
      const config::BuildingLevel& row = *found;
      core::GameAgentBase* agent = core::GameAgentBase::Default();
      const std::int32_t level = agent ? BuildingHelper::GetLevel(*agent, _buildingId) : 0;
      auto* com = dynamic_cast<platform::GComponent*>(cell);
      // Levels already reached take page 1 and later ones page 0. At building level 5 the line of
      // level 5 is on page 1 and that of level 6 on page 0. Without an agent the level counts as
      // 0.
      platform::uitk::SelectPage(com ? com->GetController("state") : nullptr, level >= row.Level ? 1 : 0);
      const config::Building* building = config::BuildingTable::Instance().Get(_buildingId);
      const std::string format = player::UITextHelper::GetStr(BdIsTech(_buildingId) ? "ResearchBuffTip" : "BuildingBuffTip");
      // AddRate is only rounded here and not multiplied by 100, unlike the VIP and month-card
      // values, which are stored as fractions.
      BdSetChildText(cell, "text",
                     core::CompositeFormat::Format(format, building ? building->Name : std::string(), row.Level,
                                                   BdRoundHalfEven2(row.AddRate)));
    });
  }
}

// Scans for the first row with this level in the current building. The pointer leads to the
// table's own row, so the renderer uses it at once and keeps only level numbers between draws.
const config::BuildingLevel* BuffDetailDialog::LevelRow(std::int32_t level) const {
  if (auto levels = BuildingHelper::GetLevelListById(_buildingId)) {
    for (const config::BuildingLevel* row : *levels) {
      if (row && row->Level == level) return row;
    }
  }
  return nullptr;
}

// Takes one value and does not add the levels up. At VIP level 3, with counting rows of 0.05 for
// level 1 and 0.1 for level 3, the result is 10, not 15. It is 0 without an agent or a counting
// row.
double BuffDetailDialog::VipRate(std::int32_t buildingId) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return 0;
  const std::int32_t vip = agent->Get<player::PlayerData>().info.vipLevel;
  // The table's single-precision values, counted as the table holds them. The rows of the levels
  // up to the player's are walked in level order (file order within a level), over the table's
  // rows rather than up to the server's level.
  std::vector<const config::VipAddition*> reached;
  for (const config::VipAddition& row : config::VipAdditionTable::Instance().RawData()) {
    if (row.ID >= 0 && row.ID <= vip) reached.push_back(&row);
  }
  // The sort has to be stable: of two counting rows with the same level the later one in the file
  // must stay later, as the loop below keeps the last value it meets.
  std::stable_sort(reached.begin(), reached.end(),
                   [](const config::VipAddition* a, const config::VipAddition* b) { return a->ID < b->ID; });
  float value = 0;
  for (const config::VipAddition* row : reached) {
    if (BdCounts(*row, buildingId)) value = row->AdditionValue;  // the last counting row wins
  }
  // The product is formed in single precision and widened afterwards. Widening first would carry
  // the stored error along: 0.1 would give about 10.00000015 instead of 10.
  return static_cast<double>(value * 100.0f);
}

// Unlike the VIP rate this one is a sum over the active cards: one card with 0.05 and another with
// 0.1 give 15 percent. Several counting rows of one card add up as well.
double BuffDetailDialog::MonthCardRate(std::int32_t buildingId) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return 0;
  float sum = 0;
  for (const config::MonthCard& card : config::MonthCardTable::Instance().RawData()) {
    if (!commerce::MonthCardHelper::InActive(*agent, card.ID)) continue;
    for (const config::MonthCardAddition* row : config::MonthCardAdditionTable::Instance().GetRecords(card.ID)) {
      if (row && BdCounts(*row, buildingId)) sum += row->AdditionValue;
    }
  }
  return static_cast<double>(sum * 100.0f);
}

// The building id is set first because the helpers called below read it from the member. Both
// vectors are rebuilt from empty, so the dialog can be given another building while it is open.
void BuffDetailDialog::Assign(std::int32_t buildingId) {
  _buildingId = buildingId;
  _levelList.clear();
  if (auto levels = BuildingHelper::GetLevelListById(buildingId)) {
    for (const config::BuildingLevel* row : *levels) {
      if (row) _levelList.push_back(row->Level);
    }
  }
  BuildRateLines();
  ShowHeader();
  // The vector holds a label and a value per line, so the line count is half its size.
  if (_list) _list->SetNumItems(static_cast<int>(_buffDescList.size() / 2));
  if (_buffList) _buffList->SetNumItems(static_cast<int>(_levelList.size()));
}

void BuffDetailDialog::BuildRateLines() {
  _buffDescList.clear();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // Without an agent the vector stays empty and the list shows no lines.
  if (!agent) return;
  const std::string fmt = player::UITextHelper::GetStr(config::SystemTipID::RateShow);
  // Pushes label and value together, which keeps the pairs that the renderer counts on. The value
  // is expected in percent already; only rounding and the format are applied here.
  auto add = [&](const char* key, double value) {
    _buffDescList.push_back(player::UITextHelper::GetStr(key));
    // Shown rates are rounded to 2 decimals, halves to even.
    _buffDescList.push_back(core::CompositeFormat::Format(fmt, BdRoundHalfEven2(value)));
  };
  add("BuffDetailDesc_1", BuildingHelper::GetBuildingHeroAddRate(*agent, _buildingId));
  add("BuffDetailDesc_2", BuildingHelper::GetBuildingAddRate(*agent, _buildingId));
  add("BuffDetailDesc_3", VipRate(_buildingId));
  add("BuffDetailDesc_4", MonthCardRate(_buildingId));
  add("BuffDetailDesc_5",
      static_cast<double>(TalentHelper::GetAdditionValue(*agent, pbproto::AdditionType::AdditionBuildRate, _buildingId) *
                          100.0f));
  // Research ends with five lines, or 10 entries; other buildings have six lines, or 12 entries.
  if (!BdIsTech(_buildingId)) add("BuffDetailDesc_6", BuildingHelper::GetBuildingWorkAddRate(*agent, _buildingId));
}

// An unknown building gives empty name texts and leaves the icon alone; without an agent, level
// and production are shown as 0.
void BuffDetailDialog::ShowHeader() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const config::Building* row = config::BuildingTable::Instance().Get(_buildingId);
  const std::int32_t level = agent ? BuildingHelper::GetLevel(*agent, _buildingId) : 0;
  if (_title) _title->SetText(row ? row->Name : std::string());
  if (_name) _name->SetText(row ? row->LevelTitle : std::string());
  if (_level) _level->SetText(core::CompositeFormat::Format(player::UITextHelper::GetStr(config::SystemTipID::LevelText), level));
  if (_num) {
    if (BdIsTech(_buildingId)) {
      _num->SetText("0%");
    } else {
      const std::int32_t produce = agent ? BuildingHelper::GetProduceNumBase(*agent, _buildingId) : 0;
      _num->SetText(core::CompositeFormat::Format(player::UITextHelper::GetStr(config::SystemTipID::TextPerMinute), produce));
    }
  }
  if (_buildingIcon && row) {
    // The model name stands in when the row has no icon. The scale is the same in both cases.
    ui::UIHelper::LoadModelObject(_buildingIcon, row->Icon.empty() ? row->Model : row->Icon,
                                  data::ClientParameterFields::SLBBuffModelScale);
  }
  platform::uitk::SelectPage(_state, BdIsTech(_buildingId) ? 1 : 0);
}

}  // namespace home
