#pragma once
#include "look/OutfitState.h"
#include "platform/Bitmap.h"

namespace kavela {

// The pictures the dress-up screen takes, drawn from the stage as it is shown now.
// The whole stage, 640 x 960 on white.
Bitmap wholeStagePicture();
// Makes the art the pictures draw ready at the stage's size, while the flash fades (a window
// drawn at another scale keeps its art at that one).
void preparePicture();
// The 220 x 220 square around the face: stage pixels x 75..294, y 35..254, on white.
Bitmap facePicture();

// Hands a picture, with the look it shows, to the photo library; its answer only writes a
// debug line. Where no library can take pictures, nothing is taken and the log says so.
void addToPhotoLibrary(Bitmap picture, const OutfitState& look);
bool photoLibraryCanTakePictures();

}  // namespace kavela
