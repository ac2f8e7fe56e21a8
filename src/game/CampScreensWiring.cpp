/*
 * Connects the camp and home building screens to the game state held by the default agent. Install
 * registers dialog types by row name, ties UI resource URLs to component classes, and fills the
 * callback slots through which the screens ask their questions. The rules object and the
 * agent-reading callbacks keep no agent pointer: they look up the default agent on each call, so a
 * later change of agent is picked up without installing again. With no agent, those queries give a
 * neutral answer and the requests do nothing. The change queries only read dirty flags and leave
 * clearing them to other code.
 */
#include "game/CampScreensWiring.h"

#include "camp/base/HomeBuildingRules.h"
#include "camp/base/HomeBuildingWidgets.h"
#include "camp/base/ItemSpeedDetailDialog.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBuildingHeroList.h"
#include "camp/buildings/SlgBuildingResourceDialog.h"
#include "camp/buildings/SlgFirstAidDialog.h"
#include "camp/buildings/SlgItemSpeedDetailDialog.h"
#include "camp/buildings/SlgUpgradeDialog.h"
#include "camp/buildings/SlgUpgradeTipDialog.h"
#include "camp/buildings/TimeEffectDialog.h"
#include "camp/buildings/UnitSlgLimitItem.h"
#include "core/GameAgentBase.h"
#include "game/DialogRegistry.h"
#include "home/building/BuildingData.h"
#include "home/building/BuildingDetailDialog.h"
#include "home/building/BuildingHelper.h"
#include "home/building/BuildingTalentData.h"
#include "home/building/HelpData.h"
#include "home/building/TalentHelper.h"
#include "net/messages/camp.pb.h"
#include "platform/uitk/GObject.h"
#include "quest/model/QuestData.h"
#include "ui/UIDialogManager.h"
#include "widget/SharedCells.h"

namespace game {

namespace detail_CampScreensWiring {

// The home base's building and research rules on the default agent, for the home building widgets.
class GameHomeBuildingRules : public camp::HomeBuildingRules {
 public:
  using BH = home::BuildingHelper;
  using TH = home::TalentHelper;

