// The two archives of the HUD atlas configuration: the binary archive
// `CSerialize` over the memory stream `CSerialzieStream` ("assets_all.bytes"),
// and the text archive `SerializeText` over `CSerialzieTextStream`
// ("assets_all.txt"). Each archive either reads or writes a value with the same
// call, so a record's read and write are one piece of code.
//
//   view::CSerialize ar(view::SerializeType::read, bytes.data(), (int)bytes.size());
//   std::uint8_t version = 4;
//   ar.ReadWriteValue(version);
//
// Binary byte order: little-endian. A short input never fails: a value whose
// bytes lie past the end keeps its previous value and the cursor stays; a text
// whose byte count is negative or reaches past the end reads as empty (the
// count is consumed). Map counts above 0x100000 (unsigned) read as 0, and a map
// stops at the end of the content (or after a short read), so a truncated file
// never invents entries: at most its last entry is partly read.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace view {

enum class SerializeType : std::int32_t { read = 0, write = 1, append = 2 };

// A rectangle stored as its four edges.
struct HudRect {
  float xMin = 0.0f;
  float yMin = 0.0f;
  float xMax = 1.0f;
  float yMax = 1.0f;
  float width() const { return xMax - xMin; }
  float height() const { return yMax - yMin; }
  friend bool operator==(const HudRect&, const HudRect&) = default;
};

// Entries in the order they were first added; a later entry with the same key
// replaces the value in place. Values live on the heap so pointers stay valid.
template <class V>
class HudOrderedMap {
 public:
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() {
    entries_.clear();
    index_.clear();
  }
  V& set(const std::string& key, V value) {
    auto it = index_.find(key);
    if (it != index_.end()) {
      *entries_[it->second].second = std::move(value);
      return *entries_[it->second].second;
    }
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::make_unique<V>(std::move(value)));
    return *entries_.back().second;
  }
  V* find(std::string_view key) const {
    auto it = index_.find(std::string(key));
    return it == index_.end() ? nullptr : entries_[it->second].second.get();
  }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<std::pair<std::string, std::unique_ptr<V>>> entries_;
  std::unordered_map<std::string, std::size_t> index_;
};

// Counts above this (as unsigned) are taken as 0.
inline constexpr std::uint32_t kHudMaxMapCount = 0x100000;

// The buffer growth both streams share: the new capacity for a write of n bytes.
std::int32_t HudGrowCapacity(std::int32_t oldCapacity, std::int32_t n);

// A growable byte buffer with a cursor. In read mode it reads the bytes handed
// in without copying them (the caller keeps them alive for the pass).
class CSerialzieStream {
 public:
  CSerialzieStream(SerializeType type, const std::uint8_t* data, std::int32_t size);

  bool ReadInt(std::int32_t& v);
  bool ReadInt(std::uint8_t& v);
  bool ReadInt(bool& v);
  bool ReadInt(float& v);
  void WriteInt(std::int32_t v);
  void WriteInt(std::uint8_t v);
  void WriteInt(bool v);
  void WriteInt(float v);
  void ReadString(std::string& v);
  void WriteString(std::string_view v);

  // Copies up to the remaining bytes; returns how many.
  std::int32_t Read(std::uint8_t* buffer, std::int32_t offset, std::int32_t count);
  void Write(const std::uint8_t* buffer, std::int32_t offset, std::int32_t count);
  enum class SeekOrigin { Begin, Current };
  std::int64_t Seek(std::int64_t offset, SeekOrigin origin);
  void SetLength(std::int64_t value);
  std::int64_t Length() const { return m_nSize; }
  std::int64_t Position() const { return m_nPos; }
  void SetPosition(std::int64_t p) { Seek(p, SeekOrigin::Begin); }
  bool CanRead() const { return m_arType == SerializeType::read; }
  bool CanSeek() const { return true; }
  void Flush() { m_nPos = 0, m_nSize = 0; }

