/*
 * Fills a Game with callbacks and hands it to runGame, whose result becomes the exit code. A look
 * read from a photo travels from readOptions to makeRoot through the local lookFrom, which both
 * capture by reference, so the options have to be read before the root is made for that look to
 * reach it.
 */
#include <cstdio>

#include "app/GameConfig.h"
#include "app/GameState.h"
#include "look/LookFile.h"
#include "app/Main.h"
#include "app/RenderLook.h"
#include "app/SideLink.h"
#include "platform/host/GameHost.h"

int main(int argc, char** argv) {
  kavela::Game game;
  std::optional<kavela::OutfitState> lookFrom;
  game.config = kavela::gameConfig();
  // --look-from: a photo that carries no look, or a damaged one, is refused and the saved look stays.
  game.readOptions = [&lookFrom](const kavela::Options& o) {
    if (o.lookFrom.empty()) return;
    std::string error;
    lookFrom = kavela::readLookFile(o.lookFrom, error);
    if (!lookFrom) std::fprintf(stderr, "kavela: --look-from refused: %s\n", error.c_str());
  };
  game.makeRoot = [&lookFrom] {
    auto root = std::make_unique<kavela::Main>();
    root->lookFromPhoto = lookFrom;
    return root;
  };
  // The cast is unchecked, here and in makeSide: it relies on the root being the Main that
  // makeRoot builds.
  game.state = [](kavela::DisplayObject& root) { return kavela::gameState(static_cast<kavela::Main&>(root)); };
  game.render = [](const kavela::Options& o) { return kavela::renderLook(o.render); };
  game.makeSide = [](const kavela::SideHost& host, kavela::DisplayObject& root) {
    return kavela::makeSidePanel(host, static_cast<kavela::Main&>(root));
  };
  return kavela::runGame(argc, argv, game);
}
