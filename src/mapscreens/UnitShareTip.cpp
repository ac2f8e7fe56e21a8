/*
 * Turns a tap on one of two buttons into a share of the assigned position. Construction binds the
 * buttons and titles them for the season stage; each tap then asks the stage again to pick the
 * channel, and both paths end in the same share step. Assign must run before a tap, since the
 * stored parameter is what gets sent.
 */
#include "mapscreens/UnitShareTip.h"

#include "clan/ClanHelper.h"
#include "core/GameAgentBase.h"
#include "net/messages/chat.pb.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "worldmap/model/SlgSeasonStageHelper.h"

namespace mapscreens {

void UnitShareTip::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<UnitShareTip>(); });
}

void UnitShareTip::DescribeFields(ui::BindFieldList& f) {
  f.Control("_btnWorld", _btnWorld, "GButton");
  f.Control("_btnClan", _btnClan, "GButton");
  f.Control("_btnSlgWorld", _btnSlgWorld, "GButton");
  f.Control("_btnUnion", _btnUnion, "GButton");
}

void UnitShareTip::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  const bool alliance = worldmap::SlgSeasonStageHelper::UseUnion();
  if (_btnClan) _btnClan->SetTitle(player::UITextHelper::GetStr(alliance ? "ShareUnion" : "ShareClan"));
  if (_btnWorld) _btnWorld->SetTitle(player::UITextHelper::GetStr(alliance ? "ShareSlgWorld" : "ShareWorld"));
  // Titles are set on every construction, but handlers are added once; a second pass would
  // otherwise share twice per tap.
  if (wired_) return;
  wired_ = true;
  if (_btnWorld) _btnWorld->OnClick().Add([this](platform::EventContext&) { OnClickWorld(); });
  if (_btnClan) _btnClan->OnClick().Add([this](platform::EventContext&) { OnClickClan(); });
}

void UnitShareTip::Share(pbproto::ChatChannelType channel) {
  worldmap::SlgDataHelper::Share(_parameter, channel);
  Close();
  ui::UIHelper::ShowTipWithKey("SlgShareSuccess");
}

void UnitShareTip::OnClickWorld() {
  Share(worldmap::SlgSeasonStageHelper::UseUnion() ? pbproto::ChatChannelType::ChatChannelSlgWorld
                                                   : pbproto::ChatChannelType::ChatChannelLobby);
}

void UnitShareTip::OnClickClan() {
  // The alliance channel skips the clan check below.
  if (worldmap::SlgSeasonStageHelper::UseUnion()) {
    Share(pbproto::ChatChannelType::ChatChannelSlgUnion);
    return;
  }
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // A missing agent counts as having no clan; returning here bypasses Share, so the popup is not
  // closed by this tap.
  if (!agent || !clan::ClanHelper::HadClan(*agent)) {
    ui::UIHelper::ShowTipWithKey("SlgCannotShareWithoutClan");
    return;
  }
  Share(pbproto::ChatChannelType::ChatChannelClan);
}

}  // namespace mapscreens
