#pragma once
#include <string>

namespace kavela {

// What the face editor and the colour editor write when they set up and tear down: their
// own line, a request to collect memory and the memory line.
void logPanelSetUp(const std::string& line);
void logPanelTearDown(const std::string& line);

}  // namespace kavela
