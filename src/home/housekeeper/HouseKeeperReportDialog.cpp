/*
 * Turns the stored housekeeper reports into the dialog's single text and keeps it current while
 * the dialog is open. OnOpen draws once, and OnUpdate redraws only when HouseKeeperReportData is
 * dirty; both go through Refresh, which rebuilds the whole text. The records stay in the data node
 * until OnClose clears them there.
 */
#include "home/housekeeper/HouseKeeperReportDialog.h"

#include "config/SlgUnitSearchTable.h"
#include "config/SlgVersion.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "data/params/HomeHousekeeper.h"
#include "home/housekeeper/HouseKeeperData.h"
#include "player/UITextHelper.h"
#include "worldmap/world/SlgTableHelper.h"

namespace home {

void HouseKeeperReportDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_desc", _desc, "GTextField");
  UIDialog::DescribeFields(f);
}

void HouseKeeperReportDialog::OnOpen() {
  UIDialog::OnOpen();
  Refresh();
}

void HouseKeeperReportDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (agent && agent->Get<HouseKeeperReportData>().IsDirty()) Refresh();
}

void HouseKeeperReportDialog::OnClose() {
  UIDialog::OnClose();
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) agent->Get<HouseKeeperReportData>().ClearReport();
}

// The rhino is the fallback for any type other than the snake and snow monster missions. Without a
// version or a loaded table the name is empty.
std::string HouseKeeperReportDialog::MonsterName(pbproto::HousekeeperMissionType type) {
  std::int32_t tag = config::ClientParameterTable::MonsterTagRhino;
  if (type == pbproto::HousekeeperMissionType::HousekeeperMissionAttackSnake) {
    tag = config::ClientParameterTable::MonsterTagSnake;
  } else if (type == pbproto::HousekeeperMissionType::HousekeeperMissionMobilizeSnowMonster) {
    tag = config::ClientParameterTable::MonsterTagSnowMonster;
  }
  const config::SlgVersion* version = worldmap::SlgTableHelper::Version();
  const config::SlgUnitSearchTable* table = version ? version->SlgUnitSearchTable() : nullptr;
  return table && table->IsLoaded() ? table->GetMonsterNameByTag(tag) : std::string();
}

void HouseKeeperReportDialog::Refresh() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  const auto& records = agent->Get<HouseKeeperReportData>().GetRecords();
  core::Log::Info("收到战报条数 " + std::to_string(records ? records->size() : 0));
  std::string text;
  if (records) {
    for (const pbproto::HousekeeperReport& report : *records) {
      // The break goes before each later record, so the text never ends in one. A fail reason
      // takes its own line above its record.
      if (!text.empty()) text += "\n";
      if (!report.FailReason().empty()) text += player::UITextHelper::GetServerStr(report.FailReason()) + "\n";
      text += player::UITextHelper::GetStr("HouseKeeperBattleReport", report.coachIdx(), report.costStamina(),
                                           report.successCount(), report.lv(), MonsterName(report.missionType));
    }
  }
  // Set even when empty, so no old paragraphs remain once the records are gone.
  if (_desc) _desc->SetText(text);
}

}  // namespace home
