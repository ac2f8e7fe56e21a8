// One model object per mail of the mail store: it wraps the mail's wire record and
// answers what the mail screens ask (read or not, attachments, dates, list style,
// titles, body text, and for world-map mails the values packed in the parameter list).
// NormalMailModel serves normal mails; the seven SlgMailModel kinds serve world-map
// reports, picked by the mail's SlgMail row (MailStore makes them).
//
//   auto mail = store.FindElement(uid);                  // a std::shared_ptr<MailModel>
//   if (!mail->IsRead()) ShowDot();
//   title.text = mail->GetTitle(); sub.text = mail->GetSubTitle();
//   if (auto* text = dynamic_cast<social::IContentMail*>(mail.get())) body.text = text->GetContent();
//
// A model object stays the same while its uid stays in the store: a new record for the
// uid replaces its data in place and the model's observers hear of it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/SlgMail.h"
#include "core/ModelElement.h"
#include "net/messages/mail.pb.h"

namespace social {

enum class MailStyle : std::int32_t { Text = 0, Reward = 1, Battle = 2 };

enum class MailChannelKey : std::int32_t { Normal = 0, Slg = 1 };

// What world-map mails read of the world map; each empty slot gives empty text.
struct MailWorldFacts {
  // The full name of the castle with the id, or nothing when the world map holds no such castle.
  static inline std::function<std::optional<std::string>(std::int32_t castleId)> castleFullName;
  // The Name of the SlgUnitMonster row of the current world-map version; empty without one.
  static inline std::function<std::string(std::int32_t monsterId)> monsterName;
  // The position text of a packed tile index ("x:y").
  static inline std::function<std::string(std::int32_t tileIndex)> formatPos;
};

class IMailModel {
 public:
  virtual ~IMailModel() = default;
  virtual const std::string& MailUid() const = 0;
  virtual bool HasAttachments() const = 0;
  virtual bool IsRead() const = 0;
  virtual std::string GetDate() const = 0;
  virtual std::string GetExpiredTime() const = 0;
  virtual MailStyle GetStyle() const = 0;
  virtual std::string GetTitle() const = 0;
  virtual std::string GetSubTitle() const = 0;
  virtual const std::vector<pbproto::MailAttachmentInfo>& GetAttachments() const = 0;
  virtual MailChannelKey GetChannelKey() const = 0;
};

// A mail whose body is shown as text (the list screen opens the text screen for these).
class IContentMail {
 public:
  virtual ~IContentMail() = default;
  virtual std::string GetContent() const = 0;
  virtual std::string GetContentTitle() const = 0;
};

class MailModel : public core::ModelElement<pbproto::IMailInfo>, public IMailModel {
 public:
  // Takes a record of the model's own kind and tells the observers and the store;
  // a record of the other kind is logged and refused (false).
  bool SetData(const pbproto::IMailInfo& data) override;

  const std::string& MailUid() const override;
  std::uint32_t CreateTime() const;   // 0 without data
  std::uint32_t ExpiredTime() const;  // 0 without data
  bool HasAttachments() const override;
  const std::vector<pbproto::MailAttachmentInfo>& GetAttachments() const override;
  // With attachments: read once they are taken; without: once opened.
  bool IsRead() const override;
  std::string GetDate() const override;
  std::string GetExpiredTime() const override;
  // The list screen's first sort key: 100 when read, 0 otherwise.
  std::int32_t GetOrder() const { return IsRead() ? 100 : 0; }

  // The record held, or null before the first SetData.
  virtual const pbproto::IMailInfo* Info() const = 0;

 protected:
  // Keeps a typed copy of the record; false when it is not of the model's kind.
  virtual bool Store(const pbproto::IMailInfo& data) = 0;
};

class NormalMailModel : public MailModel, public IContentMail {
 public:
  MailStyle GetStyle() const override { return HasAttachments() ? MailStyle::Reward : MailStyle::Text; }
  std::string GetTitle() const override;
  std::string GetSubTitle() const override;
  std::string GetContent() const override;
  std::string GetContentTitle() const override { return GetSubTitle(); }
  MailChannelKey GetChannelKey() const override { return MailChannelKey::Normal; }

  const pbproto::IMailInfo* Info() const override { return _data ? &*_data : nullptr; }
  const std::optional<pbproto::MailInfo>& Data() const { return _data; }

