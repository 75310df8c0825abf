#pragma once
#include <string>

namespace kavela {

// What every room writes when it sets up and tears down: its own line, the memory line, and
// a request to collect memory.
void logRoomSetUp(const std::string& line);
// Teardown writes its line only where the room has one.
void logRoomTearDown(const std::string& line = "");

}  // namespace kavela
