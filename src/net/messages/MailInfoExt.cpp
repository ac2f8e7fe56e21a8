/*
 * Answers the mail view by casting the base object to its record and reading the field named like
 * the method. The list and uid accessors return references into the record, so these last only as
 * long as it does.
 */
#include "net/messages/MailInfoExt.h"

#include "net/messages/mail.pb.h"

namespace pbproto {

// Each Ext class is a base of its record only, so the downcast names the right object.
const MailInfo& MailInfoExt::Record() const { return static_cast<const MailInfo&>(*this); }
// Record() yields the derived type, whose MailUid field hides this method's name, so the field is
// read and the method does not call itself.
const std::string& MailInfoExt::MailUid() const { return Record().MailUid; }
std::uint32_t MailInfoExt::CreateTime() const { return Record().CreateTime; }
std::uint32_t MailInfoExt::ExpiredTime() const { return Record().ExpiredTime; }
MailStateType MailInfoExt::MailState() const { return Record().MailState; }
const std::vector<MailAttachmentInfo>& MailInfoExt::AttachmentList() const { return Record().AttachmentList; }

const SlgMailInfo& SlgMailInfoExt::Record() const { return static_cast<const SlgMailInfo&>(*this); }
const std::string& SlgMailInfoExt::MailUid() const { return Record().MailUid; }
std::uint32_t SlgMailInfoExt::CreateTime() const { return Record().CreateTime; }
std::uint32_t SlgMailInfoExt::ExpiredTime() const { return Record().ExpiredTime; }
MailStateType SlgMailInfoExt::MailState() const { return Record().MailState; }
const std::vector<MailAttachmentInfo>& SlgMailInfoExt::AttachmentList() const { return Record().AttachmentList; }

}  // namespace pbproto
