// Start-up of the hero state: lists the hero nodes in an agent module, makes the hero records
// ask these hero rules, and gives the agent's HomeHeroSystem its frame step.
//
//   hero::RegisterHeroModule();                           // the game's module
//   hero::RegisterHeroModule(testModule);                 // a test bed's own module
#pragma once

namespace core {
class AgentModule;
}

namespace hero {

void RegisterHeroModule();
void RegisterHeroModule(core::AgentModule& module);

}  // namespace hero
