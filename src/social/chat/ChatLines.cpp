/*
 * Fills the rows of a chat list. ChatDialog::ItemProvider picks a component for an index,
 * RenderChatItem then chooses a filler by the line's type, and the fillers shared with other lists
 * live in ChatLineView. These look up the head, title and bubble parts by path and call their
 * Assign, so RegisterChatLineParts has to run before rows are built. Lines and senders come from
 * two parallel lists with a common index, and a sender may be null. A row can be filled more than
 * once, which is why the fillers reset texts, pages and click handlers instead of relying on a
 * fresh component.
 */
#include "social/chat/ChatLines.h"

#include <algorithm>
#include <charconv>

#include "clan/ClanHelper.h"
#include "config/DecorationTable.h"
#include "config/SystemTipID.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/params/SocialChat.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/RichText.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "social/chat/ChatDialog.h"
#include "social/chat/ChatEmoji.h"
#include "social/profile/DecorationHelper.h"
#include "social/profile/PlayerInfoDialog.h"
#include "social/profile/UnitHead.h"
#include "ui/UIHelper.h"
#include "view/scene/SceneHelper.h"
#include "widget/IconLoader.h"
#include "worldmap/world/SlgWorldHelper.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace social {

namespace detail_ChatLines {

using S = pbproto::ChatSpecType;

// Null both for a missing child and for one of another type. Callers test the result, so a layout
// without some part simply leaves that part out.
template <class T>
T* ChildAs(platform::GComponent& com, std::string_view path) {
  return dynamic_cast<T*>(com.GetChildByPath(path));
}

// A decimal integer of the whole text; none for anything else.
std::optional<std::int64_t> ParseDecimal(std::string_view text) {
  // from_chars takes a leading minus but no plus sign or spaces, and stops at the first character
  // that does not fit. "12x" therefore ends before the x, p differs from end, and the result is
  // none. A number too large for 64 bits also gives none.
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || p != end) return std::nullopt;
  return value;
}

// Shared by a tap on a head and a tap on a name link, so both open the profile with the same plane
// and module.
void OpenProfile(const std::string& uid, std::int32_t region) {
  PlayerInfoDialog::Open(uid, region, pbproto::PlanDefine::PlaneDefineBattle, pbproto::SystemModuleType::SystemModuleSeason);
}

// The view's own medalIcon wins over the panel's shared function. Without a sender, or with
// neither function set, the text is empty, which the parts take as "no medal".
std::string MedalOf(const ChatLineView& view, const pbproto::ChatPlayer* sender) {
  const auto& iconOf = view.medalIcon ? view.medalIcon : PlayerInfoPanel::seasonLivenessIcon;
  return sender && iconOf ? iconOf(sender->SeasonLiveness()) : std::string();
}

// Clears before adding because the same row may be filled again. Otherwise handlers would pile up,
// and one tap would also run the actions of lines the row showed before.
void ReplaceClick(platform::GObject* o, std::function<void()> action) {
  if (!o) return;
  o->OnClick().Clear();
  o->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

}  // namespace detail_ChatLines

using namespace detail_ChatLines;

// Knows two special kinds only; the rest, ChatSpecSlgShare included, get the normal pair.
// ChatDialog::ItemProvider has its own choice with a separate share pair, so a new kind may need a
// case in both.
const char* ChatListHelper::GetChatComp(pbproto::ChatSpecType type, bool isSelf) {
  if (type == S::ChatSpecTechHelp) return isSelf ? ItemSpeedRightComp : ItemSpeedLeftComp;
  if (type == S::ChatSpecRedPacket) return isSelf ? ItemRedRightComp : ItemRedLeftComp;
  return isSelf ? ItemRightComp : ItemLeftComp;
}

// ---- ChatItemHead ----

void ChatItemHead::Register() {
  platform::UIObjectFactory::SetPackageItemExtension(ComponentUrl, [] { return std::make_shared<ChatItemHead>(); });
}

// Ties names in the component to members. The members start as null and are filled when
// ConstructFromResource runs the binding, so Assign tests the controls before using them.
void ChatItemHead::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_type", _type);
  f.Controller("_badge", _badge);
  f.Control("_playHead", _playHead, "UnitHead");
  f.Control("_medal", _medal, "GLoader");
}

