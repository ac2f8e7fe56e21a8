#include "net/messages/StudentExt.h"

#include "net/messages/student.pb.h"

namespace pbproto {

// Each Ext class is a base of its record only, so the downcast names the right object.
const StudentInfo& StudentInfoExt::Record() const { return static_cast<const StudentInfo&>(*this); }
std::int32_t StudentInfoExt::Season() const { return Record().Season; }
const std::vector<StudentAttrInfo>& StudentInfoExt::AttrList() const { return Record().AttrList; }
const std::vector<StudentAttrInfo>& StudentInfoExt::SeasonAttrList() const { return Record().SeasonAttrList; }

const StudentAttrSumInfo& StudentAttrSumInfoExt::Record() const { return static_cast<const StudentAttrSumInfo&>(*this); }
std::int32_t StudentAttrSumInfoExt::Season() const { return Record().Season; }
const std::vector<StudentAttrInfo>& StudentAttrSumInfoExt::AttrList() const { return Record().AttrList; }
const std::vector<StudentAttrInfo>& StudentAttrSumInfoExt::SeasonAttrList() const { return Record().SeasonAttrList; }

}  // namespace pbproto