  const std::uint8_t* Data() const { return m_pData; }
  std::int32_t Capacity() const { return m_nSizeMax; }
  // At the end of the content, or a read has already come up short.
  bool AtEnd() const { return m_bShort || m_nPos >= m_nSize; }

 private:
  bool HasRoom(std::int32_t n) {
    const bool room = n >= 0 && m_nPos <= m_nSizeMax - n;
    if (!room) m_bShort = true;
    return room;
  }
  void Reserve(std::int32_t n);
  void PutBytes(const std::uint8_t* bytes, std::int32_t n);

  std::vector<std::uint8_t> owned_;
  const std::uint8_t* m_pData = nullptr;
  std::int32_t m_nSize = 0;
  std::int32_t m_nSizeMax = 0;
  std::int32_t m_nPos = 0;
  SerializeType m_arType;
  bool m_bShort = false;
};

class CSerialize {
 public:
  CSerialize(SerializeType arType, const std::uint8_t* buffer, std::int32_t nBufSize);

  bool IsLoading() const { return m_arType == SerializeType::read; }
  void SetVersion(std::int32_t n) { m_nVersion = n; }
  std::int32_t GetVersion() const { return m_nVersion; }
  const std::uint8_t* GetBuffer() const { return m_arFile.Data(); }
  // Bytes written so far (the cursor).
  std::int32_t GetBufferSize() const { return static_cast<std::int32_t>(m_arFile.Position()); }
  std::span<const std::uint8_t> Bytes() const { return {GetBuffer(), static_cast<std::size_t>(GetBufferSize())}; }
  // Built over memory with no file name: nothing to write.
  void Flush() {}
  void Close() { m_arType = SerializeType::read; }
  bool AtEnd() const { return m_arFile.AtEnd(); }

  void ReadWriteValue(bool& v);
  void ReadWriteValue(std::uint8_t& v);
  void ReadWriteValue(std::int32_t& v);
  void ReadWriteValue(float& v);
  void ReadWriteValue(std::string& v);
  void ReadWriteValue(HudRect& v);
  template <class T>
  void Read(T& v) {
    ReadValue(v);
  }
  template <class T>
  void Write(const T& v) {
    WriteValue(v);
  }

  // iterator(archive, key, value) reads or writes one entry.
  template <class V, class It>
  void SerializeDictionary(HudOrderedMap<V>& map, It&& iterator);

 private:
  void ReadValue(bool& v) { m_arFile.ReadInt(v); }
  void ReadValue(std::uint8_t& v) { m_arFile.ReadInt(v); }
  void ReadValue(std::int32_t& v) { m_arFile.ReadInt(v); }
  void ReadValue(float& v) { m_arFile.ReadInt(v); }
  void ReadValue(std::string& v) { m_arFile.ReadString(v); }
  void ReadValue(HudRect& v);
  void WriteValue(bool v) { m_arFile.WriteInt(v); }
  void WriteValue(std::uint8_t v) { m_arFile.WriteInt(v); }
  void WriteValue(std::int32_t v) { m_arFile.WriteInt(v); }
  void WriteValue(float v) { m_arFile.WriteInt(v); }
  void WriteValue(const std::string& v) { m_arFile.WriteString(v); }
  void WriteValue(const HudRect& v);

  CSerialzieStream m_arFile;
  SerializeType m_arType;
  std::string m_szFileName;
  std::int32_t m_nVersion = 0;
  bool m_bCreate = false;
};

// The text buffer: lines of name ":" value "\r\n".
class CSerialzieTextStream {
 public:
  CSerialzieTextStream(SerializeType type, std::string content);

  // Reads a line's name (not checked against the expected one: fields go by position).
  std::string readHeadstring();
  // Reads one value token.
  std::string readString();
  void WriteHeader(std::string_view name);
  void WriteValue(std::string_view name, std::string_view value);
  // Writes the value escaped (so that it reads back byte for byte), then the
  // separator text unescaped.
  void WriteString(std::string_view strValue, std::string_view strTab);

  const std::string& Content() const { return m_pData; }
  bool AtEnd() const { return m_nPos >= static_cast<std::int32_t>(m_pData.size()); }
  void Clear() { m_pData.clear(), m_nPos = 0; }

