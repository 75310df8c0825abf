#pragma once
#include "face/FaceLayer.h"

namespace kavela {

// The doll's face layers. The three eye layers, one for each eye colour, all follow and
// record the same eye code, hidden or not.
class Eyebrrows : public FaceLayer {
 public:
  Eyebrrows() : FaceLayer("Eyebrrows", &OutfitState::dataEb) {}
};

class Eyes : public FaceLayer {
 public:
  Eyes() : FaceLayer("Eyes", &OutfitState::dataEs) {}
};

class EyesB : public FaceLayer {
 public:
  EyesB() : FaceLayer("EyesB", &OutfitState::dataEs) {}
};

class EyesW : public FaceLayer {
 public:
  EyesW() : FaceLayer("EyesW", &OutfitState::dataEs) {}
};

class Mouth : public FaceLayer {
 public:
  Mouth() : FaceLayer("Mouth", &OutfitState::dataMth) {}
};

class Effect1 : public FaceLayer {
 public:
  Effect1() : FaceLayer("Effect1", &OutfitState::dataEf1) {}
};

class Effect2 : public FaceLayer {
 public:
  Effect2() : FaceLayer("Effect2", &OutfitState::dataEf2) {}
};

}  // namespace kavela
