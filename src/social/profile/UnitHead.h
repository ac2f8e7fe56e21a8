// The player head of every player list: the head icon, the head frame and the title,
// drawn from the player's packed decoration value, and a tap that opens the player's
// profile. Built from the "IconHead" package's head component; every part may be missing.
//
//   social::UnitHead::Register();                         // once, before packages build objects
//   head->Assign(player.decoration, true, false);         // icon, frame, title
//   head->SetDefaultClick(player.playerUid, player.regionID);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "net/messages/enums.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"

namespace widget {
class IconLoader;
}

namespace social {

class UnitHead : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://IconHead/UnitHead";
  // Opens the other player's profile (PlayerInfoDialog.Open), not awaited. Empty: nothing opens.
  static inline std::function<void(const std::string& uid, std::int32_t regionID, std::int32_t plane, std::int32_t module)>
      openPlayerInfo;

  // Registers the class for ComponentUrl.
  static void Register();
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& fields) override;
  std::string BindClassName() const override { return "UnitHead"; }
  const char* TypeName() const override { return "UnitHead"; }

  // `showTwoTitles` changes nothing; it is kept for the callers that pass it.
  void Assign(std::string_view value, bool hasTitle, bool showTwoTitles = false);
  void AssignSkeletal(std::string_view value, bool hasTitle) { Assign(value, hasTitle, false); }
  // As Assign, with the monster icon (item 12) when the value names no head icon.
  void AssignMonsterOrPlayer(std::string_view value, bool hasTitle, bool showTwoTitles = false);
  // One layer by decoration type; other types change nothing.
  void SetUrl(const std::string& url, pbproto::DecorationType type);
  void SetHeadIcon(const std::string& url);
  void SetHeadBox(const std::string& url);
  void SetTitleIcon(const std::string& url);
  // One tap handler: the profile of `uid`, except for a uid that reads as a 32-bit number.
  void SetDefaultClick(const std::string& uid, std::int32_t regionID);
  // A uid that reads as a 32-bit number (surrounding white space and a sign allowed): a robot,
  // whose profile is never opened.
  static bool ReadsAsInt32(std::string_view uid);

  platform::GLoader* _icon = nullptr;
  std::shared_ptr<widget::IconLoader> _titleIcon;
  std::shared_ptr<widget::IconLoader> _headBoxIcon;
  platform::Controller* _title = nullptr;
};

}  // namespace social
