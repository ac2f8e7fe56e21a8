/*
 * Runs a scripted mining contest for tests and feeds it pushes, clock values and table rows. The
 * constructor loads the script and makes the nodes, so a login comes after it; SetNow, PushPits
 * and LoadMines then shape the state, and TakeTips reads back what was shown. The time zone, the
 * corrected clock and the mining table outlive the bed, so the destructor resets them.
 */
#include "contest/testing/LodeTestBed.h"

#include <stdexcept>
#include <string>

#include "clan/ClanData.h"
#include "clan/ClanMemberData.h"
#include "commerce/MonthCardData.h"
#include "commerce/PayInfoData.h"
#include "config/MiningTable.h"
#include "core/GameAgent.h"
#include "core/GameTime.h"
#include "core/RealTime.h"
#include "devserver/GameScript.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroPlanData.h"
#include "net/ServerTime.h"
#include "replay/CombatData.h"

namespace contest {

// The old zone is read in the initializer list, before the body switches to UTC, so that the
// destructor can restore it.
LodeTestBed::LodeTestBed() : zone_(core::GameTime::TimeZone()) {
  // The server's time zone is UTC here, so that an hour of the play window is an hour of the day.
  core::GameTime::SetTimeZone(core::TimeSpan());
  std::string error;
  auto script = devserver::GameScript::LoadFile("testdata/server/lode.json", &error);
  if (!script) throw std::runtime_error("mining script: " + error);
  items_.Game().AddScript(*script);
  // Made before the login so that their handlers see the first pushes.
  Lode();
  Agent().Get<hero::HeroData>();
  Agent().Get<hero::HeroPlanData>();
  Agent().Get<clan::ClanData>();
  Agent().Get<clan::ClanMemberData>();
  Agent().Get<replay::CombatData>();
  Agent().Get<commerce::PayInfoData>();
  Agent().Get<commerce::MonthCardData>();
  // The list of tips is static and may still hold texts from an earlier bed.
  item::RecordingTipDialog::Texts().clear();
}

LodeTestBed::~LodeTestBed() {
  config::MiningTable::Instance().Unload();
  core::GameTime::SetTimeZone(zone_);
  core::GameTime::CorrectionByUnixTimeNs(core::RealTime::unixTimeNS());
}

LodeData& LodeTestBed::Lode() { return Agent().Get<LodeData>(); }

// Seconds become nanoseconds in 64 bits, which holds up to about 9.2 billion seconds. The script's
// clock stands still at this value until the next call.
void LodeTestBed::SetNow(std::int64_t seconds) {
  const std::int64_t ns = seconds * 1000000000LL;
  items_.Game().SetClock([ns] { return ns; });
  Agent().Get<net::ServerTime>().SetServerTime(ns);
  // The server's hour of day (the play window) follows the same clock.
  core::GameTime::CorrectionByUnixTimeNs(ns);
}

// The arguments are pasted in unescaped, so quotes in them would break the JSON. Player "a" and
// clan "c" give the names "Pa" and "Nc" and the decoration "flag-c"; an empty player or clan
// leaves its derived texts empty too.
std::string LodeTestBed::Pit(std::int32_t id, std::int32_t slot, std::int32_t index, std::string_view player,
                             std::string_view clan, std::string_view extra) {
  std::string info =
      "{\"Index\": " + std::to_string(index) + ", \"playerID\": \"" + std::string(player) + "\", \"playerName\": \"" +
      std::string(player.empty() ? "" : "P" + std::string(player)) + "\", \"regionID\": 1, \"clanUID\": \"" + std::string(clan) +
      "\", \"clanName\": \"" + std::string(clan.empty() ? "" : "N" + std::string(clan)) +
      "\", \"Decoration\": \"\", \"ClanDecoration\": \"" + std::string(clan.empty() ? "" : "flag-" + std::string(clan)) + "\"";
  if (!extra.empty()) info += ", " + std::string(extra);
  info += "}";
  return "{\"Id\": " + std::to_string(id) + ", \"slot\": " + std::to_string(slot) + ", \"index\": " + std::to_string(index) +
         ", \"playerInfo\": " + info + "}";
}

void LodeTestBed::PushPits(bool isInit, const std::vector<std::string>& pits) {
  std::string list;
  for (const std::string& pit : pits) list += (list.empty() ? "" : ", ") + pit;
  Push("MiningSlotNotify", std::string("{\"isInit\": ") + (isInit ? "true" : "false") + ", \"infoList\": [" + list + "]}");
}

std::vector<std::string> LodeTestBed::TakeTips() {
  Loop().StepFrames(3);
  std::vector<std::string> out;
  // Swapping with an empty vector hands over the texts and clears the recorder in one step.
  out.swap(item::RecordingTipDialog::Texts());
  return out;
}

// Four header lines of seven columns precede the rows, so each row needs seven fields, with a list
// that contains commas in quotes.
void LodeTestBed::LoadMines(std::string_view rows) {
  player::LoadCsvText(config::MiningTable::Instance(),
                      "ID,Season,@Name,Quality,ShowType,Num,Produces\nint32,list<int32>,string,int32,int32,int32,list<int32>\n"
                      "i,s,n,q,t,n,p\n,,,,,,\n" +
                          std::string(rows));
}

}  // namespace contest
