// Star-rise material planning: whether one hero's next star step (or, at its highest star, its
// next awakening step) can be paid now and with which material cards (copies of the same hero,
// heroes of the same race, heroes of any race, each at an exact star, with hero-card items
// standing in for the last two), and the batch plan in which many heroes rise at once without
// sharing a card. Nothing here sends a request; StarRiseCell::Request builds the parameter
// block of a batch HeroStarUpRequest.
//
//   bool can = hero::StarRiseHelper::CanStarUp(agent, wrapper, hero::CardStack::Default(), nullptr);
//   hero::StarRiseData plan(0, 0);
//   if (hero::StarRiseHelper::CalCanRiseHero(agent, plan)) for (auto* cell : plan.ToList()) Show(*cell);
//
// The scratch collections are shared: one CanStarUp (or CalCanRiseHero) runs at a time.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hero/data/HeroServices.h"
#include "hero/data/HeroWrapInfo.h"
#include "net/messages/hero.pb.h"

namespace core {
class GameAgentBase;
}

namespace hero {

enum class StarRiseSource : std::int32_t { Item = 0, Role = 1, SameRare = 2, ALL = 3 };

// One material requirement of a step and the uids chosen for it (an item uid once per copy).
struct StarRiseCard {
  StarRiseSource source = StarRiseSource::Item;
  std::int32_t star = 0;
  std::int32_t num = 0;
  std::vector<std::string> inputs;
};

// The four requirement lists of a HeroStar or HeroAwake row.
struct StarUpData {
  std::vector<std::int32_t> NeedItems;
  std::vector<std::int32_t> NeedSameHero;
  std::vector<std::int32_t> NeedSameRace;
  std::vector<std::int32_t> NeedAllRace;
};

// A hero-card item as a material (ItemWrapInfo): its remaining count.
struct StarRiseItem {
  std::string uid;
  std::int32_t id = 0;
  std::int64_t num = 0;
  std::int64_t MaxNum = 0;
  std::int32_t race = 0;  // Value1 of the Item row
  std::int32_t star = 0;  // Value2 of the Item row
};

class ICardStack {
 public:
  virtual ~ICardStack() = default;
  virtual const std::vector<HeroWrapInfo>& HeroInfos() = 0;
  virtual const std::vector<StarRiseItem>& ItemInfos() = 0;
  virtual void SetItemNum(const std::string& itemUid, std::int64_t num) = 0;
};

// Every owned hero with CanStarUpAndBreak and every owned hero-card item, read anew each time.
class CardStack : public ICardStack {
 public:
  static CardStack& Default();
  const std::vector<HeroWrapInfo>& HeroInfos() override;
  const std::vector<StarRiseItem>& ItemInfos() override;
  void SetItemNum(const std::string&, std::int64_t) override {}

  static std::vector<HeroWrapInfo> FreeHeroes(core::GameAgentBase* agent);
  static std::vector<StarRiseItem> CardItems();

 protected:
  std::vector<HeroWrapInfo> heroes_;
  std::vector<StarRiseItem> items_;
};

// The same lists read once and kept: one screen refresh sees one snapshot.
class CardStackTemp : public CardStack {
 public:
  const std::vector<HeroWrapInfo>& HeroInfos() override;
  const std::vector<StarRiseItem>& ItemInfos() override;

 private:
  bool heroesRead_ = false;
  bool itemsRead_ = false;
};

class ICardReport {
 public:
  virtual ~ICardReport() = default;
  virtual void SetValueAndMax(std::int32_t value, std::int32_t max) = 0;
  virtual void AddCard(StarRiseSource source, std::int32_t star, std::int32_t num, const std::string& uid) = 0;
  virtual void AddCostItems(const std::map<std::int32_t, std::int64_t>& costs) = 0;
};

class CardProgressReport : public ICardReport {
 public:
  std::int32_t Value = 0;
  std::int32_t Max = 0;
  void SetValueAndMax(std::int32_t value, std::int32_t max) override {
    Value = value;
    Max = max;
  }
  void AddCard(StarRiseSource, std::int32_t, std::int32_t, const std::string&) override {}
  void AddCostItems(const std::map<std::int32_t, std::int64_t>&) override {}
};

// One target of a batch plan.
class StarRiseCell : public ICardReport {
 public:
  explicit StarRiseCell(std::string heroUid) : heroUID(std::move(heroUid)) {}

