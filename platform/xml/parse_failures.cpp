/*
 * Keeps one parse failure for the whole process behind a mutex: noting a new one overwrites it,
 * taking it empties the slot.
 */
#include "platform/xml/parse_failures.h"

#include <mutex>
#include <optional>
#include <utility>

#include "platform/xml/control.h"

namespace platform {
namespace {

std::mutex& FailureLock() {
  static std::mutex lock;
  return lock;
}

// Callers must hold FailureLock while they use the reference.
std::optional<XmlParseFailure>& LastFailure() {
  static std::optional<XmlParseFailure> failure;
  return failure;
}

}  // namespace

namespace xml_detail {

void NoteParseFailure(unsigned long line, unsigned long column, std::string reason) {
  const std::lock_guard lock(FailureLock());
  LastFailure() = XmlParseFailure{line, column, std::move(reason)};
}

}  // namespace xml_detail

std::optional<XmlParseFailure> TakeXmlParseFailure() {
  const std::lock_guard lock(FailureLock());
  // Reading and clearing happen under one lock, so no failure is handed out twice.
  return std::exchange(LastFailure(), std::nullopt);
}

}  // namespace platform
