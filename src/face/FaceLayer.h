#pragma once
#include <string>

#include "app/OutfitState.h"
#include "platform/Clip.h"

namespace kavela {

// A layer clip of the doll's face. Each frame from 2 on shows one item under its item code;
// arriving there records the code into the look, whoever moved the clip. Frame 1 shows no
// item: arriving there goes on at once to the code the look holds.
class FaceLayer : public Clip {
 protected:
  FaceLayer(const std::string& symbol, std::string OutfitState::*itemField);

 private:
  void showStoredItem();
  void record(const std::string& code);

  std::string OutfitState::*itemField_;
};

}  // namespace kavela
