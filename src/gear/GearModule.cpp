/*
 * Adds the eight gear data nodes to an agent module in one chained call. The overload without
 * arguments passes the game's own module to the other, so both register the same list and a new
 * node needs adding once.
 */
#include "gear/GearModule.h"

#include "core/AgentModule.h"
#include "gear/artifacts/ArtifactContractData.h"
#include "gear/artifacts/ArtifactData.h"
#include "gear/equipment/EquipData.h"
#include "gear/gems/GemData.h"
#include "gear/halidoms/HalidomData.h"
#include "gear/jewelry/JewelryData.h"
#include "gear/pets/PetData.h"
#include "gear/relics/RelicData.h"

namespace gear {

void RegisterGearModule() { RegisterGearModule(core::AgentModule::Game()); }

void RegisterGearModule(core::AgentModule& module) {
  module.AddNode<EquipData>()
      .AddNode<GemData>()
      .AddNode<JewelryData>()
      .AddNode<PetData>()
      .AddNode<HalidomData>()
      .AddNode<RelicData>()
      .AddNode<ArtifactData>()
      .AddNode<ArtifactContractData>();
}

}  // namespace gear
