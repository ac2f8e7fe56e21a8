/*
 * Stores HUD data in two forms, a little-endian binary stream and text lines of `name:value`. In
 * both, ReadWriteValue serves either direction: the mode given at construction decides whether the
 * value is filled or written, so one sequence of calls can load and save, and the order of those
 * calls is the format. Names in the text are skipped, not compared. A number missing from the
 * binary stream leaves its variable unchanged, while unreadable number text becomes zero. Written
 * text collects in memory until Flush or Close puts it in the file.
 */
#include "view/hud/HudSerialize.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace view {

// New capacity for n more bytes: twice the old one plus n rounded up to whole blocks of 4096. For
// example 4096 with n = 5000 gives 8192 + 8192 = 16384. Doubling keeps repeated small appends
// cheap. The sum is done in 64 bits and capped at INT32_MAX, so near that limit the result can
// fall short of the need and the caller has to check again.
std::int32_t HudGrowCapacity(std::int32_t oldCapacity, std::int32_t n) {
  const std::int64_t old = oldCapacity;
  std::int64_t want;
  if (n == 1) {
    want = std::max<std::int64_t>(4096, 2 * old + 4096);
  } else {
    const std::int64_t rounded = (static_cast<std::int64_t>(n) + 4095) / 4096 * 4096;
    want = std::max<std::int64_t>(4096, rounded + 2 * old);
  }
  return static_cast<std::int32_t>(std::min<std::int64_t>(want, INT32_MAX));
}

// ---- CSerialzieStream ----

CSerialzieStream::CSerialzieStream(SerializeType type, const std::uint8_t* data, std::int32_t size) : m_arType(type) {
  if (size < 0) size = 0;
  if (type == SerializeType::read) {
    // A read stream borrows the caller's bytes, which must outlive it; the other modes work on a
    // copy of their own. Null data counts as empty when reading and as zeros when writing.
    m_pData = data;
    if (!data) size = 0;
  } else {
    owned_.assign(static_cast<std::size_t>(size), 0);
    if (data && size > 0) std::memcpy(owned_.data(), data, static_cast<std::size_t>(size));
    m_pData = owned_.data();
  }
  m_nSize = size;
  m_nSizeMax = size;
}

void CSerialzieStream::Reserve(std::int32_t capacity) {
  if (capacity <= m_nSizeMax) return;
  std::vector<std::uint8_t> grown(static_cast<std::size_t>(capacity), 0);
  // Copy before the move below: m_pData may point into owned_, whose old storage goes away with
  // it. Bytes past m_nSize start as zero.
  if (m_nSize > 0) std::memcpy(grown.data(), m_pData, static_cast<std::size_t>(m_nSize));
  owned_ = std::move(grown);
  m_pData = owned_.data();
  m_nSizeMax = capacity;
}

void CSerialzieStream::PutBytes(const std::uint8_t* bytes, std::int32_t n) {
  if (n <= 0 || m_arType == SerializeType::read) return;
  // Written as a subtraction because m_nPos + n could overflow 32 bits.
  if (m_nPos > m_nSizeMax - n) Reserve(HudGrowCapacity(m_nSizeMax, n));
  if (m_nPos > m_nSizeMax - n) return;  // beyond what a 32-bit size holds
  std::memcpy(owned_.data() + m_nPos, bytes, static_cast<std::size_t>(n));
  m_nPos += n;
  // Overwriting earlier bytes keeps the size; only a write past the end extends it.
  m_nSize = std::max(m_nSize, m_nPos);
}

// Puts the value together low byte first, so the result does not depend on the machine's byte
// order: 01 02 00 00 gives 1 + 2 x 256 = 513. The bytes are widened to unsigned before shifting so
// the top one cannot run into a sign bit. When fewer than four bytes are left, neither v nor the
// position changes.
bool CSerialzieStream::ReadInt(std::int32_t& v) {
  if (!HasRoom(4)) return false;
  const std::uint8_t* p = m_pData + m_nPos;
  v = static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                                (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24));
  m_nPos += 4;
  return true;
}

bool CSerialzieStream::ReadInt(std::uint8_t& v) {
  if (!HasRoom(1)) return false;
  v = m_pData[m_nPos++];
  return true;
}

