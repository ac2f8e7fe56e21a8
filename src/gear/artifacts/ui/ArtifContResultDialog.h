// What a new or changed contract link did to the member's artifact: level, star and skill
// slots (star / 10) before and after with the change of each, the member in an altar cell,
// and a warning page when the captain is below the member's old value anywhere. The contract
// screen opens it after the push that linked the slot it confirmed.
//
//   d->Assign(oldFollowerInfo, newFollowerInfo, capInfo);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/messages/artifact.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace gear {

class AltarCellItem;

// One row: label, old value, new value and change; `state` and `color` show 1 for a gain.
class UnitInheritCampItem : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "UnitInheritCampItem"; }
  std::string BindClassName() const override { return "UnitInheritCampItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(const std::string& attr, const std::string& curProp, const std::string& nextProp, const std::string& changeValue);

  platform::GTextField* _attr = nullptr;
  platform::GTextField* _curProp = nullptr;
  platform::GTextField* _nextProp = nullptr;
  platform::GTextField* _num2 = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _color = nullptr;
};

class ArtifContResultDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ArtifContResultDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  // A missing old or captain record counts as level, star and slots 0.
  void Assign(const std::optional<pbproto::ArtifactInfo>& oldFollowerInfo, const pbproto::ArtifactInfo& newFollowerInfo,
              const std::optional<pbproto::ArtifactInfo>& capInfo);

  AltarCellItem* _altar = nullptr;
  platform::GList* _list = nullptr;
  platform::Controller* _state = nullptr;

  std::optional<pbproto::ArtifactInfo> _oldInfo, _capInfo;
  pbproto::ArtifactInfo _newInfo;
  std::vector<std::string> _arrtList;
  std::vector<std::int32_t> _oldInfoList, _newInfoList, _capInfoList;

 private:
  void RenderRow(int index, platform::GObject* obj);
};

// Makes UnitInheritCampItem the class built for "ui://Artifact/UnitInheritCampItem".
void RegisterArtifactContractWidgets();

}  // namespace gear
