/*
 * Checks what the equipment, gem and jewelry cells draw and send once they are registered with the
 * UI toolkit. A test pushes JSON records through the bed into the data nodes, builds a cell by its
 * name in the Common package, assigns a record or item to it and reads back controller pages,
 * texts and icon urls. The config tables are shared singletons, so the fixture fills them before a
 * test and unloads them after it. Many expectations rest on those few rows, and cells are often
 * reused within a test to show that a later assignment clears, or deliberately keeps, what an
 * earlier one left.
 */
#include "gear/GearCells.h"

#include <gtest/gtest.h>

#include "config/AttributeTextTable.h"
#include "config/CombatSkillTable.h"
#include "config/EquipTable.h"
#include "config/EquipWordTable.h"
#include "config/GemstoneTable.h"
#include "config/ItemTable.h"
#include "config/JewelrySkillQualityTable.h"
#include "config/SkillTable.h"
#include "core/GameAgent.h"
#include "data/params/Gear.h"
#include "data/params/GearEquipment.h"
#include "data/params/GearJewelry.h"
#include "gear/equipment/EquipData.h"
#include "gear/equipment/ui/UnitEquip.h"
#include "gear/gems/GemData.h"
#include "gear/gems/GemHelper.h"
#include "gear/gems/ui/UnitGemStone.h"
#include "gear/jewelry/JewelryData.h"
#include "gear/jewelry/ui/UnitJewelry.h"
#include "hero/data/HeroData.h"
#include "hero/testing/HeroCollectionScreenBed.h"
#include "hero/ui/HeroInfoDialog.h"
#include "hero/ui/UnitRole.h"
#include "hero/ui/UnitSkill.h"
#include "hero/ui/UnitStarQuality.h"
#include "item/ItemCells.h"
#include "net/messages/equip.pb.h"
#include "net/messages/gemstone.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/jewelry.pb.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "widget/ButtonWithRedDot.h"

namespace gear {
namespace detail_GearCellsTest {

using HT = hero::HeroTestBed;

// The words argument is spliced in as it stands: it must be empty, for a piece without words, or
// Word() objects joined by commas. An empty owner means that the piece lies in the bag.
std::string Piece(std::string_view uid, std::int32_t id, std::string_view owner, std::string_view words) {
  return "{\"EquipUid\": \"" + std::string(uid) + "\", \"EquipID\": " + std::to_string(id) + ", \"Num\": 1, \"Owner\": \"" +
         std::string(owner) + "\", \"Exp\": 0, \"Word\": 0, \"IsNew\": false, \"Step\": 0, \"WordList\": [" + std::string(words) +
         "]}";
}
std::string Word(std::int32_t id, std::int32_t index) {
  return "{\"Word\": " + std::to_string(id) + ", \"Index\": " + std::to_string(index) + "}";
}
// Slot follows from the owner: a gem without one gets slot 0, a worn one slot 1.
std::string Gem(std::string_view uid, std::int32_t id, std::string_view owner, std::int32_t grade, std::int32_t level) {
  return "{\"StoneUid\": \"" + std::string(uid) + "\", \"GemstoneID\": " + std::to_string(id) + ", \"Owner\": \"" +
         std::string(owner) + "\", \"Slot\": " + (owner.empty() ? "0" : "1") +
         ", \"Exp\": 0, \"GradeQuality\": " + std::to_string(grade) +
         ", \"InitAttrIndex\": 1, \"Level\": " + std::to_string(level) + ", \"IsNew\": false}";
}
std::string Jewel(std::string_view uid, std::int32_t id, std::string_view hero, std::int32_t index, bool locked) {
  return "{\"JewelryUid\": \"" + std::string(uid) + "\", \"ItemID\": " + std::to_string(id) + ", \"HeroUid\": \"" +
         std::string(hero) + "\", \"Index\": " + std::to_string(index) + ", \"Locked\": " + (locked ? "true" : "false") +
         ", \"RemakeCount\": 0}";
}

// The gear cells built by the toolkit from the Common package, on the local game server's pushes.
class GearCellsTest : public ::testing::Test {
 protected:
  // The order matters: the cells must be registered before Make can build them, and the data nodes
  // must exist before the login and the pushes that fill them. The tests push their own gear
  // afterwards, when the tables below are loaded.
  void SetUp() override {
    bed_.AddGrowthScreens();
    RegisterGearCells();
    // Heroes of race 3 (Cid) and race 1 (Dan).
    HT::LoadHeroes("103,3,0,1,5,0,,Cid,cid_icon,,\n104,1,0,1,5,0,,Dan,dan_icon,,\n");
    // The nodes take their pushes once they exist.
    bed_.Agent().Get<EquipData>();
    bed_.Agent().Get<GemData>();
    bed_.Agent().Get<JewelryData>();
    bed_.LogIn();
    // Hero h3 is Cid, race 3, and h1 is Dan, race 1. The tests use h3 as the wearer and h1 as the
    // other hero a piece is shown for.
    bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("h3", 103, 3) + ", " + HT::Hero("h1", 104, 3) + "]}");
    // The CSV texts open with four header rows (names, types and two more), so data starts at the
    // fifth. The factor of 1 makes power equal to attack: the sword's 1000 attack counts as 1000.
    player::LoadCsvText(config::AttributeTextTable::Instance(),
                        "Attr,Index,ForceFactor\nstring,int32,double\na,i,f\n,,\nAttack,0,1\n");
    player::LoadCsvText(config::EquipTable::Instance(),
                        "ID,Type,Quality,Star,Attack,Name,Icon\nint32,int32,int32,int32,double,string,string\n"
                        "a,b,c,d,e,f,g\n,,,,,,\n1,2,3,4,1000,Sword,sword_icon\n");
    // Word races: 1 → 3, 2 → HeroRaceNone (6), 3 → 1, 4 → 2.
    player::LoadCsvText(config::EquipWordTable::Instance(),
                        "ID,Race,AdditionType,AdditionValue\nint32,int32,int32,double\na,b,c,d\n,,,\n"
                        "1,3,1,0.1\n2,6,1,0.05\n3,1,1,0.1\n4,2,1,0.1\n");
    // Value1 links an item to what it stands for: items 500 and 501 to equipment 1, item 601 to
    // gem 7. Items 500 and 501 differ only in ShowValues, 1 against 0, which decides the race
    // mark. Ring 701 has quality 9 on purpose of its tests: it lies beyond both the rank pages and
    // the effect list.
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,SubType,Value1,ShowValues,Quality,Icon\n"
                        "int32,int32,int32,int32,list<int32>,int32,string\na,b,c,d,e,f,g\n,,,,,,\n"
                        "500,102,0,1,3,3,item_sword\n501,102,0,1,0,3,item_sword\n"
                        "600,0,3050,0,,2,gem_exp\n601,0,0,7,,2,gem_item\n"
                        "700,0,0,0,,2,ring2\n701,0,0,0,,9,ring9\n");
    player::LoadCsvText(config::GemstoneTable::Instance(),
                        "ID,Name,Quality,Stage,Icon\nint32,string,int32,int32,string\na,b,c,d,e\n,,,,\n"
                        "7,Ruby,3,0,ruby\n8,Opal,4,3,opal\n");
  }
  void TearDown() override {
    // The tables outlive a test, so rows left here would leak into the next one. SkillTable is not
    // in this list; the one test that loads it unloads it itself.
    for (auto* t : std::initializer_list<data::Table<>*>{
             &config::AttributeTextTable::Instance(), &config::EquipTable::Instance(), &config::EquipWordTable::Instance(),
             &config::ItemTable::Instance(), &config::GemstoneTable::Instance(), &config::CombatSkillTable::Instance(),
             &config::JewelrySkillQualityTable::Instance()}) {
      t->Unload();
    }
  }
  template <class T>
  std::shared_ptr<T> Make(const char* name) {
    // The cast succeeds only if the package item is registered with the class T, so this also
    // checks the registration. On failure the result is null and the test goes on, which is why
    // callers assert the pointer before using it.
    auto obj = std::dynamic_pointer_cast<T>(platform::UIPackage::CreateObject("Common", name));
    EXPECT_TRUE(obj) << name;
    return obj;
  }
  // The pointer leads into the node's own list, so it holds only until the next EquipNotify push;
  // an unknown uid gives null.
  const pbproto::EquipInfo* Equip(const std::string& uid) {
    for (const auto& piece : bed_.Agent().Get<EquipData>().infolist) {
      if (piece.EquipUid == uid) return &piece;
    }
    return nullptr;
  }
  hero::HeroWrapInfo Hero(const std::string& uid) {
    // Throws for a uid that was not pushed, because it uses at().
    return hero::HeroWrapInfo(bed_.Agent().Get<hero::HeroData>().heroDict.at(uid));
  }

