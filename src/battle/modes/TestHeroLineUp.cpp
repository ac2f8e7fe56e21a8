/*
 * Builds hero messages from config table rows and looks up seats and extra skills in lists of such
 * rows. Each table has its own row class, so the rules are written once as templates and the
 * public overloads forward to them. The decimal uid written into a message is the form the skill
 * lookup parses back. Seat lookups return the caller's own row pointers, while the seat store owns
 * the heroes given to it.
 */
#include "battle/modes/TestHeroLineUp.h"

#include <charconv>

#include "config/ActivityHero.h"
#include "config/EvilHero.h"
#include "config/MiniGame74Hero.h"
#include "core/Log.h"
#include "net/messages/hero.pb.h"
#include "player/AttrConfigHelper.h"

namespace battle {

namespace detail_TestHeroLineUp {

template <class Row>
pbproto::HeroInfo HeroOf(const Row& row) {
  pbproto::HeroInfo hero;
  hero.HeroUid = std::to_string(row.HeroId);
  hero.HeroID = row.HeroId;
  hero.Force = row.Force;
  hero.Level = row.Level;
  hero.Star = row.Star;
  hero.SetSkin(row.Skin);
  hero.Grade = row.Grade;
  player::AttrConfigHelper::AttrDict attrs;
  player::AttrConfigHelper::CombinAttrs(&row, &attrs, player::AttrConfigHelper::AttrSuffix::None, false);
  for (const auto& [type, value] : attrs) {
    pbproto::AttributeInfo& a = hero.Attributes.emplace_back();
    a.Type = type;
    a.Value = value;
  }
  return hero;
}

template <class Row>
const Row* AtSeat(const std::vector<const Row*>& rows, std::int32_t seat) {
  std::int32_t count = 0;
  for (const Row* row : rows) {
    // Null and unmarked rows leave the count alone: with MainHero values 1, 0, 1, seat 2 is the
    // third row. The count is raised before it is compared, so seat 0 or a negative seat yields
    // null.
    if (!row || row->MainHero != 1) continue;
    if (++count == seat) return row;
  }
  return nullptr;
}

template <class Row>
std::vector<std::int32_t> Extra(const std::vector<const Row*>& rows, const std::string& heroUid) {
  std::int32_t heroId = 0;
  const char* end = heroUid.data() + heroUid.size();
  const auto [stop, ec] = std::from_chars(heroUid.data(), end, heroId);
  // from_chars reports overflow through ec and stops at the first character it cannot use, so
  // "12a" leaves stop short of end and is refused rather than read as 12.
  if (heroUid.empty() || ec != std::errc() || stop != end) {
    core::Log::Error("[TestHeroLineUp] hero uid \"" + heroUid + "\" is not a hero id; no extra skills");
    return {};
  }
  for (const Row* row : rows) {
    // The first matching row decides, even when its list is empty.
    if (row && row->HeroId == heroId) return row->ExtraSkill;
  }
  return {};
}

}  // namespace detail_TestHeroLineUp

pbproto::HeroInfo TestHeroLineUp::GetTestHeroInfo(const config::MiniGame74Hero& row) {
  return detail_TestHeroLineUp::HeroOf(row);
}
pbproto::HeroInfo TestHeroLineUp::GetTestHeroInfo(const config::ActivityHero& row) { return detail_TestHeroLineUp::HeroOf(row); }
pbproto::HeroInfo TestHeroLineUp::GetTestHeroInfo(const config::EvilHero& row) { return detail_TestHeroLineUp::HeroOf(row); }

const config::MiniGame74Hero* TestHeroLineUp::MainHeroAtSeat(const std::vector<const config::MiniGame74Hero*>& rows,
                                                             std::int32_t seat) {
  return detail_TestHeroLineUp::AtSeat(rows, seat);
}
const config::ActivityHero* TestHeroLineUp::MainHeroAtSeat(const std::vector<const config::ActivityHero*>& rows,
                                                           std::int32_t seat) {
  return detail_TestHeroLineUp::AtSeat(rows, seat);
}

std::vector<std::int32_t> TestHeroLineUp::ExtraSkills(const std::vector<const config::MiniGame74Hero*>& rows,
                                                      const std::string& heroUid) {
  return detail_TestHeroLineUp::Extra(rows, heroUid);
}
std::vector<std::int32_t> TestHeroLineUp::ExtraSkills(const std::vector<const config::ActivityHero*>& rows,
                                                      const std::string& heroUid) {
  return detail_TestHeroLineUp::Extra(rows, heroUid);
}

std::vector<const pbproto::HeroInfo*> TestHeroLineUp::Entries(const std::vector<pbproto::HeroInfo>* list) {
  std::vector<const pbproto::HeroInfo*> out;
  if (!list) return out;
  // These point at the elements of the caller's vector, so they last only until it reallocates or
  // is destroyed.
  for (const pbproto::HeroInfo& hero : *list) out.push_back(&hero);
  return out;
}

const pbproto::HeroInfo* TestHeroSeats::Keep(std::int32_t seat, pbproto::HeroInfo hero) {
  // A seat's object is made once and then overwritten in place: Keep(2, a) followed by Keep(2, b)
  // returns the same address, and the earlier pointer now reads b.
  std::shared_ptr<pbproto::HeroInfo>& kept = seats_[seat];
  if (!kept) kept = std::make_shared<pbproto::HeroInfo>();
  *kept = std::move(hero);
  return kept.get();
}

}  // namespace battle
