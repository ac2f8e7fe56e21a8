// The parts of one chat line: the component of a line by its kind and side (ChatListHelper),
// the sender's head (ChatItemHead), the name row with its title and marks (ChatItemTitle),
// the chat bubble (ChatBox) and the fillers every chat list shares (ChatLineView). The chat
// screen (ChatDialog::RenderChatItem) and the championship's chat panel fill their lines with
// them; the research-help lines read the home base through the hooks below.
//
//   std::string url = social::ChatListHelper::GetChatComp(item.type, isSelf);
//   social::ChatLineView{channel, selfUid}.RenderRedPacketLine(*item, data, &sender, true);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "net/messages/chat.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"

namespace core {
class GameAgentBase;
}

namespace widget {
class IconLoader;
}

namespace social {

class UnitHead;

class ChatListHelper {
 public:
  static constexpr const char* ItemLeftComp = "ui://CommonChat/Unit_ChatLeft";
  static constexpr const char* ItemRightComp = "ui://CommonChat/Unit_ChatRight";
  static constexpr const char* ItemChatNotic = "ui://Chat/Unit_ChatNotice";
  static constexpr const char* ItemRedLeftComp = "ui://Chat/Unit_ChatRedPacketLeft";
  static constexpr const char* ItemRedRightComp = "ui://Chat/Unit_ChatRedPacketRight";
  static constexpr const char* ItemSpeedLeftComp = "ui://Chat/Unit_ChatResearchInstituteLeft";
  static constexpr const char* ItemSpeedRightComp = "ui://Chat/Unit_ChatResearchInstituteRight";
  // The text every notice line's bubble shows.
  static constexpr const char* NoticeBubble = "1021;2001;3001;4010";
  // The most season top marks a title shows (one per season topped); a larger count draws none.
  static constexpr int MostSeasonTopMarks = 100;

  // The research-help pair, the red-packet pair or the normal pair; the right one for the player's own.
  static const char* GetChatComp(pbproto::ChatSpecType type, bool isSelf);

  // ---- the home base's research (filled where it lives) ----
  // Whether the player can help that request of the player `playerUid` (talent id, level).
  static inline std::function<bool(core::GameAgentBase&, const std::string& playerUid, std::int32_t id, std::int32_t level)>
      canHelp;
  // The Name of the talent's level-1 row; none without a row.
  static inline std::function<std::optional<std::string>(std::int32_t id)> talentName;
  // Sends the help request (TalentRequestHelp) for the player `playerUid`.
  static inline std::function<void(core::GameAgentBase&, const std::string& playerUid)> reqTalentHelp;
  // The research node changed this frame / raised its tech-help flag this frame.
  static inline std::function<bool()> researchChanged;
  static inline std::function<bool()> techHelpRaised;
};

// The head of a line: 0 a player, 1 a notice, 2 a notice of the system sender.
class ChatItemHead : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://CommonChat/ChatItemHead";
  static void Register();
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ChatItemHead"; }
  const char* TypeName() const override { return "ChatItemHead"; }

  void Assign(int index, const std::string& decoration, const std::string& playerUid, std::int32_t regionId,
              const std::string& medalIcon);

  platform::Controller* _type = nullptr;
  platform::Controller* _badge = nullptr;
  UnitHead* _playHead = nullptr;
  platform::GLoader* _medal = nullptr;
  std::string _playerUid;
  std::int32_t _regionId = 0;
};

// The name row of a line: 0 a player, 2 clan leader, 3 elected leader, 6 other member,
// 4 a notice, 5 a notice of the system sender.
class ChatItemTitle : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://CommonChat/ChatItemTitle";
  static void Register();
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ChatItemTitle"; }
  const char* TypeName() const override { return "ChatItemTitle"; }

  void Assign(int index, const std::string& name, const std::string& group, const std::string& medalIcon,
              const std::string& decoration);

  platform::Controller* _type = nullptr;
  platform::Controller* _badge = nullptr;
  platform::Controller* _title = nullptr;
  platform::GTextField* _groupName = nullptr;
  platform::GTextField* _playName = nullptr;
  platform::GLoader* _medal = nullptr;
  platform::GLoader* _frameTitleIcon = nullptr;
  platform::GList* _listMarks = nullptr;
};

// The chat bubble of a line.
class ChatBox : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://CommonChat/ChatBox";
  static void Register();
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ChatBox"; }
  const char* TypeName() const override { return "ChatBox"; }

  void Assign(const std::string& value, bool isSelf);
  void OnUpdate();

  std::shared_ptr<widget::IconLoader> _chat;
};

struct ChatDataItem;

// What a chat list draws its lines against: the channel it shows and the player's own uid.
// Player names are escaped (plain text); a notice line takes the system sender's look only
// for a sender without uid.
class ChatLineView {
 public:
  pbproto::ChatChannelType channel = {};
  std::string selfUid;
  // The medal of a sender's season liveness; empty: PlayerInfoPanel::seasonLivenessIcon.
  std::function<std::string(std::int32_t seasonLiveness)> medalIcon;

  bool IsSelf(const pbproto::ChatPlayer* sender) const;
  // A line of the System channel or of a sender without uid.
  bool IsNotice(const pbproto::ChatPlayer* sender) const;
  // A text line's parts beside its text: the server name and badge, head, bubble, the
  // "isEmpty" page and the title, of a notice or of a player.
  // `titleDecoration`: whether the title shows the sender's decoration (the championship panel
  // shows it only in the clan channel).
  void RenderLineParts(platform::GComponent& item, const pbproto::ChatPlayer* sender, bool titleDecoration = true) const;
  // Head and title of a player's line; the title shows the sender's decoration when asked.
  void RenderSender(platform::GComponent& item, const pbproto::ChatPlayer* sender, bool titleDecoration) const;
  // The red-packet line: its state (2 expired, 1 taken, 0 open), the tap and the packet's name.
  void RenderRedPacketLine(platform::GComponent& item, const ChatDataItem& data, const pbproto::ChatPlayer* sender,
                           bool titleDecoration) const;
  // The research-help line ("id|level"): its state (2 own, 0 can help, 1 cannot), the text and the tap;
  // a research without a row shows head and title only.
  void RenderTechHelpLine(platform::GComponent& item, const ChatDataItem& data, const pbproto::ChatPlayer* sender) const;
};

// Registers the line parts for their component addresses.
void RegisterChatLineParts();

}  // namespace social
