// The chat settings: which channels feed the ticker (ChatSetType, a flag per switch) and
// whether screens show a chat button or the ticker (ChatBtnType). The statics are loaded at
// login from the player's storage (ChatHelper::ChatSettingInit); the screen edits and stores
// them and raises the chat node's Btn flag.
//
//   ui::UIHelper::OpenDialog<social::ChatSettingDialog>("ChatSettingDialog").Forget();
//   if (social::ChatSettingDialog::ChatSetType & social::ChatSettingDialog::Lobby) ...
#pragma once

#include <cstdint>
#include <string>

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace social {

class ChatSettingDialog : public ui::UIDialog {
 public:
  enum SetType : std::int32_t { None = 0, Lobby = 1, System = 2, Clan = 4, Zone = 8 };
  enum BtnType : std::int32_t { Hide = 0, Show = 1 };
  static inline std::int32_t ChatSetType = Lobby | System | Clan | Zone;
  static inline std::int32_t ChatBtnType = Hide;
  static constexpr const char* DialogName = "ChatSettingDialog";

  void InitComponent() override;
  void OnOpen() override;
  void OnClickMask() override { Close(); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ChatSettingDialog"; }

  // ShowList then ShowIndex.
  void ShowSettings();
  void ShowList();
  void ShowIndex();
  void RenderSetItem(int index, platform::GObject* item);
  void RenderBtnSetItem(int index, platform::GObject* item);
  void ClickItem(int index);
  // Saves the switches and the mode and closes the screen.
  void Start();
  // Stores the defaults (every channel, the ticker); the screen stays open.
  void Revert();

  platform::GButton* _backBtn = nullptr;
  platform::GButton* _startBtn = nullptr;
  platform::GButton* _revertBtn = nullptr;
  platform::GList* _list = nullptr;
  platform::GList* _list2 = nullptr;

 private:
  platform::GButton* Switch(int index) const;
  void Store(std::int32_t setType, std::int32_t btnType);
};

}  // namespace social
