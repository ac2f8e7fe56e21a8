/*
 * Sets up what the chat screen tests run on and puts process-wide parts back. The constructor
 * loads packages, classes, dialog rows, tables and texts, makes the data nodes and logs in last,
 * so the login meets a complete set-up. OpenChat opens the screen and lets the bed's frames update
 * it; Line and SendLine build their JSON the same way and differ in how the bed delivers it.
 * Tables, packages, settings and hooks are shared, so two beds must not be alive at once.
 */
#include "social/testing/ChatScreenKit.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "clan/ClanData.h"
#include "clan/ClanRedPacketData.h"
#include "clan/UnionData.h"
#include "config/DecorationTable.h"
#include "config/EmojisTable.h"
#include "core/GameAgent.h"
#include "platform/uitk/UIPackage.h"
#include "social/chat/ChatData.h"
#include "social/chat/ChatEmoji.h"
#include "social/chat/ChatLines.h"
#include "social/chat/ChatSettingDialog.h"
#include "social/profile/DecorationData.h"
#include "social/profile/UnitHead.h"
#include "social/testing/SocialScreenKit.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace social::chat_kit {

ChatBed::ChatBed() {
  screen_kit::TipRecorder::texts.clear();
  for (const char* name : {"Chat", "CommonChat", "IconHead"}) {
    // Packages are kept by name, and AddHeadPackage builds an IconHead of its own, so an older one
    // is removed before the file is loaded. The relative path needs testdata below the working
    // directory.
    platform::UIPackage::RemovePackage(name);
    EXPECT_NE(platform::UIPackage::AddPackageFromFile(std::string("testdata/ui/") + name + ".json"), nullptr) << name;
  }
  if (auto chat = platform::UIPackage::GetByName("Chat")) chat->AddComponentDesc("Empty", platform::ObjectDesc{});
  UnitHead::Register();
  ChatEmojiComp::Register();
  ChatPlayerItem::Register();
  RegisterChatLineParts();
  screen_kit::AddDialogRows(bed_, "Chat",
                            {{"ChatDialog", "ChatDialog"},
                             {"ChatSettingDialog", "ChatSettingDialog"},
                             {"SystemTipDialog", "Empty"},
                             {"ClanListDialog", "Empty"}});
  // Names here have to match the rows above. SystemTipDialog is bound to TipRecorder, so the tips
  // it is given end up in the static texts.
  ui::UIDialogManager::Instance().RegisterAllDialog(
      {ui::MakeDialogType<ChatDialog>("ChatDialog"), ui::MakeDialogType<ChatSettingDialog>("ChatSettingDialog"),
       ui::MakeDialogType<screen_kit::TipRecorder>("SystemTipDialog"), ui::MakeDialogType<ui::UIDialog>("ClanListDialog")});
  // IDs are code points in decimal: 128512 is 0x1F600, kGrin in the header. The quotes keep the
  // comma of 121,80 inside one field.
  player::LoadCsvText(config::EmojisTable::Instance(),
                      "ID,Type,AddType,Icon,Size,Name\nuint32,int32,EmojiAddType,string,List<int32>,string\n"
                      "id,type,addtype,icon,size,name\n,,,,,\n"
                      "128512,1,Single,ui://Emoji/grin,\"121,80\",[grin]\n"
                      "128513,1,Single,ui://Emoji/ok,\"120,80\",[ok]\n"
                      "9786,2,Single,ui://Emoji/smile,64,[smile]\n"
                      "128514,2,Single,ui://Emoji/gold,,[gold]\n"
                      "128515,2,Single,ui://Emoji/silver,,[silver]\n");
  // The two IDs repeat those of the last two emojis, which ties these emojis to a decoration.
  player::LoadCsvText(config::DecorationTable::Instance(),
                      "ID,Type,Desc,SeasonId,Icon\nint32,DecorationType,string,int32,string\na,b,c,d,e\n,,,,\n"
                      "128514,1,Gold face,1,ui://Head/gold\n128515,1,Silver face,1,ui://Head/silver\n");
  player::PlayerTestBed::LoadTexts(
      "ChatCommonTip,[{0}] {1}: {2}\nChatChannelLobby,Lobby\nChatChannelClan,Clan\nChatTimeTip,Too fast\n"
      "ChatMaxTip,Too long\nEmojiLockTip,Locked\nChatSave,Saved\nChatRevert,Reverted\nChatNoEmptyTip,Keep one\n"
      "ChatSetting1,Lobby\nChatSetting2,System\nChatSetting3,Clan\nChatSetting4,Zone\nChatBtnSetting1,Ticker\n"
      "ChatBtnSetting2,Button\nSystemName,System\nServerName,S{0}\nBuildHelpTip,Help {0} to {1}\nRedGotTip,Taken\n"
      "ChatHelpTip,Own request\n");
  ChatSettingDialog::ChatSetType = 15;
  ChatSettingDialog::ChatBtnType = 0;
  ChatViewHelper::arenaTurn = nullptr;
  core::GameAgent& agent = bed_.Agent();
  // The results are dropped: Get makes a node on first use, so these exist before the login's
  // pushes come.
  agent.Get<ChatData>();
  agent.Get<DecorationData>();
  agent.Get<clan::ClanData>();
  agent.Get<clan::ClanRedPacketData>();
  agent.Get<clan::UnionData>();
  bed_.LogIn("t-ann");
}

