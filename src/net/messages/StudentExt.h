// The student view, read alike from a student and from a sum of student
// attributes, and the hand-written halves of the two records that answer it
// from their fields (an absent MarryType reads StudentMarryUnmarried).
//
//   const pbproto::IStudentInfo& view = student;
//   for (const pbproto::StudentAttrInfo& a : view.SeasonAttrList()) Add(a.AttrId, a.Value);
#pragma once

#include <cstdint>
#include <vector>

namespace pbproto {

class StudentAttrInfo;
class StudentAttrSumInfo;
class StudentInfo;
enum class StudentMarryType : std::int32_t;

class IStudentInfo {
 public:
  virtual std::int32_t Season() const = 0;
  virtual const std::vector<StudentAttrInfo>& AttrList() const = 0;
  virtual const std::vector<StudentAttrInfo>& SeasonAttrList() const = 0;
  virtual StudentMarryType MarryType() const = 0;

 protected:
  IStudentInfo() = default;
  IStudentInfo(const IStudentInfo&) = default;
  IStudentInfo& operator=(const IStudentInfo&) = default;
  ~IStudentInfo() = default;
};

// A base of StudentInfo only.
class StudentInfoExt : public IStudentInfo {
 public:
  // The view members of the record's optional fields (MarryType) are the record's own accessors.
  std::int32_t Season() const override;
  const std::vector<StudentAttrInfo>& AttrList() const override;
  const std::vector<StudentAttrInfo>& SeasonAttrList() const override;

 private:
  friend class StudentInfo;
  StudentInfoExt() = default;
  StudentInfoExt(const StudentInfoExt&) = default;
  StudentInfoExt& operator=(const StudentInfoExt&) = default;
  ~StudentInfoExt() = default;

  const StudentInfo& Record() const;
};

// A base of StudentAttrSumInfo only.
class StudentAttrSumInfoExt : public IStudentInfo {
 public:
  // The view members of the record's optional fields (MarryType) are the record's own accessors.
  std::int32_t Season() const override;
  const std::vector<StudentAttrInfo>& AttrList() const override;
  const std::vector<StudentAttrInfo>& SeasonAttrList() const override;

 private:
  friend class StudentAttrSumInfo;
  StudentAttrSumInfoExt() = default;
  StudentAttrSumInfoExt(const StudentAttrSumInfoExt&) = default;
  StudentAttrSumInfoExt& operator=(const StudentAttrSumInfoExt&) = default;
  ~StudentAttrSumInfoExt() = default;

  const StudentAttrSumInfo& Record() const;
};

}  // namespace pbproto
