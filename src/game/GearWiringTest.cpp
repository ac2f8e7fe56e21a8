#include "game/GearWiring.h"

#include <gtest/gtest.h>

#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/BootedGameTest.h"
#include "gear/artifacts/ArtifactContractData.h"
#include "gear/artifacts/ArtifactData.h"
#include "gear/equipment/EquipData.h"
#include "gear/equipment/ui/UnitEquip.h"
#include "gear/jewelry/ui/UnitJewelry.h"
#include "gear/pets/PetData.h"
#include "gear/relics/RelicData.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroServices.h"
#include "hero/ui/HeroCollectionServices.h"
#include "hero/ui/HeroScreenCells.h"
#include "hero/ui/HeroScreenServices.h"
#include "home/HomeServices.h"
#include "item/ItemCells.h"
#include "item/ItemServices.h"
#include "item/RedDotHelper.h"
#include "modes/ModeServices.h"
#include "net/messages/artifact.pb.h"
#include "net/messages/equip.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/pet.pb.h"
#include "net/messages/relic.pb.h"
#include "platform/uitk/UIPackage.h"

namespace game {
namespace {

class GearWiringTest : public BootedGameTest {};

// Through the real start-up: the hero slots answer from the default agent's equipment node.
TEST_F(GearWiringTest, TheHeroSlotsReadTheEquipmentNode) {
  ASSERT_TRUE(hero::HeroServices::Get().hasHighEquip);
  ASSERT_TRUE(hero::HeroServices::Get().canUpHeroEquips);
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  pbproto::EquipNotify push;
  push.isInit = true;
  pbproto::EquipInfo piece;
  piece.EquipUid = "e1";
  piece.EquipID = 1;
  piece.Owner = "h1";
  push.infoList.push_back(piece);
  agent->Get<gear::EquipData>().HandleEvent(push);
  EXPECT_EQ(hero::HeroCollectionServices::Get().equipOwner("e1"), std::optional<std::string>("h1"));
  EXPECT_EQ(hero::HeroCollectionServices::Get().equipOwner("none"), std::nullopt);
  auto worn = hero::HeroScreenServices::EquipInfo(*agent, "e1");
  ASSERT_TRUE(worn);
  EXPECT_EQ(worn->owner, "h1");
  EXPECT_TRUE(hero::HeroScreenServices::Get().nodeChanged(hero::HeroScreenNode::Equip));
  EXPECT_FALSE(hero::HeroServices::Get().hasHighEquip(*agent, "nobody"));
  EXPECT_FALSE(hero::HeroServices::Get().gemRedDot(*agent, "nobody"));
  // The gear cells: the loaders' equipment and gem kinds, and the hero screens' slot views.
  EXPECT_EQ(item::ItemCells::Get().Url(item::ItemCellKind::Equip), "ui://Common/Unit_Equip");
  EXPECT_EQ(item::ItemCells::Get().Url(item::ItemCellKind::GemStone), "ui://Common/Unit_GemStone");
  // The slots' package items, as start-up loads the common package.
  const bool addedCommon = !platform::UIPackage::GetByName("Common");
  if (addedCommon) {
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Common.json"));
  }
  auto slot = platform::UIPackage::CreateObjectFromURL("ui://Common/Unit_EquipSlot");
  auto* view = hero::CellOf<hero::IUnitEquipSlot>(slot.get());
  ASSERT_TRUE(view);
  view->ShowEquip("e1", "h1");
  EXPECT_EQ(dynamic_cast<gear::UnitEquipSlot*>(slot.get())->altar->SelectedIndex(), 0);  // its own wearer
  auto jewel = platform::UIPackage::CreateObjectFromURL("ui://Common/JewelrySlot");
  EXPECT_TRUE(hero::CellOf<hero::IJewelrySlot>(jewel.get()));
  slot.reset();
  jewel.reset();
  if (addedCommon) platform::UIPackage::RemovePackage("Common");
}

// Through the real start-up: the pet slot, the relic pieces and the artifact entries answer
// from the default agent's pet, relic and artifact nodes.
TEST_F(GearWiringTest, TheCollectionSlotsReadThePetRelicAndArtifactNodes) {
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  pbproto::PetNotify pets;
  pets.Init = true;
  pbproto::PetInfo pet;
  pet.ID = "p1";
  pet.PetId = 4;
  pet.Level = 3;
  pet.HeroUid = "h1";
  pets.Pets.push_back(pet);
  agent->Get<gear::PetData>().OnPetNotify(pets);
  const auto worn = hero::HeroCollectionServices::Get().wornPet("h1");
  ASSERT_TRUE(worn);
  EXPECT_EQ(worn->petId, 4);
  EXPECT_EQ(worn->level, 3);
  EXPECT_FALSE(hero::HeroCollectionServices::Get().wornPet("h2"));
  EXPECT_TRUE(hero::HeroScreenServices::Get().nodeChanged(hero::HeroScreenNode::PetFlagPet));

  pbproto::RelicNotify relics;
  relics.isInit = true;
  pbproto::RelicInfo relic;
  relic.RelicID = 3;
  relic.Piece = 12;
  relics.infoList.push_back(relic);
  agent->Get<gear::RelicData>().HandleEvent(relics);
  EXPECT_EQ(item::ItemServices::Get().RelicPieces(3), 12);
  EXPECT_EQ(item::ItemServices::Get().RelicPieces(4), 0);
  ASSERT_TRUE(modes::ModeServices::Get().relicSuitSkills);
  EXPECT_TRUE(modes::ModeServices::Get().relicSuitSkills().empty());

  pbproto::ArtifactNotify artifacts;
  artifacts.isInit = true;
  pbproto::ArtifactInfo artifact;
  artifact.HeroUid = "h1";
  artifact.Level = 7;
  artifact.Star = 2;
  artifacts.infoList.push_back(artifact);
  agent->Get<gear::ArtifactData>().OnArtifactNotify(artifacts);
  EXPECT_EQ(hero::HeroServices::Get().heroArtifact(*agent, "h1"), std::make_optional(std::make_pair(7, 2)));
  const auto record = item::RedDotSources::Get().artifact("h1");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->Level, 7);
  EXPECT_FALSE(item::RedDotSources::Get().isFollowerHero("h1"));
}

// Through the real start-up: the hero's pet dot asks for a free pet while that very hero (by uid)
// wears none; a copy of the same hero wearing a pet does not hide it.
TEST_F(GearWiringTest, TheHeroPetDotWantsAFreePetAndAHeroWithoutOne) {
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  ASSERT_TRUE(hero::HeroServices::Get().petRedDot);
  auto& heroes = agent->Get<hero::HeroData>();
  for (const auto& [uid, id] : std::vector<std::pair<std::string, std::int32_t>>{{"h1", 101}, {"h2", 102}, {"h3", 102}}) {
    auto info = std::make_shared<pbproto::HeroInfo>();
    info->HeroUid = uid;
    info->HeroID = id;
    heroes.heroDict[uid] = info;
    heroes.heroList.push_back(info);
  }
  // Pets p1..pn, worn by the given owners ("" = free).
  auto push = [&](const std::vector<std::string>& owners) {
    pbproto::PetNotify pets;
    pets.Init = true;
    for (std::size_t i = 0; i < owners.size(); ++i) {
      pbproto::PetInfo pet;
      pet.ID = "p" + std::to_string(i + 1);
      pet.PetId = 4;
      pet.Level = 1;
      pet.HeroUid = owners[i];
      pets.Pets.push_back(pet);
    }
    agent->Get<gear::PetData>().OnPetNotify(pets);
  };
  const auto& dot = hero::HeroServices::Get().petRedDot;
  struct Case {
    std::vector<std::string> owners;
    std::string hero;
    bool red;
  };
  for (const Case& c : std::vector<Case>{
           {{"h1", ""}, "h1", false},       // it wears p1
           {{"h1", ""}, "h2", true},        // p2 is free
           {{"h1", ""}, "nobody", false},   // not owned
           {{"h1", "h3", ""}, "h2", true},  // its copy h3 wears a pet; h2 still has none
           {{"h1", "h3", ""}, "h3", false},
           {{"h1", "h3"}, "h2", false},  // no pet is free
       }) {
    push(c.owners);
    EXPECT_EQ(dot(*agent, c.hero), c.red) << c.hero << " with " << c.owners.size() << " pets";
  }
}

// Through the real start-up: the line-up screens' contract slots and the main screen's
// halidom and relic entries answer from the gear nodes.
TEST_F(GearWiringTest, TheContractAndCollectionEntrySlotsReadTheGearNodes) {
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  auto& modes = modes::ModeServices::Get();
  ASSERT_TRUE(modes.contractTeammate);
  ASSERT_TRUE(modes.contractChanged);
  pbproto::ArtifactContractNotify contracts;
  pbproto::ArtifactContractInfo slot;
  slot.No = 1;
  slot.CaptainHeroUid = "h1";
  slot.FollowerHeroUid = "h2";
  contracts.infoList.push_back(slot);
  agent->Get<gear::ArtifactContractData>().OnArtifactContractNotify(contracts);
  EXPECT_EQ(modes.contractTeammate("h1"), "h2");
  EXPECT_EQ(modes.contractTeammate("h2"), "h1");
  EXPECT_EQ(modes.contractTeammate("h3"), "");
  EXPECT_TRUE(modes.contractChanged());

  auto& collections = home::HomeServices::Get().collections;
  ASSERT_TRUE(collections.halidomRedDot);
  ASSERT_TRUE(collections.halidomChanged);
  ASSERT_TRUE(collections.relicRedDot);
  ASSERT_TRUE(collections.relicChanged);
  pbproto::RelicNotify relics;
  relics.isInit = true;
  agent->Get<gear::RelicData>().HandleEvent(relics);
  EXPECT_TRUE(collections.relicChanged());
  // The pet entry: the pet node's change after a pet push, and no dot without pets.
  auto& daily = home::HomeServices::Get().daily;
  ASSERT_TRUE(daily.petRedDot);
  ASSERT_TRUE(daily.petChanged);
  pbproto::PetNotify pets;
  pets.Init = true;
  agent->Get<gear::PetData>().OnPetNotify(pets);
  EXPECT_TRUE(daily.petChanged());
  EXPECT_FALSE(daily.petRedDot());
  // No halidom pushed and no relic held: neither entry is dotted.
  EXPECT_FALSE(collections.halidomRedDot());
  EXPECT_FALSE(collections.relicRedDot());
}

}  // namespace
}  // namespace game