void ChatItemHead::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // Added once, when the component is built. It reads _playerUid and _regionId at the time of the
  // tap, so Assign only has to change these fields and no handler is replaced. An empty uid, as
  // notices pass, makes the tap do nothing.
  OnClick().Add([this](platform::EventContext&) {
    if (!_playerUid.empty()) OpenProfile(_playerUid, _regionId);
  });
}

void ChatItemHead::Assign(int index, const std::string& decoration, const std::string& playerUid, std::int32_t regionId,
                          const std::string& medalIcon) {
  _playerUid = playerUid;
  _regionId = regionId;
  platform::uitk::SelectPage(_type, index);
  if (!decoration.empty() && _playHead) _playHead->Assign(decoration, true, false);
  // Page 0 of _badge is for a head with a medal, page 1 for one without.
  platform::uitk::SelectPage(_badge, medalIcon.empty() ? 1 : 0);
  if (!medalIcon.empty() && _medal) _medal->SetUrl(medalIcon);
}

// ---- ChatItemTitle ----

void ChatItemTitle::Register() {
  platform::UIObjectFactory::SetPackageItemExtension(ComponentUrl, [] { return std::make_shared<ChatItemTitle>(); });
}

void ChatItemTitle::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_type", _type);
  f.Controller("_badge", _badge);
  f.Controller("_title", _title);
  f.Control("_groupName", _groupName, "GTextField");
  f.Control("_playName", _playName, "GTextField");
  f.Control("_medal", _medal, "GLoader");
  f.Control("_frameTitleIcon", _frameTitleIcon, "GLoader");
  f.Control("_listMarks", _listMarks, "GList");
}

void ChatItemTitle::Assign(int index, const std::string& name, const std::string& group, const std::string& medalIcon,
                           const std::string& decoration) {
  platform::uitk::SelectPage(_type, index);
  if (_playName) _playName->SetText(name);
  if (_groupName) _groupName->SetText(group);
  const std::string warfare = DecorationHelper::GetWarfareTitleIcon(decoration);
  // Same scheme as _badge: page 0 with an icon, page 1 without. The page is set on both paths, so
  // a refilled row does not keep the earlier sender's icon page.
  platform::uitk::SelectPage(_title, warfare.empty() ? 1 : 0);
  if (!warfare.empty() && _frameTitleIcon) {
    _frameTitleIcon->SetUrl(warfare);
    // Comes after SetUrl because the effects are started on the loader's component, which depends
    // on the address just set.
    ui::UIHelper::StartLoadAllVFXs(_frameTitleIcon->Component());
  }
  platform::uitk::SelectPage(_badge, medalIcon.empty() ? 1 : 0);
  if (!medalIcon.empty() && _medal) _medal->SetUrl(medalIcon);
  if (_listMarks) {
    // The count comes from the server and sizes the list: one out of its range draws no marks.
    _listMarks->SetNumItems(core::ServerNumber::Or<int>(DecorationHelper::GetSeasonTopMarksCount(decoration), 0,
                                                        "season top marks", 0, ChatListHelper::MostSeasonTopMarks));
  }
}

// ---- ChatBox ----

void ChatBox::Register() {
  platform::UIObjectFactory::SetPackageItemExtension(ComponentUrl, [] { return std::make_shared<ChatBox>(); });
}

void ChatBox::DescribeFields(ui::BindFieldList& f) { f.Wrap("_chat", _chat); }

void ChatBox::Assign(const std::string& value, bool isSelf) {
  // The background depends on the side as well as on the decoration, so the same decoration can
  // give the player's own lines another picture.
  if (_chat) _chat->SetIcon(DecorationHelper::GetChatBg(value, isSelf));
}

void ChatBox::OnUpdate() {
  if (_chat) _chat->Update();
}

// Has to run before any chat row is created. The factory would otherwise build plain components
// for these addresses, ChildAs would return null for them, and heads, titles and bubbles would
// stay unfilled without an error.
void RegisterChatLineParts() {
  ChatItemHead::Register();
  ChatItemTitle::Register();
  ChatBox::Register();
}