  hero::HeroCollectionScreenBed bed_;
};

TEST_F(GearCellsTest, WordRacesPickTheRacePageByEquality) {
  // Piece "three" lists its words with the indexes 3, 1, 2, so the loaders can come out in slot
  // order only if the cell goes by Index and not by list position.
  bed_.Push("EquipNotify", "{\"isInit\": true, \"infoList\": [" + Piece("one", 1, "h3", Word(1, 1)) + ", " +
                               Piece("bag", 1, "", Word(1, 1)) + ", " + Piece("none", 1, "h3", Word(2, 1)) + ", " +
                               Piece("three", 1, "h3", Word(4, 3) + ", " + Word(1, 1) + ", " + Word(3, 2)) + ", " +
                               Piece("plain", 1, "h3", "") + "]}");
  auto cell = Make<UnitEquip>("Unit_Equip");
  ASSERT_TRUE(cell);
  ASSERT_TRUE(cell->hasRace);  // bound from inside the child "item"
  struct Case {
    const char* uid;
    std::optional<std::string> shownFor;
    int page;
  };
  // Page 0 means no words, 1 a single word that does not match the hero's race, 2 a single word
  // that matches, and 3 three words. Word 1 is for race 3: "one" gives page 2 for its wearer h3,
  // but page 1 when shown for h1. All cases share one cell, so each must also overwrite the page
  // of the case before.
  for (const Case& c : std::vector<Case>{{"one", std::nullopt, 2},   // its race-3 wearer
                                         {"one", "h1", 1},           // a race-1 hero
                                         {"bag", std::nullopt, 1},   // nobody wears it
                                         {"none", std::nullopt, 1},  // HeroRaceNone matches no race
                                         {"plain", std::nullopt, 0},
                                         {"three", std::nullopt, 3}}) {
    cell->SetInfo(EquipWrapInfo(Equip(c.uid), c.shownFor));
    EXPECT_EQ(cell->hasRace->SelectedIndex(), c.page) << c.uid;
  }
  // Three words: the "enchantment" page and the loaders in slot order (slots 1, 2, 3: races 3, 1, 2).
  EXPECT_EQ(cell->races->GetController("enchantment")->SelectedIndex(), 3);
  for (int i = 0; i < 3; ++i) {
    auto* loader = dynamic_cast<platform::GLoader*>(cell->races->GetChild("word_slot" + std::to_string(i)));
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader->Url(), (std::vector<std::string>{"ui://Common/img_jb3", "ui://Common/img_jb1", "ui://Common/img_jb2"}[i]));
  }
  // One word: the race icon; step 0 keeps degree page 0 and still writes the label.
  cell->SetInfo(EquipWrapInfo(Equip("one"), std::nullopt));
  EXPECT_EQ(cell->raceIcon->Url(), "ui://Common/dync_icon_Race3");
  EXPECT_EQ(cell->degree->SelectedIndex(), 0);
  EXPECT_EQ(cell->equiplevel->Text(), player::UITextHelper::GetStr("RelicLv", 0));
  EXPECT_EQ(cell->hasStar->SelectedIndex(), 1);
  EXPECT_EQ(cell->icon->Url(), "sword_icon");
  EXPECT_EQ(cell->altar->SelectedIndex(), 0);
  // Shown for another hero: the wearer's head. Another player's hero: matched against its row, no head.
  cell->SetInfo(EquipWrapInfo(Equip("one"), "h1"));
  EXPECT_EQ(cell->altar->SelectedIndex(), 1);
  EXPECT_EQ(cell->head->Url(), "cid_icon");
  // The hero passed as the last argument decides the race: row 103 is race 3 and matches word 1,
  // although the uid h1 alone would give race 1 and page 1.
  cell->SetInfo(EquipWrapInfo(Equip("one"), "h1"), hero::HeroWrapInfo(103));
  EXPECT_EQ(cell->hasRace->SelectedIndex(), 2);
  EXPECT_EQ(cell->altar->SelectedIndex(), 0);
}

