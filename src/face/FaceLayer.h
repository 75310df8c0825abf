#pragma once
#include <string>

#include "look/Categories.h"
#include "platform/Clip.h"

namespace kavela {

// A layer clip of the doll's face. Each frame from 2 on shows one item under its item code;
// arriving there records the code into the look, whoever moved the clip. Frame 1 shows no
// item: arriving there goes on at once to the code the look holds. The three eye layers, one
// for each eye colour, all follow and record the same eye code, hidden or not.
class FaceLayer : public Clip {
 public:
  explicit FaceLayer(const WornLayer& layer);

 private:
  void showStoredItem();
  void record(const std::string& code);

  std::string OutfitState::*itemField_;
};

}  // namespace kavela