// ---- the lines of the chat screen ----

bool ChatLineView::IsSelf(const pbproto::ChatPlayer* sender) const { return sender && sender->playerUid == selfUid; }

// The channel test comes first, so in the System channel even a sender with a uid makes a notice.
// Where this returns false, `sender` is certain to be non-null, and RenderLineParts relies on
// that.
bool ChatLineView::IsNotice(const pbproto::ChatPlayer* sender) const {
  return channel == pbproto::ChatChannelType::ChatChannelSystem || !sender || sender->playerUid.empty();
}

bool ChatDialog::IsSelf(const pbproto::ChatPlayer* sender) const { return LineView().IsSelf(sender); }

bool ChatDialog::IsNotice(const pbproto::ChatPlayer* sender) const { return LineView().IsNotice(sender); }

// Picks the row's component before it is filled. The kinds told apart here must agree with the
// switch in RenderChatItem, since each filler looks for children of its own layout. The System
// channel is decided before the lists are looked at; an index outside the sender list gets the
// normal left row.
std::string ChatDialog::ItemProvider(int index) const {
  if (_type == pbproto::ChatChannelType::ChatChannelSystem) return _itemChatNotic;
  if (!_chatPlayers || index < 0 || index >= static_cast<int>(_chatPlayers->size())) return _itemLeftComp;
  const pbproto::ChatPlayer& sender = (*_chatPlayers)[index];
  if (sender.playerUid.empty()) return _itemChatNotic;
  const S kind =
      _chatDataItems && index < static_cast<int>(_chatDataItems->size()) ? (*_chatDataItems)[index].type : S::ChatSpecNone;
  const bool self = sender.playerUid == _selfUid;
  switch (kind) {
    case S::ChatSpecRedPacket:
      return self ? _itemRedRightComp : _itemRedLeftComp;
    case S::ChatSpecTechHelp:
      return self ? _itemSpeedRightComp : _itemSpeedLeftComp;
    case S::ChatSpecSlgShare:
      return self ? _itemSlgShareRightComp : _itemSlgShareLeftComp;
    default:
      return self ? _itemRightComp : _itemLeftComp;
  }
}

void ChatDialog::RenderChatItem(int index, platform::GObject* itemObject) {
  platform::GComponent* item = itemObject ? itemObject->AsCom() : nullptr;
  if (!item) return;
  // Hidden first and shown again only when the index has a line, so a row beyond the data does not
  // show what it held before.
  item->SetVisible(false);
  if (!_chatDataItems || index < 0 || index >= static_cast<int>(_chatDataItems->size())) return;
  item->SetVisible(true);
  if (auto* content = dynamic_cast<platform::GRichTextField*>(item->GetChild("content"))) {
    // Cleared for the same reason as in ReplaceClick: each fill adds a handler, and a single tap
    // on a link would otherwise open the profile several times.
    content->OnClickLink().Clear();
    content->OnClickLink().Add([this](platform::EventContext& ctx) {
      // The pointer form of any_cast gives null for another type instead of throwing, so an event
      // without a text is ignored.
      if (const auto* data = std::any_cast<std::string>(&ctx.data)) ClickNameLink(*data);
    });
  }
  const ChatDataItem& data = (*_chatDataItems)[index];
  const pbproto::ChatPlayer* sender =
      _chatPlayers && index < static_cast<int>(_chatPlayers->size()) ? &(*_chatPlayers)[index] : nullptr;
  switch (data.type) {
    case S::ChatSpecRedPacket:
      return RenderRedPacketLine(*item, data, sender);
    case S::ChatSpecTechHelp:
      return RenderTechHelpLine(*item, data, sender);
    case S::ChatSpecSlgShare:
      return RenderShareLine(*item, data, sender);
    default:
      return RenderNormalLine(index, *item, data, sender);
  }
}

