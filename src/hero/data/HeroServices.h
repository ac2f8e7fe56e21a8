// What the hero rules ask of subsystems built after them (items and buying, the battle
// settings, the wall, equipment, pets, artifacts, the line-up screens, the growth dialogs).
// Each slot is filled at start-up by the library that owns the answer; an empty slot gives
// the neutral answer noted beside it, so the hero rules run (and are tested) without them.
//
//   hero::HeroServices::Get().moneyNum = [](std::int32_t id) { return commerce::BuyHelper::GetMoneyNum(id); };
//   std::int64_t gold = hero::HeroServices::MoneyNum(1);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class GameAgentBase;
}

namespace pbproto {
class HeroInfo;
}

namespace battle {
struct BattleInitData;
}

namespace hero {

// A skin gained among rewards: the skin id and the skin item's id.
struct NewSkinPair {
  std::int32_t skinId = 0;
  std::int32_t itemId = 0;
  bool operator==(const NewSkinPair&) const = default;
};

// One owned item as the hero rules read it (an item record of the item node).
struct HeroOwnedItem {
  std::string uid;
  std::int32_t id = 0;
  std::int64_t num = 0;
  bool isNew = false;
};

using HeroRecordList = std::vector<std::shared_ptr<pbproto::HeroInfo>>;

struct HeroServices {
  // BuyHelper.GetMoneyNum: the owned count of a money or item id. Empty: the money balance of
  // the default agent's MoneyData plus the counts of owned items listed by ownedItems.
  std::function<std::int64_t(std::int32_t id)> moneyNum;
  // The owned item records, in the item node's order. Empty: none.
  std::function<std::vector<HeroOwnedItem>()> ownedItems;
  // BattleSetting.GetSetting(type).GetSeatedHeroes(agent, param) for a battle type with its own
  // setting; nullopt (or empty slot) uses the default setting: heroes with Seat not 0 by Seat.
  std::function<std::optional<HeroRecordList>(core::GameAgentBase&, std::int32_t battleType, std::int32_t param)> seatedHeroes;
  // BattleSetting.GetSetting(type).GetHeroBySeatID(agent, seatID) and .GetSeatedHero(agent, heroId):
  // the setting's own answer (for a plan's line-up, the hero at that place of the plan's uid list
  // and the plan's hero of that id); nullopt (or empty slot) uses the default setting's rule
  // (the hero records' Seat).
  std::function<std::optional<std::shared_ptr<pbproto::HeroInfo>>(core::GameAgentBase&, std::int32_t battleType,
                                                                  std::int32_t seatID)>
      heroBySeatID;
  std::function<std::optional<std::shared_ptr<pbproto::HeroInfo>>(core::GameAgentBase&, std::int32_t battleType,
                                                                  std::int32_t heroId)>
      seatedHero;
  // WallHelper.CurWallId and WallHelper.GetAllActiveSkill().Count. Empty: 0.
  std::function<std::int32_t()> curWallId;
  std::function<std::int32_t()> activeWallSkillCount;
  // EquipHelper.CheckHasHighEquip / CheckCanUpHeroEquips. Empty: false.
  std::function<bool(core::GameAgentBase&, const std::string& heroUid)> hasHighEquip;
  std::function<bool(core::GameAgentBase&, const std::string& heroUid)> canUpHeroEquips;
  // GemHelper.CheckHeroGemstone; pet red dot (no pet while a pet is free). Empty: false.
  std::function<bool(core::GameAgentBase&, const std::string& heroUid)> gemRedDot;
  std::function<bool(core::GameAgentBase&, const std::string& heroUid)> petRedDot;
  // The artifact node's HeroArtifact entry of a hero: (level, star), nullopt without one.
  std::function<std::optional<std::pair<std::int32_t, std::int32_t>>(core::GameAgentBase&, const std::string& heroUid)>
      heroArtifact;
  // GroupHelper.GetActiveGroup(race counts): GroupAddition ids. Empty: the rows whose RaceNum of
  // heroes of one of their Races is reached.
  std::function<std::vector<std::int32_t>(const std::vector<std::pair<std::int32_t, std::int32_t>>& raceNum)> activeGroups;
  // The player's saved battle-HUD setting. Empty: true.
  std::function<bool()> battleHud;
  // Stores a test battle's start data as BattleData.initData and switches to the battle scene.
  std::function<void(const battle::BattleInitData&)> startTestBattle;
  // Opens HeroBagMaxtipDialog without waiting. Empty: nothing.
  std::function<void()> openHeroBagMaxTip;
  // Opens NewSkinDialog with Assign(pair, onFinish, rest); the dialog calls onFinish(rest) when
  // it closes. Empty: nothing opens and the chain ends.
  std::function<void(const NewSkinPair&, std::function<void(std::vector<NewSkinPair>)> onFinish, std::vector<NewSkinPair> rest)>
      openNewSkinDialog;
  // Opens SkinForgDialog with Assign(skinId). Empty: nothing.
  std::function<void(std::int32_t skinId)> openSkinInvertDialog;
  // BabelTowerHelper.GetRobotHeroInfo(row, none) for a BabelTowerRobotHero row id; null when the
  // row is missing. Empty: no robot heroes.
  std::function<std::shared_ptr<pbproto::HeroInfo>(std::int32_t robotId)> robotHero;
  // ForceHelper.ToAttrInfos(ForceHelper.GetHeroMaxAttrs(wrapper of heroId)): (type, value) pairs of
  // the hero at its maximum. Empty: none.
  std::function<std::vector<std::pair<std::int32_t, double>>(std::int32_t heroId)> heroMaxAttrs;
  // Asks the open hero detail tab bar (HeroDetailTabWidget) to refresh its buttons. Empty: nothing.
  std::function<void()> refreshDetailTab;
  // Shows the SystemTip text of a key as a short tip. Empty: ui::UIHelper::ShowTipWithKey.
  std::function<void(std::string_view key)> showTip;

  static HeroServices& Get();
  // Empties every slot (tests).
  static void Reset();

  static std::int64_t MoneyNum(std::int32_t id);
  static std::vector<HeroOwnedItem> OwnedItems();
  // The owned item with that uid, or nullopt.
  static std::optional<HeroOwnedItem> FindItem(const std::string& uid);
  static void ShowTip(std::string_view key);
};

}  // namespace hero