// An equipment or gem record is shown with its own item row: its id is the equipment's or the
// gem's, which may be another item's id (here the star item 1), whose style must not be drawn.
TEST_F(GearCellsTest, RecordCellsTakeTheStyleOfTheirOwnItemRow) {
  // Equipment 1 shares its id with item row 1, the star item, while its own item row is 500, found
  // through Value1 = 1. Gem 8 belongs to item row 602 in the same way. A lookup by plain id would
  // draw the star's style for the sword.
  bed_.Push("EquipNotify", "{\"isInit\": true, \"infoList\": [" + Piece("one", 1, "h3", "") + "]}");
  bed_.Push("GemstoneNotify", "{\"isInit\": true, \"infoList\": [" + Gem("g2", 8, "", 2, 4) + "]}");
  player::LoadCsvText(config::ItemTable::Instance(),
                      "ID,Type,Value1,ShowValues,Quality,Style,Icon\n"
                      "int32,int32,int32,list<int32>,int32,ItemStyle,string\na,b,c,d,e,f,g\n,,,,,,\n"
                      "1,0,0,\"0,2\",2,2,star_item\n500,102,1,\"2,4\",3,5,item_sword\n"
                      "602,109,8,,4,10,item_opal\n");
  const pbproto::EquipInfo* piece = Equip("one");
  ASSERT_NE(piece, nullptr);
  auto gem = std::make_shared<const pbproto::GemstoneInfo>(*GemHelper::GetInfo(bed_.Agent(), "g2"));
  // The record is copied, so the item value owns its data and does not depend on the node's list.
  const item::ItemWrapInfo equipValue(std::make_shared<const pbproto::EquipInfo>(*piece));
  const item::ItemWrapInfo gemValue(gem);
  // Confirms that the clash is real: the value reports id 1, which is also the star item's id.
  ASSERT_EQ(equipValue.ID(), 1);

  struct Case {
    const char* what;
    const char* cell;
    const item::ItemWrapInfo* value;
    int page;
    std::string race;
  };
  // The race icon Race_02 comes from the first entry of row 500's ShowValues, "2,4"; the star
  // row's list starts with 0. The same sword gives page 4 in a plain item cell but page 0 in the
  // equipment cell, which has its own look.
  const Case cases[] = {
      {"a plain cell draws a piece on the equipment page with its row's race", "Unit_Item", &equipValue, 4,
       "ui://Common/icon_Race_02"},
      {"the equipment cell keeps its plain page", "Unit_Equip", &equipValue, 0, ""},
      {"a plain cell draws a gem on the gem page", "Unit_Item", &gemValue, 7, ""},
  };
  for (const Case& c : cases) {
    auto cell = Make<item::UnitItem>(c.cell);
    ASSERT_TRUE(cell) << c.what;
    ASSERT_TRUE(cell->style) << c.what;
    // Starts from a page that no case expects, so even the expected page 0 must have been written
    // by SetInfo.
    cell->style->SetSelectedIndex(9);
    // The qualified name calls the item base's SetInfo itself, without virtual dispatch. What the
    // gear cells do differently must therefore happen inside that call.
    cell->::item::UnitItem::SetInfo(*c.value);
    EXPECT_EQ(cell->style->SelectedIndex(), c.page) << c.what;
    if (c.race.empty()) continue;
    ASSERT_TRUE(cell->race) << c.what;
    EXPECT_EQ(cell->race->Url(), c.race) << c.what;
  }
}

