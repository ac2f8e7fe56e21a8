/*
 * Joins the companion, travel and trade code to the rest of the client in one pass. Install adds
 * presenter nodes to the game agent's module, registers dialogs by row name and cells by package
 * item, and fills callback slots in CompanionServices and HomeServices. The slots hold functions,
 * not data: those that need an agent look up the default one on each call, so they can be filled
 * before an agent exists and follow it when it changes. The dialog types only reach the
 * UIDialogManager when DialogRegistry::Types() is passed to it, which has to happen after this has
 * run.
 */
#include "game/CompanionWiring.h"

#include <optional>

#include "activity/ActivityTemplateData.h"
#include "activity/QuestTemplate.h"
#include "activity/trade/TradeDialogs.h"
#include "activity/trade/TradeMainDialog.h"
#include "activity/trade/TradeRoadDialog.h"
#include "activity/trade/TradeWidgets.h"
#include "activity/travel/TravelCompanionDialogs.h"
#include "activity/travel/TravelDialog.h"
#include "activity/travel/TravelEventDialogs.h"
#include "companion/CompanionModule.h"
#include "companion/CompanionServices.h"
#include "companion/beauty/BeautyCultivateDialog.h"
#include "companion/beauty/BeautyData.h"
#include "companion/beauty/BeautyElevateDialog.h"
#include "companion/beauty/BeautyEncounterDialogs.h"
#include "companion/beauty/BeautyGoodNameDialog.h"
#include "companion/beauty/BeautyHelper.h"
#include "companion/beauty/BeautyMainDialog.h"
#include "companion/beauty/BeautyResultDialogs.h"
#include "companion/beauty/BeautyResultPresenter.h"
#include "companion/beauty/BeautySkillDialog.h"
#include "companion/beauty/BeautyWidgets.h"
#include "companion/student/MarriageDialogs.h"
#include "companion/student/StudentAnnounceDialogs.h"
#include "companion/student/StudentCards.h"
#include "companion/student/StudentData.h"
#include "companion/student/StudentDialog.h"
#include "companion/student/StudentHelper.h"
#include "companion/student/StudentListDialog.h"
#include "companion/student/StudentTipPresenter.h"
#include "companion/trade/TradeData.h"
#include "companion/trade/TradeHelper.h"
#include "core/AgentModule.h"
#include "core/GameAgentBase.h"
#include "game/DialogRegistry.h"
#include "home/HomeServices.h"
#include "item/ItemWrapInfo.h"
#include "item/UnitRewardItem.h"
#include "social/mail/MailScreens.h"
#include "social/mail/SlgMailBattleScreens.h"
#include "ui/UIDialogManager.h"

