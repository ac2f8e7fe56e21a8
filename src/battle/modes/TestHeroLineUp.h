// The line-up rules of the two test-hero modes (the season's hero test and the
// mini-game hero test): heroes built from table rows instead of the player's
// own, seats counting only the rows marked MainHero, and the extra skills of a
// row by hero id.
//
//   pbproto::HeroInfo hero = battle::TestHeroLineUp::GetTestHeroInfo(row);
//   const config::MiniGame74Hero* seat2 = battle::TestHeroLineUp::MainHeroAtSeat(rows, 2);
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pbproto {
class HeroInfo;
}

namespace config {
class ActivityHero;
class EvilHero;
class MiniGame74Hero;
}  // namespace config

namespace battle {

struct TestHeroLineUp {
  // HeroUid the decimal hero id; id, force, level, star, skin and grade copied;
  // one attribute entry per attribute the row's columns carry, by attribute id.
  static pbproto::HeroInfo GetTestHeroInfo(const config::MiniGame74Hero& row);
  static pbproto::HeroInfo GetTestHeroInfo(const config::ActivityHero& row);
  static pbproto::HeroInfo GetTestHeroInfo(const config::EvilHero& row);
  // The row of the `seat`-th MainHero row (seats count from 1), or none.
  static const config::MiniGame74Hero* MainHeroAtSeat(const std::vector<const config::MiniGame74Hero*>& rows, std::int32_t seat);
  static const config::ActivityHero* MainHeroAtSeat(const std::vector<const config::ActivityHero*>& rows, std::int32_t seat);
  // The ExtraSkill list of the first row of that hero id; none for a uid that
  // is not a decimal number (logged), an empty group or no such row.
  static std::vector<std::int32_t> ExtraSkills(const std::vector<const config::MiniGame74Hero*>& rows,
                                               const std::string& heroUid);
  static std::vector<std::int32_t> ExtraSkills(const std::vector<const config::ActivityHero*>& rows, const std::string& heroUid);
  // The entries of a static line-up list, in order (none for a missing list).
  static std::vector<const pbproto::HeroInfo*> Entries(const std::vector<pbproto::HeroInfo>* list);
};

// Keeps the heroes the seat lookups build, one per seat, so that the pointers
// handed out stay valid while the setting lives.
class TestHeroSeats {
 public:
  const pbproto::HeroInfo* Keep(std::int32_t seat, pbproto::HeroInfo hero);

 private:
  std::map<std::int32_t, std::shared_ptr<pbproto::HeroInfo>> seats_;
};

}  // namespace battle
