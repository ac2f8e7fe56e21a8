// Forward declarations of the table templates: Table<> is the table base,
// Table<T> the typed table of records T.
#pragma once

namespace data {

template <class T = void>
class Table;

}  // namespace data
