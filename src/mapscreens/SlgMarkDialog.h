// The map-mark editor for one tile: text (at most 20 characters), tag, pin and, for a shared
// (clan or alliance) mark, an end time chosen as days from today, hour and minute in the server's
// zone. Saving checks the text, the shared-mark permission and the end time, then hands the
// MarkData to the opener's callback; the editor itself sends nothing. An existing mark on the
// tile pre-fills text, tag, pin and end time.
//
//   dialog->Assign({12, 34}, [](const worldmap::MarkData& m) { Send(m); }, -1);   // kind chosen by the player
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "worldmap/model/SlgMarkData.h"
#include "worldmap/world/TilePosHelper.h"

namespace config {
class SlgMarkTag;
}
namespace platform {
class Controller;
}

namespace mapscreens {

// Map marks' shared rules of the editor and the list.
struct SlgMarkRules {
  // ClanPermissionSetSlgMark (11), or UnionPermissionSetSlgMark (7) in alliance mode.
  static bool HavePermission();
  // The tags of group 1 (personal) or 2 (shared), in table order.
  static std::vector<const config::SlgMarkTag*> TagGroup(std::int32_t group);
  // The "all" child of a kind tab list reads "Union" in alliance mode, else "Clan".
  static void LabelKindTab(platform::GList* tab);
};

class SlgMarkDialog : public ui::UIDialog {
 public:
  static constexpr int maxLength = 20;

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgMarkDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  void Assign(worldmap::SlgTilePos tilePos, std::function<void(const worldmap::MarkData&)> _SaveCallback, int showState);
  void OnInputChanged();
  void OnClickSave();

  worldmap::SlgTilePos tilePos;
  bool _havePermission = false;
  std::function<void(const worldmap::MarkData&)> SaveCallback;
  int Day = 0;
  int Hour = 0;
  int Minute = 0;
  int Tag = 0;

  platform::GButton* _backBtn = nullptr;
  platform::GButton* _save = nullptr;
  platform::GButton* _top = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _page = nullptr;
  platform::GList* _tab = nullptr;
  platform::GList* _typeList = nullptr;
  platform::GList* _type2List = nullptr;
  platform::GList* _combList = nullptr;
  platform::GTextInput* _input = nullptr;
  platform::GTextField* _pos = nullptr;
  platform::GObject* _widget = nullptr;

 private:
  // Draws the tag of that group at that index from the tag table as it holds it now, so a reload
  // between the count and the drawing is read afresh; an index the reload took away leaves the
  // cell as it is.
  void RenderTag(std::int32_t group, int index, platform::GObject* item);
  void RenderComb(int index, platform::GObject* item);
  void PreFill(const pbproto::SlgMarkInfo& mark, bool shared);
  std::string posPattern_;
};

}  // namespace mapscreens