TEST_F(GearCellsTest, EquipmentItemsAndTheHeroSlotView) {
  bed_.Push("EquipNotify", "{\"isInit\": true, \"infoList\": [" + Piece("one", 1, "h3", Word(1, 1)) + "]}");
  // An item standing for a piece: the piece's star and one race mark from ShowValues[0].
  auto cell = Make<UnitEquip>("Unit_Equip");
  ASSERT_TRUE(cell);
  // Item 500 has 1 as its first ShowValues entry and so shows race page 1; item 501 has 0 and goes
  // back to page 0. Item 600 then has to switch off the star that the two before it turned on.
  cell->::item::UnitItem::SetInfo(item::ItemWrapInfo(500, 1));
  EXPECT_EQ(cell->hasStar->SelectedIndex(), 1);
  EXPECT_EQ(cell->hasRace->SelectedIndex(), 1);
  cell->::item::UnitItem::SetInfo(item::ItemWrapInfo(501, 1));
  EXPECT_EQ(cell->hasRace->SelectedIndex(), 0);
  cell->::item::UnitItem::SetInfo(item::ItemWrapInfo(600, 1));  // not an equipment item
  EXPECT_EQ(cell->hasStar->SelectedIndex(), 0);
  // The loaders' equipment kind is this cell.
  EXPECT_EQ(item::ItemCells::Get().Url(item::ItemCellKind::Equip), "ui://Common/Unit_Equip");
  EXPECT_EQ(item::ItemCells::Get().CellOf(cell.get()), static_cast<item::IItemCell*>(cell.get()));

  // The hero screen's slot, through its view.
  auto slot = Make<UnitEquipSlot>("Unit_EquipSlot");
  ASSERT_TRUE(slot);
  // The hero screen knows the slot only through this interface, so the calls go through the view
  // while the results are read from the concrete cell.
  hero::IUnitEquipSlot* view = hero::CellOf<hero::IUnitEquipSlot>(slot.get());
  ASSERT_TRUE(view);
  view->SetSlotType(2);
  view->SetHasEquip(true);
  view->SetRedPoint(true);
  // Piece "one" is worn by h3 but shown for h1, so the altar mark is on, and its race-3 word gives
  // page 1, the mismatch, for the race-1 hero.
  view->ShowEquip("one", "h1");
  EXPECT_EQ(slot->slotEquipType->SelectedIndex(), 2);
  EXPECT_EQ(slot->hasEquip->SelectedIndex(), 1);
  EXPECT_EQ(slot->slotRedDot->SelectedIndex(), 1);
  EXPECT_EQ(slot->altar->SelectedIndex(), 1);
  EXPECT_EQ(slot->hasRace->SelectedIndex(), 1);
  EXPECT_FALSE(slot->_equipNum->Visible());
  view->ShowEquip("missing", "h1");  // nothing to show: the cell keeps what it had
  EXPECT_EQ(slot->icon->Url(), "sword_icon");
}

TEST_F(GearCellsTest, SelectCellCallsTheLastCallbackOnce) {
  auto cell = Make<UnitEquipSelect>("Unit_EquipSelect");
  ASSERT_TRUE(cell);
  std::vector<std::string> calls;
  // Setting a callback replaces the one before: after two settings for each button, one click
  // gives one call, from the later callback.
  cell->SetCallback([&](UnitEquipSelect&) { calls.push_back("first"); });
  cell->SetCallback([&](UnitEquipSelect&) { calls.push_back("click"); });
  cell->SetHasReduceBtnCallback([&](UnitEquipSelect&) { calls.push_back("reduce"); });
  cell->SetHasReduceBtnCallback([&](UnitEquipSelect&) { calls.push_back("reduce2"); });
  EXPECT_TRUE(cell->equip->FireClick());
  EXPECT_TRUE(cell->reduceBtn->FireClick());
  EXPECT_EQ(calls, (std::vector<std::string>{"click", "reduce2"}));
  // The page is the reverse of the flag: true selects page 0 and false page 1.
  cell->SetLockShow(true);
  EXPECT_EQ(cell->lockBtn->GetController("lockShow")->SelectedIndex(), 0);
  cell->SetLockShow(false);
  EXPECT_EQ(cell->lockBtn->GetController("lockShow")->SelectedIndex(), 1);
  cell->SetLockState(5);  // no such page
  EXPECT_EQ(cell->lockState->SelectedIndex(), 0);
}

TEST_F(GearCellsTest, ExchangeRowShowsPowerAndSendsPutOnAndTakeOff) {
  bed_.Push("EquipNotify", "{\"isInit\": true, \"infoList\": [" + Piece("one", 1, "h3", Word(1, 1)) + "]}");
  auto row = Make<UnitEquipCamp>("Unit_EquipCamp");
  ASSERT_TRUE(row);
  ASSERT_TRUE(row->item);
  ASSERT_TRUE(row->exchangeBtn);
  // The last argument is the power that the candidate is compared with. The piece is worth 1000
  // attack times factor 1; the 0.1 bonus of its word is for race 3 and is left out for h1, or the
  // force would be higher than 1000.
  row->Assign("h1", Equip("one"), 900);
  EXPECT_EQ(row->name->Text(), "Sword");
  EXPECT_EQ(row->force, 1000);  // the race-3 word does nothing for the race-1 hero
  EXPECT_EQ(row->num->Text(), player::UITextHelper::GetFight(std::int64_t{1000}));
  EXPECT_EQ(row->item->slotEquipType->SelectedIndex(), 2);
  // The row was assigned for h1 while h3 wears the piece, so it names Cid as the owner.
  row->SetIsSelf(false, false);
  EXPECT_EQ(row->type->SelectedIndex(), 1);
  EXPECT_EQ(row->own->SelectedIndex(), 1);
  EXPECT_EQ(row->heroName->Text(), "Cid");
  EXPECT_EQ(row->exchangeBtn->redDot->SelectedIndex(), 1);  // 900 < 1000
  row->SetIsSelf(true, true);
  EXPECT_EQ(row->type->SelectedIndex(), 2);
  EXPECT_EQ(row->own->SelectedIndex(), 0);
  // A push replaces the record: the row keeps the piece it was given.
  bed_.Push("EquipNotify", "{\"isInit\": true, \"infoList\": []}");
  // The two buttons address different heroes: putting on sends h1, the hero the row was assigned
  // for, and taking off sends h3, the wearer recorded in the piece.
  hero::HeroCollectionScreenBed::Tap(row->exchangeBtn->Content());
  EXPECT_TRUE(row->takeOffBtn->FireClick());
  // The take-off is sent second, so it is the one to wait for before both request lists are read.
  bed_.Hero().WaitRequests("EquipTakeOffRequest", 1);
  auto putOn = bed_.Hero().Requests<pbproto::EquipPutOnRequest>("EquipPutOnRequest");
  ASSERT_EQ(putOn.size(), 1u);
  EXPECT_EQ(putOn[0].HeroUid, "h1");
  EXPECT_EQ(putOn[0].EquipUidList, std::vector<std::string>{"one"});
  auto takeOff = bed_.Hero().Requests<pbproto::EquipTakeOffRequest>("EquipTakeOffRequest");
  ASSERT_EQ(takeOff.size(), 1u);
  EXPECT_EQ(takeOff[0].HeroUid, "h3");
  // Assign re-attaches the handlers instead of adding more: one more tap, one more request.
  row->Assign("h1", nullptr, 0);
  hero::HeroCollectionScreenBed::Tap(row->exchangeBtn->Content());  // no candidate: nothing sent
  row->SetSlot(3);
  EXPECT_EQ(row->emptyDesc->Text(), player::UITextHelper::GetStr("EquipExSlotEmpty", player::UITextHelper::GetEquipTypeName(3)));
}

