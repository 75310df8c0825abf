// Scripts as a developer may write them: parsed without a crash, or refused with an error
// naming a line; what parses plays for a while against an empty stage.
#include "Fuzz.h"
#include "platform/Stage.h"
#include "platform/host/Script.h"
#include "support/TestStage.h"

using namespace kavela;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<ScriptCommand> commands;
  try {
    commands = parseScript(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const ScriptError& e) {
    fuzz::check(std::string(e.what()).rfind("line ", 0) == 0, std::string("an error naming no line: ") + e.what());
    return 0;
  }
  // Shots and dumps would write files; taps by path find nothing on an empty stage.
  std::erase_if(commands, [](const ScriptCommand& c) { return c.verb == "shot" || c.verb == "dump"; });
  Stage stage{test::kTestStage};
  ScriptPlayer player(std::move(commands), stage, ScriptHooks{});
  try {
    for (int tick = 0; tick < 200 && player.beforeTick(); ++tick) stage.tick();
  } catch (const ScriptError& e) {
    fuzz::check(std::string(e.what()).rfind("line ", 0) == 0, std::string("an error naming no line: ") + e.what());
  }
  return 0;
}