 protected:
  bool Store(const pbproto::IMailInfo& data) override;

 private:
  std::optional<pbproto::MailInfo> _data;
};

// A world-map report: its SlgMail row and its record, whose ParamList carries the values.
class SlgMailModel : public MailModel {
 public:
  explicit SlgMailModel(config::SlgMail config) : Config(std::move(config)) {}

  // The row's Title, looked up again by the record's MailID; empty without the row.
  std::string GetTitle() const override;
  MailChannelKey GetChannelKey() const override { return MailChannelKey::Slg; }
  // The report's tile: item 2 of the parameters as an integer.
  virtual std::int32_t GetTileIndex() const { return ParamInt(2); }
  // The key of the report's detail on the server.
  const std::string& RecordUid() const;

  const pbproto::IMailInfo* Info() const override { return Data ? &*Data : nullptr; }

  const config::SlgMail Config;
  std::optional<pbproto::SlgMailInfo> Data;

 protected:
  bool Store(const pbproto::IMailInfo& data) override;
  // Item i of ParamList, or nothing when the list does not have it.
  std::optional<std::string> Param(std::size_t i) const;
  // Item i as a 32-bit integer; 0 when missing or not a number.
  std::int32_t ParamInt(std::size_t i) const;
  // The position text of item i read as a tile index; empty when it is not a number.
  std::string ParamPos(std::size_t i) const;
};

class SlgMailBattleModel : public SlgMailModel {
 public:
  using SlgMailModel::SlgMailModel;
  MailStyle GetStyle() const override { return MailStyle::Battle; }
  std::string GetSubTitle() const override;
};

class SlgMailCastleCombatModel : public SlgMailModel {
 public:
  using SlgMailModel::SlgMailModel;
  MailStyle GetStyle() const override { return MailStyle::Battle; }
  std::string GetSubTitle() const override;
  std::string GetCoachName() const { return Param(0).value_or(""); }
  std::string GetDmg() const { return Param(1).value_or(""); }
  std::string GetCampName() const { return Param(2).value_or(""); }
  std::int32_t GetTileIndex() const override { return ParamInt(3); }
  std::string GetPos() const { return ParamPos(3); }
  // Unix seconds of the combat.
  std::int32_t GetTime() const { return ParamInt(4); }
};

class SlgMailCollectModel : public SlgMailModel {
 public:
  using SlgMailModel::SlgMailModel;
  MailStyle GetStyle() const override { return MailStyle::Text; }
  std::string GetSubTitle() const override;
  std::string GetResName() const { return Param(0).value_or(""); }
  // The collected amount as a money text (0 when item 1 is not a number).
  std::string GetResNum() const;
  std::string GetPos() const { return ParamPos(2); }
  // The collected resource's item.
  std::int32_t GetItemId() const { return ParamInt(3); }
};

class SlgMailFirstOccupyModel : public SlgMailModel {
 public:
  using SlgMailModel::SlgMailModel;
  MailStyle GetStyle() const override { return HasAttachments() ? MailStyle::Reward : MailStyle::Text; }
  std::string GetSubTitle() const override;
};

class SlgMailScoutModel : public SlgMailModel {
 public:
  using SlgMailModel::SlgMailModel;
  MailStyle GetStyle() const override { return MailStyle::Text; }
  std::string GetSubTitle() const override { return Config.SubTitle; }
};

class SlgMailSweepEndModel : public SlgMailModel, public IContentMail {
 public:
  using SlgMailModel::SlgMailModel;
  MailStyle GetStyle() const override { return MailStyle::Text; }
  std::string GetSubTitle() const override;
  std::string GetContent() const override { return GetSubTitle(); }
  std::string GetContentTitle() const override { return std::string(); }
};

class SlgMailTextModel : public SlgMailModel, public IContentMail {
 public:
  using SlgMailModel::SlgMailModel;
  MailStyle GetStyle() const override { return HasAttachments() ? MailStyle::Reward : MailStyle::Text; }
  // The row's text with {n} filled from ParamList (ContentParamList for the content).
  std::string GetSubTitle() const override;
  std::string GetContent() const override;
  std::string GetContentTitle() const override { return GetSubTitle(); }
};

}  // namespace social