TEST_F(GearCellsTest, GemCellShowsStageGradeWearerAndAltarHead) {
  // The two gems are opposites: g1 is worn, with stage 0, grade 0 and level 0; g2 has no owner,
  // stage 3, grade 2 and level 4. Showing g2 first means that g1 must clear what g2 set.
  bed_.Push("GemstoneNotify",
            "{\"isInit\": true, \"infoList\": [" + Gem("g1", 7, "h3", 0, 0) + ", " + Gem("g2", 8, "", 2, 4) + "]}");
  auto cell = Make<UnitGemStone>("Unit_GemStone");
  ASSERT_TRUE(cell);
  ASSERT_TRUE(cell->_item);
  ASSERT_TRUE(cell->_role);
  auto* badge = dynamic_cast<UnitGemStoneQuality*>(cell->_quality);
  ASSERT_TRUE(badge);
  hero::IUnitGemStone* view = hero::CellOf<hero::IUnitGemStone>(cell.get());
  ASSERT_TRUE(view);
  view->ShowGem("g2", false, false);
  EXPECT_EQ(cell->_equipNum->Text(), player::UITextHelper::GetStr("GemStage", 3));
  EXPECT_EQ(cell->_c2->SelectedIndex(), 1);
  EXPECT_EQ(cell->_c3->SelectedIndex(), 1);
  EXPECT_EQ(cell->_hasQuality->SelectedIndex(), 1);
  EXPECT_EQ(badge->_rank->SelectedIndex(), 2);
  EXPECT_EQ(cell->GetGemUID(), "g2");
  EXPECT_EQ(cell->icon->Url(), "opal");
  // Stage 0, grade 0: no stage text, the badge hidden with its own page untouched; no owner asked.
  view->ShowGem("g1", false, false);
  EXPECT_EQ(cell->_equipNum->Text(), "");
  EXPECT_EQ(cell->_c2->SelectedIndex(), 0);
  EXPECT_EQ(cell->_hasQuality->SelectedIndex(), 0);
  EXPECT_EQ(badge->_rank->SelectedIndex(), 2);
  EXPECT_EQ(cell->_wear->SelectedIndex(), 0);
  EXPECT_EQ(cell->_role->heroName->Text(), "");
  // With its owner: the wearer's cell.
  cell->SetInfo(GemWrapInfo(GemHelper::GetInfo(bed_.Agent(), "g1"), std::nullopt), true);
  EXPECT_EQ(cell->_wear->SelectedIndex(), 1);
  EXPECT_EQ(cell->_role->icon->Url(), "cid_icon");
  EXPECT_EQ(cell->_altar->SelectedIndex(), 0);
  // Shown for another hero: the head of the one that wears it.
  cell->SetInfo(GemWrapInfo(GemHelper::GetInfo(bed_.Agent(), "g1"), "h1"), false);
  EXPECT_EQ(cell->_altar->SelectedIndex(), 1);
  EXPECT_EQ(cell->_head->Url(), "cid_icon");
  cell->SetState(2);
  // A negative state is ignored, so the page keeps the 2 set just before.
  cell->SetState(-1);
  EXPECT_EQ(cell->_state->SelectedIndex(), 2);
}