// The title state by the sender's clan title: on the Clan page 2 leader, 3 elected leader, 6 other.
int ClanTitleState(core::GameAgentBase* agent, pbproto::ChatChannelType type, const pbproto::ChatPlayer* sender) {
  if (type != pbproto::ChatChannelType::ChatChannelClan || !agent) return 0;
  // In the clan channel a missing sender counts as an ordinary member and gives 6. Other channels,
  // or a missing agent, have already returned 0, the plain player state.
  const auto title = sender ? clan::ClanHelper::GetTitle(*agent, sender->playerUid) : pbproto::ClanTitleType::ClanTitleMember;
  if (title == pbproto::ClanTitleType::ClanTitleLeader) return 2;
  if (title == pbproto::ClanTitleType::ClanTitleELeader) return 3;
  return 6;
}

void ChatLineView::RenderSender(platform::GComponent& item, const pbproto::ChatPlayer* sender, bool titleDecoration) const {
  static const pbproto::ChatPlayer kNobody;
  const pbproto::ChatPlayer& s = sender ? *sender : kNobody;
  const std::string medal = MedalOf(*this, sender);
  if (auto* head = ChildAs<ChatItemHead>(item, "head")) head->Assign(0, s.Decoration, s.playerUid, s.regionID(), medal);
  if (auto* title = ChildAs<ChatItemTitle>(item, "title")) {
    title->Assign(ClanTitleState(core::GameAgentBase::Default(), channel, sender), platform::EscapeRichText(s.playerName), "",
                  medal, titleDecoration ? s.Decoration : std::string());
  }
}

void ChatLineView::RenderLineParts(platform::GComponent& item, const pbproto::ChatPlayer* sender, bool titleDecoration) const {
  auto* server = ChildAs<platform::GTextField>(item, "title.serviceName");
  // Row layouts may keep the server name in either of two places, and the second path is tried
  // only when the first finds nothing.
  if (!server) server = ChildAs<platform::GTextField>(item, "title.comp.serviceName");
  // Text and background are reset before the notice branch returns. Only a player with a region
  // above 0 gets them back below, so notices and region 0 show no server.
  if (server) server->SetText("");
  platform::GObject* serverBg = item.GetChildByPath("title.serviceBg");
  if (serverBg) serverBg->SetVisible(false);
  if (IsNotice(sender)) {
    // The system sender's look only for a sender without uid, never by the name's text.
    const bool systemSender = !sender || sender->playerUid.empty();
    // Head and title use different numbers for the same look: a sender without uid gives head 2
    // and title 5, while a sender with a uid in the System channel gives head 1 and title 4. The
    // empty uid also switches off the head's tap.
    if (auto* head = ChildAs<ChatItemHead>(item, "head")) head->Assign(systemSender ? 2 : 1, "", "", 0, "");
    if (auto* box = ChildAs<ChatBox>(item, "chatBox")) box->Assign(ChatListHelper::NoticeBubble, false);
    if (auto* title = ChildAs<ChatItemTitle>(item, "title")) title->Assign(systemSender ? 5 : 4, "", "", "", "");
    return;
  }
  const std::string medal = MedalOf(*this, sender);
  if (auto* head = ChildAs<ChatItemHead>(item, "head"))
    head->Assign(0, sender->Decoration, sender->playerUid, sender->regionID(), medal);
  if (auto* box = ChildAs<ChatBox>(item, "chatBox")) box->Assign(sender->Decoration, IsSelf(sender));
  if (sender->regionID() > 0) {
    if (server) server->SetText(player::UITextHelper::GetStr("ServerName", sender->regionID()));
    if (serverBg) serverBg->SetVisible(true);
  }
  platform::uitk::SelectPage(item.GetController("isEmpty"), medal.empty() ? 1 : 0);
  if (auto* title = ChildAs<ChatItemTitle>(item, "title")) {
    title->Assign(ClanTitleState(core::GameAgentBase::Default(), channel, sender), platform::EscapeRichText(sender->playerName),
                  "", medal, titleDecoration ? sender->Decoration : std::string());
  }
}

