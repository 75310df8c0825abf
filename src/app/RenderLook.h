#pragma once
#include "look/OutfitState.h"
#include "platform/Bitmap.h"
#include "platform/Renderer.h"
#include "platform/host/Options.h"

namespace kavela {

class AtChange;

// The heroine as a photo of the dressing room shows her: the doll, her wallpaper and, by the
// look's toggle, the comment box; never the tool bar or the sound button. `face` keeps only
// the face square (as the face photo), `transparent` leaves the wallpaper out. Drawn from the
// vector art at `scale` times the stage's size.
Bitmap lookPicture(AtChange& screen, bool face, bool transparent, double scale);
// The same picture drawn band by band, each band handed to `take` (see
// Renderer::captureInBands): what `kavela render` writes, in the memory of a band.
bool lookPictureInBands(AtChange& screen, bool face, bool transparent, double scale, const Renderer::Bands& bands,
                        const Renderer::BandSink& take);

// `kavela render`: a whole game is started headless with the look in the hub, the dressing
// room is entered and its picture written as a PNG that carries the look, as our photos do.
// A bad look file or an output that cannot be written is one line on stderr and exit code 1.
int renderLook(const Options::Render& render);

}  // namespace kavela
