/*
 * Ties each face layer class to its art symbol; the behaviour itself lies in FaceLayer.
 */
#include "face/FaceLayers.h"

namespace kavela {

KAVELA_SYMBOL(Eyebrrows, "Eyebrrows");
KAVELA_SYMBOL(Eyes, "Eyes");
KAVELA_SYMBOL(EyesB, "EyesB");
KAVELA_SYMBOL(EyesW, "EyesW");
KAVELA_SYMBOL(Mouth, "Mouth");
KAVELA_SYMBOL(Effect1, "Effect1");
KAVELA_SYMBOL(Effect2, "Effect2");

}  // namespace kavela
