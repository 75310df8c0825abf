#pragma once
#include <string>

namespace kavela {

// What a screen, a room or a panel writes when it sets up and tears down: its own line, the
// memory line, and a request to collect memory. The rooms ask for the collection after the
// memory line, the panels before it.
enum class Collect { BeforeMemoryLine, AfterMemoryLine };
void logSetUp(const std::string& line, Collect collect);
// Teardown collects first, then writes its line (where there is one) and the memory line.
void logTearDown(const std::string& line = "");

}  // namespace kavela
