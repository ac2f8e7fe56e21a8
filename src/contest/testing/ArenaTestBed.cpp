#include "contest/testing/ArenaTestBed.h"

#include <stdexcept>
#include <string>

#include "config/ArenaDailyChallengeTable.h"
#include "config/rules/Contest.h"
#include "core/GameAgent.h"
#include "devserver/GameScript.h"
#include "net/ServerTime.h"

namespace contest {

ArenaTestBed::ArenaTestBed(std::int32_t freePerDay) : freePerDay_(config::ParameterTable::ArenaFreeNumPerDay) {
  config::ParameterTable::ArenaFreeNumPerDay = freePerDay;
  std::string error;
  auto script = devserver::GameScript::LoadFile("testdata/server/arena.json", &error);
  if (!script) throw std::runtime_error("arena script: " + error);
  items_.Game().AddScript(*script);
  // Made before the login so that its handlers see the first pushes.
  Arena();
}

ArenaTestBed::~ArenaTestBed() {
  config::ParameterTable::ArenaFreeNumPerDay = freePerDay_;
  config::ArenaDailyChallengeTable::Instance().Unload();
}

ArenaData& ArenaTestBed::Arena() { return Agent().Get<ArenaData>(); }

void ArenaTestBed::PushArena(std::string_view arenaInfoFields) {
  Push("ArenaInfoNotify", "{\"ArenaInfo\": " + std::string(arenaInfoFields) + "}");
}

void ArenaTestBed::SetNow(std::int64_t seconds) {
  const std::int64_t ns = seconds * 1000000000LL;
  // The game server's clock too: its heartbeat answers set the client's server time back to it.
  items_.Game().SetClock([ns] { return ns; });
  Agent().Get<net::ServerTime>().SetServerTime(ns);
}

void ArenaTestBed::Step() { Loop().StepFrames(1); }

void ArenaTestBed::LoadDailyChallenges(std::string_view rows) {
  player::LoadCsvText(config::ArenaDailyChallengeTable::Instance(), "ChallengeNum,Award\n\n\n\n" + std::string(rows));
}

}  // namespace contest
