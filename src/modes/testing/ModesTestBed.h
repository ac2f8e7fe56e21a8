// A test bed for the line-ups and the PvE modes: the hero test bed (the local
// game server with the player, hero and battle scripts, a game agent with the
// hero nodes) plus the modes' nodes and slots, the tips the modes show and
// helpers for the tables the modes read.
//
//   modes::ModesTestBed bed;
//   bed.LogIn();
//   bed.Hero().PushHeroes(...);
//   auto starts = bed.Hero().Requests<pbproto::BattleStartRequest>("BattleStartRequest");
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/AgentModule.h"
#include "hero/testing/HeroTestBed.h"

namespace modes {

class ModesTestBed {
 public:
  ModesTestBed();
  ~ModesTestBed();

  hero::HeroTestBed& Hero() { return hero_; }
  core::GameAgent& Agent() { return hero_.Agent(); }
  void LogIn() { hero_.LogIn(); }
  void Push(std::string_view message, std::string_view fieldsJson) { hero_.Push(message, fieldsJson); }
  // Steps frames until `done` holds (at most a few seconds); false when it never did.
  bool StepUntil(const std::function<bool()>& done);
  // Steps this many frames.
  void Step(int frames);

  // Tip keys the modes showed, in order.
  std::vector<std::string> tips;
  // Returns to the home scene asked for.
  int homeScenes = 0;

  // CSV rows after the header lines, for the tables the modes read.
  static void LoadSections(std::string_view rows);        // "ID,Chapter,Season,SkipForce"
  static void LoadHardSections(std::string_view rows);    // "ID,Chapter,Season,PreSectionID,SkipForce"
  static void LoadTrials(std::string_view rows);          // "ID,MapId,SkipForce"
  static void LoadTrialAwards(std::string_view rows);     // "ID,Num,Group"
  static void LoadGroupAdditions(std::string_view rows);  // "ID,Races,RaceNum,Attributes,Desc"
  // "RefType,RefID,Type1,Value1"; the other three pairs read as type 0 (Attack) with value 0.
  static void LoadAttribs(std::string_view rows);
  static void UnloadTables();

 private:
  hero::HeroTestBed hero_;
  core::AgentModule module_{"ModesTestBed"};
};

}  // namespace modes
