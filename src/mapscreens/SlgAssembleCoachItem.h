// One march team of a rally or of a reinforcement: the member's head, name, soldiers, power and
// heroes, its arrival countdown, and the kick-out or quit button the viewer may use (each asks
// first). The rally form reads the member's detail from SlgAssembleData; the reinforcement form is
// built from the SlgAssistanceMemberInfo it is given.
//
//   cell->Assign(rallyId, memberUid, leaderUid);           // a rally member
//   cell->Assign(memberInfo, ownerUid, tileIndex);         // a reinforcing team
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/messages/slgassist.pb.h"
#include "net/messages/slgmobilize.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
}
namespace widget {
class TimeFieldCountDown;
}
namespace worldmap {
class SlgAssembleData;
}

namespace mapscreens {

class SlgAssembleCoachItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgAssembleCoachItem"; }
  void InitComponent() override;
  void Update() override;

  // A rally member: the member's detail comes from the rally node.
  void Assign(const std::string& teamID, const std::string& roleID, const std::string& captainID);
  // A reinforcing team of the camp or castle on the tile.
  void Assign(const pbproto::SlgAssistanceMemberInfo& memberInfo, const std::string& captainID, std::int32_t tile);

  void OnClickBtn();
  void OnClickInfo();

  platform::GTextField* _txtInfo = nullptr;
  platform::GObject* _head = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _txtCd;
  platform::GList* _listHero = nullptr;
  platform::GButton* _btn = nullptr;
  platform::GButton* _btnInfo = nullptr;
  platform::GTextField* _txtGrade = nullptr;
  platform::Controller* _c1 = nullptr;
  platform::Controller* _c2 = nullptr;
  std::string _teamID;
  std::string _roleId;
  std::string _captainID;
  std::optional<pbproto::SlgMobilizeMemberDetailNotify> _memberDetailInfo;
  worldmap::SlgAssembleData* _assembleData = nullptr;
  bool _updateTime = false;
  std::int64_t _soldierAmount = 0;
  bool isAssistant = false;
  std::int32_t tileIndex = 0;
  std::int32_t coachIndex = 0;

 private:
  void Show();
  void ShowButton();
  bool Arrived() const;
};

}  // namespace mapscreens
