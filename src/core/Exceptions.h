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
