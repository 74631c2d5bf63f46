/*
 * Converts records to nlohmann JSON and back through Encode and Decode overloads chosen by field
 * type: whole numbers, fixed texts, fixed-size arrays, BandSchedule and any Structured type.
 * JsonWriter and JsonReader are the visitors handed to VisitFields. Each passes a field to Encode
 * or Decode, which recurse into arrays and nested structs. Writing yields ordered_json, so keys
 * keep visit order. Reading reports each fault to an ErrorSink under a path such as
 * offers[2].amount and then carries on; FromJson judges success by whether the sink's count grew.
 */
#pragma once
// Records to and from JSON objects, field by field (RecordFields.h). Texts
// are UTF-8 in JSON and code page 437 in the records. The written form is
// the canonical one: fields in record order, optional fields left out while
// empty, lists cut after their last used element.
#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "Cp437.h"
#include "RecordFields.h"
#include "SourceError.h"

namespace gl::world {

using Json = nlohmann::ordered_json;

class JsonWriter;
class JsonReader;

// The test uses JsonWriter, so a type counts as Structured only if its VisitFields accepts that
// visitor.
template <class T>
concept Structured = requires(JsonWriter& w, T& t) { VisitFields(w, t); };

// ---------------------------------------------------------------- writing

template <class T>
bool IsEmptyValue(const T& value) {
  // Compares with a value-initialised T, so any type used as an optional field or as an element of
  // an optional list needs operator==.
  return value == T{};
}

template <std::integral T>
Json Encode(const T& value, unsigned) {
  // Every whole number is written as a signed 64-bit JSON number, whatever the field's width.
  return Json(static_cast<std::int64_t>(value));
}

template <int N>
Json Encode(const PString<N>& value, unsigned) {
  return Json(Cp437ToUtf8(value.str()));
}

Json Encode(const BandSchedule& schedule, unsigned flags);

template <Structured T>
Json Encode(const T& value, unsigned flags);

template <class T, std::size_t N>
Json Encode(const std::array<T, N>& list, unsigned flags) {
  // Only kOptional trims. For example, {3, 0, 5, 0, 0} stops at the 5 and writes [3,0,5], keeping
  // inner zeros so that positions hold. A list that is all empty gives [].
  std::size_t used = N;
  if (flags & kOptional)
    while (used > 0 && IsEmptyValue(list[used - 1])) --used;
  Json out = Json::array();
  // Elements are encoded with kRequired, so a list's flags never pass down to its elements.
  for (std::size_t i = 0; i < used; ++i) out.push_back(Encode(list[i], kRequired));
  return out;
}

class JsonWriter {
 public:
  template <class T>
  void operator()(const char* name, T& value, unsigned flags = kRequired) {
    // An optional field equal to its empty value is left out entirely, before any trimming of a
    // list is considered.
    if ((flags & kOptional) && IsEmptyValue(value)) return;
    object_[name] = Encode(value, flags);
  }
  Json take() { return std::move(object_); }

 private:
  Json object_ = Json::object();
};

template <Structured T>
Json Encode(const T& value, unsigned) {
  // VisitFields takes a non-const reference, so the const value is copied to give the visitor
  // something it can bind to.
  T copy = value;
  JsonWriter writer;
  VisitFields(writer, copy);
  return writer.take();
}

template <Structured R>
Json ToJson(const R& record) {
  return Encode(record, kRequired);
}

// ---------------------------------------------------------------- reading

// The start of a value for a message: a nested value is followed into its
// first element without recursion, and the text is cut short, so a value
// of any size or depth gives a line of sensible length.
inline std::string Excerpt(const nlohmann::json& j) {
  // For example, [[1,2],[3]] gives "[[1...", because the walk follows the first element at each
  // level and stops at the first scalar.
  constexpr std::size_t kLength = 40;
  std::string text;
  const nlohmann::json* at = &j;
  while (text.size() <= kLength) {
    if (at->is_array() && !at->empty()) {
      text += '[';
      at = &at->front();
    } else if (at->is_object() && !at->empty()) {
      const auto first = at->begin();
      text += '{' + nlohmann::json(first.key()).dump() + ':';
      at = &first.value();
    } else {
      // A scalar or an empty list or object: no nesting left.
      text += at->is_string() && at->get_ref<const std::string&>().size() > kLength
                  ? nlohmann::json(at->get_ref<const std::string&>().substr(0, kLength)).dump()
                  : at->dump();
      // Only a top-level scalar that fits is returned whole. Anything reached through nesting, and
      // any text that was cut, ends in "..." to show that it was shortened.
      if (at == &j && text.size() <= kLength) return text;
      break;
    }
  }
  if (text.size() > kLength) text.resize(kLength);
  return text + "...";
}

template <std::integral T>
void Decode(const nlohmann::json& j, T& value, unsigned, const std::string& path, ErrorSink& sink) {
  using Limits = std::numeric_limits<T>;
  // The range text comes from the target type, for example -128..127 for int8_t.
  const std::string range = std::to_string(static_cast<std::int64_t>(Limits::min())) + ".." +
                            std::to_string(static_cast<std::int64_t>(Limits::max()));
  // nlohmann tells unsigned integers from signed ones, and an unsigned value can only overflow the
  // maximum. A number with a fraction part or exponent, such as 3.0, is neither kind and falls to
  // the last branch.
  if (j.is_number_unsigned()) {
    const auto v = j.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(Limits::max())) {
      sink.add(path, "the value " + std::to_string(v) + " is out of the field's range " + range);
      return;
    }
    value = static_cast<T>(v);
  } else if (j.is_number_integer()) {
    const auto v = j.get<std::int64_t>();
    // For an unsigned T the minimum is 0, so -1 aimed at a uint8_t field is rejected here.
    if (v < static_cast<std::int64_t>(Limits::min()) || v > static_cast<std::int64_t>(Limits::max())) {
      sink.add(path, "the value " + std::to_string(v) + " is out of the field's range " + range);
      return;
    }
    value = static_cast<T>(v);
  } else {
    sink.add(path, "expects a whole number, not " + std::string(j.type_name()) + " " + Excerpt(j));
  }
}

