// The reinforcement of one camp or castle: the target (the camp owner's head and name, or the
// castle's model and name), the teams against the limit and the reinforcing teams (member cells
// in their reinforcement form, where the camp owner may expel and a helper withdraw). The toggle
// shows only the player's own teams; the join button sends a team through the order sheet.
//
//   worldmap::SlgViewHelper::OpenAssistanceDialog(world, campDetail);
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/messages/slgassist.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "worldmap/world/hud/SlgDialogViews.h"

namespace platform {
class Controller;
class GLoader3D;
}  // namespace platform
namespace worldmap {
class SlgData;
}

namespace mapscreens {

class SlgAssembleCoachItem;

class SlgAssitantDialog : public ui::UIDialog, public worldmap::ISlgAssitantView {
 public:
  SlgAssitantDialog();
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgAssitantDialog"; }
  void InitComponent() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Assign(worldmap::ISlgWorld& world, const std::shared_ptr<const pbproto::ISlgUnitDetailInfo>& info) override;

  void OnJoinClicked();
  void OnClickBlock();
  void OnSlgAssembleCoachItemRenderer(int index, platform::GObject* item);

  platform::GButton* _backBtn = nullptr;
  platform::GButton* _selectBtn = nullptr;
  platform::GTextField* _helpName = nullptr;
  platform::GTextField* _count = nullptr;
  platform::GList* _list = nullptr;
  platform::GButton* _joinBtn = nullptr;
  platform::GObject* _head = nullptr;
  platform::Controller* _state = nullptr;
  platform::GLoader3D* _modelLoader = nullptr;

  bool onlyShowSelf = false;
  std::int32_t tileIndex = 0;
  std::int32_t assistanceLimit = 0;
  worldmap::ISlgWorld* slgWorld = nullptr;
  std::shared_ptr<const pbproto::ISlgUnitDetailInfo> slgUnitDetailInfo;
  std::optional<pbproto::SlgAssistanceTargetInfo> currentTargetInfo;
  const std::vector<pbproto::SlgAssistanceMemberInfo>* assistanceMemberInfos = nullptr;
  std::vector<pbproto::SlgAssistanceMemberInfo> onlyMyInfos;
  std::vector<pbproto::SlgAssistanceMemberInfo> allMemberInfos;
  worldmap::SlgData* _slgData = nullptr;

 private:
  void RefreshMembers();
  void RefreshTarget();
  void ShowList();
  std::string CaptainId() const;

  std::map<platform::GObject*, std::shared_ptr<SlgAssembleCoachItem>> cells_;
};

}  // namespace mapscreens
