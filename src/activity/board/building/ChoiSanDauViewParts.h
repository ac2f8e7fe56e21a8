// Small pieces the building board's pop-up screens share (not a public interface): the season row
// and parameters of a page argument, the wait for the season's nested tables, taps and texts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "activity/ActParam.h"
#include "platform/tasks/Task.h"
#include "ui/TextFields.h"

namespace config {
class ActivitySeason;
class ActivityParameterTable;
}  // namespace config
namespace platform {
class GComponent;
class GObject;
class GTextField;
}  // namespace platform

namespace activity::detail_ChoiSanDauView {

// The season row of a page argument (its own season, or the current one for 0).
const config::ActivitySeason* Season(const ActParam& actParam);
const config::ActivityParameterTable* Params(const ActParam& actParam);
// The season table, then the nested tables of the argument's season row.
platform::Task<bool> LoadSeasonTables(ActParam actParam);

void OnTap(platform::GObject* o, std::function<void()> f);
using ui::SetText;
platform::GComponent* AsComponent(platform::GObject* row);
// The child of a row component by name, as a text (null when missing or of another kind).
platform::GTextField* ChildText(platform::GObject* row, const char* name);

}  // namespace activity::detail_ChoiSanDauView
