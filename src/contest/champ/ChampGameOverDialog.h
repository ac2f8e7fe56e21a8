// The championship's qualifier result: win, loss or crushing win, the score change, the degree
// (title and icon) reached with a bar towards the next one, an animated degree change when the
// fight moved the player into another degree, and the fight's reward kept by ChampData. The
// replay viewer opens it at the end of a qualifier replay, the match screen after a crushing win.
// UnitDegreeItem is the row of the degree preview.
//
//   auto* view = dynamic_cast<replay::IChampGameOverView*>(dialog.get());
//   view->Assign(static_cast<int>(contest::ChampGameOverType::Win), frame, record, false);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/combat.pb.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "replay/CombatProviders.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace config {
class ChampDegreeReward;
}
namespace platform {
class Controller;
class GLoader3D;
class GTweener;
class Transition;
}  // namespace platform
namespace widget {
class IdNumItemList;
}

namespace contest {

// Also the page of the result dialog's state controller.
enum class ChampGameOverType : std::int32_t { Win = 0, Lose = 1, Crush = 2 };

// The fight's reward: its icon and count.
class UnitChampGameOverAward : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Champ/Unit_ChampGameOverAward";
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitChampGameOverAward"; }
  void Assign(std::int32_t itemId, std::int64_t num);

  platform::GLoader* icon = nullptr;
  platform::GTextField* num = nullptr;
};

// The degree change: the old icon, then the new one with its effect until the animation ends.
class UnitChampGameOverTransition : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Champ/Unit_ChampGameOverTransition";
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitChampGameOverTransition"; }
  // Ends when the widget is hidden or disposed.
  platform::Task<> Play(const config::ChampDegreeReward* beforeRank, const config::ChampDegreeReward* rank);
  void SetInfo(const config::ChampDegreeReward* rank);

  platform::Transition* anim = nullptr;
  platform::GLoader* rankIcon = nullptr;
  platform::GLoader3D* vfx = nullptr;
  // Dropped with the widget: a waiting Play sees it gone.
  std::shared_ptr<int> life = std::make_shared<int>(0);
};

class ChampGameOverDialog : public ui::UIDialog, public replay::IChampGameOverView {
 public:
  std::string BindClassName() const override { return "ChampGameOverDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  void Assign(std::int32_t type, const pbproto::CombatFrameInfo& info, const pbproto::CombatRecordInfo& record,
              bool isRecord) override;
  void SetAwards();
  void Refresh(std::int64_t score, std::int64_t valueDelta);
  // Not awaited by its caller; stops when the dialog is closed.
  platform::Task<> RefreshWithAnim(std::int64_t score, std::int64_t valueDelta);
  void SetRank(const config::ChampDegreeReward* rank);
  // The animation time in ms (0 without animation).
  std::int32_t SetProgress(std::int64_t value, const config::ChampDegreeReward* next, bool anim);
  void OnClickStat();

  // The season's degree row after the one reached (the first without one).
  static const config::ChampDegreeReward* NextRank(const config::ChampDegreeReward* reached);

  // The package's "state" controller (UIDialog::state is the dialog's own state).
  platform::Controller* stateCtrl = nullptr;
  platform::GTextField* rank = nullptr;
  platform::GTextField* score = nullptr;
  platform::GLoader* rankIcon = nullptr;
  platform::GButton* btnStat = nullptr;
  platform::GProgressBar* levelBar = nullptr;
  UnitChampGameOverAward* awards = nullptr;
  UnitChampGameOverTransition* transition = nullptr;
  pbproto::CombatFrameInfo info;
  pbproto::CombatRecordInfo record;

 private:
  // The dialog was closed: its controls are gone.
  bool Gone() const { return !Content || Content->IsDisposed(); }
  std::shared_ptr<platform::GTweener> _tween;
  std::shared_ptr<int> _life = std::make_shared<int>(0);
};

// A row of the degree preview: the degree's icon, its awards and its score.
class UnitDegreeItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Champ/Unit_DegreeItem";
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitDegreeItem"; }
  // awards: pairs of item id and count.
  void Assign(std::int32_t score, const std::string& iconUrl, const std::vector<std::int32_t>& awards);

  std::shared_ptr<widget::IdNumItemList> list1;
  platform::Controller* state = nullptr;
  platform::GLoader* levelIcon = nullptr;
  platform::GTextField* num = nullptr;
};

}  // namespace contest
