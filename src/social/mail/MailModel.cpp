/*
 * Turns the wire record held by a mail model into the texts and flags the screens show. SetData
 * passes the record to the kind's Store, which copies it only if its type fits, and then announces
 * the update. World-map kinds take their wording from the config row given at construction and
 * fill it from the parameter list, whose item positions differ by kind. Castle names, monster
 * names and positions come through the MailWorldFacts slots at each call, and an unset slot gives
 * empty text.
 */
#include "social/mail/MailModel.h"

#include <cctype>
#include <charconv>
#include <typeinfo>

#include "config/SlgMailTable.h"
#include "core/CompositeFormat.h"
#include "core/GameTime.h"
#include "core/Log.h"
#include "core/StringHelper.h"
#include "data/params/SocialMail.h"
#include "player/UITextHelper.h"

namespace social {

namespace detail_MailModel {

// A static object, so that a getter returning a reference has something lasting to refer to when
// the model has no record.
const std::vector<pbproto::MailAttachmentInfo>& NoAttachments() {
  static const std::vector<pbproto::MailAttachmentInfo> empty;
  return empty;
}

const std::string& NoText() {
  static const std::string empty;
  return empty;
}

// Also drops one leading plus, because from_chars takes a minus sign but no plus: " +5 " becomes
// "5". A lone "+" is kept and then fails to parse. The casts are needed since isspace is undefined
// for negative char values.
std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  if (s.size() > 1 && s.front() == '+') s.remove_prefix(1);
  return s;
}

// A whole 32-bit integer, surrounding white space allowed, as the server writes numbers.
std::optional<std::int32_t> ParseInt(std::string_view text) {
  const std::string_view s = Trimmed(text);
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The number must use up the whole text: "12a" stops early and gives nothing, as do empty text
  // and a value beyond 32 bits such as "3000000000".
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// Follows the same whole-text rule as ParseInt. from_chars ignores the locale, so the decimal sign
// is a point everywhere.
std::optional<double> ParseDouble(std::string_view text) {
  const std::string_view s = Trimmed(text);
  double value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// Keeps a missing parameter as an empty optional, which prints as nothing instead of failing the
// format.
core::FormatArg Arg(const std::optional<std::string>& text) { return core::FormatArg(text); }

}  // namespace detail_MailModel

using namespace detail_MailModel;

// ---- MailModel ----

bool MailModel::SetData(const pbproto::IMailInfo& data) {
  // A refused record returns before OnDataUpdate, so the old data and version stay and no observer
  // is called.
  if (!Store(data)) {
    core::Log::Error(std::string("[MailModel.SetData] a record of another mail kind for ") + typeid(*this).name());
    return false;
  }
  // Comes after Store, so that observers reading the model already see the new record.
  OnDataUpdate();
  return true;
}

const std::string& MailModel::MailUid() const {
  const auto* info = Info();
  return info ? info->MailUid() : NoText();
}

std::uint32_t MailModel::CreateTime() const {
  const auto* info = Info();
  return info ? info->CreateTime() : 0;
}

std::uint32_t MailModel::ExpiredTime() const {
  const auto* info = Info();
  return info ? info->ExpiredTime() : 0;
}

bool MailModel::HasAttachments() const {
  const auto* info = Info();
  return info && !info->AttachmentList().empty();
}

const std::vector<pbproto::MailAttachmentInfo>& MailModel::GetAttachments() const {
  const auto* info = Info();
  return info ? info->AttachmentList() : NoAttachments();
}

// State 1 is enough for a plain mail, but a mail with attachments needs a state above 1. Without a
// record the state is 0, so the mail is unread.
bool MailModel::IsRead() const {
  const auto* info = Info();
  const auto state = info ? static_cast<std::int32_t>(info->MailState()) : 0;
  return HasAttachments() ? state > 1 : state > 0;
}

// Without a record the time is 0 and the text is the date of the Unix epoch, not an empty string.
std::string MailModel::GetDate() const {
  return core::CompositeFormat::FormatDate(core::GameTime::FromUnixTimeSeconds(CreateTime()),
                                           config::ClientParameterTable::FormatYearMonthDay);
}

std::string MailModel::GetExpiredTime() const { return player::UITextHelper::GetExpiredTimeStamp(ExpiredTime()); }

// ---- NormalMailModel ----

bool NormalMailModel::Store(const pbproto::IMailInfo& data) {
  // The pointer cast gives null for another kind rather than throwing, and the held copy is not
  // touched.
  const auto* mail = dynamic_cast<const pbproto::MailInfo*>(&data);
  if (!mail) return false;
  _data = *mail;
  return true;
}

std::string NormalMailModel::GetTitle() const { return _data ? _data->Title : std::string(); }
std::string NormalMailModel::GetSubTitle() const { return _data ? _data->SubTitle : std::string(); }
std::string NormalMailModel::GetContent() const { return _data ? _data->Content : std::string(); }

// ---- SlgMailModel ----

bool SlgMailModel::Store(const pbproto::IMailInfo& data) {
  const auto* mail = dynamic_cast<const pbproto::SlgMailInfo*>(&data);
  if (!mail) return false;
  Data = *mail;
  return true;
}

// Uses the current record's MailID, while the sub titles use Config, which is fixed at
// construction.
std::string SlgMailModel::GetTitle() const {
  if (!Data) return std::string();
  const auto* row = config::SlgMailTable::Instance().Get(Data->MailID);
  return row ? row->Title : std::string();
}

const std::string& SlgMailModel::RecordUid() const { return Data ? Data->recordUid() : NoText(); }

std::optional<std::string> SlgMailModel::Param(std::size_t i) const {
  if (!Data || i >= Data->ParamList.size()) return std::nullopt;
  return Data->ParamList[i];
}

// "31" gives 31, but "north" and a missing item both give 0, so callers cannot tell these from a
// real 0.
std::int32_t SlgMailModel::ParamInt(std::size_t i) const {
  const auto p = Param(i);
  return p ? ParseInt(*p).value_or(0) : 0;
}

// Does not go through ParamInt, whose 0 would turn a bad item into the position of tile 0.
std::string SlgMailModel::ParamPos(std::size_t i) const {
  const auto p = Param(i);
  const auto tile = p ? ParseInt(*p) : std::nullopt;
  if (!tile || !MailWorldFacts::formatPos) return std::string();
  return MailWorldFacts::formatPos(*tile);
}

std::string SlgMailBattleModel::GetSubTitle() const { return core::CompositeFormat::Format(Config.SubTitle, Arg(Param(0))); }

// The placeholders do not follow the list order: {1} is item 2 and {2} is item 1. "Coach", "900",
// "Camp" in "{0} hit {1} for {2}" gives "Coach hit Camp for 900".
std::string SlgMailCastleCombatModel::GetSubTitle() const {
  return core::CompositeFormat::Format(Config.SubTitle, Arg(Param(0)), Arg(Param(2)), Arg(Param(1)));
}

std::string SlgMailCollectModel::GetResNum() const {
  const auto p = Param(1);
  const double value = p ? ParseDouble(*p).value_or(0.0) : 0.0;
  return player::UITextHelper::GetMoney(value, false);
}

std::string SlgMailCollectModel::GetSubTitle() const {
  return core::CompositeFormat::Format(Config.SubTitle, GetResName(), GetResNum());
}

// An unset slot and an unknown castle both leave the name blank, so "Took {0}" becomes "Took ".
std::string SlgMailFirstOccupyModel::GetSubTitle() const {
  std::string name;
  if (MailWorldFacts::castleFullName) name = MailWorldFacts::castleFullName(ParamInt(0)).value_or("");
  return core::CompositeFormat::Format(Config.SubTitle, name);
}

// Item 0 is printed as it came, while item 1 is an id to look up: "3", "501" can give "3 beat
// Wolf".
std::string SlgMailSweepEndModel::GetSubTitle() const {
  const std::string monster = MailWorldFacts::monsterName ? MailWorldFacts::monsterName(ParamInt(1)) : std::string();
  return core::CompositeFormat::Format(Config.SubTitle, Arg(Param(0)), monster);
}

// With no parameters the row's text is returned raw, placeholders included. A list that is too
// short leaves the rest standing: two items turn "{0} and {1} and {2}" into "a and b and {2}".
std::string SlgMailTextModel::GetSubTitle() const {
  if (!Data || Data->ParamList.empty()) return Config.SubTitle;
  return core::StringHelper::Format(Config.SubTitle, Data->ParamList);
}

// The body has its own list; ParamList is never used for it, even when ContentParamList is empty.
std::string SlgMailTextModel::GetContent() const {
  if (!Data || Data->ContentParamList.empty()) return Config.Content;
  return core::StringHelper::Format(Config.Content, Data->ContentParamList);
}

}  // namespace social