 private:
  void PutRaw(std::string_view bytes);

  std::string m_pData;
  std::int32_t m_nSizeMax = 0;
  std::int32_t m_nPos = 0;
  SerializeType m_arType;
  bool m_bEndLine = false;
};

class SerializeText {
 public:
  // Read mode loads the whole file when it exists (else reads empty content);
  // other modes start empty and write to the file on Flush.
  SerializeText(SerializeType arType, std::string szFileName);
  // Reads from the given content (no file).
  static SerializeText FromContent(std::string content);
  ~SerializeText();
  SerializeText(SerializeText&&) = default;

  bool IsLoading() const { return m_arType == SerializeType::read; }
  void SetVersion(std::int32_t n) { m_nVersion = n; }
  std::int32_t GetVersion() const { return m_nVersion; }
  const std::string& GetBuffer() const { return m_arFile.Content(); }
  std::int32_t GetBufferSize() const { return static_cast<std::int32_t>(m_arFile.Content().size()); }
  // Writes the buffer to the file (write or append mode with a file name): the
  // first flush in write mode makes the file anew, later ones append. File
  // errors are swallowed and leave the buffer as it was.
  void Flush();
  void Close();
  bool AtEnd() const { return m_arFile.AtEnd(); }

  void ReadWriteValue(std::string_view name, bool& v);
  void ReadWriteValue(std::string_view name, std::uint8_t& v);
  void ReadWriteValue(std::string_view name, std::int32_t& v);
  void ReadWriteValue(std::string_view name, float& v);
  void ReadWriteValue(std::string_view name, std::string& v);
  void ReadWriteValue(std::string_view name, HudRect& v);
  void Read(std::string_view name, std::int32_t& v);
  void Write(std::string_view name, std::int32_t v);

  template <class V, class It>
  void SerializeDictionary(std::string_view name, HudOrderedMap<V>& map, It&& iterator);

  // Token parsing as the text form defines it.
  static std::int32_t ParseInt(std::string_view token);
  static float ParseFloat(std::string_view token);
  static bool ParseBool(std::string_view token);
  static std::string FormatFloat(float v);

 private:
  SerializeText(SerializeType arType, std::string szFileName, std::string content);

  CSerialzieTextStream m_arFile;
  SerializeType m_arType;
  std::string m_szFileName;
  std::int32_t m_nVersion = 0;
  bool m_bCreate = false;
};

// Count check shared by both map readers.
inline std::int32_t HudCheckedCount(std::int32_t count) {
  return static_cast<std::uint32_t>(count) > kHudMaxMapCount ? 0 : count;
}

template <class V, class It>
void CSerialize::SerializeDictionary(HudOrderedMap<V>& map, It&& iterator) {
  if (IsLoading()) {
    std::int32_t count = 0;
    ReadValue(count);
    count = HudCheckedCount(count);
    map.clear();
    for (std::int32_t i = 0; i < count && !AtEnd(); ++i) {
      std::string key;
      V value;
      iterator(*this, key, value);
      map.set(key, std::move(value));
    }
    return;
  }
  WriteValue(static_cast<std::int32_t>(map.size()));
  for (const auto& [key, value] : map) {
    std::string k = key;
    iterator(*this, k, *value);
  }
}

template <class V, class It>
void SerializeText::SerializeDictionary(std::string_view name, HudOrderedMap<V>& map, It&& iterator) {
  if (IsLoading()) {
    std::int32_t count = 0;
    Read(name, count);
    count = HudCheckedCount(count);
    map.clear();
    for (std::int32_t i = 0; i < count && !AtEnd(); ++i) {
      std::string key;
      V value;
      iterator(*this, key, value);
      map.set(key, std::move(value));
    }
    return;
  }
  Write(name, static_cast<std::int32_t>(map.size()));
  for (const auto& [key, value] : map) {
    std::string k = key;
    iterator(*this, k, *value);
  }
}

}  // namespace view