  std::string heroUID;
  bool willRise = true;
  HeroWrapInfo heroWrapInfo;
  std::vector<StarRiseCard> cards;
  std::map<std::int32_t, std::int64_t> needItems;
  std::vector<std::string> selecteds;

  void Init(core::GameAgentBase& agent);
  bool Contains(const std::string& uid) const;
  void SetValueAndMax(std::int32_t, std::int32_t) override {}
  void AddCard(StarRiseSource source, std::int32_t star, std::int32_t num, const std::string& uid) override;
  void AddCostItems(const std::map<std::int32_t, std::int64_t>& costs) override { needItems = costs; }
  std::optional<pbproto::HeroStarUpParam> Request() const;

 private:
  std::map<std::int32_t, StarRiseCard> _dict;  // key source + star * 100
};

// The pool and the targets of one batch plan.
class StarRiseData : public ICardStack {
 public:
  StarRiseData(std::int32_t raceType, std::int32_t star);

  std::int32_t RaceType = 0;
  std::int32_t Star = 0;
  std::map<std::string, std::unique_ptr<StarRiseCell>> dict;
  std::vector<std::string> order;  // cell creation order

  const std::vector<HeroWrapInfo>& HeroInfos() override { return heroInfos_; }
  const std::vector<StarRiseItem>& ItemInfos() override { return itemInfos_; }
  void SetItemNum(const std::string& itemUid, std::int64_t num) override;
  StarRiseCell& GetCell(const std::string& heroUid);
  void RemoveCell(const std::string& heroUid);
  bool IsEmpty() const { return dict.empty(); }
  std::vector<StarRiseCell*> ToList();
  void RemoveHeroUIDs(const std::vector<std::string>& uids);

 private:
  std::vector<HeroWrapInfo> heroInfos_;
  std::vector<StarRiseItem> itemInfos_;
};

class StarRiseHelper {
 public:
  using Card = StarRiseCard;

  static bool CanStarUp(core::GameAgentBase& agent, const HeroWrapInfo& wrapInfo, ICardStack& cardStack, ICardReport* cardReport);
  static std::optional<StarUpData> GetHeroStarConfig(const HeroWrapInfo& wrapInfo, bool checkAwake);
  static std::vector<HeroWrapInfo> GetShouldRiseHeros(core::GameAgentBase& agent, std::int32_t raceType, std::int32_t star,
                                                      const std::vector<HeroWrapInfo>* heroInfo);
  static bool CalCanRiseHero(core::GameAgentBase& agent, StarRiseData& data);
  static std::int32_t GetUpgradeCostSameHeroCount(const HeroWrapInfo& wrapInfo);
  static std::vector<HeroWrapInfo> GetResourceHeroInfo(core::GameAgentBase& agent, std::int32_t id, const std::string& exceptUid,
                                                       std::int32_t needStar);
  static bool HaveArtifact(core::GameAgentBase& agent, const std::string& heroUid);
  static std::int32_t GetItemNum(const StarRiseCard& card, const std::string& uid);
};

// A candidate of the hero-rise screen, with its answer computed once.
class HeroStarCell {
 public:
  explicit HeroStarCell(HeroWrapInfo info) : HeroInfo(std::move(info)) {}
  HeroWrapInfo HeroInfo;
  CardProgressReport report;
  bool CanStarUp(core::GameAgentBase& agent, ICardStack& cardStack);

 private:
  std::int32_t _canStarUpCode = 0;
};

}  // namespace hero
