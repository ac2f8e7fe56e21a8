/*
 * Registers the camp's state nodes on an agent module in one chain of AddNode calls. The overload
 * without arguments passes the game's module to the other one, so the game and a test module get
 * the same set.
 */
#include "camp/CampModule.h"

#include "camp/buildings/SlgBBeastTrainingData.h"
#include "camp/buildings/SlgBBuffData.h"
#include "camp/buildings/SlgBCoachData.h"
#include "camp/buildings/SlgBFactoryData.h"
#include "camp/buildings/SlgBHospitalData.h"
#include "camp/buildings/SlgBLevelData.h"
#include "camp/buildings/SlgBMainCityData.h"
#include "camp/buildings/SlgBMsgBoardData.h"
#include "camp/buildings/SlgBPartData.h"
#include "camp/buildings/SlgBSumData.h"
#include "camp/buildings/SlgBTownGateData.h"
#include "camp/buildings/SlgBWarCollegeData.h"
#include "camp/buildings/SlgCampSkinData.h"
#include "core/AgentModule.h"

namespace camp {

void RegisterCampModule() { RegisterCampModule(core::AgentModule::Game()); }

void RegisterCampModule(core::AgentModule& module) {
  // A new camp node type needs its own link in this chain. Nothing here guards against a second
  // call, which would hand each type to AddNode again.
  module.AddNode<SlgBLevelData>()
      .AddNode<SlgBBuilderInfoData>()
      .AddNode<SlgBMainCityData>()
      .AddNode<SlgBCityHouseData>()
      .AddNode<SlgBCoachData>()
      .AddNode<SlgBFactoryData>()
      .AddNode<SlgBFactorySubData>()
      .AddNode<SlgBHospitalData>()
      .AddNode<SlgBBeastTrainingData>()
      .AddNode<SlgBPartData>()
      .AddNode<SlgBCustomizationData>()
      .AddNode<SlgBSumData>()
      .AddNode<SlgBTownGateData>()
      .AddNode<SlgBWarCollegeData>()
      .AddNode<SlgCampSkinData>()
      .AddNode<SlgBBuffData>()
      .AddNode<SlgBMsgBoardData>();
}

}  // namespace camp
