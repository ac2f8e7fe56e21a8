// The popup that shares a world-map position to a chat channel: the world (or season world) channel,
// or the clan (or alliance) channel, which needs a clan in a clan season. It hides itself on a tap
// outside and after a share, which shows "SlgShareSuccess".
//
//   tip->Assign({tileIndex, title});
//   tip->SetVisible(true);                    // the owner's per-frame step arms it
#pragma once

#include <string>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "widget/PopupWindow.h"
#include "worldmap/model/SlgDataHelper.h"

namespace mapscreens {

class UnitShareTip : public widget::PopupWindow, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://SlgAssemble/Unit_ShareTip";
  static void Register(const std::string& url = Url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitShareTip"; }

  void Assign(const worldmap::SlgSareParameter& parameter) { _parameter = parameter; }
  void OnClickWorld();
  void OnClickClan();

  platform::GButton* _btnWorld = nullptr;
  platform::GButton* _btnClan = nullptr;
  platform::GButton* _btnSlgWorld = nullptr;
  platform::GButton* _btnUnion = nullptr;
  worldmap::SlgSareParameter _parameter;

 private:
  void Share(pbproto::ChatChannelType channel);
  bool wired_ = false;
};

}  // namespace mapscreens