TEST_F(GearCellsTest, GemItemCellsKeepExperienceItemsPlain) {
  // One cell shows both kinds of item. Item 600 has no gem behind it and keeps its own icon,
  // gem_exp. Item 601 leads through Value1 = 7 to the gem row, so the icon is the gem's ruby and
  // not the item's gem_item, and quality 3 becomes frame 3 - 1 = 2.
  auto cell = Make<UnitGemStone>("Unit_GemStone");
  ASSERT_TRUE(cell);
  cell->::item::UnitItem::SetInfo(item::ItemWrapInfo(600, 1));  // a gem experience item
  EXPECT_EQ(cell->icon->Url(), "gem_exp");
  cell->::item::UnitItem::SetInfo(item::ItemWrapInfo(601, 1));  // a gem item nobody owns: the configured gem
  EXPECT_EQ(cell->icon->Url(), "ruby");
  EXPECT_EQ(cell->rank->SelectedIndex(), 2);  // quality 3, frames from 0

  bed_.Push("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "i", "ItemID": 600, "Num": 10,
                             "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})");
  auto material = Make<UnitGemItem>("Unit_GemItem");
  ASSERT_TRUE(material);
  ASSERT_TRUE(material->_item);
  material->Assign(item::ItemWrapInfo(600, 10));
  EXPECT_EQ(material->haveNum, 10);
  // The text is the chosen number over the number owned, here 3 of 10.
  material->SetChooseMaterialNum(3);
  EXPECT_EQ(material->_num->Text(), "3/10");
  // Choosing and selecting share one controller: choosing gives page 2, and selecting afterwards
  // moves it to page 1.
  material->SetChooseMaterialState(true);
  EXPECT_EQ(material->_state->SelectedIndex(), 2);
  material->SetSelectState(true);
  EXPECT_TRUE(material->isSelect);
  EXPECT_EQ(material->_state->SelectedIndex(), 1);
  int minus = 0;
  // The cell handles the click itself, so a button without an outside handler still reports it as
  // taken and does nothing more.
  EXPECT_TRUE(material->_btnMinus->FireClick());  // no handler yet
  material->SetBtnMinusClickedEvent([&] { ++minus; });
  EXPECT_TRUE(material->_btnMinus->FireClick());
  EXPECT_EQ(minus, 1);
  // A level is set first so that ResetItemInfo has something to clear.
  material->_item->SetLevel(5);
  material->ResetItemInfo();
  EXPECT_EQ(material->_item->_c3->SelectedIndex(), 0);
}

TEST_F(GearCellsTest, GemSlotPagesAndItsOneShotEffect) {
  auto slot = Make<UnitGemSlot>("Unit_GemSlot");
  ASSERT_TRUE(slot);
  ASSERT_TRUE(slot->_equipGemVfc);
  // The three pages are 0 for an empty slot, 1 for the add mark and 2 for a gem. The add mark wins
  // over a gem that was set before it, and SetHasGem(false) leads back to 0.
  slot->SetHasGem(true);
  EXPECT_EQ(slot->_hasEquip->SelectedIndex(), 2);
  slot->ShowGemAdd(true);
  EXPECT_EQ(slot->_hasEquip->SelectedIndex(), 1);
  slot->SetHasGem(false);
  EXPECT_EQ(slot->_hasEquip->SelectedIndex(), 0);
  // Hidden first, so that being visible afterwards is the work of PlayEffectVfx. The effect then
  // has to hide itself while the bed steps on.
  slot->_equipGemVfc->SetVisible(false);
  slot->PlayEffectVfx();
  EXPECT_TRUE(slot->_equipGemVfc->Visible());
  EXPECT_TRUE(bed_.StepUntil([&] { return !slot->_equipGemVfc->Visible(); }));
}