ChatBed::~ChatBed() {
  // A hook set by a test may capture its locals, so it must not outlive the test.
  ChatListHelper::canHelp = nullptr;
  ChatListHelper::talentName = nullptr;
  ChatListHelper::reqTalentHelp = nullptr;
  ChatListHelper::researchChanged = nullptr;
  ChatListHelper::techHelpRaised = nullptr;
  ChatSettingDialog::ChatSetType = 15;
  ChatSettingDialog::ChatBtnType = 0;
  config::EmojisTable::Instance().Unload();
  config::DecorationTable::Instance().Unload();
  for (const char* name : {"Chat", "CommonChat", "IconHead"}) platform::UIPackage::RemovePackage(name);
}

core::GameAgentBase& ChatBed::Agent() { return bed_.Agent(); }

std::shared_ptr<ChatDialog> ChatBed::OpenChat() {
  auto task = ui::UIHelper::OpenDialog<ChatDialog>("ChatDialog");
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
  auto dialog = task.IsCompleted() ? task.Result() : nullptr;
  if (dialog) {
    bed_.WatchFrames([] {
      // Looked up anew each frame, so the callback holds no reference that would keep a closed
      // dialog alive.
      if (auto d = ui::UIHelper::GetDialog<ChatDialog>()) d->OnUpdate();
    });
  }
  return dialog;
}

namespace detail_ChatScreenKit {

std::string LineJson(const std::string& channel, const std::string& data, const std::string& uid, const std::string& name,
                     const std::string& extra, const std::string& kind, const std::string& target) {
  nlohmann::json info = {{"channel", channel}, {"data", data}, {"time", 100}, {"SpecType", kind}};
  // Empty extra and target leave their keys out altogether; extraMessage belongs inside info,
  // target beside it.
  if (!extra.empty()) info["extraMessage"] = extra;
  nlohmann::json line = {{"info", info}, {"sender", {{"playerUid", uid}, {"playerName", name}, {"Decoration", ""}}}};
  if (!target.empty()) line["target"] = target;
  return line.dump();
}

}  // namespace detail_ChatScreenKit

void ChatBed::Line(const std::string& channel, const std::string& data, const std::string& uid, const std::string& name,
                   const std::string& extra, const std::string& kind, const std::string& target) {
  bed_.Push("ChatNotify", detail_ChatScreenKit::LineJson(channel, data, uid, name, extra, kind, target));
}

void ChatBed::SendLine(const std::string& channel, const std::string& data, const std::string& uid, const std::string& name) {
  bed_.Send("ChatNotify", detail_ChatScreenKit::LineJson(channel, data, uid, name, {}, "ChatSpecNone", {}));
}

// The loop counts in seconds: 250 ms become 0.25, where an integer division would give 0.
void ChatBed::StepMs(int ms) { bed_.Loop().Player().Step(ms / 1000.0); }

void Tap(platform::GObject* control) {
  // ASSERT leaves only this function, so a null control is not tapped but the test goes on after
  // the call.
  ASSERT_NE(control, nullptr);
  EXPECT_TRUE(control->FireClick()) << control->Name() << " took no tap";
}

}  // namespace social::chat_kit
