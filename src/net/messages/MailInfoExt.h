// The mail view under which the mail store keeps normal and world-map mails
// alike, keyed by MailUid, and the hand-written halves of the two mail records
// that answer it from their wire fields.
//
//   const pbproto::IMailInfo& mail = slgMail;     // or a MailInfo
//   if (mail.MailState() == pbproto::MailStateType::MailStateUnread) ++unread;
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pbproto {

class MailAttachmentInfo;
class MailInfo;
class SlgMailInfo;
enum class MailStateType : std::int32_t;

class IMailInfo {
 public:
  virtual const std::string& MailUid() const = 0;
  virtual std::uint32_t CreateTime() const = 0;   // Unix seconds
  virtual std::uint32_t ExpiredTime() const = 0;  // Unix seconds
  virtual MailStateType MailState() const = 0;
  virtual const std::vector<MailAttachmentInfo>& AttachmentList() const = 0;

 protected:
  IMailInfo() = default;
  IMailInfo(const IMailInfo&) = default;
  IMailInfo& operator=(const IMailInfo&) = default;
  ~IMailInfo() = default;
};

// A base of MailInfo only.
class MailInfoExt : public IMailInfo {
 public:
  const std::string& MailUid() const override;
  std::uint32_t CreateTime() const override;
  std::uint32_t ExpiredTime() const override;
  MailStateType MailState() const override;
  const std::vector<MailAttachmentInfo>& AttachmentList() const override;

 private:
  friend class MailInfo;
  MailInfoExt() = default;
  MailInfoExt(const MailInfoExt&) = default;
  MailInfoExt& operator=(const MailInfoExt&) = default;
  ~MailInfoExt() = default;

  const MailInfo& Record() const;
};

// A base of SlgMailInfo only.
class SlgMailInfoExt : public IMailInfo {
 public:
  const std::string& MailUid() const override;
  std::uint32_t CreateTime() const override;
  std::uint32_t ExpiredTime() const override;
  MailStateType MailState() const override;
  const std::vector<MailAttachmentInfo>& AttachmentList() const override;

 private:
  friend class SlgMailInfo;
  SlgMailInfoExt() = default;
  SlgMailInfoExt(const SlgMailInfoExt&) = default;
  SlgMailInfoExt& operator=(const SlgMailInfoExt&) = default;
  ~SlgMailInfoExt() = default;

  const SlgMailInfo& Record() const;
};

}  // namespace pbproto