void ChatLineView::RenderRedPacketLine(platform::GComponent& item, const ChatDataItem& data, const pbproto::ChatPlayer* sender,
                                       bool titleDecoration) const {
  RenderSender(item, sender, titleDecoration);
  const std::string& packet = data.extraMessage;
  const bool taken = clan::ClanHelper::IsGetRedPacket(packet);
  // Expiry is tested before `taken`, so a packet that is both shows state 2.
  platform::uitk::SelectPage(item.GetController("state"), clan::ClanHelper::RedPacketExpire(packet) ? 2 : taken ? 1 : 0);
  // Both values are copied into the handler, because `data` is only a reference and need not
  // outlive this call. The tap therefore acts on what was known when the line was drawn.
  ReplaceClick(item.GetChild("btnRed"), [packet, taken] {
    if (taken)
      ui::UIHelper::ShowTipWithKey(config::SystemTipID::RedGotTip);
    else
      clan::ClanHelper::OpenRedPacket(packet);
  });
  if (auto* condition = ChildAs<platform::GTextField>(item, "condition"))
    condition->SetText(clan::ClanHelper::GetRedPacketName(packet));
}

void ChatLineView::RenderTechHelpLine(platform::GComponent& item, const ChatDataItem& data,
                                      const pbproto::ChatPlayer* sender) const {
  RenderSender(item, sender, true);
  // "id|level"; a missing level counts as 0, parts that are no numbers as 0.
  const std::string& extra = data.extraMessage;
  const std::size_t bar = extra.find('|');
  // With "12|3" the bar is at 2, giving id 12 and level 3. With "12" there is no bar: substr takes
  // the whole text as the id and the level is 0. With "x|3" the id is 0 and the level still 3.
  const auto id = static_cast<std::int32_t>(ParseDecimal(std::string_view(extra).substr(0, bar)).value_or(0));
  const auto level =
      static_cast<std::int32_t>(bar == std::string::npos ? 0 : ParseDecimal(std::string_view(extra).substr(bar + 1)).value_or(0));
  const bool self = IsSelf(sender);
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const std::string senderUid = sender ? sender->playerUid : std::string();
  // The hooks are filled elsewhere and may be empty, and calling an empty std::function throws.
  // Without the hook or the agent the line counts as one that cannot be helped.
  const bool canHelp = agent && ChatListHelper::canHelp && ChatListHelper::canHelp(*agent, senderUid, id, level);
  // The player's own request is tested first, so it shows state 2 whatever canHelp says.
  platform::uitk::SelectPage(item.GetController("state"), self ? 2 : canHelp ? 0 : 1);
  const std::optional<std::string> name = ChatListHelper::talentName ? ChatListHelper::talentName(id) : std::nullopt;
  if (!name) return;
  if (auto* content = ChildAs<platform::GTextField>(item, "content"))
    content->SetText(player::UITextHelper::GetStr("BuildHelpTip", *name, level));
  ReplaceClick(item.GetChild("btnHelp"), [self, senderUid] {
    if (self) return ui::UIHelper::ShowTipWithKey(config::SystemTipID::ChatHelpTip);
    // The agent is fetched again at the time of the tap and not captured, since the pointer from
    // drawing may no longer be valid by then.
    core::GameAgentBase* a = core::GameAgentBase::Default();
    if (a && ChatListHelper::reqTalentHelp) ChatListHelper::reqTalentHelp(*a, senderUid);
  });
}

void ChatDialog::RenderSender(platform::GComponent& item, const pbproto::ChatPlayer* sender) {
  LineView().RenderSender(item, sender, true);
}

void ChatDialog::RenderNormalLine(int, platform::GComponent& item, const ChatDataItem& data, const pbproto::ChatPlayer* sender) {
  auto* text = ChildAs<platform::GRichTextField>(item, "content.content");
  if (!text) text = ChildAs<platform::GRichTextField>(item, "content");
  if (text) {
    text->SetEmojies(ChatHelper::Emojis());
    // A refilled row may still have the fixed width of a long line. Sizing in both directions
    // first lets the text take its natural width, which the limit check below needs.
    text->SetAutoSize(platform::GTextField::AutoSize::Both);
    // A player's text shows as typed; a system line keeps its markup.
    const bool system = sender && sender->playerUid.empty();
    std::string shown = system || !sender ? data.data : platform::EscapeRichText(data.data);
    if (data.type == S::ChatSpecMobilize) ReplaceClick(text, [this] { OnClickLink(); });
    text->SetText(std::move(shown));
    const bool isPrivate = _type == pbproto::ChatChannelType::ChatChannelPrivate;
    const float limit =
        static_cast<float>(isPrivate ? data::ClientParameterFields::ChatPrivateShort : data::ClientParameterFields::ChatLong);
    // Must follow SetText, as it measures the new text. With a limit of 400, a text 520 wide is
    // fixed at 400 and grows in height instead, while one 300 wide keeps its size.
    if (text->Width() >= limit) {
      text->SetAutoSize(platform::GTextField::AutoSize::Height);
      text->SetSize(limit, text->Height());
    }
  }
  LineView().RenderLineParts(item, sender);
}