bool CSerialzieStream::ReadInt(bool& v) {
  std::uint8_t b = 0;
  if (!ReadInt(b)) return false;
  // Any nonzero byte loads as true, though WriteInt stores just 0 or 1.
  v = b != 0;
  return true;
}

bool CSerialzieStream::ReadInt(float& v) {
  std::int32_t bits = 0;
  if (!ReadInt(bits)) return false;
  // The float travels as its raw bits, so it comes back exactly as it was written.
  v = std::bit_cast<float>(bits);
  return true;
}

void CSerialzieStream::WriteInt(std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  const std::uint8_t b[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8), static_cast<std::uint8_t>(u >> 16),
                             static_cast<std::uint8_t>(u >> 24)};
  PutBytes(b, 4);
}

void CSerialzieStream::WriteInt(std::uint8_t v) { PutBytes(&v, 1); }
void CSerialzieStream::WriteInt(bool v) { WriteInt(static_cast<std::uint8_t>(v ? 1 : 0)); }
void CSerialzieStream::WriteInt(float v) { WriteInt(std::bit_cast<std::int32_t>(v)); }

// A string is a 32-bit byte count followed by the bytes, without a terminator. A negative count,
// or one larger than what is left, empties v with the count already consumed; a missing count
// leaves v alone.
void CSerialzieStream::ReadString(std::string& v) {
  std::int32_t count = 0;
  if (!ReadInt(count)) return;
  if (count < 0 || !HasRoom(count)) {
    v.clear();
    return;
  }
  v.assign(reinterpret_cast<const char*>(m_pData + m_nPos), static_cast<std::size_t>(count));
  m_nPos += count;
}

void CSerialzieStream::WriteString(std::string_view v) {
  WriteInt(static_cast<std::int32_t>(v.size()));
  PutBytes(reinterpret_cast<const std::uint8_t*>(v.data()), static_cast<std::int32_t>(v.size()));
}

// Copies as much as is left, up to `count`, and returns that number; 0 means the end or unusable
// arguments. The max with 0 matters after SetLength, when Seek can place the position beyond the
// size.
std::int32_t CSerialzieStream::Read(std::uint8_t* buffer, std::int32_t offset, std::int32_t count) {
  if (!buffer || offset < 0 || count <= 0) return 0;
  const std::int32_t n = std::min(count, std::max(0, m_nSize - m_nPos));
  if (n > 0) std::memcpy(buffer + offset, m_pData + m_nPos, static_cast<std::size_t>(n));
  m_nPos += n;
  return n;
}

void CSerialzieStream::Write(const std::uint8_t* buffer, std::int32_t offset, std::int32_t count) {
  if (!buffer || offset < 0) return;
  PutBytes(buffer + offset, count);
}

// Every origin other than Begin counts from the current position. The target is held between 0 and
// the capacity, not the size; when writing, a seek past the size extends it.
std::int64_t CSerialzieStream::Seek(std::int64_t offset, SeekOrigin origin) {
  std::int64_t target = origin == SeekOrigin::Begin ? offset : m_nPos + offset;
  target = std::clamp<std::int64_t>(target, 0, m_nSizeMax);
  m_nPos = static_cast<std::int32_t>(target);
  if (m_arType != SerializeType::read) m_nSize = std::max(m_nSize, m_nPos);
  return m_nPos;
}

// Shortens or extends within the present capacity, never allocating, and pulls the position back
// if it would lie past the new end.
void CSerialzieStream::SetLength(std::int64_t value) {
  m_nSize = static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, m_nSizeMax));
  m_nPos = std::min(m_nPos, m_nSize);
}

// ---- CSerialize ----

CSerialize::CSerialize(SerializeType arType, const std::uint8_t* buffer, std::int32_t nBufSize)
    : m_arFile(arType, buffer, nBufSize), m_arType(arType) {}

// Loading fills v, any other mode writes it; the same pattern holds for each type below.
void CSerialize::ReadWriteValue(bool& v) { IsLoading() ? ReadValue(v) : WriteValue(v); }
void CSerialize::ReadWriteValue(std::uint8_t& v) { IsLoading() ? ReadValue(v) : WriteValue(v); }
void CSerialize::ReadWriteValue(std::int32_t& v) { IsLoading() ? ReadValue(v) : WriteValue(v); }
void CSerialize::ReadWriteValue(float& v) { IsLoading() ? ReadValue(v) : WriteValue(v); }
void CSerialize::ReadWriteValue(std::string& v) { IsLoading() ? ReadValue(v) : WriteValue(v); }
void CSerialize::ReadWriteValue(HudRect& v) { IsLoading() ? ReadValue(v) : WriteValue(v); }

