// The table catalogue checked against the catalogue as the design states it: the counts of
// record classes, registered, nested and block tables, the kinds and keys, the registry's
// order and Instance(), and that every generated class is what the schema says it is.
#include "packing/TableCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "config/ActivityQuestTable.h"
#include "config/HeroTable.h"
#include "config/MapWaveTable.h"
#include "config/MiniGame38_OrderTable.h"
#include "config/SlgCastleTable.h"
#include "config/SlgCombatTypeLossTable.h"
#include "config/Tables.h"
#include "data/BlockRows.h"
#include "data/BundleFilesManager.h"
#include "data/Table.h"
#include "data/TableManager.h"

namespace {

// Checks the table catalogue against figures and name lists written out by hand. The counting and
// list tests walk TableCatalogue::All(), filter its entries and compare the result with the
// constants below, which the tests only read. The class test builds a table through each entry's
// create() and compares it with that entry. The registry test follows registered entries into
// config::Tables and on into a TableManager, and the last test is settled at compile time. A table
// added to or taken from the catalogue therefore needs matching edits in both the lists and the
// literal counts.
struct CatTwoPart {
  std::string record;
  // Both column names in one string, joined by a comma with no space. The catalogue's key is
  // compared with it as whole text, so the order of the two names and the spacing count.
  std::string key;
  std::int32_t factor1;
  // It is 1 in each expected row except that of Attrib, which has 1000.
  std::int32_t factor2;
  // Filled from kind == RowsPerKey when read from the catalogue. Among the expected rows it is
  // true for Attrib alone.
  bool severalRows;
};

// The lists of the design's table catalogue, as it states them.
const std::vector<std::string> kRegistered = {
    "AcademySkillLevel",
    "Accessory",
    "AchievementAward",
    "Activity",
    "ActivitySeason",
    "Ad2MiniGame",
    "AdditionAttrType",
    "AltarCell",
    "Anim",
    "Announcement",
    "ArenaDailyChallenge",
    "Artifact",
    "ArtifactAwake",
    "ArtifactContract",
    "ArtifactLevel",
    "ArtifactStar",
    "Attrib",
    "AttributeText",
    "BabelTower",
    "BabelTowerRobot",
    "BabelTowerRobotHero",
    "BackpackItem",
    "BackpackLevel",
    "BattleLevel",
    "BattlePass",
    "Beauty",
    "BeautyAptitudeQuality",
    "BeautyGoodAddition",
    "BeautyGoodLevel",
    "BeautySkill",
    "BeautySkillLevelWeight",
    "Buff",
    "Building",
    "BuildingBox",
    "BuildingLevel",
    "BuildingWorker",
    "Bullet",
    "Camp",
    "CampAcademyLevel",
    "CampAcademyProcessAttr",
    "CampAcademySkill",
    "CampAcademySkillUnlock",
    "CampBarrackLevel",
    "CampBuilder",
    "CampCityHouseLevel",
    "CampCityLevel",
    "CampCoachLevel",
    "CampFactoryChild",
    "CampFactoryChildLevel",
    "CampFactoryLevel",
    "CampFactorySlot",
    "CampFlagSlot",
    "CampFlagStar",
    "CampHospitalLevel",
    "CampIcuLevel",
    "CampLevel",
    "CampLevelAttr",
    "CampRampartLevel",
    "CampSkin",
    "CampSkinCollect",
    "CampSoldierLevel",
    "CampTrainerLevel",
    "CampWorker",
    "ChampDegreeReward",
    "ChampRoundReward",
    "ChampScoreCalculate",
    "Chapter",
    "ClanBattleContribution",
    "ClanBattleDay",
    "ClanBattlePersonAward",
    "ClanBattleWeekAward",
    "ClanBossAward",
    "ClanBossSeason",
    "ClanGoods",
    "ClanGrade",
    "ClanLevel",
    "ClanPermission",
    "ClanQuestAward",
    "ClanRedPacket",
    "ClanRedPacketSkin",
    "ClanResearch",
    "ClanSnakeBox",
    "ClanTech",
    "ClanTitle",
    "ClientParameter",
    "CombatAction",
    "CombatBuff",
    "CombatBullet",
    "CombatMap",
    "CombatNpc",
    "CombatSkill",
    "Consume",
    "DailyOffer",
    "DailyQuestSeason",
    "DailySection",
    "Decoration",
    "DouyinTag",
    "DrawPool",
    "DrawProduce",
    "Drop",
    "DropLikeLevel",
    "Emojis",
    "Equip",
    "EquipAwake",
    "EquipAwakeRefine",
    "EquipAwakeRefineAttr",
    "EquipAwakeRefineCost",
    "EquipWord",
    "EquipWordCost",
    "EquipWordPriority",
    "Evil",
    "EvilHero",
    "Gemstone",
    "GemstoneLevel",
    "GlacierEvent",
    "GlacierEventBattle",
    "GlacierEventRandom",
    "GlacierLevel",
    "GroupAddition",
    "Guide",
    "HalidomLevel",
    "HalidomStar",
    "HalidomUnlock",
    "HardChapter",
    "HardSection",
    "Hero",
    "HeroAwake",
    "HeroBond",
    "HeroBondAttribute",
    "HeroBondCondition",
    "HeroBondSkill",
    "HeroDecompose",
    "HeroGrade",
    "HeroLevel",
    "HeroQuality",
    "HeroRecommend",
    "HeroStar",
    "Housekeeper",
    "HousekeeperSkin",
    "HousekeeperSkinStar",
    "InfoFlow",
    "Item",
    "ItemForge",
    "JewelryQuality",
    "JewelrySkillCover",
    "JewelrySkillProbability",
    "JewelrySkillQuality",
    "Level",
    "LevelFund",
    "Loot",
    "Map",
    "MapStyle",
    "Master",
    "Meme",
    "MiniGame",
    "MiniGame12Level",
    "MiniGame14Chequer",
    "MiniGame14Level",
    "MiniGame15Level",
    "MiniGame16Level",
    "MiniGame18Level",
    "MiniGame19Level",
    "MiniGame20Level",
    "MiniGame21Level",
    "MiniGame22Level",
    "MiniGame23Level",
    "MiniGame24Level",
    "MiniGame24Pig",
    "MiniGame25Level",
    "MiniGame29Level",
    "MiniGame30Level",
    "MiniGame32Level",
    "MiniGame33Level",
    "MiniGame36Level",
    "MiniGame37Level",
    "MiniGame38_Food",
    "MiniGame38_Order",
    "MiniGame38Level",
    "MiniGame3Level",
    "MiniGame41Level",
    "MiniGame45Level",
    "MiniGame46Level",
    "MiniGame47Level",
    "MiniGame4Level",
    "MiniGame51Level",
    "MiniGame5Level",
    "MiniGame6Level",
    "MiniGame70Level",
    "MiniGame74Hero",
    "MiniGame74Level",
    "MiniGame75Card",
    "MiniGame75CardProp",
    "MiniGame75Level",
    "MiniGame78Level",
    "MiniGame7Level",
    "MiniGame8Level",
    "MiniGame9Buff",
    "MiniGame9Level",
    "MiniGameAward",
    "MiniGameModelAward",
    "Mining",
    "MonthCard",
    "MonthCardAddition",
    "Npc",
    "OnlineAward",
    "Parameter",
    "PayStore",
    "Pet",
    "PetSkillAddition",
    "PetSkillLevel",
    "PetSkillUnlock",
    "Plan",
    "PopGift",
    "Quest",
    "Rank",
    "RankAward",
    "RegionRedPacket",
    "Relic",
    "RelicLevel",
    "RelicStar",
    "RelicSuit",
    "ResourceItem",
    "Robot",
    "Section",
    "ServerTip",
    "SevenDayAward",
    "SevenDayQuest",
    "SevenRankGift",
    "Shop",
    "ShopItem",
    "ShopSlot",
    "SignIn",
    "Skill",
    "SkillBuild",
    "SkillPatch",
    "SkillShow",
    "Skin",
    "SkinStar",
    "SlgBuff",
    "SlgChapter",
    "SlgCoachSpeed",
    "SlgCombatAnimation",
    "SlgDefaultSkin",
    "SlgMail",
    "SlgMarkTag",
    "SlgSkin",
    "SlgSkinStar",
    "SlgVersion",
    "SoldierLevel",
    "Student",
    "StudentJob",
    "StudentJobAttr",
    "SystemGift",
    "SystemJump",
    "SystemPopup",
    "SystemTip",
    "SystemUnlock",
    "Talent",
    "Temple",
    "TempleLevel",
    "TimeGift",
    "TotalPay",
    "Travel",
    "TravelAddition",
    "TravelEvent",
    "TravelHouse",
    "TravelHouseLevel",
    "Trial",
    "TrialAward",
    "UITemplate",
    "Vip",
    "VipAddition",
    "WallGrade",
    "WallLevel",
    "WallSkin",
    "WallSkinStar",
    "WechatAdToDY",
    "WechatPush",
    "ZoneSystem",
};
// Cuts across the places a table can have: AcademySkillLevel is registered, ActivityBattlePass
// sits in the ActivitySeason nest and ActivityPawnShop is unregistered. The 86 names are the 85
// RowsPerKey tables with an ordinary key plus Attrib, whose key has two parts, so a change here
// also moves one of those two counts in the first test.
const std::vector<std::string> kSeveralRowsPerKey = {
    "AcademySkillLevel",
    "ActivityAQiuMonsterRankAward",
    "ActivityBattlePass",
    "ActivityDiamondShipMap",
    "ActivityDrawSelectHero",
    "ActivityExtraDrop",
    "ActivityHero",
    "ActivityHeroGift",
    "ActivityPawnShop",
    "ActivityPawnShopMerchantWeight",
    "ActivityPawnShopper",
    "ActivityPawnShopTradeOption",
    "ActivityRankAward",
    "ActivitySideDishIcon",
    "ActivityTeamAdvBuffPool",
    "ActivityTotemDraw",
    "ActivityWealthBuilding",
    "ActivityWealthRound",
    "Anim",
    "Attrib",
    "BackpackLevel",
    "BattlePass",
    "BeautyGoodAddition",
    "CampAcademyProcessAttr",
    "CampAcademySkill",
    "CampFlagStar",
    "ChampDegreeReward",
    "ChampRoundReward",
    "ClanBattleDay",
    "ClanBattlePersonAward",
    "ClanBossAward",
    "ClanPermission",
    "ClanResearch",
    "ClanTech",
    "DailyOffer",
    "DailySection",
    "Drop",
    "DropLikeLevel",
    "EquipAwake",
    "EquipAwakeRefine",
    "EquipAwakeRefineCost",
    "EvilHero",
    "GlacierLevel",
    "HalidomLevel",
    "HalidomStar",
    "HeroBondAttribute",
    "HeroBondSkill",
    "HeroDecompose",
    "HeroStar",
    "LevelFund",
    "Loot",
    "Master",
    "Meme",
    "MiniGame12Level",
    "MiniGame20Level",
    "MiniGame37Level",
    "MiniGame3Level",
    "MiniGame4Level",
    "MiniGame5Level",
    "MiniGame6Level",
    "MiniGame70Level",
    "MiniGame74Hero",
    "MiniGame7Level",
    "MiniGame8Level",
    "MiniGame9Buff",
    "MiniGame9Level",
    "MiniGameAward",
    "Mining",
    "MonthCardAddition",
    "OnlineAward",
    "RankAward",
    "RelicLevel",
    "RelicStar",
    "RelicSuit",
    "ShopSlot",
    "SlgBox",
    "SlgFinalizationAward",
    "SlgMarkTag",
    "SlgSkinStar",
    "SlgStageAward",
    "SlgUnionPermission",
    "Talent",
    "TimeGift",
    "VipAddition",
    "WallSkinStar",
    "WechatPush",
};
// Its 56 names must split as the first test counts them: 43 with one row per key, 7 with a
// two-part key and 6 with several rows per key. CampAcademySkill, for example, is also in
// kSeveralRowsPerKey and so is one of the 6, while BuildingLevel is also in kTwoPartKeys and is
// one of the 7.
const std::vector<std::string> kBlock = {
    "Accessory",
    "ArtifactLevel",
    "BabelTower",
    "BabelTowerRobotHero",
    "Beauty",
    "Buff",
    "BuildingLevel",
    "Bullet",
    "CampAcademyLevel",
    "CampAcademySkill",
    "CampBarrackLevel",
    "CampCityHouseLevel",
    "CampCityLevel",
    "CampCoachLevel",
    "CampFactoryChildLevel",
    "CampFactoryLevel",
    "CampHospitalLevel",
    "CampIcuLevel",
    "CampLevel",
    "CampLevelAttr",
    "CampRampartLevel",
    "CampSkin",
    "CampSkinCollect",
    "ClanTech",
    "HalidomLevel",
    "HalidomStar",
    "HardSection",
    "HeroLevel",
    "HousekeeperSkin",
    "InfoFlow",
    "Item",
    "Map",
    "MapStyle",
    "Quest",
    "Relic",
    "RelicStar",
    "Section",
    "SevenRankGift",
    "Skill",
    "SlgBuff",
    "SlgCastle",
    "SlgCoachSpeed",
    "SlgCombatGroup",
    "SlgDecorationsMap",
    "SlgMail",
    "SlgMonster",
    "SlgSkin",
    "SlgUnitResource",
    "SystemTip",
    "Talent",
    "TempleLevel",
    "TravelAddition",
    "TravelEvent",
    "TravelHouse",
    "TravelHouseLevel",
    "UITemplate",
};
// Entries whose place is Unregistered: they have no Instance() and a registry index of -1. They
// still carry a working create(), since the class test builds a table for every catalogue entry,
// these 14 included.
const std::vector<std::string> kMadeByNoCode = {
    "Activity2048Award",
    "ActivityDrawProduce",
    "ActivityPainterLightRatio",
    "ActivityPawnShop",
    "ActivityPawnShopMerchantWeight",
    "ActivityPawnShopper",
    "ActivityPawnShopTabloidTrigger",
    "ActivityPawnShopTradeOption",
    "ActivityTeamAdvBuffPool",
    "ActivityTeamAdvMonsterLevel",
    "SlgCombatTypeLoss",
    "SlgSoldierLoss",
    "SlgStageFreshCombine",
    "SlgUnionScoreSoldier",
};
// Entries whose owner is ActivitySeason. One more name here also raises the nest count of 80, the
// 110 nested tables, the total of 403, and one kind count and one key count in the first test.
const std::vector<std::string> kSeasonNest = {
    "Activity2048",
    "Activity2048Input",
    "ActivityAQiuBoss",
    "ActivityAQiuBox",
    "ActivityAQiuBuff",
    "ActivityAQiuChest",
    "ActivityAQiuHeroStaminaCost",
    "ActivityAQiuMonster",
    "ActivityAQiuMonsterRankAward",
    "ActivityAQiuNode",
    "ActivityAQiuPrepareForTheWar",
    "ActivityAQiuShop",
    "ActivityBattlePass",
    "ActivityButterfly",
    "ActivityChicken",
    "ActivityCollectChar",
    "ActivityDaySignIn",
    "ActivityDaySignInPay",
    "ActivityDiamondDoubling",
    "ActivityDiamondDoublingTotalPay",
    "ActivityDiamondShipCarry",
    "ActivityDiamondShipMap",
    "ActivityDiamondShipMapPredict",
    "ActivityDish",
    "ActivityDrawPool",
    "ActivityDrawSelectHero",
    "ActivityDrops",
    "ActivityExtraDrop",
    "ActivityGift",
    "ActivityGoldenCarrot",
    "ActivityGoldenCarrotFloor",
    "ActivityHero",
    "ActivityHeroGift",
    "ActivityHeroMap",
    "ActivityLinkGift",
    "ActivityLiveness",
    "ActivityLoop",
    "ActivityMillionaire",
    "ActivityPainter",
    "ActivityPainterBox",
    "ActivityPainterFinalItem",
    "ActivityPainterItem",
    "ActivityParameter",
    "ActivityPawnShopCondition",
    "ActivityPawnShopItemBlindBox",
    "ActivityPawnShopItemFigure",
    "ActivityPawnShopItemTrinket",
    "ActivityPawnShopMerchant",
    "ActivityPawnShopMerchantType",
    "ActivityPawnShopParameter",
    "ActivityPawnShopQuality",
    "ActivityPawnShopTabloidItem",
    "ActivityPayStoreItem",
    "ActivityQuest",
    "ActivityRandomShop",
    "ActivityRandomShopItem",
    "ActivityRankAward",
    "ActivityRankRoute",
    "ActivitySeasonPreviewReward",
    "ActivityShop",
    "ActivityShopLevel",
    "ActivitySideDish",
    "ActivitySideDishIcon",
    "ActivitySignIn",
    "ActivitySystemUnlock",
    "ActivityTeamAdvBox",
    "ActivityTeamAdvBuff",
    "ActivityTeamAdvEvent",
    "ActivityTeamAdvLayer",
    "ActivityTotalPay",
    "ActivityTotem",
    "ActivityTotemCollection",
    "ActivityTotemDraw",
    "ActivityTreasure",
    "ActivityTreasureItem",
    "ActivityTreasurePot",
    "ActivityTurntable",
    "ActivityTurntableItem",
    "ActivityWealthBuilding",
    "ActivityWealthRound",
};
// Entries whose owner is SlgVersion. The 28 names here, the 80 of kSeasonNest and the two owned by
// Map make up the 110 nested tables.
const std::vector<std::string> kVersionNest = {
    "SlgBox",
    "SlgCastle",
    "SlgCastleQuest",
    "SlgCastlesMap",
    "SlgCentralCastleNobility",
    "SlgCentralCastleReward",
    "SlgCoachBehaviorCost",
    "SlgCombatGroup",
    "SlgDecorationsMap",
    "SlgDistrictsMap",
    "SlgDistrictsMapBorn",
    "SlgExploitsQuest",
    "SlgFinalizationAward",
    "SlgFinalizationCondition",
    "SlgMapParameter",
    "SlgMonster",
    "SlgPolicyAward",
    "SlgPolicyBuff",
    "SlgSeasonStage",
    "SlgStageAward",
    "SlgUnion",
    "SlgUnionGrade",
    "SlgUnionPermission",
    "SlgUnionTitle",
    "SlgUnitMonster",
    "SlgUnitResource",
    "SlgUnitSearch",
    "SlgZoneQuest",
};
// Keep this in byte order of the record name: the test sorts what it collects from the catalogue
// but compares this list as it stands. Ad2MiniGame follows the Activity names because 'c' sorts
// before 'd'.
const std::vector<std::pair<std::string, std::string>> kTextKeys = {
    {"ActivityDaySignInPay", "GoodsId"},
    {"ActivityParameter", "sName"},
    {"ActivityPawnShopParameter", "sName"},
    {"ActivitySystemUnlock", "Name"},
    {"Ad2MiniGame", "ID"},
    {"Anim", "Unit"},
    {"AttributeText", "Attr"},
    {"BabelTowerRobot", "UID"},
    {"MapParameter", "sName"},
    {"PayStore", "GoodsID"},
    {"Robot", "UID"},
    {"ServerTip", "Name"},
    {"SystemPopup", "Name"},
    {"SystemTip", "Name"},
    {"SystemUnlock", "Name"},
    {"UITemplate", "Name"},
    {"WechatAdToDY", "WechatAd"},
};
// Keep this ordered by record, reading left to right and then down. The test sorts only the
// catalogue's side and then compares the two position by position, so one misplaced row would make
// its neighbours fail too.
const std::vector<CatTwoPart> kTwoPartKeys = {
    {"Attrib", "RefType,RefID", 100000000, 1000, true},  {"BuildingLevel", "ID,Level", 1000, 1, false},
    {"CampCityHouseLevel", "ID,Level", 10000, 1, false}, {"CampFactoryChildLevel", "ID,Level", 100000, 1, false},
    {"CampFactoryLevel", "ID,Level", 100000, 1, false},  {"CampFactorySlot", "CampId,Slot", 1000, 1, false},
    {"CampLevel", "ID,Level", 10000, 1, false},          {"CampLevelAttr", "ID,Level", 10000, 1, false},
    {"HeroQuality", "Quality,IsRare", 100, 1, false},    {"HousekeeperSkinStar", "SkinID,Star", 100, 1, false},
    {"SkinStar", "SkinID,Star", 100, 1, false},          {"TravelHouseLevel", "ID,Level", 10000, 1, false},
};

// Takes a plain function pointer, which a lambda converts to only if it captures nothing. That is
// why the callers write owner names and kinds as literals inside their filters. The result is
// sorted, so the catalogue's own order has no effect on the comparisons.
std::vector<std::string> CatRecords(bool (*keep)(const config::TableInfo&)) {
  std::vector<std::string> out;
  for (const config::TableInfo& t : config::TableCatalogue::All()) {
    if (keep(t)) out.emplace_back(t.record);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Works on a copy, so the shared constants keep their written order. The lists passed here need
// not be in byte order: kSeveralRowsPerKey has ActivityPawnShopper before
// ActivityPawnShopTradeOption, yet std::sort puts the second first because 'T' is less than 'p'.
std::vector<std::string> CatSorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// One pass gathers every tally, and the checks come after it. The maps are filled through
// operator[], which starts a new entry at 0, so a place, kind or key that never occurs shows up
// below as a wrong count and not as a failed lookup.
TEST(TableCatalogueTest, CountsOfClassesPlacesKindsAndKeys) {
  std::map<config::TablePlace, int> places;
  std::map<std::pair<config::TableKind, bool>, int> kinds;
  std::map<config::KeyKind, int> keys;
  int block = 0, blockOneRow = 0, blockTwoPart = 0, blockSeveral = 0, l10n = 0;
  std::map<std::string, int> nests;
  for (const config::TableInfo& t : config::TableCatalogue::All()) {
    ++places[t.place];
    // The kind alone would hide the two-part keys: one with a single row per key has the same kind
    // as an ordinary table. Pairing the kind with IsTwoPart() separates the 11 from the 303, and
    // Attrib from the other 85.
    ++kinds[{t.kind, t.IsTwoPart()}];
    ++keys[t.keyKind];
    l10n += t.l10nColumns;
    // The owner is tallied for nested tables only, so the map compared below has no entry for
    // registered or unregistered ones.
    if (t.place == config::TablePlace::Nested) ++nests[std::string(t.owner)];
    if (!t.block) continue;
    ++block;
    // Two-part keys are tested first because such a table can also be OneRowPerKey. BuildingLevel
    // is counted in blockTwoPart and must not reach blockOneRow as well.
    if (t.IsTwoPart()) {
      ++blockTwoPart;
    } else if (t.kind == config::TableKind::OneRowPerKey) {
      ++blockOneRow;
    }
    // Stands apart from the chain above, so a block table with both a two-part key and several
    // rows would be counted twice. The only such key, that of Attrib, belongs to no block table,
    // which is why 43 + 7 + 6 gives exactly the 56 below.
    if (t.kind == config::TableKind::RowsPerKey) ++blockSeveral;
  }
  EXPECT_EQ(config::TableCatalogue::All().size(), 403u);
  // The three places add up to the whole catalogue: 279 + 110 + 14 = 403.
  EXPECT_EQ(places[config::TablePlace::Registered], 279);
  EXPECT_EQ(places[config::TablePlace::Nested], 110);
  EXPECT_EQ(places[config::TablePlace::Unregistered], 14);
  // Comparing the whole map also proves that there is no fourth owner. The extra parentheses are
  // needed because the preprocessor splits macro arguments at commas inside braces, though not at
  // those inside parentheses.
  EXPECT_EQ((nests), (std::map<std::string, int>{{"ActivitySeason", 80}, {"Map", 2}, {"SlgVersion", 28}}));

  // The five groups add up to 403, so no entry falls into another pairing, such as a Plain table
  // with a two-part key.
  EXPECT_EQ((kinds[{config::TableKind::OneRowPerKey, false}]), 303);
  EXPECT_EQ((kinds[{config::TableKind::RowsPerKey, false}]), 85);
  EXPECT_EQ((kinds[{config::TableKind::OneRowPerKey, true}]), 11);
  EXPECT_EQ((kinds[{config::TableKind::RowsPerKey, true}]), 1);
  EXPECT_EQ((kinds[{config::TableKind::Plain, false}]), 3);

  // These six counts also add up to 403, which leaves no room for a table with a further key kind.
  EXPECT_EQ(keys[config::KeyKind::Int32], 369);  // the 12 packed keys included
  EXPECT_EQ(keys[config::KeyKind::String], 17);
  EXPECT_EQ(keys[config::KeyKind::Enum], 12);
  EXPECT_EQ(keys[config::KeyKind::Int64], 1);
  EXPECT_EQ(keys[config::KeyKind::UInt32], 1);
  EXPECT_EQ(keys[config::KeyKind::None], 3);

  EXPECT_EQ(block, 56);
  EXPECT_EQ(blockOneRow, 43);
  EXPECT_EQ(blockTwoPart, 7);
  EXPECT_EQ(blockSeveral, 6);
  // A sum over all tables, which cannot tell where a column was gained or lost. The class test
  // compares the same figure record by record and names the one that differs.
  EXPECT_EQ(l10n, 195);
}

TEST(TableCatalogueTest, NamedListsMatchTheCatalogue) {
  // The filter looks at the kind alone, so Attrib is included here although its key has two parts.
  EXPECT_EQ(CatRecords([](const config::TableInfo& t) { return t.kind == config::TableKind::RowsPerKey; }),
            CatSorted(kSeveralRowsPerKey));
  EXPECT_EQ(CatRecords([](const config::TableInfo& t) { return t.block; }), CatSorted(kBlock));
  EXPECT_EQ(CatRecords([](const config::TableInfo& t) { return t.place == config::TablePlace::Unregistered; }),
            CatSorted(kMadeByNoCode));
  EXPECT_EQ(CatRecords([](const config::TableInfo& t) { return t.owner == "ActivitySeason"; }), CatSorted(kSeasonNest));
  EXPECT_EQ(CatRecords([](const config::TableInfo& t) { return t.owner == "SlgVersion"; }), CatSorted(kVersionNest));
  // A literal list on this side must already be in sorted order, since CatRecords returns its
  // names sorted.
  EXPECT_EQ(CatRecords([](const config::TableInfo& t) { return t.owner == "Map"; }),
            (std::vector<std::string>{"MapParameter", "MapWave"}));
  EXPECT_EQ(CatRecords([](const config::TableInfo& t) { return t.kind == config::TableKind::Plain; }),
            (std::vector<std::string>{"ClientParameter", "Parameter", "SlgMapParameter"}));

  std::vector<std::pair<std::string, std::string>> textKeys;
  for (const config::TableInfo& t : config::TableCatalogue::All()) {
    if (t.keyKind == config::KeyKind::String) textKeys.emplace_back(t.record, t.key);
  }
  // Pairs sort by record first and then by key, the order in which kTextKeys is written.
  std::sort(textKeys.begin(), textKeys.end());
  EXPECT_EQ(textKeys, kTextKeys);

  // A map keeps its entries ordered by record, so neither side has to be sorted for the
  // comparison.
  std::map<std::string, std::string> enumKeys;
  for (const config::TableInfo& t : config::TableCatalogue::All()) {
    if (t.keyKind == config::KeyKind::Enum) enumKeys[std::string(t.record)] = t.key;
  }
  EXPECT_EQ(enumKeys, (std::map<std::string, std::string>{{"ActivityRankAward", "Type"},
                                                          {"CampAcademyProcessAttr", "Label"},
                                                          {"CampAcademySkillUnlock", "Label"},
                                                          {"ClanPermission", "Title"},
                                                          {"ClanTitle", "ID"},
                                                          {"Master", "Type"},
                                                          {"Meme", "Type"},
                                                          {"Rank", "Type"},
                                                          {"RankAward", "Type"},
                                                          {"SlgCoachBehaviorCost", "Behavior"},
                                                          {"SlgUnionPermission", "Title"},
                                                          {"Temple", "Race"}}));
  // With the counts of 1 for Int64 and UInt32 in the first test, these two lines pin down exactly
  // which table has each of those keys.
  EXPECT_EQ(config::TableCatalogue::FindByRecord("Loot")->keyKind, config::KeyKind::Int64);
  EXPECT_EQ(config::TableCatalogue::FindByRecord("Emojis")->keyKind, config::KeyKind::UInt32);

  std::vector<CatTwoPart> twoPart;
  for (const config::TableInfo& t : config::TableCatalogue::All()) {
    if (t.IsTwoPart()) {
      twoPart.push_back(
          {std::string(t.record), std::string(t.key), t.factor1, t.factor2, t.kind == config::TableKind::RowsPerKey});
    }
  }
  std::sort(twoPart.begin(), twoPart.end(), [](const CatTwoPart& a, const CatTwoPart& b) { return a.record < b.record; });
  // Must be an ASSERT: the loop indexes both vectors by the size of one, so unequal sizes have to
  // end the test before it starts.
  ASSERT_EQ(twoPart.size(), kTwoPartKeys.size());
  for (std::size_t i = 0; i < twoPart.size(); ++i) {
    SCOPED_TRACE(kTwoPartKeys[i].record);
    EXPECT_EQ(twoPart[i].record, kTwoPartKeys[i].record);
    EXPECT_EQ(twoPart[i].key, kTwoPartKeys[i].key);
    EXPECT_EQ(twoPart[i].factor1, kTwoPartKeys[i].factor1);
    EXPECT_EQ(twoPart[i].factor2, kTwoPartKeys[i].factor2);
    EXPECT_EQ(twoPart[i].severalRows, kTwoPartKeys[i].severalRows);
  }
}

// Each generated class is what its catalogue entry says: names, block form and key bytes,
// nest ownership, its columns; and a new record has empty lists and zero values.
TEST(TableCatalogueTest, EveryClassIsWhatTheSchemaSays) {
  std::set<std::string> classes;
  for (const config::TableInfo& t : config::TableCatalogue::All()) {
    SCOPED_TRACE(std::string(t.tableClass));
    // insert() returns false in second when the name is already in the set, so two entries that
    // share a table class fail here.
    EXPECT_TRUE(classes.insert(std::string(t.tableClass)).second);
    std::shared_ptr<data::Table<>> table = t.create();
    // A failed ASSERT leaves the whole test, not just this entry, so the entries after it stay
    // unchecked until it is mended.
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetTableClassName(), t.tableClass);
    EXPECT_EQ(table->GetName(), t.record);
    EXPECT_EQ(table->IsBlock(), t.block);
    EXPECT_FALSE(table->IsLoaded());
    EXPECT_EQ(table->HasNestRecord(), t.ownsNest);
    // The cast asks the object itself at run time whether it has the block interface with string
    // keys. Only a table that is both block and text-keyed may have it. By the lists above these
    // are SystemTip and UITemplate, while Anim has a text key but is no block table.
    const bool textIndex = dynamic_cast<data::IBlockTable<std::string>*>(table.get()) != nullptr;
    EXPECT_EQ(textIndex, t.block && t.keyKind == config::KeyKind::String);

    const data::ClassDesc& record = table->GetRecordType();
    EXPECT_EQ(record.Name(), t.record);
    ASSERT_EQ(record.SerializeFields().size(), static_cast<std::size_t>(t.columns));
    int l10n = 0;
    std::unique_ptr<data::Record> row = record.CreateRecord();
    ASSERT_NE(row, nullptr);
    for (const data::MemberInfoEx* m : record.SerializeFields()) {
      SCOPED_TRACE(m->Name());
      l10n += m->IsL10n() ? 1 : 0;
      // The address points into row, so the record has to stay alive until the loop is done.
      const void* value = m->Address(static_cast<const void*>(row.get()));
      const data::TypeDesc& type = m->memberType();
      // Lists and strings are sorted out first, each with its own test for emptiness. Whatever
      // remains must offer a conversion to a number, so a column of a new type without one stops
      // the test at the ASSERT below.
      if (type.IsList()) {
        EXPECT_EQ(type.Ops().size(value), 0u);
      } else if (type.Kind() == data::TypeKind::String) {
        EXPECT_TRUE(static_cast<const std::string*>(value)->empty());
      } else {
        ASSERT_NE(type.Ops().toInt64, nullptr);
        EXPECT_EQ(type.Ops().toInt64(value), 0);
        // Checked as well as the integer because a fraction such as 0.5 could turn into 0 when
        // converted to an integer.
        EXPECT_EQ(type.Ops().toDouble(value), 0.0);
      }
    }
    EXPECT_EQ(l10n, t.l10nColumns);
    // Counts the fields of the table class itself, unlike the check above, which counts those of
    // its record.
    EXPECT_EQ(table->GetTableClass().SerializeFields().size(), static_cast<std::size_t>(t.storedMembers));
    // Only block tables may store members of their own, so any other table must have a count of 0
    // here.
    if (t.storedMembers > 0) {
      EXPECT_TRUE(t.block);
    }
  }
}

TEST(TableCatalogueTest, RegistryHoldsEveryRegisteredTableOnceInNameOrder) {
  config::Tables& tables = config::Tables::Get();
  EXPECT_EQ(&config::Tables::Get(), &tables);
  ASSERT_EQ(tables.AllTables.size(), config::Tables::Count);
  // Makes kRegistered[i] valid for every i in the loop below, and so has to be an ASSERT.
  ASSERT_EQ(tables.AllTables.size(), kRegistered.size());
  // Compares the pointers one by one, so both lists must hold the same table objects in the same
  // order.
  EXPECT_EQ(tables.ClientTables, tables.AllTables);

  std::set<std::type_index> classes;
  for (std::size_t i = 0; i < tables.AllTables.size(); ++i) {
    data::Table<>* t = tables.AllTables[i];
    SCOPED_TRACE(kRegistered[i]);
    // Compared by position, so kRegistered must follow the registry's order and not plain byte
    // order. The two differ at MiniGame38_Food and MiniGame38_Order, which come before
    // MiniGame38Level here although '_' has a higher code than 'L'.
    EXPECT_EQ(t->GetName(), kRegistered[i]);
    // typeid on the dereferenced base pointer gives the class of the actual object. If two slots
    // held the same class, the set would end up smaller than the registry.
    classes.insert(typeid(*t));
  }
  EXPECT_EQ(classes.size(), tables.AllTables.size());

  // Each registered class hands out its registry object through Instance(), always the same one.
  for (const config::TableInfo& t : config::TableCatalogue::All()) {
    SCOPED_TRACE(std::string(t.tableClass));
    // The 110 nested and 14 unregistered entries end here. The continue matters because their
    // instance is null and must not be called below.
    if (t.place != config::TablePlace::Registered) {
      EXPECT_EQ(t.instance, nullptr);
      EXPECT_EQ(t.registryIndex, -1);
      continue;
    }
    ASSERT_NE(t.instance, nullptr);
    // Has to hold before the cast in the next check, which would turn -1 into a huge index.
    ASSERT_GE(t.registryIndex, 0);
    EXPECT_EQ(t.instance(), tables.AllTables[static_cast<std::size_t>(t.registryIndex)]);
    EXPECT_EQ(t.instance(), t.instance());
  }
  EXPECT_EQ(&config::HeroTable::Instance(), &tables.Hero);
  // The cast turns the member's address into the base pointer type that AllTables holds, so like
  // is compared with like.
  EXPECT_EQ(static_cast<data::Table<>*>(&tables.MiniGame38_Order),
            tables.AllTables[static_cast<std::size_t>(config::TableCatalogue::FindByRecord("MiniGame38_Order")->registryIndex)]);

  // The loader registers all of them, each under its class.
  data::BinaryBundle bundle("Default", true);
  // The bundle, the files manager and the table manager are each built on the one before. As
  // locals they are destroyed in reverse order, so none of them outlives what it was given.
  data::BundleFilesManager files(bundle);
  data::TableManager manager(files);
  manager.Init(tables.AllTables);
  // A literal that has to change together with kRegistered and the registered count in the first
  // test.
  EXPECT_EQ(manager.Tables().size(), 279u);
  // The lookup uses the file name, which is the record name with .csv added, and gives the type of
  // the table class rather than that of the record.
  EXPECT_EQ(manager.GetTableType("MiniGame38_Order.csv"), std::type_index(typeid(config::MiniGame38_OrderTable)));
}

// True when the call T::Instance() would compile. Because T is a template parameter, a class
// without that function makes the expression false instead of breaking the build, and this is what
// lets the test below assert its absence.
template <class T>
constexpr bool CatHasInstance = requires {
  T::Instance();
};

// The claims are checked while compiling, so a nested table class that gained Instance() would
// stop the build and not fail a run. One class stands for each case.
TEST(TableCatalogueTest, OnlyRegisteredTableClassesHaveInstance) {
  static_assert(CatHasInstance<config::HeroTable>);
  static_assert(CatHasInstance<config::MiniGame38_OrderTable>);
  static_assert(!CatHasInstance<config::ActivityQuestTable>);      // nested in each season row
  static_assert(!CatHasInstance<config::MapWaveTable>);            // nested in each battle map row
  static_assert(!CatHasInstance<config::SlgCastleTable>);          // nested in each world-map version row
  static_assert(!CatHasInstance<config::SlgCombatTypeLossTable>);  // made by no code
  // No check runs in this body, so the success is recorded explicitly.
  SUCCEED();
}

}  // namespace
