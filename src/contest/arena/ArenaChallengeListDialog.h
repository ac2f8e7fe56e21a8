// The arena's challenge list: the opponents the server matched, highest score first, each row
// with its head, server, name, force, score, free challenges or ticket cost and a challenge
// button; a refresh button (at most once per ArenaRefreshInterval seconds), the ticket counter
// and the skip toggle that shows fight results without the replay.
//
//   ui::UIHelper::OpenDialog<contest::ArenaChallengeListDialog>("ArenaChallengeListDialog").Forget();
//   dialog->OnClickChallenge(dialog->listData[0]);   // as the first row's button does
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/messages/arena.pb.h"
#include "net/messages/combat.pb.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GButton;
class GList;
class GTextField;
}  // namespace platform
namespace social {
class UnitHead;
}
namespace widget {
class MoneyResItem;
class UnitConsumeAsset;
}  // namespace widget

namespace contest {

class ArenaData;

using OnClickChallenge = std::function<void(const pbproto::ArenaMatchedPlayerInfo& info)>;

// One opponent row.
class ArenaChallengeListItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://Arena/Unit_ChallengeItem";
  static void Register(const std::string& url = ComponentUrl);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ArenaChallengeListItem"; }
  const char* TypeName() const override { return "ArenaChallengeListItem"; }

  void Assign(ArenaData& arenaData, const pbproto::ArenaMatchedPlayerInfo& info, OnClickChallenge onClickChallenge);

  social::UnitHead* _head = nullptr;
  platform::GTextField* _serviceName = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _force = nullptr;
  platform::GTextField* _score = nullptr;
  platform::GTextField* _txtFreeCount = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _cost;
  platform::GButton* _btnChallenge = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _ctrlChallenge = nullptr;
  std::optional<pbproto::ArenaMatchedPlayerInfo> info;
  OnClickChallenge onClickChallenge;
};

class ArenaChallengeListDialog : public ui::UIDialog {
 public:
  static constexpr const char* DialogName = "ArenaChallengeListDialog";

  std::string BindClassName() const override { return "ArenaChallengeListDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void RequestList();
  void OnList(const std::vector<pbproto::ArenaMatchedPlayerInfo>* list);
  void OnClickRefresh();
  void OnClickChallenge(const pbproto::ArenaMatchedPlayerInfo& info);
  void Challenge(const pbproto::ArenaMatchedPlayerInfo& info);
  platform::Task<> OnCombatResult(pbproto::CombatFrameInfo frames, pbproto::CombatRecordInfo record);

  platform::GButton* _backBtn = nullptr;
  platform::GButton* _btnSkip = nullptr;
  platform::GButton* _btnRefresh = nullptr;
  platform::GList* _list = nullptr;
  widget::MoneyResItem* _moneyRes = nullptr;
  platform::Controller* _state = nullptr;
  bool skip = false;
  ArenaData* arenaData = nullptr;
  std::vector<pbproto::ArenaMatchedPlayerInfo> listData;
  // Engine time, in seconds, of the last list request.
  double lastRefreshTime = -1e9;
};

}  // namespace contest