  // Zero means either no agent or no known record: building 4 reads 0 before its first notify and
  // 6 once a record with level 6 has arrived.
  std::int32_t Level(std::int32_t id) override {
    return WithAgent(0, [&](auto& a) { return BH::GetLevel(a, id); });
  }
  // The neutral answer is the total passed in, not zero, so a cost of 1000 stays 1000 without an
  // agent instead of looking free.
  std::int64_t UpgradeCost(std::int64_t total, std::int32_t id) override {
    return WithAgent(total, [&](auto& a) { return TH::GetUpgradeCost(a, total, id); });
  }
  // condText is written only when the check itself refuses. On success, and when there is no
  // agent, it keeps whatever the caller had in it, so a false result does not by itself mean that
  // the text is new.
  bool CanLevelUpSum(std::int32_t id, std::string& condText) override {
    return WithAgent(false, [&](auto& a) {
      home::BuildingSumCond cond;
      const bool ok = BH::CheckCanLevelUpSum(a, id, cond);
      if (!ok) condText = BH::GetCondText(cond);
      return ok;
    });
  }
  bool CanLevelUp(std::int32_t id) override {
    return WithAgent(false, [&](auto& a) {
      home::BuildingCond cond;
      return BH::CheckCanLevelUp(a, id, cond);
    });
  }
  // Runs the check again to obtain a filled condition for the tip, since CanLevelUp discards its
  // own. If the building can level up by now, no tip appears.
  void ShowLevelUpCondTip(std::int32_t id) override {
    WithAgent(false, [&](auto& a) {
      home::BuildingCond cond;
      if (!BH::CheckCanLevelUp(a, id, cond)) BH::ShowCondTip(id, cond);
      return true;
    });
  }
  void ReqUpgrade(std::int32_t id) override {
    WithAgent(false, [&](auto& a) {
      BH::ReqUpgrade(a, id);
      // WithAgent casts the callback's result to the neutral value's type, so a callback with
      // nothing to report must still return something. The value is dropped.
      return true;
    });
  }
  std::int32_t WorkerNum(std::int32_t id) override {
    return WithAgent(0, [&](auto& a) { return BH::GetWorkerNum(a, id); });
  }
  std::int32_t WorkerCost(std::int32_t total, std::int32_t id) override {
    return WithAgent(total, [&](auto& a) { return TH::GetWorkerCost(a, total, id); });
  }
  void ReqBuyWorker(std::int32_t id, std::int32_t num) override {
    WithAgent(false, [&](auto& a) {
      BH::ReqBuyWorker(a, id, num);
      return true;
    });
  }
  std::int32_t ResearchState() override {
    return WithAgent(0, [](auto& a) { return TH::GetResearchState(a); });
  }
  std::int32_t InResearchTalentId() override {
    return WithAgent(0, [](auto& a) { return TH::GetInResearchTalentId(a); });
  }
  std::int64_t InResearchTalentTime(std::int32_t talentId) override {
    // The neutral value fixes the return type of WithAgent. A plain -1 would deduce int and cut
    // the 64-bit time down before it is returned, hence the explicit std::int64_t.
    return WithAgent(std::int64_t{-1}, [&](auto& a) { return TH::GetInResearchTalentTime(a, talentId); });
  }
  std::int64_t InResearchEndTime() override {
    return WithAgent(std::int64_t{-1}, [](auto& a) { return TH::GetInResearchTalentTime(a); });
  }
  std::int32_t TalentLevel(std::int32_t talentId) override {
    return WithAgent(0, [&](auto& a) { return TH::GetLevel(a, talentId); });
  }
  std::int32_t TechHelpedTime() override {
    return WithAgent(0, [](auto& a) { return TH::TechHelpedTime(a); });
  }
  // Unlike the other yes/no rules, this one answers true without an agent, so help then counts as
  // already given.
  bool HadHelped() override {
    return WithAgent(true, [](auto& a) { return TH::HadHelped(a); });
  }
  // Sends TalentRequestHelped for one talent; ReqTalentHelp sends the similarly named
  // TalentRequestHelp and takes no talent id. The two are different request types and must not be
  // swapped.
  void ReqTalentHelped(std::int32_t talentId) override {
    WithAgent(false, [&](auto& a) {
      BH::ReqTalent(a, pbproto::TalentRequestType::TalentRequestHelped, talentId, nullptr, nullptr);
      return true;
    });
  }
  bool UnlockBySlot(std::int32_t id, std::int32_t index) override {
    return WithAgent(false, [&](auto& a) { return BH::UnlockBySlot(a, id, index); });
  }
  double CalcHeroAddRate(const std::string& heroUid) override {
    return WithAgent(0.0, [&](auto& a) { return BH::CalcHeroAddRate(a, heroUid); });
  }
  // The answer is a number, with -1 for no agent. Testing it as a bool would read that -1 as true.
  std::int32_t FirstLockSlot(std::int32_t id, std::int32_t index) override {
    return WithAgent(-1, [&](auto& a) { return BH::IsFirstLockSlot(a, id, index); });
  }
  const pbproto::BuildingInfo* Info(std::int32_t id) override {
    // The cast makes the deduced type a BuildingInfo pointer. A bare nullptr would deduce
    // std::nullptr_t, to which the helper's pointer cannot be converted. Callers have to expect
    // null.
    return WithAgent(static_cast<const pbproto::BuildingInfo*>(nullptr), [&](auto& a) { return BH::GetBuildingInfo(a, id); });
  }
  // Uses the form of CheckCanLevelUp that takes no condition, so a refusal carries no reason;
  // ShowLevelUpCondTip uses the other form to get one.
  bool CanLevelUpAndPay(std::int32_t id) override {
    return WithAgent(false, [&](auto& a) { return BH::CheckCanLevelUp(a, id); });
  }
  bool CanUnlock(std::int32_t id) override {
    return WithAgent(false, [&](auto& a) { return BH::CanUnlock(a, id); });
  }
  bool HasEmptySlot(std::int32_t id) override {
    return WithAgent(false, [&](auto& a) { return BH::HasEmptySlot(a, id); });
  }
  bool InfoDirty(std::int32_t id) override {
    // The agent's type is deduced here, so the template keyword is required; without it the <
    // after Get would be parsed as a comparison.
    return WithAgent(false, [&](auto& a) { return BH::IsInfoDirty(a.template Get<home::BuildingData>(), id); });
  }
  // Covers three nodes as a whole, whichever building changed. InfoDirty asks about a single
  // building and TalentChanged about the talent node alone.
  bool BuildingTalentOrHelpChanged() override {
    return WithAgent(false, [](auto& a) {
      return a.template Get<home::BuildingData>().IsDirty() || a.template Get<home::BuildingTalentData>().IsDirty() ||
             a.template Get<home::HelpData>().IsDirty();
    });
  }
  bool TalentChanged() override {
    return WithAgent(false, [](auto& a) { return a.template Get<home::BuildingTalentData>().IsDirty(); });
  }
  std::int32_t ProduceNum(std::int32_t id) override {
    return WithAgent(0, [&](auto& a) { return BH::GetProduceNum(a, id); });
  }
  void ReqGetProduct(std::int32_t id) override {
    WithAgent(false, [&](auto& a) {
      BH::ReqGetProduct(a, id);
      return true;
    });
  }
  void ReqTalentHelp() override {
    WithAgent(false, [](auto& a) {
      BH::ReqTalent(a, pbproto::TalentRequestType::TalentRequestHelp, std::string());
      return true;
    });
  }
  // Goes to the view helper directly rather than through WithAgent, so the call is made whether or
  // not an agent exists.
  void ClickBuffSelect() override { home::BuildingViewHelper::ClickBuffSelect(); }
  bool HasResearch() override {
    return WithAgent(false, [](auto& a) { return TH::HasResearch(a); });
  }

