/*
 * Boots the start-up and asks the entry registry for a handler per id, comparing the class of the
 * object made rather than the registration itself. An id registered with the wrong class therefore
 * fails too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/testing/BootTestBed.h"
#include "home/sysfunc/AdvertSysFuncs.h"
#include "home/sysfunc/ChampSysFuncs.h"
#include "home/sysfunc/RankSysFuncs.h"
#include "home/sysfunc/ServiceSysFuncs.h"
#include "home/sysfunc/WelfareSysFuncs.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"

namespace game {
namespace {

// The start-up registers the feature entry classes beside the home tab handlers: the registry
// makes each id's own class.
TEST(EntryHandlersWiring, TheStartUpRegistersEachEntryClassForItsIds) {
  BootTestBed bed;  // the real start-up: GameStartup::Install
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; each one hides its
    // own target class behind a common signature.
    bool (*isClass)(const unlock::DefaultSysFunc&);
  };
  const Case cases[] = {
      {"PopGift", [](const unlock::DefaultSysFunc& h) { return dynamic_cast<const home::PopGiftSysFunc*>(&h) != nullptr; }},
      {"SeasonRank", [](const unlock::DefaultSysFunc& h) { return dynamic_cast<const home::SeasonRankSysFunc*>(&h) != nullptr; }},
      {"ChampShop3", [](const unlock::DefaultSysFunc& h) { return dynamic_cast<const home::ChampShopSysFunc*>(&h) != nullptr; }},
      {"DirectAdv3", [](const unlock::DefaultSysFunc& h) { return dynamic_cast<const home::DirectAdvFunc*>(&h) != nullptr; }},
      {"SevenSignIn",
       [](const unlock::DefaultSysFunc& h) { return dynamic_cast<const home::Day7SignInSysFunc*>(&h) != nullptr; }},
  };
  for (const Case& c : cases) {
    // The registry answers with a null pointer for an unknown id, so the check has to come before
    // the factory is called through it.
    const unlock::SysFuncImplAttribute::Factory* factory = unlock::SysFuncImplAttribute::GetType(c.name);
    ASSERT_NE(factory, nullptr) << c.name;
    const std::shared_ptr<unlock::DefaultSysFunc> handler = (*factory)();
    ASSERT_NE(handler, nullptr) << c.name;
    // dynamic_cast also accepts a class derived from the expected one.
    EXPECT_TRUE(c.isClass(*handler)) << c.name;
  }
}

}  // namespace
}  // namespace game
