// Clan cells of the world-map screens: the clan flag of a found clan (TribeIcon) and the title bar
// of one clan grade with its member count (ClanMemberItemTitle).
//
//   auto title = ui::UIObjectWrap<platform::GComponent>::Create<mapscreens::ClanMemberItemTitle>(com);
//   title->SetTitle("Elders");  title->SetNum("2/5");  title->SetState(0);  title->SetOneself(true);
#pragma once

#include <string>

#include "clan/ClanFlag.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
class GTextField;
}  // namespace platform

namespace mapscreens {

// A clan flag from its decoration string.
class TribeIcon : public clan::ClanFlag {
 public:
  std::string BindClassName() const override { return "TribeIcon"; }
};

class ClanMemberItemTitle : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ClanMemberItemTitle"; }
  void SetTitle(const std::string& title);
  void SetNum(const std::string& num);
  // 0 expanded, 1 collapsed.
  void SetState(int state);
  void SetOneself(bool isOneself);

  platform::GTextField* _title = nullptr;
  platform::GTextField* _num = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _oneself = nullptr;
};

}  // namespace mapscreens