TEST_F(GearCellsTest, JewelryCellsSlotAndSkillRow) {
  // Ring "w" has quality 2 and is worn and locked by h3; ring "bag" has quality 9 and is free. The
  // red-dot checks further down depend on this pair.
  bed_.Push("JewelryNotify", "{\"isInit\": true, \"infoList\": [" + Jewel("w", 700, "h3", 1, true) + ", " +
                                 Jewel("bag", 701, "", 0, false) + "]}");
  auto cell = Make<UnitJewelry>("Unit_Jewelry");
  ASSERT_TRUE(cell);
  cell->Assign(0, "");  // the compose screens' cleared target
  EXPECT_EQ(cell->_state->SelectedIndex(), 1);
  EXPECT_EQ(cell->_icon->Url(), "");
  const auto savedVfx = config::ClientParameterTable::ItemRankVFXs;
  // The effect is picked by quality and held to the last entry: with three effects, quality 2
  // takes index 2, and quality 9 also ends at index 2. The list is static and TearDown does not
  // touch it, so the saved copy has to be put back by hand.
  config::ClientParameterTable::ItemRankVFXs = {"fx_rank0", "fx_rank1", "fx_rank2"};
  cell->Assign(700, "w");
  EXPECT_EQ(cell->vfx->RawResource(), "fx_rank2");
  cell->Assign(701, "");  // beyond the list: its last effect
  EXPECT_EQ(cell->vfx->RawResource(), "fx_rank2");
  config::ClientParameterTable::ItemRankVFXs.clear();
  cell->Assign(700, "w");
  EXPECT_FALSE(cell->vfx->Visible());  // no effect: the loader hides
  config::ClientParameterTable::ItemRankVFXs = savedVfx;
  EXPECT_EQ(cell->_state->SelectedIndex(), 0);
  EXPECT_EQ(cell->_rank->SelectedIndex(), 2);
  EXPECT_EQ(cell->_check->SelectedIndex(), 1);
  EXPECT_EQ(cell->_icon->Url(), "ring2");
  cell->Assign(701, "");  // quality 9 is beyond the rank pages: the page stays
  EXPECT_EQ(cell->_rank->SelectedIndex(), 2);
  EXPECT_EQ(cell->_check->SelectedIndex(), 0);
  std::vector<std::string> selected;
  // The handler receives the uid of the last Assign, which was empty, so one empty string is
  // expected. The search button must not add a second entry.
  cell->SetSelectAction([&](const std::string& uid) { selected.push_back(uid); });
  EXPECT_TRUE(cell->_icon->FireClick());
  EXPECT_TRUE(cell->_btnSearch->FireClick());  // no piece of uid "": no tip
  EXPECT_EQ(selected, std::vector<std::string>{""});

  // The hero screen's slot through its view: worn piece, lock page, red dot.
  auto slot = Make<JewelrySlot>("JewelrySlot");
  ASSERT_TRUE(slot);
  ASSERT_TRUE(slot->_item);
  hero::IJewelrySlot* view = hero::CellOf<hero::IJewelrySlot>(slot.get());
  ASSERT_TRUE(view);
  view->Assign("w", 700, 1);
  EXPECT_EQ(slot->_hasEquip->SelectedIndex(), 1);
  EXPECT_EQ(slot->_item->_state2->SelectedIndex(), 1);  // locked
  EXPECT_EQ(slot->_item->_check->SelectedIndex(), 0);
  // The lock page is 0 and the open page 1, so the flag and the page run in opposite directions.
  view->IsLock(true);
  EXPECT_EQ(slot->_slotEquipType->SelectedIndex(), 0);
  view->IsLock(false);
  EXPECT_EQ(slot->_slotEquipType->SelectedIndex(), 1);
  view->CheckRedPoint(Hero("h3"));  // the bag piece is better than the worn one
  EXPECT_TRUE(slot->HasRedPoint());
  EXPECT_EQ(slot->_slotRedDot->SelectedIndex(), 1);
  view->Assign("", 0, 2);  // an empty slot: any bag piece is a red dot
  EXPECT_EQ(slot->_hasEquip->SelectedIndex(), 0);
  view->CheckRedPoint(Hero("h1"));
  EXPECT_TRUE(slot->HasRedPoint());
  // Only the ring worn by h3 is left. It does not count as a free piece for h1's empty slot, so
  // the dot that was just on must go out.
  bed_.Push("JewelryNotify", "{\"isInit\": true, \"infoList\": [" + Jewel("w", 700, "h3", 1, true) + "]}");
  view->CheckRedPoint(Hero("h1"));
  EXPECT_FALSE(slot->HasRedPoint());
  EXPECT_EQ(slot->_slotRedDot->SelectedIndex(), 0);

  player::LoadCsvText(config::CombatSkillTable::Instance(),
                      "ID,Name,Icon,LongDesc\nint32,string,string,string\na,b,c,d\n,,,\n"
                      "31,Flare,flare_icon,Burns\n32,Frost,frost_icon,Chills\n");
  // A skill's rank is the id of the quality row whose SkillList names it: skill 31 is in row 4 and
  // gets rank 4, while skill 32 is in no row and falls back to 0.
  player::LoadCsvText(config::JewelrySkillQualityTable::Instance(), "ID,SkillList\nint32,list<int32>\na,b\n,\n4,\"31\"\n");
  auto skill = Make<JewelrySkillItem>("JewelrySkillItem");
  ASSERT_TRUE(skill);
  ASSERT_TRUE(skill->_skillName);
  ASSERT_TRUE(skill->_skillIcon);
  skill->Assign(31);
  EXPECT_EQ(skill->_onlyName->Text(), "Flare");
  EXPECT_EQ(skill->_skillDesc->Text(), "Burns");
  EXPECT_EQ(skill->_skillName->_nameSkill->Text(), "Flare");
  EXPECT_EQ(skill->_skillName->_nameSkill2->Text(), "[color=#ff99d7,#adfffa]Flare[/color]");
  EXPECT_EQ(skill->_skillName->_quality->SelectedIndex(), 4);
  EXPECT_EQ(skill->_skillIcon->_icon->Url(), "flare_icon");
  EXPECT_EQ(skill->_skillIcon->_rank->SelectedIndex(), 4);
  skill->Assign(99);  // no row: unchanged
  EXPECT_EQ(skill->_onlyName->Text(), "Flare");
  skill->Assign(32);  // listed by no quality row: rank 0
  EXPECT_EQ(skill->_skillIcon->_rank->SelectedIndex(), 0);
}

