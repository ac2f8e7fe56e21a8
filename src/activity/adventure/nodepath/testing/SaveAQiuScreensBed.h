// A test bed for the node-path adventure's stronghold, buff and line-up screens over the
// node-path test bed: those screens by their row names on testdata/ui/Activity1023_SaveAQiu.json
// with the hero cells and heads of the Common, IconHead and ClanRank packages, the server's
// answers of testdata/server/saveaqiu-screens.json added to the node-path scripts, Hero rows
// with races and report factors, and the player's heroes and the reported heroes as pushes.
//
//   activity::SaveAQiuScreensBed bed({"SaveAQiuDialog"});
//   bed.OwnHeroes({{"u1", 101, 500}});
//   bed.Reported({{101, 500, 0, "u1"}});
//   auto d = bed.Path().Open<activity::ChangeHeroesDialog>("ChangeHeroesDialog");
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "activity/adventure/nodepath/testing/NodePathTestBed.h"

namespace activity {

class SaveAQiuScreensBed {
 public:
  struct Owned {
    std::string uid;
    std::int32_t id = 0;
    std::int64_t force = 0;
  };
  struct Reported {
    std::int32_t id = 0;
    std::int64_t force = 0;
    std::int32_t battleTimes = 0;
    std::string uid;
  };

  // Heroes 101 to 106: 101, 102 and 105 of race 1, 103 and 106 of race 2, 104 of race 3; report
  // factor 1 except 102 (2) and 104 (0.5). `more` are further screens by name, on the same packages.
  explicit SaveAQiuScreensBed(std::vector<std::string> standIns = {}, std::vector<ui::DialogType> more = {});
  ~SaveAQiuScreensBed();

  NodePathTestBed& Path() { return bed_; }
  SaveAQiuData& Data() { return bed_.Data(); }
  net::NetTestLoop& Loop() { return bed_.Loop(); }
  // Adds Hero rows ("ID,Race,ReportCoe" lines) to the bed's.
  static void HeroRows(const std::string& rows);
  // The player's heroes (an init push).
  void OwnHeroes(const std::vector<Owned>& heroes);
  // The reported heroes (an init push) and their buffs (buff id, hero id).
  void ReportedHeroes(const std::vector<Reported>& heroes, const std::vector<std::pair<int, int>>& buffs = {});
  // The texts of the tip and screen keys the screens show.
  static void Texts();

 private:
  NodePathTestBed bed_;
};

}  // namespace activity
