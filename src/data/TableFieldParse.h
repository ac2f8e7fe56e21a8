// One name/value row stored into a described class's field, telling which field took it.
// TableHelper::ParseField is this without the answer; the client parameters use the answer
// to know which of their fields a loaded row set.
#pragma once

#include <string_view>

namespace data {

class ClassDesc;
class MemberInfoEx;

namespace TableFieldParse {

// The field named `name` (exactly, or with "_" removed and case ignored when fuzzy) is set
// from `text`. Returns that field, or nullptr when no field has the name or the text could not
// be stored; both cases are logged as TableHelper::ParseFields describes.
const MemberInfoEx* ParseField(const ClassDesc& fields, void* target, std::string_view name, std::string_view text,
                               bool fuzzyMatching, bool warnNotFound);

}  // namespace TableFieldParse

}  // namespace data