// The bag's jewelry cell reads the piece of the item value's uid: lock mark, worn mark and the
// wearer's hero cell; a uid that names no piece turns the worn mark off.
// Another player's hero as the hero info screen shows it: its skills in skill cells in the
// unlocked look with their level, and its equipment, jewelry and gem records drawn in the gear
// cells (from the records, not from the player's own bags).
TEST_F(GearCellsTest, TheHeroInfoScreenDrawsAnotherPlayersPiecesInTheGearCells) {
  // Both skills belong to hero 103 and to ShowGroup 3001, so they stand for one entry in the list,
  // shown with the group's first skill, 3001.
  player::LoadCsvText(config::SkillTable::Instance(),
                      "ID,HeroID,ShowGroup,Icon,Name\nint32,int32,int32,string,string\na,b,c,d,e\n,,,,\n"
                      "3001,103,3001,skill_icon,Cut\n3002,103,3001,skill_icon2,Cut II\n");
  player::LoadCsvText(config::CombatSkillTable::Instance(),
                      "ID,HeroID,BaseID,Icon\nint32,int32,int32,string\na,b,c,d\n,,,\n5101,103,5101,pvp_icon\n");
  auto info = bed_.Open<hero::HeroInfoDialog>();
  ASSERT_TRUE(info && info->_infoPanel);
  // The record is handed straight to the screen and never pushed, so none of its uids exist in the
  // player's own data. A cell that looked its piece up there would stay empty.
  pbproto::HeroDetailInfo r;
  r.HeroUid = "other-1";
  r.HeroID = 103;
  r.Star = 3;
  pbproto::EquipInfo sword;
  sword.EquipUid = "e-of-another";
  sword.EquipID = 1;  // clothes, quality 3, four stars
  sword.Num = 1;
  r.Equips.push_back(sword);
  pbproto::JewelryInfo ring;
  ring.JewelryUid = "j-of-another";
  ring.ItemID = 700;
  r.Jewelries.push_back(ring);
  pbproto::GemstoneInfo ruby;
  ruby.StoneUid = "g-of-another";
  ruby.GemstoneID = 7;
  ruby.Slot = 1;
  ruby.Level = 6;
  r.GemStoneList.push_back(ruby);
  info->Assign(r);
  hero::HeroInfoPanel& panel = *info->_infoPanel;

  auto* skill = dynamic_cast<hero::UnitSkill*>(panel._listSkills->GetChildAt(0));
  ASSERT_NE(skill, nullptr) << "the PvE list's cells are skill cells";
  EXPECT_EQ(skill->_skillId, 3001);
  EXPECT_EQ(skill->icon->Url(), "skill_icon");
  EXPECT_EQ(skill->state->SelectedIndex(), 1) << "the unlocked look";
  EXPECT_EQ(skill->skillLevel->Text(), "Lv.1");
  auto* pvp = dynamic_cast<hero::UnitSkill*>(panel._listSkills2->GetChildAt(0));
  ASSERT_NE(pvp, nullptr);
  EXPECT_EQ(pvp->_skillId, 5101);
  EXPECT_EQ(pvp->icon->Url(), "pvp_icon");
  EXPECT_EQ(pvp->state->SelectedIndex(), 1);

  // Equipment slot 1 is the clothes slot (slot order weapon, clothes, pants, shoes).
  auto* clothes = dynamic_cast<UnitEquipSlot*>(panel._listEquips->GetChildAt(1));
  ASSERT_NE(clothes, nullptr) << "the equipment list's cells are equipment slots";
  EXPECT_EQ(clothes->GetController("rank")->SelectedIndex(), 3);
  EXPECT_EQ(clothes->EqupType, 2);
  auto* weapon = dynamic_cast<UnitEquipSlot*>(panel._listEquips->GetChildAt(0));
  ASSERT_NE(weapon, nullptr);
  // The empty slot still knows its type, which comes from its position in the list and not from a
  // piece.
  EXPECT_EQ(weapon->EqupType, 1);
  EXPECT_EQ(weapon->GetController("rank")->SelectedIndex(), 0) << "an empty slot draws no piece";

  auto* jewel = dynamic_cast<UnitJewelry*>(panel._listJewel->GetChildAt(0));
  ASSERT_NE(jewel, nullptr);
  EXPECT_EQ(jewel->_id, 700);
  // The record's uid is dropped and only the item id is kept, unlike the gem cell below, which
  // keeps the uid it was given.
  EXPECT_EQ(jewel->_uid, "") << "seen from outside";
  EXPECT_EQ(jewel->_state->SelectedIndex(), 0);
  auto* noJewel = dynamic_cast<UnitJewelry*>(panel._listJewel->GetChildAt(1));
  ASSERT_NE(noJewel, nullptr);
  EXPECT_EQ(noJewel->_state->SelectedIndex(), 1) << "past the end: the empty cell";

  auto* gem = dynamic_cast<UnitGemStone*>(panel._listGem->GetChildAt(0));
  ASSERT_NE(gem, nullptr);
  EXPECT_EQ(gem->GetGemUID(), "g-of-another");
  EXPECT_EQ(gem->_c3->SelectedIndex(), 1) << "the level badge of a gem above level 0";
  // Done here because TearDown's list does not include this table.
  config::SkillTable::Instance().Unload();
}

TEST_F(GearCellsTest, BagJewelryCellShowsLockAndWearer) {
  // The stored pieces carry the lock and the wearer; the values built in the loop carry only a uid
  // and an item id.
  bed_.Push("JewelryNotify", "{\"isInit\": true, \"infoList\": [" + Jewel("w", 700, "h3", 1, true) + ", " +
                                 Jewel("bag", 701, "", 0, false) + "]}");
  auto cell = Make<BagUnitJewel>("BagUnitJewel");
  ASSERT_TRUE(cell && cell->_lock && cell->_state2 && cell->_role);
  struct BagCase {
    const char* uid;
    int lock, worn;
    const char* wearerIcon;
  };
  // A lock of -1 means that the lock page is not checked, and a null icon that the wearer's cell
  // is not. The uid "gone" matches no stored ring, so only its worn mark is tested.
  for (const BagCase& c : {BagCase{"w", 1, 1, "cid_icon"}, BagCase{"bag", 0, 0, nullptr}, BagCase{"gone", -1, 0, nullptr}}) {
    SCOPED_TRACE(c.uid);
    // Puts the reused cell into the worn and locked look before each case, so "bag" and "gone"
    // pass only if SetInfo really turns the marks off.
    cell->Assign("w");  // worn and locked before
    pbproto::JewelryInfo value;
    value.JewelryUid = c.uid;
    value.ItemID = 700;
    // The value never sets Locked or a hero, so the expected lock and wearer of "w" can come only
    // from the stored piece found by its uid.
    cell->SetInfo(item::ItemWrapInfo(std::make_shared<const pbproto::JewelryInfo>(value)));
    EXPECT_EQ(cell->_state2->SelectedIndex(), c.worn);
    if (c.lock >= 0) {
      EXPECT_EQ(cell->_lock->SelectedIndex(), c.lock);
    }
    if (c.wearerIcon) {
      ASSERT_TRUE(cell->_role->icon);
      EXPECT_EQ(cell->_role->icon->Url(), c.wearerIcon);
    }
  }
}

}  // namespace detail_GearCellsTest
}  // namespace gear
