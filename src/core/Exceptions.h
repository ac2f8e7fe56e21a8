// The error kinds the framework raises for corrupt data and programming errors,
// named as the platform names them so that logs read the same.
//
//   try { reader.ReadInt32(); } catch (const core::EndOfStreamException& e) { ... }
#pragma once

#include <stdexcept>
#include <string>

namespace core {

// A read ran past the end of its data.
class EndOfStreamException : public std::runtime_error {
 public:
  EndOfStreamException() : std::runtime_error("Unable to read beyond the end of the stream.") {}
  explicit EndOfStreamException(const std::string& message) : std::runtime_error(message) {}
};

// Data or text that does not have the expected form.
class FormatException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An argument a call cannot accept (a repeated key given to a dictionary's add).
class ArgumentException : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// A missing object where one is required (a null record in a full list).
class NullReferenceException : public std::runtime_error {
 public:
  NullReferenceException() : std::runtime_error("Object reference not set to an instance of an object.") {}
  using std::runtime_error::runtime_error;
};

// A conversion to a type that cannot be produced.
class InvalidCastException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace core

namespace core {

// A call that the object's current state does not allow ("node is already in a list").
class InvalidOperationException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A required argument was missing; the message names the parameter.
class ArgumentNullException : public ArgumentException {
 public:
  explicit ArgumentNullException(const std::string& paramName)
      : ArgumentException("Value cannot be null. (Parameter '" + paramName + "')"), paramName_(paramName) {}
  const std::string& ParamName() const { return paramName_; }

 private:
  std::string paramName_;
};

// An operation this kind of object does not offer.
class NotImplementedException : public std::logic_error {
 public:
  NotImplementedException() : std::logic_error("The method or operation is not implemented.") {}
  explicit NotImplementedException(const std::string& message) : std::logic_error(message) {}
};

}  // namespace core

namespace core {

// A key that a dictionary does not hold was read.
class KeyNotFoundException : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

}  // namespace core