namespace game {

// The string given to MakeDialogType is the key a dialog is opened by, so it must match the
// template row and the callers letter for letter. That holds for the spelling of AskMarrigeDialog
// and ChooseMarrigeDialog too: changing it here alone would leave their callers with an unknown
// name.
void CompanionWiring::Install() {
  companion::RegisterCompanionModule();
  // The tips for what the companion pushes mark.
  core::AgentModule::Game().AddNode<companion::StudentTipPresenter>();
  // The companions' result screens for what their pushes bring.
  core::AgentModule::Game().AddNode<companion::BeautyResultPresenter>();
  // The companion hub opens by its row name (the companion entry's dialog); its cells and
  // pop-ups are built for their package items.
  DialogRegistry::Add(ui::MakeDialogType<companion::BeautyMainDialog>("BeautyMainDialog"));
  // Cell classes are looked up by item URL when a package object is built. They have to be
  // registered before the first screen that uses them is created, since an object built earlier
  // does not turn into the class afterwards.
  companion::RegisterBeautyWidgets();
  // The travel board's event screens and its buff popup.
  DialogRegistry::Add(ui::MakeDialogType<activity::TravelChatDialog>("TravelChatDialog"));
  DialogRegistry::Add(ui::MakeDialogType<activity::TravelDiceAniDialog>("TravelDiceAniDialog"));
  DialogRegistry::Add(ui::MakeDialogType<activity::TravelHouseDialog>("TravelHouseDialog"));
  activity::RegisterTravelWidgets();
  DialogRegistry::Add(ui::MakeDialogType<activity::TravelSelectDialog>("TravelSelectDialog"));
  DialogRegistry::Add(ui::MakeDialogType<activity::TravelGirlsDialog>("TravelGirlsDialog"));
  DialogRegistry::Add(ui::MakeDialogType<activity::TravelGirlsSelectDialog>("TravelGirlsSelectDialog"));
  DialogRegistry::Add(ui::MakeDialogType<activity::TravelIntimacyDialog>("TravelIntimacyDialog"));
  DialogRegistry::Add(ui::MakeDialogType<activity::TravelBeautyGridInfoDialog>("TravelBeautyGridInfoDialog"));
  activity::RegisterTravelCompanionItems();
  // The travel board (the hub's travel button opens it by its row name) and its grids, hero and tips.
  DialogRegistry::Add(ui::MakeDialogType<activity::TravelDialog>("TravelDialog"));
  activity::RegisterTravelBoardWidgets();
  // The reward cell of the companion screens, also behind the mail attachments and the
  // world-map reports' reward rows.
  item::UnitRewardItem::Register(item::UnitRewardItem::kUrl);
  // The trade road's sale and settlement pop-ups and its dice.
  DialogRegistry::Add(ui::MakeDialogType<activity::TradeSellDialog>("TradeSellDialog"));
  DialogRegistry::Add(ui::MakeDialogType<activity::TradeSettlementDialog>("TradeSettlementDialog"));
  DialogRegistry::Add(ui::MakeDialogType<activity::TradeRoadDialog>("TradeRoadDialog"));
  DialogRegistry::Add(ui::MakeDialogType<activity::TradeMainDialog>("TradeMainDialog"));
  DialogRegistry::Add(ui::MakeDialogType<activity::TradeQuestDialog>("TradeQuestDialog"));
  activity::RegisterTradeWidgets();
  // Reads the static on each call instead of capturing its value now, so a season change is seen
  // without a new install: once the static is set to 31, the travel code's SeasonID gives 31.
  companion::CompanionServices::Get().activitySeasonId = [] { return activity::ActivityTemplateData::ActivitySeasonId; };
  // The caller picks only the type and the season; the last two arguments are the same for each
  // caller.
  companion::CompanionServices::Get().seasonQuests = [](std::int32_t type, std::int32_t seasonId) {
    return activity::QuestTemplateViewHelper::GetQuestListByType(type, seasonId, true, -1);
  };
  // Must be a reference: a copy would take the slots with it and leave the shared instance that
  // the home screens read empty. The lambdas capture nothing, so none of them depends on this
  // local after Install returns.
  home::HomeServices& home = home::HomeServices::Get();
  // Without a default agent the answer is false, so the entry simply shows no dot. The null check
  // has to stand before the helper call, which takes the agent by reference.
  home.companions.studentRedDot = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && companion::StudentHelper::ShowStudentRed(*agent);
  };
  // Kept apart from the student dot, so the two entries light up on their own. One pending
  // marriage ask in StudentData is enough to turn this one on.
  home.companions.marryRedDot = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && companion::StudentHelper::ShowMarryStudent(*agent);
  };
  // Asks for the node's mark as a whole, so a marriage ask raises it as well. Nothing is cleared
  // here; the mark stays up until ClearDirty is called on the node.
  home.companions.studentChanged = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && agent->Get<companion::StudentData>().IsDirty();
  };
  // The one red dot slot here that passes no agent. With no trade season quests it answers false.
  home.trade.taskRedDot = [] { return companion::TradeHelper::GetTaskRedDot(); };
  // Tells "not known yet" from a count: nullopt without an agent or before the ship info has come,
  // and the number itself afterwards, 0 included. A push with PayAwardCount 2 turns nullopt into
  // 2. The return type is spelled out because the two returns have different types, which a lambda
  // cannot deduce.
  home.trade.payAwardCount = []() -> std::optional<std::int32_t> {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    const pbproto::DiamondShipInfo* info = agent ? agent->Get<companion::TradeData>().Info() : nullptr;
    if (info == nullptr) return std::nullopt;
    // The count is copied out, so the caller never holds a pointer into the node's record.
    return info->PayAwardCount;
  };
  home.trade.changed = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && agent->Get<companion::TradeData>().IsDirty();
  };
  home.companions.beautyRedDot = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && companion::BeautyHelper::CheckShowBeautyRedDot(*agent);
  };
  home.companions.beautyChanged = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    // Leaves early, because the reference taken next needs an agent to exist.
    if (!agent) return false;
    const auto& data = agent->Get<companion::BeautyData>();
    // Only these two flags count for the companion entry. A change that the node marks under
    // another flag does not show here, so a new kind of change that the entry should follow has to
    // be added to this line.
    return data.IsDirty(companion::BeautyFlag::Info) || data.IsDirty(companion::BeautyFlag::Skill);
  };
  // The companion screens the hub's cells and the encounter open by their row names.
  DialogRegistry::Add(ui::MakeDialogType<companion::BeautyCultivateDialog>("BeautyCultivateDialog"));
  DialogRegistry::Add(ui::MakeDialogType<companion::BeautySkillDialog>("BeautySkillDialog"));
  DialogRegistry::Add(ui::MakeDialogType<companion::BeautySkillUnlockingDialog>("BeautySkillUnlockingDialog"));
  DialogRegistry::Add(ui::MakeDialogType<companion::BeautyElevateDialog>("BeautyElevateDialog"));
  DialogRegistry::Add(ui::MakeDialogType<companion::BeautyElevateOverviewDialog>("BeautyElevateOverviewDialog"));
  DialogRegistry::Add(ui::MakeDialogType<companion::BeautyGoodNameDialog>("BeautyGoodNameDialog"));
  DialogRegistry::Add(ui::MakeDialogType<companion::BeautyHandbookDialog>("BeautyHandbookDialog"));
  DialogRegistry::Add(ui::MakeDialogType<companion::BeautyGetDialog>("BeautyGetDialog"));
  DialogRegistry::Add(ui::MakeDialogType<companion::BeautyAmuseOneselfDialog>("BeautyAmuseOneselfDialog"));
  DialogRegistry::Add(ui::MakeDialogType<companion::BeautyConfideDialog>("BeautyConfideDialog"));
  DialogRegistry::Add(ui::MakeDialogType<companion::BeautyPromoteDialog>("BeautyPromoteDialog"));
  DialogRegistry::Add(ui::MakeDialogType<companion::BeautyQualityImprovementDialog>("BeautyQualityImprovementDialog"));
  DialogRegistry::Add(ui::MakeDialogType<companion::BeautyRevealDialog>("BeautyRevealDialog"));
  // The student views and the student detail dialog.
  companion::RegisterStudentCards();
  DialogRegistry::Add(ui::MakeDialogType<companion::StudentInfoDialog>("StudentInfoDialog"));
  DialogRegistry::Add(ui::MakeDialogType<companion::StudentDialog>("StudentDialog"));
  DialogRegistry::Add(ui::MakeDialogType<companion::NewStudentDialog>("NewStudentDialog"));
  DialogRegistry::Add(ui::MakeDialogType<companion::GraduationDialog>("GraduationDialog"));
  DialogRegistry::Add(ui::MakeDialogType<companion::StudentListDialog>("StudentListDialog"));
  // The marriage screens the student list and the marriage announcement open by their row names,
  // and their request and player rows.
  DialogRegistry::Add(ui::MakeDialogType<companion::ConnectedDialog>("ConnectedDialog"));
  DialogRegistry::Add(ui::MakeDialogType<companion::RuleDialog>("RuleDialog"));
  DialogRegistry::Add(ui::MakeDialogType<companion::AskMarrigeDialog>("AskMarrigeDialog"));
  DialogRegistry::Add(ui::MakeDialogType<companion::ChooseMarrigeDialog>("ChooseMarrigeDialog"));
  DialogRegistry::Add(ui::MakeDialogType<companion::ConnectedSuccessDialog>("ConnectedSuccessDialog"));
  // The rows go with the marriage dialogs above: their lists build rows from package items and
  // then use them as the row classes, so one without the other would leave the lists without
  // working buttons.
  companion::RegisterMarriageRows();
}

}  // namespace game