template <int N>
void Decode(const nlohmann::json& j, PString<N>& value, unsigned, const std::string& path, ErrorSink& sink) {
  if (!j.is_string()) {
    sink.add(path, "expects a text, not " + std::string(j.type_name()) + " " + Excerpt(j));
    return;
  }
  std::string problem;
  // The length is checked after conversion, so it counts code page 437 bytes, one per character:
  // "é" is two UTF-8 bytes but one byte in the field.
  const std::optional<std::string> bytes = Utf8ToCp437(j.get<std::string>(), problem);
  if (!bytes) {
    sink.add(path, problem);
    return;
  }
  if (bytes->size() > static_cast<std::size_t>(N)) {
    sink.add(path, "the text has " + std::to_string(bytes->size()) + " characters, more than the field's " +
                       std::to_string(N));
    return;
  }
  value = *bytes;
}

void Decode(const nlohmann::json& j, BandSchedule& schedule, unsigned flags, const std::string& path, ErrorSink& sink);

template <Structured T>
void Decode(const nlohmann::json& j, T& value, unsigned flags, const std::string& path, ErrorSink& sink);

template <class T, std::size_t N>
void Decode(const nlohmann::json& j, std::array<T, N>& list, unsigned flags, const std::string& path,
            ErrorSink& sink) {
  if (!j.is_array()) {
    sink.add(path, "expects a list, not " + std::string(j.type_name()));
    return;
  }
  // Length is checked before exactness, so an over-long exact list gets only the first message. A
  // shorter list that is not exact fills its leading elements and leaves the rest untouched.
  if (j.size() > N) {
    sink.add(path, "the list has " + std::to_string(j.size()) + " elements, more than the field's " +
                       std::to_string(N));
    return;
  }
  if ((flags & kExact) && j.size() != N) {
    sink.add(path, "the list must have exactly " + std::to_string(N) + " elements, not " + std::to_string(j.size()));
    return;
  }
  for (std::size_t i = 0; i < j.size(); ++i)
    Decode(j[i], list[i], kRequired, path + "[" + std::to_string(i) + "]", sink);
}

class JsonReader {
 public:
  JsonReader(const nlohmann::json& object, std::string prefix, ErrorSink& sink)
      : object_(object), prefix_(std::move(prefix)), sink_(sink) {}

  template <class T>
  void operator()(const char* name, T& value, unsigned flags = kRequired) {
    // The name is marked as known even when its key is absent, so finish does not depend on which
    // optional fields were given.
    seen_.insert(name);
    const auto it = object_.find(name);
    if (it == object_.end()) {
      // A missing optional field keeps whatever value the target already held.
      if (!(flags & kOptional)) sink_.add(prefix_ + name, "missing field");
      return;
    }
    Decode(*it, value, flags, prefix_ + name, sink_);
  }

  // Every key the record type does not know is a fault.
  void finish() {
    for (const auto& item : object_.items())
      if (!seen_.count(item.key())) sink_.add(prefix_ + item.key(), "unknown field");
  }

 private:
  // Held by reference, so the reader must not outlive the JSON object or the sink given to it.
  const nlohmann::json& object_;
  std::string prefix_;
  ErrorSink& sink_;
  std::set<std::string> seen_;
};

template <Structured T>
void Decode(const nlohmann::json& j, T& value, unsigned, const std::string& path, ErrorSink& sink) {
  if (!j.is_object()) {
    sink.add(path, "expects an object, not " + std::string(j.type_name()));
    return;
  }
  // The top-level record gets an empty prefix, so its paths read "name" rather than ".name".
  JsonReader reader(j, path.empty() ? std::string() : path + ".", sink);
  VisitFields(reader, value);
  reader.finish();
}

// Fills `record` from one parsed line; false when the line had any fault
// (each reported to `sink`).
template <Structured R>
bool FromJson(const nlohmann::json& j, R& record, ErrorSink& sink) {
  // Counts before and after instead of testing for zero, so faults already in the sink do not
  // count against this record.
  const int before = sink.count();
  if (!j.is_object()) {
    sink.add("", "a record must be a JSON object, not " + std::string(j.type_name()));
    return false;
  }
  Decode(j, record, kRequired, "", sink);
  return sink.count() == before;
}

}  // namespace gl::world