void ChatDialog::RenderRedPacketLine(platform::GComponent& item, const ChatDataItem& data, const pbproto::ChatPlayer* sender) {
  LineView().RenderRedPacketLine(item, data, sender, true);
}

void ChatDialog::RenderTechHelpLine(platform::GComponent& item, const ChatDataItem& data, const pbproto::ChatPlayer* sender) {
  LineView().RenderTechHelpLine(item, data, sender);
}

void ChatDialog::RenderShareLine(platform::GComponent& item, const ChatDataItem& data, const pbproto::ChatPlayer* sender) {
  RenderSender(item, sender);
  auto* content = ChildAs<platform::GTextField>(item, "content");
  if (content) content->SetText(platform::EscapeRichText(data.data));
  const auto tile = static_cast<std::int32_t>(ParseDecimal(data.extraMessage).value_or(0));
  // One number holds both coordinates: x in the upper 16 bits, y in the lower. 655380 is 10 *
  // 65536 + 20, so x is 10 and y is 20. The shift is done unsigned, and the cast to int16 brings
  // back the sign: -65535 is 0xFFFF0001, which gives x -1 and y 1. Text that is no number gives 0,
  // the tile (0, 0).
  const auto x = static_cast<std::int16_t>(static_cast<std::uint32_t>(tile) >> 16);
  const auto y = static_cast<std::int16_t>(static_cast<std::uint32_t>(tile) & 0xFFFF);
  auto* loc = ChildAs<platform::GTextField>(item, "loc");
  if (loc) loc->SetText(worldmap::SlgViewHelper::FormatPos(worldmap::SlgTilePos{x, y}));
  platform::GObject* button = item.GetChild("btn_bg");
  if (!button) return;
  ReplaceClick(button, [this, tile] {
    // The jump works from the Home scene only; elsewhere the tap does nothing and the chat stays
    // open. The packed tile is passed on as it came, not the split coordinates.
    if (!view::SceneHelper::InScene(core::SceneType::Home)) return;
    Close();
    worldmap::SlgWorldHelper::MoveTo(tile).Forget();
  });
  // Measured after both texts are set, as their widths decide the size. Widths of 150 and 90 give
  // 150 + 90 + 80 = 320, while 100 and 60 give 240, which is raised to the minimum of 300.
  const float width = (content ? content->Width() : 0) + (loc ? loc->Width() : 0) + 80;
  button->SetSize(std::max(300.0f, width), button->Height());
}

void ChatDialog::ClickNameLink(const std::string& data) {
  // "uid_region": a profile opens only for a decimal region.
  const std::size_t cut = data.find('_');
  if (cut == std::string::npos || cut == 0) return;
  const auto region = ParseDecimal(std::string_view(data).substr(cut + 1));
  // ParseDecimal returns 64 bits, so the range is tested before the cast below; a larger value
  // would otherwise be cut down to some other region.
  if (!region || *region < INT32_MIN || *region > INT32_MAX) return;
  OpenProfile(data.substr(0, cut), static_cast<std::int32_t>(*region));
}

// Runs on a tap on a ChatSpecMobilize line, whose text gets this as its click handler. In battle
// the player only sees a tip, and the chat itself stays open in both cases.
void ChatDialog::OnClickLink() {
  if (view::SceneHelper::InScene(core::SceneType::Battle)) {
    ui::UIHelper::ShowTipWithKey("ChatJumpTip");
    return;
  }
  ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig("SlgAssembleDialog"), ui::UIDialog::Args{}).Forget();
}

}  // namespace social