// The four edges must be read in the order WriteValue stores them, since nothing in the stream
// labels them.
void CSerialize::ReadValue(HudRect& v) {
  m_arFile.ReadInt(v.xMin);
  m_arFile.ReadInt(v.yMin);
  m_arFile.ReadInt(v.xMax);
  m_arFile.ReadInt(v.yMax);
}

void CSerialize::WriteValue(const HudRect& v) {
  m_arFile.WriteInt(v.xMin);
  m_arFile.WriteInt(v.yMin);
  m_arFile.WriteInt(v.xMax);
  m_arFile.WriteInt(v.yMax);
}

// ---- CSerialzieTextStream ----

CSerialzieTextStream::CSerialzieTextStream(SerializeType type, std::string content)
    : m_pData(std::move(content)), m_arType(type) {
  m_nSizeMax = static_cast<std::int32_t>(m_pData.size());
}

// Takes the name up to the colon, without the blanks around it: "  size : 3" gives "size" and
// leaves the position just before " 3". Line ends do not stop it; without a colon it runs to the
// end of the text.
std::string CSerialzieTextStream::readHeadstring() {
  const auto size = static_cast<std::int32_t>(m_pData.size());
  while (m_nPos < size && (m_pData[m_nPos] == ' ' || m_pData[m_nPos] == '\t')) ++m_nPos;
  std::string name;
  while (m_nPos < size) {
    const char c = m_pData[m_nPos++];
    if (c == ':') break;
    name.push_back(c);
  }
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

// Returns the next value, ended by a line end, a separator or the end of the text. From " a b ,c"
// it returns "a b" and stops before c. m_bEndLine tells the caller whether a line end closed the
// value.
std::string CSerialzieTextStream::readString() {
  const auto size = static_cast<std::int32_t>(m_pData.size());
  std::string token;
  // Bytes up to here were taken literally and are never trimmed.
  std::size_t literalEnd = 0;
  bool literalNext = false;
  m_bEndLine = false;
  while (m_nPos < size) {
    const char c = m_pData[m_nPos];
    // Line ends are tested before anything else, so they close the value even right after a
    // comment. CR, LF and CR LF each count as one.
    if (c == '\r') {
      ++m_nPos;
      if (m_nPos < size && m_pData[m_nPos] == '\n') ++m_nPos;
      m_bEndLine = true;
      break;
    }
    if (c == '\n') {
      ++m_nPos;
      m_bEndLine = true;
      break;
    }
    // The first byte after a comment line is kept as it is, even a separator: a comment followed
    // by ";x" on the next line yields ";x".
    if (literalNext) {
      literalNext = false;
      token.push_back(c);
      literalEnd = token.size();
      ++m_nPos;
      continue;
    }
    if (c == '\t') {
      ++m_nPos;
      continue;
    }
    if (c == ' ') {
      // Leading spaces are dropped at once; later ones are kept for now, since only the end of the
      // value shows whether they were trailing.
      if (!token.empty()) token.push_back(c);
      ++m_nPos;
      continue;
    }
    if (c == '\\') {
      // The byte after a backslash is kept whatever it is, line ends included, and moving
      // literalEnd protects an escaped space from the final trim. A backslash at the very end of
      // the text is dropped.
      ++m_nPos;
      if (m_nPos < size) {
        token.push_back(m_pData[m_nPos++]);
        literalEnd = token.size();
      }
      continue;
    }
    if (c == '/' && m_nPos + 1 < size && m_pData[m_nPos + 1] == '/') {
      // A comment: skip it with its line end, then go on with the next line.
      m_nPos += 2;
      while (m_nPos < size && m_pData[m_nPos] != '\r' && m_pData[m_nPos] != '\n') ++m_nPos;
      if (m_nPos < size && m_pData[m_nPos] == '\r') ++m_nPos;
      if (m_nPos < size && m_pData[m_nPos] == '\n') ++m_nPos;
      literalNext = true;
      continue;
    }
    if (c == ',' || c == ';') {
      ++m_nPos;
      // Separators before the value starts are skipped, so ",,5" reads as "5" and not as two empty
      // values.
      if (!token.empty()) break;
      continue;
    }
    token.push_back(c);
    ++m_nPos;
  }
  while (token.size() > literalEnd && token.back() == ' ') token.pop_back();
  return token;
}

void CSerialzieTextStream::PutRaw(std::string_view bytes) {
  if (bytes.empty()) return;
  const auto n = static_cast<std::int32_t>(bytes.size());
  // m_nSizeMax tracks the reserved room, so the string grows in the large steps of
  // HudGrowCapacity.
  if (static_cast<std::int32_t>(m_pData.size()) > m_nSizeMax - n) {
    m_nSizeMax = HudGrowCapacity(m_nSizeMax, n);
    m_pData.reserve(static_cast<std::size_t>(m_nSizeMax));
  }
  m_pData.append(bytes);
}

// The name goes out unescaped, so it must not hold a colon: the reader would end it there.
void CSerialzieTextStream::WriteHeader(std::string_view name) {
  std::string line;
  line.reserve(name.size() + 1);
  for (char c : name) line.push_back(static_cast<char>(c & 0xFF));
  line.push_back(':');
  PutRaw(line);
}

void CSerialzieTextStream::WriteValue(std::string_view name, std::string_view value) {
  WriteHeader(name);
  WriteString(value, "\r\n");
}

void CSerialzieTextStream::WriteString(std::string_view strValue, std::string_view strTab) {
  // Escape every byte the reader would otherwise drop or treat as syntax:
  // separators, the escape itself, comment slashes, tabs, line ends, and the
  // spaces at either end that the reader trims.
  std::size_t first = 0;
  while (first < strValue.size() && strValue[first] == ' ') ++first;
  std::size_t last = strValue.size();
  while (last > first && strValue[last - 1] == ' ') --last;
  std::string out;
  out.reserve(strValue.size() + 8 + strTab.size());
  for (std::size_t i = 0; i < strValue.size(); ++i) {
    const char c = strValue[i];
    const bool edgeSpace = c == ' ' && (i < first || i >= last);
    if (edgeSpace || c == ',' || c == ';' || c == '\\' || c == '/' || c == '\t' || c == '\r' || c == '\n') {
      out.push_back('\\');
    }
    out.push_back(c);
  }
  // The ending is appended unescaped because it is itself the separator or line end the reader
  // looks for.
  out.append(strTab);
  PutRaw(out);
}

// ---- SerializeText ----

namespace detail_HudSerialize {
// Returns an empty string for an empty path, a missing file, a directory or a file that does not
// open, so callers cannot tell these from an empty file. The error_code overload keeps the file
// check from throwing. Binary mode leaves the line ends as they are.
std::string ReadWholeFile(const std::string& path) {
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}  // namespace detail_HudSerialize

SerializeText::SerializeText(SerializeType arType, std::string szFileName, std::string content)
    : m_arFile(arType, std::move(content)), m_arType(arType), m_szFileName(std::move(szFileName)) {}

SerializeText::SerializeText(SerializeType arType, std::string szFileName)
    : SerializeText(arType, szFileName,
                    arType == SerializeType::read ? detail_HudSerialize::ReadWholeFile(szFileName) : std::string()) {}

SerializeText SerializeText::FromContent(std::string content) {
  // The empty file name keeps this object away from the disk.
  return SerializeText(SerializeType::read, std::string(), std::move(content));
}

// Text still in memory is written when the object goes away; a failure at this point is not
// reported.
SerializeText::~SerializeText() {
  if (m_arType != SerializeType::read && !m_szFileName.empty()) Close();
}

void SerializeText::Flush() {
  if (m_arType == SerializeType::read || m_szFileName.empty()) return;
  const std::string& data = m_arFile.Content();
  // In write mode the first successful flush replaces the file and later ones append; the
  // remaining mode appends from the start. An empty first flush in write mode still creates the
  // file.
  const bool create = m_arType == SerializeType::write && !m_bCreate;
  if (!create && data.empty()) return;
  std::ofstream out(m_szFileName, create ? (std::ios::binary | std::ios::trunc) : (std::ios::binary | std::ios::app));
  if (!out) return;
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
  out.flush();
  if (!out) return;
  // Both changes wait until the write has succeeded: after a failure the text stays in memory, and
  // a file not yet created is tried afresh by the next Flush.
  if (create) m_bCreate = true;
  m_arFile.Clear();
}

void SerializeText::Close() {
  Flush();
  // Read mode and an empty name turn later Flush and Close calls, and the destructor, into no-ops.
  m_arType = SerializeType::read;
  m_szFileName.clear();
}

// The whole token must be a number that fits: "+12" gives 12, while "12a", an empty token and a
// value out of range give 0. The plus is removed first because from_chars does not accept one.
std::int32_t SerializeText::ParseInt(std::string_view token) {
  if (!token.empty() && token.front() == '+') token.remove_prefix(1);
  std::int32_t v = 0;
  const auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
  if (ec != std::errc() || ptr != token.data() + token.size() || token.empty()) return 0;
  return v;
}

float SerializeText::ParseFloat(std::string_view token) {
  if (!token.empty() && token.front() == '+') token.remove_prefix(1);
  float v = 0.0f;
  const auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
  if (ec != std::errc() || ptr != token.data() + token.size() || token.empty()) return 0.0f;
  return v;
}

// Accepts true and false in any letter case, otherwise a nonzero integer: "2" is true, "yes"
// parses as 0 and is false. The common spellings come first and need no copy.
bool SerializeText::ParseBool(std::string_view token) {
  if (token == "True" || token == "true") return true;
  if (token == "False" || token == "false") return false;
  std::string lower(token);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "true") return true;
  if (lower == "false" || token.empty()) return false;
  return ParseInt(token) != 0;
}

// to_chars gives the shortest text that reads back as the same float, such as "0.1", with a point
// whatever the locale.
std::string SerializeText::FormatFloat(float v) {
  char buf[32];
  const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, ptr) : std::string("0");
}

