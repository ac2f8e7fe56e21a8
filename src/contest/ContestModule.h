// Adds the contest state nodes to a game-agent module, so that the agent creates them when it
// preloads and the server's contest pushes reach them from the first frame.
//
//   contest::RegisterContestModule();               // the game's module, at start-up
//   contest::RegisterContestModule(testModule);     // a test bed's own module
//   contest::RegisterChampModule();                 // the championship's nodes, at start-up
//   contest::RegisterLodeModule();                  // the mining contest's node, at start-up
//   contest::RegisterGlacierModule();               // the glacier expedition's node, at start-up
#pragma once

namespace core {
class AgentModule;
}

namespace contest {

void RegisterContestModule();
void RegisterContestModule(core::AgentModule& module);
// The championship's four nodes (ChampData, ChampPlayerData, ChampHotData, ChampBetData).
void RegisterChampModule();
void RegisterChampModule(core::AgentModule& module);
// The mining contest's node (LodeData).
void RegisterLodeModule();
void RegisterLodeModule(core::AgentModule& module);
// The glacier expedition's node (GlacierData).
void RegisterGlacierModule();
void RegisterGlacierModule(core::AgentModule& module);

}  // namespace contest
