#pragma once
// A console for headless runs (benchmarks, long tests): every news screen
// and question is answered at once with Enter, a line read is empty, and
// the bell is silent. What was drawn can still be read from the grid.
#include <string>

#include "platform/CellConsole.h"

namespace gl {

class AnsweringConsole : public CellConsole {
 public:
  void bell() override {}
  int readKey() override { return kKeyEnter; }
  std::string readLine(int) override { return {}; }
};

}  // namespace gl