// The name is ignored: readHeadstring just moves past whatever name stands there, so values are
// matched by position.
void SerializeText::Read(std::string_view, std::int32_t& v) {
  m_arFile.readHeadstring();
  v = ParseInt(m_arFile.readString());
}

void SerializeText::Write(std::string_view name, std::int32_t v) { m_arFile.WriteValue(name, std::to_string(v)); }

void SerializeText::ReadWriteValue(std::string_view name, bool& v) {
  if (IsLoading()) {
    m_arFile.readHeadstring();
    v = ParseBool(m_arFile.readString());
  } else {
    m_arFile.WriteValue(name, v ? "True" : "False");
  }
}

void SerializeText::ReadWriteValue(std::string_view name, std::uint8_t& v) {
  if (IsLoading()) {
    std::int32_t n = 0;
    Read(name, n);
    // Keeps the low eight bits, so 300 loads as 44 and -1 as 255.
    v = static_cast<std::uint8_t>(n & 0xFF);
  } else {
    Write(name, v);
  }
}

void SerializeText::ReadWriteValue(std::string_view name, std::int32_t& v) {
  if (IsLoading()) {
    Read(name, v);
  } else {
    Write(name, v);
  }
}

void SerializeText::ReadWriteValue(std::string_view name, float& v) {
  if (IsLoading()) {
    m_arFile.readHeadstring();
    v = ParseFloat(m_arFile.readString());
  } else {
    m_arFile.WriteValue(name, FormatFloat(v));
  }
}

void SerializeText::ReadWriteValue(std::string_view name, std::string& v) {
  if (IsLoading()) {
    m_arFile.readHeadstring();
    v = m_arFile.readString();
  } else {
    m_arFile.WriteValue(name, v);
  }
}

void SerializeText::ReadWriteValue(std::string_view name, HudRect& v) {
  if (IsLoading()) {
    m_arFile.readHeadstring();
    // One name is followed by four values, as in "area:0,0,64,32": commas end the first three and
    // the line end closes the last, leaving the position at the next name.
    v.xMin = ParseFloat(m_arFile.readString());
    v.yMin = ParseFloat(m_arFile.readString());
    v.xMax = ParseFloat(m_arFile.readString());
    v.yMax = ParseFloat(m_arFile.readString());
  } else {
    m_arFile.WriteHeader(name);
    m_arFile.WriteString(FormatFloat(v.xMin), ",");
    m_arFile.WriteString(FormatFloat(v.yMin), ",");
    m_arFile.WriteString(FormatFloat(v.xMax), ",");
    m_arFile.WriteString(FormatFloat(v.yMax), "\r\n");
  }
}

}  // namespace view
