#include "app/GameConfig.h"
#include "app/GameState.h"
#include "app/Main.h"
#include "platform/host/GameHost.h"

int main(int argc, char** argv) {
  kavela::Game game;
  game.config = kavela::gameConfig();
  game.makeRoot = [] { return std::make_unique<kavela::Main>(); };
  game.state = [](kavela::DisplayObject& root) { return kavela::gameState(static_cast<kavela::Main&>(root)); };
  return kavela::runGame(argc, argv, game);
}
