/*
 * Feeds the grid console from a scripted key queue and renders the screen as text for comparisons.
 */
#include "platform/MemoryConsole.h"

namespace gl {

int MemoryConsole::readKey() {
  if (keys_.empty()) throw OutOfKeys();
  int k = keys_.front();
  keys_.pop_front();
  return k;
}

void MemoryConsole::type(std::string_view text) {
  for (char ch : text) keys_.push_back(static_cast<unsigned char>(ch));
}

std::string MemoryConsole::snapshot() const {
  std::string out;
  for (int r = 1; r <= kScreenRows; ++r) {
    std::string row = rowText(r);
    while (!row.empty() && row.back() == ' ') row.pop_back();
    out += row;
    out += '\n';
  }
  return out;
}

}  // namespace gl
