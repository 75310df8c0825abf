#pragma once
#include "face/SelectorStrip.h"

namespace kavela {

// The five selector strips of the face editor, one per face feature.
class SctEyeBrrows : public SelectorStrip {
 public:
  SctEyeBrrows();
};

// Its three eye layers, one per eye colour, always go to the same item.
class SctEyes : public SelectorStrip {
 public:
  SctEyes();
};

class SctMouth : public SelectorStrip {
 public:
  SctMouth();
};

class SctEffect1 : public SelectorStrip {
 public:
  SctEffect1();
};

class SctEffect2 : public SelectorStrip {
 public:
  SctEffect2();
};

}  // namespace kavela
