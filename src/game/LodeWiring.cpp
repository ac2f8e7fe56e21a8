/*
 * Connects the lode contest to the home screen, the hero screens, the line-up screens and the
 * battle result. Install registers the module, its screens and dialogs, then fills service slots
 * with small callbacks. Those needing contest data look up the default agent at each call instead
 * of keeping a pointer, so they follow whichever agent is current and fall back to zero, false or
 * an empty list when there is none.
 */
#include "game/LodeWiring.h"

#include "contest/ContestModule.h"
#include "contest/mining/LodeBuffDialog.h"
#include "contest/mining/LodeCashDialog.h"
#include "contest/mining/LodeData.h"
#include "contest/mining/LodeDialog.h"
#include "contest/mining/LodeFightDialog.h"
#include "contest/mining/LodeHelper.h"
#include "contest/mining/LodeScreens.h"
#include "contest/mining/LodeViewHelper.h"
#include "contest/mining/PitDialog.h"
#include "core/GameAgentBase.h"
#include "game/DialogRegistry.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroFlagsSystem.h"
#include "hero/ui/HeroScreenServices.h"
#include "home/HomeServices.h"
#include "home/ui/WorldDialog.h"
#include "modes/lineup/TeamScreenServices.h"
#include "replay/ui/CombatGameOverDialog.h"
#include "ui/UIDialogManager.h"

namespace game {

namespace detail_LodeWiring {

// Null when there is no default agent, so callers test the result before reading from it. The data
// belongs to the agent; use the pointer at once and do not store it.
contest::LodeData* LodeOfAgent() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<contest::LodeData>() : nullptr;
}

}  // namespace detail_LodeWiring

// Describes to the flag system which heroes are marked. The first callback hands out the uid store
// only while MyLodeUp is dirty and null otherwise, the second hands it out unconditionally, and
// the last entry names the hero field that carries the mark.
hero::HeroFlagSource LodeWiring::HeroSource() {
  return hero::HeroFlagSource{
      "LodeData",
      [](core::GameAgentBase& agent) -> const hero::UIDStore* {
        auto& node = agent.Get<contest::LodeData>();
        return node.IsDirty(contest::LodeData::Flag::MyLodeUp) ? &node.ourUpHeroUIDs : nullptr;
      },
      [](core::GameAgentBase& agent) -> const hero::UIDStore* { return &agent.Get<contest::LodeData>().ourUpHeroUIDs; },
      &pbproto::HeroInfoExt::IsLodeUp};
}

void LodeWiring::Install() {
  using detail_LodeWiring::LodeOfAgent;
  contest::RegisterLodeModule();
  contest::RegisterLodeScreens();
  DialogRegistry::Add(ui::MakeDialogType<contest::LodeDialog>(contest::LodeDialog::DialogName));
  DialogRegistry::Add(ui::MakeDialogType<contest::LodeFightDialog>(contest::LodeFightDialog::DialogName));
  DialogRegistry::Add(ui::MakeDialogType<contest::PitDialog>(contest::PitDialog::DialogName));
  DialogRegistry::Add(ui::MakeDialogType<contest::LodeTeamDialog>(contest::LodeTeamDialog::DialogName));
  DialogRegistry::Add(ui::MakeDialogType<contest::LodeBuffDialog>(contest::LodeBuffDialog::DialogName));
  DialogRegistry::Add(ui::MakeDialogType<contest::LodeCashDialog>(contest::LodeCashDialog::DialogName));

  home::HomeServices::Lode& entry = home::HomeServices::Get().lode;
  entry.startTime = [] { return LodeOfAgent() ? LodeOfAgent()->_StartTime : 0; };
  entry.endTime = [] { return LodeOfAgent() ? LodeOfAgent()->_EndTime : 0; };
  entry.slotCount = [] { return LodeOfAgent() ? static_cast<std::int32_t>(LodeOfAgent()->Infos.size()) : 0; };
  entry.wanted = [] { return contest::LodeHelper::FreeGroupRedDot() || contest::LodeHelper::NotConfigGroupRedDot(); };
  // Hero changes count as well as lode changes, so a dirty HeroData alone makes this true.
  entry.changed = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && (agent->Get<contest::LodeData>().IsDirty() || agent->Get<hero::HeroData>().IsDirty());
  };
  entry.recordRedDot = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && contest::LodeHelper::RecordRedDot(*agent, pbproto::CombatType::Mining);
  };
  entry.giftRedDot = [] {
    // The list is a local whose address is passed on, so it has to stay alive until CheckRedDot
    // returns.
    const auto gifts = contest::LodeHelper::AllGifts();
    return contest::LodeHelper::CheckRedDot(&gifts);
  };
  home::WorldTabServices::Get().lodeShowEndTime = [] { return LodeOfAgent() ? LodeOfAgent()->_ShowEndTime : 0; };

  // The heroes defending the player's pits carry IsLodeUp (once per process: the flag system
  // keeps its sources).
  static const bool lodeSource = [] {
    hero::HeroFlagsSystem::AddSource(HeroSource());
    return true;
  }();
  (void)lodeSource;
  auto& screens = hero::HeroScreenServices::Get();
  // The capture copies the handler installed so far before the assignment replaces it, which
  // chains the two: Lode is answered here and each other node goes to the earlier handler, or gets
  // false if there was none. Assigning without the capture would silence the nodes wired before.
  screens.nodeChanged = [previous = screens.nodeChanged](hero::HeroScreenNode node) {
    if (node == hero::HeroScreenNode::Lode) return LodeOfAgent() && LodeOfAgent()->IsDirty();
    return previous ? previous(node) : false;
  };

  // The slot takes a plain integer, cast here to PlanDefine, so callers must pass the number of an
  // existing plan.
  modes::TeamScreenServices::Get().lodePlanFree = [](std::int32_t plan) {
    return contest::LodeHelper::GetPlanInfo({static_cast<pbproto::PlanDefine>(plan)});
  };
  replay::GameOverServices& results = replay::GameOverServices::Get();
  // The empty vector is spelled out with its type because a bare pair of braces cannot be an
  // operand of the conditional operator.
  results.takeLodeRewards = [] { return LodeOfAgent() ? LodeOfAgent()->TakeRewards() : std::vector<pbproto::ItemShowInfo>{}; };
  results.lodeScoreRender = [](const pbproto::CombatRecordPlayerInfo& info, platform::GComponent& view) {
    contest::LodeViewHelper::OnScoreValueRender(info, view);
  };
}

}  // namespace game
