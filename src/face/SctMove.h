#pragma once
#include <memory>

#include "platform/Clip.h"
#include "platform/Easing.h"
#include "platform/Tween.h"

namespace kavela {

// Steps a selector strip one position with a fade: out over one frame, the step while the
// strip is transparent, in over one frame. Attaching it to the face editor starts it; when it
// is over it raises the editor's finishSelectFaceParts and leaves the editor. It has no art.
class SctMove : public Clip {
 public:
  std::string kind() const override { return kind_; }

 protected:
  enum class Step { Back, Forward };
  SctMove(Clip& facePartsE, Step step, Ease fadeIn, const char* kind);
  void setUp() override;

 private:
  void onFinishSlide01();
  void onFinishSlide02();

  Clip& _facePartsE;
  Step step_;
  Ease fadeIn_;
  const char* kind_;
  bool started_ = false;
  std::shared_ptr<Tween> _tween;
  Connection finish_;
};

// One position to the left; at the left end the strip stays where it is.
class SctMoveL : public SctMove {
 public:
  explicit SctMoveL(Clip& facePartsE) : SctMove(facePartsE, Step::Back, Ease::QuadIn, "SctMoveL") {}
};

// One position to the right; at the right end the strip stays where it is.
class SctMoveR : public SctMove {
 public:
  explicit SctMoveR(Clip& facePartsE) : SctMove(facePartsE, Step::Forward, Ease::QuadOut, "SctMoveR") {}
};

}  // namespace kavela