 private:
  // The rule on the default agent, or the neutral answer without one.
  template <class R, class F>
  static R WithAgent(R neutral, F&& f) {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    // The callback runs only when an agent exists, so its body may use the reference without a
    // check. The neutral argument decides both the fallback and the result type.
    return agent ? static_cast<R>(f(*agent)) : neutral;
  }
};

}  // namespace detail_CampScreensWiring

// The names and URLs are lookup keys and must match what the screens and packages use. When a URL
// is not registered, its component is built as a plain one, and casts to the class expected there
// give null.
void CampScreensWiring::Install() {
  DialogRegistry::Add(ui::MakeDialogType<camp::SlgItemSpeedDetailDialog>("SlgItemSpeedDetailDialog"));
  DialogRegistry::Add(ui::MakeDialogType<camp::TimeEffectDialog>("TimeEffectDialog"));
  DialogRegistry::Add(ui::MakeDialogType<camp::SlgFirstAidDialog>("SlgFirstAidDialog"));
  DialogRegistry::Add(ui::MakeDialogType<camp::SlgUpgradeDialog>("SlgUpgradeDialog"));
  DialogRegistry::Add(ui::MakeDialogType<camp::SlgUpgradeTipDialog>("SlgUpgradeTipDialog"));
  DialogRegistry::Add(ui::MakeDialogType<camp::ItemSpeedDetailDialog>("ItemSpeedDetailDialog"));
  DialogRegistry::Add(ui::MakeDialogType<camp::SlgBuildingHeroExchangeDialog>("SlgBuildingHeroExchangeDialog"));
  DialogRegistry::Add(ui::MakeDialogType<camp::SlgBuildingResourceDialog>("SlgBuildingResourceDialog"));
  DialogRegistry::Add(ui::MakeDialogType<camp::SlgBuildingSubResourceDialog>("SlgBuildingSubResourceDialog"));
  camp::SlgBuildingHeroItem::Register();
  // The upgrade confirmation's info block (a bound list with no behaviour of its own).
  camp::UnitSlgBuildingUpgradeInfo::Register("ui://CampBuildingsScreens/Unit_UpgradeInfo");
  // The building screens' limit widget (what the next level needs, the running upgrade and the
  // buttons of the building's state) with its duration cell and condition rows.
  camp::UnitSlgLimitItem::Register("ui://CampBuildingsScreens/Unit_Limit");
  camp::UnitSlgCostTime::Register("ui://CampBuildingsScreens/Unit_CostTime");
  camp::UnitSlgConditionItem::Register("ui://CampBuildingsScreens/Unit_Cond");
  // The home building widgets ask the home base's rules.
  camp::HomeBuildingRules::Install(std::make_shared<detail_CampScreensWiring::GameHomeBuildingRules>());
  // The shared speed-up tip dialog's panel is the camp's speed-up tip (the shared package's panel
  // component is made as one); any other panel is left as it is.
  camp::SlgItemSpeedTip::Register("ui://SharedDialogs/Unit_SpeedTip");
  // Its rows: one chosen speed-up item with its count each.
  camp::SlgTimeItem::Register("ui://SharedDialogs/Unit_SpeedItem");
  // The rows of the speed-up screens' item lists: the camp queues' and the home research's.
  camp::SlgItemSpeedListItem::Register("ui://CampBuildingsScreens/Unit_SpeedItem");
  // Three packages have a component called Unit_SpeedItem, each tied to a different class:
  // SlgTimeItem in SharedDialogs, SlgItemSpeedListItem in CampBuildingsScreens and
  // ItemSpeedListItem here. The package part of the URL is what tells them apart.
  camp::ItemSpeedListItem::Register("ui://CampBaseScreens/Unit_SpeedItem");
  // The home research speed-up screen's tip rows: one chosen speed-up item with its count each.
  camp::TimeItem::Register("ui://CampBaseScreens/Unit_TimeItem");
  widget::SharedCellServices::Get().assignSpeedTip = [](platform::GComponent& fastTip,
                                                        const std::vector<pbproto::AccelerateItem>& list) {
    // Hands over the address of the caller's list, which this slot does not keep alive beyond the
    // call.
    if (auto* tip = dynamic_cast<camp::SlgItemSpeedTip*>(&fastTip)) tip->Assign(&list);
  };
  // The camp building screens refresh when the home base's help node changes.
  camp::CampServices::Get().helpDataChanged = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    // The null test comes first, so a missing agent reads as unchanged. Until the flag is cleared
    // elsewhere, repeated calls keep answering true.
    return agent != nullptr && agent->Get<home::HelpData>().IsDirty();
  };
  // The base screen's chapter panel follows the quest node.
  camp::CampServices::Get().questsChanged = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent != nullptr && agent->Get<quest::QuestData>().IsDirty();
  };
  // The home research's speed-up screen asks the home research rules.
  auto& camp = camp::CampServices::Get();
  camp.homeSpeedItemList = [] { return home::TalentHelper::GetSpeedItemList(); };
  // The explicit return type keeps the time 64-bit. The result is -1 both without an agent and
  // when nothing is in research, so the screen cannot tell the two apart.
  camp.homeResearchEndTime = [](std::int32_t talentId) -> std::int64_t {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent ? home::TalentHelper::GetInResearchTalentTime(*agent, talentId) : -1;
  };
  // Without an agent the choice is an empty list, for which homeSpeedUpMinutes gives 0.
  camp.homeAutoSpeedUp = [](std::int64_t endTime) {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent ? home::TalentHelper::AutoSpeedUp(*agent, endTime) : std::vector<pbproto::AccelerateItem>{};
  };
  camp.homeSpeedUpMinutes = [](const std::vector<pbproto::AccelerateItem>& list) {
    return home::TalentHelper::GetTotalTime_Minute(list);
  };
  camp.reqHomeTalentSpeedUp = [](std::int32_t talentId, const std::vector<pbproto::AccelerateItem>& items) {
    if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
      // The items travel by pointer in the argument that ReqTalentHelped leaves null, so the list
      // must outlive this call.
      home::BuildingHelper::ReqTalent(*agent, pbproto::TalentRequestType::TalentRequestAccelerate, talentId, &items, nullptr);
    }
  };
  // Watches the building node as well as the talent node. Help changes are not included; they are
  // reported through helpDataChanged.
  camp.homeResearchChanged = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent != nullptr && (agent->Get<home::BuildingTalentData>().IsDirty() || agent->Get<home::BuildingData>().IsDirty());
  };
  // The research icon of the speed-up screen is the home research's icon widget on that control.
  camp.assignResearchIcon = [](platform::GObject* buff, std::int32_t talentId) {
    if (!buff) return;
    // Wraps a control that already exists, so it need not have been created as a BuffSimpleItem; a
    // plain component with a state controller works. For talent 5 at level 3, the state becomes
    // learning if the top level is above 3, otherwise top.
    auto icon = ui::UIObjectWrap<platform::GComponent>::Create<camp::BuffSimpleItem>(buff);
    icon->Assign(talentId, false);
  };
}

}  // namespace game
